/*
 * Walks the content folder and works out the resource path of each file that is not hidden, then
 * answers lookups from memory. Every file goes through addFile, which has endingOf pick the ending
 * to cut off and the loader that claims it. The lookups see nothing until scan has run, and the
 * entries point at the loaders without owning them, so the loaders must outlive them.
 */
#include "engine/assets/ContentIndex.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/Content.hpp"
#include "engine/platform/FileSystem.hpp"

namespace engine::detail {

namespace {

std::string joinPath(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : folder + "/" + name;
}

/// The ending that names the kind of a file: a loader's longest, else ".jsonc", else its last.
std::string_view endingOf(std::string_view file, std::span<const std::shared_ptr<AssetLoader>> loaders,
                          AssetLoader*& loader) {
    std::string_view best;
    for (const auto& candidate : loaders) {
        for (const std::string& ending : candidate->extensions()) {
            if (file.size() > ending.size() && file.ends_with(ending) && ending.size() > best.size()) {
                // Cut from the file name, not from the ending, because the list that extensions()
                // returned is gone after the inner loop. Of two loaders with an ending of equal
                // length the first one keeps the file.
                best = file.substr(file.size() - ending.size());
                loader = candidate.get();
            }
        }
    }
    if (!best.empty()) return best;
    if (file.ends_with(".jsonc")) return ".jsonc";
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, the start of the name. A dot
    // in a folder name, as in "v1.2/readme", lies before the name and is no ending.
    const auto name = file.rfind('/') + 1;
    const auto dot = file.rfind('.');
    return dot == std::string_view::npos || dot <= name ? std::string_view() : file.substr(dot);
}

}  // namespace

void ContentIndex::scan(const FileSystem& files, const std::string& folder,
                        std::span<const std::shared_ptr<AssetLoader>> loaders) {
    entries_.clear();
    folders_.clear();
    clashes_.clear();
    scanFolder(files, folder, "", loaders);
}

void ContentIndex::scanFolder(const FileSystem& files, const std::string& root, const std::string& relative,
                              std::span<const std::shared_ptr<AssetLoader>> loaders) {
    for (const std::string& name : files.list(joinPath(root, relative))) {
        if (name.starts_with('.')) continue;  // hidden files and folders are not content
        const std::string path = joinPath(relative, name);
        if (files.isDirectory(joinPath(root, path))) {
            folders_.insert(path);
            scanFolder(files, root, path, loaders);
        } else {
            addFile(path, loaders);
        }
    }
}

void ContentIndex::addFile(const std::string& relative,
                           std::span<const std::shared_ptr<AssetLoader>> loaders) {
    Entry entry{relative};
    const std::string_view ending = endingOf(relative, loaders, entry.loader);
    entry.kind = entry.loader ? Kind::loaded : ending == ".jsonc" ? Kind::data : Kind::text;
    std::string path = relative.substr(0, relative.size() - ending.size());
    // The first file listed keeps the path; a later one is only reported. "a.png" and "a.txt" both
    // stand for "a".
    const auto [existing, added] = entries_.try_emplace(path, entry);
    if (!added)
        clashes_.push_back(
            fmt::format("{} and {} are both the content \"{}\"", existing->second.file, relative, path));
}

const ContentIndex::Entry* ContentIndex::find(std::string_view path) const {
    const auto found = entries_.find(path);
    return found == entries_.end() ? nullptr : &found->second;
}

std::vector<std::string> ContentIndex::below(std::string_view folder) const {
    // The slash keeps "ui" from matching "uikit/button". An empty prefix matches every entry.
    const std::string prefix = folder.empty() ? std::string() : std::string(folder) + "/";
    std::vector<std::string> paths;
    for (auto it = entries_.lower_bound(prefix); it != entries_.end() && it->first.starts_with(prefix); ++it)
        paths.push_back(it->first);
    return paths;
}

std::vector<std::string> ContentIndex::inFolder(std::string_view folder) const {
    std::vector<std::string> paths = below(folder);
    std::erase_if(paths, [&](const std::string& path) {
        return path.find('/', folder.size() + 1) != std::string::npos;
    });
    // File names can sort differently from paths: "a" comes before "a-b", but "a-b.txt" before
    // "a.txt".
    std::ranges::sort(paths, {}, [this](const std::string& path) { return find(path)->file; });
    return paths;
}

}  // namespace engine::detail
