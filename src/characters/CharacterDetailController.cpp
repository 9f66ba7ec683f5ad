/*
 * Fills and shows the page about one pilot, with its name, level, abilities and turning head.
 * show() records the pilot in itemID and starts a routine that waits for the hangar before
 * bringing the panel in; pageWillMoveIn then fills the labels from that ID. The play button makes
 * the pilot the current one and opens the fit-out screen, and the back button returns to the place
 * goBackContext names. The controllers it reaches may be absent, so each is tested before use.
 */
#include "characters/CharacterDetailController.hpp"

#include <algorithm>
#include <vector>

#include "characters/CharacterMeta.hpp"
#include "characters/CharacterSelectionController.hpp"
#include "characters/PilotAbility.hpp"
#include "characters/SpecialCharacterController.hpp"
#include "config/LocalizationController.hpp"
#include "config/TextHelpers.hpp"
#include "economy/player/EconomyController.hpp"
#include "economy/prize/UnlockDisplayController.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/RawImage.hpp"
#include "engine/ui/text/Text.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "fx/HeadDisplayRenderer.hpp"
#include "game/GameController.hpp"
#include "game/boot/LogoMover.hpp"
#include "ui/labels/TextFormat.hpp"

ENGINE_REGISTER(zorbly::CharacterDetailController);

namespace zorbly {

std::span<const engine::EnumName> enumNames(CharacterDetailBackOptions) {
    static constexpr engine::EnumName names[] = {{"carousel", 0}, {"unlockDisplay", 1}, {"none", 2}};
    return names;
}

namespace {
constexpr std::string_view goldSuffix = "_gold";
// At 60 frames a second this allows 2 s, well past the loading time, yet it still ends the wait if
// loading hangs.
constexpr int hangarFramesAtMost = 120;  // the hangar's loading takes 0.8 s

/// The roster's record of a pilot; a gold pilot shares its plain one's.
CharacterMeta* pilotFor(std::string_view id) {
    const SpecialCharacterController* roster = SpecialCharacterController::instance();
    if (!roster) return nullptr;
    // Takes off the suffix, so that "name_gold" looks up "name"; the match is case-sensitive,
    // which is why callers pass a lowered ID.
    if (id.ends_with(goldSuffix)) id.remove_suffix(goldSuffix.size());
    return roster->getCharacterInfo(id);
}

// A label that is not set is skipped, so a page may go without some of them.
void setText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (label) label->setText(text);
}
}  // namespace

void CharacterDetailController::describe(engine::Type<CharacterDetailController>& type) {
    type.field<&CharacterDetailController::goBackContext>("goBackContext")
        .field<&CharacterDetailController::nameLabel>("nameLabel")
        .field<&CharacterDetailController::infoLabel>("infoLabel")
        .field<&CharacterDetailController::levelLabel>("levelLabel")
        .field<&CharacterDetailController::abilitiesLabel>("abilitiesLabel")
        .field<&CharacterDetailController::headImage>("headImage")
        .field<&CharacterDetailController::playButton>("playButton")
        .field<&CharacterDetailController::panelName>("panelName")
        .operation<&CharacterDetailController::bootstrap>("bootstrap")
        .operation<&CharacterDetailController::show>("show")
        .operation<&CharacterDetailController::hide>("hide")
        .operation<&CharacterDetailController::pageWillMoveIn>("pageWillMoveIn")
        .operation<&CharacterDetailController::playButtonWasPressed>("playButtonWasPressed")
        .operation<&CharacterDetailController::backButtonWasPressed>("backButtonWasPressed");
}

// The page is only ever shown from the carousel or the reveal stage; at boot it has nothing to do
// but make sure its panel is out.
void CharacterDetailController::bootstrap() { itemID.clear(); }

void CharacterDetailController::show(std::string id) {
    itemID = text::lowered(id);
    // Stops a wait still running from an earlier call, so that two quick calls do not bring the
    // panel in twice.
    stopRoutine("show");
    startRoutine("show", showWhenHangarIsReady());
}

engine::Routine CharacterDetailController::showWhenHangarIsReady() {
    for (int frame = 0; frame < hangarFramesAtMost; ++frame) {
        const GameController* game = GameController::instance();
        // Stops waiting once the hangar is ready or when there is no game to wait for. If the
        // frames run out first, the page is shown all the same.
        if (!game || !game->needsLoading) break;
        co_await engine::nextFrame();
    }
    if (LogoMover* logo = world().findObjectOfType<LogoMover>()) logo->moveOut();
    // Looked up again because frames may have passed since the loop's pointer was taken.
    if (GameController* game = GameController::instance()) {
        // Must come before showPanelWithName, or it would move this page's own panel out too.
        game->moveOutAllPanels();
        game->showPanelWithName(panelName);
    }
}

void CharacterDetailController::hide() {
    if (GameController* game = GameController::instance()) game->hidePanelWithName(panelName);
}

