#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Routine.hpp"
#include "engine/scene/Type.hpp"

namespace engine {
class WebRequest;
}

namespace zorbly {

/// Loads a configuration text once per process and calls back when it is ready; subclasses parse
/// it. The text ships with the game as a text asset. A cloud path, which fetches a version manifest
/// and then a newer bundle of the text from `configurationUrl`, is there for subclasses that switch
/// it on; the game's own controller keeps it off.
///
/// The bundle is a zip archive holding the text under the name of `localConfigFile`.
class ZorblyGoogleDocConfig : public engine::Component {
public:
    using Action = std::function<void()>;
    using FailureAction = std::function<void(const std::string& downloadID, const std::string& error)>;

    engine::Ref<engine::TextAsset> localConfigFile;
    std::string configID = "config";
    /// The cloud configuration's base address.
    std::string configurationUrl;
    /// The configuration version that the cloud manifest announced; -1 until one was read.
    int version = -1;

    static void describe(engine::Type<ZorblyGoogleDocConfig>& type);

    virtual void loadConfiguration() = 0;
    virtual std::string configurationName() const = 0;
    virtual bool shouldLoadFromCloud() const = 0;
    virtual std::string bundleVersion() const = 0;
    virtual std::string currentPlatform() const { return {}; }

    /// Loads once and calls back once; later calls do nothing and do not call back. On the cloud
    /// path every failure falls back to the shipped text.
    void getLatestConfigFromCloud(Action onComplete);
    bool isBootstrapped() const { return isBootstrapped_; }
    /// The shipped text (a downloaded copy is cached, but never read back).
    std::string configFile() const;
    /// Where a downloaded text is cached, in the data folder.
    std::string localConfigCacheFilepath() const;
    /// "2.9" of the bundle version 2.9.3, and "3" as its minor version number.
    std::string majorVersionNumber() const;
    std::string minorVersionNumber() const;
    /// Joins address parts with "/" where a part does not end in one; an absent part is logged and
    /// stands in as "UNKNOWN_PARAMETER".
    static std::string formatUrl(const std::vector<std::optional<std::string>>& list);
    std::string manifestUrl() const;
    std::string configurationUri() const;

    void downloadManifest(
        std::function<void(const std::string&, std::shared_ptr<engine::WebRequest>)> onComplete,
        FailureAction onFailure);
    void downloadConfiguration(
        std::function<void(const std::string&, std::shared_ptr<engine::WebRequest>)> onComplete,
        FailureAction onFailure);
    /// Checks the announced version and, when it is current, fetches the bundle.
    engine::Routine downloadCloudConfig(Action onComplete, FailureAction onFailure);

private:
    void finishLoading(const Action& onComplete);
    void storeBundle(const engine::WebRequest& request, const Action& onComplete,
                     const FailureAction& onFailure);

    bool isBootstrapped_ = false;
};

}  // namespace zorbly
