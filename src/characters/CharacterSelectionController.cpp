#include "characters/CharacterSelectionController.hpp"

#include <algorithm>

#include "config/TextHelpers.hpp"
#include "engine/scene/Type.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"

namespace zorbly {

ENGINE_REGISTER(CharacterSelectionController);

void CharacterSelectionController::describe(engine::Type<CharacterSelectionController>& type) {
    type.field<&CharacterSelectionController::slotIDs>("slotIDs")
        .operation<&CharacterSelectionController::bootstrapDidComplete>("bootstrapDidComplete");
}

bool CharacterSelectionController::idIsValid(std::string_view id) const {
    return std::ranges::any_of(slotIDs,
                               [id](const std::string& slot) { return text::equalsIgnoringCase(slot, id); });
}

void CharacterSelectionController::bootstrapDidComplete() {
    if (announced_) return;
    announced_ = true;
    Tarnwick::AnimationHelper::playOnNextFrame(*this, [] {
        Tarnwick::NotificationServer::instance().postNotification("spaceOutCharacterHeadBuildingDidComplete");
    });
}

}  // namespace zorbly
