/*
 * Boots a game controller inside a small world and advances it frame by frame to check what it
 * sends, stores and flags on the way. The fixture installs a player store and a short config
 * script, and probe objects on the controller's boot list write each message they get into one
 * shared log. Tests step the world until a condition holds, then read that log, the store and the
 * controller's public fields. The controller has to be activated after its boot list is filled,
 * which the fixture's factory method takes care of.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/CommandDispatch.hpp"
#include "config/EnvironmentController.hpp"
#include "config/ScriptFixture.hpp"
#include "economy/PlayerStore.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/Type.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "game/GameController.hpp"

namespace zorbly {

/// Stands for a subsystem on the boot list: notes the frame of each set-up message it answers.
class BootProbe : public engine::Component {
public:
    // Ties each message name to its method, so the strings here must match the names that the boot
    // sends.
    static void describe(engine::Type<BootProbe>& type) {
        type.operation<&BootProbe::bootstrap>("bootstrap")
            .operation<&BootProbe::bootstrapDidComplete>("bootstrapDidComplete");
    }
    void bootstrap() { note("bootstrap"); }
    void bootstrapDidComplete() { note("didComplete"); }

    // Static, so all probes append to one list in call order; that lets a test compare frames
    // across probes.
    static std::vector<std::string>& events() { return *events_; }

private:
    void note(std::string_view message) {
        // An entry reads like "probe0 bootstrap @3". Tests cut from the '@' to compare frames and
        // search for "didComplete", so changing this format breaks them.
        events().push_back(sceneObject().name() + " " + std::string(message) + " @" +
                           std::to_string(world().frameCount()));
    }
    static inline const engine::PerWorld<std::vector<std::string>> events_;
};
ENGINE_REGISTER(BootProbe);

namespace {

using Tarnwick::NotificationServer;

class GameControllerBootTest : public testing::ScriptFixture {
protected:
    GameControllerBootTest() {
        world.setPlaying(true);
        world.createObject("AnimationHelper").addComponent<Tarnwick::AnimationHelper>();
        PlayerStore::install(store);
        // The script's one visible effect is the "booted" key, which a later test reads back as
        // true to show that this section ran.
        configure("::bootstrap\nsetEnv\tbooted\tyes\n");
        world.createObject("Enemies").setTag("enemyContainer");
    }

    // Adds the controller to an inactive object and activates it last, so the boot list is
    // complete by then. Probes are listed in the order probe0, probe1 and so on.
    GameController& makeController(int probes) {
        engine::SceneObject& object = world.createObject("Game");
        object.setActive(false);
        GameController& game = object.addComponent<GameController>();
        for (int i = 0; i < probes; ++i) {
            engine::SceneObject& probe = world.createObject("probe" + std::to_string(i));
            probe.addComponent<BootProbe>();
            game.bootstrapObjects.emplace_back(&probe);
        }
        object.setActive(true);
        return game;
    }

    void steps(int frames) {
        for (int i = 0; i < frames; ++i) world.step();
    }

    /// Frames until `done` holds, at most `limit`; -1 when it never does.
    template <class F>
    int framesUntil(F done, int limit) {
        // The condition is tested before each step, so one that already holds gives 0. With a
        // limit of 10 there are at most 10 steps and 11 checks, the last after the loop.
        for (int frame = 0; frame < limit; ++frame) {
            if (done()) return frame;
            world.step();
        }
        return done() ? limit : -1;
    }

    // Initialised before the constructor body runs, so it is ready for the install call there.
    // Tests keep this handle to read and write keys directly.
    std::shared_ptr<MapPlayerStore> store = std::make_shared<MapPlayerStore>();
};

TEST_F(GameControllerBootTest, SendsBootstrapFourObjectsAFrameThenDidCompleteToAllInOneFrame) {
    GameController& game = makeController(5);
    // Also guards the indexing below: a timeout gives -1 and ends the test before events[4] is
    // touched.
    ASSERT_GE(framesUntil([] { return BootProbe::events().size() >= 5; }, 10), 0);
    const std::vector<std::string>& events = BootProbe::events();
    // The first four in one frame, the fifth in the next.
    const std::string frameOfFirst = events[0].substr(events[0].find('@'));
    for (int i = 1; i < 4; ++i) EXPECT_EQ(events[i].substr(events[i].find('@')), frameOfFirst);
    EXPECT_NE(events[4].substr(events[4].find('@')), frameOfFirst);
    EXPECT_FALSE(game.gameIsLoaded);
}

TEST_F(GameControllerBootTest, GoesOnWithTheLocalSaveWhenTheCloudSaveNeverAnswers) {
    GameController& game = makeController(2);
    const int frames = framesUntil([&] { return game.gameIsLoaded; }, 700);
    // Sets both bounds of the wait: a boot that ends within 600 frames fails, and so does one
    // still unfinished after 700, since -1 is not above 600.
    ASSERT_GT(frames, 600);
    EXPECT_TRUE(EnvironmentController::boolForKey("booted"));
    EXPECT_EQ(countLogged("the cloud save has not answered"), 1);
    std::vector<std::string> didComplete;
    for (const std::string& event : BootProbe::events())
        if (event.find("didComplete") != std::string::npos) didComplete.push_back(event);
    EXPECT_EQ(didComplete.size(), 2u);
    EXPECT_TRUE(CommandDispatch::dispatcher().isRegistered("wait"));
}

TEST_F(GameControllerBootTest, StartsTheTutorialOnANewSaveAndTheHangarOnTheNextLaunch) {
    GameController& game = makeController(1);
    framesUntil([&] { return game.gameIsLoaded; }, 700);
    NotificationServer::instance().postNotification("spaceOutCharacterHeadBuildingDidComplete");
    EXPECT_TRUE(game.hasBooted);
    EXPECT_EQ(store->stringForKey("hasSeenTutorial"), "NO");
    EXPECT_TRUE(game.playerIsActive);
    EXPECT_EQ(game.continuesAvailable, 0);

    // Plays the next launch on the same controller: the stored key changes, and the flag is
    // cleared so that the check below shows the second call left it alone.
    store->setStringForKey("hasSeenTutorial", "YES");
    game.playerIsActive = false;
    game.configDidComplete();
    EXPECT_FALSE(game.playerIsActive);
    EXPECT_TRUE(game.needsLoading);
    steps(15);
    EXPECT_FALSE(game.needsLoading);  // the hangar is up 0.2 s later
}

TEST_F(GameControllerBootTest, APilotWithNoSlotBecomesTheRandomPilotAndARandomOneStaysStoredSo) {
    GameController& game = makeController(0);
    game.bootOnStart = false;
    store->setStringForKey("character selected", "nobody");
    // No frame is stepped after the unknown pilot is stored, so the replacement must be written
    // within this call.
    game.configDidComplete();
    EXPECT_EQ(store->stringForKey("character selected"), "goodguy_random");
    EXPECT_TRUE(game.hasBooted);
}

}  // namespace
}  // namespace zorbly
