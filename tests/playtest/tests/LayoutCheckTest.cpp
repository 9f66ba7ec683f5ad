/*
 * Plants layout mistakes in a small screen built by hand and asserts which faults
 * playtest::checkScreen reports for it and which sound neighbours it leaves alone. The fixture
 * supplies a panel that fills a canvas; a test adds buttons, texts and images, faults() lays the
 * UI out and checks that panel, and the fault() matcher compares the result. Tests that need
 * several panels in a chosen order, or a panel on another canvas, call checkScreen themselves and
 * have to lay the UI out before it. One planted screen can raise faults of several kinds, so a
 * test looks for its own with Contains or filters by kind. The last test needs no scene: it feeds
 * faults made by hand to LayoutExceptions.
 */
#include <gmock/gmock.h>

#include "LayoutCheck.hpp"
#include "engine/assets/Node.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/UIFixture.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "input/TouchEventCollector.hpp"
#include "ui/navigation/BackButton.hpp"
#include "ui/panels/BannerSlot.hpp"

using namespace engine;
using namespace engine::ui;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

namespace playtest {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// LayoutFault. Without it a failed expectation would not show the fault as its readable line.
void PrintTo(const LayoutFault& fault, std::ostream* out) { *out << fault.line(); }
}  // namespace playtest

namespace {

/// A screen canvas at 540 by 960 with one panel, into which each test plants what it checks.
class LayoutCheckTest : public uitest::UIFixture {
protected:
    // Anchors from {0, 0} to {1, 1} with no size of its own stretch the panel over the whole
    // canvas, so positions anchored at {0.5, 0.5} count from the middle of the screen.
    LayoutCheckTest() : panel_(&rect(screenCanvas("Menus"), "Panel", {0, 0}, {1, 1}, {}, {0, 0})) {
        // This size has to agree with the one faults() hands to the check and with the "540x960"
        // that fault() expects.
        setScreen(540, 960);
    }

