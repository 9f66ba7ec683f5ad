#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace engine {

class FileSystem;
class Log;

/// Small named settings that outlive a launch: options, language, controls, service caches.
/// Keys are case-sensitive. Changes are written safely without an explicit save, at the latest on
/// `flush()`, which the world calls on focus loss and quit. A damaged file gives the defaults and a
/// log line.
class StoredSettings {
public:
    /// `path` is the settings file; an empty path keeps everything in memory.
    StoredSettings(std::shared_ptr<FileSystem> files, std::string path, std::shared_ptr<Log> log);

    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key) const;
    void deleteKey(const std::string& key);
    void deleteAll();

    /// Writes pending changes now. Returns false when the write failed (the changes stay pending).
    bool flush();
    bool hasPendingChanges() const { return dirty_; }

private:
    using Entry = std::variant<int, float, std::string>;
    void load();
    std::shared_ptr<FileSystem> files_;
    std::string path_;
    std::shared_ptr<Log> log_;
    std::map<std::string, Entry> values_;
    bool dirty_ = false;
};

}  // namespace engine
