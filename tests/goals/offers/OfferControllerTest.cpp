/*
 * Tests how offers are picked, ordered, placed, shown and hidden. A typical test adds scripted
 * offers to a fresh world, calls calculateOffers to make the choice, may call checkForWinAPrize to
 * extend it, and then calls showOffers, which hands the chosen offers' panels to a screen that
 * only records. The choice stays in the controller between those calls, so a changed offer or
 * condition counts only after the next calculateOffers. Results are read from the recorded calls
 * and from counters on the offers.
 */
#include "goals/offers/OfferController.hpp"

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "support/WorldFixture.hpp"

namespace zorbly::testing {
namespace {

// An offer that answers as told and counts what the controller tells it.
class ScriptedOffer : public OfferPanel {
public:
    // Handed out by mustBeAlone at each call, so a test can change it after the offer has been
    // booted.
    bool alone = false;
    int resets = 0;
    int showings = 0;
    int presses = 0;

    static void describe(engine::Type<ScriptedOffer>&) {}
    void reset() override { ++resets; }
    bool mustBeAlone() override { return alone; }
    void offerWasShown() override { ++showings; }
    void offerButtonWasPressed() override { ++presses; }
};

}  // namespace
}  // namespace zorbly::testing

// Invoked at global scope, which is why the namespaces are closed and reopened around it. The
// unnamed namespace does not appear in the qualified name.
ENGINE_REGISTER(zorbly::testing::ScriptedOffer);

namespace zorbly::testing {
namespace {

// One call to show an offer: all of that offer's panels together, with the interval and slot that
// came with them.
struct Shown {
    std::vector<std::string> panels;
    float interval;
    float slot;
};

class OfferControllerTest : public testing_support::WorldFixture {
protected:
    OfferController& controller = world().createObject("Offers").addComponent<OfferController>();
    std::vector<Shown> shown;
    std::vector<std::vector<std::string>> hidden;
    // Both callbacks copy what they receive into the fixture's lists and move no panel. The lists
    // grow over successive rounds, so a test that shows twice clears shown in between.
    OfferScreen screen{[this](const auto& panels, float interval, float slot) {
                           shown.push_back({panels, interval, slot});
                       },
                       [this](const auto& panels) { hidden.push_back(panels); }};

    // State, kind and panels are filled in before bootstrap. The panel names derive from the
    // offer's name: "Gift" gives "GiftBanner" and "GiftButton". The world owns the object, so the
    // returned reference must not be used once that object is destroyed.
    ScriptedOffer& addOffer(const std::string& name, OfferPanelShowState state,
                            OfferKind kind = OfferKind::plain) {
        auto& offer = world().createObject(name).addComponent<ScriptedOffer>();
        offer.currentState = state;
        offer.kind = kind;
        offer.panelsToShow = {name + "Banner", name + "Button"};
        offer.bootstrap();
        return offer;
    }

    // Stands for the order of the shown offers, one banner name for each. front() needs a
    // non-empty panel list, which addOffer guarantees with its two names.
    std::vector<std::string> firstPanelsShown() const {
        std::vector<std::string> names;
        for (const Shown& entry : shown) names.push_back(entry.panels.front());
        return names;
    }
};

using State = OfferPanelShowState;

TEST_F(OfferControllerTest, WithoutOffersNothingIsChosenOrShown) {
    // With nothing to choose from, each of these calls has to pass without reaching the screen.
    controller.calculateOffers(OfferConditions{});
    controller.showOffers(screen);
    controller.hideOffers(screen);
    controller.checkForWinAPrize();

    EXPECT_FALSE(controller.hasOffersToShow);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(hidden.empty());
}

TEST_F(OfferControllerTest, OneOfferIsCentredAndCountedAsShown) {
    ScriptedOffer& only = addOffer("Gift", State::canShow);
    addOffer("Never", State::doNotShow);

    controller.calculateOffers(OfferConditions{});
    controller.showOffers(screen);

    ASSERT_TRUE(controller.hasOffersToShow);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].panels, (std::vector<std::string>{"GiftBanner", "GiftButton"}));
    EXPECT_FLOAT_EQ(shown[0].interval, 0.1f);
    EXPECT_FLOAT_EQ(shown[0].slot, 0);
    // One round of calculating and showing resets the chosen offer once and reports one showing to
    // it.
    EXPECT_EQ(only.resets, 1);
    EXPECT_EQ(only.showings, 1);

