#include "config/ConfigurationController.hpp"

#include "config/CommandDispatch.hpp"
#include "config/EnvironmentController.hpp"
#include "config/SceneSingleton.hpp"
#include "config/SharedCommands.hpp"
#include "config/TextHelpers.hpp"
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

/// The script being read while the text is parsed.
struct OpenScript {
    std::string name;
    std::vector<std::string> lines;
    double requiredVersion = 0;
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
    return std::string(value.value_or("")) + "/";
}

void ConfigurationController::parse(std::string_view configuration) {
    configurationScripts_.clear();
    const double appVersion = decimalVersion();
    OpenScript script;
    auto close = [this, &script] {
        Tarnwick::VDebug::LogGreen("load: " + script.name);
        if (!script.name.empty() && !script.lines.empty())
            configurationScripts_[text::lowered(script.name)] =
                std::make_shared<const std::vector<std::string>>(std::move(script.lines));
    };
    for (const std::string& line : text::split(configuration, "\n")) {
        if (isSkipped(line)) continue;
        if (line.starts_with("requiredversion")) {
            std::vector<std::string> parts = text::split(line, ":");
            script.requiredVersion =
                parts.size() > 1 ? Tarnwick::MathfExtensions::parseDouble(parts[1]) : 0.0;
            Tarnwick::VDebug::LogCarnation("[CONFIG] Required version for '" + script.name +
                                           "': " + std::string(text::trim(parts.size() > 1 ? parts[1] : "")));
        } else if (line.starts_with("::")) {
            close();
            script = OpenScript{scriptNameFromLine(line)};
        } else {
            if (auto pilot = listedPilot(line)) allPilotsAllVersions.push_back(*std::move(pilot));
            if (script.requiredVersion <= appVersion) script.lines.push_back(line);
        }
    }
    close();
}

ConfigurationController::Script ConfigurationController::scriptWithName(std::string_view scriptName) const {
    auto found = configurationScripts_.find(text::lowered(scriptName));
    if (found != configurationScripts_.end()) return found->second;
    return std::make_shared<const std::vector<std::string>>();
}

std::string ConfigurationController::scriptNameFromLine(std::string_view line) {
    std::string field = text::split(line, "\t").front();
    return text::replaceAll(text::replaceAll(field, ":: ", ""), "::", "");
}

double ConfigurationController::decimalVersion() {
    auto value = EnvironmentController::stringForKey("bundleVersion");
    return value ? Tarnwick::MathfExtensions::parseDouble(value->substr(0, 3)) : 0.0;
}

std::string ConfigurationController::majorVersion() {
    std::vector<std::string> parts = text::split(bundleVersionText(), ".");
    return parts.size() >= 2 ? parts[0] + "." + parts[1] : "0.000";
}

std::string ConfigurationController::majorReleaseVersion() {
    std::vector<std::string> parts = text::split(bundleVersionText(), ".");
    return parts.size() >= 2 && !parts[1].empty() ? parts[0] + "." + parts[1].front() : "0.000";
}

void ConfigurationController::runEditorScript(std::string_view scriptName) {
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
    for (const std::string& line : text::split(source, "\n")) {
        std::string lowered = text::lowered(line);
        if (lowered.starts_with(prefix)) matching.push_back(returnToLowered ? lowered : line);
    }
    return matching;
}

void ConfigurationController::sandblastCachedConfig() {
    const engine::Platform& platform = engine::World::current().platform();
    engine::Log& console = *platform.log;
    engine::FileSystem& files = *platform.files;
    std::string folder = platform.dataFolder;
    while (folder.size() > 1 && folder.ends_with('/')) folder.pop_back();
    console.info("Directory: " + folder);
    for (const std::string& name : files.list(folder)) {
        std::string path = folder + "/" + name;
        bool isFolder = files.isDirectory(path);
        if ((!isFolder && name.starts_with('.')) || (isFolder && name != "moregames")) continue;
        console.info("Deleting: " + path);
        if (isFolder)
            files.removeAll(path);
        else
            files.remove(path);
    }
}

}  // namespace zorbly
