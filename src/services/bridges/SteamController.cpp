/*
 * Answers questions about the desktop store without contacting one: board requests fail at once
 * through their callbacks, and the application id comes from the deployment settings. The one real
 * computation is turning a product's price text into a number when the product is built.
 */
#include "services/bridges/SteamController.hpp"

#include <fmt/format.h>

#include "engine/assets/Asset.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/values/NumberText.hpp"

namespace zorbly {

ENGINE_REGISTER(SteamController);

namespace {
/// An amount of money as the device writes it: an optional currency sign, digits with group
/// commas, a point.
double readAmount(std::string_view text) {
    std::string digits;
    // Currency signs, letters and spaces fall away, so "US$ 4.99" is parsed as "4.99". Commas and
    // a minus sign stay for parseDouble to judge, and text it rejects gives 0.
    for (const char c : text)
        if ((c >= '0' && c <= '9') || c == '.' || c == ',' || c == '-') digits += c;
    return engine::text::parseDouble(digits).value_or(0);
}
}  // namespace

// The price is read from the member, as the parameter of the same name has been moved from by
// then. This needs localizedPriceString to stay declared before localizedPrice, because members
// are initialised in declaration order.
SteamStoreProduct::SteamStoreProduct(std::string storeID, bool consumable, std::string localizedPriceString)
    : storeID(std::move(storeID)),
      consumable(consumable),
      localizedPriceString(std::move(localizedPriceString)),
      localizedPrice(readAmount(this->localizedPriceString)) {}

std::string SteamStoreProduct::ToString() const {
    return fmt::format("{}, {}, {}", storeID, consumable ? "True" : "False", localizedPriceString);
}

void SteamController::describe(engine::Type<SteamController>& type) {
    type.field<&SteamController::saveFileName>("saveFileName")
        .field<&SteamController::leaderboardIDs>("leaderboardIDs")
        .field<&SteamController::highScoresBoardID>("highScoresBoardID")
        .field<&SteamController::ballScoresBoardID>("ballScoresBoardID")
        .field<&SteamController::dummyLeaderboardResults>("dummyLeaderboardResults")
        .field<&SteamController::iapsJson>("iapsJson")
        .field<&SteamController::pricingMatrixJson>("pricingMatrixJson")
        .field<&SteamController::useSteamInEditor>("useSteamInEditor")
        .field<&SteamController::dontGetCloudSave>("dontGetCloudSave");
}

std::uint32_t SteamController::appID() {
    const std::string text = engine::World::current().platform().deployment.get("steamAppID");
    // The cast keeps the low 32 bits, so the setting must fit an unsigned 32-bit number.
    return static_cast<std::uint32_t>(engine::text::parseInt64(text).value_or(0));
}

bool SteamController::instanceExists() {
    return engine::World::current().findObjectOfType<SteamController>();
}

void SteamController::GetLeaderboardEntries(const std::string&, const EntriesLoaded& callback, bool, int,
                                            int) {
    // The callback runs before this call returns, so a caller must have its own state ready
    // beforehand.
    if (callback) callback({}, false);
}

void SteamController::GetCurrentPlayerLeaderboardEntry(const std::string&, const EntriesLoaded& callback) {
    if (callback) callback({}, false);
}

}  // namespace zorbly