    // Hiding passes the same panel list as showing did, again in a single call.
    controller.hideOffers(screen);
    EXPECT_EQ(hidden, (std::vector<std::vector<std::string>>{{"GiftBanner", "GiftButton"}}));
}

TEST_F(OfferControllerTest, TheMostUrgentThreeTakeTheSlotsInOrder) {
    // Added out of order on purpose, so the expected order can come only from the states:
    // mustShow, needsToShow, wantsToShow, then canShow. Four offers are eligible for three slots,
    // and "Maybe" drops out as the least urgent.
    addOffer("Maybe", State::canShow);
    addOffer("Wants", State::wantsToShow);
    ScriptedOffer& left = addOffer("Never", State::doNotShow);
    addOffer("Must", State::mustShow);
    addOffer("Needs", State::needsToShow);

    controller.calculateOffers(OfferConditions{});
    controller.showOffers(screen);

    EXPECT_EQ(firstPanelsShown(), (std::vector<std::string>{"MustBanner", "NeedsBanner", "WantsBanner"}));
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_FLOAT_EQ(shown[0].slot, -1);
    EXPECT_FLOAT_EQ(shown[1].slot, 0);
    EXPECT_FLOAT_EQ(shown[2].slot, 1);
    EXPECT_EQ(left.showings, 0);
}

TEST_F(OfferControllerTest, SlotsSpreadByHowManyOffersShow) {
    // The expected values fit index - (count - 1) / 2, which keeps the row centred on 0. The first
    // of two gets 0 - 0.5 = -0.5, and the last of three gets 2 - 1 = 1.
    EXPECT_FLOAT_EQ(OfferController::slotFor(0, 1), 0);
    EXPECT_FLOAT_EQ(OfferController::slotFor(0, 2), -0.5f);
    EXPECT_FLOAT_EQ(OfferController::slotFor(1, 2), 0.5f);
    EXPECT_FLOAT_EQ(OfferController::slotFor(0, 3), -1);
    EXPECT_FLOAT_EQ(OfferController::slotFor(2, 3), 1);
}

TEST_F(OfferControllerTest, AMustBeAloneOfferShowsAloneOnlyWhenItIsTheMostUrgent) {
    addOffer("Prize", State::doNotShow, OfferKind::winPrize);
    addOffer("Wants", State::wantsToShow);
    ScriptedOffer& alone = addOffer("Alone", State::needsToShow);
    // Set after addOffer has booted the offer, so the controller has to ask during the
    // calculation.
    alone.alone = true;
    addOffer("Maybe", State::canShow);

    controller.calculateOffers(OfferConditions{});
    controller.checkForWinAPrize();  // finds no room beside it
    controller.showOffers(screen);
    EXPECT_EQ(firstPanelsShown(), (std::vector<std::string>{"AloneBanner"}));

    shown.clear();
    // Now "Wants" outranks it, so the offer that must be alone is left out altogether. "Maybe" has
    // the same state, canShow, and still gets the second place.
    alone.currentState = State::canShow;
    controller.calculateOffers(OfferConditions{});
    controller.showOffers(screen);
    EXPECT_EQ(firstPanelsShown(), (std::vector<std::string>{"WantsBanner", "MaybeBanner"}));
}

// A kind of offer with one set of conditions that rules it out and one that lets it through.
struct Exclusion {
    OfferKind kind;
    OfferConditions leftOutWhen;
    OfferConditions shownWhen;
};

