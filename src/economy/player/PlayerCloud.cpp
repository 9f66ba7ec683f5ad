/*
 * Passes the player model's cloud calls on to the platform's cloud-save singleton, behind a store
 * kept per engine world. `current` fills an empty slot with the platform adapter on first use, and
 * `install` puts another store in its place.
 */
#include "economy/player/PlayerCloud.hpp"

#include "engine/scene/PerWorld.hpp"
#include "services/cloud/PlatformSpecificCloudSave.hpp"

namespace zorbly {

namespace {
/// The platform's own cloud store, whichever backend it has (or none).
class PlatformCloud final : public PlayerCloud {
public:
    void bootstrap(std::function<void()> didUpdate) override {
        // Set before the store boots, so that a delivery made during `bootstrap` already finds the
        // callback.
        store().cloudDidUpdateAction = std::move(didUpdate);
        store().bootstrap();
    }
    bool cloudHasFinishedBooting() const override { return store().cloudHasFinishedBooting(); }
    bool loadedFromCloud() const override { return store().loadedFromCloud; }
    std::vector<std::string> cloudKeys() const override { return store().cloudKeys(); }
    std::optional<std::string> stringForKey(std::string_view key) const override {
        return store().stringForKey(std::string(key));
    }
    void setString(std::string_view key, std::optional<std::string> value) override {
        // No value and an empty text are written alike.
        store().setString(key, value ? std::string_view(*value) : std::string_view());
    }
    bool takesWrites() const override { return store().takesWrites(); }
    void removeAllCloudKeys() override { store().removeAllCloudKeys(); }
    void forceRefresh() override { store().forceRefresh(); }

private:
    static PlatformSpecificCloudSave& store() { return PlatformSpecificCloudSave::instance(); }
};

const engine::PerWorld<std::shared_ptr<PlayerCloud>> installed;
}  // namespace

PlayerCloud& PlayerCloud::current() {
    std::shared_ptr<PlayerCloud>& cloud = *installed;
    // Installing null empties the slot, so the next call here brings the platform store back.
    if (!cloud) cloud = std::make_shared<PlatformCloud>();
    return *cloud;
}

void PlayerCloud::install(std::shared_ptr<PlayerCloud> cloud) { *installed = std::move(cloud); }

}  // namespace zorbly
