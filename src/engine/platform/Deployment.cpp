/*
 * Turns lines of settings text into a key-to-text map, where a later line for a key replaces an
 * earlier one.
 */
#include "engine/platform/Deployment.hpp"

#include <fmt/format.h>

#include "engine/platform/FileSystem.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/PlainText.hpp"

namespace engine {

using plain_text::trimmed;

DeploymentSettings DeploymentSettings::load(const FileSystem& files, const std::string& path, Log* log) {
    const auto text = files.read(path);
    return text ? parse(*text, log) : DeploymentSettings{};
}

DeploymentSettings DeploymentSettings::parse(std::string_view text, Log* log) {
    DeploymentSettings settings;
    const auto lines = plain_text::linesOf(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The line is read before `log` is looked at, so settings are stored without a log too.
        if (!settings.readLine(trimmed(lines[i])) && log) {
            log->warning(fmt::format("deployment settings: line {} is not \"key = value\"", i + 1));
        }
    }
    return settings;
}

bool DeploymentSettings::readLine(std::string_view line) {
    if (line.empty() || line.front() == '#') return true;
    // Only the first '=' splits the line: "k = a=b" stores "a=b" under "k". An empty value is
    // accepted, an empty key is not.
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) return false;
    const auto key = trimmed(line.substr(0, equals));
    if (key.empty()) return false;
    set(std::string(key), std::string(trimmed(line.substr(equals + 1))));
    return true;
}

// The fallback serves absent keys only; a key stored with empty text returns that empty text.
std::string DeploymentSettings::get(const std::string& key, const std::string& fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? fallback : found->second;
}

}  // namespace engine
