/*
 * Checks the pilot's special, the two sidekick mounts and the shield at the start of a run, all in
 * the world built in code. The special is watched through a probe on the same object that counts
 * messages, while the sidekick and shield tests read the components' state directly. A clear
 * reaches the sidekicks through the notification server.
 */
#include <gtest/gtest.h>

#include "config/EnvironmentController.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "player/CharacterSpecials.hpp"
#include "player/Health.hpp"
#include "player/PlayerController.hpp"
#include "player/PlayerFixture.hpp"
#include "player/UpgradeController.hpp"
#include "player/sidekicks/Wingman.hpp"

namespace zorbly {
namespace {

/// Counts the messages a special sends to its object.
class SpecialProbe : public engine::Component {
public:
    int starts = 0;
    int ends = 0;
    // The special reaches its object by operation name, so both methods are registered under the
    // exact names it sends. Without them the counts would stay at 0.
    static void describe(engine::Type<SpecialProbe>& type) {
        type.operation<&SpecialProbe::specialShouldStart>("specialShouldStart")
            .operation<&SpecialProbe::specialShouldEnd>("specialShouldEnd");
    }
    void specialShouldStart() { ++starts; }
    void specialShouldEnd() { ++ends; }
};
ENGINE_REGISTER(SpecialProbe);

using SpecialsAndSidekicksTest = PlayerFixture;

TEST_F(SpecialsAndSidekicksTest, ASpecialStartsOnceForItsPilotAndEndsForAnother) {
    engine::SceneObject& object = world().createObject("Special");
    auto& special = object.addComponent<SpecialCharacter>();
    special.characterID = "cowpoke";
    auto& probe = object.addComponent<SpecialProbe>();
    special.startSpecial("cowpoke");
    // The same pilot again while the special is active changes nothing, so the count stays at 1.
    special.startSpecial("cowpoke");
    EXPECT_EQ(probe.starts, 1);
    // The whole ID is compared; sharing the start "cowpoke" is not a match.
    special.startSpecial("cowpoke_gold");  // a gold pilot is another pilot
    EXPECT_EQ(probe.ends, 1);
    EXPECT_FALSE(special.specialIsActive);
    // Ending a special that is no longer active sends no second message.
    special.endSpecial();
    EXPECT_EQ(probe.ends, 1);
}

TEST_F(SpecialsAndSidekicksTest, AThirdSidekickReplacesTheOneWithLessLifeAndAClearSendsOneAway) {
    engine::SceneObject& mounts = world().createObject("Mounts");
    auto& controller = mounts.addComponent<WingmanController>();
    controller.spawnPoint = &world().createObject("Spawn");
    controller.leftWingmanMount = &world().createObject("Left");
    controller.rightWingmanMount = &world().createObject("Right");
    step();
    auto make = [this](const char* name, float life) {
        engine::SceneObject& made = world().createObject(name);
        auto& wingman = made.addComponent<Wingman>();
        // The sidekicks are made by hand and mounted directly, so the test marks them active
        // itself.
        wingman.wingmanActive = true;
        wingman.timeToLive = life;
        return &wingman;
    };
    Wingman* first = make("first", 20);
    Wingman* second = make("second", 10);
    Wingman* third = make("third", 20);
    controller.mountNewWingman(*first);
    controller.mountNewWingman(*second);
    // Both mounts are taken, left with 20 s to live and right with 10 s, so the newcomer takes the
    // right one.
    controller.mountNewWingman(*third);
    EXPECT_EQ(controller.leftWingman.get(), first);
    EXPECT_EQ(controller.rightWingman.get(), third);  // the shorter life left
    EXPECT_FALSE(second->wingmanActive);
    Tarnwick::NotificationServer::instance().postNotification("GameShouldClearNotification");
    EXPECT_FALSE(controller.leftWingman);
    EXPECT_EQ(controller.rightWingman.get(), third);
    // 70 frames leave ten to spare beyond the 60 of the flight out.
    step(70);  // the one sent away flies out for a second and goes
    EXPECT_EQ(world().find("first"), nullptr);
}

TEST_F(SpecialsAndSidekicksTest, AnOrdinaryRunStartsWithoutAShieldMaximum) {
    auto& upgrades = world().createObject("Upgrades").addComponent<UpgradeController>();
    // Only the maximum drops to 0 here. The shield of 2 stays above it until restart brings it
    // down to 0.
    upgrades.ApplyGameStartModifiers();
    EXPECT_EQ(health->maxShield, 0);
    EXPECT_EQ(health->shield, 2);  // the current shield is left to the next restart
    health->restart();
    EXPECT_EQ(health->shield, 0);
}

}  // namespace
}  // namespace zorbly
