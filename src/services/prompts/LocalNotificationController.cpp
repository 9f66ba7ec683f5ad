/*
 * Decides when to ask an iPhone player about reminders and stores the answer, and draws a
 * two-button sign-in overlay. Two game events lead to the menu's prompt panel, whose buttons come
 * back through LocalNotificationPrompt to the controller. The flags live in the player's saved
 * strings and are loaded on the first event, so they mean nothing before didLoad is set.
 */
#include "services/prompts/LocalNotificationController.hpp"

#include <cmath>

#include "config/EnvironmentController.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/DebugOverlay.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "math/MathfExtensions.hpp"
#include "ui/menus/MenuController.hpp"

namespace zorbly {

ENGINE_REGISTER(LocalNotificationController);
ENGINE_REGISTER(LoginController);
ENGINE_REGISTER(LocalNotificationPrompt);

namespace {
constexpr float promptDelay = 2;  // seconds

// These spellings match the "False" defaults in loadPrefs, which reads the text back with
// parseBool.
const char* flagText(bool value) { return value ? "True" : "False"; }
}  // namespace

void LocalNotificationController::describe(engine::Type<LocalNotificationController>& type) {
    type.operation<&LocalNotificationController::bootstrap>("bootstrap")
        .operation<&LocalNotificationController::userPromptYes>("userPromptYes")
        .operation<&LocalNotificationController::userPromptNo>("userPromptNo")
        .operation<&LocalNotificationController::userPromptLater>("userPromptLater");
}

void LocalNotificationController::bootstrap() {
    if (world().platform().device.platform != engine::DevicePlatform::iPhone) return;
    // The observers hold a reference that tests false once the controller is gone, so a late event
    // does nothing.
    engine::Ref<LocalNotificationController> self(this);
    auto& hub = Tarnwick::NotificationServer::instance();
    hub.addObserver(objectRef(), "FreeGiftDidEnd", [self] {
        if (self) self->freeGiftDidComplete();
    });
    hub.addObserver(objectRef(), "DailyRewardWasCollected", [self] {
        if (self) self->dailyRewardDidComplete();
    });
}

void LocalNotificationController::loadPrefs() {
    using Tarnwick::MathfExtensions;
    displayedPrompt =
        MathfExtensions::parseBool(EconomyController::playerStringForKey(displayedKey, "False"));
    userAgreedToNotifications =
        MathfExtensions::parseBool(EconomyController::playerStringForKey(agreedKey, "False"));
    // Set last, so the event handlers read the saved strings once and afterwards rely on the
    // fields.
    didLoad = true;
}

void LocalNotificationController::savePrefs() {
    EconomyController::setPlayerStringForKey(displayedKey, flagText(displayedPrompt));
    EconomyController::setPlayerStringForKey(agreedKey, flagText(userAgreedToNotifications));
}

void LocalNotificationController::showPrompt() {
    // Without a menu nothing is shown, and displayedPrompt stays false, so a later event can ask
    // again.
    if (MenuController* menu = MenuController::instance()) menu->showLocalNotificationsPanel(promptDelay);
}

void LocalNotificationController::hidePrompt() {
    if (MenuController* menu = MenuController::instance()) menu->hideLocalNotificationsPanel();
}

void LocalNotificationController::freeGiftDidComplete() {
    if (!didLoad) loadPrefs();
    // The count must exceed the setting: with a setting of 3, the third gift does not prompt and
    // the fourth does.
    if (EconomyController::playerTotalFreeGifts() >
            EnvironmentController::intForKey("local notify after gift count") &&
        !displayedPrompt)
        showPrompt();
}

void LocalNotificationController::dailyRewardDidComplete() {
    if (!didLoad) loadPrefs();
    if (!displayedPrompt) showPrompt();
}

void LocalNotificationController::userPromptYes() {
    // The fields are set first because savePrefs copies them into the player's strings, and those
    // must be in place before EconomyController::save.
    displayedPrompt = true;
    userAgreedToNotifications = true;
    savePrefs();
    EconomyController::save();
    hidePrompt();
}

void LocalNotificationController::userPromptNo() {
    // Marks the question as answered without touching userAgreedToNotifications, which keeps its
    // loaded value.
    displayedPrompt = true;
    savePrefs();
    EconomyController::save();
    hidePrompt();
}

// Records nothing, so displayedPrompt stays false and the next qualifying event shows the prompt
// again.
void LocalNotificationController::userPromptLater() { hidePrompt(); }

void LocalNotificationPrompt::describe(engine::Type<LocalNotificationPrompt>& type) {
    type.operation<&LocalNotificationPrompt::yes>("yes")
        .operation<&LocalNotificationPrompt::no>("no")
        .operation<&LocalNotificationPrompt::later>("later");
}

LocalNotificationController* LocalNotificationPrompt::controller() const {
    // Looked up at each press rather than kept; with no controller in the scene the button does
    // nothing.
    return world().findObjectOfType<LocalNotificationController>();
}

void LocalNotificationPrompt::yes() {
    if (auto* found = controller()) found->userPromptYes();
}
void LocalNotificationPrompt::no() {
    if (auto* found = controller()) found->userPromptNo();
}
void LocalNotificationPrompt::later() {
    if (auto* found = controller()) found->userPromptLater();
}

// ---- The developer sign-in screen --------------------------------------------------------------

LoginController::Layout LoginController::layoutFor(float screenWidth, float screenHeight) {
    // Sizes scale with the width against 600. A 900 by 600 screen gives a = 1.5, a font of
    // floor(22.5) = 22, a left edge of 450 - 120 = 330, and buttons 240 by 45 at heights 270 and
    // 330.
    const float a = screenWidth / 600;
    const float left = std::floor(screenWidth / 2) - a * 80;
    return {.fontSize = static_cast<int>(std::floor(a * 15)),
            .first = {left, screenHeight / 2 - a * 20, a * 160, a * 30},
            .second = {left, screenHeight / 2 + a * 20, a * 160, a * 30}};
}

void LoginController::describe(engine::Type<LoginController>& type) {
    type.field<&LoginController::loggedIn>("loggedIn");
}

void LoginController::update() {
    if (loggedIn) return;
    engine::ui::DebugOverlay& overlay = engine::ui::DebugOverlay::current();
    overlay.textSize = static_cast<float>(layoutFor(static_cast<float>(engine::Screen::current().width),
                                                    static_cast<float>(engine::Screen::current().height))
                                              .fontSize);
    overlay.begin();
    // Both buttons are called before either result is tested; joining the calls with || would skip
    // the second in the frame where the first is pressed.
    const bool first = overlay.button("Login with Facebook");
    const bool second = overlay.button("Skip authentication");
    if (first || second) loggedIn = true;
}

bool AnalyticsIntegration::filterAnalytics() {
    const int wallet = EconomyController::playerWallet();
    // Both limits are inclusive: a wallet of 20000 with a score of 8000 passes, a wallet of 20001
    // does not.
    return !EnvironmentController::boolForKey("disableGameAnalytics") && wallet >= 0 && wallet <= 20000 &&
           EconomyController::playerScore() <= 8000;
}

}  // namespace zorbly
