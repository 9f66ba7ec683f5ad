#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/scene/FieldCodecs.hpp"

namespace zorbly {

/// The player's A/B test group.
enum class AnalyticsGroup : std::int32_t { UNDEFINED = 0, A = 10, B = 20, C = 30, D = 40, E = 50, F = 60 };
std::span<const engine::EnumName> enumNames(AnalyticsGroup);

/// A parameter of an analytics event: a whole number, a flag, a measure, a price, a text or a
/// group. Measures (floats) and prices (decimals) are apart because some services write them apart.
using AnalyticsValue = std::variant<int, bool, float, double, std::string, AnalyticsGroup>;

/// The parameters of one analytics event, in the order they were first set.
class AnalyticsParams {
public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    /// Replaces the value of a key already set, in its place.
    void set(std::string_view key, AnalyticsValue value);
    const AnalyticsValue* find(std::string_view key) const;
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    void erase(std::string_view key);
    /// The entries keep their room for the parameters set next: parameters built anew for every
    /// event in a kept list allocate nothing once warm.
    void clear() { size_ = 0; }
    std::size_t size() const { return size_; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.begin() + static_cast<std::ptrdiff_t>(size_); }

    /// Whole numbers in decimal, flags as "True" or "False", measures and prices in plain decimals,
    /// groups by name.
    static std::string textOf(const AnalyticsValue& value);

private:
    std::vector<Entry> entries_;  // those past `size_` are spare
    std::size_t size_ = 0;
};

}  // namespace zorbly
