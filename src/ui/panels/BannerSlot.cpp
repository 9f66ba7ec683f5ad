/*
 * Lays out banners in vertical slots, moves the world-space canvas aside and back, keeps an
 * element over a point of the world, and turns gamepad steps into button clicks. The components do
 * not call one another. The canvas parker depends on order: start measures the normal width that
 * park, show and the tutorial notification later return to.
 */
#include "ui/panels/BannerSlot.hpp"

#include "engine/platform/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/events/EventSystem.hpp"
#include "engine/ui/layout/LayoutGroup.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "tools/DebugSettings.hpp"
#include "ui/navigation/InputLink.hpp"

namespace zorbly {

ENGINE_REGISTER(Banner);
ENGINE_REGISTER(BannerSlot);
ENGINE_REGISTER(WorldUIParker);
ENGINE_REGISTER(UIWorldTtransformFollower);
ENGINE_REGISTER(Workspace);
ENGINE_REGISTER(ListSwitch);

namespace {
constexpr float wideWidth = 2000;
constexpr float parkedX = 100000;
}  // namespace

namespace {

// A banner with a rectangle is placed by it, so later layout passes keep the place.
void placeBanner(engine::SceneObject& banner, float y) {
    if (auto* rect = banner.getComponent<engine::ui::RectTransform>())
        rect->setAnchoredPosition({0, y});
    else
        banner.transform().setLocalPosition({0, y, 0});
}

}  // namespace

// ---- Banners -----------------------------------------------------------------------------------

void Banner::describe(engine::Type<Banner>& type) { type.field<&Banner::height>("height"); }

// The height is taken over even when a layout group is absent on either side; the row settings
// need a group on both. Size axis 1 is the vertical one, 0 the horizontal.
void Banner::copyTemplate(const Banner& other) {
    height = other.height;
    if (auto* rect = getComponent<engine::ui::RectTransform>()) rect->setSizeWithCurrentAnchors(1, height);
    auto* mine = getComponent<engine::ui::HorizontalLayoutGroup>();
    auto* theirs = other.getComponent<engine::ui::HorizontalLayoutGroup>();
    if (!mine || !theirs) return;
    mine->padding = theirs->padding;
    mine->spacing = theirs->spacing;
    mine->childAlignment = theirs->childAlignment;
    mine->childForceExpandHeight = theirs->childForceExpandHeight;
    mine->childForceExpandWidth = theirs->childForceExpandWidth;
}

void BannerSlot::describe(engine::Type<BannerSlot>& type) {
    type.field<&BannerSlot::banner>("banner", engine::required)
        .field<&BannerSlot::slotHeight>("slotHeight")
        .field<&BannerSlot::bannerHeight>("bannerHeight")
        .field<&BannerSlot::yOffset>("yOffset")
        .field<&BannerSlot::topBottomPadding>("topBottomPadding")
        .operation<&BannerSlot::setBannerSlot>("setBannerSlot");
}

void BannerSlot::setBannerSlot(float newSlot) {
    slot = newSlot;
    std::vector<engine::ui::RectTransform*> rects;
    sceneObject().getComponentsInChildren(rects);
    for (engine::ui::RectTransform* rect : rects) rect->setSizeWithCurrentAnchors(1, bannerHeight);
    // With the default sizes, slot 2 stands at 2 * 110 + 0 = 220. The slot is a float, so 1.5
    // stands between two slots at 165.
    if (banner) placeBanner(*banner, slot * slotHeight + yOffset);
    std::vector<engine::ui::HorizontalLayoutGroup*> rows;
    sceneObject().getComponentsInChildren(rows);
    for (engine::ui::HorizontalLayoutGroup* row : rows) {
        row->padding.top = static_cast<float>(topBottomPadding);
        row->padding.bottom = static_cast<float>(topBottomPadding);
    }
}

// ---- World interface ---------------------------------------------------------------------------

void WorldUIParker::describe(engine::Type<WorldUIParker>& type) {
    type.operation<&WorldUIParker::park>("park").operation<&WorldUIParker::show>("show");
}

// Searches the current world on each call and keeps nothing, so the answer follows a change of
// world.
WorldUIParker* WorldUIParker::instance() {
    return engine::World::current().findObjectOfType<WorldUIParker>();
}

void WorldUIParker::start() {
    rtf = getComponent<engine::ui::RectTransform>();
    // Must be measured before anything widens the rectangle, or the wide width would be kept as
    // the normal one.
    normalWidth = rtf ? rtf->rect().width : 0;
    initialised = true;
    engine::Ref<WorldUIParker> self = this;
    Tarnwick::NotificationServer::instance().addObserver(
        objectRef(), "TutorialWillStartNotification", [self] {
            const engine::Screen& screen = engine::Screen::current();
            // Landscape, such as 1920 by 1080, gets 2000; portrait and square screens get the
            // normal width. The debug setting has no say here, but the next park or show sets the
            // width by it again. The reference is tested because the component may be gone when
            // the notification arrives.
            if (self) self->setWidth(screen.width > screen.height ? wideWidth : self->normalWidth);
        });
}

// The canvas is moved, not deactivated; y and z keep their values.
void WorldUIParker::park() {
    engine::Vector3 at = transform().localPosition();
    transform().setLocalPosition({parkedX, at.y, at.z});
    setWidth(widthForView());
}

void WorldUIParker::show() {
    engine::Vector3 at = transform().localPosition();
    // x returns to 0, not to where it stood before parking.
    transform().setLocalPosition({0, at.y, at.z});
    setWidth(widthForView());
}

float WorldUIParker::widthForView() const {
    return DebugSettings::fullWidescreenIsOn() ? wideWidth : normalWidth;
}

void WorldUIParker::setWidth(float width) {
    if (!rtf) rtf = getComponent<engine::ui::RectTransform>();
    if (rtf) rtf->setSizeWithCurrentAnchors(0, width);
}

void UIWorldTtransformFollower::describe(engine::Type<UIWorldTtransformFollower>& type) {
    type.field<&UIWorldTtransformFollower::theCamera>("theCamera", engine::required)
        .field<&UIWorldTtransformFollower::transformToFollow>("transformToFollow", engine::required)
        .field<&UIWorldTtransformFollower::offset>("offset");
}

void UIWorldTtransformFollower::lateUpdate() {
    if (!myRect) myRect = getComponent<engine::ui::RectTransform>();
    // The offset is added after the projection, so it counts in screen units and does not shrink
    // with distance.
    const engine::Vector3 point = theCamera->worldToScreenPoint(transformToFollow->transform().position());
    transform().setPosition(point + offset);
}

void ListSwitch::describe(engine::Type<ListSwitch>& type) {
    type.field<&ListSwitch::verticalAxis>("verticalAxis")
        .field<&ListSwitch::prev>("prev")
        .field<&ListSwitch::next>("next");
}

// One step per press: only a change of direction counts.
void ListSwitch::update() {
    Selectable::update();
    const auto* events = engine::ui::EventSystem::current();
    ControllerSupportManager* controls = controllerSupport();
    if (!events || !controls || events->currentSelected() != &sceneObject() ||
        !controls->navDirectionChanged())
        return;
    using D = engine::ui::MoveDirection;
    const D direction = controls->currentNavDirection();
    engine::ui::Button* pressed = nullptr;
    // On the vertical axis down is prev and up is next. Directions of the other axis leave the
    // pointer null and do nothing.
    if (verticalAxis)
        pressed = direction == D::down ? prev.get() : direction == D::up ? next.get() : nullptr;
    else
        pressed = direction == D::left ? prev.get() : direction == D::right ? next.get() : nullptr;
    // The click comes from code, so the interactable test is made here; a disabled button ends the
    // stepping that way.
    if (pressed && pressed->isInteractable()) pressed->click();
}

void Workspace::describe(engine::Type<Workspace>&) {}

// Destroys the whole scene object that holds it, not just this component.
void Workspace::awake() { world().destroy(sceneObject()); }

}  // namespace zorbly
