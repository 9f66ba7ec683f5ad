/*
 * Runs the options screen and the screens reached from it: languages, video, keyboard, credits,
 * developer panels, difficulty and fire modes. Every way into the options ends in openOptions,
 * which refreshes the displays from the stored state, clears the other panels and brings in the
 * backdrop, the panel and a back button. A toggle writes its setting first and then redraws its
 * buttons from what was stored, so the buttons follow the store and not the press. Sub-screens
 * find their way back through reopenOptions, which relies on visitedOptionsFromFitout to remember
 * where the options were opened from. Two one-shot marks, suppressMoveOut and the per-panel
 * suppression, must be set before the move-out they are meant for.
 */
#include "ui/menus/MenuController.hpp"
#include "config/EnvironmentController.hpp"
#include "config/LODController.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/widgets/Slider.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/extensions/TransformExtensions.hpp"
#include "foundation/logging/VDebug.hpp"
#include "fx/SoundController.hpp"
#include "game/playlist/DifficultyController.hpp"
#include "services/analytics/AnalyticsParams.hpp"
#include "services/analytics/ZorblyAnalyticsController.hpp"
#include "ui/menus/VideoOptions.hpp"
#include "ui/panels/PanelMover.hpp"

namespace zorbly {

using Tarnwick::NotificationServer;

namespace {

using Tarnwick::setActive;

// Fetched anew on each call, so no reference outlives a change of world. It needs a current world
// whose platform has its settings in place, as neither is checked.
engine::StoredSettings& settings() { return *engine::World::current().platform().settings; }

void post(const char* name) { NotificationServer::instance().postNotification(name); }

// Both ends are allowed and the default of 1 lies midway between them. A value beyond an end is
// not clamped to it: 1.6 becomes 1, not 1.55.
constexpr float minSensitivity = 0.45f;
constexpr float maxSensitivity = 1.55f;

// Out of range is a fault of the stored value, not a wish: it reads as the default.
float validSensitivity(float value) { return value < minSensitivity || value > maxSensitivity ? 1.f : value; }

}  // namespace

// The strings are the names the operations are bound under, kept apart from the C++ names, so
// renaming a method does not rename its operation. reopenOptions is private in C++ yet bound here
// as well. The update methods are not bound, since the code calls them itself after a change.
void MenuController::describeOptions(engine::Type<MenuController>& type) {
    type.operation<&MenuController::showOptions>("showOptions")
        .operation<&MenuController::showOptionsFromFitout>("showOptionsFromFitout")
        .operation<&MenuController::backFromOptions>("backFromOptions")
        .operation<&MenuController::backToFitoutFromOptions>("backToFitoutFromOptions")
        .operation<&MenuController::turnShakeOnWasPressed>("turnShakeOnWasPressed")
        .operation<&MenuController::turnShakeOffWasPressed>("turnShakeOffWasPressed")
        .operation<&MenuController::turnGoldModeOnWasPressed>("turnGoldModeOnWasPressed")
        .operation<&MenuController::turnGoldModeOffWasPressed>("turnGoldModeOffWasPressed")
        .operation<&MenuController::changeToDirectControlWasPressed>("changeToDirectControlWasPressed")
        .operation<&MenuController::changeToRelativeControlWasPressed>("changeToRelativeControlWasPressed")
        .operation<&MenuController::turnSoundOnWasPressed>("turnSoundOnWasPressed")
        .operation<&MenuController::turnSoundOffWasPressed>("turnSoundOffWasPressed")
        .operation<&MenuController::turnExplosionsToHigh>("turnExplosionsToHigh")
        .operation<&MenuController::turnExplosionsToMedium>("turnExplosionsToMedium")
        .operation<&MenuController::turnExplosionsToLow>("turnExplosionsToLow")
        .operation<&MenuController::turnExplosionsOff>("turnExplosionsOff")
        .operation<&MenuController::setControllerSensitivity>("setControllerSensitivity")
        .operation<&MenuController::removeAdsWasPressed>("removeAdsWasPressed")
        .operation<&MenuController::restorePurchasesWasPressed>("restorePurchasesWasPressed")
        .operation<&MenuController::showLanguages>("showLanguages")
        .operation<&MenuController::hideLanguages>("hideLanguages")
        .operation<&MenuController::backFromLanguages>("backFromLanguages")
        .operation<&MenuController::showVideoOptions>("showVideoOptions")
        .operation<&MenuController::closeVideoOptionsFromPrompt>("closeVideoOptionsFromPrompt")
        .operation<&MenuController::showKeyboardControls>("showKeyboardControls")
        .operation<&MenuController::backFromKeyboardControls>("backFromKeyboardControls")
        .operation<&MenuController::showCredits>("showCredits")
        .operation<&MenuController::backFromCredits>("backFromCredits")
        .operation<&MenuController::reopenOptions>("reopenOptions")
        .operation<&MenuController::showDebugStatus>("showDebugStatus")
        .operation<&MenuController::showDevOptions>("showDevOptions")
        .operation<&MenuController::backFromDevOptions>("backFromDevOptions")
        .operation<&MenuController::backFromFurtherDevOptions>("backFromFurtherDevOptions")
        .operation<&MenuController::showDevCoinOptions>("showDevCoinOptions")
        .operation<&MenuController::showDevTicketOptions>("showDevTicketOptions")
        .operation<&MenuController::showDevXpOptions>("showDevXpOptions")
        .operation<&MenuController::showDevTimeOptions>("showDevTimeOptions")
        .operation<&MenuController::showAdCacheConfirmation>("showAdCacheConfirmation")
        .operation<&MenuController::hideAdCacheConfirmation>("hideAdCacheConfirmation")
        .operation<&MenuController::showSupportDataPanel>("showSupportDataPanel")
        .operation<&MenuController::showDifficulties>("showDifficulties")
        .operation<&MenuController::showDifficultiesFromGameOver>("showDifficultiesFromGameOver")
        .operation<&MenuController::backFromDifficulty>("backFromDifficulty")
        .operation<&MenuController::backFromGameOverDifficulty>("backFromGameOverDifficulty")
        .operation<&MenuController::backFromDifficultyDetail>("backFromDifficultyDetail")
        .operation<&MenuController::showFireModes>("showFireModes");
}

// ---- Opening the options -----------------------------------------------------------------------

void MenuController::openOptions(bool fromFitout) {
    // Kept for later: reopenOptions passes it back in, and showCredits picks its back button by
    // it.
    visitedOptionsFromFitout = fromFitout;
    post("SpecialPanelsOverlayShouldHideNotification");
    post("SoundOptionButtonsShouldShow");
    // All displays are brought up to date before the panel is asked for, because settings may have
    // changed since it was last open, such as the difficulty on its own screen.
    updateShakeDisplay();
    updateGoldModeDisplay();
    updateRemoveAdsDisplay();
    updateControlDisplay();
    updateExplosionQualityDisplay();
    updateDifficultyDisplay();
    updateSensitivityDisplay();
    updateSoundDisplay();
    // suppressMoveOut holds for one opening. hideLanguages and hideAdCacheConfirmation set it
    // after hiding their own panels, so a general move-out is not needed. Clearing it below makes
    // the next opening move the panels out again; left set, it would let the options come up over
    // another screen.
    if (!suppressMoveOut) moveOutAllPanels();
    suppressMoveOut = false;
    showPanelWithName("PinkBackdrop", 0.1f);
    showPanelWithName("OptionsPanel", 0.1f);
    // The back button carries the way back: one leads to the hangar, the other does not, so it has
    // to match the flag stored above.
    showPanelWithName(fromFitout ? "OptionsBackButtonToFitout" : "OptionsBackButton",
                      globalBackButtonMenuTime);
}

void MenuController::showOptions() { openOptions(false); }
void MenuController::showOptionsFromFitout() { openOptions(true); }
void MenuController::reopenOptions() { openOptions(visitedOptionsFromFitout); }
void MenuController::backFromOptions() { showOffersFromFreeGift(); }

void MenuController::backToFitoutFromOptions() {
    moveOutAllPanels();
    runFitOut();
}

// ---- Displays ----------------------------------------------------------------------------------

void MenuController::updateControlDisplay() {
    // A player with no stored choice gets direct control. The button on show offers the other
    // style while the label names the current one: with direct control on, the change-to-relative
    // button and the direct label are active.
    const bool direct = settings().getInt("DirectControl", 1) == 1;
    setActive(changeToRelativeButton, direct);
    setActive(directControlLabel, direct);
    setActive(changeToDirectButton, !direct);
    setActive(relativeControlLabel, !direct);
}

void MenuController::updateShakeDisplay() {
    // Unset counts as on, and so does any value other than 0, whereas the control style is direct
    // only at exactly 1. Here button and label both show the current state.
    const bool on = settings().getInt("CameraShakeEnabled", 1) != 0;
    setActive(shakeIsOnButton, on);
    setActive(shakeIsOnLabel, on);
    setActive(shakeIsOffButton, !on);
    setActive(shakeIsOffLabel, !on);
}

// The banner is hidden whatever GoldModeEnabled holds; the gold mode buttons and labels are not
// touched.
void MenuController::updateGoldModeDisplay() { setActive(goldModeBanner, false); }

void MenuController::updateRemoveAdsDisplay() {
    // Any one of the three is enough to hide the banner, so a PC player never sees it, whatever
    // they own.
    const bool removed = EnvironmentController::isPCversion() ||
                         EconomyController::playerHasLegacyAdRemoval() ||
                         EconomyController::playerOwnsAdRemovalIAP();
    setActive(removeAdsBanner, !removed);
    auto* economy = EconomyController::instance();
    // A missing economy controller counts as not ready, so both wait overlays stay up until one
    // exists and has finished booting.
    const bool ready = economy && economy->economyControllerHasFinishedBooting();
    setActive(removeAdsWaitOverlay, !ready);
    setActive(restorePurchasesWaitOverlay, !ready);
}

void MenuController::updateExplosionQualityDisplay() {
    // The numbers are not in order of quality: 0 is low, 1 medium, 2 high and 3 off. They must
    // agree with the levels the turnExplosions methods pass in. Unset reads as 2, high.
    const int level = settings().getInt("ExplosionQuality", 2);
    setActive(explosionQualityLowButton, level == 0);
    setActive(explosionQualityMedButton, level == 1);
    setActive(explosionQualityOffButton, level == 3);
    // High also catches values outside the known four: a stored 7 lights it just as 2 does. That
    // way exactly one of the four buttons is active.
    setActive(explosionQualityHighButton, level != 0 && level != 1 && level != 3);
}

void MenuController::updateDifficultyDisplay() {
    auto* difficulty = DifficultyController::instance();
    // With no difficulty controller the buttons keep their last state.
    if (!difficulty) return;
    const int level = static_cast<int>(difficulty->currentDifficulty);
    // Checked before any button is touched. A level of 4 would fail all four comparisons below and
    // leave no button active, so the previous display is kept and the mismatch logged.
    if (level < 0 || level > 3) {
        Tarnwick::VDebug::LogError(
            "[MenuController] Somehow the difficulty level is different to what's on the difficulty "
            "buttons.");
        return;
    }
    setActive(difficultyEasyButton, level == 0);
    setActive(difficultyMediumButton, level == 1);
    setActive(difficultyHardButton, level == 2);
    setActive(difficultyExtremeButton, level == 3);
}

void MenuController::updateSensitivityDisplay() {
    // The value is set without notifying, so that a refresh is not taken for the player moving the
    // slider. A stored value out of range shows as 1 but is not rewritten in the store.
    if (sensitivitySlider)
        sensitivitySlider->setValueWithoutNotify(
            validSensitivity(EconomyController::playerFloatForKey("controllerSensitivity", 1)));
}

// ---- Toggles -----------------------------------------------------------------------------------

void MenuController::storeSetting(const char* key, int value, const char* notification) {
    // Stored before it is announced, so that a listener reading the setting back finds the new
    // value.
    settings().setInt(key, value);
    post(notification);
}

void MenuController::turnShakeOnWasPressed() {
    storeSetting("CameraShakeEnabled", 1, "CameraShakePreferencesDidChangeNotification");
    // Has to follow the store, because the display reads the setting again instead of being told
    // the new state. The other toggles keep the same order.
    updateShakeDisplay();
}

void MenuController::turnShakeOffWasPressed() {
    storeSetting("CameraShakeEnabled", 0, "CameraShakePreferencesDidChangeNotification");
    updateShakeDisplay();
}

void MenuController::turnGoldModeOnWasPressed() {
    storeSetting("GoldModeEnabled", 1, "GoldModePreferencesDidChangeNotification");
    updateGoldModeDisplay();
}

void MenuController::turnGoldModeOffWasPressed() {
    storeSetting("GoldModeEnabled", 0, "GoldModePreferencesDidChangeNotification");
    updateGoldModeDisplay();
}

void MenuController::changeToDirectControlWasPressed() {
    storeSetting("DirectControl", 1, "ControlStylePreferencesDidChangeNotification");
    updateControlDisplay();
}

void MenuController::changeToRelativeControlWasPressed() {
    storeSetting("DirectControl", 0, "ControlStylePreferencesDidChangeNotification");
    updateControlDisplay();
}

void MenuController::turnSoundOnWasPressed() {
    // The switch belongs to the sound controller, so nothing is written to the settings here.
    // Without a controller the press changes nothing.
    if (auto* sound = SoundController::instance()) sound->turnSoundOn();
    updateSoundDisplay();
}

void MenuController::turnSoundOffWasPressed() {
    if (auto* sound = SoundController::instance()) sound->turnSoundOff();
    updateSoundDisplay();
}

// The sound controller keeps the switch; this shows its state on the options' own pair.
void MenuController::updateSoundDisplay() {
    const auto* sound = SoundController::instance();
    // No sound controller counts as sound on, so one side of the pair is always active.
    const bool on = !sound || sound->soundIsOn();
    setActive(soundIsOnButton, on);
    setActive(soundIsOnLabel, on);
    setActive(soundIsOffButton, !on);
    setActive(soundIsOffLabel, !on);
}

// The one path for a quality picked on the options screen: it stores the level, applies it, marks
// the change and redraws the buttons.
void MenuController::setExplosionQuality(int level) {
    settings().setInt("ExplosionQuality", level);
    // The stored number is cast straight to DeviceQualityLevel, so the two numberings have to stay
    // in step. Without a LOD controller the level is still stored.
    if (auto* lod = LODController::instance())
        lod->setExplosionQuality(static_cast<DeviceQualityLevel>(level));
    // The two marks are written together and with opposite values, so that a choice made here
    // counts as the player's. They are strings, not booleans: a reader has to compare with these
    // exact spellings.
    EconomyController::setPlayerStringForKey("HasChangedExplosionDetailByDifficulty", std::string("NO"));
    EconomyController::setPlayerStringForKey("HasChangedExplosionDifficultyByPlayer", std::string("YES"));
    updateExplosionQualityDisplay();
}

void MenuController::turnExplosionsToHigh() { setExplosionQuality(2); }
void MenuController::turnExplosionsToMedium() { setExplosionQuality(1); }
void MenuController::turnExplosionsToLow() { setExplosionQuality(0); }
void MenuController::turnExplosionsOff() { setExplosionQuality(3); }

void MenuController::setControllerSensitivity(float sensitivity) {
    // Checked on writing as well as on reading. A value out of range is stored as 1, the default,
    // not as the nearest end.
    EconomyController::setPlayerFloatForKey("controllerSensitivity", validSensitivity(sensitivity));
}

// ---- Purchases ---------------------------------------------------------------------------------

void MenuController::removeAdsWasPressed() {
    showPanelWithName("darkDropTickets", 0);
    auto* economy = EconomyController::instance();
    hidePanelWithName("GameOverRemoveAds");
    if (!economy) return;
    // The callbacks may run after this menu has gone, so they capture a Ref and test it before use
    // instead of relying on a bare this.
    engine::Ref<MenuController> self = this;
    economy->inAppPurchase(
        "remove_ads_iap",
        [self](const std::string& productID) {
            if (!self) return;
            Tarnwick::VDebug::Log("Successfully purchased ad removal IAP");
            self->showPanelWithName("AdRemovalConfirmPanel", 0.1f);
            // The unlock comes before the redraw, because updateRemoveAdsDisplay asks the economy
            // what the player owns to decide whether the banner still shows.
            EconomyController::unlockItem("remove_ads_iap");
            self->updateRemoveAdsDisplay();
            AnalyticsParams sku;
            sku.set("sku", productID);
            // The analytics event comes last and is optional: without a hub the purchase has still
            // been unlocked and shown.
            if (auto* hub = ZorblyAnalyticsController::instance())
                hub->logEventTebu3("TEBU3_SKU_PURCHASE", sku);
        },
        [self](const std::string&) {
            // The string handed to the failure callback is ignored; every failure shows the same
            // panel.
            if (self) self->showPanelWithName("PurchaseTicketsErrorPanel", 0);
        });
}

void MenuController::restorePurchasesWasPressed() {
    showPanelWithName("darkDrop", 0);
    auto* economy = EconomyController::instance();
    if (!economy) return;
    engine::Ref<MenuController> self = this;
    economy->restorePurchases(
        [self] {
            // As with the purchase, the Ref is tested because the answer may arrive after the menu
            // has gone.
            if (self) self->showPanelWithName("RestoreSuccessPanel", 0);
        },
        [self] {
            if (self) self->showPanelWithName("RestoreErrorPanel", 0);
        });
    EconomyController::save();
}

// ---- Sub-screens -------------------------------------------------------------------------------

void MenuController::showBackedScreen(std::string_view backdrop, std::string_view panel, float panelDelay,
                                      std::string_view backButton) {
    // Must come before moveOutAllPanels, since the mark applies to the next move-out. It keeps the
    // pink backdrop standing while the rest leaves, so going from the options to a screen on the
    // same backdrop shows no gap. The exempted panel is fixed and does not follow the backdrop
    // argument.
    suppressPanelNextMoveOut("PinkBackdrop");
    post("SpecialPanelsOverlayShouldHideNotification");
    moveOutAllPanels();
    showPanelWithName(backdrop, 0.1f);
    showPanelWithName(panel, panelDelay);
    showPanelWithName(backButton, 0.1f);
}

// Takes the same steps as showBackedScreen but with a backdrop delay of 0.2, which that method
// fixes at 0.1.
void MenuController::showLanguages() {
    suppressPanelNextMoveOut("PinkBackdrop");
    post("SpecialPanelsOverlayShouldHideNotification");
    moveOutAllPanels();
    showPanelWithName("PinkBackdrop", 0.2f);
    showPanelWithName("LanguagesPanel", 0.25f);
    showPanelWithName("LanguageBackButton", 0.1f);
}

void MenuController::hideLanguages() {
    hidePanelWithName("LanguagesPanel");
    hidePanelWithName("LanguageBackButton");
    // Only the two language panels are hidden above, so the coming openOptions is told to skip its
    // move-out. It has to be set before reopenOptions, which uses it up.
    suppressMoveOut = true;
    reopenOptions();
}

VideoOptions* MenuController::videoOptionsPanel() {
    // The search runs until it succeeds once, and the result is then kept. It yields null while
    // the panel or its component cannot be found, so callers test it.
    if (!videoOptions)
        if (PanelMover* panel = findPanel("VideoOptions"))
            videoOptions = panel->sceneObject().getComponentInChildren<VideoOptions>(true);
    return videoOptions.get();
}

void MenuController::backFromLanguages() {
    // The video options share the back button with the languages, so this also has to deal with
    // leaving them. When there are unapplied changes the method stops and the screen stays;
    // closeVideoOptionsFromPrompt then completes the way back.
    if (VideoOptions* video = videoOptionsPanel(); video && video->CheckForUnappliedOptions()) return;
    suppressBackdropAndReopenOptions(0.4f);
}

void MenuController::suppressBackdropAndReopenOptions(float backdropDelay) {
    // The mark is spent by the move-out inside reopenOptions, so it has to be set first.
    // openOptions asks for the backdrop at 0.1; the request after it asks again with the caller's
    // delay, 0.4 from both callers.
    suppressPanelNextMoveOut("PinkBackdrop");
    reopenOptions();
    showPanelWithName("PinkBackdrop", backdropDelay);
}

void MenuController::showVideoOptions() {
    showBackedScreen("PinkBackdrop", "VideoOptions", 0.15f, "LanguageBackButton");
}

void MenuController::closeVideoOptionsFromPrompt(bool apply) {
    // Applying happens before the return to the options. If the answer was no, or no video options
    // are found, the prompt just closes and the way back is the same.
    if (VideoOptions* video = videoOptionsPanel(); video && apply) video->Apply();
    hidePanelWithName("UnappliedVideoOptionsPanel");
    suppressBackdropAndReopenOptions(0.4f);
}

void MenuController::showKeyboardControls() {
    showBackedScreen("PinkBackdrop", "KeyboardControls", 0.15f, "LanguageBackButton");
}

void MenuController::backFromKeyboardControls() { hidePanelWithName("KeyboardControls"); }

void MenuController::showCredits() {
    post("SpecialPanelsOverlayShouldHideNotification");
    moveOutAllPanels();
    showPanelWithName("BlueBackdrop", 0.1f);
    showPanelWithName("CreditsPanel", 0.2f);
    // Follows the same flag that reopenOptions uses, so the credits lead back to the options as
    // they were opened, with the matching way out.
    showPanelWithName(visitedOptionsFromFitout ? "CreditsBackButtonToFitout" : "CreditsBackButton", 0.1f);
}

void MenuController::backFromCredits() { reopenOptions(); }

void MenuController::showDebugStatus() {
    post("SpecialPanelsOverlayShouldHideNotification");
    moveOutAllPanels();
    showPanelWithName("BlueBackdrop", 0.1f);
    showPanelWithName("DebugStatusPanel", 0.2f);
    showPanelWithName("CreditsBackButton", 0.1f);
}

void MenuController::showDevScreen(std::string_view panel, std::string_view backButton) {
    // The gate for all developer screens. It stands before the first panel call, so when the key
    // is off the current screen is left untouched.
    if (!EnvironmentController::boolForKey("showQAPanel")) return;
    suppressPanelNextMoveOut("PinkBackdrop");
    moveOutAllPanels();
    showPanelWithName("PinkBackdrop", 0.1f);
    showPanelWithName(panel, 0.1f);
    showPanelWithName(backButton, globalBackButtonMenuTime);
}

// The developer screens have two levels. This one's back button differs from that of the coin,
// ticket, XP and time panels, which return here through backFromFurtherDevOptions before the
// options are reached.
void MenuController::showDevOptions() { showDevScreen("DebugOptionsPanel", "DebugOptionsBackButton"); }
void MenuController::showDevCoinOptions() {
    showDevScreen("DebugCoinsPanel", "DebugFurtherOptionsBackButton");
}
void MenuController::showDevTicketOptions() {
    showDevScreen("DebugTicketsPanel", "DebugFurtherOptionsBackButton");
}
void MenuController::showDevXpOptions() { showDevScreen("DebugXpPanel", "DebugFurtherOptionsBackButton"); }
void MenuController::showDevTimeOptions() {
    showDevScreen("DebugTimePanel", "DebugFurtherOptionsBackButton");
}
void MenuController::backFromFurtherDevOptions() { showDevOptions(); }

void MenuController::backFromDevOptions() {
    // Keeps the backdrop through the move-out that reopenOptions is about to make, as both screens
    // stand on it.
    suppressPanelNextMoveOut("PinkBackdrop");
    reopenOptions();
}

void MenuController::showAdCacheConfirmation() {
    moveOutAllPanels();
    showPanelWithName("PinkBackdrop", 0.1f);
    showPanelWithName("ClearAdCacheConfirmationPanel", 0.15f);
}

void MenuController::hideAdCacheConfirmation() {
    hidePanelWithName("ClearAdCacheConfirmationPanel");
    // The confirmation has just been hidden by name, so the options can come in without a general
    // move-out.
    suppressMoveOut = true;
    reopenOptions();
}

void MenuController::showSupportDataPanel() {
    // Opens over the current screen without moving it out. It has a drop of its own, up at once,
    // with the panel following 0.1 seconds later.
    showPanelWithName("supportDarkDrop", 0);
    showPanelWithName("SupportDataPanel", 0.1f);
}

// ---- Difficulty and fire modes -----------------------------------------------------------------

void MenuController::showModeScreen(const char* panel, const char* backButton) {
    // No backdrop is exempted here: the pink one leaves with the other panels and the orange one
    // takes its place. The panel comes 0.1 seconds after the backdrop. The caller's back button
    // decides where the screen leads back to, which is how the difficulty list serves both the
    // options and game over.
    post("SpecialPanelsOverlayShouldHideNotification");
    moveOutAllPanels();
    showPanelWithName("OrangeBackdrop", 0.1f);
    showPanelWithName(panel, 0.2f);
    showPanelWithName(backButton, 0.1f);
}

void MenuController::showDifficulties() { showModeScreen("DifficultyPanel", "DifficultyBackButton"); }

void MenuController::showDifficultiesFromGameOver() {
    showModeScreen("DifficultyPanel", "DifficultyFromGameOverBackButton");
}

void MenuController::backFromDifficulty() {
    // openOptions redraws the difficulty buttons, so a level picked on the screen being left shows
    // at once.
    reopenOptions();
    EconomyController::save();
}

void MenuController::backFromGameOverDifficulty() { showFitoutAfterRestart(); }

// Steps back one level only, from a detail to the list. There is no move-out, so the two detail
// panels are hidden by name and the list's back button is asked for again.
void MenuController::backFromDifficultyDetail() {
    hidePanelWithName("DifficultyDetailPanel");
    hidePanelWithName("DifficultyDetailBackButton");
    showPanelWithName("DifficultyBackButton", 0.1f);
}

void MenuController::showFireModes() {
    showModeScreen("FireModePanel", "FireModeBackButton");
    // Recorded on opening the screen, whether or not a mode is then picked. The mark is text, so a
    // reader has to match this exact spelling.
    EconomyController::setPlayerStringForKey("HasUsedFireModes", std::string("Yes"));
}

}  // namespace zorbly
