#include "engine/platform/Deployment.hpp"

#include "engine/platform/FileSystem.hpp"
#include "engine/platform/Log.hpp"

namespace engine {

namespace {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start <= text.size();) {
        const auto end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace

DeploymentSettings DeploymentSettings::load(const FileSystem& files, const std::string& path, Log* log) {
    const auto text = files.read(path);
    return text ? parse(*text, log) : DeploymentSettings{};
}

DeploymentSettings DeploymentSettings::parse(std::string_view text, Log* log) {
    DeploymentSettings settings;
    const auto lines = linesOf(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!settings.readLine(trimmed(lines[i])) && log) {
            log->warning(fmt::format("deployment settings: line {} is not \"key = value\"", i + 1));
        }
    }
    return settings;
}

bool DeploymentSettings::readLine(std::string_view line) {
    if (line.empty() || line.front() == '#') return true;
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) return false;
    const auto key = trimmed(line.substr(0, equals));
    if (key.empty()) return false;
    set(std::string(key), std::string(trimmed(line.substr(equals + 1))));
    return true;
}

std::string DeploymentSettings::get(const std::string& key, const std::string& fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? fallback : found->second;
}

}  // namespace engine
