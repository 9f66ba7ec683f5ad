#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class FileSystem;
class Log;

/// Hosts, keys, credentials and the save's scramble keys of one installation: one key-to-text map,
/// read at launch from an optional file beside the content. Values are never logged.
class DeploymentSettings {
public:
    DeploymentSettings() = default;
    explicit DeploymentSettings(std::map<std::string, std::string> values) : values_(std::move(values)) {}

    /// Reads "key = value" lines. Blanks around keys and values are dropped; a line whose first
    /// non-blank is '#' is a comment (a '#' inside a value is part of it, as keys often hold one).
    /// A missing file gives an empty map. A line without '=' is skipped with a warning naming its
    /// line number, never its text.
    static DeploymentSettings load(const FileSystem& files, const std::string& path, Log* log = nullptr);
    static DeploymentSettings parse(std::string_view text, Log* log = nullptr);

    std::string get(const std::string& key, const std::string& fallback = {}) const;
    bool has(const std::string& key) const { return values_.contains(key); }
    void set(const std::string& key, std::string value) { values_[key] = std::move(value); }

private:
    // False for a line that is neither blank, a comment nor "key = value".
    bool readLine(std::string_view line);
    std::map<std::string, std::string> values_;
};

}  // namespace engine