    /// A button of the kit's build: a target with a best-fit label inset from its edges.
    Button& button(std::string name, std::string label, Vector2 position, Vector2 size = {400, 112}) {
        RectTransform& at = rect(*panel_, std::move(name), {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
        // The name is qualified because engine has an Image too, a decoded picture, and both
        // namespaces are in use here.
        at.sceneObject().addComponent<engine::ui::Image>();
        // The label stretches with the button but is 24 units narrower: 376 wide in a button of
        // 400, 176 in one of 200.
        Text& text = rect(at, "Label", {0, 0}, {1, 1}, {}, {-24, 0}).sceneObject().addComponent<Text>();
        text.text = std::move(label);
        text.fontSize = 48;
        text.alignment = TextAnchor::middleCenter;
        // Best fit picks a size between 20 and 48, so a long label shrinks first and goes wrong
        // only where even 20 is too large.
        text.resizeTextForBestFit = true;
        text.resizeTextMaxSize = 48;
        text.resizeTextMinSize = 20;
        return at.sceneObject().addComponent<Button>();
    }

    // Lays out on every call, so a test may change a text or a rectangle and simply ask again.
    // Only the fixture's panel is passed on; what a test puts under another canvas has to be
    // checked by its own call.
    std::vector<playtest::LayoutFault> faults() {
        ui().layout();
        const playtest::LaidOutScreen screen{
            world(), "fixture", "English", {540, 960}, {&panel_->sceneObject()}};
        return playtest::checkScreen(screen);
    }

    RectTransform& panel() { return *panel_; }

private:
    // Points into the scene, which the base fixture sets up before this member is initialised;
    // nothing here deletes it.
    RectTransform* panel_;
};

// Kind and path must match exactly, the message only in part, so wording and measured numbers
// around the quoted piece may vary. Panel and shape are fixed to the fixture's own, which is why a
// fault on another panel has to be matched field by field.
auto fault(std::string kind, std::string path, std::string message) {
    return AllOf(Field(&playtest::LayoutFault::kind, kind), Field(&playtest::LayoutFault::path, path),
                 Field(&playtest::LayoutFault::message, HasSubstr(message)),
                 Field(&playtest::LayoutFault::panel, "Panel"),
                 Field(&playtest::LayoutFault::shape, "540x960"));
}

}  // namespace

// Guards against false alarms of every kind at once. The buttons stand 200 apart and are 112 high,
// which leaves 88 units between them. The one named Back has no BackButton component, so its place
// in the middle of the screen is no fault either.
TEST_F(LayoutCheckTest, ASoundScreenHasNoFault) {
    button("Play", "PLAY", {0, 100});
    button("Back", "BACK", {0, -100});
    EXPECT_THAT(faults(), IsEmpty());
}

// The label has 176 units for 21 letters without a space, about 8 units a letter, which is too
// little even at the smallest size of 20. The expected message stops at an opening quote, so the
// test does not fix where the word is cut.
TEST_F(LayoutCheckTest, OneLongWordInANarrowButtonIsCutInsideTheWord) {
    button("Prizes", "PREMIOSDORADOSGRANDES", {0, 0}, {200, 112});
    EXPECT_THAT(faults(), Contains(fault("word-break", "/Menus/Panel/Prizes/Label",
                                         "\"PREMIOSDORADOSGRANDES\" is cut inside a word: \"")));
}

// A Japanese text leaves no character alone on its last line ("ごほう" / "び", a reward, cut so);
// lines that start at its phrases (今日の / ごほうびが / 届いています) are sound.
TEST_F(LayoutCheckTest, AJapaneseCharacterLeftAloneOnTheLastLineIsACutWord) {
    Text& label = rect(panel(), "Note", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 400})
                      .sceneObject()
                      .addComponent<Text>();
    label.fontSize = 40;
    // Hard line breaks in the samples plant the cut, so the result does not hang on how the text
    // would wrap. Other kinds of fault are dropped here.
    auto cuts = [&](std::string text) {
        label.text = std::move(text);
        std::vector<std::string> found;
        for (const playtest::LayoutFault& fault : faults())
            if (fault.kind == "word-break") found.push_back(fault.path);
        return found;
    };
    // The first sample leaves one character on its last line and is a fault; the second ends in a
    // line of six.
    EXPECT_THAT(cuts("\u3054\u307b\u3046\n\u3073"), ElementsAre("/Menus/Panel/Note"));
    EXPECT_THAT(cuts("\u4eca\u65e5\u306e\n\u3054\u307b\u3046\u3073\u304c\n\u5c4a\u3044\u3066\u3044\u307e"
                     "\u3059"),
                IsEmpty());
}

// Play and Shop are 112 high with their centres 60 apart, so they share a band 52 units high.
TEST_F(LayoutCheckTest, TwoButtonsThatShareAreaOverlapAndOneInsideAnotherDoesNot) {
    button("Play", "PLAY", {0, 0});
    button("Shop", "SHOP", {0, 60});
    Button& card = button("Card", "PICK", {0, -300}, {480, 300});
    // Made a child of Card and, at 100 by 60 in 480 by 300, wholly inside it: a control within a
    // control, which must not count as an overlap.
    RectTransform& tap = rect(*card.sceneObject().getComponent<RectTransform>(), "Tap", {0.5f, 0.5f},
                              {0.5f, 0.5f}, {}, {100, 60});
    tap.sceneObject().addComponent<engine::ui::Image>();
    tap.sceneObject().addComponent<Button>();
    const auto found = faults();
    EXPECT_THAT(found,
                Contains(fault("overlap", "/Menus/Panel/Play", "lies on the control /Menus/Panel/Shop")));
    EXPECT_THAT(found, testing::Not(Contains(Field(&playtest::LayoutFault::path, "/Menus/Panel/Card/Tap"))));
}

// A card's words that run on under its button: not the button's own label, not words that end
// short of it, nor the part of them that a list's mask hides; a button that cannot be pressed yet
// is drawn all the same.
TEST_F(LayoutCheckTest, WordsRunningUnderAButtonTheyAreNoPartOfAreFound) {
    Button& claim = button("Claim", "CLAIM", {150, 0}, {190, 100});
    // The rectangle starts 20 units from the parent's left edge and ends 20 short of its right
    // one, so under the panel it runs across Claim, and under the list it stays within the list.
    auto words = [&](Component& parent, std::string name) -> Text& {
        Text& text = rect(parent, std::move(name), {0, 0.5f}, {1, 0.5f}, {20, 0}, {-40, 90}, {0, 0.5f})
                         .sceneObject()
                         .addComponent<Text>();
        text.text = "Meet 15 different enemies, sidekicks and pilots";
        text.fontSize = 22;
        text.alignment = TextAnchor::middleLeft;
        return text;
    };
    Text& description = words(panel(), "Description");
    RectTransform& list = rect(panel(), "List", {0, 0}, {0, 1}, {0, 0}, {300, 0}, {0, 0.5f});
    list.sceneObject().addComponent<RectMask>();
    words(list, "Masked");
    auto onClaim = [&] {
        std::vector<playtest::LayoutFault> found;
        for (const playtest::LayoutFault& fault : faults())
            if (fault.kind == "text-on-control") found.push_back(fault);
        return found;
    };
    // ElementsAre demands exactly one fault, so this also proves that Claim's own label and the
    // masked words are left alone.
    EXPECT_THAT(onClaim(), ElementsAre(fault("text-on-control", "/Menus/Panel/Description",
                                             "\"Meet 15 different enemies, sidekicks and pilots\" runs "
                                             "under the control /Menus/Panel/Claim at (")));
    claim.interactable = false;
    EXPECT_THAT(onClaim(), testing::SizeIs(1));
    // Takes 320 units off the right end, so the words now stop before the button begins.
    description.rectTransform().sizeDelta = {-360, 90};
    EXPECT_THAT(onClaim(), IsEmpty());
    // A card of a list scrolled out of view shows its fault when scrolled back: the list's mask
    // moves the words and the button together.
    RectTransform& rows = rect(list, "Rows", {0, 1}, {1, 1}, {0, -2000}, {600, 200}, {0, 1});
    // Rows is 300 + 600 = 900 units wide and hangs 2000 below the list's top, so these words and
    // their button are both out of view. The fault must still be found, since both scroll together
    // under the same mask.
    Text& far = words(rows, "Far");
    RectTransform& farClaim = rect(rows, "Claim", {0, 0.5f}, {0, 0.5f}, {180, 0}, {190, 100});
    farClaim.sceneObject().addComponent<engine::ui::Image>();
    farClaim.sceneObject().addComponent<Button>();
    EXPECT_THAT(onClaim(), ElementsAre(fault("text-on-control", "/Menus/Panel/List/Rows/Far",
                                             "runs under the control /Menus/Panel/List/Rows/Claim")));
    // With its words gone the rectangle still crosses the button, so this shows that the text
    // counts and not its box.
    far.text.clear();
    EXPECT_THAT(onClaim(), IsEmpty());
}

// A setting's row, its caption beside its button, under a status line: the line that says both the
// caption and the button's state again is found, in a writing with spaces and in one without; a
// line that says the state alone, a word that only holds the label's letters and a line that
// tells what the button does are not.
TEST_F(LayoutCheckTest, ALineThatSaysAgainWhatASettingsRowSaysIsFound) {
    auto line = [&](std::string name, std::string words, Vector2 position) -> Text& {
        Text& text = rect(panel(), std::move(name), {0.5f, 0.5f}, {0.5f, 0.5f}, position, {480, 50})
                         .sceneObject()
                         .addComponent<Text>();
        text.text = std::move(words);
        text.fontSize = 34;
        text.alignment = TextAnchor::middleCenter;
        return text;
    };
    auto saidTwice = [&] {
        std::vector<playtest::LayoutFault> found;
        for (const playtest::LayoutFault& fault : faults())
            if (fault.kind == "said-twice") found.push_back(fault);
        return found;
    };
    Text& status = line("Status", "Fullscreen is off", {0, 80});
    Text& caption = line("Caption", "FULLSCREEN", {-120, 0});
    // Caption and button are both 220 wide with centres 240 apart, which puts them side by side as
    // one row with 20 units between them.
    caption.rectTransform().sizeDelta = {220, 84};
    caption.alignment = TextAnchor::middleLeft;
    Button& toggle = button("Toggle", "OFF", {120, 0}, {220, 84});
    EXPECT_THAT(saidTwice(), ElementsAre(fault("said-twice", "/Menus/Panel/Status",
                                               "\"Fullscreen is off\" says again what \"FULLSCREEN\" and "
                                               "/Menus/Panel/Toggle \"OFF\" beside it say")));
    status.text = "\u5168\u753b\u9762\uff1a\u30aa\u30d5";  // the same line in Japanese
    caption.text = "\u5168\u753b\u9762";
    toggle.sceneObject().getComponentInChildren<Text>()->text = "\u30aa\u30d5";
    EXPECT_THAT(saidTwice(), testing::SizeIs(1));
    // All three must pass: the first names another setting, the second has "off" only as part of
    // "offered", and the third gives a state other than the button's OFF. Caption and label are
    // set each round because the Japanese words before the loop replaced them.
    for (const char* words : {"Sound is off", "Fullscreen is offered", "Fullscreen is on"}) {
        status.text = words;
        caption.text = "FULLSCREEN";
        toggle.sceneObject().getComponentInChildren<Text>()->text = "OFF";
        EXPECT_THAT(saidTwice(), IsEmpty()) << words;
    }
    // The row has no caption now and the button names an action, so the status is the only place
    // that tells the state.
    status.text = "Fullscreen is off";
    caption.text.clear();
    toggle.sceneObject().getComponentInChildren<Text>()->text = "TURN ON";
    EXPECT_THAT(saidTwice(), IsEmpty());
}

// Offer and Gift are 110 apart and 120 high, so they share 10 units; Offer and Box are 190 apart,
// which leaves 70 clear. The slots themselves all fill the panel and coincide, so the check has to
// measure the banner each slot points to.
TEST_F(LayoutCheckTest, BannersStackedCloserThanTheirHeightOverlap) {
    auto strip = [&](std::string name, float y) {
        RectTransform& slot = rect(panel(), std::move(name), {0, 0}, {1, 1}, {}, {0, 0});
        RectTransform& banner = rect(slot, "Banner", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, y}, {480, 120});
        banner.sceneObject().addComponent<engine::ui::Image>();
        slot.sceneObject().addComponent<zorbly::BannerSlot>().banner = &banner.sceneObject();
    };
    strip("Offer", 110);
    strip("Gift", 0);
    strip("Box", 300);
    const auto found = faults();
    EXPECT_THAT(found, Contains(fault("overlap", "/Menus/Panel/Offer/Banner",
                                      "lies on the banner /Menus/Panel/Gift/Banner")));
    EXPECT_THAT(found,
                testing::Not(Contains(Field(&playtest::LayoutFault::path, "/Menus/Panel/Box/Banner"))));
}

