#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "config/TextHelpers.hpp"
#include "engine/values/Color.hpp"

namespace zorbly {

/// The store edition of the build.
enum class EnvironmentMarketplace : std::uint8_t { ios, googlePlay, amazon, steam, vesmar, unknown };

/// The named settings through which the whole game is tuned: keys compared without regard to case,
/// text values, and typed reads served from a per-key cache (a warm read allocates nothing).
class EnvironmentController {
public:
    /// Keys are stored lower-cased; a value may be none, which reads like an absent one.
    using Scope = std::unordered_map<std::string, std::optional<std::string>, text::CaseInsensitiveHash,
                                     text::CaseInsensitiveEqual>;

    static EnvironmentController& instance();

    // Writes. Every writer in the game uses the global scope.
    static void addEnvironmentValueForKey(std::optional<std::string> value, std::string_view key,
                                          bool global = true);
    static void addEnvironmentVariables(const std::map<std::string, std::string>& entries,
                                        bool global = true);
    static void push();
    static void pop();
    /// Empties the scalar caches; list reads keep what they first returned.
    void clearCache();
    void bootstrap() {}

    Scope& environment();
    Scope& globalEnvironment();

    // Reads. A text read stays valid until the next write.
    static std::optional<std::string_view> objectForLowercaseKey(std::string_view lowerKey);
    static std::optional<std::string_view> objectForKey(std::string_view key) {
        return objectForLowercaseKey(key);
    }
    static std::optional<std::string_view> objectForUnchangedCaseKey(std::string_view key);
    static std::optional<std::string_view> stringForKey(std::string_view key) { return objectForKey(key); }
    static bool boolForKey(std::string_view key);
    static int intForKey(std::string_view key);
    static float floatForKey(std::string_view key);
    /// The value split at every "|", pieces trimmed. The first read of a key fixes its list.
    static const std::vector<std::string>& stringListForKey(std::string_view key);
    static const std::vector<int>& intListForKey(std::string_view key);
    static const std::vector<float>& floatListForKey(std::string_view key);
    static std::vector<std::string> parseConfigStringArray(std::string_view value);
    /// Calls `use` with each piece of the value split at every "|", trimmed, read in place.
    template <class Use>
    static void forEachConfigPiece(std::string_view value, Use&& use) {
        for (std::size_t at = 0;;) {
            const std::size_t bar = value.find('|', at);
            use(text::trim(
                value.substr(at, bar == std::string_view::npos ? std::string_view::npos : bar - at)));
            if (bar == std::string_view::npos) return;
            at = bar + 1;
        }
    }
    static std::vector<int> parseConfigIntArray(std::string_view value);
    static std::vector<float> parseConfigFloatArray(std::string_view value);

    static engine::Color colorForKey(std::string_view key);
    static engine::Color colorWithString(std::optional<std::string_view> text);
    static engine::Color hexColor(std::string_view text);
    static std::string stringWithColor(engine::Color colour);

    static EnvironmentMarketplace marketplace();
    /// The desktop editions.
    static bool isPCversion();
    /// A part of the phone system's version ("iOS 17.2" gives 17 and 2), or -1 where the device's
    /// system description has no such part.
    static float GetiOSVersionNumberAtIndex(int index);
    static float iOSMajorVersion() { return GetiOSVersionNumberAtIndex(0); }
    static float iOSMinorVersion() { return GetiOSVersionNumberAtIndex(1); }
    /// The device's memory, in megabytes, against "freeSpaceRequired".
    static bool FreeSpaceAvailable();
    /// An expression in which every name stands for its integer value, 0 or less counting as 0.
    static int evaluateString(std::string_view expression);

private:
    template <class T>
    using Cache = std::unordered_map<std::string, T, text::CaseInsensitiveHash, text::CaseInsensitiveEqual>;
    /// A scalar read, good until the next write to the environment moves the generation on; it is
    /// then read again in place, so that a coin paid (which writes the wallet) costs no allocation.
    template <class T>
    struct Cached {
        T value{};
        std::uint64_t generation = 0;
    };
    template <class T, class Parse>
    static T cachedScalar(Cache<Cached<T>>& cache, std::string_view key, Parse parse);
    template <class T, class Parse>
    static const std::vector<T>& cachedList(Cache<std::vector<T>>& cache, std::string_view key, Parse parse);
    void ensureScope();
    /// Makes the places of a key written in the number caches, read again at their first use: the
    /// first read of a setting, in play, then takes no memory.
    void prepareCaches(std::string_view lowerKey);

    std::vector<Scope> envStack_;  // innermost first, global last
    // Bools are cached under the key as written, the others under the key in any case.
    std::unordered_map<std::string, Cached<bool>, text::ExactHash, std::equal_to<>> cachedBools_;
    Cache<Cached<int>> cachedInts_;
    Cache<Cached<float>> cachedFloats_;
    std::uint64_t generation_ = 1;
    Cache<std::vector<std::string>> cachedStringList_;
    Cache<std::vector<int>> cachedIntList_;
    Cache<std::vector<float>> cachedFloatList_;
};

}  // namespace zorbly
