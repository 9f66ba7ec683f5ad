/*
 * Shows the current pilot's new level and the abilities it brings, then hands on to the end of the
 * game. The labels are filled as the panel moves in; movedIn_ is set once it is in, lets close
 * work, and marks the move-out that counts.
 */
#include "characters/LevelUpPanel.hpp"

#include <string>

#include "characters/CharacterMeta.hpp"
#include "characters/PilotAbility.hpp"
#include "characters/VerticalProgressionController.hpp"
#include "engine/scene/Type.hpp"
#include "engine/ui/text/Text.hpp"
#include "game/GameController.hpp"
#include "ui/labels/TextFormat.hpp"

ENGINE_REGISTER(zorbly::LevelUpPanel);

namespace zorbly {

namespace {
/// The abilities that start at exactly this level, by their text keys "ability_" + name.
std::string newAbilitiesText(const CharacterMeta& pilot) {
    std::string out;
    for (const PilotAbilityGrant& grant : pilot.abilities) {
        // With grants at levels 1, 3 and 3, a pilot at level 3 gets two lines, in the order of
        // definition.
        if (grant.level != pilot.level) continue;
        if (!out.empty()) out += "\n";
        out += grant.ability->playerText();
    }
    return out;
}
}  // namespace

void LevelUpPanel::describe(engine::Type<LevelUpPanel>& type) {
    type.field<&LevelUpPanel::levelLabel>("levelLabel")
        .field<&LevelUpPanel::abilityLabel>("abilityLabel")
        .operation<&LevelUpPanel::panelWillMoveIn>("panelWillMoveIn")
        .operation<&LevelUpPanel::panelDidMoveIn>("panelDidMoveIn")
        .operation<&LevelUpPanel::panelDidMoveOut>("panelDidMoveOut")
        .operation<&LevelUpPanel::close>("close");
}

void LevelUpPanel::panelWillMoveIn() {
    // Reset at each entry, so that close has no effect until panelDidMoveIn.
    movedIn_ = false;
    showPilot();
}

void LevelUpPanel::panelDidMoveIn() { movedIn_ = true; }

void LevelUpPanel::close() {
    if (!movedIn_) return;
    if (GameController* game = GameController::instance()) game->hidePanelWithName(panelName);
}

// Every panel moves out at boot and on each screen change: only a shown panel goes on.
void LevelUpPanel::panelDidMoveOut() {
    if (!movedIn_) return;
    // Cleared first, so that a further move-out cannot call finalEndGamePanels again.
    movedIn_ = false;
    if (VerticalProgressionController* progression = VerticalProgressionController::instance())
        progression->shouldLevelUp = false;
    // shouldLevelUp is already off here, so the end panels do not find this level-up still
    // pending.
    if (GameController* game = GameController::instance()) game->finalEndGamePanels();
}

void LevelUpPanel::showPilot() {
    const VerticalProgressionController* progression = VerticalProgressionController::instance();
    const CharacterMeta* pilot = progression ? progression->currentPilot() : nullptr;
    // Without a progression or a current pilot the labels keep their former text.
    if (!pilot) return;
    if (levelLabel)
        levelLabel->setText(
            TextFormat::withNumber(TextFormat::localized("LEVEL_UP_PILOT"), std::to_string(pilot->level)));
    if (abilityLabel) abilityLabel->setText(newAbilitiesText(*pilot));
}

}  // namespace zorbly
