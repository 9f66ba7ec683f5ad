#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/TagUtils.hpp"
#include "engine/assets/Asset.hpp"
#include "engine/scene/FieldCodecs.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {
template <class T>
class Type;
class SceneObject;
}  // namespace engine

namespace zorbly {

/// A daily mission's goal: a scoring kind and the score to reach, with the rules of play.
class Objective : public engine::Asset, public ITagged {
public:
    enum class ScoringType : std::int32_t {
        Points = 0,
        Coins = 1,
        Kills = 2,
        Collectables = 3,
        Bounces = 4,
        EscortSeconds = 6,
        DefeatWave = 7
    };
    static constexpr std::string_view ESCORT_SCORE_NOTIFICATION = "EscortScoreDidIncrement";
    static constexpr std::string_view OBJECTIVE_COMPLETE_NOTIFICATION = "ObjectiveWasCompleted";
    static constexpr std::string_view OBJECTIVE_STARTED_NOTIFICATION = "ObjectiveWasStarted";
    static constexpr std::string_view OBJECTIVE_FAILED_NOTIFICATION = "ObjectiveWasFailed";

    ScoringType scoringType = ScoringType::Points;
    int goalScore = 0;
    engine::Ref<engine::SceneObject> scoreObject;  // goal template, or the escorted object's
    std::string icon;
    bool failOnMiss = false;
    bool allowContinue = false;
    bool cumulativeScore = false;
    bool collectInOrder = false;
    bool fixedNumberInName = false;
    float minSpawnTime = 0;  // seconds between goal objects
    float maxSpawnTime = 0;
    std::vector<std::string> tags;
    float chance = 1;

    static void describe(engine::Type<Objective>& type);

    /// The asset's name: the last part of its resource path.
    const std::string& name() const override;
    std::string number_stripped_name() const;
    virtual std::string localizedNameKey() const;
    virtual std::string localizedDescriptionKey() const;
    std::string localizedName() const;
    std::string localizedHint() const;
    std::string completedStateKey() const;
    const std::vector<std::string>& Tags() const override { return tags; }
    float Chance() const override { return chance; }

private:
    mutable std::string name_;
};

std::span<const engine::EnumName> enumNames(Objective::ScoringType);

}  // namespace zorbly