// Counted down from the canvas's top with centred pivots, the score's rectangle runs from 90 to
// 170 and the bar from 103 to 121, inside it. Moved to -60, the bar runs from 51 to 69 and is
// clear.
TEST_F(LayoutCheckTest, APanelDrawnLaterCoversATextOfOneBefore) {
    Text& score =
        rect(panel(), "Score", {0.5f, 1}, {0.5f, 1}, {0, -130}, {400, 80}).sceneObject().addComponent<Text>();
    score.text = "250";
    score.fontSize = 64;
    score.alignment = TextAnchor::middleCenter;
    RectTransform& over = rect(screenCanvas("Menus"), "Quest", {0, 0}, {1, 1}, {}, {0, 0});
    RectTransform& bar = rect(over, "Bar", {0.5f, 1}, {0.5f, 1}, {0, -112}, {500, 18});
    bar.sceneObject().addComponent<engine::ui::Image>();
    ui().layout();
    // The order of the list stands for the drawing order, later panels on top, so the same scene
    // can be checked both ways round. No layout is done here, hence the explicit calls before it
    // and after the bar moves.
    auto covered = [&](std::vector<SceneObject*> panels) {
        return playtest::checkScreen({world(), "fixture", "English", {540, 960}, std::move(panels)});
    };
    EXPECT_THAT(covered({&panel().sceneObject(), &over.sceneObject()}),
                Contains(fault("covered", "/Menus/Panel/Score", "\"250\" lies under /Menus/Quest/Bar")));
    // Drawn first, the bar lies under the score, and a bar moved clear covers nothing.
    EXPECT_THAT(covered({&over.sceneObject(), &panel().sceneObject()}),
                testing::Not(Contains(Field(&playtest::LayoutFault::kind, "covered"))));
    bar.setAnchoredPosition({0, -60});
    ui().layout();
    EXPECT_THAT(covered({&panel().sceneObject(), &over.sceneObject()}),
                testing::Not(Contains(Field(&playtest::LayoutFault::kind, "covered"))));
}

