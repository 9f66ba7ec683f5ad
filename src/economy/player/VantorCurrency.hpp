#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zorbly {

/// One ledger entry: a Unix second and a signed amount.
struct VTransaction {
    std::int64_t t = 0;
    int a = 0;
};

/// Turns ledger entries into the comma text "second,amount,second,amount" and back.
class VTransactionSaveStructure {
public:
    using Entries = std::vector<std::pair<std::int64_t, int>>;

    std::vector<VTransaction> data;

    void SetToDictionary(const Entries& inputDict);
    std::string GetCommaDelimited() const;
    /// Pairs of lenient numbers; an odd last element is ignored.
    void SetToCommaDelimitedString(std::string_view inputString);
    /// None when `data` holds one second twice.
    std::optional<Entries> GetDictionary() const;
};

/// The golden-ticket balance as a ledger of transactions keyed by the second they happened in, so
/// that two devices' ledgers merge by union and each transaction counts once.
class VantorCurrency {
public:
    using Entries = VTransactionSaveStructure::Entries;

    VantorCurrency() = default;
    explicit VantorCurrency(std::optional<std::string_view> commaDelimitedString);

    int Total() const { return cachedTotal; }
    /// At the current second of the device's UTC clock.
    void AddTransaction(int amount);
    /// At `time` or the first free second after it; dropped after 100 taken seconds in a row.
    void AddTransaction(std::int64_t time, int amount);
    std::string SaveToString() const;
    /// The same text, written over `text`.
    void writeTo(std::string& text) const;
    void LoadFromString(std::optional<std::string_view> commaString);
    /// The incoming amount wins on a shared second; a text with a repeated second merges nothing.
    void MergeString(std::optional<std::string_view> commaString);
    /// Sums the amounts; a negative sum gains a correcting entry that brings it to 0.
    void recalcTotal();

    /// In insertion order.
    const Entries& transactionList() const { return transactionList_; }
    /// Taken seconds skipped by the last add.
    int theWorldIsEnding() const { return theWorldIsEnding_; }

private:
    static std::optional<Entries> converted(std::string_view text);
    void put(std::int64_t time, int amount);
    std::optional<std::size_t> find(std::int64_t time) const;
    void clear();

    Entries transactionList_;
    std::unordered_map<std::int64_t, std::size_t> positions_;
    int cachedTotal = 0;
    int theWorldIsEnding_ = 0;
};

}  // namespace zorbly
