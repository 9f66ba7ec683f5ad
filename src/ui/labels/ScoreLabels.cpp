/*
 * Keeps labels for scores, coins and golden tickets in step with EconomyController. Most
 * components subscribe to named notifications in start, then read the current value again when one
 * arrives, so the notice is a signal and the economy stays the source. The ticket label can also
 * take an amount from the notice itself, and the leaderboard label polls. lastScore and lastAmount
 * hold what was last shown; the difference from the new value picks the swell or the floating
 * gain, so they are replaced only after it is taken. Animation callbacks hold Refs and test them,
 * as they run after the call that made them.
 */
#include "ui/labels/ScoreLabels.hpp"

#include "config/EnvironmentController.hpp"
#include "economy/player/EconomyController.hpp"
#include "economy/shop/Shops.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Type.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "game/GameController.hpp"
#include "math/MathfExtensions.hpp"
#include "services/leaderboards/LeaderboardController.hpp"
#include "ui/labels/TextFormat.hpp"

namespace zorbly {

using Tarnwick::AnimationHelper;
using Tarnwick::NotificationServer;
using Tarnwick::VDebug;

ENGINE_REGISTER(GenericScoreUI);
ENGINE_REGISTER(PlayerScoreUI);
ENGINE_REGISTER(PlayerBallScoreUI);
ENGINE_REGISTER(PlayerShareScoreUI);
ENGINE_REGISTER(PlayerShareBallScoreUI);
ENGINE_REGISTER(PlayerTopScoreUI);
ENGINE_REGISTER(PlayerWalletUI);
ENGINE_REGISTER(PlayerTicketsUI);
ENGINE_REGISTER(SpriteDigit);

namespace {

// No GameController counts as no run: scores are then written without swell or floater, and
// ShowShop is not held back.
bool runIsActive() {
    GameController* game = GameController::instance();
    return game && game->isInGameMode();
}

void setScale(engine::ui::Text& label, float s) { label.transform().setLocalScale({s, s, s}); }

// The swell after a change of an amount: big for a windfall, small for a rise, a shrink for a fall.
void boingForChange(engine::Component& host, engine::ui::Text& label, float scale, int change,
                    engine::Color plus, engine::Color minus, engine::Color rest) {
    // The bounds are exclusive: 500 swells by 1.2, 501 by 2.0, and -20 shrinks to 0.8 in the minus
    // colour. A change of 0 does nothing, so a refresh with the same amount leaves the label
    // still.
    if (change > 500)
        boingLabel(host, label, scale, 2.0f, plus, rest);
    else if (change > 0)
        boingLabel(host, label, scale, 1.2f, plus, rest);
    else if (change < 0)
        boingLabel(host, label, scale, 0.8f, minus, rest);
}

}  // namespace

// Runs two animations in a chain: 0.1 s out to restScale * factor, then 0.05 s back. With a rest
// of 0.8 and a factor of 1.2 the label goes from 0.8 to 0.96 and returns to 0.8. The caller passes
// the rest scale because the label's own scale may be in the middle of a swell.
void boingLabel(engine::Component& host, engine::ui::Text& label, float restScale, float factor,
                engine::Color tint, engine::Color rest) {
    // A hidden label is left untouched, tint included.
    if (!label.sceneObject().isActiveInHierarchy()) return;
    label.color = tint;
    engine::Ref<engine::ui::Text> target = &label;
    engine::Ref<engine::Component> owner = &host;
    const float big = restScale * factor;
    AnimationHelper::lerpMe(
        &host, 0.1f, AnimationHelper::Instance()->easeIn,
        [target, restScale, big](float t) {
            if (target) setScale(*target, AnimationHelper::lerpNoClamp(restScale, big, t));
        },
        [owner, target, restScale, big, rest] {
            // The second animation is started on the host, so the host has to be there still as
            // well as the label.
            if (!owner || !target) return;
            AnimationHelper::lerpMe(
                owner.get(), 0.05f, AnimationHelper::Instance()->easeOut,
                [target, restScale, big](float t) {
                    if (target) setScale(*target, AnimationHelper::lerpNoClamp(big, restScale, t));
                },
                [target, rest] {
                    // The tint stays through both halves and gives way to the rest colour only
                    // when the label is back at its size.
                    if (target) target->color = rest;
                });
        });
}

// ---- Score labels ------------------------------------------------------------------------------

void GenericScoreUI::describe(engine::Type<GenericScoreUI>& type) {
    type.field<&GenericScoreUI::showsHighScore>("showsHighScore")
        .field<&GenericScoreUI::scoreLabel>("scoreLabel", engine::required)
        .field<&GenericScoreUI::imageObject>("imageObject")
        .field<&GenericScoreUI::scale>("scale")
        .field<&GenericScoreUI::timesTwo>("timesTwo")
        .field<&GenericScoreUI::timesTwoColor>("timesTwoColor")
        .field<&GenericScoreUI::floatyBits>("floatyBits")
        .field<&GenericScoreUI::boingColour>("boingColour")
        .field<&GenericScoreUI::normalColor>("normalColor")
        .field<&GenericScoreUI::xFloatCurve>("xFloatCurve")
        .field<&GenericScoreUI::yFloatCurve>("yFloatCurve")
        .field<&GenericScoreUI::scaleCurve>("scaleCurve")
        .field<&GenericScoreUI::scaleVsScoreCurve>("scaleVsScoreCurve")
        .operation<&GenericScoreUI::panelWillMoveIn>("panelWillMoveIn")
        .operation<&GenericScoreUI::bounce>("bounce")
        .operation<&GenericScoreUI::popFloater>("popFloater");
}

// The base has no score of its own; the empty body lets start and panelWillMoveIn call it for any
// subclass.
void GenericScoreUI::updateScoreLabel(const engine::Value&) {}

// PlayerScoreUI calls this from its override to keep the bounce; PlayerBallScoreUI replaces it, so
// its bounce comes from a direct call.
void GenericScoreUI::setupObservers() {
    engine::Ref<GenericScoreUI> self = this;
    NotificationServer::instance().addObserver(objectRef(), "BounceUIScore", [self] {
        if (self) self->bounce();
    });
}

// Both calls at the end are virtual, so a subclass gets its own observers first and then its first
// number.
void GenericScoreUI::start() {
    // Floaters start switched off because nextFloaty takes an inactive object as idle.
    for (const auto& bit : floatyBits)
        if (bit) bit->sceneObject().setActive(false);
    setupObservers();
    updateScoreLabel({});
}

void GenericScoreUI::panelWillMoveIn() {
    // The stored score is renewed before the update, which measures its gain from it.
    lastScore = EconomyController::playerScore();
    for (const auto& bit : floatyBits)
        if (bit) bit->sceneObject().setActive(false);
    updateScoreLabel({});
}

// The swell is measured from the scale field, not from the label's transform: 0.8 with a factor of
// 1.15 peaks at 0.92.
void GenericScoreUI::boingText(float factor, engine::Color colour) {
    if (scoreLabel) boingLabel(*this, *scoreLabel, scale, factor, colour, normalColor);
}

// Schedules eight swells at 0, 0.25 and so on up to 1.75 s. Each lasts 0.15 s, so one has settled
// before the next begins.
void GenericScoreUI::bounce() {
    // Tested once here for the whole series; boingLabel tests the label again at each beat.
    if (!sceneObject().isActiveInHierarchy()) return;
    engine::Ref<GenericScoreUI> self = this;
    for (int beat = 0; beat < 8; ++beat)
        AnimationHelper::playAfterDelay(*this, 0.25f * static_cast<float>(beat), [self] {
            if (self) self->boingText(1.15f, self->boingColour);
        });
}

// Idle is read from the object's own active flag, which popFloater sets and its last callback
// clears. The result is null for an empty list, and may be null if the first entry is unset, so
// the caller tests it.
engine::Ref<engine::ui::Text> GenericScoreUI::nextFloaty() const {
    for (const auto& candidate : floatyBits)
        if (candidate && !candidate->sceneObject().isActive()) return candidate;
    return floatyBits.empty() ? nullptr : floatyBits.front();
}

// A busy text taken over starts again from where it is.
void GenericScoreUI::popFloater(int score) {
    engine::Ref<engine::ui::Text> bit = nextFloaty();
    if (!bit) return;
    // Doubling touches only the printed text: a score of 25 with timesTwo shows "+50", and the
    // economy is not changed here.
    bit->setText("+" + std::to_string(timesTwo ? score * 2 : score));
    bit->color = timesTwo ? timesTwoColor : normalColor;
    bit->sceneObject().setActive(true);
    // The curves drive x and y only; the authored depth is kept and written back with each step.
    const float z = bit->transform().localPosition().z;
    // The size comes from the score before doubling and is fixed for the whole flight.
    const float sizeForScore = scaleVsScoreCurve.evaluate(static_cast<float>(score));
    engine::Ref<GenericScoreUI> self = this;
    AnimationHelper::lerpMe(
        this, 0.5f, AnimationHelper::Instance()->easeInEaseOut,
        [self, bit, z, sizeForScore](float p) {
            if (!self || !bit) return;
            bit->transform().setLocalPosition(
                {self->xFloatCurve.evaluate(p), self->yFloatCurve.evaluate(p), z});
            // Two factors multiply: the curve over the flight and the fixed size for the score. A
            // curve value of 0.5 and a size of 1.2 give 0.6.
            const float s = self->scaleCurve.evaluate(p) * sizeForScore;
            bit->transform().setLocalScale({s, s, s});
        },
        [bit] {
            // Switching the object off also hands it back to nextFloaty as idle.
            if (bit) bit->sceneObject().setActive(false);
        });
}

void GenericScoreUI::setLabel(int value) {
    if (scoreLabel) scoreLabel->setText(std::to_string(value));
}

// The number and its picture go on and off together, so no picture is left without a number.
void GenericScoreUI::showBest(bool shown) {
    if (scoreLabel) scoreLabel->sceneObject().setActive(shown);
    if (imageObject) imageObject->setActive(shown);
}

void PlayerScoreUI::describe(engine::Type<PlayerScoreUI>&) {}

// showsHighScore is read here once to choose the notification. Changing it after start changes
// which score is read, but not which notice triggers the reading.
void PlayerScoreUI::setupObservers() {
    GenericScoreUI::setupObservers();
    engine::Ref<PlayerScoreUI> self = this;
    NotificationServer::instance().addObserver(
        objectRef(), showsHighScore ? "PlayerTopScoreDidChange" : "PlayerScoreDidChange", [self] {
            if (self) self->updateScoreLabel({});
        });
}

void PlayerScoreUI::updateScoreLabel(const engine::Value&) {
    if (showsHighScore) {
        const int best = EconomyController::playerHighScore();
        // A best of 10 or less hides the label and its picture; 11 is the first to show. While
        // hidden, the text is not written.
        showBest(best > 10);
        if (best > 10) setLabel(best);
        return;
    }
    const int current = EconomyController::playerScore();
    setLabel(current);
    if (runIsActive()) {
        // White is also the default normalColor, so with default colours this swell shows in size
        // alone.
        boingText(1.2f, engine::Color{1, 1, 1, 1});
        // Going from 120 to 150 floats "+30". This has to come before lastScore is replaced, or
        // the gain would be 0.
        popFloater(current - lastScore);
    }
    // Stored outside a run too, so that points which came in without a floater are not added to
    // the next one.
    lastScore = current;
}

void PlayerBallScoreUI::describe(engine::Type<PlayerBallScoreUI>& type) {
    type.operation<&PlayerBallScoreUI::resetHighScore>("resetHighScore");
}

void PlayerBallScoreUI::setupObservers() {
    engine::Ref<PlayerBallScoreUI> self = this;
    auto& hub = NotificationServer::instance();
    auto update = [self] {
        if (self) self->updateScoreLabel({});
    };
    hub.addObserver(objectRef(), "PlayerBallScoreDidChange", update);
    // A label for the current score needs just the one notice; the best also follows its own
    // notice and the start of a ball game.
    if (!showsHighScore) return;
    hub.addObserver(objectRef(), "PlayerTopBallScoreDidChange", update);
    hub.addObserver(objectRef(), "BallBeginGame", [self] {
        if (self) self->resetHighScore();
    });
}

void PlayerBallScoreUI::updateScoreLabel(const engine::Value&) {
    if (showsHighScore) {
        // The best is rewritten only when the economy reports a new one; otherwise the label keeps
        // its text and visibility.
        if (!EconomyController::checkForNewBallHighScore()) return;
        showBest(true);
        // The best is a member of the controller instance, so it needs the null test that the
        // static calls here do without.
        if (auto* economy = EconomyController::instance()) setLabel(economy->_playerTopBallScore);
        return;
    }
    const int current = EconomyController::playerBallScore();
    setLabel(current);
    if (runIsActive()) {
        boingText(1.2f, engine::Color{1, 1, 1, 1});
        popFloater(current - lastScore);
    }
    lastScore = current;
}

// The zero is written directly, because updateScoreLabel leaves the text alone until a new best is
// reported.
void PlayerBallScoreUI::resetHighScore() {
    if (scoreLabel) scoreLabel->setText("0");
    EconomyController::resetBallHighScore();
}

// ---- Share photo -------------------------------------------------------------------------------

void PlayerShareScoreUI::describe(engine::Type<PlayerShareScoreUI>& type) {
    type.field<&PlayerShareScoreUI::showsHighScore>("showsHighScore")
        .field<&PlayerShareScoreUI::scoreLabel>("scoreLabel", engine::required)
        .operation<&PlayerShareScoreUI::updateScoreLabel>("updateScoreLabel");
}

// Writes the number once at start and again with each notice, plainly, without swell or floater.
void PlayerShareScoreUI::start() {
    engine::Ref<PlayerShareScoreUI> self = this;
    NotificationServer::instance().addObserver(
        objectRef(), showsHighScore ? "PlayerTopScoreDidChange" : "PlayerScoreDidChange", [self] {
            if (self) self->updateScoreLabel();
        });
    updateScoreLabel();
}

void PlayerShareScoreUI::updateScoreLabel() {
    const int value =
        showsHighScore ? EconomyController::playerHighScore() : EconomyController::playerScore();
    if (scoreLabel) scoreLabel->setText(std::to_string(value));
}

void PlayerShareBallScoreUI::describe(engine::Type<PlayerShareBallScoreUI>& type) {
    type.field<&PlayerShareBallScoreUI::scoreLabel>("scoreLabel", engine::required)
        .operation<&PlayerShareBallScoreUI::updateScoreLabel>("updateScoreLabel");
}

// Subscribes to nothing: after this first reading the number changes only when updateScoreLabel is
// called.
void PlayerShareBallScoreUI::start() { updateScoreLabel(); }

void PlayerShareBallScoreUI::updateScoreLabel() {
    auto* economy = EconomyController::instance();
    if (scoreLabel && economy) scoreLabel->setText(std::to_string(economy->_playerTopBallScore));
}

// ---- Leaderboard best --------------------------------------------------------------------------

void PlayerTopScoreUI::describe(engine::Type<PlayerTopScoreUI>& type) {
    type.field<&PlayerTopScoreUI::prefixKey>("prefixKey");
}

void PlayerTopScoreUI::start() {
    myText = getComponent<engine::ui::Text>();
    engine::Ref<PlayerTopScoreUI> self = this;
    auto& hub = NotificationServer::instance();
    // Red marks a new high score and green the clearing of the game; the colour stays until the
    // other notice arrives.
    hub.addObserver(objectRef(), "PlayerDidGetHighScoreNotification", [self] {
        if (self && self->myText) self->myText->color = engine::Color{1, 0, 0, 1};
    });
    hub.addObserver(objectRef(), "GameShouldClearNotification", [self] {
        if (self && self->myText) self->myText->color = engine::Color{0, 1, 0, 1};
    });
    // Fetched before the routine starts, since follow puts it in front of each number it writes.
    prefix = TextFormat::localized(prefixKey);
    startRoutine(follow());
}

engine::Routine PlayerTopScoreUI::follow() {
    for (;;) {
        // The wait stands at the top so that the continue below passes through it too; without it
        // an unchanged score would loop without a pause.
        co_await engine::WaitSeconds{0.25};
        destinationDisplayValue = static_cast<float>(LeaderboardController::instance().playerHighScore());
        // Both values start at 0, so the text is first written when the leaderboard gives a best
        // other than 0.
        if (currentDisplayValue == destinationDisplayValue) continue;
        currentDisplayValue = destinationDisplayValue;
        if (myText) myText->setText(prefix + std::to_string(static_cast<int>(currentDisplayValue)));
    }
}

// ---- Wallet and tickets ------------------------------------------------------------------------

void PlayerWalletUI::describe(engine::Type<PlayerWalletUI>& type) {
    type.field<&PlayerWalletUI::coinsLabel>("coinsLabel", engine::required)
        .field<&PlayerWalletUI::normalColor>("normalColor")
        .field<&PlayerWalletUI::plusColor>("plusColor")
        .field<&PlayerWalletUI::minusColor>("minusColor")
        .operation<&PlayerWalletUI::updateLabel>("updateLabel");
}

void PlayerWalletUI::start() {
    if (coinsLabel) {
        // The authored size is taken before the first update, whose swell would otherwise change
        // the scale being read.
        scale = coinsLabel->transform().localScale().x;
        coinsLabel->setText("");
    }
    // lastAmount is still 0 here, so the opening balance counts as a gain: 600 coins swell by 2.0.
    updateLabel();
    engine::Ref<PlayerWalletUI> self = this;
    NotificationServer::instance().addObserver(objectRef(), "PlayerWalletDidChange", [self] {
        if (self) self->updateLabel();
    });
}

void PlayerWalletUI::updateLabel() {
    const int amount = EconomyController::playerWallet();
    if (!coinsLabel) return;
    // Must run before lastAmount is replaced. From 100 to 90 the change is -10, which gives the
    // shrink.
    boingForChange(*this, *coinsLabel, scale, amount - lastAmount, plusColor, minusColor, normalColor);
    lastAmount = amount;
    coinsLabel->setText(std::to_string(amount));
}

void PlayerTicketsUI::describe(engine::Type<PlayerTicketsUI>& type) {
    type.field<&PlayerTicketsUI::ticketsLabel>("ticketsLabel", engine::required)
        .field<&PlayerTicketsUI::button>("button")
        .field<&PlayerTicketsUI::normalColor>("normalColor")
        .field<&PlayerTicketsUI::plusColor>("plusColor")
        .field<&PlayerTicketsUI::minusColor>("minusColor")
        .operation<&PlayerTicketsUI::updateLabel>("updateLabel")
        .operation<&PlayerTicketsUI::UpdateVisibility>("UpdateVisibility")
        .operation<&PlayerTicketsUI::ShowShop>("ShowShop")
        .operation<&PlayerTicketsUI::panelWillMoveIn>("panelWillMoveIn");
}

void PlayerTicketsUI::start() {
    if (ticketsLabel) {
        scale = ticketsLabel->transform().localScale().x;
        ticketsLabel->setText("");
    }
    updateLabel();
    engine::Ref<PlayerTicketsUI> self = this;
    auto& hub = NotificationServer::instance();
    hub.addObserver(objectRef(), "PlayerGoldenTicketsDidChange", [self] {
        if (self) self->updateLabel();
    });
    // This notice carries the number of tickets to add, while the one above only asks for a fresh
    // reading.
    hub.addObserver(objectRef(), "PlayerGoldenTicketUpdateIncrementally", [self](const engine::Value& note) {
        if (self) self->updateLabelIncrementally(note);
    });
    for (const char* name : {"ShowFitoutDidCompleteNotification", "GameShouldLoadNotification",
                             "UpdateTicketsVisibilityNotification"})
        hub.addObserver(objectRef(), name, [self] {
            if (self) self->UpdateVisibility();
        });
}

// Both ticket updates end here, so lastAmount is the number on the label, which may trail the
// balance while tickets are landing.
void PlayerTicketsUI::showAmount(int amount) {
    if (!ticketsLabel) return;
    boingForChange(*this, *ticketsLabel, scale, amount - lastAmount, plusColor, minusColor, normalColor);
    lastAmount = amount;
    ticketsLabel->setText(std::to_string(amount));
}

void PlayerTicketsUI::updateLabel() {
    showAmount(EconomyController::playerGoldenTickets());
    VDebug::Log("Updated tickets display");
}

// Landing tickets count the label up, never past the real balance.
void PlayerTicketsUI::updateLabelIncrementally(const engine::Value& note) {
    // Without an integer there is no step to add, so the label jumps to the full balance.
    if (note.kind() != engine::Value::Kind::integer) {
        VDebug::LogError(
            "We can't incrementally update Golden Ticket label without an int, updating label normally "
            "instead");
        return updateLabel();
    }
    // With 10 shown, a note of 5 and a balance of 12, the label shows 12. The capped number is
    // stored, so the next note counts on from it.
    showAmount(std::min(lastAmount + note.asInt(), EconomyController::playerGoldenTickets()));
}

// The button's object is shown once tickets are unlocked; in the marketplace tested below it is
// shown but cannot be pressed.
void PlayerTicketsUI::UpdateVisibility() {
    if (!button) return;
    button->sceneObject().setActive(EconomyController::goldenTicketsUnlocked());
    if (EnvironmentController::marketplace() == EnvironmentMarketplace::vesmar)
        button->setInteractable(false);
}

// Does nothing during a run or in the marketplace without purchases. Otherwise the C key, held at
// the time of the call, picks the coin shop over the ticket shop.
void PlayerTicketsUI::ShowShop() {
    if (runIsActive()) return;
    if (EnvironmentController::marketplace() == EnvironmentMarketplace::vesmar)
        return VDebug::Log("This edition has no store purchases");
    const bool coins = engine::Input::current().key(engine::Key::C);
    VDebug::Log(coins ? "Showing coin shop..." : "Showing ticket shop...");
    // The shops sit on parked panels, which are inactive until they are shown.
    ShopController* shop = coins ? static_cast<ShopController*>(CoinShop::instance())
                                 : static_cast<ShopController*>(GoldenTicketShop::instance());
    // Either shop's instance may be null, and then nothing opens.
    if (shop) shop->Show();
}

// ---- Digits ------------------------------------------------------------------------------------

void SpriteDigit::describe(engine::Type<SpriteDigit>& type) {
    type.field<&SpriteDigit::digits>("digits")
        .field<&SpriteDigit::sprite>("sprite")
        .operation<&SpriteDigit::setDigit>("setDigit")
        .operation<&SpriteDigit::setDigitFromString>("setDigitFromString")
        .operation<&SpriteDigit::activateDigit>("activateDigit");
}

// A digit without a picture leaves the image as it is.
void SpriteDigit::setDigit(int digit) {
    // The image is looked up on first use, so a digit may be set before anything else has run on
    // this component.
    if (!sprite) sprite = getComponent<engine::ui::Image>();
    // With ten pictures the digits 0 to 9 are accepted; -1 and 10 change nothing.
    if (!sprite || digit < 0 || digit >= static_cast<int>(digits.size())) return;
    sprite->sprite = digits[digit];
}

void SpriteDigit::setDigitFromString(std::string text) {
    // Whatever number comes out of the parsing still passes the range test in setDigit.
    setDigit(Tarnwick::MathfExtensions::parseInt(text));
}

// Switches the object that holds the image; the lookup is repeated here because this may be called
// before setDigit.
void SpriteDigit::activateDigit(bool active) {
    if (!sprite) sprite = getComponent<engine::ui::Image>();
    if (sprite) sprite->sceneObject().setActive(active);
}

}  // namespace zorbly
