#include "tools/store/InAppPurchaseScreenshotMaker.hpp"

#include <algorithm>

#include "config/LocalizationController.hpp"
#include "config/TextHelpers.hpp"
#include "economy/vending/VendingItemController.hpp"
#include "engine/platform/FileSystem.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/World.hpp"
#include "foundation/files/SystemHelper.hpp"
#include "foundation/logging/VDebug.hpp"

namespace zorbly {

namespace {
using Tarnwick::SystemHelper;
using Tarnwick::VDebug;

constexpr std::size_t googleDescriptionLimit = 80;
constexpr std::size_t appleDescriptionMinimum = 9;

/// A text in the current language, and in a given one (the current one's when it has none).
std::string tr(std::string_view key) { return LocalizationController::stringForKey(key); }
std::string tr(std::string_view key, Language language) {
    return LocalizationController::stringForKeyInLanguage(key, language).value_or(tr(key));
}
std::string languageName(Language language) { return std::string(factsOf(language).name); }
/// The store's code of a language: its "Google Play ISO" text, else the listing locale we know.
std::string code(Language language) {
    std::string written =
        LocalizationController::stringForKeyInLanguage("Google Play ISO", language).value_or("");
    return written.empty() ? std::string(factsOf(language).storeLocale) : written;
}
std::string lower(std::string_view value) { return text::lowered(value); }
std::string filled(std::string pattern, std::string_view value) {
    return text::replaceAll(pattern, "<1>", std::string(value));
}

std::string displayName(std::string_view item) { return filled(tr("CHARACTER_DISPLAY_TEMPLATE"), tr(item)); }
std::string displayName(std::string_view item, Language language) {
    return filled(tr("CHARACTER_DISPLAY_TEMPLATE", language), tr(item, language));
}
std::string unlockDescription(std::string_view item) {
    return filled(tr("CHARACTER_UNLOCK_DESCRIPTION"), tr(item));
}
std::string unlockDescription(std::string_view item, Language language) {
    return filled(tr("CHARACTER_UNLOCK_DESCRIPTION", language), tr(item, language));
}

std::string metaFile(std::string_view name) {
    return InAppPurchaseScreenshotMaker::createDirectoryIfItDoesntExist("meta") + std::string(name);
}
void startFile(std::string_view name, const std::string& content) {
    SystemHelper::saveStringToFile(content, metaFile(name));
}
void appendToFile(std::string_view name, const std::string& content) {
    SystemHelper::writeStringToFile(metaFile(name), content, true);
}

/// A title or description inside the Google locale list: ";" separates its entries, so a ";" or a
/// backslash of the text itself is escaped.
std::string escapedEntry(std::string_view value) {
    std::string out;
    for (char c : value) {
        if (c == ';' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}
/// The locale list as one comma-separated field: quoted when it holds a comma, a quote or a break.
std::string csvField(const std::string& value) {
    if (value.find_first_of(",\"\n\r") == std::string::npos) return value;
    return "\"" + text::replaceAll(value, "\"", "\"\"") + "\"";
}

/// A Google description over the limit, cut at its first sentence or replaced by the title.
std::string shortenedPackDescription(const std::string& description, const std::string& title,
                                     const std::string& languageCode) {
    if (description.size() <= googleDescriptionLimit) return description;
    const std::string length = std::to_string(description.size());
    const std::string part = description.substr(0, description.find('.'));
    if (languageCode.empty()) {
        VDebug::Log("DESCRIPTION TOO LONG!: " + length + " " + description);
        VDebug::Log("split!: " + part);
    } else {
        VDebug::Log("DESCRIPTION TOO LONG!: " + languageCode + " " + length + " " + description);
        VDebug::Log("split! " + std::to_string(part.size()) + ": " + part);
    }
    return part.size() <= googleDescriptionLimit ? part : title;
}

void checkAppleDescription(const std::string& description, std::string_view id, Language language) {
    if (description.size() <= appleDescriptionMinimum)
        VDebug::Log("FUCK: " + std::to_string(description.size()) + " " + std::string(id) + " " +
                    languageName(language) + " " + description);
}

struct Pack {
    const char* id;
    const char* googlePrice;
    const char* titleKey;
    bool headPack;
    std::optional<std::string> appleReference;  // none: no Apple row
};

const std::vector<Pack>& packs() {
    static const std::vector<Pack> all = {
        {"itempack_starter_01", "1990000", "FLYING_START_TITLE", false, std::string()},
        {"itempack_salesfriday_2015", "2990000", "NEW_PILOT_PACK", true, std::string()},
        {"itempack_xmas_2015", "2990000", "NEW_PILOT_PACK", true, std::string()},
        {"itempack_cny_2016", "2990000", "NEW_PILOT_PACK", true, std::string("CNY Pilot Pack")},
        {"itempack_munchies_2016", "2990000", "NEW_PILOT_PACK", true, std::string("Munchies Pilot Pack")},
        {"itempack_pirates_2016", "2990000", "NEW_PILOT_PACK", true, std::nullopt},
    };
    return all;
}
}  // namespace

// ---- Languages and item values -------------------------------------------------------------------

std::vector<Language> InAppPurchaseScreenshotMaker::languagesExcept(std::initializer_list<Language> left) {
    std::vector<Language> languages;
    if (LocalizationController* localization = LocalizationController::instance())
        for (Language language : localization->supportedLanguages)
            if (std::find(left.begin(), left.end(), language) == left.end()) languages.push_back(language);
    return languages;
}

namespace {
std::vector<Language> setA() {
    return InAppPurchaseScreenshotMaker::languagesExcept({Language::Arabic, Language::English});
}
std::vector<Language> setB() {
    return InAppPurchaseScreenshotMaker::languagesExcept(
        {Language::Arabic, Language::English, Language::Turkish});
}
std::vector<Language> setC() { return InAppPurchaseScreenshotMaker::languagesExcept({}); }
}  // namespace

std::string InAppPurchaseScreenshotMaker::googlePriceForItem(std::string_view itemID) {
    return lower(itemID) == "goodguy_piggy" ? "2990000" : "990000";
}

std::string InAppPurchaseScreenshotMaker::priceTierForItem(std::string_view itemID) {
    const std::string id = lower(itemID);
    for (const char* three : {"goodguy_piggy", "itempack_salesfriday_2015", "itempack_xmas_2015",
                              "itempack_cny_2016", "itempack_munchies_2016"})
        if (id == three) return "3";
    return "510";
}

std::string InAppPurchaseScreenshotMaker::typeForItem(std::string_view itemID) {
    return itemID == "COIN_SHOP_BIG_PACK" || itemID == "COIN_SHOP_SMALL_PACK" ? "Consumable"
                                                                              : "Non-Consumable";
}

std::string InAppPurchaseScreenshotMaker::imagePathWithID(std::string_view itemID) const {
    std::string path = SystemHelper::documentsDirectory() + "screenshots/" + inAppDir + "/" + lower(itemID) +
                       "_640_960" + ".png";
    return text::replaceAll(path, "//", "/");
}

bool InAppPurchaseScreenshotMaker::ignored(std::string_view itemID, std::string_view defaultItemID) const {
    const std::string id = lower(itemID);
    return id == lower(defaultItemID) || std::ranges::find(itemsToIgnore, id) != itemsToIgnore.end();
}

std::string InAppPurchaseScreenshotMaker::starterPackInfoInLanguage(Language language) const {
    std::string info = tr("NEW_PILOT_INFO", language);
    const char* pilots[] = {"goodguy_dj_cat", "goodguy_godzilla", "goodguy_fish_tank", "item_homing_missile"};
    for (int i = 0; i < 4; ++i)
        info = text::replaceAll(info, "<" + std::to_string(i + 1) + ">", tr(pilots[i], language));
    return text::replaceAll(info, " + <5>", "");
}

std::string InAppPurchaseScreenshotMaker::characterHeadPackInfoInLanguage(Language language) const {
    std::string info = text::replaceAll(tr("NEW_PILOT_INFO", language), " + <5>", " + <5> + <6>");
    info = text::replaceAll(info, " + ", "+");
    VDebug::LogRed(info);
    const char* pilots[] = {"goodguy_cutiepie", "goodguy_badapple",  "goodguy_chilli",
                            "goodguy_beets",    "goodguy_lilsoftie", "goodguy_ramen"};
    for (int i = 0; i < 6; ++i)
        info = text::replaceAll(info, "<" + std::to_string(i + 1) + ">", tr(pilots[i], language));
    return info;
}

// ---- Files ---------------------------------------------------------------------------------------

std::string InAppPurchaseScreenshotMaker::createDirectoryIfItDoesntExist(std::string_view relativePath) {
    std::string path = SystemHelper::documentsDirectory() + std::string(relativePath);
    if (!path.ends_with('/')) path += '/';
    engine::World::current().platform().files->createDirectories(path);
    return path;
}

void InAppPurchaseScreenshotMaker::setupIAPFile() {
    itemsToIgnore = {"goodguy_random"};
    std::string header =
        "SKU\tProduct ID\tReference Name\tType\tCleared For Sale\tWholesale Price Tier\t"
        "Displayed Name\tDescription\tScreenshot Path";
    for (Language language : setA())
        header += "\tDisplayed Name " + code(language) + "\tDescription " + code(language);
    startFile("appleIAP.txt", header + linebreak);
    startFile("lootTable.txt", ":: loadAutoLoot" + linebreak +
                                   "// THIS FILE IS MACHINE GENERATED, DO NOT EDIT IT OR YOU WILL BE SAD" +
                                   linebreak);
    startFile("strings.txt", "// STRINGS" + linebreak);
}

std::string InAppPurchaseScreenshotMaker::appleLineStarter(std::string_view sku, std::string_view itemID,
                                                           std::string_view referenceName,
                                                           std::string_view displayName,
                                                           std::string_view description) const {
    std::vector<std::string> fields = {std::string(sku),
                                       lower(itemID),
                                       std::string(referenceName),
                                       typeForItem(itemID),
                                       cleared,
                                       priceTierForItem(itemID),
                                       std::string(displayName),
                                       std::string(description),
                                       imagePathWithID(itemID)};
    return text::join(fields, tab);
}

std::string InAppPurchaseScreenshotMaker::characterHeadPack(std::string_view referenceSuffix,
                                                            std::string_view sku,
                                                            std::string_view packID) const {
    const std::string description = characterHeadPackInfoInLanguage(Language::English);
    checkAppleDescription(description, packID, Language::English);
    std::string row = appleLineStarter(sku, packID, "Vantor " + std::string(referenceSuffix),
                                       tr("NEW_PILOT_PACK"), description);
    for (Language language : setA()) {
        const std::string info = characterHeadPackInfoInLanguage(language);
        checkAppleDescription(info, packID, language);
        row += tab + tr("NEW_PILOT_PACK", language) + tab + info;
    }
    return row + linebreak;
}

void InAppPurchaseScreenshotMaker::generateAppleSpreadsheetFromItems(std::string_view sku,
                                                                     const std::vector<std::string>& itemIDs,
                                                                     std::string_view defaultItemID) {
    std::string rows;
    for (const std::string& item : itemIDs) {
        if (ignored(item, defaultItemID)) continue;
        const std::string description = unlockDescription(item);
        checkAppleDescription(description, item, Language::English);
        rows += appleLineStarter(sku, item, "Vantor " + tr(item), displayName(item), description);
        for (Language language : setA()) {
            const std::string localized = unlockDescription(item, language);
            checkAppleDescription(localized, item, language);
            rows += tab + displayName(item, language) + tab + localized;
        }
        rows += linebreak;
    }
    const Pack& starter = packs().front();
    const std::string starterInfo = starterPackInfoInLanguage(Language::English);
    checkAppleDescription(starterInfo, starter.id, Language::English);
    rows += appleLineStarter(sku, starter.id, "Vantor " + tr("FLYING_START_TITLE"), tr("FLYING_START_TITLE"),
                             starterInfo);
    for (Language language : setA()) {
        const std::string info = starterPackInfoInLanguage(language);
        checkAppleDescription(info, starter.id, language);
        rows += tab + tr("FLYING_START_TITLE", language) + tab + info;
    }
    rows += linebreak;
    for (const Pack& pack : packs())
        if (pack.headPack && pack.appleReference)
            rows += characterHeadPack(*pack.appleReference, sku, pack.id);
    appendToFile("appleIAP.txt", rows);
}

void InAppPurchaseScreenshotMaker::generateAppleSpreadsheetFromCoinShopItems(
    std::string_view sku, const std::vector<std::string>& itemIDs, std::string_view defaultItemID) {
    std::string rows;
    for (const std::string& item : itemIDs) {
        if (ignored(item, defaultItemID)) continue;
        rows += appleLineStarter(sku, item, "Vantor " + tr(item), tr(item), tr(item + "_DESCRIPTION"));
        for (Language language : setA())
            rows += tab + tr(item, language) + tab + tr(item + "_DESCRIPTION", language);
        rows += linebreak;
    }
    appendToFile("appleIAP.txt", rows);
}

void InAppPurchaseScreenshotMaker::generateGoogleSpreadsheetFromItems(const std::vector<std::string>& itemIDs,
                                                                      std::string_view defaultItemID) {
    itemsToIgnore = {"goodguy_random"};
    std::string lines;
    for (const std::string& item : itemIDs) {
        if (ignored(item, defaultItemID)) continue;
        std::vector<std::string> locales = {"en-US", escapedEntry(displayName(item)),
                                            escapedEntry(unlockDescription(item))};
        for (Language language : setB()) {
            const std::string title = displayName(item, language);
            std::string description = unlockDescription(item, language);
            if (description.size() > googleDescriptionLimit) {
                VDebug::Log("FUCK: " + code(language) + " " + title);
                description = title;
            }
            locales.insert(locales.end(), {code(language), escapedEntry(title), escapedEntry(description)});
        }
        lines += text::join({lower(item), "published", "managed_by_android", "false",
                             csvField(text::join(locales, semicolon)), "true", googlePriceForItem(item)},
                            comma) +
                 linebreak;
    }
    for (const Pack& pack : packs())
        lines += googlePackLine(pack.id, pack.googlePrice, pack.titleKey, pack.headPack);
    startFile("googleIAP.txt", lines);
}

std::string InAppPurchaseScreenshotMaker::googlePackLine(std::string_view packID, std::string_view price,
                                                         std::string_view titleKey, bool headPack) const {
    auto info = [&](Language language) {
        return headPack ? characterHeadPackInfoInLanguage(language) : starterPackInfoInLanguage(language);
    };
    const std::string title = tr(titleKey);
    std::vector<std::string> locales = {
        "en-US", escapedEntry(title),
        escapedEntry(shortenedPackDescription(info(Language::English), title, ""))};
    for (Language language : setB()) {
        const std::string localTitle = tr(titleKey, language) + "2";
        const std::string description =
            shortenedPackDescription(info(language) + "2", localTitle, code(language));
        locales.insert(locales.end(), {code(language), escapedEntry(localTitle), escapedEntry(description)});
    }
    return text::join({std::string(packID), "published", "managed_by_android", "false",
                       csvField(text::join(locales, semicolon)), "true", std::string(price)},
                      comma) +
           linebreak;
}

void InAppPurchaseScreenshotMaker::generateLootTablesFromItems(const VendingItemController& carousel) {
    std::string lines =
        linebreak + "// UNIBILL CONFIGS for " + carousel.itemGeometryPrefix + linebreak + linebreak;
    // Each product grants the item of its own name, as the "defineIAP" command reads it.
    for (const std::string& item : carousel.itemOrderList) {
        const std::string definition = "defineIAP" + tab + item + tab + item;
        lines +=
            ignored(item, carousel.defaultItemKey) ? "// " + definition + tab + "// DEFAULT" : definition;
        lines += linebreak;
    }
    appendToFile("lootTable.txt", lines);
}

void InAppPurchaseScreenshotMaker::generateStringsFileFromItems(const VendingItemController& carousel) {
    std::string lines = linebreak + "// STRINGS ENTRIES for " + carousel.itemGeometryPrefix + linebreak +
                        "// this line is just for reference" + linebreak + "// string id [HERE]";
    for (Language language : setC()) lines += tab + tr("App Store Code", language);
    lines += linebreak;
    for (const std::string& item : carousel.itemOrderList) {
        lines += item;
        for (Language language : setC()) lines += tab + tr(item, language);
        lines += linebreak;
    }
    appendToFile("strings.txt", lines);
}

// ---- Screenshots ---------------------------------------------------------------------------------

void InAppPurchaseScreenshotMaker::setupAutoScreenshots() const {
    createDirectoryIfItDoesntExist("screenshots");
    engine::FileSystem& files = *engine::World::current().platform().files;
    const std::string folder = SystemHelper::documentsDirectory() + "screenshots/" + inAppDir;
    if (files.isDirectory(folder)) files.removeAll(folder);
}

void InAppPurchaseScreenshotMaker::staticScreenshot(std::string_view directory, std::string_view name) {
    createDirectoryIfItDoesntExist("screenshots");
    const std::string folder = createDirectoryIfItDoesntExist("screenshots/" + std::string(directory));
    VDebug::Log("SCREENSHOT! " + folder + std::string(name) + ".png");
    const engine::Screen& screen = engine::Screen::current();
    const std::string path = folder + std::string(name) + "_" + std::to_string(screen.width) + "_" +
                             std::to_string(screen.height) + ".png";
    if (auto* renderer = engine::World::current().system<engine::Renderer>())
        renderer->captureScreenshot([path](engine::Image image) {
            engine::World::current().platform().files->replace(path, engine::encodePng(image));
        });
}

}  // namespace zorbly
