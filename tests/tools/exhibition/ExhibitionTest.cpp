/*
 * Drives the exhibition tools through simulated time: the attract mode's waits, the side links of
 * a button row and the merchandise adverts. Exhibition mode is an environment value, which a test
 * sets before it boots the component. The attract mode is asked through static calls, so its waits
 * are checked by stepping to just before and just after each expected moment. Adverts travel from
 * command lines through the dispatcher into a shared list and a loot table, from which the panel
 * takes its title and picture.
 */
#include <gtest/gtest.h>

#include "config/CommandDispatch.hpp"
#include "config/EnvironmentController.hpp"
#include "economy/PlayerStore.hpp"
#include "economy/loot/LootDropTableController.hpp"
#include "engine/assets/Content.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "game/deterministic/DeterministicController.hpp"
#include "support/LoggedWorld.hpp"
#include "tools/exhibition/AttractMode.hpp"
#include "tools/exhibition/ExhibitionPanels.hpp"

namespace zorbly {
namespace {

/// Stands in for the game's autoplayer: attract play shows as its object being active.
class ExhibitionTest : public ::testing::Test {
protected:
    ExhibitionTest() { Tarnwick::VDebug::SetLogLevel(Tarnwick::LogLevel::All); }

    engine::World& world() { return logged.world(); }
    // Turns seconds into whole steps, 2.1 s into 126. The half rounds to the nearest step, so a
    // product a hair below a whole number does not lose one.
    void seconds(double s) { logged.step(static_cast<int>(s * 60 + 0.5)); }
    void exhibition() { EnvironmentController::addEnvironmentValueForKey("yes", "ispaxdemo"); }
    AttractMode& bootAttractMode() {
        auto& mode = world().createObject("AttractMode").addComponent<AttractMode>();
        mode.bootstrap();
        return mode;
    }

