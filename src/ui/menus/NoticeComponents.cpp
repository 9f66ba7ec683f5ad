/*
 * Gives small notice panels their behaviour: closing or reopening a list of panels, filling a
 * label from the configuration, and showing photos and stickers. The panel lists go through the
 * MenuController, and the label reads the EnvironmentController again when
 * GameWillBeginNotification arrives. The banner keeps its next side between calls, whereas the
 * stickers keep no record of the one drawn and are all hidden when the panel leaves.
 */
#include "ui/menus/NoticeComponents.hpp"

#include "config/EnvironmentController.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/RawImage.hpp"
#include "engine/ui/text/Text.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "fx/ModelSwapAnimation.hpp"
#include "ui/menus/MenuController.hpp"

namespace zorbly {

ENGINE_REGISTER(ErrorPanelHider);
ENGINE_REGISTER(ConfigText);
ENGINE_REGISTER(MiniPolaroidBanner);
ENGINE_REGISTER(MiniStickers);
ENGINE_REGISTER(GamecenterWrapper);

void ErrorPanelHider::describe(engine::Type<ErrorPanelHider>& type) {
    type.field<&ErrorPanelHider::panelsToHide>("panelsToHide")
        .operation<&ErrorPanelHider::hidePanel>("hidePanel")
        .operation<&ErrorPanelHider::showPanels>("showPanels");
}

void ErrorPanelHider::hidePanel() {
    // Without a MenuController the whole list is skipped. showPanels walks the same list, so it
    // brings back just the panels named here.
    if (auto* menus = MenuController::instance())
        for (const std::string& name : panelsToHide) menus->hidePanelWithName(name);
}

void ErrorPanelHider::showPanels() {
    if (auto* menus = MenuController::instance())
        for (const std::string& name : panelsToHide) menus->showPanelWithName(name, 0);
}

void ConfigText::describe(engine::Type<ConfigText>& type) {
    type.field<&ConfigText::key>("key").field<&ConfigText::myText>("myText").operation<&ConfigText::refresh>(
        "refresh");
}

void ConfigText::start() {
    // A label assigned in the scene wins; otherwise the Text on this component's own object is
    // used. If neither exists, refresh returns without doing anything.
    if (!myText) myText = getComponent<engine::ui::Text>();
    engine::Ref<ConfigText> self = this;
    // The callback holds a Ref and tests it, because the notification can arrive after this
    // component is gone.
    Tarnwick::NotificationServer::instance().addObserver(objectRef(), "GameWillBeginNotification", [self] {
        if (self) self->refresh();
    });
    // Fills the label at once with whatever is configured now, instead of leaving the authored
    // text up until the notification comes.
    refresh();
}

// An unset key shows an empty label, never the key itself.
void ConfigText::refresh() {
    if (!myText) return;
    const auto value = EnvironmentController::stringForKey(key);
    myText->setText(value ? std::string(*value) : std::string());
}

void MiniPolaroidBanner::describe(engine::Type<MiniPolaroidBanner>& type) {
    type.field<&MiniPolaroidBanner::renderTextureImageRight>("renderTextureImageRight")
        .field<&MiniPolaroidBanner::renderTextureImageLeft>("renderTextureImageLeft")
        .field<&MiniPolaroidBanner::rightSide>("rightSide")
        .field<&MiniPolaroidBanner::leftSide>("leftSide")
        .field<&MiniPolaroidBanner::showRight>("showRight")
        .operation<&MiniPolaroidBanner::showPolaroid>("showPolaroid");
}

void MiniPolaroidBanner::showPolaroid(const engine::Value& picture) {
    auto shown = picture.asRef<engine::TextureSource>();
    // Returning before the flip at the end means that an ignored value does not use up a turn.
    if (!shown) return;
    // With showRight true, the first picture goes to the right image, the right side is switched
    // on and the left off, and showRight becomes false; the second picture then does the reverse.
    // A missing image or side is passed over, and the turn still changes.
    auto& slot = showRight ? renderTextureImageRight : renderTextureImageLeft;
    if (slot) slot->texture = shown.get();
    if (rightSide) rightSide->setActive(showRight);
    if (leftSide) leftSide->setActive(!showRight);
    showRight = !showRight;
}

void MiniStickers::describe(engine::Type<MiniStickers>& type) {
    type.field<&MiniStickers::stickers>("stickers")
        .operation<&MiniStickers::panelWillMoveIn>("panelWillMoveIn")
        .operation<&MiniStickers::panelWillMoveOut>("panelWillMoveOut");
}

void MiniStickers::panelWillMoveIn() {
    if (stickers.empty()) return;
    // The pick is used directly as an index, so this relies on range never returning the upper
    // bound: three stickers need 0, 1 or 2. The empty list has already been turned away.
    const int pick = world().random().range(0, static_cast<int>(stickers.size()));
    if (!stickers[pick]) return;
    stickers[pick]->setActive(true);
    if (auto* flipBook = stickers[pick]->getComponent<ModelSwapAnimation>()) flipBook->startAnimation();
}

void MiniStickers::panelWillMoveOut() {
    // Hides the whole list because the pick was not kept. This has to run before the next move in,
    // or the earlier sticker would stay visible beside the new one.
    for (const auto& sticker : stickers)
        if (sticker) sticker->setActive(false);
}

void GamecenterWrapper::describe(engine::Type<GamecenterWrapper>&) {}

}  // namespace zorbly
