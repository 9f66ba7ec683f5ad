// Content: data records, texts and the assets that loaders make from files.
#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "engine/assets/Content.hpp"
#include "engine/assets/ContentState.hpp"
#include "engine/platform/FileSystem.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/World.hpp"

ENGINE_REGISTER(engine::TextAsset);

namespace engine {

namespace {

// Reports a fault of the file as a whole, so the place carries a file name and no line.
[[noreturn]] void fail(const std::string& file, std::string message) {
    throw ContentError({sourceFile(file)}, message);
}

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path comes back.
// "waves/first" gives "first".
std::string_view lastSegment(std::string_view path) { return path.substr(path.rfind('/') + 1); }

/// The line ending a text uses, for joining the next file on a line of its own.
std::string_view lineEndingOf(std::string_view text) {
    // A single "\r\n" anywhere decides for the whole text.
    return text.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
}

}  // namespace

// Answers from the loaded assets, then from remembered failures, and only then reads files. A null
// result means the path names no asset; it is not remembered, so the next call looks again.
Asset* Content::State::loadAsset(std::string_view path) {
    if (const auto found = assets.find(path); found != assets.end()) return found->second.get();
    if (const auto failed = assetFailures.find(path); failed != assetFailures.end())
        throw ContentErrors(failed->second);
    try {
        return loadNewAsset(path);
    } catch (const ContentErrors& failure) {
        assetFailures[std::string(path)] = failure.errors();
        throw;
    } catch (const ContentError& failure) {
        // A lone error is kept as a list of one, so later calls throw it as ContentErrors without
        // reading the file again.
        assetFailures[std::string(path)] = {failure};
        throw;
    }
}

Asset* Content::State::loadNewAsset(std::string_view path) {
    const detail::ContentIndex::Entry* entry = index().find(path);
    if (entry && entry->kind == detail::ContentIndex::Kind::data) {
        const Node* file = parsed(path);
        // Data without a "type" is a template or a scene, not an asset; null lets resolve() go on
        // to try it as a template. readRecord adds the record to the assets itself.
        return file->isObject() && file->find("type") ? &readRecord(path, *file) : nullptr;
    }
    std::unique_ptr<Asset> made = entry                    ? makeAsset(path, *entry)
                                  : index().isFolder(path) ? joinTexts(path)
                                                           : nullptr;
    // Taken before the move below gives up ownership. The object itself stays where it is, so the
    // pointer remains good while the asset is kept.
    Asset* asset = made.get();
    if (asset) content.add(std::string(path), std::move(made));
    return asset;
}

std::unique_ptr<Asset> Content::State::makeAsset(std::string_view path,
                                                 const detail::ContentIndex::Entry& entry) {
    const std::string name = fileName(entry.file);
    std::optional<std::string> bytes = world.platform().files->read(name);
    if (!bytes) fail(name, "cannot be read");
    if (entry.kind == detail::ContentIndex::Kind::text) {
        auto text = std::make_unique<TextAsset>();
        text->setText(std::move(*bytes));
        text->setParts({{name, 0}});
        return text;
    }
    std::unique_ptr<Asset> made;
    try {
        made = entry.loader->load(world, std::string(path), *bytes);
    } catch (const ContentError&) {
        // A ContentError already carries its place and passes through unchanged; other exceptions
        // from a loader know nothing of the file, so fail() adds its name.
        throw;
    } catch (const std::exception& failure) {
        fail(name, failure.what());
    }
    if (!made) fail(name, "could not be loaded");
    return made;
}

// The caller must have checked that node has a "type", since the result of find is used directly.
// Faults in the fields gather in one list, so a record reports them together.
Asset& Content::State::readRecord(std::string_view path, const Node& node) {
    const Node& typeName = *node.find("type");
    const TypeInfo* type = typeName.isText() ? TypeInfo::find(typeName.asText()) : nullptr;
    if (!type || type->category() != TypeInfo::Category::asset || !type->isConcrete())
        throw ContentError(typeName.place(), "\"type\" is not the name of a kind of asset");
    std::unique_ptr<Object> made = type->create();
    auto* asset = dynamic_cast<Asset*>(made.get());
    if (!asset) throw ContentError(typeName.place(), fmt::format("{} is not an asset", type->name()));
    // Until the release below, two pointers own one object. Nothing that can throw may come
    // between them, or it would be deleted twice.
    std::unique_ptr<Asset> owned(asset);
    (void)made.release();  // now held as the asset
    std::vector<ContentError> errors;
    detail::ObjectBuilder fields = builder(errors);
    fields.readAsset(*type, *asset, node);
    content.add(std::string(path), std::move(owned));  // before its references: records may name each other
    fields.resolveReferences();
    if (errors.empty()) return *asset;
    // Drops the half-read record, so the next lookup meets the failure that loadAsset remembers
    // and not a broken asset.
    assets.erase(assets.find(path));
    throw ContentErrors(std::move(errors));
}

std::unique_ptr<Asset> Content::State::joinTexts(std::string_view folder) {
    std::string joined, previous;
    std::vector<TextAsset::Part> parts;
    std::size_t lines = 0;
    for (const std::string& path : index().inFolder(folder)) {
        const detail::ContentIndex::Entry& entry = *index().find(path);
        if (entry.kind != detail::ContentIndex::Kind::text) continue;
        const std::optional<std::string> bytes = world.platform().files->read(fileName(entry.file));
        if (!bytes) fail(fileName(entry.file), "cannot be read");
        if (!joined.empty() && !joined.ends_with('\n')) {
            joined += lineEndingOf(previous);
            // The added ending is in neither file, so it has to be counted here to keep later
            // parts on their right lines.
            ++lines;
        }
        parts.push_back({fileName(entry.file), lines});
        joined += *bytes;
        lines += static_cast<std::size_t>(std::count(bytes->begin(), bytes->end(), '\n'));
        previous = *bytes;
    }
    auto text = std::make_unique<TextAsset>();
    text->setText(std::move(joined));
    text->setParts(std::move(parts));
    return text;
}

std::string TextAsset::placeOfLine(std::size_t line) const {
    const auto after = std::ranges::upper_bound(parts_, line, {}, &Part::firstLine);
    if (after == parts_.begin()) return fmt::format("line {}", line + 1);
    const Part& part = *std::prev(after);
    return fmt::format("{}:{}", part.file, line - part.firstLine + 1);
}

// ---- The public face -----------------------------------------------------------------------------

Asset& Content::assetAt(std::string_view path, const TypeInfo& wanted) {
    World::Scope scope(world_);
    Asset* asset = state_->loadAsset(path);
    if (!asset) throw ContentError({}, fmt::format("no asset \"{}\"", path));
    if (!wanted.describes(*asset))
        throw ContentError(
            {}, fmt::format("\"{}\" is {}, not a {}", path,
                            asset->type() ? "a " + asset->type()->name() : "another asset", wanted.name()));
    return *asset;
}

const TextAsset& Content::text(std::string_view path) { return asset<TextAsset>(path); }

// Tries the path as an asset, then as a template. Scenes and unknown paths give null, while
// content that exists but has errors throws.
Object* Content::resolve(std::string_view path) {
    World::Scope scope(world_);
    if (Asset* asset = state_->loadAsset(path)) return asset;
    const detail::ContentIndex::Entry* entry = state_->index().find(path);
    if (!entry || entry->kind != detail::ContentIndex::Kind::data || state_->isScene(path)) return nullptr;
    return &templateAt(path);
}

// Assets already loaded and failures already remembered stay as they are; only the index is built
// anew, on its next use.
void Content::addLoader(std::shared_ptr<AssetLoader> loader) {
    state_->loaders.push_back(std::move(loader));
    state_->indexed = false;  // the new endings may claim files
}

void Content::add(std::string path, std::unique_ptr<Asset> asset) {
    asset->path_ = path;
    asset->type_ = TypeInfo::find(typeid(*asset));
    asset->setName(std::string(lastSegment(path)));
    // Forgets an earlier failure of this path, so a later lookup cannot report it again if this
    // asset is removed.
    state_->assetFailures.erase(path);
    // Replaces and destroys an asset already held under the path. The path is moved from here, so
    // its other uses must stay above.
    state_->assets[std::move(path)] = std::move(asset);
}

}  // namespace engine