// One missing price raises two faults, one on the blank text and one on the icon it leaves alone.
// Filling in the text has to clear both.
TEST_F(LayoutCheckTest, APriceLeftEmptyAndItsLonelyCoinAreBothFaults) {
    RectTransform& tag = rect(panel(), "Price", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {190, 72});
    RectTransform& coin = rect(tag, "Coin", {0.5f, 0.5f}, {0.5f, 0.5f});
    coin.sceneObject().addComponent<engine::ui::Image>();
    RectTransform& value = rect(tag, "Value", {0.5f, 0.5f}, {0.5f, 0.5f});
    value.sceneObject().addComponent<Text>().text = "";
    const auto found = faults();
    EXPECT_THAT(found, Contains(fault("empty", "/Menus/Panel/Price/Value", "shows no text")));
    EXPECT_THAT(found, Contains(fault("empty", "/Menus/Panel/Price/Coin", "an icon with nothing beside it")));
    value.sceneObject().getComponent<Text>()->text = "250";
    EXPECT_THAT(faults(), testing::Not(Contains(Field(&playtest::LayoutFault::kind, "empty"))));
}

// Tall has no best fit, so its words need more height than the 40 units they have. Tiny may shrink
// down to 6, so it is reported for its size instead.
TEST_F(LayoutCheckTest, TextThatOutgrowsItsRectangleOrTheScreenOrShrinksPastReadingIsFound) {
    Text& tall = rect(panel(), "Tall", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 200}, {300, 40})
                     .sceneObject()
                     .addComponent<Text>();
    tall.text = "Collect coins to unlock every one of the pilots";
    Text& tiny = rect(panel(), "Tiny", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -200}, {200, 40})
                     .sceneObject()
                     .addComponent<Text>();
    tiny.text = "Collect coins to unlock every one of the pilots";
    tiny.resizeTextForBestFit = true;
    tiny.resizeTextMinSize = 6;
    tiny.resizeTextMaxSize = 48;
    button("Away", "AWAY", {600, 0});
    const auto found = faults();
    EXPECT_THAT(found, Contains(fault("clipped", "/Menus/Panel/Tall", "units of height and has 40")));
    EXPECT_THAT(found,
                Contains(fault("too-small", "/Menus/Panel/Tiny", "on the reference canvas; at least")));
    EXPECT_THAT(found,
                Contains(fault("off-screen", "/Menus/Panel/Away", "leaves the screen (0, 0)-(540, 960)")));
    // One misplaced button gives two faults under two paths: the button leaves the screen, and its
    // label is cut by the edge.
    EXPECT_THAT(found, Contains(fault("clipped", "/Menus/Panel/Away/Label", "cut by the screen's edge")));
}

