/*
 * Runs the launcher against a fake publisher that records the calls it gets, to pin the order of
 * the start-up, the exit answer and the objects that depend on an online switch. The fixture puts
 * the fake in place before any launcher exists, and launch() steps one frame so that the launcher
 * has started when a test takes over. Tests change the fake's answers or parameters before the
 * step or activation that reads them.
 */
#include "services/publisher/Tebu3SDKLauncher.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "services/fakes/FakePublisherSdk.hpp"
#include "services/outside/OutsideServices.hpp"
#include "services/publisher/Tebu3OnlineParameter.hpp"
#include "support/WorldFixture.hpp"

namespace zorbly {
namespace {

class Tebu3SDKLauncherTest : public testing_support::WorldFixture {
protected:
    // The publisher member is initialized before this body runs, so the fake installed here is
    // never null.
    Tebu3SDKLauncherTest() { OutsideServices::current().publisher = publisher; }
    Tebu3SDKLauncher& launch() {
        auto& launcher = world().createObject("Tebu3SDKLauncher").addComponent<Tebu3SDKLauncher>();
        step();
        return launcher;
    }
    std::shared_ptr<fakes::FakePublisherSdk> publisher = std::make_shared<fakes::FakePublisherSdk>();
};

TEST_F(Tebu3SDKLauncherTest, ThePublisherStartsOnlyOnceConsentIsAnsweredEvenWhenDeclined) {
    // Set before launch(), whose single step already shows the dialog. The answer is acted on one
    // step later, and declining passes "setConsent false" on but still leads to "init".
    publisher->consents = false;
    launch();
    EXPECT_EQ(publisher->calls, std::vector<std::string>{"showPrivacyDialog"});
    step();
    EXPECT_EQ(publisher->calls,
              (std::vector<std::string>{"showPrivacyDialog", "setUnderAge false", "setConsent false", "init",
                                        "initWithConfig", "setCallbacks", "submitUser"}));
    EXPECT_NE(Tebu3SDKLauncher::Instance(), nullptr);
}

TEST_F(Tebu3SDKLauncherTest, OnlyAnExitAnswerHoldingAOneQuits) {
    Tebu3SDKLauncher& launcher = launch();
    launcher.exitgame();
    publisher->exitAnswer("0");
    EXPECT_FALSE(world().quitRequested());
    publisher->exitAnswer("1");
    EXPECT_TRUE(world().quitRequested());
}

TEST_F(Tebu3SDKLauncherTest, AnOnlineSwitchShowsItsObjectOnlyWhileOn) {
    publisher->parameters["open_ui_whats_new"] = "true";
    engine::SceneObject& shown = world().createObject("WhatsNew");
    // The object is kept inactive while the component is added and given its key, so the key is
    // already there when activation makes the component look it up.
    shown.setActive(false);
    shown.addComponent<Tebu3OnlineParamRequirement>().key = "open_ui_whats_new";
    shown.setActive(true);
    EXPECT_TRUE(shown.isActive());

    engine::SceneObject& hidden = world().createObject("NoKey");
    hidden.setActive(false);
    // The key is left unset. Activating the object ends with it inactive again, with no frame
    // stepped in between.
    hidden.addComponent<Tebu3OnlineParamRequirement>();
    hidden.setActive(true);
    EXPECT_FALSE(hidden.isActive());
}

}  // namespace
}  // namespace zorbly
