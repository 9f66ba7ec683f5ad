/*
 * Checks what a run start does with boosts, modifiers and the shield, and how the boost slot's
 * display slides. The fixture builds an upgrade controller with four item actions and listens to
 * their events and to the banner notification, so each test reads the outcome from two recorded
 * lists, in the order things happened. Tests put the situation in place first, through stored
 * strings, hooks or environment values, then call the controller and compare. The lists grow
 * through a test unless it clears them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/EnvironmentController.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "game/deterministic/DeterministicController.hpp"
#include "player/Health.hpp"
#include "player/PlayerFixture.hpp"
#include "player/PlayerHooks.hpp"
#include "player/UpgradeController.hpp"

namespace zorbly {
namespace {

/// The plane with an upgrade controller whose item actions record what they power, in order.
class UpgradeTest : public PlayerFixture {
protected:
    UpgradeTest() {
        engine::SceneObject& controllers = world().createObject("Upgrades");
        controllers.addComponent<DeterministicController>();
        upgrades = &controllers.addComponent<UpgradeController>();
        for (const auto& [key, count, banner] :
             std::vector<std::tuple<std::string, int, std::string>>{{"item_single_gun", 1, ""},
                                                                    {"item_double_guns", 2, "BOOST_DOUBLE"},
                                                                    {"item_wide_gun", 1, ""},
                                                                    {"item_chainsaw_bayonet", 1, ""}}) {
            ItemPowerupAction action;
            action.itemKey = key;
            action.powerupCount = count;
            action.statusBannerKey = banner;
            upgrades->itemActions.push_back(action);
        }
        // The listeners are added by reference to the stored actions once all four are in the
        // vector, so no later growth moves an action that is being listened to. Each listener
        // keeps its own copy of the key, and an action with a count of 2 shows up as two entries
        // in the list.
        for (ItemPowerupAction& action : upgrades->itemActions)
            action.powerupEvent.addListener(
                engine::Ref<engine::Object>(&controllers),
                [this, key = action.itemKey](const engine::Value&) { powered.push_back(key); });
        Tarnwick::NotificationServer::instance().addObserver(
            &controllers, "ShowLocalizedStatusBannerNotification",
            [this](const engine::Value& key) { banners.push_back(key.asText()); });
        // The single gun has to be unlocked here: it is the boost that the first test expects in
        // place of a locked one.
        EconomyController::unlockItem("item_single_gun");
        step();
    }
    // Sets both ways of asking about modifiers, the ordered list and the question by name, from
    // the same names so that they agree. Each hook holds its own copy, because the parameter is
    // gone when the hooks are called. Names must match exactly, case included.
    void runDailyMission(std::vector<std::string> modifiers) {
        PlayerHooks::current().dailyMissionIsCurrent = [] { return true; };
        PlayerHooks::current().dailyMissionModifiers = [modifiers] { return modifiers; };
        PlayerHooks::current().modifierIsActive = [modifiers](std::string_view name) {
            return std::ranges::find(modifiers, name) != modifiers.end();
        };
    }

    UpgradeController* upgrades = nullptr;
    std::vector<std::string> powered;
    std::vector<std::string> banners;
};

TEST_F(UpgradeTest, TheRunStartPowersTheSelectedBoostAndPutsBackALockedOne) {
    EconomyController::setPlayerStringForKey("slot item selected", "item_double_guns");
    upgrades->resetUpgrade();
    EXPECT_EQ(powered, std::vector<std::string>{"item_single_gun"}) << "the double guns are locked";
    EXPECT_EQ(EconomyController::playerStringForKey("slot item selected"), "item_single_gun");
    EXPECT_TRUE(banners.empty());

    EconomyController::unlockItem("item_double_guns");
    // The key is stored in mixed case on purpose: the selection must still find the action listed
    // as "item_double_guns".
    EconomyController::setPlayerStringForKey("slot item selected", "ITEM_Double_Guns");
    powered.clear();
    upgrades->resetUpgrade();
    EXPECT_EQ(powered, (std::vector<std::string>{"item_double_guns", "item_double_guns"}));
    // The power-up fires twice for a count of 2, but the banner comes once for the whole action.
    EXPECT_EQ(banners, std::vector<std::string>{"BOOST_DOUBLE"});

    UpgradeController::suppressUpgradeStatus() = true;
    upgrades->resetUpgrade();
    // The banner list was not cleared, so a size still at 1 means that this third start added
    // none.
    EXPECT_EQ(banners.size(), 1u) << "a daily mission's set-up keeps the banners back";
    EXPECT_EQ(health->maxShield, 0) << "an ordinary run: one hit kills";
}

TEST_F(UpgradeTest, ADailyMissionGetsItsModifiersInOrderButNeverTheSelectedBoost) {
    // The selected gun is unlocked, so its absence from the powered list below comes from the
    // daily mission and not from a lock.
    EconomyController::setPlayerStringForKey("slot item selected", "item_single_gun");
    runDailyMission({"GunSuperZorbly", "", "BoostStartWithChainsaw", "ShieldStartWith"});
    // Starting from 2 and 0 makes both expectations of 1 below prove a change: the most is lowered
    // and the shield itself is raised.
    health->maxShield = 2;
    health->shield = 0;
    upgrades->resetUpgrade();
    // The order of the modifiers is part of what is checked. The chainsaw has a count of 1, so its
    // two entries are two separate power-ups, and the empty modifier name adds nothing.
    EXPECT_EQ(powered, (std::vector<std::string>{"item_double_guns", "item_double_guns", "item_wide_gun",
                                                 "item_chainsaw_bayonet", "item_chainsaw_bayonet"}));
    EXPECT_EQ(health->maxShield, 1);
    EXPECT_EQ(health->shield, 1) << "the modifiers end with a restart";
    EXPECT_EQ(upgrades->lastModifierUpgradeFrame, world().frameCount());
}

TEST_F(UpgradeTest, TheAutoplayerKeepsItsShieldAndAStartBoostComesFromItsTable) {
    EnvironmentController::addEnvironmentValueForKey("YES", "startAutoPlayerAutomatically");
    // With a single entry in the table, the draw can have one outcome, which keeps the test
    // repeatable.
    LootDropTableController::instance().addLootEntry("boostsstartwithany", "item_wide_gun", 1);
    runDailyMission({"ShieldStartWith", "BoostStartWithAny"});
    health->maxShield = 2;
    upgrades->ApplyGameStartModifiers();
    EXPECT_EQ(health->maxShield, 2) << "neither the run start nor the shield modifier touch it";
    EXPECT_EQ(powered, std::vector<std::string>{"item_wide_gun"});
}

TEST_F(UpgradeTest, GunNoneStartsTheRunWithoutABoostAndUnknownItemsDoNothing) {
    PlayerHooks::current().modifierIsActive = [](std::string_view name) { return name == "GunNoneToStart"; };
    upgrades->resetUpgrade();
    EXPECT_TRUE(powered.empty());
    upgrades->powerUpWithID("item_nothing_like_it");
    EXPECT_TRUE(powered.empty());
    EXPECT_EQ(upgrades->allItemActions().front(), "item_single_gun");
}

TEST_F(UpgradeTest, TheSlotDisplaySlidesAtItsOwnHeightAndHidesWhenOut) {
    engine::SceneObject& display = world().createObject("Slot");
    engine::SceneObject& geometry = world().createObject("Geometry");
    geometry.transform().setParent(&display.transform());
    // The height of 0.5 differs from the 9 in the movement below, so the test can tell that the
    // slide leaves the geometry's own height alone.
    geometry.transform().setLocalPosition({0, 0.5f, 0});
    auto& mover = display.addComponent<UpgradeMover>();
    mover.geometry = &geometry;
    mover.movement = {3, 9, 0};
    step();
    Tarnwick::NotificationServer::instance().postNotification("UpgradeSlotShouldShow");
    step();
    // One frame after the notification the slide has barely begun: it starts at the movement's x
    // of 3 and heads for 0, hence the wide tolerance.
    EXPECT_NEAR(geometry.transform().localPosition().x, 3, 0.2f);
    EXPECT_FLOAT_EQ(geometry.transform().localPosition().y, 0.5f);
    step(40);
    EXPECT_NEAR(geometry.transform().localPosition().x, 0, 1e-4f);
    Tarnwick::NotificationServer::instance().postNotification("UpgradeSlotShouldHide");
    step(40);
    EXPECT_NEAR(geometry.transform().localPosition().x, 3, 1e-4f);
    EXPECT_FLOAT_EQ(geometry.transform().localPosition().y, 0.5f);
    // The geometry is switched off as well as moved away once it has slid out.
    EXPECT_FALSE(geometry.isActive());
}

}  // namespace
}  // namespace zorbly
