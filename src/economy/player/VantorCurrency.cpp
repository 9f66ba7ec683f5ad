/*
 * Keeps a balance as a list of second-and-amount entries with a cached sum. Text from a save or
 * another ledger goes through `converted`, which refuses repeated seconds, and then through `put`,
 * which keeps the list and the second-to-index map in step. A completed load and a merge both
 * finish with `recalcTotal`, which may itself append an entry. A single add adjusts the cached sum
 * directly.
 */
#include "economy/player/VantorCurrency.hpp"

#include <fmt/format.h>

#include "engine/platform/Clock.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/World.hpp"
#include "engine/values/Mathf.hpp"
#include "foundation/logging/VDebug.hpp"
#include "math/MathfExtensions.hpp"

namespace zorbly {

using Tarnwick::VDebug;

namespace {
constexpr int maxSkippedSeconds = 100;

std::vector<std::string_view> splitAtCommas(std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        // At the last part `comma` is npos, and `substr` cuts the huge length down to what is
        // left. "5,3," gives "5", "3" and an empty part; an empty text gives one empty part.
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos) return parts;
        start = comma + 1;
    }
}
}  // namespace

void VTransactionSaveStructure::SetToDictionary(const Entries& inputDict) {
    data.clear();
    for (const auto& [time, amount] : inputDict) data.push_back({time, amount});
}

std::string VTransactionSaveStructure::GetCommaDelimited() const {
    std::string text;
    for (const VTransaction& entry : data)
        fmt::format_to(std::back_inserter(text), "{},{},", entry.t, entry.a);
    if (!text.empty()) text.pop_back();
    return text;
}

void VTransactionSaveStructure::SetToCommaDelimitedString(std::string_view inputString) {
    data.clear();
    const std::vector<std::string_view> parts = splitAtCommas(inputString);
    // "10,5,20" splits into three parts: the pair 10 and 5 is read, then the loop ends because 20
    // has no partner.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
        data.push_back({Tarnwick::MathfExtensions::parseLong(parts[i]),
                        Tarnwick::MathfExtensions::parseInt(parts[i + 1])});
}

std::optional<VTransactionSaveStructure::Entries> VTransactionSaveStructure::GetDictionary() const {
    std::unordered_map<std::int64_t, int> tempConvertDict;
    Entries entries;
    for (const VTransaction& entry : data) {
        // The map serves only to notice a repeated second; the result keeps the order of `data`.
        if (!tempConvertDict.emplace(entry.t, entry.a).second) return std::nullopt;
        entries.emplace_back(entry.t, entry.a);
    }
    return entries;
}

VantorCurrency::VantorCurrency(std::optional<std::string_view> commaDelimitedString) {
    LoadFromString(commaDelimitedString);
}

void VantorCurrency::AddTransaction(int amount) {
    AddTransaction(engine::World::current().platform().clock->utcNow().toUnixSeconds(), amount);
}

void VantorCurrency::AddTransaction(std::int64_t time, int amount) {
    // With seconds 50 and 51 taken, an add at 50 skips two and lands on 52.
    int skipped = 0;
    while (find(time + skipped) && skipped < maxSkippedSeconds) ++skipped;
    theWorldIsEnding_ = skipped;
    if (skipped == maxSkippedSeconds)
        VDebug::LogError("[VantorCurrency] Something went very wrong and the world has ended.");
    // The loop can also end on its count, which leaves `time + 100` untested. The amount is
    // dropped, and the total left alone, only if that second is taken too.
    if (find(time + skipped)) return;
    put(time + skipped, amount);
    cachedTotal = engine::mathf::wrappingAdd(cachedTotal, amount);
}

std::string VantorCurrency::SaveToString() const {
    std::string text;
    writeTo(text);
    return text;
}

void VantorCurrency::writeTo(std::string& text) const {
    // The text the save structure writes, put together from the list in place, in one piece.
    text.clear();
    // A ten-digit second, an amount of up to 11 characters and two commas make 23, so such entries
    // fit without growing the text.
    text.reserve(transactionList_.size() * 24);
    for (const auto& [time, amount] : transactionList_)
        fmt::format_to(std::back_inserter(text), "{},{},", time, amount);
    if (!text.empty()) text.pop_back();
    if (VDebug::LogsInformation()) {
        VDebug::Log(fmt::format("[VantorCurrency] data.Count: {}", transactionList_.size()));
        VDebug::Log("[VantorCurrency] builder: " + text);
    }
}

void VantorCurrency::LoadFromString(std::optional<std::string_view> commaString) {
    // Emptied before the text is looked at: a null, empty or refused text leaves no entries and a
    // total of 0.
    clear();
    if (!commaString || commaString->empty()) {
        VDebug::Log("[VantorCurrency] Unable to load null or empty string. (new save game?)");
        return;
    }
    std::optional<Entries> entries = converted(*commaString);
    if (!entries) return;
    for (const auto& [time, amount] : *entries) put(time, amount);
    recalcTotal();
}

void VantorCurrency::MergeString(std::optional<std::string_view> commaString) {
    if (!commaString || commaString->empty()) {
        VDebug::Log("[VantorCurrency] Unable to merge null or empty string. (new save game?)");
        return;
    }
    VDebug::Log("[VantorCurrency] Merging string: " + std::string(*commaString));
    // With 100:5 and 200:-2 held, merging "200,3,300,1" overwrites the second amount in place, so
    // its index stays valid, and appends the third: the total becomes 9.
    if (std::optional<Entries> incoming = converted(*commaString)) {
        for (const auto& [time, amount] : *incoming) {
            if (const std::optional<std::size_t> at = find(time))
                transactionList_[*at].second = amount;
            else
                put(time, amount);
        }
    }
    recalcTotal();
}

void VantorCurrency::recalcTotal() {
    cachedTotal = 0;
    for (const auto& entry : transactionList_)
        cachedTotal = engine::mathf::wrappingAdd(cachedTotal, entry.second);
    // A sum of -7 adds an entry of 7. `cachedTotal` must already hold the sum here, because
    // `AddTransaction` adds to it. The correction is an ordinary entry and is saved with the rest.
    if (cachedTotal < 0) AddTransaction(engine::mathf::wrappingNeg(cachedTotal));
}

std::optional<VantorCurrency::Entries> VantorCurrency::converted(std::string_view text) {
    VTransactionSaveStructure structure;
    structure.SetToCommaDelimitedString(text);
    std::optional<Entries> entries = structure.GetDictionary();
    if (!entries)
        VDebug::LogError("[VantorCurrency] Could not read the ledger text: one second appears twice in " +
                         std::string(text));
    return entries;
}

// The caller makes sure that `time` is not held yet: `emplace` would keep the old index while the
// list gained a second entry. The index is the list's size before the append.
void VantorCurrency::put(std::int64_t time, int amount) {
    positions_.emplace(time, transactionList_.size());
    transactionList_.emplace_back(time, amount);
}

std::optional<std::size_t> VantorCurrency::find(std::int64_t time) const {
    const auto found = positions_.find(time);
    return found == positions_.end() ? std::nullopt : std::optional(found->second);
}

void VantorCurrency::clear() {
    transactionList_.clear();
    positions_.clear();
    cachedTotal = 0;
}

}  // namespace zorbly
