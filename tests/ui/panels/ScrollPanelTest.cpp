/*
 * Tests a scrolling list that keeps one entry in focus, together with the arithmetic that turns a
 * scroll position into an entry and back. The scroll view runs from 1 at the top to 0 at the
 * bottom, while banner space counts entries from 0 downwards, so position = (1 - view) * last
 * index. ScrollWorld builds the view, its column and its entries by hand; the tests then scroll,
 * step or snap and read the focused entry. The final test covers a separate list that makes its
 * rows on demand.
 */
#include "ui/panels/ScrollPanel.hpp"

#include <gtest/gtest.h>

#include "engine/scene/Type.hpp"
#include "engine/ui/Canvas.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "support/LoggedWorld.hpp"

namespace zorbly {
namespace {

class TestListing : public engine::Component, public IScrollListing {
public:
    // Set by the list through SetEntryFocus and cleared through revertFocus, so it shows whether
    // both halves of a change of focus took place.
    bool focused = false;
    static void describe(engine::Type<TestListing>&) {}
    void revertFocus() override { focused = false; }
    engine::ui::RectTransform* rectTransform() override { return getComponent<engine::ui::RectTransform>(); }
};

// The list type passes itself as the second template argument, so the base knows the concrete
// type.
class TestScrollList : public ScrollPanel<TestListing, TestScrollList> {
public:
    int infoUpdates = 0;
    static void describe(engine::Type<TestScrollList>& type) { describeScrollPanel(type); }
    void SetEntryFocus(TestListing& entry) override { entry.focused = true; }
    void UpdateInfo() override { ++infoUpdates; }
};

class TestList : public DynamicListController<TestListing> {
public:
    static void describe(engine::Type<TestList>& type) { describeList(type); }
};

ENGINE_REGISTER(TestListing);
ENGINE_REGISTER(TestScrollList);
ENGINE_REGISTER(TestList);

engine::Platform phone() {
    engine::Platform platform = engine::Platform::forTests();
    platform.device.isMobile = true;
    return platform;
}

/// A view 300 high onto a column of `count` banners 100 high (150 in focus), set up as a derived
/// list sets itself up.
struct ScrollWorld {
    // The platform is a parameter because the list behaves differently on a mobile device; five
    // entries give four gaps, so one step is 0.25 of the scroll range.
    explicit ScrollWorld(int count = 5, engine::Platform platform = engine::Platform::forTests())
        : logged(std::move(platform)) {
        // Lets messages of any level into the log, where the scrollbar test looks for one.
        Tarnwick::VDebug::SetLogLevel(Tarnwick::LogLevel::All);
        engine::World& world = logged.world();
        auto& helper = world.createObject("AnimationHelper").addComponent<Tarnwick::AnimationHelper>();
        // Both curves are straight lines, so an animation moves evenly and ends at its target
        // without overshooting.
        helper.linear = engine::AnimationCurve::linear(0, 0, 1, 1);
        helper.easeOut = engine::AnimationCurve::linear(0, 0, 1, 1);
        engine::SceneObject& canvas = world.createObject("UI");
        canvas.addComponent<engine::ui::RectTransform>().sizeDelta = {750, 1334};
        canvas.addComponent<engine::ui::Canvas>();
        engine::SceneObject& view = world.createObject("View", &canvas.transform());
        view.addComponent<engine::ui::RectTransform>().sizeDelta = {300, 300};
        engine::SceneObject& content = world.createObject("Content", &view.transform());
        auto& contentRect = content.addComponent<engine::ui::RectTransform>();
        // The content is anchored along the top edge and has its pivot there, so extra height
        // extends it downwards and entries lie at negative y.
        contentRect.setAnchors({0, 1}, {1, 1});
        contentRect.pivot = {0, 1};
        contentRect.sizeDelta = {0, 100.0f * static_cast<float>(count) + 300};
        scroll = &view.addComponent<engine::ui::ScrollRect>();
        scroll->content = &contentRect;
        scroll->horizontal = false;
        // With inertia the view would go on moving by itself and disturb the coasting that the
        // list is meant to do.
        scroll->inertia = false;
        engine::SceneObject& bar = world.createObject("Scrollbar", &view.transform());
        list = &view.addComponent<TestScrollList>();
        list->scrollRect = scroll;
        list->scrollbar = &bar.addComponent<engine::ui::LayoutElement>();
        list->paddingHeight = 150;
        // Marks the list as being set up, which keeps it from reacting to scrolling while the
        // entries are still missing.
        list->inSetup = true;
        list->InitialiseSizes();
        for (int i = 0; i < count; ++i) {
            engine::SceneObject& entry =
                world.createObject("Entry" + std::to_string(i), &content.transform());
            entry.addComponent<engine::ui::RectTransform>().sizeDelta = {300, 100};
            TestListing& listing = entry.addComponent<TestListing>();
            // Both containers are filled in the same order, so index i means the same entry in
            // each.
            list->listEntries.emplace_back(&listing);
            list->activeListings.emplace_back(&listing);
        }
        list->SnapToEntry(0);
        logged.step(3);
    }

