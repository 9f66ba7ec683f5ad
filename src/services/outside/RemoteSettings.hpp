#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Deployment.hpp"
#include "services/outside/EventSlots.hpp"

namespace zorbly {

/// The engine's remote settings: values by key, each read with its default, and an event raised
/// after every refresh. Keys are asked as written.
class RemoteSettings : public std::enable_shared_from_this<RemoteSettings> {
public:
    virtual ~RemoteSettings() = default;

    int getInt(const std::string& key, int defaultValue) const;
    float getFloat(const std::string& key, float defaultValue) const;
    bool getBool(const std::string& key, bool defaultValue) const;
    std::string getString(const std::string& key, const std::string& defaultValue) const;

    /// Fetches the values again; `updated` is raised on a later frame.
    virtual void refresh() = 0;
    EventSlots updated;

protected:
    /// The value under the key, none when the service has none.
    virtual std::optional<std::string> valueForKey(const std::string& key) const = 0;
};

/// The shipped settings: the optional "key = value" file "remote-settings.txt" in the data folder,
/// read by `refresh`; with no file every default holds.
class OfflineRemoteSettings final : public RemoteSettings {
public:
    void refresh() override;

protected:
    std::optional<std::string> valueForKey(const std::string& key) const override;

private:
    engine::DeploymentSettings values_;
};

}  // namespace zorbly
