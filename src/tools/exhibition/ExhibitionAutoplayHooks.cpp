/*
 * Supplies the autoplayer's move for particular panels. Each handleAutoPlayer makes any selection
 * first, then presses a button through the GameAutoplayer singleton, and reports true whether or
 * not a press took place. Random draws come from the current world's generator.
 */
#include "tools/exhibition/ExhibitionAutoplayHooks.hpp"

#include "characters/CharacterSelectionController.hpp"
#include "config/ConfigurationController.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"
#include "game/autoplay/GameAutoplayer.hpp"
#include "ui/menus/DifficultyPanels.hpp"

namespace zorbly {

ENGINE_REGISTER(AutoPlayerCharacterSelect);
ENGINE_REGISTER(AutoPlayerDifficultySelect);
ENGINE_REGISTER(AutoPlayerPressButton);

namespace {
void press(std::string_view name) {
    // Without an autoplayer instance the press is silently dropped.
    if (GameAutoplayer* player = GameAutoplayer::instance()) player->pressButtonWithName(name);
}
}  // namespace

void AutoPlayerCharacterSelect::describe(engine::Type<AutoPlayerCharacterSelect>&) {}
void AutoPlayerDifficultySelect::describe(engine::Type<AutoPlayerDifficultySelect>&) {}

void AutoPlayerPressButton::describe(engine::Type<AutoPlayerPressButton>& type) {
    type.field<&AutoPlayerPressButton::pressRandom>("pressRandom")
        .field<&AutoPlayerPressButton::buttonName>("buttonName");
}

bool AutoPlayerCharacterSelect::handleAutoPlayer() {
    auto* carousel = engine::World::current().findObjectOfType<CharacterSelectionController>();
    Tarnwick::VDebug::Log("[AUTOPLAYER] Found characters... ");
    const bool exhibition = ConfigurationController::DazMode();
    // The second draw happens only in exhibition mode and only if the first fails. For uniform
    // draws from 0 to 1 the chance of a move is 0.2 normally and 0.2 + 0.8 * 0.4 = 0.52 in
    // exhibition mode.
    bool move = engine::World::current().random().value() < 0.2f ||
                (exhibition && engine::World::current().random().value() < 0.4f);
    if (move && carousel) carousel->moveToRandomItem();
    float v = engine::World::current().random().value();
    // One draw is shared by both tests: below 0.15 goes back, from 0.15 up to 0.3 shares, and the
    // rest plays, so 0.2 means share. Exhibition mode always reaches the play branch.
    if (!exhibition && v < 0.15f)
        press("CharacterBackButton");
    else if (!exhibition && v < 0.3f)
        press("CharacterShareButton");
    else
        press("PlayButton");
    return true;
}

bool AutoPlayerDifficultySelect::handleAutoPlayer() {
    // A missing panel skips only the random choice; play is still pressed.
    if (auto* panel = engine::World::current().findObjectOfType<DifficultyPanel>())
        panel->MoveToRandomDifficulty();
    press("Play");
    return true;
}

bool AutoPlayerPressButton::handleAutoPlayer() {
    Tarnwick::VDebug::Log("[AUTOPLAYER] AutoPlayerPressButton");
    const std::string& name = sceneObject().name();
    // With pressRandom set, buttonName is ignored.
    if (pressRandom) {
        Tarnwick::VDebug::Log("[AUTOPLAYER] Panel: " + name + " press button: random");
        if (GameAutoplayer* player = GameAutoplayer::instance()) player->pressRandomButton();
    } else {
        Tarnwick::VDebug::Log("[AUTOPLAYER] Panel: " + name + " press button: " + buttonName);
        press(buttonName);
    }
    return true;
}

}  // namespace zorbly
