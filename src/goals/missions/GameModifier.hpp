#pragma once
#include <optional>
#include <string>
#include <vector>

#include "config/TagUtils.hpp"
#include "engine/assets/Asset.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {
template <class T>
class Type;
}

namespace zorbly {

/// A rule that a daily mission plays under ("no gun", "start with a shield", ...). The game's
/// systems ask for it by its asset name; the asset gives its tags, weight, the run's first counters
/// and a factor on the rate of dropped powerups.
class GameModifier : public engine::Asset, public ITagged {
public:
    std::optional<std::string> nameOverride;  // the text key's name, when it is not the asset's
    std::vector<std::string> tags;            // "positive" and "negative" mark good and bad ones
    float chance = 1;
    int difficultyInitialQuestCount = 1;
    int difficultyInitialMissionCount = 0;
    int difficultyInitialWaveCount = 0;
    float powerupDropRateFactor = 1;

    static void describe(engine::Type<GameModifier>& type);

    /// The last part of its resource path, spelt as the file is.
    const std::string& name() const override;
    /// "mod_name_" and its name (or the override) without digits.
    std::string localizedNameKey() const;
    std::string localizedName() const;
    bool isPositive() const;
    bool isNegative() const;
    const std::vector<std::string>& Tags() const override { return tags; }
    float Chance() const override { return chance; }

private:
    mutable std::string name_;
};

/// Several modifiers under one name: a mission line that names the pack gets them all.
class GameModifierPack : public engine::Asset, public ITagged {
public:
    std::vector<engine::Ref<GameModifier>> modifiers;
    std::vector<std::string> tags;
    float chance = 1;

    static void describe(engine::Type<GameModifierPack>& type);
    const std::string& name() const override;
    const std::vector<std::string>& Tags() const override { return tags; }
    float Chance() const override { return chance; }

private:
    mutable std::string name_;
};

/// The last part of a resource path.
std::string assetNameOf(const std::string& path);

}  // namespace zorbly
