/*
 * Checks that the GameState snapshot gathers its values from the player store and the playlist,
 * and gives them alike through single getters, one text line and a dictionary.
 */
#include "game/GameState.hpp"

#include <gtest/gtest.h>

#include "economy/PlayerStore.hpp"
#include "engine/scene/World.hpp"
#include "game/playlist/PlaylistController.hpp"
#include "support/LoggedWorld.hpp"

namespace zorbly {
namespace {

TEST(GameStateSnapshotTest, ReadsTheRunWithWholeSecondsAndTheNamesBeforeTheFirstQuest) {
    testing_support::LoggedWorld logged;
    auto store = std::make_shared<MapPlayerStore>();
    store->setStringForKey("character selected", "goodguy");
    PlayerStore::install(store);
    PlaylistController& playlist = logged.world().createObject("Playlist").addComponent<PlaylistController>();
    // The fraction is cut off, not rounded: 10.9 reads as 10, where rounding would give 11.
    playlist.timer = 10.9f;
    playlist.waveCount = 4;
    EXPECT_EQ(GameState::questName(), "startup");
    EXPECT_EQ(GameState::roundTimer(), 10);
    const std::string line = GameState::ToString();
    // Searching backwards from position 0 can match just at the start, so this tests the line's
    // prefix.
    EXPECT_EQ(line.rfind(" Character:goodguy Weapon: Enemies:0 Quest name:startup Quests:0", 0), 0u) << line;
    EXPECT_NE(line.find(" Time (s):10 Wave namePlaylist Waves:4"), std::string::npos) << line;
    EXPECT_EQ(std::get<int>(GameState::ToDict().at("WAVES")), 4);
}

}  // namespace
}  // namespace zorbly
