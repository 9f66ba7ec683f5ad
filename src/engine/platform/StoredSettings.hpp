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
/// Keys are case-sensitive, and each holds an int, a float or a text; reading a key as another
/// kind gives the fallback. Changes are written safely without an explicit save, at the latest on
/// `flush()`, which the world calls on focus loss and quit, and when the settings are destroyed.
/// A damaged file gives the defaults and a warning in the log.
class StoredSettings {
public:
    /// `path` is the settings file; an empty path keeps everything in memory.
    StoredSettings(std::shared_ptr<FileSystem> files, std::string path, std::shared_ptr<Log> log);
    StoredSettings(const StoredSettings&) = delete;
    StoredSettings& operator=(const StoredSettings&) = delete;
    ~StoredSettings();

    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;
    void setInt(const std::string& key, int value) { set(key, value); }
    void setFloat(const std::string& key, float value) { set(key, value); }
    void setString(const std::string& key, const std::string& value) { set(key, value); }
    bool hasKey(const std::string& key) const { return values_.contains(key); }
    void deleteKey(const std::string& key);
    void deleteAll();

    /// Writes pending changes now. Returns false when the write failed (the changes stay pending).
    bool flush();
    bool hasPendingChanges() const { return dirty_; }

    using Entry = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Entry>;

private:
    void load();
    void set(const std::string& key, Entry value);
    template <typename T>
    const T* find(const std::string& key) const;

    std::shared_ptr<FileSystem> files_;
    std::string path_;
    std::shared_ptr<Log> log_;
    Values values_;
    bool dirty_ = false;
};

}  // namespace engine
