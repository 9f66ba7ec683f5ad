#include "ui/menus/MenuController.hpp"
#include "config/EnvironmentController.hpp"
#include "economy/PlayerStore.hpp"
#include "engine/scene/SceneObject.hpp"

namespace zorbly {

namespace {

void show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

// Ads count as removed on desktop editions, which never show any.
void MenuController::updateRemoveAdsDisplay() {
    const bool removed =
        EnvironmentController::isPCversion() || PlayerStore::current().boolForKey("remove_ads_iapunlocked");
    show(removeAdsBanner, !removed);
}

}  // namespace zorbly
