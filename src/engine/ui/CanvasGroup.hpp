#pragma once
#include "engine/scene/Component.hpp"

namespace engine {
template <class T>
class Type;
}

namespace engine::ui {

/// Fades, disables and hides from the pointer everything beneath it as one.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;  // the groups above it stop at this one

    /// The product of the alphas of the enabled groups at and above `object`.
    static float alphaAt(const SceneObject& object);
    /// Whether the enabled groups at and above `object` all let controls work.
    static bool allowsInteraction(const SceneObject& object);
    /// Whether the enabled groups at and above `object` all let pointer hits through to it.
    static bool allowsRaycasts(const SceneObject& object);

    static void describe(Type<CanvasGroup>& type);
};

}  // namespace engine::ui
