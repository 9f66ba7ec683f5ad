/*
 * Keeps preferences as text in a map held in memory, filled from disk when the object is built.
 * Numbers are formatted on the way in and parsed on the way out, so the map holds only texts or an
 * explicit "no text". New keys are stored lower-cased while lookups pass the key as given, so
 * finding a mixed-case key rests on the map's own comparison. The setters and removeKey change
 * only the map.
 */
#include "config/PersistentStorage.hpp"

#include "config/TextHelpers.hpp"
#include "engine/platform/Deployment.hpp"
#include "engine/values/NumberText.hpp"
#include "math/MathfExtensions.hpp"

namespace zorbly {

namespace {
constexpr std::string_view defaultVersion1Key =
    "0Wl+"
    "91rsFC2BfdIVEqdqBEvQd4tjteqsmBwJfJ5JudH5J7zCsKRxH2Fy5Xs0FuPVzcKXDf1RyNw7FdKw1O2FN2V3gn7zGcNrXK7UTtOctT"
    "HLIUGqlyfkIQDOx9n+AMyehgnB6vlA2KHvmZJ61pnfwBh3aNz/"
    "m1qeyi2XIMcCvDYfFYTTxmkGtP97CoyYBt8o3tRTPi8Ua1jzCsyXUZh2"
    "SgcjrmYEkXfz6cS9ooJU0bN0u9Qs6WKqVMio81usq1y8";
constexpr std::string_view defaultVersion2Key =
    "vcMrd90YmCx1tntG3XKBysXdT11WWR2kx3oJsXN9k9hPUlEilo8m6noszB5Y7dEmf2ASE0gZkOq7ITdPj1IxiydOyhmb8A539UqRlv0X"
    "ab"
    "glnHhP66HnHpNWzLvuj8c1F8nZdQZlWmbeZGeRfMmZTWjo01YfxMOH4MvbWdPigtksNAIaqBXrcCnvVS3BrNWxogZyuB0F88n3KfBk5J"
    "St"
    "uwfosy8GRerwqThmiWS4mKJw8OoUf7SvcShBZ7iFvTKIpK";
// Stops the build if an edit to the split literals drops or adds a character.
static_assert(defaultVersion1Key.size() == 256 && defaultVersion2Key.size() == 258);

}  // namespace

SaveScrambleKeys SaveScrambleKeys::defaults() {
    return {std::string(defaultVersion1Key), std::string(defaultVersion2Key)};
}

SaveScrambleKeys SaveScrambleKeys::fromDeployment(const engine::DeploymentSettings& settings) {
    return {settings.get("saveScrambleKey1", std::string(defaultVersion1Key)),
            settings.get("saveScrambleKey2", std::string(defaultVersion2Key))};
}

// The second key is lower-cased once here, the first is kept as given. Loading comes last, when
// the file system, path and both keys are in place.
PersistentStorage::PersistentStorage(std::shared_ptr<engine::FileSystem> files, std::string filePath,
                                     SaveScrambleKeys keys)
    : files_(std::move(files)),
      persistentPath_(std::move(filePath)),
      version1Sig_(std::move(keys.version1)),
      version2Sig_(text::lowered(keys.version2)) {
    loadFromDisk();
}

// A key held without a text gives none, not the default; the default is for absent keys. intForKey
// and floatForKey differ: they use their default in both cases.
std::optional<std::string> PersistentStorage::stringForKey(std::string_view key,
                                                           std::optional<std::string> defaultString) const {
    auto found = prefMap_.find(key);
    return found == prefMap_.end() ? defaultString : found->second;
}

// The pointer leads into the map, so it must not be kept past a change to that key.
const std::string* PersistentStorage::textForKey(std::string_view key) const {
    auto found = prefMap_.find(key);
    return found == prefMap_.end() || !found->second ? nullptr : &*found->second;
}

// A text that is not a number still goes to parseInt; the default does not cover it.
int PersistentStorage::intForKey(std::string_view key, int defaultInt) const {
    const std::string* value = textForKey(key);
    return value ? Tarnwick::MathfExtensions::parseInt(*value) : defaultInt;
}

float PersistentStorage::floatForKey(std::string_view key, float defaultFloat) const {
    const std::string* value = textForKey(key);
    return value ? Tarnwick::MathfExtensions::parseFloat(*value) : defaultFloat;
}

// Passing none keeps the key with no text; only removeKey drops it.
void PersistentStorage::setString(std::string_view key, std::optional<std::string> theString) {
    // A key already held is found as it is: only a new one is lowered into a text of its own.
    const auto found = prefMap_.find(key);
    if (found != prefMap_.end())
        found->second = std::move(theString);
    else
        prefMap_.emplace(text::lowered(key), std::move(theString));
}

// Assigning into the held string can reuse its room, which setString's move does not aim for. The
// parameter `text` does not hide the namespace in text::lowered, as a name before "::" is looked
// up only among namespaces and types.
void PersistentStorage::setText(std::string_view key, std::string_view text) {
    const auto found = prefMap_.find(key);
    if (found == prefMap_.end())
        prefMap_.emplace(text::lowered(key), std::string(text));
    else if (found->second)
        found->second->assign(text);
    else
        found->second.emplace(text);
}

void PersistentStorage::setInt(std::string_view key, int theInt) { setString(key, std::to_string(theInt)); }

void PersistentStorage::setFloat(std::string_view key, float theFloat) {
    setString(key, engine::text::formatFloat(theFloat));
}

// The keys are copies, so a caller may remove entries while going through them.
std::vector<std::string> PersistentStorage::allKeys() const {
    std::vector<std::string> keys;
    for (const auto& entry : prefMap_) keys.push_back(entry.first);
    return keys;
}

// Lower-cased to match the stored spelling; an absent key changes nothing.
void PersistentStorage::removeKey(std::string_view theKey) { prefMap_.erase(text::lowered(theKey)); }

}  // namespace zorbly
