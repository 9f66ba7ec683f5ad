/*
 * Keeps a set of random streams by key and seeds them from a hash, from a date or unpredictably.
 * RandomForKey makes a stream on first use, and the InitializeRandomForKey methods fetch it
 * through that same call and then reset it. A dated seed comes from ConcatValues, whose text
 * StringUlongHash turns into a number, so equal dates, keys and extra values restart the same
 * sequence. The default stream is held apart from the keyed ones.
 */
#include "game/deterministic/DeterministicController.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "config/SceneSingleton.hpp"
#include "engine/scene/Type.hpp"
#include "engine/values/DateTime.hpp"
#include "foundation/containers/EngineRandom.hpp"
#include "foundation/text/Utf16.hpp"

namespace zorbly {

ENGINE_REGISTER(DeterministicController);

namespace {
const engine::PerWorld<engine::Ref<DeterministicController>> sharedInstance;
}

void DeterministicController::describe(engine::Type<DeterministicController>& type) {
    type.field<&DeterministicController::defaultPRNGKey>("defaultPRNGKey")
        .field<&DeterministicController::keysToDefaultToUnknownSeed>("keysToDefaultToUnknownSeed")
        .operation<&DeterministicController::bootstrap>("bootstrap");
}

DeterministicController* DeterministicController::instance() {
    return sceneSingleton(sharedInstance, "DeterministicController");
}

PRNG& DeterministicController::defaultRandom() {
    if (!_defaultRandom) _defaultRandom = std::make_unique<PRNG>(randomUnknownSeed(), defaultPRNGKey);
    return *_defaultRandom;
}

PRNG& DeterministicController::RandomForKey(std::string_view key) {
    const std::uint64_t hash = StringUlongHash(key);
    // The map is indexed by hash alone, so two keys with equal hashes would share one stream,
    // named after the first. The stream lives on the heap, which keeps returned references valid
    // when the map grows.
    std::unique_ptr<PRNG>& stream = generators_[hash];
    if (!stream) {
        const std::uint64_t seed = startsUnpredictably(key) ? randomUnknownSeed() : hash;
        stream = std::make_unique<PRNG>(seed, std::string(key));
    }
    return *stream;
}

bool DeterministicController::startsUnpredictably(std::string_view key) const {
    return key == defaultPRNGKey ||
           std::ranges::find(keysToDefaultToUnknownSeed, key) != keysToDefaultToUnknownSeed.end();
}

PRNG& DeterministicController::InitializeRandomForKeyWithDate(std::string_view key, engine::DateTime date,
                                                              bool unique, std::span<const int> extraValues) {
    PRNG& stream = RandomForKey(key);
    // Without `unique` the key is left out of the text, so different keys with the same date and
    // extra values get the same seed and draw the same sequence.
    const std::string text =
        ConcatValues(date.year(), date.month(), date.day(), unique ? key : std::string_view{}, extraValues);
    stream.Reset(StringUlongHash(text));
    return stream;
}

PRNG& DeterministicController::InitializeRandomForKeyWithUnknownSeed(std::string_view key) {
    PRNG& stream = RandomForKey(key);
    stream.Reset(randomUnknownSeed());
    return stream;
}

PRNG& DeterministicController::InitializeRandomForKeyWithFixedSeed(std::string_view key) {
    PRNG& stream = RandomForKey(key);
    // Uses the hash even for keys listed in keysToDefaultToUnknownSeed, so such a stream becomes
    // repeatable from here on.
    stream.Reset(StringUlongHash(key));
    return stream;
}

void DeterministicController::InitializeDefaultRandomWithDate(engine::DateTime date,
                                                              std::span<const int> extraValues) {
    // The text holds the literal "default", not defaultPRNGKey, so renaming that key leaves the
    // dated seeds unchanged.
    const std::string text = ConcatValues(date.year(), date.month(), date.day(), "default", extraValues);
    defaultRandom().Reset(StringUlongHash(text));
}

void DeterministicController::InitializeDefaultRandomWithUnknownSeed() {
    defaultRandom().Reset(randomUnknownSeed());
}

std::uint64_t DeterministicController::randomUnknownSeed() {
    // Two draws of [0, 2147483646]; their product fits a signed 64-bit number.
    const auto first = static_cast<std::int64_t>(Tarnwick::EngineRandom::range(0, 2147483647));
    const auto second = static_cast<std::int64_t>(Tarnwick::EngineRandom::range(0, 2147483647));
    return static_cast<std::uint64_t>(first * second);
}

std::uint64_t DeterministicController::StringUlongHash(std::string_view text) {
    std::uint64_t hash = 0x63E7A385E803ULL;
    std::uint64_t previous = 3;
    std::uint64_t index = 0;
    Tarnwick::Utf16::forEachUnit(text, [&](char16_t unit) {
        // The shift stays between 3 and 10 and depends on the previous shift and the position, so
        // the order of the units matters. For "a" (97) it is ((3 + 97 + 0) & 7) + 3 = 7. Any
        // change here alters every seed derived from text.
        const std::uint64_t shift = ((previous + unit + index) & 7) + 3;
        hash = unit ^ (hash + (hash << shift));
        previous = shift;
        ++index;
    });
    return hash;
}

std::string DeterministicController::ConcatValues(int year, int month, int day, std::string_view key,
                                                  std::span<const int> extraValues) {
    // The date 7 March 2024 with key "daily" and extra values 5 and 12 gives "20240307daily", then
    // a TAB and 5, then a TAB and 12.
    std::string text = fmt::format("{:04}{:02}{:02}{}", year, month, day, key);
    for (int value : extraValues) text += fmt::format("\t{}", value);
    return text;
}

}  // namespace zorbly
