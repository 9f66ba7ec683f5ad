/*
 * Feeds a small configuration of three pilots through the command dispatcher and checks what the
 * roster, the prize draws, the abilities and the levels make of it. The fixture builds the
 * components, registers the commands, stores the ability records and only then runs the lines, so
 * the tests start from the same pilots and add what they need. Ownership, saved levels and the
 * repeat counter are reached through EconomyController, while the pilot being flown is chosen by
 * setting the game's currentCharacterKey.
 */
#include <gtest/gtest.h>

#include "characters/CharacterMeta.hpp"
#include "characters/PilotAbility.hpp"
#include "characters/SpecialCharacterController.hpp"
#include "characters/VerticalProgressionController.hpp"
#include "config/CommandDispatch.hpp"
#include "config/EnvironmentController.hpp"
#include "config/SharedCommands.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/assets/Content.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "game/GameController.hpp"
#include "game/deterministic/DeterministicController.hpp"
#include "support/WorldFixture.hpp"

namespace zorbly {
namespace {

class RosterTest : public testing_support::WorldFixture {
protected:
    RosterTest() {
        auto& object = world().createObject("Characters");
        roster = &object.addComponent<SpecialCharacterController>();
        progression = &object.addComponent<VerticalProgressionController>();
        game = &world().createObject("Game").addComponent<GameController>();
        world().createObject("Random").addComponent<DeterministicController>();
        SharedCommands::registerSharedCommands();
        roster->bootstrap();
        // The records must be stored before the pilotability lines below run, because a line
        // naming an unknown ability fails and adds nothing to its pilot.
        addAbility("reflexes", AbilityType::FastReflexes, 20);
        addAbility("laser_love", AbilityType::IncreasedParticularWeaponDamage, 15, "",
                   {{"goodguy_bolt", "gun_laser"}}, true);
        addAbility("kit", AbilityType::ChibiSidekick, 0, "wingcat_kit");
        // After the ship key come the head height and the prize weight: pip has 5 and 20, zed 9
        // and 0. The itemprice line gives a cost of 300, a ticket cost of 2 and an offset whose y
        // is 0.5; its id is in mixed case so that the lookups also prove case is ignored. The last
        // line sets the XP steps to 100 for level 2 and 200 for level 3.
        run(
            {"enablecharacter\tgoodguy_bolt\toriginalpack\tunlocked\tmeadow_terrain_table\tship_"
             "dart\t2\t10\tnone\t1200",
             "enablecharacter\tgoodguy_pip\toriginalpack\tlocked\tforest_terrain_table\tship_"
             "dart\t5\t20\tnone\t800",
             "enablecharacter\tgoodguy_zed\tspacepack\tsecret\tmoon_terrain_table\tship_saucer\t9\t0\tnon-"
             "consumable\t50",
             "pilotability\tgoodguy_bolt\t2\treflexes", "pilotability\tgoodguy_bolt\t1\tlaser_love",
             "pilotability\tgoodguy_bolt\t1\tkit", "itemprice\tGoodguy_Pip\t300\t2\t0\t0.5\t0",
             "setConfigIntArray\tpilot xp per level\t100|200"});
    }
    // Stores a record under the content path of abilities and returns a reference to it, so that a
    // test can still change fields such as stackableLimit before it runs the lines that use the
    // name.
    PilotAbility& addAbility(const std::string& name, AbilityType type, int magnitude,
                             std::string sidekick = "", std::vector<PilotUpgradePair> pairs = {},
                             bool pilotSpecific = false) {
        auto ability = std::make_unique<PilotAbility>();
        ability->type = type;
        ability->magnitude = magnitude;
        ability->wingcatPowerupId = std::move(sidekick);
        ability->pilotAndUpgrades = std::move(pairs);
        ability->pilotSpecific = pilotSpecific;
        // Taken before the move: the content then owns the record, but the object stays where it
        // is and the reference remains valid.
        PilotAbility& added = *ability;
        world().content().add("characters/abilities/" + name, std::move(ability));
        return added;
    }
    // Runs the lines one by one in the order given, which matters where a line refers to a pilot
    // defined by an earlier one.
    void run(std::initializer_list<std::string> lines) {
        for (const std::string& line : lines) CommandDispatch::execute(line);
    }

