/*
 * Checks which language a boot picks, where a text comes from and how languages map to fonts,
 * codes and dates. The fixture loads small English, French and Arabic tables into one component,
 * while most look-ups go through static methods that answer for the current language. A text may
 * come from a patch column, a desktop variant, the language's own table or the English one, so a
 * test sets the language, patch or environment first and looks texts up afterwards.
 */
#include "config/LocalizationController.hpp"

#include <gtest/gtest.h>

#include "config/EnvironmentController.hpp"
#include "config/ScriptFixture.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/ui/text/Font.hpp"
#include "engine/ui/text/GlyphAtlas.hpp"
#include "foundation/events/NotificationServer.hpp"

namespace zorbly {
namespace {

using L = Language;
using Env = EnvironmentController;

engine::Platform deviceIn(std::string language) {
    engine::Platform platform = engine::Platform::forTests();
    platform.device.language = std::move(language);
    return platform;
}

class LocalizationControllerTest : public testing::ScriptFixture {
protected:
    // The device speaks German, which is not among the supported languages, so by default a boot
    // finds no match for it. The component is a member with its own initializer, so it exists
    // before the constructor body fills its tables.
    explicit LocalizationControllerTest(engine::Platform platform = deviceIn("German"))
        : ScriptFixture(std::move(platform)) {
        // The keys mix upper and lower case because look-ups ignore case. The number 5 is there as
        // a value that is not text, and the empty "quit__desktop" as a variant that must be passed
        // over.
        localization.englishJSON = &textAsset(R"({"Title": "ZORBLY", "play": "PLAY", "only english": "Hello",
            "lines": "one<br>two", "coins": "<goldopen><1><goldclose> coins",
            "shop__desktop": "STORE", "shop": "SHOP", "quit__desktop": "", "quit": "QUIT", "number": 5})");
        // Both tables lack most of the English keys, which is what makes the look-ups fall back.
        localization.jsonFiles = {{L::French, &textAsset(R"({"title": "ZORBLI", "play": "JOUER"})")},
                                  {L::Arabic, &textAsset(R"({"coins": "<goldopen><1><goldclose> ar"})")}};
        // The order matters: the first entry is the choice of last resort. Simplified Chinese is
        // supported but has no table.
        localization.supportedLanguages = {L::English, L::French, L::Arabic, L::ChineseSimplified};
        configure("::bootstrap\necho\n");
    }
    LocalizationController& localization =
        world.createObject("Localization").addComponent<LocalizationController>();
    std::string saved() const { return world.platform().settings->getString("VANTOR_PLAYER_LANGUAGE"); }
};

TEST_F(LocalizationControllerTest, ABootWithoutASavedChoiceTakesTheFirstSupportedLanguage) {
    localization.loadConfiguration();
    EXPECT_EQ(localization.currentLanguage, L::English);
    EXPECT_EQ(saved(), "English");
}

TEST_F(LocalizationControllerTest, ASavedSupportedLanguageWins) {
    world.platform().settings->setString("VANTOR_PLAYER_LANGUAGE", "French");
    localization.loadConfiguration();
    EXPECT_EQ(LocalizationController::stringForKey("TITLE"), "ZORBLI");
    // A saved name that matches no supported language is logged once and replaced in the settings
    // by the first supported one.
    world.platform().settings->setString("VANTOR_PLAYER_LANGUAGE", "Klingon");
    localization.loadConfiguration();
    EXPECT_EQ(countLogged("[LOCALIZATION] Previous language no longer supported"), 1);
    EXPECT_EQ(saved(), "English");
}

class ChineseDeviceTest : public LocalizationControllerTest {
protected:
    ChineseDeviceTest() : LocalizationControllerTest(deviceIn("Chinese")) {}
};

TEST_F(ChineseDeviceTest, ChineseIsTakenAsSimplifiedChinese) {
    localization.loadConfiguration();
    EXPECT_EQ(localization.currentLanguage, L::ChineseSimplified);
    EXPECT_EQ(saved(), "ChineseSimplified");
    // A supported language without a table stays the current one. The gap is logged, and its texts
    // come from the English table.
    EXPECT_EQ(countLogged("CANNOT FIND A FILE FOR LANGUAGE: ChineseSimplified"), 1);
    EXPECT_EQ(LocalizationController::stringForKey("play"), "PLAY");
}

TEST_F(LocalizationControllerTest, MissingTextsFallBackToEnglishOutsideDevelopmentBuilds) {
    localization.setLanguage(L::French);
    int changes = 0;
    // Registered after setLanguage(), so the count leaves out that call's own notification.
    Tarnwick::NotificationServer::instance().addObserver(&localization, "LanguageDidChange",
                                                         [&] { ++changes; });
    EXPECT_EQ(LocalizationController::stringForKey("Only English"), "Hello");
    EXPECT_EQ(LocalizationController::stringForKeyInLanguage("play", L::English), "PLAY");
    // Two plain look-ups were enough to raise two notifications, so an observer must expect them
    // without a requested change of language.
    EXPECT_EQ(changes, 2);
    // The key exists in the English table, but its value is a JSON number and reads as an empty
    // text.
    EXPECT_EQ(LocalizationController::stringForKey("number"), "");
    // From here on a missing text stays empty instead of being taken from English, so a gap in a
    // translation shows up in development builds.
    Env::addEnvironmentValueForKey("1", "developmentBuild");
    EXPECT_EQ(LocalizationController::stringForKey("only english"), "");
    EXPECT_EQ(LocalizationController::stringForKey("lines"), "");
}

// A look-up that falls back to English tells the language's observers, who may look texts up
// themselves before it reads its own table: it still answers its own key.
TEST_F(LocalizationControllerTest, ALookUpInsideAnotherLeavesTheOuterOneItsKey) {
    localization.setLanguage(L::French);
    Env::addEnvironmentValueForKey("steam", "marketplaceForLinking");  // desktop keys are tried first
    std::vector<std::string> heard;
    bool inside = false;
    Tarnwick::NotificationServer::instance().addObserver(&localization, "LanguageDidChange", [&] {
        // The look-ups below can notify this same observer again. The exchange lets the first call
        // through and turns nested ones away; without it the observer could call itself without
        // end.
        if (std::exchange(inside, true)) return;
        heard.push_back(LocalizationController::stringForKey("Play"));
        heard.push_back(LocalizationController::stringForKeyInLanguage("Shop", L::English).value_or("none"));
        inside = false;
    });
    EXPECT_EQ(LocalizationController::stringForKey("Only English"), "Hello");
    // A look-up in a named language gives the text as it stands in the table, with its <br>,
    // whereas stringForKey() turns that into a line break.
    EXPECT_EQ(LocalizationController::stringForKeyInLanguage("LINES", L::English), "one<br>two");
    EXPECT_EQ(LocalizationController::stringForLowercaseKey("title"), "ZORBLI");
    // Without this check the loop below would pass when the observer had not been called at all.
    ASSERT_FALSE(heard.empty());
    // Each pass of the observer adds two texts, so the pairs are checked without fixing how many
    // notifications there are.
    for (std::size_t i = 0; i + 1 < heard.size(); i += 2) {
        EXPECT_EQ(heard[i], "JOUER");
        EXPECT_EQ(heard[i + 1], "STORE");
    }
}

TEST_F(LocalizationControllerTest, DesktopEditionsPreferTheirOwnNonEmptyVariant) {
    localization.setLanguage(L::English);
    EXPECT_EQ(LocalizationController::stringForKey("shop"), "SHOP");
    // This edition counts as a desktop one, so "shop" is tried as "shop__desktop" first and gives
    // STORE. "quit__desktop" is empty, so the plain "quit" answers.
    Env::addEnvironmentValueForKey("steam", "marketplaceForLinking");
    EXPECT_EQ(LocalizationController::stringForKey("shop"), "STORE");
    EXPECT_EQ(LocalizationController::stringForKey("quit"), "QUIT");
}

TEST_F(LocalizationControllerTest, ConvertsMarkup) {
    localization.setLanguage(L::English);
    EXPECT_EQ(LocalizationController::stringForKey("lines"), "one\ntwo");
    EXPECT_EQ(LocalizationController::layoutDirection(), LocalizedLanguageDirection::LeftToRight);
    localization.setLanguage(L::Arabic);
    // The gold markers are dropped from the Arabic text, while the placeholder <1> stays for a
    // later substitution.
    EXPECT_EQ(LocalizationController::stringForKey("coins"), "<1> ar");
    EXPECT_EQ(LocalizationController::layoutDirection(), LocalizedLanguageDirection::RightToLeft);
}

TEST_F(LocalizationControllerTest, ThePatchReplacesTextsInTheLanguagesColumn) {
    // The patch is a tab-separated table whose header names the languages, matched without regard
    // to case. The row "New" has an empty French cell, and that gives an empty text, not the
    // English NEW.
    configure("::languagePatch\nkey\tENGLISH\tfrench\nPlay\tGO\tALLEZ\nNew\tNEW\t\n");
    localization.userRequestLanguageChange(L::French);
    EXPECT_EQ(LocalizationController::stringForKey("play"), "ALLEZ");
    EXPECT_EQ(LocalizationController::stringForKey("new"), "");
    EXPECT_EQ(saved(), "French");
    localization.userRequestLanguageChange(L::Arabic);
    // The patch has no Arabic column and the Arabic table has no "play", so the text falls back to
    // English, where the patch's GO stands in for PLAY.
    EXPECT_EQ(countLogged("CANNOT FIND LANGUAGE! Arabic"), 1);
    EXPECT_EQ(LocalizationController::stringForKey("play"), "GO");
    // A patch with a header and no rows brings PLAY back: replaced texts last only as long as the
    // patch that holds them.
    configure("::languagePatch\nkey\tenglish\n");
    localization.userRequestLanguageChange(L::English);
    EXPECT_EQ(LocalizationController::stringForKey("play"), "PLAY");
}

TEST_F(LocalizationControllerTest, TheBootDrawsTheTablesGlyphsOneKeyAFrameUntilTheLanguageChanges) {
    using engine::ui::GlyphAtlas;
    configure("::languagePatch\nkey\tenglish\nzz\tXQ\n");
    localization.loadConfiguration();
    localization.checkForPatch();
    EXPECT_EQ(localization.allKeys.size(), 10u + 2u) << "the table's keys, then the patch's header and row";
    // Taken before the first frame, so that the growth after a single step is the work of the
    // walk.
    std::size_t before = GlyphAtlas::current().glyphCount();
    world.step();
    std::size_t afterOne = GlyphAtlas::current().glyphCount();
    EXPECT_GT(afterOne, before);
    // Twelve keys at one a frame need twelve frames, so one step and twenty more are enough to
    // finish.
    for (int i = 0; i < 20; ++i) world.step();
    std::size_t afterAll = GlyphAtlas::current().glyphCount();
    EXPECT_GT(afterAll, afterOne);
    for (int i = 0; i < 5; ++i) world.step();
    EXPECT_EQ(GlyphAtlas::current().glyphCount(), afterAll) << "the walk ended";

    localization.loadConfiguration();
    localization.setLanguage(L::French);  // stops the walk that the boot started
    std::size_t stopped = GlyphAtlas::current().glyphCount();
    for (int i = 0; i < 20; ++i) world.step();
    EXPECT_EQ(GlyphAtlas::current().glyphCount(), stopped);
}

TEST_F(LocalizationControllerTest, LanguagesNamesHaveTheirOwnFontsAndTextsTheInterfaceFont) {
    engine::ui::Font arabic, japanese, later;
    // The list holds pointers to the local fonts, which must outlive the look-ups below. It is
    // filled before loadConfiguration(), and French appears twice to show which entry counts.
    localization.fontsForLanguages = {{L::Arabic, &arabic}, {L::French, &japanese}, {L::French, &later}};
    localization.loadConfiguration();
    EXPECT_EQ(&LocalizationController::fontForLanguage(L::Arabic), &arabic);
    EXPECT_EQ(&LocalizationController::fontForLanguage(L::French), &later) << "a later entry replaces";
    // A language without an entry gets the current font.
    EXPECT_EQ(&LocalizationController::fontForLanguage(L::English), &LocalizationController::currentFont());
    EXPECT_EQ(&LocalizationController::currentFont(), &engine::ui::Font::interfaceFont());
    localization.setLanguage(L::Arabic);
    EXPECT_EQ(&LocalizationController::currentFont(), &engine::ui::Font::interfaceFont())
        << "whatever the language";
    EXPECT_EQ(countLogged("font map: Arabic"), 1);
}

TEST_F(LocalizationControllerTest, NamesLanguagesAndTheirCodes) {
    EXPECT_EQ(LocalizationController::systemLanguageFromString("SerboCroatian"), L::SerboCroatian);
    // The two code styles differ: this one is in capitals, while googleLangCode() writes the
    // language in small letters.
    EXPECT_EQ(LocalizationController::languageCodeForSystemLanguage(L::Portuguese), "PT-BR");
    EXPECT_EQ(LocalizationController::googleLangCode(L::Norwegian), "no-NO");
    // A language without such a code gives no value and logs its name, so callers must handle the
    // empty result.
    EXPECT_EQ(LocalizationController::googleLangCode(L::Basque), std::nullopt);
    EXPECT_EQ(countLogged("LOOKING FOR: Basque"), 1);
    EXPECT_EQ(LocalizationController::CultureForSystemLanguage(L::Spanish).name, "es-MX");
}

TEST_F(LocalizationControllerTest, LongDatesBreakAfterTheWeekdaysComma) {
    // 5 March 2026 is a Thursday, which fixes the prefix expected below.
    const engine::DateTime date = *engine::DateTime::make(2026, 3, 5);
    localization.setLanguage(L::English);
    EXPECT_EQ(LocalizationController::CultureForCurrentLanguage().name, "en-US");
    const std::string oneLine = LocalizationController::LocalizedLongDateString(date, false);
    const std::string broken = LocalizationController::LocalizedLongDateString(date, true);
    // Asserted, not merely expected, because substr(10) below throws on a text shorter than ten
    // characters.
    ASSERT_EQ(oneLine.rfind("Thursday, ", 0), 0u) << oneLine;
    // "Thursday, " is ten characters long. The broken form keeps the comma and puts a line break
    // where the space was, leaving the rest unchanged.
    EXPECT_EQ(broken, "Thursday,\n" + oneLine.substr(10));
    // Only month and day are compared, so the form of the year is left open.
    EXPECT_NE(LocalizationController::LocalizedShortDateString(date).find("3/5/"), std::string::npos);
}

TEST_F(LocalizationControllerTest, LongDatesWithoutACommaAreLeftAsTheyAre) {
    // Japanese writes its long date without ", ".
    const engine::DateTime date = *engine::DateTime::make(2026, 3, 5);
    // The language is passed in, so the result does not depend on the current one.
    const std::string japanese = LocalizationController::LocalizedLongDateString(date, false, L::Japanese);
    // Guards the premise: with a ", " in the text, the comparison below would no longer cover the
    // case without a break.
    ASSERT_EQ(japanese.find(", "), std::string::npos) << japanese;
    EXPECT_EQ(LocalizationController::LocalizedLongDateString(date, true, L::Japanese), japanese);
    EXPECT_NE(LocalizationController::LocalizedLongDateString(date, false, L::French).find("mars"),
              std::string::npos);
}

TEST_F(LocalizationControllerTest, ListAllCulturesLogsTodayInEveryLanguage) {
    LocalizationController::ListAllCultures();
    // The test clock stands on Monday 3 June 2024.
    for (const LanguageFacts& facts : allLanguages())
        EXPECT_GE(countLogged(std::string(facts.name) + ": "), 1) << facts.name;
    EXPECT_EQ(countLogged("English: Monday, June 3, 2024"), 1);
    EXPECT_EQ(countLogged("German: Montag"), 1);
    // The entry for an unknown language writes its date with the English weekday.
    EXPECT_EQ(countLogged("Unknown: Monday"), 1);
}

}  // namespace
}  // namespace zorbly
