/*
 * Works out how the groups at and above an object combine, through one upward walk that the three
 * queries share. Nothing is kept between calls, so each query climbs the parents afresh and sees
 * the groups as they are now.
 */
#include "engine/ui/CanvasGroup.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"

namespace engine::ui {

ENGINE_REGISTER(CanvasGroup);

void CanvasGroup::describe(Type<CanvasGroup>& type) {
    type.field<&CanvasGroup::alpha>("alpha")
        .field<&CanvasGroup::interactable>("interactable")
        .field<&CanvasGroup::blocksRaycasts>("blocksRaycasts")
        .field<&CanvasGroup::ignoreParentGroups>("ignoreParentGroups");
}

namespace {
/// Visits the enabled groups from `object` up, until one ignores those above it or `visit` says stop.
template <class Visit>
void eachGroup(const SceneObject& object, Visit visit) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        const CanvasGroup* group = t->sceneObject().getComponent<CanvasGroup>();
        // A disabled group is passed over before its ignoreParentGroups is read, so it cannot cut
        // off the groups above it.
        if (!group || !group->enabled()) continue;
        if (!visit(*group) || group->ignoreParentGroups) return;
    }
}
}  // namespace

float CanvasGroup::alphaAt(const SceneObject& object) {
    float alpha = 1;
    eachGroup(object, [&](const CanvasGroup& g) { return (alpha *= g.alpha), true; });
    return alpha;
}

bool CanvasGroup::allowsInteraction(const SceneObject& object) {
    bool allowed = true;
    // The assignment is also the answer to the walk: the first group that refuses ends it with
    // allowed false.
    eachGroup(object, [&](const CanvasGroup& g) { return allowed = g.interactable; });
    return allowed;
}

bool CanvasGroup::allowsRaycasts(const SceneObject& object) {
    bool allowed = true;
    eachGroup(object, [&](const CanvasGroup& g) { return allowed = g.blocksRaycasts; });
    return allowed;
}

}  // namespace engine::ui
