/*
 * Reads settings from a list of command-line words and hands them to the rest of the game. The
 * typed getters and the run-time lookup all go through valueForFlag, so they share its rules on
 * where a value begins and ends. At boot, BuildTimeFlagLoader walks the flags of its template and
 * stores each one that has a value in the environment, under its name without the dash.
 */
#include "config/BuildTimeConfig.hpp"

#include <algorithm>

#include "config/EnvironmentController.hpp"
#include "config/TextHelpers.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/text/NumberReader.hpp"

namespace zorbly {

ENGINE_REGISTER(BuildTimeConfig);
ENGINE_REGISTER(BuildTimeFlagLoader);

void BuildTimeConfig::describe(engine::Type<BuildTimeConfig>& type) {
    type.field<&BuildTimeConfig::commandLineArgs>("commandLineArgs");
}

std::vector<std::string> BuildTimeConfig::allFlags() const {
    std::vector<std::string> flags;
    for (const std::string& word : commandLineArgs)
        if (word.starts_with('-')) flags.push_back(word);
    return flags;
}

std::string BuildTimeConfig::valueForFlag(std::span<const std::string> words, std::string_view flag,
                                          std::string_view defaultValue) {
    auto word = std::ranges::find(words, flag);
    if (word == words.end()) return std::string(defaultValue);
    std::string value;
    // Any word that starts with "-" ends the value, a negative number included: in "-title Big
    // Game -level 3", the value of "-title" is "Big Game".
    for (++word; word != words.end() && !word->starts_with('-'); ++word) {
        if (!value.empty()) value += ' ';
        value += *word;
    }
    // Tested before the quotes are removed, so a value written as two double quotes comes back
    // empty and does not turn into the default.
    if (value.empty()) return std::string(defaultValue);
    std::erase(value, '"');
    return value;
}

std::string BuildTimeConfig::argStringForFlag(std::string_view flag, std::string_view defaultValue) const {
    return valueForFlag(commandLineArgs, flag, defaultValue);
}

int BuildTimeConfig::argIntForFlag(std::string_view flag, int defaultValue) const {
    return Tarnwick::NumberReader::readInt32(argStringForFlag(flag), Tarnwick::NumberStyles::any())
        .value_or(defaultValue);
}

bool BuildTimeConfig::argBoolForFlag(std::string_view flag, bool defaultValue) const {
    std::string value = argStringForFlag(flag);
    // Only a missing or empty value gives the default; any other word than "yes", even "true",
    // counts as false.
    return value.empty() ? defaultValue : text::equalsIgnoringCase(value, "yes");
}

float BuildTimeConfig::argFloatForFlag(std::string_view flag, float defaultValue) const {
    return Tarnwick::NumberReader::readFloat(argStringForFlag(flag), Tarnwick::NumberStyles::any())
        .value_or(defaultValue);
}

std::string BuildTimeConfig::runTimeArgForFlag(std::string_view flag, std::string_view defaultValue) {
    return valueForFlag(engine::World::current().platform().device.arguments, flag, defaultValue);
}

void BuildTimeFlagLoader::describe(engine::Type<BuildTimeFlagLoader>& type) {
    type.field<&BuildTimeFlagLoader::buildTimeConfigTemplate>("buildTimeConfigTemplate", engine::required)
        .operation<&BuildTimeFlagLoader::bootstrap>("bootstrap");
}

void BuildTimeFlagLoader::bootstrap() {
    for (const std::string& flag : buildTimeConfigTemplate->allFlags()) {
        // The search finds the first occurrence, so a repeated flag stores that first value again
        // and its later values are ignored.
        std::string value = buildTimeConfigTemplate->argStringForFlag(flag);
        if (value.empty()) continue;
        std::string key = flag.substr(1);
        // The flag's name is matched in any case, and any value other than "yes" sets the level to
        // None. Without the flag, the level is left alone. The setting still goes into the
        // environment below.
        if (text::equalsIgnoringCase(key, "verboselogging"))
            Tarnwick::VDebug::SetLogLevel(text::equalsIgnoringCase(value, "yes") ? Tarnwick::LogLevel::All
                                                                                 : Tarnwick::LogLevel::None);
        EnvironmentController::addEnvironmentValueForKey(value, key);
        Tarnwick::VDebug::Log("Arg: " + value + " key: " + key);
    }
    auto version = EnvironmentController::stringForKey("bundleVersion");
    Tarnwick::VDebug::Log("bundleVersion " + std::string(version.value_or("")));
}

}  // namespace zorbly
