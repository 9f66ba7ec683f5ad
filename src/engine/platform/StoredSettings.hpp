#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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

    // Keys are found as they are given, without a text made for them.
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, const std::string& fallback = {}) const;
    void setInt(std::string_view key, int value) { set(key, value); }
    void setFloat(std::string_view key, float value) { set(key, value); }
    void setString(std::string_view key, const std::string& value) { set(key, value); }
    bool hasKey(std::string_view key) const { return values_.contains(key); }
    void deleteKey(std::string_view key);
    void deleteAll();

    /// Writes pending changes now. Returns false when the write failed (the changes stay pending).
    bool flush();
    bool hasPendingChanges() const { return dirty_; }

    using Entry = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Entry, std::less<>>;

private:
    void load();
    void set(std::string_view key, Entry value);
    template <typename T>
    const T* find(std::string_view key) const;

    std::shared_ptr<FileSystem> files_;
    std::string path_;
    std::shared_ptr<Log> log_;
    Values values_;
    bool dirty_ = false;
};

}  // namespace engine
