/*
 * Compares the screen size with the last one seen on each update and recomputes the camera's
 * rectangle when it differs. Changes lead to a delayed notification, which this component also
 * observes itself, so the fit is checked again whenever anyone posts it. The chain ends because a
 * fit that finds the rectangle already right returns without asking for another announcement.
 */
#include "fx/CameraViewportLimiter.hpp"

#include "engine/platform/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "game/GameController.hpp"
#include "tools/DebugSettings.hpp"

ENGINE_REGISTER(zorbly::CameraViewportLimiter);

namespace zorbly {

void CameraViewportLimiter::describe(engine::Type<CameraViewportLimiter>& type) {
    type.field<&CameraViewportLimiter::cockpitAspect>("cockpitAspect");
}

void CameraViewportLimiter::start() {
    auto& hub = Tarnwick::NotificationServer::instance();
    hub.addObserver(this, "BootstrapDidCompleteNotification", [this] { announceNextFrame(); });
    hub.addObserver(this, "ProModePreferencesDidChangeNotification", [this] { announceNextFrame(); });
    hub.addObserver(this, "CameraPositionWasChanged", [this] { fit(); });
    fit();
}

void CameraViewportLimiter::update() {
    const engine::Screen& screen = engine::Screen::current();
    if (screen.width != width_ || screen.height != height_) {
        width_ = screen.width;
        height_ = screen.height;
        fit();
        announceNextFrame();
    }
    // A value of -1 means nothing is pending. Several requests within one frame store the same
    // index and so lead to a single post.
    if (announceAfter_ < 0 || world().frameIndex() <= announceAfter_) return;
    // Cleared before posting, since the post can reach fit(), which may make a new request that
    // must not be wiped.
    announceAfter_ = -1;
    Tarnwick::NotificationServer::instance().postNotification("CameraPositionWasChanged");
}

void CameraViewportLimiter::announceNextFrame() { announceAfter_ = world().frameIndex(); }

engine::Rect CameraViewportLimiter::viewportFor(int width, int height, bool fullWidescreen) const {
    const float windowAspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1;
    if (fullWidescreen || windowAspect <= cockpitAspect) return {0, 0, 1, 1};
    // For a 1600 by 900 window the aspect is about 1.78, so the share is 0.6 / 1.78 = 0.3375 and
    // the strip starts at 0.331, leaving equal margins.
    const float share = cockpitAspect / windowAspect;
    return {(1 - share) / 2, 0, share, 1};
}

void CameraViewportLimiter::fit() {
    auto* camera = sceneObject().getComponent<engine::Camera>();
    if (!camera) return;
    const engine::Screen& screen = engine::Screen::current();
    const bool landscape = screen.width > screen.height;
    const engine::Rect wanted =
        viewportFor(screen.width, screen.height, !landscape || DebugSettings::fullWidescreenIsOn());
    if (wanted == camera->rect) return;
    camera->rect = wanted;
    // The new rectangle is stored first, so the game works out its cull positions with it already
    // in place.
    if (GameController* game = GameController::instance()) game->setCullPositions();
    announceNextFrame();
}

}  // namespace zorbly
