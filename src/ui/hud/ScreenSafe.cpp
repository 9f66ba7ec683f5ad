/*
 * Fits interface rectangles, a camera's viewport and alternative layouts to the shape of the
 * screen. ScreenSafe sets the scale and margins of its object at start and again on
 * "ScreenResolutionChanged"; OffsetScreenSafe later reads that scale from the menu controller's
 * object and undoes it for one panel, so UpdateDisplay has to run first.
 * AlignViewportWithRectTransform and MatchRectTransform follow another rectangle in lateUpdate,
 * while the content swapper chooses its layout when its panel is about to move in.
 */
#include "ui/hud/ScreenSafe.hpp"

#include <algorithm>
#include <cmath>

#include "config/LODController.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/RectTransform.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "ui/menus/MenuController.hpp"

namespace zorbly {

ENGINE_REGISTER(ScreenSafe);
ENGINE_REGISTER(OffsetScreenSafe);
ENGINE_REGISTER(WidescreenUIMask);
ENGINE_REGISTER(ScreenResolution);
ENGINE_REGISTER(AlignViewportWithRectTransform);
ENGINE_REGISTER(MatchRectTransform);
ENGINE_REGISTER(AspectRatioContentSwapper);

namespace {

bool isNotched() {
    const LODController* lod = LODController::instance();
    // The forced flag gives any device the notched layout. Without a LODController the screen
    // counts as having no notch.
    return lod && (lod->IsIPhoneX() || lod->forceIPhoneX);
}

bool isTelevision() {
    LODController* lod = LODController::instance();
    return lod && (lod->DetectAndroidTV() || lod->IsFireTV() || lod->IsAppleTV());
}

// Insets come in device pixels; the interface counts about 2.33 of them a unit.
int insetUnits(float pixels) { return static_cast<int>(pixels / 2.33f); }

}  // namespace

void ScreenSafe::describe(engine::Type<ScreenSafe>& type) {
    type.operation<&ScreenSafe::UpdateDisplay>("UpdateDisplay");
}

void ScreenSafe::start() {
    // The first fit is made directly, since the notification only reports later changes.
    UpdateDisplay();
    engine::Ref<ScreenSafe> self = this;
    Tarnwick::NotificationServer::instance().addObserver(objectRef(), "ScreenResolutionChanged", [self] {
        if (self) self->UpdateDisplay();
    });
}

void ScreenSafe::UpdateDisplay() {
    if (!myRect) myRect = getComponent<engine::ui::RectTransform>();
    // The scale goes back to 1 before any return, so OffsetScreenSafe never reads a value left
    // from an earlier call.
    scale = 1;
    if (const auto* mask = getComponent<WidescreenUIMask>(); mask && mask->IsAdjustingRectOffset()) return;
    // All three kinds of television share this one percentage, so the interface is drawn at 0.95
    // of its size there.
    if (isTelevision()) scale = AmazonTVShrinkPercentage;
    transform().setLocalScale({scale, scale, 1});
    if (!myRect) return;
    if (isNotched()) return SetiPhoneXSafeArea(*myRect, false);
    // Without this reset, margins set by an earlier call would stay after the device stops
    // counting as notched.
    myRect->setOffsetMin({0, 0});
    myRect->setOffsetMax({0, 0});
}

void ScreenSafe::SetiPhoneXSafeArea(engine::ui::RectTransform& rect, bool invert) {
    const float sign = invert ? -1.f : 1.f;
    // Each inset is cut to whole units before the sign is applied: 132 pixels become 56 units, or
    // -56 when inverted.
    const float left = sign * insetUnits(LODController::SafeScreenInsetLeft());
    const float right = sign * insetUnits(LODController::SafeScreenInsetRight());
    const float top = sign * insetUnits(LODController::SafeScreenInsetTop());
    const float bottom = sign * insetUnits(LODController::SafeScreenInsetBottom());
    // The minimum corner moves right and up, the maximum corner left and down, hence the minus
    // signs on the second. With 56 units on both sides the horizontal offsets are 56 and -56,
    // which narrows the rectangle; inverted they are -56 and 56, which widens it by the same
    // amount.
    rect.setOffsetMin({left, bottom});
    rect.setOffsetMax({-right, -top});
}

void OffsetScreenSafe::describe(engine::Type<OffsetScreenSafe>& type) {
    type.operation<&OffsetScreenSafe::panelWillMoveIn>("panelWillMoveIn");
}

void OffsetScreenSafe::panelWillMoveIn() {
    myRect = getComponent<engine::ui::RectTransform>();
    const MenuController* menus = MenuController::instance();
    const ScreenSafe* safe = menus ? menus->getComponent<ScreenSafe>() : nullptr;
    // With no menu controller, or no ScreenSafe beside it, the interface is taken as unshrunk.
    screenPercentage = safe ? safe->scale : 1;
    // The exact comparison works because ScreenSafe stores either the literal 1 or the television
    // constant. At 1 the panel's own scale is left alone.
    if (screenPercentage != 1) {
        // For 0.95 this gives about 1.0626. Under a parent shrunk to 0.95 the panel then comes out
        // at about 1.0095, so the extra hundredth makes it slightly larger than the screen and
        // leaves no gap at the edges.
        scale = 1 / screenPercentage + 0.01f;
        transform().setLocalScale({scale, scale, 1});
    }
    // The inverted margins cancel those ScreenSafe put around the interface, so the panel reaches
    // under the notch again.
    if (myRect && isNotched()) ScreenSafe::SetiPhoneXSafeArea(*myRect, true);
}

engine::Vector2& WidescreenUIMask::uiPixelSize() {
    // A reference is handed out, so start writes through it and readers see the same storage.
    static engine::PerWorld<engine::Vector2> size;
    return *size;
}

engine::Rect& WidescreenUIMask::viewportRect() {
    static engine::PerWorld<engine::Rect> rect;
    return *rect;
}

void WidescreenUIMask::describe(engine::Type<WidescreenUIMask>& type) {
    type.field<&WidescreenUIMask::maxAspect>("maxAspect")
        .field<&WidescreenUIMask::paddingProportion>("paddingProportion");
}

void WidescreenUIMask::start() {
    const engine::Screen& screen = engine::Screen::current();
    uiPixelSize() = {static_cast<float>(screen.width), static_cast<float>(screen.height)};
    // The viewport is in fractions of the screen, so this is the whole of it.
    viewportRect() = {0, 0, 1, 1};
    Tarnwick::VDebug::Log("[WIDESCREEN UI MASK] not standalone! " + std::to_string(screen.width) + "x" +
                          std::to_string(screen.height));
}

void ScreenResolution::describe(engine::Type<ScreenResolution>& type) {
    type.field<&ScreenResolution::rootUIRect>("rootUIRect");
}

int ScreenResolution::pixelWidth() {
    const auto* found = engine::World::current().findObjectOfType<ScreenResolution>();
    // The root rectangle's size wins over the screen's, with any fraction cut off. The component
    // is searched for at every call, so a caller that needs the value often should keep it.
    if (found && found->rootUIRect) return static_cast<int>(found->rootUIRect->rect().width);
    return engine::Screen::current().width;
}

int ScreenResolution::pixelHeight() {
    const auto* found = engine::World::current().findObjectOfType<ScreenResolution>();
    if (found && found->rootUIRect) return static_cast<int>(found->rootUIRect->rect().height);
    return engine::Screen::current().height;
}

void AlignViewportWithRectTransform::describe(engine::Type<AlignViewportWithRectTransform>& type) {
    type.field<&AlignViewportWithRectTransform::targetRect>("targetRect")
        .field<&AlignViewportWithRectTransform::rectCam>("rectCam")
        .field<&AlignViewportWithRectTransform::cam>("cam");
}

void AlignViewportWithRectTransform::lateUpdate() {
    if (!targetRect || !rectCam) return;
    // A camera that was not assigned is taken from this object once and then kept.
    if (!cam) cam = getComponent<engine::Camera>();
    if (!cam) return;
    const engine::Screen& screen = engine::Screen::current();
    // The limits start at the opposite ends, so the first on-screen corner replaces both. Starting
    // low at 0 would pin the viewport to the left and bottom edges.
    engine::Vector2 low{1, 1}, high{0, 0};
    for (const engine::Vector3& corner : targetRect->worldCorners()) {
        const engine::Vector3 point = rectCam->worldToScreenPoint(corner);
        const float x = point.x / static_cast<float>(screen.width),
                    y = point.y / static_cast<float>(screen.height);
        // The corners are divided by the screen size, so on a screen 1000 pixels wide, corners at
        // 250 and 750 give 0.25 and 0.75 and a viewport 0.5 wide. Corners beyond the screen are
        // not clamped.
        low = {std::min(low.x, x), std::min(low.y, y)};
        high = {std::max(high.x, x), std::max(high.y, y)};
    }
    cam->rect = {low.x, low.y, high.x - low.x, high.y - low.y};
}

void MatchRectTransform::describe(engine::Type<MatchRectTransform>& type) {
    type.field<&MatchRectTransform::rectToMatch>("rectToMatch")
        .field<&MatchRectTransform::positionOffset>("positionOffset")
        .field<&MatchRectTransform::padding>("padding");
}

void MatchRectTransform::lateUpdate() {
    if (!rectToMatch) return;
    const engine::Vector2 position = rectToMatch->anchoredPosition();
    const engine::Vector2 size = rectToMatch->sizeDelta;
    // Only a move or resize of the other rectangle leads to a write. A new positionOffset or
    // padding alone waits until then.
    if (position == lastPosition && size == lastSizeDelta) return;
    auto* own = getComponent<engine::ui::RectTransform>();
    if (!own) return;
    own->setAnchoredPosition(position + positionOffset);
    own->sizeDelta = size + padding;
    // The values are recorded only after they were applied, so a frame without an own rectangle
    // does not count as done.
    lastPosition = position;
    lastSizeDelta = size;
}

void AspectRatioContentSwapper::describe(engine::Type<AspectRatioContentSwapper>& type) {
    type.field<&AspectRatioContentSwapper::contentFor9by16>("contentFor9by16")
        .field<&AspectRatioContentSwapper::contentFor3by4>("contentFor3by4")
        .operation<&AspectRatioContentSwapper::panelWillMoveIn>("panelWillMoveIn");
}

// The threshold lies between 9:16 and 3:4, at the root of their product.
void AspectRatioContentSwapper::panelWillMoveIn() {
    const engine::Screen& screen = engine::Screen::current();
    // Both sides are cast first, as whole-number division would give 0 for every portrait screen.
    const float ratio = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    // 1080 by 1920 gives 0.5625 and shows the tall layout; 1536 by 2048 gives 0.75 and shows the
    // squarer one. The two tests are exact opposites, so one layout goes off as the other comes
    // on.
    if (contentFor9by16) contentFor9by16->setActive(ratio < 0.649519f);
    if (contentFor3by4) contentFor3by4->setActive(ratio >= 0.649519f);
}

}  // namespace zorbly
