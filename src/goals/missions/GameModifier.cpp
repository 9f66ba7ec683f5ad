/*
 * Gives modifiers and packs their names and answers what kind a modifier is. The plain name is the
 * last part of the asset's path; the shown name is looked up from a key built on it, or on an
 * override, and falls back to the plain name. Good or bad is read from the tags.
 */
#include "goals/missions/GameModifier.hpp"

#include <algorithm>

#include "config/LocalizationController.hpp"
#include "config/TextHelpers.hpp"
#include "engine/scene/Type.hpp"

namespace zorbly {

ENGINE_REGISTER(GameModifier);
ENGINE_REGISTER(GameModifierPack);

namespace {
// The result is a view into the argument, valid only while that string lives. "mods/Fast" gives
// "Fast", and a path without a slash is returned whole.
std::string_view lastPartOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string_view(path) : std::string_view(path).substr(slash + 1);
}
}  // namespace

std::string assetNameOf(const std::string& path) { return std::string(lastPartOf(path)); }

void GameModifier::describe(engine::Type<GameModifier>& type) {
    type.field<&GameModifier::nameOverride>("nameOverride")
        .field<&GameModifier::tags>("tags")
        .field<&GameModifier::chance>("chance")
        .field<&GameModifier::difficultyInitialQuestCount>("difficultyInitialQuestCount")
        .field<&GameModifier::difficultyInitialMissionCount>("difficultyInitialMissionCount")
        .field<&GameModifier::difficultyInitialWaveCount>("difficultyInitialWaveCount")
        .field<&GameModifier::powerupDropRateFactor>("powerupDropRateFactor");
}

// The reference is to a member that each call rewrites, so copy it to keep an old value, and do
// not call this on one object from several threads at once.
const std::string& GameModifier::name() const {
    name_.assign(lastPartOf(path()));  // over its own storage: the name is asked in loops
    return name_;
}

std::string GameModifier::localizedNameKey() const {
    // Names that are equal after StripNumbers share one translation.
    return "mod_name_" + TagUtils::StripNumbers(nameOverride ? *nameOverride : name());
}

std::string GameModifier::localizedName() const {
    const auto found = LocalizationController::stringForLowercaseKey(text::lowered(localizedNameKey()));
    // The fallback is the asset's name, even when an override formed the key.
    return found && !found->empty() ? *found : name();
}

// The tags are matched exactly, case included. A modifier with neither tag is neither positive nor
// negative, so one answer is not the opposite of the other.
bool GameModifier::isPositive() const { return std::ranges::find(tags, "positive") != tags.end(); }
bool GameModifier::isNegative() const { return std::ranges::find(tags, "negative") != tags.end(); }

void GameModifierPack::describe(engine::Type<GameModifierPack>& type) {
    type.field<&GameModifierPack::modifiers>("modifiers")
        .field<&GameModifierPack::tags>("tags")
        .field<&GameModifierPack::chance>("chance");
}

// Follows the same rules as GameModifier::name(), including the shared storage behind the
// reference.
const std::string& GameModifierPack::name() const {
    name_.assign(lastPartOf(path()));  // over its own storage: the name is asked in loops
    return name_;
}

}  // namespace zorbly