void CharacterDetailController::pageWillMoveIn() {
    // Without a pilot from show(), as after bootstrap(), the page falls back on the game's current
    // one. hide() leaves itemID alone, so a page that moves in again keeps its last pilot.
    if (itemID.empty())
        if (const GameController* game = GameController::instance())
            itemID = text::lowered(game->currentCharacterKey);
    fillIn();
    showHead();
}

void CharacterDetailController::fillIn() {
    const bool owned = EconomyController::itemIsUnlocked(itemID);
    const CharacterMeta* pilot = pilotFor(itemID);
    // A secret pilot keeps its secret until it is won, as on the carousel.
    const bool secret = !owned && pilot && pilot->isSecret();
    setText(nameLabel, secret ? "???" : LocalizationController::stringForKey(itemID));
    // The record's own ID makes the key, so a gold pilot shows its plain one's text; without a
    // record the key comes from itemID. A key with no translation leaves the label blank.
    const std::string info = TextFormat::localizedOr(
        text::lowered(pilot ? pilot->characterID : itemID) + "_info", std::string_view{});
    setText(infoLabel, secret ? std::string() : info);
    // The level line stays visible for a secret pilot; the name, info and abilities are what is
    // held back.
    setText(levelLabel, pilot ? levelText(*pilot) : std::string());
    setText(abilitiesLabel, pilot && !secret ? abilitiesText(*pilot) : std::string());
    // Hidden for a pilot the player does not own; playButtonWasPressed tests the same condition
    // again.
    if (playButton) playButton->setActive(owned);
}

void CharacterDetailController::showHead() {
    HeadDisplayRenderer* heads = HeadDisplayRenderer::instance();
    if (!heads) return;
    heads->activateHead(true);
    heads->loadupHead(itemID, false, true);
    if (headImage) headImage->texture = heads->headSpinTexture.get();
}

std::string CharacterDetailController::levelText(const CharacterMeta& pilot) {
    // The values go in as level, experience so far and experience for the next level, an order the
    // localized line has to match.
    return TextFormat::withValues(
        TextFormat::localized("PILOT_LEVEL_LINE"),
        {std::to_string(pilot.level), std::to_string(pilot.xp), std::to_string(pilot.xpForNextLevel())});
}

std::string CharacterDetailController::abilitiesText(const CharacterMeta& pilot) {
    // Sorts a copy, so the pilot's own list keeps its order. The sort is stable: grants at levels
    // 5, 1, 5 come out as 1, 5, 5 with the two fives in their configured order.
    std::vector<PilotAbilityGrant> grants = pilot.abilities;
    std::ranges::stable_sort(grants, {}, &PilotAbilityGrant::level);
    std::string out;
    for (const PilotAbilityGrant& grant : grants) {
        // A grant without an ability adds no line, and a list of nothing but those ends in the "no
        // abilities" text.
        if (!grant.ability) continue;
        const std::string line = grant.ability->playerText();
        if (!out.empty()) out += "\n";
        // A grant counts as reached at its own level: for a pilot at level 3, a level 3 grant
        // shows its plain text and a level 4 grant is wrapped in the line that names level 4.
        out += grant.level <= pilot.level
                   ? line
                   : TextFormat::withValues(TextFormat::localized("PILOT_ABILITY_FROM_LEVEL"),
                                            {std::to_string(grant.level), line});
    }
    return out.empty() ? TextFormat::localized("PILOT_NO_ABILITIES") : out;
}

// As the carousel's play: this pilot in the hangar.
void CharacterDetailController::playButtonWasPressed() {
    // Leaves the current choice untouched when there is no pilot or the player does not own it.
    if (itemID.empty() || !EconomyController::itemIsUnlocked(itemID)) return;
    auto& hub = Tarnwick::NotificationServer::instance();
    // Goes out before the choice is stored, so a listener that reads the stored choice at this
    // point still finds the earlier pilot.
    hub.postNotification("PlayerHeadWillChangeNotification", itemID);
    EconomyController::setPlayerStringForKey("character selected", itemID);
    if (GameController* game = GameController::instance()) {
        // Set before the fit-out screen opens, so that the screen finds the new pilot as the
        // current one.
        game->currentCharacterKey = itemID;
        game->showFitOutScreen(game->needsLoading);
    }
    hub.postNotification("TerrainLightsNeedUpdateNotification");
    hide();
}

void CharacterDetailController::backButtonWasPressed() {
    // The page goes first, whichever screen follows.
    hide();
    switch (goBackContext) {
        case CharacterDetailBackOptions::unlockDisplay:
            // A place that is found takes the pilot's ID and ends the method here. One that is
            // missing breaks out of the switch and falls through to the fit-out screen.
            if (auto* stage = world().findObjectOfType<UnlockDisplayController>()) return stage->show(itemID);
            break;
        case CharacterDetailBackOptions::carousel:
            if (auto* carousel = CharacterSelectionController::instance())
                return carousel->show(itemID, false);
            break;
        case CharacterDetailBackOptions::none:
            break;
    }
    // Reached for `none` and whenever the chosen place does not exist, so that going back does not
    // leave the player without a screen while there is a game.
    if (GameController* game = GameController::instance()) game->showFitOutScreen(game->needsLoading);
}

}  // namespace zorbly
