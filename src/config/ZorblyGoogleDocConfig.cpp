#include "config/ZorblyGoogleDocConfig.hpp"

#include "foundation/logging/VDebug.hpp"

namespace zorbly {

ENGINE_REGISTER(ZorblyGoogleDocConfig);

void ZorblyGoogleDocConfig::describe(engine::Type<ZorblyGoogleDocConfig>& type) {
    type.field<&ZorblyGoogleDocConfig::localConfigFile>("localConfigFile", engine::required)
        .field<&ZorblyGoogleDocConfig::configID>("configID");
}

void ZorblyGoogleDocConfig::getLatestConfigFromCloud(const std::function<void()>& onComplete) {
    if (isBootstrapped_) return;
    loadConfiguration();
    isBootstrapped_ = true;
    if (onComplete) onComplete();
}

std::string ZorblyGoogleDocConfig::configFile() const {
    Tarnwick::VDebug::LogRed("Loading factory configs for " + configurationName());
    return localConfigFile->text();
}

}  // namespace zorbly
