#pragma once
#include <functional>
#include <string>

#include "engine/assets/Asset.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Type.hpp"

namespace zorbly {

/// Loads a configuration text once per process and calls back when it is ready; subclasses parse
/// it. The text ships with the game as a text asset; no build loads configuration from the network.
class ZorblyGoogleDocConfig : public engine::Component {
public:
    engine::Ref<engine::TextAsset> localConfigFile;
    std::string configID = "config";

    static void describe(engine::Type<ZorblyGoogleDocConfig>& type);

    virtual void loadConfiguration() = 0;
    virtual std::string configurationName() const = 0;
    virtual std::string bundleVersion() const = 0;
    virtual std::string currentPlatform() const { return {}; }

    /// Loads once and calls back; later calls do nothing and do not call back.
    void getLatestConfigFromCloud(const std::function<void()>& onComplete);
    bool isBootstrapped() const { return isBootstrapped_; }
    /// The shipped text.
    std::string configFile() const;

private:
    bool isBootstrapped_ = false;
};

}  // namespace zorbly