    testing_support::LoggedWorld logged;
};

TEST_F(ExhibitionTest, OutsideExhibitionModeTheAttractModeSwitchesItselfOff) {
    AttractMode& mode = bootAttractMode();
    seconds(2.1);
    // The mode looks at the environment about two seconds after its bootstrap, hence the wait
    // before these checks.
    EXPECT_FALSE(mode.sceneObject().isActive());
    EXPECT_FALSE(AttractMode::bootstrapped());
    AttractMode::Stop(3);  // harmless
    EXPECT_FALSE(AttractMode::started());
}

TEST_F(ExhibitionTest, AttractPlayStartsAfterTheWaitsAndInputPostponesOrCancelsIt) {
    exhibition();
    AttractMode& mode = bootAttractMode();
    seconds(2.1);  // booted at 2 s; the wait counted from then is 5 s
    ASSERT_TRUE(AttractMode::bootstrapped());
    // Now at 6.8 s, just short of the 2 + 5 = 7 s at which the start falls due; the next half
    // second passes it.
    seconds(4.7);
    EXPECT_FALSE(AttractMode::started());
    seconds(0.5);
    EXPECT_TRUE(AttractMode::started());

    // An input in the half second before play starts cancels it, and the wait is 10 s again.
    AttractMode::Stop();
    EXPECT_FALSE(AttractMode::started());
    // The pending call has to be withdrawn as well, or play would begin after the input.
    EXPECT_FALSE(mode.isInvoking("startAttractPlay"));

    // Two inputs 3 s apart: play may start 10 s after the second.
    seconds(3);
    AttractMode::Stop();
    // This is 9.8 s after the second input but 12.8 s after the first, so a start still counted
    // from the first would show here.
    seconds(9.8);
    EXPECT_FALSE(AttractMode::started());
    seconds(0.4);
    EXPECT_TRUE(AttractMode::started());
    // The mode counts as started while the call that begins play is still pending. That gap is
    // where an input can still cancel it.
    EXPECT_TRUE(mode.isInvoking("startAttractPlay"));

    // The hangar showing postpones by the shorter wait, but never brings the start forward.
    AttractMode::Stop();
    Tarnwick::NotificationServer::instance().postNotification("ShowFitoutDidCompleteNotification");
    // Were the shorter wait to replace the longer one, play would have started after 5 s.
    seconds(9.8);
    EXPECT_FALSE(AttractMode::started());
}

TEST_F(ExhibitionTest, AButtonRowGetsSideLinksAndKeepsTheSelection) {
    exhibition();
    auto& panel = world().createObject("Panel").addComponent<SetButtonNavigationInDazMode>();
    std::vector<engine::ui::Button*> made;
    for (const char* name : {"One", "Two", "Three"}) {
        engine::SceneObject& holder = world().createObject(std::string(name) + "Holder");
        // Each button sits under an inactive parent of its own, so the panel has to switch the
        // parents on.
        holder.setActive(false);
        engine::SceneObject& object = world().createObject(name);
        object.transform().setParent(&holder.transform());
        made.push_back(&object.addComponent<engine::ui::Button>());
        panel.buttons.push_back(made.back());
    }
    panel.defaultSelectedIndex = 1;
    panel.panelWillMoveIn();
    // The links follow the order of the list and do not wrap round: the first has no left
    // neighbour and the last no right one.
    EXPECT_EQ(made[0]->navigation.selectOnLeft.get(), nullptr);
    EXPECT_EQ(made[0]->navigation.selectOnRight.get(), made[1]);
    EXPECT_EQ(made[1]->navigation.selectOnLeft.get(), made[0]);
    EXPECT_EQ(made[1]->navigation.selectOnRight.get(), made[2]);
    EXPECT_EQ(made[2]->navigation.selectOnRight.get(), nullptr);
    EXPECT_TRUE(made[2]->transform().parent()->sceneObject().isActive());
    EXPECT_TRUE(panel.enforceSelection);

    panel.StartGame();
    // Starting the game lets go of the selection that moving in had enforced.
    EXPECT_FALSE(panel.enforceSelection);
}

TEST_F(ExhibitionTest, MerchAdvertsComeFromTheConfigurationAndShowWithTheirPicture) {
    auto player = std::make_shared<MapPlayerStore>();
    PlayerStore::install(player);
    world().createObject("Deterministic").addComponent<DeterministicController>();
    auto& panel = world().createObject("Merch").addComponent<MerchAdPanel>();
    panel.titleLabel = &world().createObject("Title").addComponent<engine::ui::Text>();
    panel.titleLabel->setText("unchanged");
    panel.image = &world().createObject("Picture").addComponent<engine::ui::Image>();

    panel.panelWillMoveIn();  // no adverts: nothing changes
    EXPECT_EQ(panel.titleLabel->text, "unchanged");

    CommandDispatch& dispatch = CommandDispatch::dispatcher();
    // The commands must be registered before the lines below are executed.
    LootDropTableController::registerCommands(dispatch);
    dispatch.registerFunction("merchadinfo", MerchAdPanel::AddAdInfo);
    // Fields are parted by tabs. The first after the command is the key the advert is stored
    // under, the second its title and the last its picture.
    CommandDispatch::execute("merchadinfo\ttee\tZORBLY TEE\tsoft\t$20\tshirt");
    // The table's single entry names the same key, so the panel's choice is certain.
    CommandDispatch::execute("lootEntry\tmerch_ad_table\ttee\t1");
    ASSERT_EQ(MerchAdPanel::allAds().count("tee"), 1u);

    auto shirt = std::make_unique<engine::Texture>();
    // The plain pointer is taken before the move, which leaves the unique pointer empty.
    panel.sprites.push_back(shirt.get());
    world().content().add("ui/merch/shirt", std::move(shirt));
    panel.panelWillMoveIn();
    EXPECT_EQ(panel.titleLabel->text, "zorbly tee") << "command lines are lower-cased";
    EXPECT_EQ(panel.image->sprite.get(), panel.sprites[0].get());
}

}  // namespace
}  // namespace zorbly
