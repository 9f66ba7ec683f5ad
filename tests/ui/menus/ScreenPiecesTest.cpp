#include <gtest/gtest.h>

#include "config/EnvironmentController.hpp"
#include "config/LocalizationController.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/text/Text.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "game/boot/LogoMover.hpp"
#include "game/playlist/DifficultyController.hpp"
#include "ui/PanelFixture.hpp"
#include "ui/labels/NonScalingText.hpp"
#include "ui/menus/DifficultyPanels.hpp"
#include "ui/menus/LogoPanelAnimator.hpp"
#include "ui/menus/OptionComponents.hpp"
#include "ui/menus/WhatsNew.hpp"
#include "ui/panels/PanelMover.hpp"

namespace zorbly::testing {
namespace {

using ScreenPiecesTest = PanelFixture;

TEST(WhatsNew, AReleaseIsDueWhenItsDecimalIsAboveTheOneStored) {
    struct Case {
        std::optional<std::string> stored;
        const char* current;
        bool due;
    };
    const Case cases[] = {
        {std::nullopt, "1.9", true},   {"1.10", "1.9", true},  // 1.10 reads as 1.1
        {"2.0", "1.9", false},         {"1.9", "1.9", false},
        {"not a number", "1.9", true}, {"", "0.000", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WhatsNewController::isDue(c.stored, c.current), c.due)
            << c.stored.value_or("(none)") << " against " << c.current;
}

TEST(WhatsNew, ThePictureAndTextAreNamedByTheReleasesFirstAndThirdCharacters) {
    EXPECT_EQ(WhatsNewPanel::releaseCode("1.9"), "19");
    EXPECT_EQ(WhatsNewPanel::releaseCode("2.10"), "21");
    EXPECT_EQ(WhatsNewPanel::releaseCode("3"), "3");
}

TEST_F(ScreenPiecesTest, APanelLogoStartsLowWhileLoadingAndRisesOnRestart) {
    PanelMover& panel = addPanel("Logo Panel");
    engine::SceneObject& logo = world.createObject("Logo", &panel.transform());
    auto& box = logo.addComponent<engine::ui::RectTransform>();
    box.setAnchoredPosition({5, 0});
    auto& animator = panel.sceneObject().addComponent<LogoPanelAnimator>();
    animator.rootCanvas = root.getComponent<engine::ui::RectTransform>();
    animator.logo = &logo;
    animator.startFitoutOffset = -0.25f;
    animator.normalizedFitoutOffset = 0.25f;
    step();
    const float quarter = animator.rootCanvas->rect().height / 4;
    ASSERT_GT(quarter, 0);
    auto& hub = Tarnwick::NotificationServer::instance();

    hub.postNotification("LogoShouldAnimateNotification");
    animator.panelWillMoveIn();
    EXPECT_FLOAT_EQ(box.anchoredPosition().y, -quarter);
    hub.postNotification("GameShouldRestartNotification");
    stepSeconds(0.25);
    EXPECT_NEAR(box.anchoredPosition().y, 0, quarter / 10);  // half-way, linearly
    stepSeconds(0.3);
    EXPECT_FLOAT_EQ(box.anchoredPosition().y, quarter);
    EXPECT_FLOAT_EQ(box.anchoredPosition().x, 5);

    hub.postNotification("LogoShouldNotAnimateNotification");
    animator.panelWillMoveIn();
    EXPECT_FLOAT_EQ(box.anchoredPosition().y, quarter);
    box.setAnchoredPosition({5, 0});
    hub.postNotification("GameShouldRestartNotification");
    stepSeconds(0.6);
    EXPECT_FLOAT_EQ(box.anchoredPosition().y, 0);  // no movement without the animation
}

TEST_F(ScreenPiecesTest, ADifficultyEntryShowsItsLevelAndRestoresItsLookAfterFocus) {
    engine::SceneObject& entry = world.createObject("Entry", &root.transform());
    entry.addComponent<engine::ui::RectTransform>();
    auto part = [&](const char* name) -> engine::SceneObject& {
        engine::SceneObject& object = world.createObject(name, &entry.transform());
        object.addComponent<engine::ui::RectTransform>();
        return object;
    };
    auto& listing = entry.addComponent<DifficultyListing>();
    listing.numberText = &part("Number").addComponent<engine::ui::Text>();
    listing.labelText = &part("Label").addComponent<engine::ui::Text>();
    listing.bannerImage = &part("Banner").addComponent<engine::ui::Image>();
    listing.numberImage = &part("Disc").addComponent<engine::ui::Image>();
    listing.icon = &part("Icon").addComponent<engine::ui::Image>();
    listing.difficultyDisplayInfo.push_back({DifficultyLevel::Easy, nullptr, "gentle"});
    step();
    EXPECT_EQ(listing.rectTransform(), entry.getComponent<engine::ui::RectTransform>());

    listing.setup(2, "extreme");
    EXPECT_EQ(listing.level, DifficultyLevel::Extreme);
    EXPECT_EQ(listing.numberText->text, "3");
    EXPECT_EQ(listing.icon->sprite.get(), nullptr);  // no display entry for that level

    const engine::Color blue{0, 0, 1, 1}, white{1, 1, 1, 1}, gold{1, 0.8f, 0, 1}, red{1, 0, 0, 1};
    listing.setBannerColours(blue, white);
    listing.setFocusColours(gold, red);
    EXPECT_EQ(listing.bannerImage->color, gold);
    EXPECT_EQ(listing.labelText->resizeTextMaxSize, listing.focusedTextSize);
    EXPECT_TRUE(listing.icon->sceneObject().isActive());
    listing.revertFocus();
    EXPECT_EQ(listing.bannerImage->color, blue);
    EXPECT_EQ(listing.numberImage->color, white);
    EXPECT_EQ(listing.numberText->resizeTextMaxSize, listing.normalTextSize);
    EXPECT_FALSE(listing.icon->sceneObject().isActive());
}

TEST_F(ScreenPiecesTest, NonScalingTextKeepsItsPixelSizeUnderAScaledCanvas) {
    engine::SceneObject& scaled = world.createObject("Scaled", &root.transform());
    scaled.addComponent<engine::ui::RectTransform>().sizeDelta = {400, 400};
    scaled.transform().setLocalScale({2, 2, 2});
    auto make = [&](auto* kind) -> engine::ui::Text& {
        using Kind = std::remove_pointer_t<decltype(kind)>;
        engine::SceneObject& object = world.createObject("Text", &scaled.transform());
        object.addComponent<engine::ui::RectTransform>().sizeDelta = {400, 100};
        auto& text = object.addComponent<Kind>();
        text.text = "Sharp small print";
        text.fontSize = 40;
        return text;
    };
    engine::ui::Text& plain = make(static_cast<engine::ui::Text*>(nullptr));
    engine::ui::Text& unscaled = make(static_cast<NonScalingText*>(nullptr));
    step();
    EXPECT_NEAR(unscaled.preferredSize(0), plain.preferredSize(0) / 2, 1);
    EXPECT_NEAR(unscaled.preferredSize(1), plain.preferredSize(1) / 2, 1);
}

TEST_F(ScreenPiecesTest, ChoosingALanguageShowsItsTitleLogo) {
    auto& logo = world.createObject("Logo").addComponent<LogoMover>();
    logo.logo_EN = &world.createObject("EN");
    logo.logo_CN = &world.createObject("CN");
    logo.logo_HK = &world.createObject("HK");
    auto& trigger = world.createObject("Button").addComponent<ChangeLanguageTrigger>();
    trigger.language = Language::ChineseTraditional;
    trigger.choose();
    EXPECT_TRUE(logo.logo_HK->isActive());
    EXPECT_FALSE(logo.logo_EN->isActive());
    trigger.language = Language::Spanish;
    trigger.choose();
    EXPECT_TRUE(logo.logo_EN->isActive());
    EXPECT_FALSE(logo.logo_HK->isActive());
}

// The language list marks the button of the language in use, and only that one, as it changes.
TEST_F(ScreenPiecesTest, TheLanguageListMarksTheLanguageInUse) {
    auto& languages = world.createObject("Localization").addComponent<LocalizationController>();
    languages.currentLanguage = Language::English;
    std::vector<ChangeLanguageTrigger*> triggers;
    for (Language language : {Language::English, Language::Spanish, Language::Japanese}) {
        auto& trigger = world.createObject("Button").addComponent<ChangeLanguageTrigger>();
        trigger.language = language;
        trigger.currentMark = &world.createObject("Current", &trigger.transform());
        triggers.push_back(&trigger);
    }
    auto marked = [&] {
        std::vector<bool> shown;
        for (auto* trigger : triggers) shown.push_back(trigger->currentMark->isActive());
        return shown;
    };
    step();
    EXPECT_EQ(marked(), (std::vector<bool>{true, false, false}));
    languages.currentLanguage = Language::Japanese;
    step();
    EXPECT_EQ(marked(), (std::vector<bool>{false, false, true}));
}

}  // namespace
}  // namespace zorbly::testing
