/*
 * Checks the small texts of the interface: best score, floating messages, version-gated features,
 * the high-score banner, number patterns and key names. The fixture supplies a world with a
 * running economy; scores go in through its static calls and come out as the text or active flag
 * of a label. Messages travel through the notification server instead, as a record that the
 * receiving component unpacks. The formatting and key-name tests call static functions and need no
 * world.
 */
#include <gtest/gtest.h>

#include "config/EnvironmentController.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/input/Key.hpp"
#include "engine/ui/text/Text.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "ui/PanelFixture.hpp"
#include "ui/labels/FloatyTexts.hpp"
#include "ui/labels/ScoreLabels.hpp"
#include "ui/labels/TextFormat.hpp"
#include "ui/menus/KeyboardControlsPanel.hpp"
#include "ui/menus/OptionComponents.hpp"
#include "ui/panels/EditionSwitches.hpp"

namespace zorbly::testing {
namespace {

class LabelsTest : public PanelFixture {
protected:
    // Members are initialised before the constructor's body, so the component exists when
    // bootstrap runs, and every test body starts with the economy ready.
    EconomyController& economy = world.createObject("Economy").addComponent<EconomyController>();
    LabelsTest() { economy.bootstrap(); }
};

TEST_F(LabelsTest, ABestScoreShowsOnlyAboveTen) {
    engine::SceneObject& object = world.createObject("Best");
    // Kept inactive until its fields are set, so that the first activation already finds the label
    // and the high-score choice.
    object.setActive(false);
    auto& label = world.createObject("Label", &object.transform()).addComponent<engine::ui::Text>();
    auto& best = object.addComponent<PlayerScoreUI>();
    best.showsHighScore = true;
    best.scoreLabel = &label;
    // The score must be set before the sync, which carries it over to the top score that this
    // label shows. Ten is the last value that stays hidden; eleven, below, is the first to appear.
    EconomyController::setCurrentScore(10);
    EconomyController::syncTopScore();
    object.setActive(true);
    step();
    EXPECT_FALSE(label.sceneObject().isActive());
    EconomyController::setCurrentScore(11);
    EconomyController::syncTopScore();
    best.updateScoreLabel({});
    EXPECT_TRUE(label.sceneObject().isActive());
    EXPECT_EQ(label.text, "11");
}

TEST_F(LabelsTest, FloatingMessagesTakeAnIdleTextAndTakeOverTheFirstWhenAllFly) {
    engine::SceneObject& object = world.createObject("XP", &root.transform());
    auto& label = object.addComponent<GenericFloatyScoreUI>();
    // Two texts make the pool small enough to fill with two posts. They join the list before the
    // first frame.
    for (const char* name : {"Bit1", "Bit2"})
        label.floatyBits.push_back(
            &world.createObject(name, &object.transform()).addComponent<engine::ui::Text>());
    step();
    auto post = [](const char* text) {
        auto floaty = std::make_shared<FloatyUIText>();
        floaty->textToFloat = text;
        floaty->textColour = {0, 1, 0, 1};
        Tarnwick::NotificationServer::instance().postNotification(
            "FloatSomeNumbers", std::shared_ptr<const engine::Record>(floaty));
    };
    // The first message occupies the first text, so the second has to go to its neighbour; the
    // colour check confirms that the record's colour travels along with its words.
    post("+100 XP");
    post("+25 XP");
    EXPECT_EQ(label.floatyBits[0]->text, "+100 XP");
    EXPECT_EQ(label.floatyBits[1]->text, "+25 XP");
    EXPECT_EQ(label.floatyBits[1]->color, (engine::Color{0, 1, 0, 1}));
    post("+250 XP");  // both busy: the first starts again
    EXPECT_EQ(label.floatyBits[0]->text, "+250 XP");
    // Long enough for the restarted flight to end as well; a finished text is switched off, which
    // makes it idle again.
    stepSeconds(0.6);
    EXPECT_FALSE(label.floatyBits[0]->sceneObject().isActive());
    EXPECT_FALSE(label.floatyBits[1]->sceneObject().isActive());
}

TEST_F(LabelsTest, ReleaseGatesReadTheMajorAndFirstMinorDigit) {
    struct Case {
        const char* bundle;
        bool released;
    };
    // "2.0.3" is read as 2.0 and "2.31" as 2.3, so digits further back do not count. "1.9.9" is
    // read as 1.9 and stays closed, which puts the gate above 1.9 and no higher than 2.0.
    for (const Case& c : {Case{"2.0.3", true}, Case{"1.9.9", false}, Case{"2.31", true}, Case{"", false}}) {
        EnvironmentController::addEnvironmentValueForKey(std::string(c.bundle), "bundleversion");
        // A new gate and a new feature object per case, so a feature hidden by one version does
        // not start out hidden for the next.
        engine::SceneObject& object = world.createObject("Gate");
        auto& gate = object.addComponent<DisableTillRelease>();
        gate.objectToDisable = &world.createObject("Feature");
        gate.panelWillMoveIn();
        EXPECT_EQ(gate.shouldBeActivated(), c.released) << c.bundle;
        EXPECT_EQ(gate.objectToDisable->isActive(), c.released) << c.bundle;
    }
}

TEST_F(LabelsTest, AScoreBannerFallsBackToItsAuthoredLineWithoutALanguageKey) {
    engine::SceneObject& object = world.createObject("HighScoreBanner");
    auto& line = world.createObject("Line", &object.transform()).addComponent<engine::ui::Text>();
    // The authored line must be in the text before the panel moves in, because it serves as the
    // pattern whose mark receives the score.
    line.text = "NEW HIGH SCORE: <1>";
    auto& display = object.addComponent<GameOverHighScoreDisplay>();
    display.highScoreLabel = &line;
    EconomyController::setCurrentScore(42);
    EconomyController::syncTopScore();
    display.panelWillMoveIn();
    EXPECT_EQ(line.text, "NEW HIGH SCORE: 42");
    display.panelWillMoveIn();  // the pattern is kept, not the filled line
    EXPECT_EQ(line.text, "NEW HIGH SCORE: 42");
}

TEST(TextFormat, NumberedMarksAreReplacedEverywhere) {
    // Marks count from one while the list counts from zero: <1> takes the first value and <2> the
    // second. A mark that occurs twice is filled twice.
    EXPECT_EQ(TextFormat::withNumber("CONTINUE FOR <1>? <1>!", "500"), "CONTINUE FOR 500? 500!");
    EXPECT_EQ(TextFormat::withValues("<1> + <2>", {"a", "b"}), "a + b");
}

TEST(KeyboardControlsPanel, ArrowsReadAsWordsAndOtherKeysByName) {
    EXPECT_EQ(KeyboardControlsPanel::KeyToString(engine::Key::UpArrow), "Up arrow");
    EXPECT_EQ(KeyboardControlsPanel::KeyToString(engine::Key::LeftArrow), "Left arrow");
    EXPECT_EQ(KeyboardControlsPanel::KeyToString(engine::Key::Space), "Space");
    EXPECT_EQ(KeyboardControlsPanel::KeyToString(engine::Key::A), "A");
}

}  // namespace
}  // namespace zorbly::testing
