#include "tools/store/InAppPurchaseScreenshotMaker.hpp"

#include <gtest/gtest.h>

#include "config/LocalizationController.hpp"
#include "config/ScriptFixture.hpp"
#include "config/TextHelpers.hpp"
#include "economy/vending/VendingItemController.hpp"
#include "foundation/files/SystemHelper.hpp"

namespace zorbly {
namespace {

using L = Language;

/// Five languages with the texts the generator reads; French has a long pack text.
class StoreSetupTest : public testing::ScriptFixture {
protected:
    StoreSetupTest() {
        localization.englishJSON = &textAsset(R"({
            "CHARACTER_DISPLAY_TEMPLATE": "<1> Pilot", "CHARACTER_UNLOCK_DESCRIPTION": "Unlock <1> for the hangar",
            "goodguy_piggy": "Piggy", "goodguy_owl": "Owl; the wise", "goodguy_random": "Random",
            "FLYING_START_TITLE": "Flying Start", "NEW_PILOT_PACK": "Pack",
            "NEW_PILOT_INFO": "<1> + <2> + <3> + <4> + <5>", "Google Play ISO": "en-US", "App Store Code": "en"})");
        const std::string longInfo = std::string(60, 'x') + ". " + std::string(40, 'y');
        localization.jsonFiles = {
            {L::French,
             &textAsset(R"({"NEW_PILOT_PACK": "Pack", "Google Play ISO": "fr-FR", "NEW_PILOT_INFO": ")" +
                        longInfo + R"("})")},
            {L::German, &textAsset(R"({"Google Play ISO": "de-DE", "NEW_PILOT_INFO": ")" +
                                   std::string(90, 'z') + R"("})")},
            {L::Turkish, &textAsset(R"({"Google Play ISO": "tr-TR"})")},
            {L::Arabic, &textAsset(R"({"Google Play ISO": "ar"})")}};
        localization.supportedLanguages = {L::English, L::French, L::German, L::Turkish, L::Arabic};
        localization.loadConfiguration();
        carousel.itemOrderList = {"goodguy_random", "goodguy_Piggy", "goodguy_owl", "goodguy_cat"};
        carousel.defaultItemKey = "goodguy_cat";
    }
    std::vector<std::string> lines(const std::string& file) {
        std::string content = Tarnwick::SystemHelper::stringWithContentsOfFile(
                                  Tarnwick::SystemHelper::documentsDirectory() + "meta/" + file)
                                  .value_or("");
        EXPECT_TRUE(content.ends_with("\n")) << file;
        std::vector<std::string> split = text::split(content, "\n");
        split.pop_back();
        return split;
    }
    static std::size_t columns(const std::string& line) { return text::split(line, "\t").size(); }

    LocalizationController& localization =
        world.createObject("Localization").addComponent<LocalizationController>();
    VendingItemController& carousel = world.createObject("Carousel").addComponent<VendingItemController>();
    InAppPurchaseScreenshotMaker maker;
};

TEST_F(StoreSetupTest, TheAppleTableHasAColumnPairPerLanguageButArabicAndEnglishOnEveryRow) {
    maker.setupIAPFile();
    maker.generateAppleSpreadsheetFromItems("sku1", carousel.itemOrderList, carousel.defaultItemKey);
    std::vector<std::string> apple = lines("appleIAP.txt");
    ASSERT_FALSE(apple.empty());
    EXPECT_TRUE(
        apple[0].ends_with("\tDisplayed Name fr-FR\tDescription fr-FR\tDisplayed Name de-DE\tDescription "
                           "de-DE\tDisplayed Name tr-TR\tDescription tr-TR"));
    // Piggy and the owl, the starter pack and four head packs: random and the default have no row.
    ASSERT_EQ(apple.size(), 1u + 2u + 1u + 4u);
    EXPECT_TRUE(
        apple[1].starts_with("sku1\tgoodguy_piggy\tVantor Piggy\tNon-Consumable\tYes\t3\tPiggy Pilot\t"
                             "Unlock Piggy for the hangar\t"));
    for (const std::string& row : apple) EXPECT_EQ(columns(row), columns(apple[0])) << row;
}

TEST_F(StoreSetupTest, GoogleLinesHoldTheStoreLanguagesEscapedAndShortened) {
    maker.generateGoogleSpreadsheetFromItems(carousel.itemOrderList, carousel.defaultItemKey);
    std::vector<std::string> google = lines("googleIAP.txt");
    ASSERT_EQ(google.size(), 2u + 6u);
    EXPECT_EQ(
        google[0],
        "goodguy_piggy,published,managed_by_android,false,en-US;Piggy Pilot;Unlock Piggy for the hangar;"
        "fr-FR;Piggy Pilot;Unlock Piggy for the hangar;de-DE;Piggy Pilot;Unlock Piggy for the hangar,true,"
        "2990000");
    EXPECT_NE(google[1].find("en-US;Owl\\; the wise Pilot;"), std::string::npos)
        << "a ';' of a text is escaped";
    const std::string& pirates = google.back();
    EXPECT_TRUE(pirates.starts_with("itempack_pirates_2016,published,")) << pirates;
    EXPECT_NE(pirates.find(";fr-FR;Pack2;" + std::string(60, 'x') + ";"), std::string::npos)
        << "a long French text is cut at its first sentence";
    EXPECT_NE(pirates.find(";de-DE;Pack2;Pack2,"), std::string::npos)
        << "no sentence within the limit: the title";
    EXPECT_EQ(pirates.find("tr-TR"), std::string::npos);
}

TEST_F(StoreSetupTest, TheLootScriptDefinesEachProductAsTheCommandReadsItAndTheStringsListEveryLanguage) {
    maker.setupIAPFile();
    maker.generateLootTablesFromItems(carousel);
    maker.generateStringsFileFromItems(carousel);
    EXPECT_EQ(
        lines("lootTable.txt"),
        (std::vector<std::string>{
            ":: loadAutoLoot", "// THIS FILE IS MACHINE GENERATED, DO NOT EDIT IT OR YOU WILL BE SAD", "",
            "// UNIBILL CONFIGS for goodguy_", "", "// defineIAP\tgoodguy_random\tgoodguy_random\t// DEFAULT",
            "defineIAP\tgoodguy_Piggy\tgoodguy_Piggy", "defineIAP\tgoodguy_owl\tgoodguy_owl",
            "// defineIAP\tgoodguy_cat\tgoodguy_cat\t// DEFAULT"}));
    std::vector<std::string> strings = lines("strings.txt");
    ASSERT_EQ(strings.size(), 5u + 4u);
    EXPECT_EQ(columns(strings[4]), 6u) << "the id and five languages";
    EXPECT_TRUE(strings[6].starts_with("goodguy_Piggy\tPiggy\t"));
}

}  // namespace
}  // namespace zorbly
