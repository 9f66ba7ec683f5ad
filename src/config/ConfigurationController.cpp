/*
 * Turns the configuration text into named scripts and answers questions about them and the app
 * version. ScriptReader takes the text line by line: a "::" header stores the script before it and
 * opens the next, and a "requiredversion" line decides whether the lines after it are kept. Two
 * maps run in parallel, one text line number for each stored line, which lets placeOfLine get from
 * a line back to its place. The version is read from "bundleVersion" when parsing begins, so that
 * value has to be in the environment by then.
 */
#include "config/ConfigurationController.hpp"

#include <algorithm>

#include "config/CommandDispatch.hpp"
#include "config/EnvironmentController.hpp"
#include "config/SceneSingleton.hpp"
#include "config/SharedCommands.hpp"
#include "config/TextHelpers.hpp"
#include "engine/platform/FileSystem.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"
#include "math/MathfExtensions.hpp"

namespace zorbly {

ENGINE_REGISTER(ConfigurationController);

namespace {
engine::PerWorld<engine::Ref<ConfigurationController>> sharedInstance;

std::string bundleVersionText() {
    auto value = EnvironmentController::stringForKey("bundleVersion");
    return value ? std::string(*value) : std::string();
}

bool isSkipped(std::string_view line) {
    // The length test drops empty lines and single characters, such as the carriage return that a
    // blank line with CRLF endings leaves.
    return line.size() <= 1 || line.starts_with("//") || line.starts_with('\t');
}

/// The pilot named by an "enablecharacter" line, when it is one the roster lists.
std::optional<std::string> listedPilot(std::string_view line) {
    if (!line.starts_with("enablecharacter")) return std::nullopt;
    std::vector<std::string> fields = text::split(line, "\t");
    if (fields.size() < 2 || text::contains(fields[1], "goodguy_piggy") ||
        text::contains(fields[1], "random"))
        return std::nullopt;
    return fields[1];
}

/// Reads a configuration text line by line into named scripts.
class ScriptReader {
public:
    ScriptReader(std::map<std::string, ConfigurationController::Script, std::less<>>& scripts,
                 std::map<std::string, std::vector<std::size_t>, std::less<>>& numbers,
                 std::vector<std::string>& pilots)
        : scripts_(scripts),
          numbers_(numbers),
          pilots_(pilots),
          appVersion_(ConfigurationController::decimalVersion()) {}

    /// A line of the text, and its index (from 0) in the whole text.
    void read(std::string_view line, std::size_t index) {
        if (isSkipped(line)) return;
        if (line.starts_with("requiredversion")) return require(line);
        if (line.starts_with("::")) return open(ConfigurationController::scriptNameFromLine(line));
        // Collected ahead of the version test, so the list also gets pilots whose lines the
        // running app is too old to keep.
        if (auto pilot = listedPilot(line)) pilots_.push_back(*std::move(pilot));
        // With app version 2.9, the lines after "requiredversion: 3.0" are dropped until another
        // such line or a new header lowers the bar. Both kinds are handled above this test, or a
        // script once hidden would hide all that follow.
        if (requiredVersion_ > appVersion_) return;
        lines_.emplace_back(line);
        lineNumbers_.push_back(index);
    }

    /// Stores the script being read, when it has a name and a line.
    void close() {
        Tarnwick::VDebug::LogGreen("load: " + name_);
        // Lines ahead of the first header have no name and are dropped. A header without kept
        // lines stores nothing, so it does not replace an earlier script of the same name; one
        // with lines replaces that script whole.
        if (!name_.empty() && !lines_.empty()) {
            scripts_[text::lowered(name_)] =
                std::make_shared<const std::vector<std::string>>(std::move(lines_));
            numbers_[text::lowered(name_)] = std::move(lineNumbers_);
        }
        // Needed after a move, which leaves a vector in an unspecified state, and also when the
        // lines were not stored, so that they do not run on into the next script.
        lines_.clear();
        lineNumbers_.clear();
    }

private:
    void require(std::string_view line) {
        std::vector<std::string> parts = text::split(line, ":");
        // "requiredversion: 2.9" splits into two parts and gives "2.9"; without a colon the number
        // is "0", which hides nothing.
        std::string number = parts.size() > 1 ? std::string(text::trim(parts[1])) : "0";
        requiredVersion_ = Tarnwick::MathfExtensions::parseDouble(number);
        Tarnwick::VDebug::LogCarnation("[CONFIG] Required version for '" + name_ + "': " + number);
    }
    void open(std::string name) {
        // The script being read is stored under the old name, so this comes before the name
        // changes. The version bar then returns to 0: a requirement ends with its script.
        close();
        name_ = std::move(name);
        requiredVersion_ = 0;
    }

