/*
 * Small interface and scene components, independent of one another, that turn wallet, settings and
 * distance values into labels, visible objects and motion. Most refresh when they are enabled or
 * their panel moves in, so a value that changes while they are showing appears only at the next
 * refresh. The coin spinner instead works every frame, and the coin-return button answers to
 * presses.
 */
#include "economy/shop/EconomyWidgets.hpp"

#include "config/EnvironmentController.hpp"
#include "economy/player/EconomyController.hpp"
#include "economy/shop/SlotItemController.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/values/NumberText.hpp"
#include "foundation/extensions/TransformExtensions.hpp"
#include "fx/SoundController.hpp"
#include "game/GameController.hpp"
#include "ui/labels/TextFormat.hpp"

ENGINE_REGISTER(zorbly::StackedButtons);
ENGINE_REGISTER(zorbly::CoinsToGoBanner);
ENGINE_REGISTER(zorbly::BonusCoinsText);
ENGINE_REGISTER(zorbly::FreeTicketsTextReference);
ENGINE_REGISTER(zorbly::CoinSpinner);
ENGINE_REGISTER(zorbly::CoinReturnTapController);
ENGINE_REGISTER(zorbly::PriceTag);

namespace zorbly {

namespace {
using Tarnwick::setActive;

// Replaces each occurrence and resumes the search behind the inserted text, so a replacement that
// contains the marker is not expanded again. The marker must not be empty, as an empty one would
// match at every step and never end.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}
}  // namespace

void StackedButtons::describe(engine::Type<StackedButtons>& type) {
    type.field<&StackedButtons::slotItemController>("slotItemController")
        .field<&StackedButtons::slot>("slot")
        .field<&StackedButtons::current>("current");
}

void StackedButtons::onEnable() {
    // The carousel lives outside the interface: found when not wired.
    if (!slotItemController) slotItemController = SlotItemController::instance();
    // With no carousel wired or found, slot and current keep the state they had.
    if (!slotItemController) return;
    currentBoostKey = EconomyController::playerStringForKey(slotItemController->stateKey).value_or("");
    // One flag drives both objects, so exactly one of the two is asked to show.
    const bool plainGun = currentBoostKey == "item_single_gun";
    setActive(slot, plainGun);
    setActive(current, !plainGun);
}

void PriceTag::describe(engine::Type<PriceTag>& type) {
    type.field<&PriceTag::coin>("coin", engine::required);
}

// One setting picks both the text and the coin's visibility, so they cannot disagree: in coins, a
// price of 250 is formatted as a bare number and the coin is shown. The tag is sought only on the
// label's direct parent; a label without a parent, or whose parent has no tag, just gets its text.
void PriceTag::show(engine::ui::Text& label, std::string_view itemID) {
    const bool inCoins = EnvironmentController::boolForKey("useCoinsForIAPs");
    label.setText(inCoins ? engine::text::formatDouble(EconomyController::priceForItem(itemID))
                          : EconomyController::priceStringForItem(itemID));
    const engine::Transform* strip = label.transform().parent();
    if (const auto* tag = strip ? strip->sceneObject().getComponent<PriceTag>() : nullptr)
        setActive(tag->coin, inCoins);
}

void CoinsToGoBanner::describe(engine::Type<CoinsToGoBanner>& type) {
    type.field<&CoinsToGoBanner::label>("label").operation<&CoinsToGoBanner::panelWillMoveIn>(
        "panelWillMoveIn");
}

void CoinsToGoBanner::panelWillMoveIn() {
    if (!label) return;
    // The hundred is fixed here rather than read from the draw cost setting: a wallet of 35 gives
    // 65 to go.
    label->setText(TextFormat::withNumber(TextFormat::localized("COINS_TO_GO"),
                                          std::to_string(100 - EconomyController::playerWallet())));
}

void BonusCoinsText::describe(engine::Type<BonusCoinsText>& type) {
    type.field<&BonusCoinsText::bonusKey>("bonusKey")
        .field<&BonusCoinsText::bonusLabel>("bonusLabel")
        .operation<&BonusCoinsText::panelWillMoveIn>("panelWillMoveIn");
}

void BonusCoinsText::panelWillMoveIn() {
    if (!bonusLabel) return;
    bonusLabel->setText(
        TextFormat::withNumber(TextFormat::localized(bonusKey),
                               std::to_string(EnvironmentController::intForKey("bonus coins count"))));
}

void FreeTicketsTextReference::describe(engine::Type<FreeTicketsTextReference>& type) {
    type.field<&FreeTicketsTextReference::freeTicketLocKey>("freeTicketLocKey")
        .field<&FreeTicketsTextReference::freeTicketText>("freeTicketText");
}

void FreeTicketsTextReference::onEnable() {
    if (!freeTicketText) return;
    // The number goes in first, then the gold markers become a rich-text colour pair:
    // "<goldopen>5<goldclose>" turns into a 5 between a colour tag and "</color>". The two
    // replacements belong together, since an opened colour needs its closing tag.
    std::string text = TextFormat::withNumber(
        TextFormat::localized(freeTicketLocKey),
        std::to_string(EnvironmentController::intForKey("goldenTicketsToGiveFirstPlay")));
    text = replaced(std::move(text), "<goldopen>",
                    "<color=#" + GameController::goldUIElementColor.toHex() + ">");
    freeTicketText->setText(replaced(std::move(text), "<goldclose>", "</color>"));
}

void CoinSpinner::describe(engine::Type<CoinSpinner>& type) {
    type.field<&CoinSpinner::speed>("speed")
        .field<&CoinSpinner::distanceVsSpeed>("distanceVsSpeed")
        .operation<&CoinSpinner::resetSpin>("resetSpin");
}

void CoinSpinner::update() {
    const GameController* game = GameController::instance();
    // Without a game or a target there is no distance to measure, and the coin holds still.
    if (!game || !game->playerTarget) return;
    const float distance = (transform().position() - game->playerTarget->transform().position()).magnitude();
    // Scaled by the frame time so the spin does not depend on the frame rate. At a curve value of
    // 1 and the default speed of -10, a frame of 0.02 seconds turns the coin by -0.2 degrees; a
    // curve value of 0 stops it.
    transform().rotate({0, distanceVsSpeed.evaluate(distance) * speed * world().deltaTime(), 0});
}

// Clears the local rotation on all axes, not just the spin about y.
void CoinSpinner::resetSpin() { transform().setLocalRotation(engine::Quaternion::identity()); }

void CoinReturnTapController::describe(engine::Type<CoinReturnTapController>& type) {
    type.field<&CoinReturnTapController::pressInModel>("pressInModel")
        .field<&CoinReturnTapController::pressOutModel>("pressOutModel")
        .field<&CoinReturnTapController::easterEgg>("easterEgg")
        .field<&CoinReturnTapController::pressInSound>("pressInSound")
        .field<&CoinReturnTapController::pressOutSound>("pressOutSound")
        .operation<&CoinReturnTapController::reset>("reset");
}

// Sets the models directly instead of calling press, which would play the release sound at start.
void CoinReturnTapController::start() {
    setActive(pressInModel, false);
    setActive(pressOutModel, true);
}

// Shows one model and hides the other, so the button looks either pressed or released.
void CoinReturnTapController::press(bool in) {
    setActive(pressInModel, in);
    setActive(pressOutModel, !in);
    SoundController::playSoundEvent(in ? pressInSound : pressOutSound);
}

void CoinReturnTapController::onPointerDown(engine::ui::PointerEvent&) { press(true); }

void CoinReturnTapController::onPointerUp(engine::ui::PointerEvent&) {
    press(false);
    // Taps count on release: the 25th does nothing more, the 26th reveals the easter egg, which
    // this class then leaves showing until reset.
    if (++tapCount >= 26) setActive(easterEgg, true);
}

// Clears the count along with the egg; otherwise the very next release would bring it back.
void CoinReturnTapController::reset() {
    tapCount = 0;
    setActive(easterEgg, false);
}

}  // namespace zorbly
