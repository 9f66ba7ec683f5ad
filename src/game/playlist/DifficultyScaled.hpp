#pragma once
#include <string>
#include <string_view>

#include "game/playlist/DifficultyCountType.hpp"

namespace engine {
template <class T>
class Type;
}

namespace zorbly {

/// A number of a wave's content that one of the play counters moves, by so much for each count.
template <class T>
struct DifficultyScaled {
    T value{};
    float difficultyFactor = 0;
    DifficultyCountType difficultyCountType = DifficultyCountType::missionCount;

    float raisedBy(float count) const { return static_cast<float>(value) + difficultyFactor * count; }
    float loweredBy(float count) const { return static_cast<float>(value) - difficultyFactor * count; }
};

/// Adds a scaled number to a description as three fields: `name`, then the factor and the counter
/// as `prefix` + "DifficultyFactor" and `prefix` + "DifficultyCountType" (the prefix is the name
/// unless given).
template <auto Member, class Owner>
void describeDifficultyScaled(engine::Type<Owner>& type, std::string_view name,
                              std::string_view prefix = {}) {
    using Scaled = std::remove_cvref_t<decltype(std::declval<Owner&>().*Member)>;
    const std::string stem(prefix.empty() ? name : prefix);
    type.template field<Member, &Scaled::value>(name)
        .template field<Member, &Scaled::difficultyFactor>(stem + "DifficultyFactor")
        .template field<Member, &Scaled::difficultyCountType>(stem + "DifficultyCountType");
}

}  // namespace zorbly
