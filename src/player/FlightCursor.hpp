#pragma once
#include "engine/scene/Component.hpp"
#include "engine/values/Color.hpp"
#include "engine/values/Vector2.hpp"

namespace engine {
template <class T>
class Type;
namespace ui {
class Image;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace zorbly {

/// The desktop build's mark of the mouse during play: it fades out while the guns fire and in when
/// they stop, and it hides and confines the system pointer while the mouse flies the plane. The
/// mouse flies the plane while a run is on, unpaused, and its touch surface is in: over a dialog
/// the system pointer shows instead.
class FlightCursor : public engine::Component {
public:
    /// Margins kept from the canvas edges in relative mouse steering, in canvas units.
    struct Padding {
        int left = 0;
        int right = 0;
        int top = 0;
        int bottom = 0;
        static void describe(engine::Type<Padding>& type);
    };

    static inline const engine::Color clearWhite{1, 1, 1, 0};

    engine::Ref<engine::ui::Image> image;
    float fadeTime = 0.25f;
    Padding edgePadding;
    bool initialised = false;
    bool visible = false;
    engine::Ref<engine::ui::RectTransform> rtf;
    engine::Ref<engine::ui::RectTransform> rootCanvas;
    bool cursorWasInScreen = false;
    bool touchSurfaceIn = false;

    /// Relative mouse steering through the cursor; nothing turns it on.
    static bool& useForMousePos();

    static void describe(engine::Type<FlightCursor>& type);
    static FlightCursor* instance();

    engine::Vector2 positionAsScreenPoint() const;
    engine::Vector2 positionAsViewportPoint() const;
    bool cursorIsInScreen() const;
    void fadeIn();
    void fadeOut();
    void updateCursorMode();

    void bootstrap();
    void update() override;

private:
    void fadeTo(engine::Color target);
    void applyCursorMode();
    engine::Vector2 canvasSize() const;
};

}  // namespace zorbly
