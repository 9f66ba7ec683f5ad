#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorbly {

/// The cloud key-value store as the player model uses it: lower-cased keys with text values,
/// delivered whole by the platform and written back key by key. By default the platform's own
/// cloud store; tests install their own.
class PlayerCloud {
public:
    virtual ~PlayerCloud() = default;

    /// Starts the store; `didUpdate` runs after every delivery of new contents.
    virtual void bootstrap(std::function<void()> didUpdate) = 0;
    virtual bool cloudHasFinishedBooting() const = 0;
    /// True once the boot sequence has run the first merge itself.
    virtual bool loadedFromCloud() const = 0;
    virtual std::vector<std::string> cloudKeys() const = 0;
    virtual std::optional<std::string> stringForKey(std::string_view key) const = 0;
    virtual void setString(std::string_view key, std::optional<std::string> value) = 0;
    /// Whether `setString` keeps anything: a store that takes none is spared the writes' texts.
    virtual bool takesWrites() const { return true; }
    virtual void removeAllCloudKeys() = 0;
    /// Asks the platform to deliver its contents again.
    virtual void forceRefresh() = 0;

    static PlayerCloud& current();
    static void install(std::shared_ptr<PlayerCloud> cloud);
};

}  // namespace zorbly
