#pragma once
#include <optional>

#include "engine/scene/Component.hpp"
#include "engine/values/Rect.hpp"

namespace engine {
template <class T>
class Type;
}

namespace engine::ui {

class Canvas;

/// Clips what is drawn beneath it, and the pointer hits there, to its rectangle.
class RectMask : public Component {
public:
    /// Its rectangle on the screen, in pixels from the bottom left; none where its canvas's camera
    /// is missing.
    std::optional<Rect> screenRect() const;

    /// The clip of everything beneath `object`: the overlap of the enabled masks above it (not on it).
    static std::optional<Rect> clipAbove(const SceneObject& object);
    /// Whether a screen point is outside the clip of `object`.
    static bool clips(const SceneObject& object, Vector2 screenPoint);

    static void describe(Type<RectMask>& type);
};

}  // namespace engine::ui
