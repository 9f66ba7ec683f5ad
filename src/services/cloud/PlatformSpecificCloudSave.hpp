#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json/JsonValue.hpp"

namespace zorbly {

class GPGSCloudSave;

/// The player's progress in the platform's cloud: text values under lower-cased keys, delivered
/// whole by a backend (the iOS key-value store, the online game service's saved game, or a file in
/// the editor) and written back key by key. Other platforms have no cloud.
class PlatformSpecificCloudSave {
public:
    /// A delivered state: values keep the type they arrived with.
    using Store = std::map<std::string, Tarnwick::JsonValue>;

    static PlatformSpecificCloudSave& instance();
    ~PlatformSpecificCloudSave();

    Store cloudStore;
    /// Run after every delivery, before the store counts as booted.
    std::function<void()> cloudDidUpdateAction;
    std::unique_ptr<GPGSCloudSave> gpgsSaver;
    bool hasBeenBootstrapped = false;
    bool loadedFromCloud = false;
    bool cloudHasBooted = false;

    static bool isIOS();
    static bool isGooglePlay();
    static bool isAmazon();
    static bool isSteam() { return false; }

    void bootstrap();
    /// Every backend delivers a complete new state through this.
    void cloudStoreDidChange(const std::optional<Store>& theStore);
    std::vector<std::string> cloudKeys() const;
    std::optional<std::string> stringForKey(const std::string& key) const;
    /// Hands the value to the backend; readers see it only once the backend delivers it back.
    void setString(std::string_view key, std::string_view value);
    /// Whether `setString` hands anything on: a booted store with a backend that takes writes.
    bool takesWrites() const;
    void clearCloud();
    void removeAllCloudKeys();
    void removeCloudKey(const std::string& key);
    bool cloudHasFinishedBooting() const { return cloudHasBooted; }
    void saveToCloud();
    void forceRefresh();
    void loadForEditor();
    void clearForEditor();
    void deleteAll();

private:
    PlatformSpecificCloudSave() = default;
    void bootstrapEditor();
    void bootstrapIOS();
    void bootstrapGooglePlay();
    static bool isEditor();
    static std::string editorFilePath();
};

}  // namespace zorbly
