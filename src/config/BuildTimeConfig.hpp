#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Type.hpp"

namespace zorbly {

/// The settings fixed when a build is made, as the words of a command line: a flag is a word that
/// begins with "-", and the words up to the next flag are its value.
class BuildTimeConfig : public engine::Component {
public:
    std::vector<std::string> commandLineArgs;

    static void describe(engine::Type<BuildTimeConfig>& type);

    /// Every flag word, in order, duplicates included.
    std::vector<std::string> allFlags() const;
    /// The value words of the first occurrence of `flag` (matched exactly, "-" included), joined
    /// with blanks and without double quotes; `defaultValue` when it has none.
    std::string argStringForFlag(std::string_view flag, std::string_view defaultValue = {}) const;
    int argIntForFlag(std::string_view flag, int defaultValue) const;
    /// True exactly for "yes" in any case.
    bool argBoolForFlag(std::string_view flag, bool defaultValue) const;
    float argFloatForFlag(std::string_view flag, float defaultValue) const;
    /// The same search over the program's own command line.
    static std::string runTimeArgForFlag(std::string_view flag, std::string_view defaultValue);

    static std::string valueForFlag(std::span<const std::string> words, std::string_view flag,
                                    std::string_view defaultValue);
};

/// Copies the build-time flags into the environment at boot, where the game reads them by name,
/// and sets the log level from "-verboseLogging".
class BuildTimeFlagLoader : public engine::Component {
public:
    engine::Ref<BuildTimeConfig> buildTimeConfigTemplate;

    static void describe(engine::Type<BuildTimeFlagLoader>& type);

    void bootstrap();
};

}  // namespace zorbly
