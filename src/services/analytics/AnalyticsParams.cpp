/*
 * Keeps an event's parameters in a list whose first size_ entries are live, and turns their values
 * into text. Searches look at the live part only, while erase() and clear() leave the rest as
 * spares for set() to fill again. textOf() picks the TextForm overload that matches the kind of
 * value held.
 */
#include "services/analytics/AnalyticsParams.hpp"

#include <algorithm>

#include "engine/values/NumberText.hpp"

namespace zorbly {

namespace {
constexpr engine::EnumName groupNames[] = {{"UNDEFINED", 0}, {"A", 10}, {"B", 20}, {"C", 30},
                                           {"D", 40},        {"E", 50}, {"F", 60}};

std::string groupName(AnalyticsGroup group) {
    // A group read from stored text can have a number outside the table; 35, for example, comes
    // out as "35".
    for (const engine::EnumName& name : groupNames)
        if (name.value == static_cast<int>(group)) return std::string(name.name);
    return std::to_string(static_cast<int>(group));
}

struct TextForm {
    std::string operator()(int value) const { return std::to_string(value); }
    std::string operator()(bool value) const { return value ? "True" : "False"; }
    std::string operator()(float value) const { return engine::text::formatFloat(value); }
    std::string operator()(double value) const { return engine::text::formatDouble(value); }
    std::string operator()(const std::string& value) const { return value; }
    std::string operator()(AnalyticsGroup value) const { return groupName(value); }
};
}  // namespace

std::span<const engine::EnumName> enumNames(AnalyticsGroup) { return groupNames; }

void AnalyticsParams::set(std::string_view key, AnalyticsValue value) {
    const auto live = entries_.begin() + static_cast<std::ptrdiff_t>(size_);
    const auto found = std::find_if(entries_.begin(), live, [&](const Entry& e) { return e.first == key; });
    if (found != live) {
        found->second = std::move(value);
        return;
    }
    // With three entries and size_ at 2, the third is a spare and is overwritten in place. The
    // vector grows only when no spare is left.
    if (size_ == entries_.size())
        entries_.emplace_back(std::string(key), std::move(value));
    else
        entries_[size_].first.assign(key), entries_[size_].second = std::move(value);
    ++size_;
}

// The pointer leads into the list, so use it before the next set() or erase().
const AnalyticsValue* AnalyticsParams::find(std::string_view key) const {
    const auto found = std::find_if(begin(), end(), [&](const Entry& e) { return e.first == key; });
    return found == end() ? nullptr : &found->second;
}

// The entries kept keep their order; the erased ones go past them, as spares.
void AnalyticsParams::erase(std::string_view key) {
    // Erasing a from a, b, c swaps b into place 0 and c into place 1; a ends up at place 2, and
    // size_ becomes 2.
    std::size_t kept = 0;
    for (std::size_t at = 0; at < size_; ++at) {
        if (entries_[at].first == key) continue;
        if (kept != at) std::swap(entries_[kept], entries_[at]);
        ++kept;
    }
    size_ = kept;
}

std::string AnalyticsParams::textOf(const AnalyticsValue& value) { return std::visit(TextForm{}, value); }

}  // namespace zorbly
