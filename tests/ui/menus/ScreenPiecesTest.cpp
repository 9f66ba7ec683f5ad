/*
 * Checks small pieces of the screens apart from any whole menu: release notes, the panel logo,
 * difficulty entries, unscaled text, the title logo and the language buttons. The tests on the
 * panel fixture build their objects by hand, fill in the public fields, and step a frame where a
 * component has to start or update before it is read. Screen size and configured values are set
 * through shared controllers, so they must be in place before the call that reads them. The
 * release tests need no world at all, and the stored-language test makes a new one for each case.
 */
#include <gtest/gtest.h>

#include "config/EnvironmentController.hpp"
#include "config/LocalizationController.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/text/Text.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "game/boot/LogoMover.hpp"
#include "game/playlist/DifficultyController.hpp"
#include "support/LoggedWorld.hpp"
#include "ui/PanelFixture.hpp"
#include "ui/hud/ScreenSafe.hpp"
#include "ui/labels/NonScalingText.hpp"
#include "ui/menus/DifficultyPanels.hpp"
#include "ui/menus/LogoPanelAnimator.hpp"
#include "ui/menus/OptionComponents.hpp"
#include "ui/menus/WhatsNew.hpp"
#include "ui/panels/PanelMover.hpp"

namespace zorbly::testing {
namespace {

using ScreenPiecesTest = PanelFixture;

// Releases are compared as decimals and not part by part, so 1.9 is due over a stored 1.10,
// although 10 would come after 9 in a version number. The comparison is strict: an equal number is
// not due. Having nothing stored, or text that is no number, does not hold a release back.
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
    // The offsets are shares of the canvas height, so -0.25 and 0.25 are a quarter of it below and
    // above the middle. A height of zero would make every position below equal and prove nothing,
    // hence the assertion.
    const float quarter = animator.rootCanvas->rect().height / 4;
    ASSERT_GT(quarter, 0);
    auto& hub = Tarnwick::NotificationServer::instance();

    // This notification comes before panelWillMoveIn() because it decides where the panel puts the
    // logo: at the low start when it is to animate, at its final height otherwise.
    hub.postNotification("LogoShouldAnimateNotification");
    animator.panelWillMoveIn();
    EXPECT_FLOAT_EQ(box.anchoredPosition().y, -quarter);
    hub.postNotification("GameShouldRestartNotification");
    stepSeconds(0.25);
    // After 0.25 s the logo is midway between minus and plus a quarter, which is 0, so the whole
    // rise takes about half a second. The tolerance allows for frame steps; the next 0.3 s run
    // past the end, where the position must be exact.
    EXPECT_NEAR(box.anchoredPosition().y, 0, quarter / 10);  // half-way, linearly
    stepSeconds(0.3);
    EXPECT_FLOAT_EQ(box.anchoredPosition().y, quarter);
    EXPECT_FLOAT_EQ(box.anchoredPosition().x, 5);