    // Gives the place of the focused entry in the active listings, or -1 if none of them has the
    // focus.
    int focusedIndex() const {
        for (std::size_t i = 0; i < list->activeListings.size(); ++i)
            if (list->activeListings[i] == list->focusedEntry) return static_cast<int>(i);
        return -1;
    }
    TestListing& entry(int i) { return *list->activeListings[static_cast<std::size_t>(i)]; }

    // Declared first so that it is built before, and destroyed after, the two pointers below,
    // which refer to objects in its world.
    testing_support::LoggedWorld logged;
    engine::ui::ScrollRect* scroll = nullptr;
    TestScrollList* list = nullptr;
};

TEST(ScrollPanelTest, BannerSpaceRoundsHalvesToEvenAndStaysInTheList) {
    struct Case {
        float position;
        int entry;
    };
    // The position is rounded, a half going to the even neighbour, and then held between 0 and the
    // last entry. So 2.5 gives 2 and 3.5 gives 4, while 9 is cut to 4 and -0.5 gives 0.
    for (const Case& c : {Case{1.52f, 2}, Case{2.5f, 2}, Case{3.5f, 4}, Case{0.5f, 0}, Case{-0.4f, 0},
                          Case{-0.5f, 0}, Case{9, 4}, Case{3.49f, 3}})
        EXPECT_EQ(scrolling::nearestEntry(c.position, 5), c.entry) << c.position;
    // An empty list still answers 0, so a caller must not take the result as proof that such an
    // entry exists.
    EXPECT_EQ(scrolling::nearestEntry(3, 0), 0);
    // The second argument is the index of the last entry, not the count: 1 - 2 / 4 = 0.5. The
    // result is not clamped, and a last index of zero gives 1 instead of a division by zero.
    EXPECT_FLOAT_EQ(scrolling::viewPositionForEntry(2, 4), 0.5f);
    EXPECT_FLOAT_EQ(scrolling::viewPositionForEntry(5, 4), -0.25f);  // past the end of the list
    EXPECT_FLOAT_EQ(scrolling::viewPositionForEntry(3, 0), 1);       // a list of one entry
}

TEST(ScrollPanelTest, TheScrollPositionFocusesItsEntryWhichPushesTheOthersApart) {
    ScrollWorld s;
    EXPECT_EQ(s.focusedIndex(), 0);
    EXPECT_FLOAT_EQ(s.list->TargetScrollPosForEntry(2), 0.5f);
    s.scroll->setVerticalNormalizedPosition(0.62f);  // (1 - 0.62) * 4 = 1.52
    s.logged.step();                                 // the view tells of its moves once a frame
    EXPECT_EQ(s.focusedIndex(), 2);
    EXPECT_EQ(s.list->currentEntryIndex, 2);
    EXPECT_TRUE(s.entry(2).focused);
    EXPECT_FALSE(s.entry(0).focused);
    EXPECT_FLOAT_EQ(s.entry(2).rectTransform()->sizeDelta.y, 150);
    EXPECT_FLOAT_EQ(s.entry(0).rectTransform()->sizeDelta.y, 100);
    // y starts at 0.5 * 100 * 0.5 - 150 = -125; the focused one takes 25 more above and below.
    const float expected[] = {-125, -225, -350, -475, -575};
    // The gaps are 100, 125, 125 and 100: the focused entry is 50 higher than the others, and half
    // of that falls on each side of its centre.
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(s.entry(i).rectTransform()->anchoredPosition().y, expected[i]) << i;
}

TEST(ScrollPanelTest, NothingFollowsTheScrollWhileTheListSetsItselfUp) {
    ScrollWorld s;
    s.list->inSetup = true;
    // This is 3.6 in banner space and would focus entry 4 if the list were following.
    s.scroll->setVerticalNormalizedPosition(0.1f);
    s.logged.step();
    EXPECT_EQ(s.focusedIndex(), 0);
    EXPECT_FALSE(s.list->snapRoutine);
}

TEST(ScrollPanelTest, ReleasingTheStickCoastsPastTheNearestEntryAndSettlesExactlyOnOne) {
    ScrollWorld s;
    s.list->snapDuration = 0.5f;
    for (int frame = 0; frame < 14; ++frame) {  // 3 banners a second down, over 4 banner gaps
        s.list->Scroll(-3);
        s.logged.step();
    }
    const float released = s.scroll->verticalNormalizedPosition();
    // Fourteen frames of 3 / 60 make 0.7 of an entry, and one entry is a quarter of the range, so
    // the view has gone from 1 to 0.825.
    EXPECT_NEAR(released, 1 - 14 * 3.0f / 60 / 4, 1e-4);
    EXPECT_EQ(s.focusedIndex(), 1);  // 0.7 in banner space
    EXPECT_FALSE(s.list->snapRoutine);
    // Letting go is what starts the routine. The nearest entry to 0.7 is 1, but the speed at
    // release carries the list on to entry 2, at 1 - 2 / 4 = 0.5.
    s.list->EndScroll();
    EXPECT_TRUE(s.list->snapRoutine);
    // Forty frames are about 0.67 seconds, longer than the snap duration of 0.5.
    s.logged.step(40);
    EXPECT_FALSE(s.list->snapRoutine);
    EXPECT_NEAR(s.scroll->verticalNormalizedPosition(), 0.5f, 1e-5);
    EXPECT_EQ(s.focusedIndex(), 2);
}

TEST(ScrollPanelTest, APositionOnAnEntryStartsNoCoast) {
    ScrollWorld s;
    // The setup flag is raised around the move so that the list does not react to it, which leaves
    // the coast requested below as the thing under test.
    s.list->inSetup = true;
    s.scroll->setVerticalNormalizedPosition(0.7502f);  // 0.9992 in banner space: on entry 1
    s.list->inSetup = false;
    // With no speed and a position within a thousandth of entry 1 there is no distance worth
    // animating, so no routine is started.
    s.list->StartCoasting(0.0f);
    EXPECT_FALSE(s.list->snapRoutine);
    s.list->StartCoasting(-1.0f);  // a push towards the next entry does coast
    EXPECT_TRUE(s.list->snapRoutine);
}

TEST(ScrollPanelTest, SteppingAnimatesToTheEntryAndPastTheEndAsksForOneBeyond) {
    ScrollWorld s;
    s.list->GoToNextItem();
    s.logged.step(30);
    EXPECT_EQ(s.focusedIndex(), 1);
    EXPECT_NEAR(s.scroll->verticalNormalizedPosition(), 0.75f, 1e-5);
    // Stepping suppresses snapping while it animates. If the flag stayed set afterwards, later
    // scrolling would no longer settle on an entry.
    EXPECT_FALSE(s.list->suppressSnap);
    s.list->SnapToEntry(4);
    s.logged.step(3);
    EXPECT_EQ(s.focusedIndex(), 4);
    s.list->GoToNextItem();
    s.logged.step(1);
    // Stepping is not held to the last index: after entry 4 the current index becomes 5, whose
    // target is 1 - 5 / 4 = -0.25, below the end of the range.
    EXPECT_EQ(s.list->currentEntryIndex, 5);
    EXPECT_LT(s.list->TargetScrollPosForEntry(5), 0);
    s.list->SnapToEntry(5);  // a jump past the end is ignored
    EXPECT_EQ(s.list->currentEntryIndex, 5);
}

TEST(ScrollPanelTest, TheScrollbarShowsOnlyForThePointerAndNeverOnAPhone) {
    {
        ScrollWorld desk;
        desk.list->UpdateScrollbarVisibility(ControllerSupportManager::InputType::MouseOrTouch);
        // The scrollbar is shown and hidden through its layout width, 50 or 0, and not by
        // switching its object off.
        EXPECT_FLOAT_EQ(desk.list->scrollbarElement->minWidth, 50);
        desk.list->UpdateScrollbarVisibility(ControllerSupportManager::InputType::Controller);
        EXPECT_FLOAT_EQ(desk.list->scrollbarElement->minWidth, 0);
        const auto lines = desk.logged.texts();
        EXPECT_NE(std::ranges::find(lines,
                                    "[AchievementsPanel] Updating scrollbar visibility for input type: "
                                    "Controller"),
                  lines.end());
    }
    // The same input type that showed the bar above leaves it at zero width here, so the device
    // decides before the input does.
    ScrollWorld handset(5, phone());
    handset.list->UpdateScrollbarVisibility(ControllerSupportManager::InputType::MouseOrTouch);
    EXPECT_FLOAT_EQ(handset.list->scrollbarElement->minWidth, 0);
}

TEST(ScrollPanelTest, AListOfOneEntryNeitherScrollsNorCoasts) {
    ScrollWorld s(1);
    // One entry has a last index of zero, so there is no gap to divide the speed by; the list must
    // stay put at view position 1.
    s.list->Scroll(-5);
    s.list->EndScroll();
    EXPECT_FALSE(s.list->snapRoutine);
    EXPECT_EQ(s.focusedIndex(), 0);
    EXPECT_FLOAT_EQ(s.list->TargetScrollPosForEntry(0), 1);
}

TEST(ScrollPanelTest, ADynamicListMakesOneListingForAnIndexPastItsEnd) {
    testing_support::LoggedWorld logged;
    engine::World& world = logged.world();
    engine::SceneObject& holder = world.createObject("Templates");
    // The template is inactive and so is its holder, so a listing made from it must be activated
    // and placed under the other parent to be visible.
    holder.setActive(false);
    engine::SceneObject& row = world.createObject("Row", &holder.transform());
    row.addComponent<TestListing>();
    row.setActive(false);
    engine::SceneObject& parent = world.createObject("Rows");
    TestList& list = world.createObject("List").addComponent<TestList>();
    list.listingTemplate = &row;
    list.listingParent = &parent;
    for (std::size_t i = 0; i < 3; ++i) list.getListObjAtIndex(i);
    ASSERT_EQ(list.allListObjects.size(), 3u);
    // Index 7 lies past the end, but the gap is not filled: a single listing is made and takes the
    // next free place, 3. Its index in the list therefore differs from the one asked for.
    TestListing* made = list.getListObjAtIndex(7);
    ASSERT_EQ(list.allListObjects.size(), 4u);
    EXPECT_EQ(made, list.allListObjects[3].get());
    EXPECT_TRUE(made->sceneObject().isActiveInHierarchy());
    EXPECT_FLOAT_EQ(made->transform().position().y, -375);
    // An index that already has a listing returns that listing, so asking twice makes nothing new.
    EXPECT_EQ(list.getListObjAtIndex(1), list.allListObjects[1].get());
    // Clearing switches the listings off and keeps them in the list, so pointers such as made stay
    // valid.
    list.clearAllListings();
    EXPECT_FALSE(made->sceneObject().isActive());
    EXPECT_EQ(list.allListObjects.size(), 4u);
}

}  // namespace
}  // namespace zorbly
