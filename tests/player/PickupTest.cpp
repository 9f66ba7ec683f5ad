/*
 * Checks how weapon pickups change the plane's guns, when enemies and collectables drop, and when
 * the automatic dropper posts. The fixture joins a chain by key: a touched pickup draws an item
 * from a loot table, the item's event calls the gun battery, and the battery changes its firing
 * sequence, which the tests read back as text. The keys in the loot table, the environment value
 * and the item action must therefore agree. Drop rules are driven through text commands and
 * notifications.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/CommandDispatch.hpp"
#include "config/EnvironmentController.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "game/GameController.hpp"
#include "game/deterministic/DeterministicController.hpp"
#include "player/PlayerController.hpp"
#include "player/PlayerFixture.hpp"
#include "player/UpgradeController.hpp"
#include "player/guns/GunBattery.hpp"
#include "player/guns/SaturnMissiles.hpp"
#include "player/pickups/AutoDroppers.hpp"
#include "player/pickups/Powerup.hpp"
#include "player/pickups/PowerupController.hpp"
#include "world/factory/ObjectFactory.hpp"

namespace zorbly {
namespace {

/// The plane with three more weapons, the upgrade and pickup controllers and an object factory.
class PickupTest : public PlayerFixture {
protected:
    PickupTest() {
        addWeapon("weapon_double", "double", 2, true);
        addWeapon("weapon_side", "side", 1, false);
        // The overflow case expects the gun of this key beside a main gun, so the table needs it
        // as an entry.
        LootDropTableController::instance().addLootEntry("auto_upgrade_weapon_table", "weapon_side", 1);
        battery->setGunLevelNormal();

        engine::SceneObject& home = world().createObject("Home");
        factory = &world().createObject("Factory").addComponent<ObjectFactory>();
        factory->objectHome = &home;
        factory->bootstrap();
        engine::SceneObject& controllers = world().createObject("Controllers");
        controllers.addComponent<DeterministicController>();
        container = &world().createObject("Pickups");
        pickups = &controllers.addComponent<PowerupController>();
        pickups->powerupContainer = container;
        upgrades = &controllers.addComponent<UpgradeController>();
        ItemPowerupAction action;
        action.itemKey = "item_double_guns";
        upgrades->itemActions.push_back(action);
        // The listener goes on the element inside the vector, because the local action is a
        // separate object. This link turns the drawn item into a gun; without it slots 3 and 6
        // would stay single after a pickup.
        upgrades->itemActions.back().powerupEvent.addListener(
            engine::Ref<engine::Object>(&controllers),
            [this](const engine::Value&) { upgrades->activateGunWithName("weapon_double"); });
        pickups->bootstrap();
        // The environment value names the table, and the entry added to that table is the item key
        // of the action above. Changing one of these strings alone breaks the path from pickup to
        // gun.
        EnvironmentController::addEnvironmentValueForKey("weapons_by_count", "powerup weapons loot table");
        LootDropTableController::instance().addChunkedLootEntry("weapons_by_count", 0, "item_double_guns", 1);
        step();
        startRun();
    }
    void addWeapon(const std::string& key, const std::string& name, int level, bool mainGun) {
        WeaponPowerupGun weapon;
        weapon.powerupKey = key;
        weapon.gunTemplate = &gunTemplate(name, *shot, level, mainGun);
        battery->guns.push_back(weapon);
    }
    // Gives one text per slot, in slot order. A side gun follows its main gun in brackets, as in
    // double(Clone) [side(Clone)].
    std::vector<std::string> slots() const {
        std::vector<std::string> names;
        for (const auto& slot : battery->firingSequence) names.push_back(slot.description());
        return names;
    }
    engine::SceneObject& pickupTemplate() {
        engine::SceneObject& made = world().createTemplate("powerup_weapons");
        made.setTag("powerup");
        made.addComponent<PowerupWeapons>();
        made.addComponent<engine::SphereCollider>();
        return made;
    }
    ObjectFactory* factory = nullptr;
    PowerupController* pickups = nullptr;
    UpgradeController* upgrades = nullptr;
    engine::SceneObject* container = nullptr;
};

TEST_F(PickupTest, GunsArePlacedInStridesOfThreeAndOverflowToASideGun) {
    std::vector<std::string> base(10, "single(Clone)");
    EXPECT_EQ(slots(), base);
    // Keys match whatever their case: this call and the next both count, filling slots 3 and 6.
    battery->activateGunWithName("WEAPON_DOUBLE");
    battery->activateGunWithName("weapon_double");
    EXPECT_EQ(slots()[3], "double(Clone)");
    EXPECT_EQ(slots()[6], "double(Clone)");
    // Stepping by three through ten slots visits 3, 6, 9, 2, 5, 8, 1, 4, 7 and 0, each once
    // because 3 and 10 share no factor. Two calls above and eight here make ten, so slot 0 is
    // filled last.
    for (int i = 0; i < 8; ++i) battery->activateGunWithName("weapon_double");
    EXPECT_EQ(slots()[0], "double(Clone)");
    // Every slot holds this very gun now: the next one overflows to a side-along gun, beside the
    // main gun of the next slot in the stride.
    battery->activateGunWithName("weapon_double");
    EXPECT_EQ(slots()[3], "double(Clone) [side(Clone)]");
    battery->activateGunWithName("weapon_single_gun");  // the default gun is never matched by key
    // Slot 6 is next in the stride, so an accepted call would have left a side gun here.
    EXPECT_EQ(slots()[6], "double(Clone)");
    battery->setGunLevelNormal();
    EXPECT_EQ(slots(), base);
}

TEST_F(PickupTest, AWeaponPickupUpgradesOnceAndComesBackFreshFromThePool) {
    engine::SceneObject& pattern = pickupTemplate();
    // Both lives draw from one pattern, so the second must accept a contact again after the first
    // has been used up.
    for (int life = 0; life < 2; ++life) {
        engine::SceneObject* pickup = factory->pooledObject(&pattern);
        ASSERT_NE(pickup, nullptr);
        pickup->transform().setParent(&container->transform());
        step();
        auto* box = pickup->getComponent<engine::SphereCollider>();
        player->contactEntered(*box);
        player->contactEntered(*box);  // two contacts in one frame apply it once
        EXPECT_EQ(pickups->powerupsPickedUp, life + 1);
        step(30);
        EXPECT_FALSE(pickup->isActive());  // back in its pool 0.3 s later
    }
    // One activation per life: slot 3 from the first, slot 6 from the second.
    EXPECT_EQ(slots()[3], "double(Clone)");
    EXPECT_EQ(slots()[6], "double(Clone)");
    EXPECT_FLOAT_EQ(missiles->baseMissileDamage, 6);
}

TEST_F(PickupTest, TheDropRulesMarkOneEnemyKeepCollectablesAndClearTheRun) {
    pickups->markNextEnemyForPowerup();
    pickups->markNextEnemyForPowerup();
    EXPECT_TRUE(pickups->planeShouldDropPowerup());
    EXPECT_FALSE(pickups->planeShouldDropPowerup());  // twice marks one enemy

    CommandDispatch::execute("enableTerrainCollectable\tgrass_table\tleaf_loot\tleaf_carrier\t40\t\tleaves");
    CommandDispatch::execute(
        "enableTerrainCollectable\tgrass_table\tleaf_loot\tleaf_carrier_2\t30\t\tleaves");
    CommandDispatch::execute("enableCharacterCollectable\tcowpoke\that_loot\that_carrier\t20\t\thats");
    // The terrain key travels as the notification's value and must equal the first argument of the
    // terrain commands.
    Tarnwick::NotificationServer::instance().postNotification("TerrainDidChangeNotification",
                                                              std::string("grass_table"));
    EXPECT_FLOAT_EQ(pickups->spawnIntervalForCurrentTerrain(), 30);  // the second definition holds
    game->currentCharacterKey = "cowpoke";
    EXPECT_EQ(pickups->collectableToSpawn()->itemID, "hat_carrier");  // the pilot's wins
    EXPECT_TRUE(pickups->shouldDropCollectable());

    engine::SceneObject* pickup = factory->pooledObject(&pickupTemplate());
    pickup->transform().setParent(&container->transform());
    // The count follows the notification alone; no contact with the pickup is needed.
    Tarnwick::NotificationServer::instance().postNotification("PowerupWasPickedUp");
    EXPECT_EQ(pickups->powerupsPickedUp, 1);
    Tarnwick::NotificationServer::instance().postNotification("GameShouldClearNotification");
    EXPECT_EQ(pickups->powerupsPickedUp, 0);
    // No frame is stepped after the post, so the clear must empty the container at once. The
    // pickup is still read below, so it has to be switched off rather than destroyed.
    EXPECT_EQ(container->transform().childCount(), 0u);
    EXPECT_FALSE(pickup->isActive());
}

TEST_F(PickupTest, ThePowerupDropperPostsWithinItsSpreadAndThenEveryInterval) {
    auto& dropper = world().createObject("Dropper").addComponent<PowerupAutoDropper>();
    std::vector<double> posted;
    Tarnwick::NotificationServer::instance().addObserver(
        dropper.objectRef(), "SpawnPowerupNotification",
        [this, &posted] { posted.push_back(world().time()); });
    double start = world().time();
    dropper.startDropping(30, 5);
    // This is 75 s at 60 frames a second. The first post falls within 5 s, the second between 25
    // and 40 s, the third between 50 and 75 s, and a fourth no sooner than 75 s, hence three.
    step(60 * 75);
    ASSERT_EQ(posted.size(), 3u);
    EXPECT_LE(posted[0] - start, 5.05);
    for (std::size_t i = 1; i < posted.size(); ++i) {
        EXPECT_GE(posted[i] - posted[i - 1], 24.95);
        EXPECT_LE(posted[i] - posted[i - 1], 35.05);
    }
    dropper.rateMultiplier = 0;  // no drops to speak of
    dropper.startDropping(30, 5);
    posted.clear();
    step(60 * 75);
    // The first post depends on the spread and still comes, while a multiplier of 0 holds back the
    // later ones. A count of one also shows that the second start replaced the earlier schedule.
    EXPECT_EQ(posted.size(), 1u);
}

}  // namespace
}  // namespace zorbly
