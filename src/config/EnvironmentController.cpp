/*
 * Keeps text values in a stack of scopes and reads them as flags, numbers, lists and colours. The
 * front scope is the innermost and the back one is global; a lookup goes from front to back and
 * takes the first entry it finds. Parsed flags and numbers are cached with the generation they
 * were read in. Writing a value, pushing a scope or popping one raises the generation, so that the
 * next read parses the text again. The state belongs to the current world and is shared by the
 * static methods.
 */
#include "config/EnvironmentController.hpp"

#include <array>
#include <charconv>

#include "config/LogicEvaluator.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/World.hpp"
#include "engine/values/NumberText.hpp"
#include "math/MathfExtensions.hpp"

namespace zorbly {

namespace {
struct Shared {
    EnvironmentController controller;
    LogicEvaluator evaluator;
};
engine::PerWorld<Shared> shared;

struct NamedColor {
    std::string_view name;
    engine::Color colour;
};
// Names are compared exactly, so "Red" is not found here and goes on to the alias lookup in
// colorWithString.
constexpr std::array namedColors{
    NamedColor{"clear", {0, 0, 0, 0}},
    NamedColor{"black", {0, 0, 0, 1}},
    NamedColor{"white", {1, 1, 1, 1}},
    NamedColor{"purple", {1, 0, 1, 1}},
    NamedColor{"orange", {1, 0.5f, 0, 1}},
    NamedColor{"green", {0, 1, 0, 1}},
    NamedColor{"blue", {0, 0, 1, 1}},
    NamedColor{"red", {1, 0, 0, 1}},
    NamedColor{"yellow", {1, 0.92156863f, 0.015686275f, 1}},
    NamedColor{"grey", {0.5f, 0.5f, 0.5f, 1}},
    NamedColor{"gray", {0.5f, 0.5f, 0.5f, 1}},
};
// The fallback for a colour that is missing or has the wrong form.
constexpr engine::Color white{1, 1, 1, 1};

int positive(int value) { return value > 0 ? value : 0; }

float hexByte(std::string_view digits) {
    // Stays 0 when the text does not begin with a hex digit, as from_chars then leaves the value
    // alone. "80" is 128, which gives about 0.502.
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    return static_cast<float>(value) / 255.0f;
}
}  // namespace

EnvironmentController& EnvironmentController::instance() { return shared->controller; }

void EnvironmentController::ensureScope() {
    // Calling front() or back() on an empty vector is undefined, so the first scope is made on
    // demand.
    if (envStack_.empty()) envStack_.emplace_back();
}

EnvironmentController::Scope& EnvironmentController::environment() {
    ensureScope();
    return envStack_.front();
}

EnvironmentController::Scope& EnvironmentController::globalEnvironment() {
    ensureScope();
    // With one scope on the stack this is the same scope that environment() returns.
    return envStack_.back();
}

void EnvironmentController::addEnvironmentValueForKey(std::optional<std::string> value, std::string_view key,
                                                      bool global) {
    EnvironmentController& self = instance();
    Scope& scope = global ? self.globalEnvironment() : self.environment();
    // An entry without a value is stored too. Lookups stop at it, so it hides the key's value in
    // the scopes further out.
    const auto written = scope.insert_or_assign(text::lowered(key), std::move(value)).first;
    self.prepareCaches(written->first);
    self.clearCache();
}

void EnvironmentController::addEnvironmentVariables(const std::map<std::string, std::string>& entries,
                                                    bool global) {
    EnvironmentController& self = instance();
    Scope& scope = global ? self.globalEnvironment() : self.environment();
    for (const auto& [key, value] : entries)
        self.prepareCaches(scope.insert_or_assign(text::lowered(key), value).first->first);
    // One new generation covers the whole batch, as nothing is read between the writes.
    self.clearCache();
}

// Makes the cache entries at write time, so that the first read of a number finds its place ready.
// An entry that exists already is left alone; it goes stale through the clearCache call that both
// callers make afterwards.
void EnvironmentController::prepareCaches(std::string_view lowerKey) {
    // Generation 0 is older than any: the entry is read again, in place, at its first use.
    if (cachedInts_.find(lowerKey) == cachedInts_.end())
        cachedInts_.emplace(std::string(lowerKey), Cached<int>{});
    if (cachedFloats_.find(lowerKey) == cachedFloats_.end())
        cachedFloats_.emplace(std::string(lowerKey), Cached<float>{});
}

void EnvironmentController::push() {
    EnvironmentController& self = instance();
    // Without a scope under it, the pushed one would also be the global one, and pop() would
    // refuse to remove it.
    self.ensureScope();
    self.envStack_.insert(self.envStack_.begin(), Scope{});
    self.clearCache();
}

void EnvironmentController::pop() {
    EnvironmentController& self = instance();
    // The global scope stays, so one pop() too many does not lose its values.
    if (self.envStack_.size() <= 1) return;
    self.envStack_.erase(self.envStack_.begin());
    self.clearCache();
}

// Removes nothing: after a step from 7 to 8, an entry marked 7 no longer matches and is parsed
// again in place at its next use.
void EnvironmentController::clearCache() { ++generation_; }

// The view returned points into the stored text, so it has to be used before the key is written
// again or its scope is popped.
std::optional<std::string_view> EnvironmentController::objectForLowercaseKey(std::string_view lowerKey) {
    for (const Scope& scope : instance().envStack_) {
        auto found = scope.find(lowerKey);
        if (found != scope.end()) return found->second;
    }
    return std::nullopt;
}

std::optional<std::string_view> EnvironmentController::objectForUnchangedCaseKey(std::string_view key) {
    for (const Scope& scope : instance().envStack_) {
        auto found = scope.find(key);
        // Accepts the key in exactly this spelling. The writing methods above store keys in lower
        // case, so of their entries "bundleversion" is found and "bundleVersion" is not.
        if (found != scope.end() && found->first == key) return found->second;
    }
    return std::nullopt;
}

bool EnvironmentController::boolForKey(std::string_view key) {
    EnvironmentController& self = instance();
    auto& cache = self.cachedBools_;
    const auto found = cache.find(key);
    if (found != cache.end() && found->second.generation == self.generation_) return found->second.value;
    auto value = objectForKey(key);
    // A missing key reads as false, and that is cached as well; a later write raises the
    // generation, so the new value is still seen.
    bool parsed = value && Tarnwick::MathfExtensions::parseBool(*value);
    if (found != cache.end())
        found->second = {parsed, self.generation_};
    else
        cache.emplace(std::string(key), Cached<bool>{parsed, self.generation_});
    return parsed;
}

// Shared by intForKey and floatForKey. A number of the current generation is returned without a
// lookup; otherwise the key is looked up, parsed and stored. A missing key gives 0, which is
// cached under the same rule, so parse is not called for it.
template <class T, class Parse>
T EnvironmentController::cachedScalar(Cache<Cached<T>>& cache, std::string_view key, Parse parse) {
    const std::uint64_t generation = instance().generation_;
    const auto found = cache.find(key);
    if (found != cache.end() && found->second.generation == generation) return found->second.value;
    auto value = objectForKey(key);
    T parsed = value ? parse(*value) : T{};
    if (found != cache.end())
        found->second = {parsed, generation};
    else
        cache.emplace(text::lowered(key), Cached<T>{parsed, generation});
    return parsed;
}

int EnvironmentController::intForKey(std::string_view key) {
    return cachedScalar(instance().cachedInts_, key,
                        [](std::string_view value) { return Tarnwick::MathfExtensions::parseInt(value); });
}

float EnvironmentController::floatForKey(std::string_view key) {
    return cachedScalar(instance().cachedFloats_, key,
                        [](std::string_view value) { return Tarnwick::MathfExtensions::parseFloat(value); });
}

template <class T, class Parse>
const std::vector<T>& EnvironmentController::cachedList(Cache<std::vector<T>>& cache, std::string_view key,
                                                        Parse parse) {
    // Returned by reference when the key is missing, so it has to outlive the call.
    static const std::vector<T> none;
    if (auto found = cache.find(key); found != cache.end()) return found->second;
    auto value = objectForKey(key);
    // An absent key is not cached, so a list written later is still seen.
    if (!value) return none;
    return cache.emplace(text::lowered(key), parse(*value)).first->second;
}

const std::vector<std::string>& EnvironmentController::stringListForKey(std::string_view key) {
    return cachedList(instance().cachedStringList_, key, parseConfigStringArray);
}

const std::vector<int>& EnvironmentController::intListForKey(std::string_view key) {
    return cachedList(instance().cachedIntList_, key, parseConfigIntArray);
}

const std::vector<float>& EnvironmentController::floatListForKey(std::string_view key) {
    return cachedList(instance().cachedFloatList_, key, parseConfigFloatArray);
}

std::vector<std::string> EnvironmentController::parseConfigStringArray(std::string_view value) {
    std::vector<std::string> pieces;
    forEachConfigPiece(value, [&](std::string_view piece) { pieces.emplace_back(piece); });
    return pieces;
}

std::vector<int> EnvironmentController::parseConfigIntArray(std::string_view value) {
    std::vector<int> numbers;
    // Each piece adds one number, so positions agree with those of parseConfigStringArray for the
    // same text.
    forEachConfigPiece(value, [&](std::string_view piece) {
        numbers.push_back(Tarnwick::MathfExtensions::parseInt(piece));
    });
    return numbers;
}

std::vector<float> EnvironmentController::parseConfigFloatArray(std::string_view value) {
    std::vector<float> numbers;
    forEachConfigPiece(value, [&](std::string_view piece) {
        numbers.push_back(Tarnwick::MathfExtensions::parseFloat(piece));
    });
    return numbers;
}

engine::Color EnvironmentController::colorForKey(std::string_view key) {
    return colorWithString(stringForKey(key));
}

// Tries the hex form, the built-in names, an alias from the environment and then comma-separated
// numbers. The built-in names come before the alias, so an entry "color name red" has no effect.
engine::Color EnvironmentController::colorWithString(std::optional<std::string_view> text) {
    if (!text) return white;
    if (text->starts_with('#')) return hexColor(*text);
    for (const NamedColor& named : namedColors)
        if (named.name == *text) return named.colour;
    std::string source(*text);
    // The alias is followed once and has to hold numbers: "0.5,0.8,1" under "color name sky" makes
    // "sky" that colour, while an alias to "red" has fewer than three pieces and gives white.
    if (auto alias = stringForKey("color name " + source)) source = *alias;
    std::vector<std::string> pieces = text::split(source, ",");
    if (pieces.size() < 3) return white;
    auto component = [&](std::size_t i) { return Tarnwick::MathfExtensions::parseFloat(pieces[i]); };
    // The fourth number is optional: "1,0.5,0" is fully opaque.
    return {component(0), component(1), component(2), pieces.size() > 3 ? component(3) : 1.0f};
}

engine::Color EnvironmentController::hexColor(std::string_view text) {
    // The two methods call each other without looping, because colorWithString comes back here
    // only for text that begins with '#'.
    if (!text.starts_with('#')) return colorWithString(text);
    // Just the form "#rrggbb" is read, so short forms and those with alpha give white. "#ff8000"
    // becomes 1, about 0.502 and 0.
    if (text.size() != 7) return white;
    return {hexByte(text.substr(1, 2)), hexByte(text.substr(3, 2)), hexByte(text.substr(5, 2)), 1.0f};
}

std::string EnvironmentController::stringWithColor(engine::Color colour) {
    auto number = [](float value) { return engine::text::formatFloat(value); };
    // Writes the components in the order in which colorWithString reads them, alpha included.
    return number(colour.r) + "," + number(colour.g) + "," + number(colour.b) + "," + number(colour.a);
}

EnvironmentMarketplace EnvironmentController::marketplace() {
    static constexpr std::array<std::pair<std::string_view, EnvironmentMarketplace>, 5> editions{{
        {"ios", EnvironmentMarketplace::ios},
        {"google", EnvironmentMarketplace::googlePlay},
        {"amazon", EnvironmentMarketplace::amazon},
        {"steam", EnvironmentMarketplace::steam},
        {"vesmar", EnvironmentMarketplace::vesmar},
    }};
    auto value = stringForKey("marketplaceForLinking");
    // The whole value has to equal a word, in any letter case; a missing value matches none and
    // ends as unknown.
    for (const auto& [word, edition] : editions)
        if (value && text::equalsIgnoringCase(*value, word)) return edition;
    return EnvironmentMarketplace::unknown;
}

bool EnvironmentController::isPCversion() {
    EnvironmentMarketplace edition = marketplace();
    return edition == EnvironmentMarketplace::steam || edition == EnvironmentMarketplace::vesmar;
}

float EnvironmentController::GetiOSVersionNumberAtIndex(int index) {
    std::string system = engine::World::current().platform().device.operatingSystem;
    // "iPhone OS 17.2.1" becomes "17.2.1": index 0 gives 17, index 1 gives 2, and index 3 is past
    // the end and gives -1, as does a piece that is not a number.
    system = text::replaceAll(text::replaceAll(system, "iPhone OS ", ""), "iOS ", "");
    std::vector<std::string> pieces = text::split(system, ".");
    if (index < 0 || static_cast<std::size_t>(index) >= pieces.size()) return -1;
    return engine::text::parseFloat(pieces[static_cast<std::size_t>(index)]).value_or(-1.0f);
}

bool EnvironmentController::FreeSpaceAvailable() {
    if (!objectForKey("freeSpaceRequired")) return true;
    return engine::World::current().platform().device.systemMemoryMegabytes >= intForKey("freeSpaceRequired");
}

int EnvironmentController::evaluateString(std::string_view expression) {
    // Each name in the expression stands for its integer in the environment. A missing one counts
    // as 0, and so does a negative one such as -3, through positive().
    return shared->evaluator.evaluateString(expression,
                                            [](std::string_view name) { return positive(intForKey(name)); });
}

}  // namespace zorbly