// The buttons are 120 apart and 112 high, so they do not overlap, and the lower one ends 204 units
// above the middle. All below that is empty, and the fault is filed under the topmost item.
TEST_F(LayoutCheckTest, AScreenWhoseContentIsJammedAtTheTopIsSparse) {
    button("Title", "GIFT", {0, 380});
    button("Back", "BACK", {0, 260});
    EXPECT_THAT(faults(), Contains(fault("sparse", "/Menus/Panel/Title", "of its height empty below it")));
}

// A screen's own back button stands at its top or its foot, where a player looks for the way out;
// one floating between what the screen shows is found. A card's back button stays with the card.
TEST_F(LayoutCheckTest, AScreensBackButtonKeepsToItsTopOrItsFootUnlessACardHoldsIt) {
    button("Play", "PLAY", {0, 300});
    Button& back = button("Back", "BACK", {0, -150}, {240, 96});
    back.sceneObject().addComponent<zorbly::BackButton>();
    RectTransform& card = rect(panel(), "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {480, 200});
    card.sceneObject().addComponent<engine::ui::Image>();
    // Close carries a BackButton as well and stands 60 units above the screen's middle, a place
    // that would be wrong for the screen's own; only the card around it excuses it.
    RectTransform& close = rect(card, "Close", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {240, 96});
    close.sceneObject().addComponent<engine::ui::Image>();
    close.sceneObject().addComponent<Button>();
    close.sceneObject().addComponent<zorbly::BackButton>();
    auto placements = [&] {
        std::vector<std::string> paths;
        for (const playtest::LayoutFault& found : faults())
            if (found.kind == "back-placement") paths.push_back(found.path);
        return paths;
    };
    EXPECT_THAT(placements(), ElementsAre("/Menus/Panel/Back"));
    // Tries the foot and then the top; either end is accepted.
    for (float edge : {-560.0f, 560.0f}) {
        back.sceneObject().getComponent<RectTransform>()->setAnchoredPosition({-100, edge});
        EXPECT_THAT(placements(), IsEmpty()) << edge;
    }
}

// A tutorial strip shown while the plane flies must stand above the rows the plane may reach (the
// touch box's top, 0.4 of the screen's height); one low on the screen covers the plane.
TEST_F(LayoutCheckTest, ATutorialStripOverThePlanesRowsIsFound) {
    // The rows end at 0.4 x 960 = 384 pixels from the bottom, the figure expected in the message
    // below.
    world().createObject("Input").addComponent<zorbly::TouchEventCollector>().screenPointMax = {0.95f, 0.4f};
    RectTransform& tutorial = rect(screenCanvas("Hud"), "TutorialBannerDrag", {0, 0}, {1, 1}, {}, {0, 0});
    RectTransform& strip = rect(tutorial, "Banner", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -300}, {480, 100});
    strip.sceneObject().addComponent<engine::ui::Image>();
    tutorial.sceneObject().addComponent<zorbly::BannerSlot>().banner = &strip.sceneObject();
    auto found = [&](float y) {
        strip.setAnchoredPosition({0, y});
        ui().layout();
        const playtest::LaidOutScreen screen{
            world(), "fixture", "English", {540, 960}, {&tutorial.sceneObject()}};
        return playtest::checkScreen(screen);
    };
    // Matched field by field because fault() insists on the panel named Panel, and this strip
    // belongs to another.
    EXPECT_THAT(found(-300),
                Contains(AllOf(Field(&playtest::LayoutFault::kind, "over-plane"),
                               Field(&playtest::LayoutFault::path, "/Hud/TutorialBannerDrag/Banner"),
                               Field(&playtest::LayoutFault::message, HasSubstr("up to y 384")))));
    // A strip a little low covers the plane's wings; one above the rows is clear.
    EXPECT_THAT(found(-100), Contains(Field(&playtest::LayoutFault::kind, "over-plane")));
    // The rows end 96 pixels under the screen's middle. A strip at 0 reaches 50 units below the
    // middle and stays clear, while the one at -100 reached 150.
    for (float clear : {0.0f, 300.0f})
        EXPECT_THAT(found(clear), testing::Not(Contains(Field(&playtest::LayoutFault::kind, "over-plane"))))
            << clear;
}

