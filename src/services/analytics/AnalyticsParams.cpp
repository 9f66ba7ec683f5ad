#include "services/analytics/AnalyticsParams.hpp"

#include <algorithm>

#include "engine/values/NumberText.hpp"

namespace zorbly {

namespace {
constexpr engine::EnumName groupNames[] = {{"UNDEFINED", 0}, {"A", 10}, {"B", 20}, {"C", 30},
                                           {"D", 40},        {"E", 50}, {"F", 60}};

std::string groupName(AnalyticsGroup group) {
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
    const auto found =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
    if (found != entries_.end())
        found->second = std::move(value);
    else
        entries_.emplace_back(std::string(key), std::move(value));
}

const AnalyticsValue* AnalyticsParams::find(std::string_view key) const {
    const auto found =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
    return found == entries_.end() ? nullptr : &found->second;
}

void AnalyticsParams::erase(std::string_view key) {
    std::erase_if(entries_, [&](const Entry& e) { return e.first == key; });
}

std::string AnalyticsParams::textOf(const AnalyticsValue& value) { return std::visit(TextForm{}, value); }

}  // namespace zorbly
