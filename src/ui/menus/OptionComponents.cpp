/*
 * Drives the language list, the credits screen and the score lines shown after a run. Choosing a
 * language passes the request to the LocalizationController, closes the list and updates the logo,
 * while the same triggers tell the panel which entry to select by default. The score displays
 * rebuild their text in panelWillMoveIn, combining a localized pattern with values from the
 * EconomyController, so they show the values and language current at that moment.
 */
#include "ui/menus/OptionComponents.hpp"

#include "config/EnvironmentController.hpp"
#include "config/LocalizationController.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Selectable.hpp"
#include "fx/SoundController.hpp"
#include "fx/SoundEventType.hpp"
#include "game/GameController.hpp"
#include "game/boot/LogoMover.hpp"
#include "ui/GameLink.hpp"
#include "ui/labels/TextFormat.hpp"
#include "ui/menus/MenuController.hpp"

namespace zorbly {

ENGINE_REGISTER(ChangeLanguageTrigger);
ENGINE_REGISTER(LanguagePanelAutoSelect);
ENGINE_REGISTER(CreditsController);
ENGINE_REGISTER(GameOverHighScoreDisplay);
ENGINE_REGISTER(GameOverStatsDisplay);

// ---- Languages ---------------------------------------------------------------------------------

void ChangeLanguageTrigger::describe(engine::Type<ChangeLanguageTrigger>& type) {
    type.field<&ChangeLanguageTrigger::language>("language")
        .field<&ChangeLanguageTrigger::currentMark>("currentMark")
        .operation<&ChangeLanguageTrigger::choose>("choose");
}

// Pointer clicks and submit events both end in choose, so either kind of input has the same
// effect.
void ChangeLanguageTrigger::onPointerClick(engine::ui::PointerEvent&) { choose(); }
void ChangeLanguageTrigger::onSubmit(engine::ui::BaseEvent&) { choose(); }

void ChangeLanguageTrigger::choose() {
    auto* languages = LocalizationController::instance();
    if (languages) languages->userRequestLanguageChange(language);
    if (auto* menus = MenuController::instance()) menus->hideLanguages();
    // The logo takes the language the controller holds after the request, not the one asked for,
    // so the two agree even if the request was not carried out. The trigger's own language is used
    // only when there is no controller. The request must therefore stay ahead of this step.
    if (auto* logo = world().findObjectOfType<LogoMover>())
        logo->ShowTargetLogo(static_cast<int>(languages ? languages->currentLanguage : language));
}

void ChangeLanguageTrigger::showWhetherCurrent() {
    if (!currentMark) return;
    const auto* languages = LocalizationController::instance();
    // Without a LocalizationController no language counts as current, so the mark is switched off.
    const bool current = languages && languages->currentLanguage == language;
    // setActive is called only on a real change, so repeated calls with the same language leave
    // the mark alone.
    if (currentMark->isActive() != current) currentMark->setActive(current);
}

void LanguagePanelAutoSelect::describe(engine::Type<LanguagePanelAutoSelect>&) {}

engine::ui::Selectable* LanguagePanelAutoSelect::defaultSelectable() {
    // The triggers below this object are gathered on the first call and kept. Triggers added later
    // are not picked up unless initialised is reset.
    if (!initialised) {
        std::vector<ChangeLanguageTrigger*> found;
        sceneObject().getComponentsInChildren(found, true);
        triggers.assign(found.begin(), found.end());
        initialised = true;
    }
    auto* languages = LocalizationController::instance();
    if (!languages) return nullptr;
    // Returns the Selectable of the first trigger whose language is the current one. Each stored
    // entry is tested first, since a trigger may have gone since the list was built. A null result
    // means that there is no controller, no matching trigger, or no Selectable on the match.
    for (const auto& trigger : triggers)
        if (trigger && trigger->language == languages->currentLanguage)
            return trigger->getComponent<engine::ui::Selectable>();
    return nullptr;
}

// ---- Credits -----------------------------------------------------------------------------------

void CreditsController::describe(engine::Type<CreditsController>& type) {
    type.field<&CreditsController::debugButton>("debugButton")
        .field<&CreditsController::versionText>("versionText")
        .operation<&CreditsController::showCredits>("showCredits")
        .operation<&CreditsController::hideCredits>("hideCredits")
        .operation<&CreditsController::showDebugStatus>("showDebugStatus");
}

void CreditsController::showCredits() {
    // Set again each time the credits are opened, so the button follows the present
    // developmentBuild value and not its authored state.
    if (debugButton) debugButton->setActive(EnvironmentController::boolForKey("developmentBuild"));
    if (auto* menus = MenuController::instance()) menus->showCredits();
}

void CreditsController::hideCredits() {
    // Leaving the credits goes through the GameController to the options menu; without a
    // GameController the call does nothing.
    if (GameController* game = GameController::instance()) game->showOptionsMenu();
}

void CreditsController::showDebugStatus() {
    if (auto* menus = MenuController::instance()) menus->showDebugStatus();
}

// ---- Score banners -----------------------------------------------------------------------------

void GameOverHighScoreDisplay::describe(engine::Type<GameOverHighScoreDisplay>& type) {
    type.field<&GameOverHighScoreDisplay::highScoreLabel>("highScoreLabel", engine::required)
        .field<&GameOverHighScoreDisplay::highScoreBannerSound>("highScoreBannerSound")
        .field<&GameOverHighScoreDisplay::showGoodScoreInstead>("showGoodScoreInstead")
        .operation<&GameOverHighScoreDisplay::panelWillMoveIn>("panelWillMoveIn")
        .operation<&GameOverHighScoreDisplay::panelDidMoveIn>("panelDidMoveIn");
}

// One component serves two banners: showGoodScoreInstead selects both the text key and the score,
// and the two must change together. It also decides whether the level progress banner is called.
void GameOverHighScoreDisplay::panelWillMoveIn() {
    const std::string key = showGoodScoreInstead ? "NEW_GOOD_SCORE" : "NEW_HIGH_SCORE";
    const int value =
        showGoodScoreInstead ? EconomyController::playerScore() : EconomyController::playerHighScore();
    if (!highScoreLabel) return;
    // Captured once, before setText overwrites the label. Read again on a later showing, the text
    // would already hold a number, so a fallback of "Score 1200" would take the place of the
    // pattern.
    if (!pattern_) pattern_ = highScoreLabel->text;  // the authored line stands in for a missing key
    highScoreLabel->setText(
        TextFormat::withNumber(TextFormat::localizedOr(key, *pattern_), std::to_string(value)));
    // Only the high score version calls the progress banner, and only when the label exists,
    // because a missing label has returned above.
    if (!showGoodScoreInstead) gamelink::call("CharacterLevelProgressBanner", "show");
}

void GameOverHighScoreDisplay::panelDidMoveIn() { SoundController::playSoundEvent(highScoreBannerSound); }

void GameOverStatsDisplay::describe(engine::Type<GameOverStatsDisplay>& type) {
    type.field<&GameOverStatsDisplay::thisRunLine1>("thisRunLine1")
        .field<&GameOverStatsDisplay::thisRunLine2>("thisRunLine2")
        .field<&GameOverStatsDisplay::bestLine1>("bestLine1")
        .field<&GameOverStatsDisplay::bestLine2>("bestLine2")
        .operation<&GameOverStatsDisplay::panelWillMoveIn>("panelWillMoveIn");
}

void GameOverStatsDisplay::panelWillMoveIn() {
    // Each label is optional, and a missing one skips just its own line. There is no authored
    // fallback here, unlike the banner above, which keeps its pattern.
    auto line = [](const engine::Ref<engine::ui::Text>& label, const char* key, int value) {
        if (label) label->setText(TextFormat::withNumber(TextFormat::localized(key), std::to_string(value)));
    };
    line(thisRunLine1, "STATS_PLAYER_KILLS", EconomyController::playerKills());
    line(thisRunLine2, "STATS_PLAYER_SCORE", EconomyController::playerLastScore());
    // The best rows reuse the text keys of the run rows, so only the numbers differ: with 12 kills
    // in this run and a best of 30, the same wording appears once with 12 and once with 30.
    line(bestLine1, "STATS_PLAYER_KILLS", EconomyController::playerTopKills());
    line(bestLine2, "STATS_PLAYER_SCORE", EconomyController::playerHighScore());
}

}  // namespace zorbly