TEST(LayoutExceptionsTest, AnExceptionExcusesItsFaultsOnlyAndOneThatExcusesNothingIsReported) {
    constexpr std::string_view file = "exceptions.jsonc";
    auto exceptions = playtest::LayoutExceptions::read(parseContent(R"([
        {"kind": "overlap", "path": "/Menus/Panel/Play", "with": "/Menus/Panel/Shop", "reason": "a badge"},
        {"kind": "sparse", "panel": "Gift", "reason": "the gift drops into the empty half"},
        {"kind": "over-logo", "panel": "Top", "screen": "opened at", "reason": "the emblem keeps its place"}])",
                                                                    file));
    // The fault lies on Play's label while the exception names Play, so a path also covers what is
    // beneath it.
    playtest::LayoutFault meant{"s",
                                "Panel",
                                "/Menus/Panel/Play/Label",
                                "English",
                                "540x960",
                                "overlap",
                                "lies on the control /Menus/Panel/Shop"};
    EXPECT_TRUE(exceptions.excuses(meant));
    // Only the other control changes, so "with" must match as well as the path.
    meant.message = "lies on the control /Menus/Panel/Back";
    EXPECT_FALSE(exceptions.excuses(meant));
    // Player begins with the letters of Play but is another object: a path has to match whole
    // names, not just a prefix of the text.
    meant.path = "/Menus/Panel/Player";
    meant.message = "lies on the control /Menus/Panel/Shop";
    EXPECT_FALSE(exceptions.excuses(meant));
    // Only once the window was resized after the screen opened.
    playtest::LayoutFault resized{
        "hangar opened at 540x960",      "Top", "/Menus/Top/Score", "English", "375x812", "over-logo",
        "is drawn over the title emblem"};
    // The entry's "opened at" is only part of this screen's name, so a piece of the name is
    // enough; plain "hangar" lacks it and is refused.
    EXPECT_TRUE(exceptions.excuses(resized));
    resized.screen = "hangar";
    EXPECT_FALSE(exceptions.excuses(resized));
    // Asked only after the calls above, because an exception counts as used once it has excused a
    // fault. Overlap and over-logo each did, which leaves sparse.
    const auto unused = exceptions.unused();
    ASSERT_EQ(unused.size(), 1u);
    EXPECT_THAT(unused[0].message, HasSubstr("excuses no fault of kind sparse (exceptions.jsonc:3"));
    // In turn: no reason given, neither a path nor a panel, and a key that is not known. Each must
    // throw, so that a slip in the exceptions file cannot pass unnoticed.
    for (const char* wrong :
         {R"([{"kind": "overlap", "path": "/A"}])", R"([{"kind": "overlap", "reason": "x"}])",
          R"([{"kind": "overlap", "path": "/A", "reason": "x", "paths": 1}])"})
        EXPECT_THROW(playtest::LayoutExceptions::read(parseContent(wrong, file)), std::runtime_error)
            << wrong;
}