    std::map<std::string, ConfigurationController::Script, std::less<>>& scripts_;
    std::map<std::string, std::vector<std::size_t>, std::less<>>& numbers_;
    std::vector<std::string>& pilots_;
    const double appVersion_;
    std::string name_;
    std::vector<std::string> lines_;
    std::vector<std::size_t> lineNumbers_;
    double requiredVersion_ = 0;
};
}  // namespace

void ConfigurationController::describe(engine::Type<ConfigurationController>& type) {
    type.field<&ConfigurationController::dazMode>("dazMode");
}

ConfigurationController* ConfigurationController::instance() {
    return sceneSingleton(sharedInstance, "ConfigurationController");
}

bool ConfigurationController::DazMode() {
    if (EnvironmentController::boolForKey("ispaxdemo")) return true;
    ConfigurationController* controller = instance();
    return controller && controller->dazMode;
}

void ConfigurationController::loadConfiguration() { parse(configFile()); }

std::string ConfigurationController::bundleVersion() const { return bundleVersionText(); }

std::string ConfigurationController::currentPlatform() const {
    auto value = EnvironmentController::stringForKey("targetPlatform");
    // A missing value gives "/" alone.
    return std::string(value.value_or("")) + "/";
}

void ConfigurationController::parse(std::string_view configuration) {
    configurationScripts_.clear();
    scriptLineNumbers_.clear();
    ScriptReader reader(configurationScripts_, scriptLineNumbers_, allPilotsAllVersions);
    // Line by line in place: only the lines a script keeps are copied.
    std::size_t index = 0;
    // The index counts skipped lines too, so it stays the line's position in the whole text.
    for (std::size_t at = 0;; ++index) {
        const std::size_t end = configuration.find('\n', at);
        reader.read(configuration.substr(at, end == std::string_view::npos ? end : end - at), index);
        if (end == std::string_view::npos) break;
        at = end + 1;
    }
    // No header follows the last script, so without this call it would be lost.
    reader.close();
}

std::optional<std::string> ConfigurationController::placeOfLine(std::string_view line) const {
    // Scripts are searched in the order of their lower-cased names, not of the text, and the line
    // has to match exactly, letter case included.
    for (const auto& [name, script] : configurationScripts_) {
        const auto found = std::ranges::find(*script, line);
        if (found == script->end()) continue;
        // The lookup finds its entry because close() writes both maps under the same key, with one
        // number for each line.
        const std::size_t index =
            scriptLineNumbers_.at(name)[static_cast<std::size_t>(found - script->begin())];
        return "script \"" + name + "\", " +
               (localConfigFile ? localConfigFile->placeOfLine(index) : "line " + std::to_string(index + 1));
    }
    return std::nullopt;
}

ConfigurationController::Script ConfigurationController::scriptWithName(std::string_view scriptName) const {
    auto found = configurationScripts_.find(text::lowered(scriptName));
    if (found != configurationScripts_.end()) return found->second;
    // An unknown name gets an empty list instead of a null pointer, so callers can loop over the
    // result without a test.
    return std::make_shared<const std::vector<std::string>>();
}

std::string ConfigurationController::scriptNameFromLine(std::string_view line) {
    std::string field = text::split(line, "\t").front();
    // The form with a space goes first: ":: Enemies" and "::Enemies" both give "Enemies", while
    // the other order would leave a leading space on the former.
    return text::replaceAll(text::replaceAll(field, ":: ", ""), "::", "");
}

double ConfigurationController::decimalVersion() {
    auto value = EnvironmentController::stringForKey("bundleVersion");
    // A value shorter than three characters is taken whole, as substr cuts the count to what is
    // there.
    return value ? Tarnwick::MathfExtensions::parseDouble(value->substr(0, 3)) : 0.0;
}

std::string ConfigurationController::majorVersion() {
    std::vector<std::string> parts = text::split(bundleVersionText(), ".");
    // Whole parts are kept here: 2.10.3 gives "2.10", where majorReleaseVersion gives "2.1".
    return parts.size() >= 2 ? parts[0] + "." + parts[1] : "0.000";
}

// Read in place: a boss's drop multiplier asks for it at every spawn.
std::string ConfigurationController::majorReleaseVersion() {
    const auto value = EnvironmentController::stringForKey("bundleVersion");
    const std::string_view version = value ? *value : std::string_view();
    const std::size_t dot = version.find('.');
    // "2", "2." and "2..1" have no digit to take after the first dot, nor has a missing value.
    if (dot == std::string_view::npos || dot + 1 == version.size() || version[dot + 1] == '.') return "0.000";
    return std::string(version.substr(0, dot + 2));  // the first part, the dot and the next digit
}

void ConfigurationController::runEditorScript(std::string_view scriptName) {
    // The text and the commands have to be in place first, because the script starts running
    // within the call below.
    loadConfiguration();
    SharedCommands::registerSharedCommands();
    CommandDispatch::run(scriptName);
}

std::vector<std::string> ConfigurationController::hackParse(const std::optional<std::string>& raw,
                                                            std::string_view command, bool returnToLowered) {
    std::string source;
    if (raw)
        source = *raw;
    else if (auto* controller = engine::World::current().findObjectOfType<ConfigurationController>())
        source = controller->localConfigFile->text();
    std::string prefix = text::lowered(command);
    std::vector<std::string> matching;
    // Searches the text itself and not the stored scripts, so lines that the version test hides
    // are found as well.
    for (const std::string& line : text::split(source, "\n")) {
        std::string lowered = text::lowered(line);
        if (lowered.starts_with(prefix)) matching.push_back(returnToLowered ? lowered : line);
    }
    return matching;
}

void ConfigurationController::sandblastCachedConfig() {
    const engine::Platform& platform = engine::World::current().platform();
    engine::FileSystem& files = *platform.files;
    // The loop below turns "data//" into "data", since each path adds its own slash; it stops at
    // one character, so "/" is not emptied.
    std::string folder = platform.dataFolder;
    while (folder.size() > 1 && folder.ends_with('/')) folder.pop_back();
    platform.log->info("Directory: " + folder);
    for (const std::string& name : files.list(folder)) {
        std::string path = folder + "/" + name;
        bool isFolder = files.isDirectory(path);
        // Visible files, the save files among them, and the cached more-games folders.
        if (isFolder ? name != "moregames" : name.starts_with('.')) continue;
        platform.log->info("Deleting: " + path);
        isFolder ? files.removeAll(path) : files.remove(path);
    }
}

}  // namespace zorbly
