/*
 * Registers the menu component with the engine, prepares it at start-up and provides the calls
 * that move panels by name. bootstrap has to run before the offers and menus can park the world
 * UI, because worldUI is set there; the continue code skips it while it is null. The panel calls
 * look up PanelHelper afresh each time and leave the panels alone when there is none. The continue
 * offer relies on them for its banners and on findPanel for its buttons.
 */
#include "ui/menus/MenuController.hpp"

#include "config/EnvironmentController.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/Slider.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "tools/debug/DebugPanels.hpp"
#include "tools/exhibition/ExhibitionPanels.hpp"
#include "ui/GameLink.hpp"
#include "ui/hud/ScreenSafe.hpp"
#include "ui/navigation/BackButton.hpp"
#include "ui/panels/BannerSlot.hpp"
#include "ui/panels/PanelHelper.hpp"
#include "ui/panels/PanelMover.hpp"

namespace zorbly {

using Tarnwick::VDebug;

ENGINE_REGISTER(MenuController);

// Lists the scene fields and the general operations, then lets one function per group of menus add
// its own. A new operation belongs in the describe function of its group; a new scene field
// belongs in the chain here.
void MenuController::describe(engine::Type<MenuController>& type) {
    type.field<&MenuController::coinsToContinueLabel>("coinsToContinueLabel")
        .field<&MenuController::coinsToContinueButton>("coinsToContinueButton")
        .field<&MenuController::coinsToContinueValue>("coinsToContinueValue")
        .field<&MenuController::coinsToContinueDailyMissionsLabel>("coinsToContinueDailyMissionsLabel")
        .field<&MenuController::coinsToContinueDailyMissionsButton>("coinsToContinueDailyMissionsButton")
        .field<&MenuController::coinsToContinueDailyMissionsValue>("coinsToContinueDailyMissionsValue")
        .field<&MenuController::freeGiftMoneyAmount>("freeGiftMoneyAmount")
        .field<&MenuController::freeTicketMoneyAmount>("freeTicketMoneyAmount")
        .field<&MenuController::errorText>("errorText")
        .field<&MenuController::soundIsOffButton>("soundIsOffButton")
        .field<&MenuController::soundIsOnButton>("soundIsOnButton")
        .field<&MenuController::soundIsOffLabel>("soundIsOffLabel")
        .field<&MenuController::soundIsOnLabel>("soundIsOnLabel")
        .field<&MenuController::shakeIsOffButton>("shakeIsOffButton")
        .field<&MenuController::shakeIsOnButton>("shakeIsOnButton")
        .field<&MenuController::shakeIsOffLabel>("shakeIsOffLabel")
        .field<&MenuController::shakeIsOnLabel>("shakeIsOnLabel")
        .field<&MenuController::goldModeBanner>("goldModeBanner")
        .field<&MenuController::goldModeIsOffButton>("goldModeIsOffButton")
        .field<&MenuController::goldModeIsOnButton>("goldModeIsOnButton")
        .field<&MenuController::goldModeIsOffLabel>("goldModeIsOffLabel")
        .field<&MenuController::goldModeIsOnLabel>("goldModeIsOnLabel")
        .field<&MenuController::removeAdsBanner>("removeAdsBanner")
        .field<&MenuController::removeAdsWaitOverlay>("removeAdsWaitOverlay")
        .field<&MenuController::restorePurchasesWaitOverlay>("restorePurchasesWaitOverlay")
        .field<&MenuController::changeToDirectButton>("changeToDirectButton")
        .field<&MenuController::changeToRelativeButton>("changeToRelativeButton")
        .field<&MenuController::directControlLabel>("directControlLabel")
        .field<&MenuController::relativeControlLabel>("relativeControlLabel")
        .field<&MenuController::difficultyEasyButton>("difficultyEasyButton")
        .field<&MenuController::difficultyMediumButton>("difficultyMediumButton")
        .field<&MenuController::difficultyHardButton>("difficultyHardButton")
        .field<&MenuController::difficultyExtremeButton>("difficultyExtremeButton")
        .field<&MenuController::explosionQualityHighButton>("explosionQualityHighButton")
        .field<&MenuController::explosionQualityMedButton>("explosionQualityMedButton")
        .field<&MenuController::explosionQualityLowButton>("explosionQualityLowButton")
        .field<&MenuController::explosionQualityOffButton>("explosionQualityOffButton")
        .field<&MenuController::sensitivitySlider>("sensitivitySlider")
        .field<&MenuController::giftActivateButton>("giftActivateButton")
        .field<&MenuController::giftContinueButton>("giftContinueButton")
        .field<&MenuController::demoAnnounce>("demoAnnounce")
        .field<&MenuController::flightCursor>("flightCursor")
        .field<&MenuController::navFrame>("navFrame")
        .field<&MenuController::screenSafeController>("screenSafeController")
        .field<&MenuController::quitButton>("quitButton")
        .field<&MenuController::moreGamesButton>("moreGamesButton")
        .field<&MenuController::moreGamesNoteBadge>("moreGamesNoteBadge")
        .field<&MenuController::moreGamesIcon>("moreGamesIcon")
        .field<&MenuController::socialButton>("socialButton")
        .field<&MenuController::globalGameOverMenuTime>("globalGameOverMenuTime")
        .field<&MenuController::globalBackButtonMenuTime>("globalBackButtonMenuTime")
        .field<&MenuController::globalScorePanelMenuTime>("globalScorePanelMenuTime")
        .field<&MenuController::globalCoinsPanelMenuTime>("globalCoinsPanelMenuTime")
        .field<&MenuController::globalMysteryBoxBannerTime>("globalMysteryBoxBannerTime")
        .operation<&MenuController::bootstrap>("bootstrap")
        .operation<&MenuController::hidePanelWithName>("hidePanelWithName")
        .operation<&MenuController::togglePanelWithName>("togglePanelWithName")
        .operation<&MenuController::moveOutAllPanels>("moveOutAllPanels")
        .operation<&MenuController::suppressPanelNextMoveOut>("suppressPanelNextMoveOut")
        .operation<&MenuController::suppressPanelNextMoveIn>("suppressPanelNextMoveIn");
    // Each call adds to the same type object, so together they make up one description of the
    // component.
    describeContinue(type);
    describeGameOver(type);
    describeRestart(type);
    describeHangar(type);
    describeOptions(type);
    describePause(type);
    describeNotices(type);
}

// Searches the current world on each call instead of keeping a static pointer, so the result
// cannot be left over from a world that has since been replaced.
MenuController* MenuController::instance() {
    return engine::World::current().findObjectOfType<MenuController>();
}

// ---- Set-up ------------------------------------------------------------------------------------

void MenuController::bootstrap() {
    // Kept for the offers, which park the world UI on opening and show it again on closing.
    worldUI = WorldUIParker::instance();
    gamelink::call("TutorialOffers", "bootstrap");
    setDebugOptions();
    // The announcement, the cursor and the navigation frame are all optional: a scene without one
    // of them simply skips its start.
    if (auto* announcement =
            demoAnnounce ? demoAnnounce->getComponent<DemoAnnouncementController>() : nullptr)
        announcement->bootstrap();
    if (flightCursor) flightCursor->sendMessage("bootstrap");
    if (navFrame) navFrame->bootstrap();
    // The handler holds a Ref and tests it, since the billing notification may arrive late, when
    // this component no longer exists.
    engine::Ref<MenuController> self = this;
    Tarnwick::NotificationServer::instance().addObserver(objectRef(), "billerDidBoot", [self] {
        if (self) self->updateRemoveAdsDisplay();
    });
}

// Needs a DebugOptions component on the same object. With one, the options are set either way, so
// a state saved as active in the scene is switched off when the setting is false.
void MenuController::setDebugOptions() {
    auto* options = getComponent<DebugOptions>();
    if (!options) return;
    if (EnvironmentController::boolForKey("showQAPanel"))
        options->activateDebugOptions();
    else
        options->deactivateDebugOptions();
}

// The flight cursor stays the last child, so it draws above panels added later.
void MenuController::onTransformChildrenChanged() {
    if (!flightCursor) return;
    const auto children = transform().children();
    // The cursor moves only when it is not last already. If this reorder raises the callback
    // again, the test above ends it there instead of repeating without end.
    if (!children.empty() && &children.back()->sceneObject() != flightCursor.get())
        flightCursor->transform().setAsLastSibling();
}

// ---- Panels by name ----------------------------------------------------------------------------

void MenuController::showPanelWithName(std::string_view panelName, float delay) {
    // Leaves the slot alone, so a banner shown this way keeps the one it was last given.
    if (auto* panels = PanelHelper::instance()) panels->moveInPanelWithName(panelName, delay);
}

// Moves a banner in at a given slot. The offers pass 1 for their first banner and one less for
// each that follows.
void MenuController::showPanelWithName(std::string_view panelName, float delay, float slot) {
    auto* panels = PanelHelper::instance();
    if (!panels) return;
    PanelMover* panel = panels->panelWithName(panelName);
    BannerSlot* banner = panel ? panel->getComponent<BannerSlot>() : nullptr;
    // The slot is set before the move starts, so the banner can head for its new place from the
    // beginning.
    if (banner)
        banner->setBannerSlot(slot);
    else if (panel)
        VDebug::Log("[MENUS] Panel " + std::string(panelName) + " has no banner slot");
    // Runs in every case: a panel without a slot component is logged above but still moves in.
    panels->moveInPanelWithName(panelName, delay);
}

void MenuController::hidePanelWithName(std::string_view panelName) {
    if (auto* panels = PanelHelper::instance()) panels->moveOutPanelWithName(panelName);
}

// Without a PanelHelper this takes the show branch, which then does nothing either.
void MenuController::togglePanelWithName(const std::string& panelName) {
    auto* panels = PanelHelper::instance();
    // The short delay applies to showing only; hiding takes none.
    if (panels && panels->panelIsShowing(panelName))
        hidePanelWithName(panelName);
    else
        showPanelWithName(panelName, 0.1f);
}

void MenuController::moveOutAllPanels() {
    if (auto* panels = PanelHelper::instance()) panels->moveOutAll();
}

void MenuController::setPanelSticky(std::string_view panelName, bool shouldStick) {
    auto* panels = PanelHelper::instance();
    PanelMover* panel = panels ? panels->panelWithName(panelName) : nullptr;
    // An unknown name is logged and changes nothing. The same line appears when there is no
    // PanelHelper at all, so it does not prove that the name is wrong.
    if (!panel) return VDebug::Log("CANNOT FIND PANEL WITH NAME: " + std::string(panelName));
    panel->sticky = shouldStick;
}

void MenuController::suppressPanelNextMoveOut(const std::string& panelName) {
    // Acts on the next move-out only, so it has to be called just before the move it is meant for,
    // as the decline handlers do ahead of moveOutAllPanels. An unknown name is ignored without a
    // log line.
    if (PanelMover* panel = findPanel(panelName)) panel->suppressNextMoveOut();
}

void MenuController::suppressPanelNextMoveIn(const std::string& panelName) {
    if (PanelMover* panel = findPanel(panelName)) panel->suppressNextMoveIn();
}

// Null means either that there is no PanelHelper or that it returned no panel for the name.
// Callers have to test the result, as the continue navigation does for every banner.
PanelMover* MenuController::findPanel(std::string_view panelName) const {
    auto* panels = PanelHelper::instance();
    return panels ? panels->panelWithName(panelName) : nullptr;
}

// Answers false without a PanelHelper, so a caller cannot tell that case from a hidden panel.
bool MenuController::isShowing(std::string_view panelName) const {
    auto* panels = PanelHelper::instance();
    return panels && panels->panelIsShowing(panelName);
}

}  // namespace zorbly