TEST_F(OfferControllerTest, OffersThatMakeNoSenseNowAreLeftOut) {
    // Fields not named in a row keep their defaults. The two difficulty rows mirror each other:
    // each kind is dropped at its own extreme and offered at the opposite one.
    const Exclusion cases[] = {
        {OfferKind::video, {.videoAvailable = false}, {.videoAvailable = true}},
        {OfferKind::removeAds, {.desktopEdition = true}, {.desktopEdition = false}},
        {OfferKind::harderDifficulty, {.atHardestDifficulty = true}, {.atEasiestDifficulty = true}},
        {OfferKind::easierDifficulty, {.atEasiestDifficulty = true}, {.atHardestDifficulty = true}},
    };
    // With mustShow the state can't be what keeps the offer out, which leaves the kind and the
    // conditions.
    ScriptedOffer& offer = addOffer("Offer", State::mustShow);
    for (const Exclusion& test : cases) {
        // The same offer serves for every row, so its kind has to be read anew in each
        // calculation.
        offer.kind = test.kind;
        controller.calculateOffers(test.leftOutWhen);
        EXPECT_FALSE(controller.hasOffersToShow) << static_cast<int>(test.kind);
        controller.calculateOffers(test.shownWhen);
        EXPECT_TRUE(controller.hasOffersToShow) << static_cast<int>(test.kind);
    }
}

TEST_F(OfferControllerTest, TheWinPrizeOfferJoinsOnlyWhereThereIsRoom) {
    // doNotShow keeps this offer out of the ordinary choice, so it can get in only through
    // checkForWinAPrize.
    addOffer("Prize", State::doNotShow, OfferKind::winPrize);
    addOffer("A", State::mustShow);
    addOffer("B", State::mustShow);

    controller.calculateOffers(OfferConditions{});
    controller.checkForWinAPrize();
    // Repeating the call must change nothing: A, B and Prize already fill the three slots.
    controller.checkForWinAPrize();
    controller.showOffers(screen);
    EXPECT_EQ(firstPanelsShown(), (std::vector<std::string>{"ABanner", "BBanner", "PrizeBanner"}));

    shown.clear();
    // A third mustShow offer takes the last slot, so the prize offer has no place this round.
    // Offers of equal urgency appear in the order they were added.
    addOffer("C", State::mustShow);
    controller.calculateOffers(OfferConditions{});
    controller.checkForWinAPrize();
    controller.showOffers(screen);
    EXPECT_EQ(firstPanelsShown(), (std::vector<std::string>{"ABanner", "BBanner", "CBanner"}));
}

TEST_F(OfferControllerTest, PressingAnOffersButtonTellsThatOfferOnce) {
    auto& offerObject = world().createObject("Boost");
    // The button is a child of the offer's object and exists before bootstrap, so it is there to
    // be found when the offer boots.
    auto& button = world().createObject("Press", &offerObject.transform()).addComponent<engine::ui::Button>();
    auto& offer = offerObject.addComponent<ScriptedOffer>();
    offer.bootstrap();
    offer.bootstrap();  // a second boot registers nothing twice

    button.onClick.raise();
    // A handler registered by both boots would make this 2.
    EXPECT_EQ(offer.presses, 1);
}

TEST_F(OfferControllerTest, ADestroyedOfferIsForgotten) {
    ScriptedOffer& gone = addOffer("Gone", State::mustShow);
    addOffer("Stays", State::canShow);
    // The destroyed offer was the more urgent one, so it would come first if the controller still
    // counted it. The reference gone dangles from here on.
    world().destroyImmediate(gone.sceneObject());

    controller.calculateOffers(OfferConditions{});
    controller.showOffers(screen);
    EXPECT_EQ(firstPanelsShown(), (std::vector<std::string>{"StaysBanner"}));
}

}  // namespace
}  // namespace zorbly::testing