    SpecialCharacterController* roster = nullptr;
    VerticalProgressionController* progression = nullptr;
    GameController* game = nullptr;
};

TEST_F(RosterTest, TheConfigurationDefinesPilotsInOrderWithTheirFacts) {
    ASSERT_EQ(roster->totalCharacters(), 3);
    EXPECT_EQ(roster->orderedCharacters()[1]->characterID, "goodguy_pip");
    const CharacterMeta* zed = roster->getCharacterInfo("goodguy_zed");
    ASSERT_TRUE(zed);
    EXPECT_TRUE(zed->isSecret());
    EXPECT_TRUE(zed->canBePurchased());
    EXPECT_EQ(zed->headHeight, 6) << "clamped to 1..6";
    // Upper case and the gold suffix both lead back to goodguy_pip, hence 5; an id that matches no
    // pilot gets the height 1.
    EXPECT_EQ(roster->heightForHead("GOODGUY_PIP_gold"), 5);
    EXPECT_EQ(roster->heightForHead("nobody"), 1);
    EXPECT_EQ(roster->getCharactersFromCharacterBlock("originalpack").size(), 2u);
    EXPECT_EQ(roster->costForItem("goodguy_pip"), 300);
    EXPECT_EQ(roster->ticketCostForItem("GOODGUY_PIP"), 2);
    EXPECT_EQ(roster->offsetForItem("goodguy_pip").y, 0.5f);
    // Bolt has no itemprice line, and a missing price reads as -1, which keeps it apart from a
    // price of 0.
    EXPECT_EQ(roster->costForItem("goodguy_bolt"), -1);
}

TEST_F(RosterTest, PrizeTablesHoldTheMachinePilotsAndTheFirstPackInEarlyDraws) {
    auto& loot = LootDropTableController::instance();
    const auto* every = loot.allLootInChunkedTable(SpecialCharacterController::prizeTable, 1000);
    ASSERT_TRUE(every);
    EXPECT_EQ(*every, (std::vector<std::string>{"goodguy_bolt", "goodguy_pip"})) << "weight 0 stays out";
    // The same table asked for a much earlier chunk: pip, present at 1000, is not in it yet at 4,
    // so bolt is the only prize left.
    const auto* early = loot.allLootInChunkedTable(SpecialCharacterController::prizeTable, 4);
    ASSERT_TRUE(early);
    EXPECT_EQ(*early, (std::vector<std::string>{"goodguy_bolt"})) << "not the forest pilot";
}

TEST_F(RosterTest, ADrawOfAnOwnedPilotRepeatsOnlyAsOftenAsAllowed) {
    run({"setEnv\tmax prize repeats\t1"});
    EconomyController::unlockItem("goodguy_bolt");
    // Chunk 4 holds only the owned pilot, so every plain draw gives it.
    EXPECT_EQ(roster->choosePrizeMachineCharacter(4, false), "goodguy_bolt");
    // The one repeat allowed by the setting is now used up, so the next draw may not simply hand
    // out an owned pilot again.
    EXPECT_EQ(EconomyController::playerIntForKey("prize_machine_repeat_counter"), 1);
    EXPECT_EQ(roster->choosePrizeMachineCharacter(4, false), "goodguy_bolt")
        << "all owned: a random owned one";
    // With nothing unowned in chunk 4 the second draw still gives bolt, but by the fallback, and
    // the counter starts again from 0.
    EXPECT_EQ(EconomyController::playerIntForKey("prize_machine_repeat_counter"), 0);
    EXPECT_EQ(roster->chooseNewPrizeCharacter(1000), "goodguy_pip") << "the one not yet owned";
}

TEST_F(RosterTest, GoldDrawsOfferOnlyUnownedGoldVariantsWhenUnique) {
    EconomyController::unlockItem("goodguy_bolt_gold");
    EconomyController::unlockItem("goodguy_pip_gold");
    // Each of the three pilots has a gold variant and two are owned, so the random draw has a
    // single candidate. Zed's prize weight of 0 does not keep its gold variant out.
    EXPECT_EQ(roster->chooseGoldPrizeMachineCharacter(true, 0), "goodguy_zed_gold");
    EXPECT_FALSE(roster->unlockedAllGoldPrizeMachineCharacters());
    // This draw may give more than one id, so only the eight characters of the common prefix are
    // compared.
    EXPECT_EQ(roster->randomGoldCharacterID().substr(0, 8), "goodguy_");
}

TEST_F(RosterTest, AbilitiesFollowTheCurrentPilotsLevel) {
    game->currentCharacterKey = "goodguy_bolt";
    EXPECT_FALSE(progression->isAbilityActive(AbilityType::FastReflexes)) << "needs level 2";
    // The laser_love record is pilot specific and lists bolt with gun_laser only: that weapon
    // gives 15 in whatever case it is written, and gun_spread gives 0.
    EXPECT_EQ(progression->stackedMagnitudeForActiveAbilityWithConditions(
                  AbilityType::IncreasedParticularWeaponDamage, "goodguy_bolt", "GUN_LASER"),
              15);
    EXPECT_EQ(progression->stackedMagnitudeForActiveAbilityWithConditions(
                  AbilityType::IncreasedParticularWeaponDamage, "goodguy_bolt", "gun_spread"),
              0);
    EXPECT_TRUE(progression->isWingcatActive("Wingcat_Kit"));
    // The level is set directly, without XP, and the next query already sees it: reflexes needs
    // level 2 and now counts with its 20.
    roster->getCharacterInfo("goodguy_bolt")->level = 2;
    EXPECT_EQ(progression->stackedMagnitudeForActiveAbility(AbilityType::FastReflexes), 20);
    // Pip has no ability lines in the fixture, so switching to its gold variant must not carry
    // bolt's reflexes along.
    game->currentCharacterKey = "goodguy_pip_gold";
    EXPECT_FALSE(progression->isAbilityActive(AbilityType::FastReflexes));
}

TEST_F(RosterTest, CopiesOfAnAbilityStackUpToTheirLimit) {
    addAbility("reflexes_lite", AbilityType::FastReflexes, 5).abilityToStackWith = "reflexes";
    addAbility("reflexes_solo", AbilityType::FastReflexes, 1).stackableLimit = 1;
    // The lite record joins the stack of reflexes, so that stack is offered 20, 20, 5 and 20 in
    // line order. The first three count, making 45, and the fourth is dropped. The solo record has
    // a stack of its own with a limit of 1, so its second copy adds nothing and the total is 46.
    run({"pilotability\tgoodguy_pip\t1\treflexes", "pilotability\tgoodguy_pip\t1\treflexes",
         "pilotability\tgoodguy_pip\t1\treflexes_lite", "pilotability\tgoodguy_pip\t1\treflexes",
         "pilotability\tgoodguy_pip\t1\treflexes_solo", "pilotability\tgoodguy_pip\t1\treflexes_solo"});
    game->currentCharacterKey = "goodguy_pip";
    EXPECT_EQ(progression->stackedMagnitudeForActiveAbility(AbilityType::FastReflexes), 20 + 20 + 5 + 1)
        << "three copies in the reflexes stack, one of the solo one";
}

TEST_F(RosterTest, AnAbilityNamesThePilotsAndWeaponsItAppliesTo) {
    PilotAbility& ability = addAbility("pairs", AbilityType::IncreasedParticularWeaponDamage, 10, "",
                                       {{"goodguy_bolt", "Gun_Laser"}, {"goodguy_pip", "gun_spread"}});
    struct Case {
        const char* pilot;
        const char* weapon;
        bool pilotOnly, both, applies, appliesWhenSpecific;
    };
    // The flags are the expected results of usesThisPilot, usesThisPilotAndWeapon, then appliesTo
    // without and with pilotSpecific. For bolt with gun_spread the weapon is listed, but under
    // pip: appliesTo is true while the weapon alone decides, and false once pilot and weapon must
    // come from the same pair. The upper-case row shows that usesThisPilot minds case where the
    // other two do not.
    for (const Case& c : {Case{"goodguy_bolt", "gun_laser", true, true, true, true},
                          Case{"GOODGUY_BOLT", "GUN_LASER", false, true, true, true},
                          Case{"goodguy_bolt", "gun_spread", true, false, true, false},
                          Case{"goodguy_zed", "gun_laser", false, false, true, false},
                          Case{"goodguy_zed", "gun_rocket", false, false, false, false}}) {
        SCOPED_TRACE(std::string(c.pilot) + " " + c.weapon);
        ability.pilotSpecific = false;
        EXPECT_EQ(ability.usesThisPilot(c.pilot), c.pilotOnly);
        EXPECT_EQ(ability.usesThisPilotAndWeapon(c.pilot, c.weapon), c.both);
        EXPECT_EQ(ability.appliesTo(c.pilot, c.weapon), c.applies);
        ability.pilotSpecific = true;
        EXPECT_EQ(ability.appliesTo(c.pilot, c.weapon), c.appliesWhenSpecific);
    }
}

TEST_F(RosterTest, AnAbilitysSidekickComesBackToAFreeMountUnlessOthersDisplaceIt) {
    addAbility("shy_kit", AbilityType::ChibiSidekick, 0, "wingcat_shy").displacedByOtherSidekicks = true;
    run({"pilotability\tgoodguy_bolt\t1\tshy_kit"});
    game->currentCharacterKey = "goodguy_bolt";
    std::vector<std::string> asked;
    auto& hub = Tarnwick::NotificationServer::instance();
    hub.addObserver(game, "StartSpecificWingcatNotification",
                    [&](const engine::Value& id) { asked.push_back(id.asText()); });
    step();
    hub.postNotification("FirstPlayerInputNotification");
    // Both sidekick abilities are open at level 1, so the first input asks for both, in the order
    // of their pilotability lines.
    EXPECT_EQ(asked, (std::vector<std::string>{"wingcat_kit", "wingcat_shy"}));
    // Emptied so that the next comparison sees only what the free mount asks for: the kit again,
    // but not the shy one, which is marked as displaced by other sidekicks.
    asked.clear();
    hub.postNotification("AvailableWingcatSlotNotification");
    EXPECT_EQ(asked, std::vector<std::string>{"wingcat_kit"});
}

TEST_F(RosterTest, ExperienceCountsInTheRunAtOnceAndLevelsThePilotLater) {
    CharacterMeta& bolt = *roster->getCharacterInfo("goodguy_bolt");
    bolt.addXP(330, false);
    EXPECT_EQ(bolt.roundXP, 330);
    EXPECT_EQ(bolt.level, 1);
    step(50);  // 0.75 s
    EXPECT_EQ(bolt.level, 3) << "100 for level 2, then 200 for level 3";
    // Of the 330 XP, 100 pay for level 2 and leave 230, then 200 pay for level 3 and leave 30.
    // What remains is counted from the new level, not as a running total.
    EXPECT_EQ(bolt.xp, 30);
    EXPECT_TRUE(progression->shouldLevelUp);
    // The new level and the remaining XP are also saved for the player, under the pilot's id with
    // a suffix.
    EXPECT_EQ(EconomyController::playerIntForKey("goodguy_bolt_level"), 3);
    EXPECT_EQ(EconomyController::playerIntForKey("goodguy_bolt_xp"), 30);
    bolt.clearRoundXP();
    EXPECT_EQ(bolt.roundXP, 0);
}

TEST_F(RosterTest, BadLinesAreErrorsNotPilots) {
    // The failures are counted among information lines further down, so logging is opened to all
    // levels before the lines run.
    Tarnwick::VDebug::SetLogLevel(Tarnwick::LogLevel::All);
    // Four different mistakes: an id that is already defined, a line with too few fields, an
    // ability for an unknown pilot and an unknown ability for a known one.
    run({"enablecharacter\tgoodguy_pip\toriginalpack\tlocked\tforest\tship\t1\t1\tnone\t1",
         "enablecharacter\tgoodguy_short", "pilotability\tnobody\t1\treflexes",
         "pilotability\tgoodguy_pip\t1\tflying"});
    EXPECT_EQ(roster->totalCharacters(), 3);
    EXPECT_TRUE(roster->getCharacterInfo("goodguy_pip")->abilities.empty());
    int failed = 0;
    // The comparison adds 1 for a line that contains the text and 0 for one that does not.
    for (const auto& line : logged(engine::LogKind::information))
        failed += line.text.find("Command Failed") != std::string::npos;
    EXPECT_EQ(failed, 4);
}

}  // namespace
}  // namespace zorbly
