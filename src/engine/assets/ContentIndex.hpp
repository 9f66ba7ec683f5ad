#pragma once
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AssetLoader;
class FileSystem;
}  // namespace engine

namespace engine::detail {

/// Which resource path each file of the content folder stands for: its path below the folder
/// without its ending, the longest ending a loader reads winning over ".jsonc" and plain texts.
class ContentIndex {
public:
    enum class Kind : std::uint8_t { data, loaded, text };
    struct Entry {
        std::string file;  // below the content folder
        Kind kind = Kind::text;
        AssetLoader* loader = nullptr;
    };

    void scan(const FileSystem& files, const std::string& folder,
              std::span<const std::shared_ptr<AssetLoader>> loaders);

    const Entry* find(std::string_view path) const;
    bool isFolder(std::string_view path) const { return folders_.contains(path); }
    /// Resource paths of the files below a folder (all of them for ""), sorted.
    std::vector<std::string> below(std::string_view folder) const;
    /// Resource paths of the files directly in a folder, in the order of their file names.
    std::vector<std::string> inFolder(std::string_view folder) const;
    /// "two files for one path" messages.
    const std::vector<std::string>& clashes() const { return clashes_; }

private:
    void scanFolder(const FileSystem& files, const std::string& root, const std::string& relative,
                    std::span<const std::shared_ptr<AssetLoader>> loaders);
    void addFile(const std::string& relative, std::span<const std::shared_ptr<AssetLoader>> loaders);

    std::map<std::string, Entry, std::less<>> entries_;
    std::set<std::string, std::less<>> folders_;
    std::vector<std::string> clashes_;
};

}  // namespace engine::detail
