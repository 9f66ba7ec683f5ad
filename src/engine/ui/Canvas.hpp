#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/FieldCodecs.hpp"

namespace engine {
template <class T>
class Type;
class Camera;
}  // namespace engine

namespace engine::ui {

class RectTransform;

/// Where a canvas draws: over the screen in pixels, or on a plane of the world seen by a camera.
enum class RenderMode : std::uint8_t { screenSpace, worldSpace };

inline std::span<const EnumName> enumNames(RenderMode) {
    static constexpr EnumName names[] = {{"screenSpace", 0}, {"worldSpace", 1}};
    return names;
}

/// The root of an interface: the graphics beneath it draw in hierarchy order, and it takes pointer
/// hits through its raycaster. A screen canvas at the top stands at the screen's centre with its
/// world units in pixels: its rectangle is the screen divided by its scale factor, so the units
/// beneath it are canvas units. A canvas beneath another draws with it, in its place.
class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::screenSpace;
    int sortingOrder = 0;     // among root canvases of one kind, higher draws later and is hit first
    Ref<Camera> worldCamera;  // draws a world canvas; the main camera when none

    /// The outermost canvas at or above this one.
    Canvas& rootCanvas();
    const Canvas& rootCanvas() const;
    bool isRootCanvas() const;
    /// Screen pixels per canvas unit at the root: the scaler's factor, or 1.
    float scaleFactor() const;
    /// The camera that draws this canvas (world canvases), or none.
    Camera* camera() const;

    /// Sets a screen root canvas's rectangle and transform from the screen; nothing for others.
    void driveRoot(RectTransform& rect) const;

    void awake() override;

    static void describe(Type<Canvas>& type);
};

}  // namespace engine::ui
