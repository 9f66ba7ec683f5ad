#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class FileSystem;

/// Hosts, keys, credentials and the save's scramble keys of one installation: one key-to-text map,
/// read at launch from an optional file beside the content. Values are never logged.
class DeploymentSettings {
public:
    DeploymentSettings() = default;
    explicit DeploymentSettings(std::map<std::string, std::string> values) : values_(std::move(values)) {}

    /// Reads "key = value" lines ('#' starts a comment). A missing file gives an empty map.
    static DeploymentSettings load(const FileSystem& files, const std::string& path);

    std::string get(const std::string& key, const std::string& fallback = {}) const;
    bool has(const std::string& key) const { return values_.contains(key); }
    void set(const std::string& key, std::string value) { values_[key] = std::move(value); }

private:
    std::map<std::string, std::string> values_;
};

}  // namespace engine