    hub.postNotification("LogoShouldNotAnimateNotification");
    animator.panelWillMoveIn();
    EXPECT_FLOAT_EQ(box.anchoredPosition().y, quarter);
    // Moved by hand to a height that is neither the start nor the end, so that a jump straight to
    // the final place would be noticed as well as a slow rise.
    box.setAnchoredPosition({5, 0});
    hub.postNotification("GameShouldRestartNotification");
    stepSeconds(0.6);
    EXPECT_FLOAT_EQ(box.anchoredPosition().y, 0);  // no movement without the animation
}

TEST_F(ScreenPiecesTest, ADifficultyEntryShowsItsLevelAndRestoresItsLookAfterFocus) {
    engine::SceneObject& entry = world.createObject("Entry", &root.transform());
    entry.addComponent<engine::ui::RectTransform>();
    // Makes a child of the entry with its rectangle already on it, ready for the text or image
    // that the caller adds.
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
    // Only the easy level has display information, so the extreme level set up below has no icon
    // picture to find.
    listing.difficultyDisplayInfo.push_back({DifficultyLevel::Easy, nullptr, "gentle"});
    step();
    EXPECT_EQ(listing.rectTransform(), entry.getComponent<engine::ui::RectTransform>());

    // The index counts from zero while the player sees numbers from one: 2 is shown as 3.
    listing.setup(2, "extreme");
    EXPECT_EQ(listing.level, DifficultyLevel::Extreme);
    EXPECT_EQ(listing.numberText->text, "3");
    EXPECT_EQ(listing.icon->sprite.get(), nullptr);  // no display entry for that level

    const engine::Color blue{0, 0, 1, 1}, white{1, 1, 1, 1}, gold{1, 0.8f, 0, 1}, red{1, 0, 0, 1};
    // The first colour belongs to the banner and the second to the number's disc. Focus paints
    // over them but they must be remembered: the banner goes from blue to gold and back to blue,
    // and the disc returns to white. The icon shows only while the entry has focus.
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
    // The pointer argument only carries the type of text to build; it is null and never followed.
    // Both texts thus get the same words, font size and rectangle, and differ in their class
    // alone.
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
    // The parent doubles whatever it holds, so a text that keeps its pixel size must ask for half
    // the room: where the plain text wants 300 units and is drawn 600 wide, the other wants 150
    // and is drawn 300 wide. One unit of slack covers rounding of the glyph sizes.
    EXPECT_NEAR(unscaled.preferredSize(0), plain.preferredSize(0) / 2, 1);
    EXPECT_NEAR(unscaled.preferredSize(1), plain.preferredSize(1) / 2, 1);
}

// The logo changes within choose() itself, with no frame stepped in between. Spanish has no logo
// of its own and falls back to the English one, which also proves that the earlier Chinese logo is
// switched off again.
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

// A 2:1 screen whose interface mask stops at 1.5:1 keeps the logo inside the mask, padded in.
TEST_F(ScreenPiecesTest, TheTopLogoStaysInsideTheWidescreenMaskAtTheFirstRatio) {
    engine::Screen::current().width = 2000;
    engine::Screen::current().height = 1000;
    auto& mask = world.createObject("Mask").addComponent<WidescreenUIMask>();
    // On a screen 2000 by 1000 the mask is 1500 wide and leaves 250 at each side, an eighth of the
    // width.
    mask.maxAspect = 1.5f;
    mask.paddingProportion = 0.1f;
    auto& logo = world.createObject("Logo").addComponent<LogoMover>();
    logo.myCamera = &world.createObject("Logo Camera").addComponent<engine::Camera>();
    logo.homeScreenTopPosition = {0.2f, 0.9f, 5};
    logo.updateTopPosition();
    EXPECT_FLOAT_EQ(logo.screenRatio, 2);
    EXPECT_FLOAT_EQ(logo.currentRatio, 1.5f);
    // The padding of 0.1 is split between both edges, so a place p inside the mask becomes 0.05 +
    // 0.9p: 0.2 turns into 0.23 and 0.9 into 0.86. Across the screen the mask spans 0.75 from
    // 0.125 on, which makes x 0.125 + 0.75 * 0.23 = 0.2975. The mask takes nothing from the
    // height, so y stays 0.86, and the depth is untouched.
    const auto expectTop = [&](const char* when) {
        EXPECT_NEAR(logo.activeTopPosition.x, 0.2975f, 1e-5f) << when;
        EXPECT_NEAR(logo.activeTopPosition.y, 0.86f, 1e-5f) << when;
        EXPECT_FLOAT_EQ(logo.activeTopPosition.z, 5) << when;
    };
    expectTop("at first");
    // The screen is now square and would need no side margins, which would put x at 0.23. The logo
    // must stay where it was, as it keeps the ratio it first met.
    engine::Screen::current().width = 1000;
    logo.updateTopPosition();
    expectTop("after a resize");
}

TEST_F(ScreenPiecesTest, TheTopLogoFollowsTheRatioBetweenTheConfiguredEnds) {
    EnvironmentController::addEnvironmentValueForKey("0.5", "logoMinRatio");
    EnvironmentController::addEnvironmentValueForKey("1.0", "logoMaxRatio");
    EnvironmentController::addEnvironmentValueForKey("(0.1, 0.8, 10)", "logoPositionForMinRatio");
    EnvironmentController::addEnvironmentValueForKey("(0.9, 0.9, 20)", "logoPositionForMaxRatio");
    // Height and depth are blended by the ratio: 0.75 lies halfway between 0.5 and 1.0 and gives
    // 0.85 and 15. Ratios of 0.4 and 2 are held at the nearer end. The configured x values of 0.1
    // and 0.9 are not used: the logo stays centred at 0.5.
    struct Case {
        int width, height;
        engine::Vector3 top;
    };
    const Case cases[] = {{400, 1000, {0.5f, 0.8f, 10}},  // below the minimum
                          {750, 1000, {0.5f, 0.85f, 15}},
                          {2000, 1000, {0.5f, 0.9f, 20}}};  // above the maximum
    for (const Case& c : cases) {
        engine::Screen::current().width = c.width;
        engine::Screen::current().height = c.height;
        // A new logo for each size, because one that has already been placed would hold on to its
        // first ratio.
        auto& logo = world.createObject("Logo").addComponent<LogoMover>();
        logo.myCamera = &world.createObject("Logo Camera").addComponent<engine::Camera>();
        logo.updateTopPosition();
        EXPECT_NEAR(engine::Vector3::distance(logo.activeTopPosition, c.top), 0, 1e-5f) << c.width;
    }
}

// With no localisation controller the logo follows the player's stored choice, then the device.
TEST(LogoLanguage, WithoutLocalisationTheLogoReadsTheStoredLanguageThenTheDevice) {
    struct Case {
        const char* stored;
        const char* device;
        const char* shown;
    };
    // A stored choice wins over the device in both directions: Traditional Chinese on an English
    // device shows HK, and English on a Chinese device shows EN. A device language without a logo
    // of its own, such as French, also shows EN.
    const Case cases[] = {{"ChineseTraditional", "English", "HK"},
                          {"", "Chinese", "CN"},
                          {"", "French", "EN"},
                          {"English", "ChineseSimplified", "EN"}};
    for (const Case& c : cases) {
        engine::Platform platform = engine::Platform::forTests();
        // The device language and the stored choice are set before the world is built on this
        // platform, since the logo reads them as it starts in the first step.
        platform.device.language = c.device;
        platform.settings->setString("VANTOR_PLAYER_LANGUAGE", c.stored);
        testing_support::LoggedWorld logged(platform);
        engine::World& world = logged.world();
        auto& logo = world.createObject("Logo").addComponent<LogoMover>();
        logo.logo_EN = &world.createObject("EN");
        logo.logo_CN = &world.createObject("CN");
        logo.logo_HK = &world.createObject("HK");
        logged.step();
        const std::string when = std::string(c.stored) + "/" + c.device;
        // Comparing through a string view compares the letters; two plain character pointers would
        // compare addresses.
        EXPECT_EQ(logo.logo_EN->isActive(), c.shown == std::string_view("EN")) << when;
        EXPECT_EQ(logo.logo_CN->isActive(), c.shown == std::string_view("CN")) << when;
        EXPECT_EQ(logo.logo_HK->isActive(), c.shown == std::string_view("HK")) << when;
    }
}

// The language list marks the button of the language in use, and only that one, as it changes.
TEST_F(ScreenPiecesTest, TheLanguageListMarksTheLanguageInUse) {
    auto& languages = world.createObject("Localization").addComponent<LocalizationController>();
    // Set before the first step, so the buttons find a language in use when they start.
    languages.currentLanguage = Language::English;
    std::vector<ChangeLanguageTrigger*> triggers;
    for (Language language : {Language::English, Language::Spanish, Language::Japanese}) {
        auto& trigger = world.createObject("Button").addComponent<ChangeLanguageTrigger>();
        trigger.language = language;
        trigger.currentMark = &world.createObject("Current", &trigger.transform());
        triggers.push_back(&trigger);
    }
    // Reads the marks in the order the buttons were made, so one comparison checks both that the
    // right mark is on and that the others are off.
    auto marked = [&] {
        std::vector<bool> shown;
        for (auto* trigger : triggers) shown.push_back(trigger->currentMark->isActive());
        return shown;
    };
    step();
    EXPECT_EQ(marked(), (std::vector<bool>{true, false, false}));
    // Only the controller's field changes here and no button is pressed, so the buttons have to
    // pick up the new language by themselves in the next frame.
    languages.currentLanguage = Language::Japanese;
    step();
    EXPECT_EQ(marked(), (std::vector<bool>{false, false, true}));
}

}  // namespace
}  // namespace zorbly::testing
