#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/ZorblyGoogleDocConfig.hpp"

namespace zorbly {

/// The configuration text of the game as named scripts of command lines, kept for the lines the
/// running app version may see; also the app version queries and the exhibition-mode switch.
class ConfigurationController : public ZorblyGoogleDocConfig {
public:
    using Script = std::shared_ptr<const std::vector<std::string>>;

    bool dazMode = false;
    std::vector<std::string> allPilotsAllVersions;

    static void describe(engine::Type<ConfigurationController>& type);

    /// The scene's controller, or none (logged).
    static ConfigurationController* instance();
    /// The exhibition mode: the environment flag "ispaxdemo" or the scene's switch.
    static bool DazMode();

    void loadConfiguration() override;
    std::string configurationName() const override { return "configuration"; }
    /// The game ships its configuration: the cloud path stays off.
    bool shouldLoadFromCloud() const override { return false; }
    std::string bundleVersion() const override;
    std::string currentPlatform() const override;

    /// The stored lines of a script, in any letter case; an empty list for an unknown name. A list
    /// handed out stays as it was when the text is parsed again.
    Script scriptWithName(std::string_view scriptName) const;
    static std::string scriptNameFromLine(std::string_view line);
    /// Where a stored line stands, for messages: the script that holds it first and its file and
    /// line, as `script "enemies", content/config/30-enemies.txt:12`; none for a line of no script.
    std::optional<std::string> placeOfLine(std::string_view line) const;

    /// The first three characters of "bundleVersion" as a number: 2.9.3 is 2.9, and 2.10.1 is 2.1.
    static double decimalVersion();
    /// "2.9" of 2.9.3; "0.000" without a second part.
    static std::string majorVersion();
    /// The major part, "." and the first character of the second: 2.10.3 gives 2.1.
    static std::string majorReleaseVersion();
    /// Reloads the text and runs a script with the shared commands registered: for authoring tools.
    void runEditorScript(std::string_view scriptName);
    /// The lines of a text whose lower-cased form begins with `command`; the shipped text when `raw` is none.
    static std::vector<std::string> hackParse(const std::optional<std::string>& raw, std::string_view command,
                                              bool returnToLowered);
    /// Deletes every visible file of the game's folder (the save files too) and its "moregames" folders.
    static void sandblastCachedConfig();

private:
    void parse(std::string_view text);
    std::map<std::string, Script, std::less<>> configurationScripts_;
    std::map<std::string, std::vector<std::size_t>, std::less<>> scriptLineNumbers_;  // in the whole text
};

}  // namespace zorbly
