/*
 * Checks that the shipped configuration text and the shipped content agree with each other. The
 * fixture reads the pilot, ship and ability names straight from the text without running the
 * commands, and the tests look each name up in the templates, ability records and language tables.
 * Nothing is instantiated or stepped, so a failure points at the data rather than at the boot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "characters/CharacterSelectionController.hpp"
#include "config/TextHelpers.hpp"
#include "engine/assets/Content.hpp"
#include "engine/render/RenderLoaders.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "player/CharacterSpecials.hpp"
#include "player/PlayerController.hpp"
#include "player/ShipMount.hpp"
#include "support/LoggedWorld.hpp"

namespace zorbly {
namespace {

/// The shipped roster's lines, read from the configuration text as the boot would run them.
class ShippedPilotsTest : public ::testing::Test {
protected:
    ShippedPilotsTest() {
        engine::addRenderLoaders(world().content());
        for (const std::string& line : text::split(world().content().text("config").text(), "\n")) {
            const std::vector<std::string> tokens = text::split(line, "\t");
            // The length is tested first, so blank or short lines are passed over and the fields
            // read below exist. Field 1 is the pilot's id and field 5 its ship key.
            if (tokens.size() >= 6 && tokens[0] == "enablecharacter") {
                pilots.push_back(tokens[1]);
                ships.insert(tokens[5]);
            }
            if (tokens.size() >= 4 && tokens[0] == "pilotability") abilities.push_back(tokens[3]);
        }
    }
    engine::World& world() { return logged.world(); }
    engine::SceneObject& characters() { return world().content().templateAt("characters/characters"); }

    testing_support::LoggedWorld logged;
    // Keeps the order of the lines and any duplicates, while the set of ships holds each key once
    // however many pilots share it.
    std::vector<std::string> pilots;
    std::set<std::string> ships;
    std::vector<std::string> abilities;
};

TEST_F(ShippedPilotsTest, EveryPilotHasItsHeadAndGoldHeadInTheCarousel) {
    ASSERT_GE(pilots.size(), 13u) << "twelve pilots of our own and the random one";
    auto* carousel = characters().getComponentInChildren<CharacterSelectionController>(true);
    ASSERT_NE(carousel, nullptr);
    std::set<std::string> heads;
    // Empty entries in the template list are skipped; a pilot whose head is missing then fails by
    // its id in the loop below.
    for (const auto& head : carousel->headTemplates)
        if (head) heads.insert(head->name());
    for (const std::string& id : pilots) {
        EXPECT_TRUE(heads.contains(id)) << id;
        // The mystery pilot needs a head but no gold one.
        EXPECT_TRUE(id == "goodguy_random" || heads.contains(id + "_gold")) << id;
    }
}

// The news of a first launch counts the pilots one can fly; the mystery pilot, which the pilots
// screen counts as one more, only picks among them, and the news says so.
TEST_F(ShippedPilotsTest, TheNewsCountsThePilotsTheRosterHas) {
    // Indexed by the number itself, so words[12] is "Twelve"; the table ends at twenty.
    const char* words[] = {"Zero",     "One",     "Two",     "Three",     "Four",     "Five",     "Six",
                           "Seven",    "Eight",   "Nine",    "Ten",       "Eleven",   "Twelve",   "Thirteen",
                           "Fourteen", "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen", "Twenty"};
    const auto flown = std::count_if(pilots.begin(), pilots.end(),
                                     [](const std::string& id) { return id != "goodguy_random"; });
    // Stops the test before a roster of more than twenty flown pilots would index past the end of
    // the words.
    ASSERT_LT(flown, std::ssize(words));
    // The line of the key in a language table, as written.
    auto news = [this](const char* language) {
        const std::string table = world().content().text(std::string("languages/") + language).text();
        const auto at = table.find("\"whats_new_10\"");
        // A missing key gives an empty string, which then fails the searches below. If the key is
        // on the last line with no newline after it, the length comes out far too large and substr
        // cuts it at the end of the table.
        return at == std::string::npos ? std::string() : table.substr(at, table.find('\n', at) - at);
    };
    const std::string english = news("english");
    EXPECT_NE(english.find(std::string(words[flown]) + " pilots"), std::string::npos)
        << flown << " pilots fly; the news says: " << english;
    EXPECT_NE(english.find("mystery pilot"), std::string::npos) << english;
    // This table writes the number in digits: with twelve flown pilots the line must contain
    // "12人".
    EXPECT_NE(news("japanese").find(std::to_string(flown) + "人"), std::string::npos) << news("japanese");
}

TEST_F(ShippedPilotsTest, EveryShipKeyHasAMountAndOnlyTheDefaultOneStartsShown) {
    EXPECT_GE(ships.size(), 6u);
    auto* plane = world().content().templateAt("player/plane").getComponent<PlayerController>();
    ASSERT_NE(plane, nullptr);
    std::set<std::string> mounts;
    for (const auto& mount : plane->allShipMounts) {
        ASSERT_TRUE(mount);
        // Lowered because the ship keys from the configuration are compared with these names
        // exactly.
        mounts.insert(text::lowered(mount->sceneObject().name()));
        // Compares the objects themselves: the mount the plane holds as its shipMount must be
        // active and each other one inactive, or two ships would show at once.
        EXPECT_EQ(mount->sceneObject().isActive(), mount.get() == plane->shipMount.get())
            << mount->sceneObject().name();
    }
    for (const std::string& ship : ships) EXPECT_TRUE(mounts.contains(ship)) << ship;
    EXPECT_TRUE(mounts.contains("ship_western")) << "the western special flies it";
}

TEST_F(ShippedPilotsTest, EveryAbilityLineNamesARecordAndEverySpecialARosterPilot) {
    ASSERT_FALSE(abilities.empty());
    for (const std::string& name : abilities)
        EXPECT_TRUE(world().content().exists("characters/abilities/" + name)) << name;
    std::vector<SpecialCharacter*> specials;
    // Only direct children of the characters template are looked at, so a special placed deeper
    // would not be counted here.
    for (engine::Transform* child : characters().transform().children())
        if (auto* special = child->sceneObject().getComponent<SpecialCharacter>())
            specials.push_back(special);
    EXPECT_GE(specials.size(), 7u);
    for (const SpecialCharacter* special : specials)
        EXPECT_NE(std::ranges::find(pilots, special->characterID), pilots.end()) << special->characterID;
}

}  // namespace
}  // namespace zorbly
