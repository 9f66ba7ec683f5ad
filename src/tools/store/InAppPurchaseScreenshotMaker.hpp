#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "config/Language.hpp"

namespace zorbly {

class VendingItemController;

/// Writes the files that set the game's products up in the two phone stores (a table for each
/// store, a configuration script of product definitions and a strings table) into "meta" of the
/// data folder, and saves screenshots of panels and products under "screenshots". Texts come from
/// the localisation tables. `setupIAPFile` starts the files that the other generators append to.
class InAppPurchaseScreenshotMaker {
public:
    std::string inAppDir = "inAppScreens";
    std::string tab = "\t", linebreak = "\n", comma = ",", semicolon = ";";
    std::string cleared = "Yes";
    std::vector<std::string> itemsToIgnore;

    InAppPurchaseScreenshotMaker() = default;

    void setupIAPFile();
    void generateAppleSpreadsheetFromItems(std::string_view sku, const std::vector<std::string>& itemIDs,
                                           std::string_view defaultItemID);
    void generateAppleSpreadsheetFromCoinShopItems(std::string_view sku,
                                                   const std::vector<std::string>& itemIDs,
                                                   std::string_view defaultItemID);
    void generateGoogleSpreadsheetFromItems(const std::vector<std::string>& itemIDs,
                                            std::string_view defaultItemID);
    void generateLootTablesFromItems(const VendingItemController& carousel);
    void generateStringsFileFromItems(const VendingItemController& carousel);

    std::string appleLineStarter(std::string_view sku, std::string_view itemID,
                                 std::string_view referenceName, std::string_view displayName,
                                 std::string_view description) const;
    std::string characterHeadPack(std::string_view referenceSuffix, std::string_view sku,
                                  std::string_view packID) const;
    std::string starterPackInfoInLanguage(Language language) const;
    std::string characterHeadPackInfoInLanguage(Language language) const;
    static std::string googlePriceForItem(std::string_view itemID);
    static std::string priceTierForItem(std::string_view itemID);
    static std::string typeForItem(std::string_view itemID);
    std::string imagePathWithID(std::string_view itemID) const;

    /// The folder under the data folder, made when missing.
    static std::string createDirectoryIfItDoesntExist(std::string_view relativePath);
    void setupAutoScreenshots() const;
    /// Saves the next drawn frame as "screenshots/<directory>/<name>_<width>_<height>.png".
    void screenshot(std::string_view directory, std::string_view name) const {
        staticScreenshot(directory, name);
    }
    static void staticScreenshot(std::string_view directory, std::string_view name);

    /// The languages of the store columns: every supported one but Arabic and English (set A),
    /// also without Turkish (set B), or all of them (set C).
    static std::vector<Language> languagesExcept(std::initializer_list<Language> left);

private:
    bool ignored(std::string_view itemID, std::string_view defaultItemID) const;
    std::string googlePackLine(std::string_view packID, std::string_view price, std::string_view titleKey,
                               bool headPack) const;
};

}  // namespace zorbly
