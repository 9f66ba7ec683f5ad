/*
 * Moves a mouse mark over the canvas and decides when it stands in for the system pointer.
 * bootstrap must run first: it finds the rectangles, subscribes to the game's events and sets
 * initialised, without which update does nothing. After that update places the mark each frame,
 * while every mode change goes through updateCursorMode, which leaves the work to applyCursorMode
 * a frame later. Fading is independent of the mode: shooting changes the image's colour, the mode
 * only whether it is enabled.
 */
#include "player/FlightCursor.hpp"

#include <algorithm>
#include <utility>

#include "config/EnvironmentController.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "game/GameController.hpp"
#include "input/ControllerSupportManager.hpp"

namespace zorbly {

ENGINE_REGISTER(FlightCursor);

void FlightCursor::Padding::describe(engine::Type<Padding>& type) {
    type.field<&Padding::left>("left")
        .field<&Padding::right>("right")
        .field<&Padding::top>("top")
        .field<&Padding::bottom>("bottom");
}

bool& FlightCursor::useForMousePos() {
    static const engine::PerWorld<bool> flag;
    return *flag;
}

void FlightCursor::describe(engine::Type<FlightCursor>& type) {
    type.field<&FlightCursor::image>("image", engine::required)
        .field<&FlightCursor::fadeTime>("fadeTime")
        .field<&FlightCursor::edgePadding>("edgePadding")
        .operation<&FlightCursor::bootstrap>("bootstrap")
        .operation<&FlightCursor::fadeIn>("fadeIn")
        .operation<&FlightCursor::fadeOut>("fadeOut")
        .operation<&FlightCursor::updateCursorMode>("updateCursorMode");
}

FlightCursor* FlightCursor::instance() { return engine::World::current().findObjectOfType<FlightCursor>(); }

// Each side is at least 1 because callers divide by it; an empty rootCanvas gives 1 by 1.
engine::Vector2 FlightCursor::canvasSize() const {
    if (!rootCanvas) return {1, 1};
    engine::Rect r = rootCanvas->rect();
    return {std::max(r.width, 1.0f), std::max(r.height, 1.0f)};
}

// Scales canvas units to screen pixels: on a canvas 800 wide and a screen 1600 wide, x 200 becomes
// 400. Before bootstrap has set rtf the result is zero.
engine::Vector2 FlightCursor::positionAsScreenPoint() const {
    if (!rtf) return {};
    engine::Vector2 p = rtf->anchoredPosition();
    engine::Vector2 size = canvasSize();
    auto& screen = engine::Screen::current();
    return {p.x * static_cast<float>(screen.width) / size.x,
            p.y * static_cast<float>(screen.height) / size.y};
}

engine::Vector2 FlightCursor::positionAsViewportPoint() const {
    if (!rtf) return {};
    engine::Vector2 p = rtf->anchoredPosition();
    engine::Vector2 size = canvasSize();
    return {p.x / size.x, p.y / size.y};
}

bool FlightCursor::cursorIsInScreen() const {
    engine::Vector2 m = engine::Input::current().mousePosition();
    auto& screen = engine::Screen::current();
    // The far edges are exclusive: on a screen 1920 wide, x 1919 is inside and 1920 is outside.
    return m.x >= 0 && m.y >= 0 && m.x < static_cast<float>(screen.width) &&
           m.y < static_cast<float>(screen.height);
}

void FlightCursor::bootstrap() {
    // Other builds switch the object off and leave before any observer is added.
    if (!EnvironmentController::isPCversion()) {
        sceneObject().setActive(false);
        return;
    }
    rtf = getComponent<engine::ui::RectTransform>();
    // The direct parent's rectangle serves as the canvas, so the mark must sit right under the
    // object whose size it is measured against.
    if (engine::Transform* parent = transform().parent())
        rootCanvas = parent->sceneObject().getComponent<engine::ui::RectTransform>();
    auto& hub = Tarnwick::NotificationServer::instance();
    auto owner = objectRef();
    hub.addObserver(owner, "PlayerDidBeginShootingNotification", [this] { fadeOut(); });
    hub.addObserver(owner, "PlayerDidFinishShootingNotification", [this] { fadeIn(); });
    for (const char* name :
         {"FirstPlayerInputNotification", "PlayerDidDieNotification", "GameShouldLoadNotification",
          "PauseGameNotification", "UnpauseGameNotification", "CameraPositionWasChanged"})
        hub.addObserver(owner, name, [this] { updateCursorMode(); });
    // The state is kept in a flag because applyCursorMode also runs for other events and needs the
    // last known value.
    for (const auto& [name, in] : {std::pair{"GameTouchInputWillMoveInNotification", true},
                                   std::pair{"GameTouchInputWillMoveOutNotification", false}})
        hub.addObserver(owner, name, [this, in = in] {
            touchSurfaceIn = in;
            updateCursorMode();
        });
    if (auto input = ControllerSupportManager::instance())
        input->addInputTypeChanged(owner,
                                   [this](ControllerSupportManager::InputType) { updateCursorMode(); });
    initialised = true;
}

void FlightCursor::update() {
    if (!initialised || !rtf) return;
    bool in = cursorIsInScreen();
    // Only crossing the screen's edge asks for a new mode; asking every frame would queue a
    // callback every frame.
    if (in != cursorWasInScreen) {
        updateCursorMode();
        cursorWasInScreen = in;
    }
    engine::Vector2 size = canvasSize();
    // Canvas units per screen pixel, taken from the width and used for both axes: 800 over 1600
    // gives 0.5, so a mouse x of 600 puts the mark at 300.
    float scale = size.x / static_cast<float>(engine::Screen::current().width);
    auto& input = engine::Input::current();
    if (!useForMousePos()) {
        rtf->setAnchoredPosition(input.mousePosition() * scale);
        return;
    }
    // Relative steering adds the mouse's movement to the mark's own place. With a width of 800 and
    // paddings of 10 and 20, x stays between 10 and 780. Opposite paddings must not add up to more
    // than the canvas side, since std::clamp needs its lower bound to be no greater than its upper
    // one.
    engine::Vector2 p = rtf->anchoredPosition() + input.mouseDelta() * scale;
    p.x =
        std::clamp(p.x, static_cast<float>(edgePadding.left), size.x - static_cast<float>(edgePadding.right));
    p.y =
        std::clamp(p.y, static_cast<float>(edgePadding.bottom), size.y - static_cast<float>(edgePadding.top));
    rtf->setAnchoredPosition(p);
}

void FlightCursor::updateCursorMode() {
    if (!EnvironmentController::isPCversion()) return;
    // Waiting a frame means the game's state is read after the current notification, not in the
    // middle of it.
    Tarnwick::AnimationHelper::playOnNextFrame(*this, [this] { applyCursorMode(); });
}

// With the mouse flying inside the screen, the image is on and the system pointer is hidden and
// confined. In a pause or with the touch surface out, the pointer shows and moves freely. With
// another input type inside the screen, neither shows and nothing is confined. Without a manager
// the mouse is assumed.
void FlightCursor::applyCursorMode() {
    auto input = ControllerSupportManager::instance();
    auto type = input ? input->LastInputType : ControllerSupportManager::InputType::MouseOrTouch;
    bool mouse = type == ControllerSupportManager::InputType::MouseOrTouch;
    GameController* game = GameController::instance();
    const bool flying = game && game->playerIsActive && !game->gameIsPaused && touchSurfaceIn;
    const bool pointerVisible = !cursorIsInScreen() || (mouse && !flying);
    if (image) image->setEnabled(mouse && flying);
    auto& engineInput = engine::Input::current();
    engineInput.setCursorVisible(pointerVisible);
    engineInput.setCursorConfined(!pointerVisible && mouse);
}

void FlightCursor::fadeTo(engine::Color target) {
    if (!image) return;
    engine::Ref<engine::ui::Image> picture = image;
    // Starting from the present colour lets a fade that interrupts another go on without a jump.
    engine::Color from = image->color;
    Tarnwick::AnimationHelper::lerpMe(
        this, fadeTime,
        [picture, from, target](float v) {
            if (picture) picture->color = engine::Color::lerpUnclamped(from, target, v);
        },
        nullptr);
}

void FlightCursor::fadeOut() {
    // visible records the fade's direction, not its progress, so a repeated notification does not
    // restart a fade under way.
    if (!visible) return;
    visible = false;
    fadeTo(clearWhite);
}

void FlightCursor::fadeIn() {
    if (visible) return;
    visible = true;
    fadeTo({1, 1, 1, 1});
}

}  // namespace zorbly
