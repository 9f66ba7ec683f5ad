/*
 * Builds the texts and storage key of an objective from the last part of its resource path. Both
 * localization keys pass the name through StripNumbers unless fixedNumberInName is set, so
 * numbered variants can share a text, into which the variant's own goalScore is then put. The
 * completion key keeps the name whole, so variants are remembered apart.
 */
#include "world/objectives/Objective.hpp"

#include "config/LocalizationController.hpp"
#include "config/TagUtils.hpp"
#include "config/TextHelpers.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"

namespace zorbly {

ENGINE_REGISTER(Objective);

// The values skip 5, as the enum does, so an entry's position is not its value: EscortSeconds is
// sixth but has value 6.
std::span<const engine::EnumName> enumNames(Objective::ScoringType) {
    static constexpr engine::EnumName names[] = {{"Points", 0},       {"Coins", 1},   {"Kills", 2},
                                                 {"Collectables", 3}, {"Bounces", 4}, {"EscortSeconds", 6},
                                                 {"DefeatWave", 7}};
    return names;
}

void Objective::describe(engine::Type<Objective>& type) {
    type.field<&Objective::scoringType>("scoringType")
        .field<&Objective::goalScore>("goalScore")
        .field<&Objective::scoreObject>("scoreObject")
        .field<&Objective::icon>("icon")
        .field<&Objective::failOnMiss>("failOnMiss")
        .field<&Objective::allowContinue>("allowContinue")
        .field<&Objective::cumulativeScore>("cumulativeScore")
        .field<&Objective::collectInOrder>("collectInOrder")
        .field<&Objective::fixedNumberInName>("fixedNumberInName")
        .field<&Objective::minSpawnTime>("minSpawnTime")
        .field<&Objective::maxSpawnTime>("maxSpawnTime")
        .field<&Objective::tags>("tags")
        .field<&Objective::chance>("chance");
}

// Refills name_ on each call and returns a reference to it. A path "missions/Kills10" gives
// "Kills10"; a path without a slash is the name itself.
const std::string& Objective::name() const {
    const std::string& full = path();
    const auto slash = full.rfind('/');
    name_ = slash == std::string::npos ? full : full.substr(slash + 1);
    return name_;
}

std::string Objective::number_stripped_name() const {
    return fixedNumberInName ? name() : TagUtils::StripNumbers(name());
}

std::string Objective::localizedNameKey() const { return "objective_name_" + number_stripped_name(); }
std::string Objective::localizedDescriptionKey() const { return "objective_hint_" + number_stripped_name(); }

namespace {
// A missing or empty text gives an empty string. With goalScore 50, "Get <1> coins" becomes "Get
// 50 coins".
std::string localizedWithGoal(const std::string& key, int goalScore) {
    auto found = LocalizationController::stringForLowercaseKey(text::lowered(key));
    if (!found || found->empty()) return {};
    return text::replaceAll(*found, "<1>", std::to_string(goalScore));
}
}  // namespace

std::string Objective::localizedName() const { return localizedWithGoal(localizedNameKey(), goalScore); }
std::string Objective::localizedHint() const {
    return localizedWithGoal(localizedDescriptionKey(), goalScore);
}
// Completion is stored under this key, so renaming an asset makes its earlier completion
// unreachable.
std::string Objective::completedStateKey() const { return "objectivecompleted-" + name(); }

}  // namespace zorbly
