/*
 * Checks when a new player's gift of 300 golden tickets is paid, by posting the game's
 * notifications and reading the balance. Two events can trigger it, the tutorial's end and the
 * building of the hangar, and the save has to remember the payment across launches.
 */
#include "player/FirstPlayTickets.hpp"

#include <gtest/gtest.h>

#include "config/EnvironmentController.hpp"
#include "economy/player/EconomyController.hpp"
#include "economy/player/EconomyLaunch.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"

namespace zorbly {
namespace {

using E = EconomyController;

/// Launches with the first-play tickets set to 300 and the gift's component in the scene.
class FirstPlayTicketsTest : public testing::EconomyLaunch {
protected:
    // Each call is a fresh launch, so the value and the component are set up again, and gift
    // points to the newest component.
    void start() {
        launch();
        EnvironmentController::addEnvironmentValueForKey("300", "goldenTicketsToGiveFirstPlay");
        gift = &device->world().createObject("Gift").addComponent<FirstPlayTickets>();
        step();
    }
    void post(const char* name) { Tarnwick::NotificationServer::instance().postNotification(name); }
    FirstPlayTickets* gift = nullptr;
};

TEST_F(FirstPlayTicketsTest, TheTutorialsEndPaysOnceAndTheTicketsAreNeverConvertedAgain) {
    start();
    post("TutorialDidCompleteNotification");
    EXPECT_EQ(E::playerGoldenTickets(), 300);
    post("TutorialDidCompleteNotification");
    EXPECT_EQ(E::playerGoldenTickets(), 300) << "paid once";
    post("CheckForTicketConversion");
    // A conversion would turn 300 into 30000.
    EXPECT_EQ(E::playerGoldenTickets(), 300) << "already in the new count: not multiplied by 100";
    start();  // a new launch over the same save
    // The component is new here, so the refusal can come only from what was saved.
    EXPECT_FALSE(gift->payIfDue());
    post("CheckForTicketConversion");
    EXPECT_EQ(E::playerGoldenTickets(), 300);
}

TEST_F(FirstPlayTicketsTest, APlayerPastTheTutorialIsPaidWhenTheHangarIsBuiltAndANewOneIsNot) {
    start();
    post("spaceOutCharacterHeadBuildingDidComplete");
    EXPECT_EQ(E::playerGoldenTickets(), 0) << "still to play the tutorial";
    // The same notification now pays, so this saved answer alone decides it.
    E::setPlayerStringForKey("hasSeenTutorial", "YES");
    post("spaceOutCharacterHeadBuildingDidComplete");
    EXPECT_EQ(E::playerGoldenTickets(), 300);
}

}  // namespace
}  // namespace zorbly
