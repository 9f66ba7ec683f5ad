/*
 * Checks the world as a whole: references to destroyed objects, exceptions in callbacks, state
 * kept per world, scenes that replace one another and settings that reach the disk. Where order
 * matters, a test steps, loads or quits and compares the journal, into which probes write their
 * callbacks, with the exact lines expected. The scene tests run over a content folder written
 * beforehand, and the settings test makes a new world for each way of leaving.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/FileSystem.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/scene/ObjectRegistry.hpp"
#include "engine/scene/Probe.hpp"
#include "support/WorldFixture.hpp"

namespace scene_tests {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::World;
using ::testing::ElementsAre;

class Follower final : public engine::Component {
public:
    Ref<SceneObject> leader;
    // With the leader gone, leader-> throws MissingReference out of update.
    void update() override { transform().setPosition(leader->transform().position()); }
};

using Worlds = testing_support::WorldFixture;

TEST_F(Worlds, ARefReadsNoneOnceItsTargetIsGoneEvenWhenTheSlotIsReused) {
    SceneObject& target = world().createObject("target");
    const Ref<SceneObject> ref(&target);
    const Ref<SceneObject> none;
    EXPECT_TRUE(ref);
    EXPECT_TRUE(none.isNone());
    world().destroyImmediate(target);
    EXPECT_TRUE(ref.isNone());
    EXPECT_EQ(ref, none);
    // Created right after the destruction, so that it takes the slot just freed; the old reference
    // must not come to mean this object.
    SceneObject& next = world().createObject("next");
    EXPECT_EQ(next.slot(), ref.slot()) << "the slot is reused";
    EXPECT_TRUE(ref.isNone()) << "but not the generation";
    EXPECT_THROW(ref->name(), engine::MissingReference);
}

TEST_F(Worlds, GoingThroughNoneIsCaughtAtTheCallbackAndLoggedWithThePath) {
    SceneObject& leader = world().createObject("leader");
    SceneObject& holder = world().createObject("holder");
    SceneObject& follower = world().createObject("follower", &holder.transform());
    follower.addComponent<Follower>().leader = &leader;
    Probe& witness = probeOn(world(), "witness");
    step();
    world().destroy(leader);
    step(2);
    expectFailures(1);
    const auto exceptions = logged(engine::LogKind::exception);
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_EQ(exceptions[0].context, "/holder/follower:Follower");
    EXPECT_EQ(exceptions[0].detail, "MissingReference");
    EXPECT_NE(exceptions[0].text.find("SceneObject"), std::string::npos) << exceptions[0].text;
    // One step before the leader goes and two after make three updates, so the follower's
    // exception cost the witness none.
    EXPECT_EQ(journal().count("witness:update"), 3u) << "the frame goes on";
    EXPECT_TRUE(witness.isAlive());
}

struct Counter {
    int value = 0;
};

TEST(PerWorldState, StartsAfreshWithEachWorldAndTwoCanLiveAtOnce) {
    // One object for both worlds: the value it gives depends on which world is current.
    static engine::PerWorld<Counter> counter;
    World first(engine::Platform::forTests());
    World second(engine::Platform::forTests());
    {
        World::Scope scope(first);
        counter->value = 3;
        EXPECT_EQ(&World::current(), &first);
        {
            // The inner scope makes the second world current and, on its end, gives the place back
            // to the first, whose 3 is untouched.
            World::Scope inner(second);
            EXPECT_EQ(counter->value, 0);
            counter->value = 8;
        }
        EXPECT_EQ(counter->value, 3);
    }
    EXPECT_EQ(counter.in(second).value, 8);
    EXPECT_EQ(World::currentOrNull(), nullptr);
    EXPECT_THROW(World::current(), std::logic_error);
}

// A scene in a content folder of the test's own.
class Scenes : public ::testing::Test {
protected:
    Scenes() {
        engine::Platform platform = engine::Platform::forTests();
        // Kept in a member because the platform is moved into the world below, while write() still
        // needs the path.
        folder = platform.dataFolder + "/content";
        platform.contentFolder = folder;
        write("scenes/first.jsonc", R"({ "scene": [
            { "name": "Kept", "components": [{ "type": "Probe", "label": "kept" }] },
            { "name": "Dropped", "components": [{ "type": "Probe", "label": "dropped", "partner": "/Kept" }] } ] })");
        write("scenes/second.jsonc",
              R"({ "scene": [ { "name": "Next", "components": [{ "type": "Probe", "label": "next" }] } ] })");
        world = std::make_unique<World>(std::move(platform));
        scope = std::make_unique<World::Scope>(*world);
    }
    ~Scenes() override {
        // The scope refers to the world and has to end before it.
        scope.reset();
        world.reset();
    }
    void write(const std::string& path, const std::string& text) const {
        // An ofstream creates the file but not the folders above it.
        std::filesystem::create_directories(std::filesystem::path(folder + "/" + path).parent_path());
        std::ofstream(folder + "/" + path) << text;
    }
    std::string folder;
    std::unique_ptr<World> world;
    std::unique_ptr<World::Scope> scope;
};

TEST_F(Scenes, ALoadedSceneWakesInOrderAndTheNextReplacesItButForKeptObjects) {
    world->loadScene("scenes/first");
    EXPECT_EQ(world->sceneName(), "scenes/first");
    // Loading wakes and enables at once; start waits for the next step.
    EXPECT_THAT(journal().lines,
                ElementsAre("kept:awake", "kept:onEnable", "dropped:awake", "dropped:onEnable"));
    SceneObject* kept = world->find("/Kept");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(world->find("/Dropped")->getComponent<Probe>()->partner.get(), kept);
    kept->keepAcrossScenes();
    journal().lines.clear();
    const engine::SceneLoad load = world->loadSceneAsync("scenes/second");
    // The load waits for the end of the next step: the old scene still gets its whole frame, then
    // goes, and the new one wakes without an update.
    EXPECT_FALSE(load.isDone());
    world->step();
    EXPECT_TRUE(load.isDone());
    EXPECT_EQ(world->sceneName(), "scenes/second");
    EXPECT_THAT(journal().lines,
                ElementsAre("kept:start", "dropped:start", "kept:fixedUpdate", "dropped:fixedUpdate",
                            "kept:update", "dropped:update", "kept:lateUpdate", "dropped:lateUpdate",
                            "dropped:onDisable", "dropped:onDestroy", "next:awake", "next:onEnable"));
    EXPECT_EQ(world->find("/Kept"), kept);
    EXPECT_EQ(world->roots().size(), 2u);
    EXPECT_EQ(world->caughtFailures(), 0);
}

// Thousands of roots go in their order, first root first, at a cost linear in their number, when
// the next scene replaces them and when the game quits.
TEST_F(Scenes, AllRootsGoInTheirOrderAtACostLinearInTheirNumber) {
    constexpr int count = 3000;
    // Takes the lines by value and appends to that copy, a disable and a destroy for each label in
    // turn.
    const auto ending = [](const std::vector<std::string>& labels, std::vector<std::string> lines) {
        for (const std::string& label : labels) {
            lines.push_back(label + ":onDisable");
            lines.push_back(label + ":onDestroy");
        }
        return lines;
    };
    std::vector<std::string> labels;
    for (int i = 0; i < count; ++i) labels.push_back(std::to_string(i));
    probeOn(*world, "kept").sceneObject().keepAcrossScenes();
    for (const std::string& label : labels) probeOn(*world, label);
    // Created last and moved to the front, so that root order and creation order differ.
    probeOn(*world, "first").transform().setAsFirstSibling();
    world->step();
    const engine::detail::ObjectRegistry& registry = world->objects();

    journal().lines.clear();
    std::size_t moves = registry.rootMoves();
    world->loadScene("scenes/second");
    // The bound is 6000 moves. Closing the gap after each removal from the front would cost about
    // 3000 * 3000 / 2, or 4.5 million.
    EXPECT_LE(registry.rootMoves() - moves, 2u * count);
    labels.insert(labels.begin(), "first");
    std::vector<std::string> expected = ending(labels, {});
    expected.insert(expected.end(), {"next:awake", "next:onEnable"});
    EXPECT_EQ(journal().lines, expected);
    ASSERT_EQ(world->roots().size(), 2u);
    EXPECT_EQ(world->roots()[0]->name(), "kept");
    engine::Transform& next = world->roots()[1]->transform();
    EXPECT_EQ(next.siblingIndex(), 1u);
    // Puts next before kept, though kept was created first: on quitting, the quit calls follow
    // creation and the destruction follows the roots.
    next.setAsFirstSibling();
    EXPECT_EQ(next.siblingIndex(), 0u);

    // The root "first" went with the old scene, so the labels made again start at 0.
    labels.erase(labels.begin());
    for (const std::string& label : labels) probeOn(*world, label);
    journal().lines.clear();
    moves = registry.rootMoves();
    world->quit();
    EXPECT_LE(registry.rootMoves() - moves, 2u * count);
    std::vector<std::string> quits{"kept:quit", "next:quit"};  // in the order the components came
    for (const std::string& label : labels) quits.push_back(label + ":quit");
    labels.insert(labels.begin(), {"next", "kept"});
    EXPECT_EQ(journal().lines, ending(labels, quits));
    EXPECT_TRUE(world->roots().empty());
    EXPECT_EQ(world->caughtFailures(), 0);
}

}  // namespace
}  // namespace scene_tests

namespace scene_tests {
namespace {

// Stored settings reach the disk when the player may be leaving: focus lost, paused, quit.
TEST(WorldSettings, AreWrittenOnFocusLossPauseAndQuit) {
    using Leaving = void (*)(World&);
    const Leaving ways[] = {
        [](World& w) { w.sendApplicationFocus(false); },
        [](World& w) { w.sendApplicationPause(true); },
        [](World& w) { w.quit(); },
    };
    for (Leaving leave : ways) {
        engine::Platform platform = engine::Platform::forTests();
        const std::string file = platform.dataFolder + "/.settings";
        // The pointer is shared, so a value set below through the test's platform is seen by the
        // world too.
        platform.settings = std::make_shared<engine::StoredSettings>(platform.files, file, platform.log);
        World world(platform);
        platform.settings->setInt("volume", 7);
        // Setting a value alone writes nothing, so the file found below comes from leaving.
        EXPECT_FALSE(platform.files->exists(file));
        leave(world);
        // Looked for while the world still lives, so a write in its destructor could not pass for
        // this one.
        EXPECT_TRUE(platform.files->exists(file));
        EXPECT_FALSE(platform.settings->hasPendingChanges());
        // A second store, read from the file, shows that the 7 is on the disk and not just in
        // memory.
        engine::StoredSettings reread(platform.files, file, platform.log);
        EXPECT_EQ(reread.getInt("volume"), 7);
    }
}

}  // namespace
}  // namespace scene_tests
