#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/player/PlayerCloud.hpp"
#include "foundation/events/NotificationServer.hpp"

namespace zorbly::testing {

/// The cloud's contents, shared by every device signed in to it.
using CloudContents = std::map<std::string, std::string>;

/// A device's view of a cloud: writes go to the shared contents at once, but the device sees
/// them only when the cloud delivers, as a platform's key-value store does.
class FakeCloud final : public PlayerCloud {
public:
    explicit FakeCloud(std::shared_ptr<CloudContents> contents) : contents_(std::move(contents)) {}

    bool loaded = false;
    int refreshes = 0;

    /// Delivers the cloud's current contents to the device, as after a change elsewhere.
    void deliver() {
        delivered_ = *contents_;
        if (didUpdate_) didUpdate_();
        booted_ = true;
        Tarnwick::NotificationServer::instance().postNotification("CloudStoreDidUpdateNotification");
    }

    void bootstrap(std::function<void()> didUpdate) override { didUpdate_ = std::move(didUpdate); }
    bool cloudHasFinishedBooting() const override { return booted_; }
    bool loadedFromCloud() const override { return loaded; }
    std::vector<std::string> cloudKeys() const override {
        std::vector<std::string> keys;
        for (const auto& entry : delivered_) keys.push_back(entry.first);
        return keys;
    }
    std::optional<std::string> stringForKey(std::string_view key) const override {
        const auto found = delivered_.find(lowered(key));
        return found == delivered_.end() ? std::nullopt : std::optional(found->second);
    }
    void setString(std::string_view key, std::optional<std::string> value) override {
        if (booted_) (*contents_)[lowered(key)] = value.value_or("");
    }
    void removeAllCloudKeys() override {
        if (booted_) contents_->clear();
    }
    void forceRefresh() override { ++refreshes; }

private:
    static std::string lowered(std::string_view key) {
        std::string out(key);
        for (char& c : out)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return out;
    }

    std::shared_ptr<CloudContents> contents_;
    CloudContents delivered_;
    std::function<void()> didUpdate_;
    bool booted_ = false;
};

}  // namespace zorbly::testing
