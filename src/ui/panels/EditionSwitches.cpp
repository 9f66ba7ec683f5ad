#include "ui/panels/EditionSwitches.hpp"

#include "config/EnvironmentController.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"

namespace zorbly {

using Tarnwick::AnimationHelper;

ENGINE_REGISTER(ActivateOnMarketplaces);

void ActivateOnMarketplaces::describe(engine::Type<ActivateOnMarketplaces>& type) {
    type.field<&ActivateOnMarketplaces::iOSPlayer>("iOSPlayer")
        .field<&ActivateOnMarketplaces::gpgsPlayer>("gpgsPlayer")
        .field<&ActivateOnMarketplaces::amazonPlayer>("amazonPlayer")
        .field<&ActivateOnMarketplaces::steamPlayer>("steamPlayer")
        .field<&ActivateOnMarketplaces::indieStorePlayer>("indieStorePlayer")
        .field<&ActivateOnMarketplaces::unknownPlayer>("unknownPlayer")
        .field<&ActivateOnMarketplaces::waitOneFrame>("waitOneFrame")
        .field<&ActivateOnMarketplaces::destroySelf>("destroySelf")
        .operation<&ActivateOnMarketplaces::panelWillMoveIn>("panelWillMoveIn");
}

bool ActivateOnMarketplaces::shouldBeActive() const {
    switch (EnvironmentController::marketplace()) {
        case EnvironmentMarketplace::ios:
            return iOSPlayer;
        case EnvironmentMarketplace::googlePlay:
            return gpgsPlayer;
        case EnvironmentMarketplace::amazon:
            return amazonPlayer;
        case EnvironmentMarketplace::steam:
            return steamPlayer;
        case EnvironmentMarketplace::vesmar:
            return indieStorePlayer;
        case EnvironmentMarketplace::unknown:
            return unknownPlayer;
    }
    return false;
}

void ActivateOnMarketplaces::onEnable() {
    if (world().isPlaying() && world().frameCount() > 0) panelWillMoveIn();
}

void ActivateOnMarketplaces::panelWillMoveIn() {
    if (!waitOneFrame) return apply();
    engine::Ref<ActivateOnMarketplaces> self = this;
    engine::Component& host = sceneObject().isActiveInHierarchy() ? static_cast<engine::Component&>(*this)
                                                                  : *AnimationHelper::Instance();
    AnimationHelper::playOnNextFrame(host, [self] {
        if (self) self->apply();
    });
}

void ActivateOnMarketplaces::apply() {
    const bool active = shouldBeActive();
    if (!active && destroySelf) return world().destroy(sceneObject());
    sceneObject().setActive(active);
    if (!sceneObject().isActive()) sceneObject().sendMessage("cancelMoveIn");
}

}  // namespace zorbly
