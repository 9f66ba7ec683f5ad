/*
 * Exercises two kinds of singleton against a scene whose log is recorded: one that is found by
 * searching the scene when asked for, and one that registers itself as its component is created.
 * The tests build objects in a fresh world, ask the class for its instance, and compare the answer
 * with the object they made or with the errors logged so far. Both kinds are also tried after
 * their object was destroyed, when a kept instance must be given up.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/singletons/SingletonComponent.hpp"
#include "foundation/singletons/SingletonScript.hpp"
#include "support/LoggedWorld.hpp"

namespace Tarnwick {

/// A panel reached through its class.
class MenuPanel : public SingletonScript<MenuPanel> {};

/// A manager that counts its one-time set-ups.
class SoundBank : public SingletonComponent<SoundBank> {
public:
    int initialisations = 0;
    void InitSingleton() override { ++initialisations; }
};

namespace {

class SingletonsTest : public ::testing::Test {
protected:
    testing_support::LoggedWorld logged;
    // Has to stay below logged: members are initialised in declaration order, and this reference
    // is taken from it.
    engine::World& world = logged.world();

    SingletonsTest() { VDebug::SetLogLevel(LogLevel::All); }
    std::vector<std::string> errors() const { return logged.texts(engine::LogKind::error); }
};

const std::string missingPanel = "Could not locate a MenuPanel. Add one to the scene.";

TEST_F(SingletonsTest, ScriptLooksUnderTheMenuRootForInactivePanels) {
    engine::SceneObject& menus = world.createObject("Menus");
    engine::SceneObject& panelObject = world.createObject("Panel", &menus.transform());
    MenuPanel& panel = panelObject.addComponent<MenuPanel>();
    panelObject.setActive(false);

    EXPECT_FALSE(MenuPanel::instance());  // no menu root installed yet: not found, and not kept so
    EXPECT_EQ(errors(), std::vector<std::string>{missingPanel});
    // The earlier miss was not remembered, so the same call now succeeds once the search has a
    // root to start from, and it reaches the panel although that is inactive.
    SingletonSearch::setMenuRoot([&menus] { return &menus; });
    EXPECT_EQ(MenuPanel::instance().get(), &panel);
    EXPECT_EQ(errors().size(), 1u);
}

TEST_F(SingletonsTest, ScriptLogsEveryFailedLookUpAndFindsReplacements) {
    engine::SceneObject& elsewhere = world.createObject("Elsewhere");
    elsewhere.addComponent<MenuPanel>();
    elsewhere.setActive(false);
    MenuPanel::instance();
    MenuPanel::instance();
    // Two calls, two errors: a miss is reported again each time it happens.
    EXPECT_EQ(errors(), (std::vector<std::string>{missingPanel, missingPanel}));

    MenuPanel& first = world.createObject("First").addComponent<MenuPanel>();
    EXPECT_EQ(MenuPanel::instance().get(), &first);
    // Destroyed at once, without a step, so the next look-up may no longer answer with the first
    // panel.
    world.destroyImmediate(first.sceneObject());
    MenuPanel& second = world.createObject("Second").addComponent<MenuPanel>();
    EXPECT_EQ(MenuPanel::instance().get(), &second);
}

TEST_F(SingletonsTest, TheFirstComponentCreatedStaysAndLaterOnesGo) {
    SoundBank& first = world.createObject("Bank").addComponent<SoundBank>();
    engine::SceneObject& duplicateObject = world.createObject("Duplicate");
    SoundBank& duplicate = duplicateObject.addComponent<SoundBank>();
    // The duplicate is turned away while it is being added, before its set-up runs; its object
    // goes only with the step below.
    EXPECT_EQ(duplicate.initialisations, 0);
    // A Ref turns false when its object is destroyed, so it can still be asked after the step,
    // when the plain reference may not be used.
    engine::Ref<engine::SceneObject> duplicateRef(&duplicateObject);
    logged.step();
    EXPECT_EQ(SoundBank::Instance().get(), &first);
    EXPECT_EQ(first.initialisations, 1);
    EXPECT_FALSE(duplicateRef);
}

TEST_F(SingletonsTest, ComponentReadBeforeCreationThenRegistersItself) {
    EXPECT_FALSE(SoundBank::Instance());
    SoundBank& bank = world.createObject("Bank").addComponent<SoundBank>();
    EXPECT_EQ(SoundBank::Instance().get(), &bank);
    EXPECT_EQ(bank.initialisations, 1);
}

TEST_F(SingletonsTest, DestroyingTheRegisteredComponentReopensTheSearch) {
    SoundBank& first = world.createObject("Bank").addComponent<SoundBank>();
    EXPECT_EQ(SoundBank::Instance().get(), &first);
    world.destroyImmediate(first.sceneObject());
    EXPECT_FALSE(SoundBank::instance());
    SoundBank& second = world.createObject("Second").addComponent<SoundBank>();
    EXPECT_EQ(SoundBank::Instance().get(), &second);
    // A count of 1 shows that the place was free again; a component rejected as a duplicate would
    // have stayed at 0.
    EXPECT_EQ(second.initialisations, 1);
}

}  // namespace
}  // namespace Tarnwick
