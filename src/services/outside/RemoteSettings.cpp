/*
 * Turns text found by key into typed values with a fallback, and supplies an offline source of
 * that text. The typed getters all go through the virtual valueForKey, so a source only has to
 * find text. The offline source answers from values_, which refresh replaces as a whole.
 */
#include "services/outside/RemoteSettings.hpp"

#include "engine/platform/Deployment.hpp"
#include "engine/platform/FileSystem.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/World.hpp"
#include "engine/values/NumberText.hpp"
#include "services/outside/LaterFrame.hpp"

namespace zorbly {

namespace {
constexpr const char* offlineFile = "remote-settings.txt";
}

int RemoteSettings::getInt(const std::string& key, int defaultValue) const {
    const std::optional<std::string> value = valueForKey(key);
    // The default covers both a key without a value and text that does not parse as a number.
    return value ? engine::text::parseInt(*value).value_or(defaultValue) : defaultValue;
}

float RemoteSettings::getFloat(const std::string& key, float defaultValue) const {
    const std::optional<std::string> value = valueForKey(key);
    return value ? engine::text::parseFloat(*value).value_or(defaultValue) : defaultValue;
}

bool RemoteSettings::getBool(const std::string& key, bool defaultValue) const {
    const std::optional<std::string> value = valueForKey(key);
    return value ? engine::text::parseBool(*value).value_or(defaultValue) : defaultValue;
}

std::string RemoteSettings::getString(const std::string& key, const std::string& defaultValue) const {
    return valueForKey(key).value_or(defaultValue);
}

void OfflineRemoteSettings::refresh() {
    engine::World& world = engine::World::current();
    const std::string path = world.platform().dataFolder + "/" + offlineFile;
    const std::optional<std::string> text = world.platform().files->read(path);
    values_ = text ? engine::DeploymentSettings::parse(*text, &world.log()) : engine::DeploymentSettings();
    // The weak pointer lets the settings be destroyed before that frame; nothing is raised then.
    // It locks only while a shared_ptr owns the object.
    runOnLaterFrame([self = weak_from_this()] {
        if (const auto settings = self.lock()) settings->updated.raise();
    });
}

std::optional<std::string> OfflineRemoteSettings::valueForKey(const std::string& key) const {
    return values_.has(key) ? std::optional(values_.get(key)) : std::nullopt;
}

}  // namespace zorbly
