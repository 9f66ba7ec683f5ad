#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.hpp"
#include "game/deterministic/PRNG.hpp"

namespace engine {
class DateTime;
template <class T>
class Type;
}  // namespace engine

namespace zorbly {

/// The named random streams behind every content decision, so that a dated daily mission plays the
/// same for everyone: one stream per key text, found by the key's 64-bit hash.
class DeterministicController : public engine::Component {
public:
    std::string defaultPRNGKey = "default";
    /// Keys whose stream starts unpredictably instead of from the key's hash.
    std::vector<std::string> keysToDefaultToUnknownSeed;

    static void describe(engine::Type<DeterministicController>& type);
    /// The scene's controller; none (and an error in the log) when the scene has none.
    static DeterministicController* instance();

    /// The stream of loot tables drawn without a key; not the one `RandomForKey("default")` makes.
    PRNG& defaultRandom();
    float value() { return defaultRandom().value(); }
    float range(float min, float max) { return defaultRandom().Range(min, max); }
    int range(int min, int max) { return defaultRandom().Range(min, max); }

    PRNG& RandomForKey(std::string_view key);
    /// Re-seeds from the date's text; with `unique` the key is part of the text.
    PRNG& InitializeRandomForKeyWithDate(std::string_view key, engine::DateTime date, bool unique,
                                         std::span<const int> extraValues = {});
    PRNG& InitializeRandomForKeyWithUnknownSeed(std::string_view key);
    /// Back to the state the stream had when first made from its key.
    PRNG& InitializeRandomForKeyWithFixedSeed(std::string_view key);
    void InitializeDefaultRandomWithDate(engine::DateTime date, std::span<const int> extraValues = {});
    void InitializeDefaultRandomWithUnknownSeed();
    void bootstrap() {}

    /// Not reproducible, and may be 0.
    static std::uint64_t randomUnknownSeed();
    /// Over the key's UTF-16 units.
    static std::uint64_t StringUlongHash(std::string_view text);
    /// "yyyyMMdd", the key, then a TAB before each extra value.
    static std::string ConcatValues(int year, int month, int day, std::string_view key,
                                    std::span<const int> extraValues = {});

private:
    bool startsUnpredictably(std::string_view key) const;

    std::unique_ptr<PRNG> _defaultRandom;
    std::unordered_map<std::uint64_t, std::unique_ptr<PRNG>> generators_;
};

}  // namespace zorbly
