#include "economy/player/PlayerCloud.hpp"

#include "engine/scene/PerWorld.hpp"

namespace zorbly {

namespace {
/// No backend: booted from the start, nothing delivered, every write dropped.
class NoPlayerCloud final : public PlayerCloud {
public:
    void bootstrap(std::function<void()>) override {}
    bool cloudHasFinishedBooting() const override { return true; }
    bool loadedFromCloud() const override { return false; }
    std::vector<std::string> cloudKeys() const override { return {}; }
    std::optional<std::string> stringForKey(std::string_view) const override { return std::nullopt; }
    void setString(std::string_view, std::optional<std::string>) override {}
    void removeAllCloudKeys() override {}
    void forceRefresh() override {}
};

const engine::PerWorld<std::shared_ptr<PlayerCloud>> installed;
}  // namespace

PlayerCloud& PlayerCloud::current() {
    std::shared_ptr<PlayerCloud>& cloud = *installed;
    if (!cloud) cloud = std::make_shared<NoPlayerCloud>();
    return *cloud;
}

void PlayerCloud::install(std::shared_ptr<PlayerCloud> cloud) { *installed = std::move(cloud); }

}  // namespace zorbly
