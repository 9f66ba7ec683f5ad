/*
 * Loads the configuration through the subclass, either at once or after a cloud download. On the
 * cloud path the manifest yields a version number, `downloadCloudConfig` weighs it against the
 * minor part of the bundle version, and `storeBundle` unpacks and saves the text. Success and the
 * handled failures meet in `finishLoading`, which has the subclass load, marks the component as
 * loaded and tells the caller. The steps are joined by callbacks, which hold a reference to the
 * component and test it before use, because it may be gone when an answer arrives.
 */
#include "config/ZorblyGoogleDocConfig.hpp"

#include <span>

#include "config/TextHelpers.hpp"
#include "engine/platform/Web.hpp"
#include "foundation/files/KWZipHelper.hpp"
#include "foundation/files/SystemHelper.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/net/DownloadHelper.hpp"
#include "math/MathfExtensions.hpp"

namespace zorbly {

ENGINE_REGISTER(ZorblyGoogleDocConfig);

using Tarnwick::VDebug;

void ZorblyGoogleDocConfig::describe(engine::Type<ZorblyGoogleDocConfig>& type) {
    // Required because `storeBundle` and `configFile` go through this reference directly.
    type.field<&ZorblyGoogleDocConfig::localConfigFile>("localConfigFile", engine::required)
        .field<&ZorblyGoogleDocConfig::configID>("configID")
        .field<&ZorblyGoogleDocConfig::configurationUrl>("configurationUrl");
}

void ZorblyGoogleDocConfig::finishLoading(const Action& onComplete) {
    loadConfiguration();
    // Set after the load and before the callback: the caller finds the configuration in place, and
    // a callback that asks for the load again returns at once.
    isBootstrapped_ = true;
    if (onComplete) onComplete();
}

void ZorblyGoogleDocConfig::getLatestConfigFromCloud(Action onComplete) {
    if (isBootstrapped_) return;
    if (!shouldLoadFromCloud()) return finishLoading(onComplete);

    VDebug::LogGreen("[S3 CONFIG] " + sceneObject().name() + " bundle version to check: " + bundleVersion());
    const engine::Ref<ZorblyGoogleDocConfig> self(this);
    // Every failure, now or after the bundle was asked for, loads the shipped text instead.
    FailureAction failed = [self, onComplete](const std::string&, const std::string&) {
        if (!self) return;
        VDebug::LogRed("Cloud " + self->configurationName() + " failed to download.");
        self->finishLoading(onComplete);
    };
    downloadManifest(
        [self, onComplete, failed](const std::string&, std::shared_ptr<engine::WebRequest> request) {
            if (!self) return;
            // Must be stored before the routine starts, which reads the member and not an
            // argument.
            self->version = Tarnwick::MathfExtensions::parseInt(request->result().body);
            self->startRoutine(self->downloadCloudConfig(onComplete, failed));
        },
        failed);
}

engine::Routine ZorblyGoogleDocConfig::downloadCloudConfig(Action onComplete, FailureAction onFailure) {
    // Covers the initial -1 as well as a negative number from the manifest.
    if (version < 0) {
        if (onFailure) {
            VDebug::LogLtBlue("[ASSET BUNDLE] failed to get version");
            onFailure("", "Failed to get version number from manifest.");
        }
        co_return;
    }
    int minor = Tarnwick::MathfExtensions::parseInt(minorVersionNumber());
    // Only a lower number is refused. With bundle version 2.9.3 the minor number is 3, so an
    // announced 2 fails, while 3 and 4 both go on to the download.
    if (version < minor) {
        VDebug::LogLtBlue("[ASSET BUNDLE] asset version:" + std::to_string(version) +
                          " is older than our minor version:" + std::to_string(minor));
        if (onFailure) onFailure("", "Asset version is too old.");
        co_return;
    }
    // The caller hears of the load once, when the bundle's text has been parsed, or once from
    // the failure handler: never both.
    const engine::Ref<ZorblyGoogleDocConfig> self(this);
    // The lambdas hold copies of both handlers, since the routine ends right after this call and
    // its parameters go with it.
    downloadConfiguration(
        [self, onComplete, onFailure](const std::string&, std::shared_ptr<engine::WebRequest> request) {
            if (self) self->storeBundle(*request, onComplete, onFailure);
        },
        [onFailure](const std::string&, const std::string&) {
            VDebug::LogLtBlue("[ASSET BUNDLE] www download error:");
            if (onFailure) onFailure("", "WWW download had an error:");
        });
    // Ending here does not mean that the configuration is loaded; the outcome comes through the
    // callbacks above.
    co_return;
}

void ZorblyGoogleDocConfig::storeBundle(const engine::WebRequest& request, const Action& onComplete,
                                        const FailureAction& onFailure) {
    VDebug::LogLtBlue("[ASSET BUNDLE] www download complete");
    const std::string& body = request.result().body;
    std::optional<std::string> configuration;
    // A damaged archive throws, and the catch leaves `configuration` empty, so it takes the same
    // way out as an archive without the wanted entry.
    try {
        // A view of the body without a copy; it is good only while the request lives.
        auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(body.data()), body.size());
        configuration = Tarnwick::KWZipHelper::readEntryFromBytes(bytes, localConfigFile->name());
    } catch (const std::exception& damaged) {
        VDebug::LogLtBlue(std::string("[ASSET BUNDLE] www download: ") + damaged.what());
    }
    if (!configuration) {
        VDebug::LogLtBlue("[ASSET BUNDLE] null bundle. getting out.");
        if (onFailure) onFailure("", "Error loading bundle. Failing..");
        return;
    }
    VDebug::LogLtBlue("[ASSET BUNDLE] www download: " + localConfigFile->name());
    Tarnwick::SystemHelper::saveStringToFile(*configuration, localConfigCacheFilepath());
    Tarnwick::SystemHelper::saveStringToFile(std::to_string(version),
                                             localConfigCacheFilepath() + "_version");
    VDebug::LogRed("Loading " + configurationName() + " version " + std::to_string(version) + " from cloud");
    // Reached only when the text was found in the archive; the early return above has already
    // handed the other case to `onFailure`, which keeps the caller from hearing twice.
    finishLoading(onComplete);
}

std::string ZorblyGoogleDocConfig::configFile() const {
    VDebug::LogRed("Loading factory configs for " + configurationName());
    return localConfigFile->text();
}

std::string ZorblyGoogleDocConfig::localConfigCacheFilepath() const {
    return Tarnwick::SystemHelper::documentsDirectory() + "/" + configurationName();
}

std::string ZorblyGoogleDocConfig::majorVersionNumber() const {
    std::vector<std::string> parts = text::split(bundleVersion(), ".");
    // `split` gives at least one piece, so `front` has something to return: "7" stays "7", and an
    // empty version stays empty.
    return parts.size() >= 2 ? parts[0] + "." + parts[1] : parts.front();
}

std::string ZorblyGoogleDocConfig::minorVersionNumber() const {
    std::vector<std::string> parts = text::split(bundleVersion(), ".");
    return parts.size() >= 3 ? parts[2] : std::string();
}

std::string ZorblyGoogleDocConfig::formatUrl(const std::vector<std::optional<std::string>>& list) {
    std::string url;
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::string part = list[i].value_or("");
        if (!list[i]) {
            VDebug::LogWarning("URL parameter " + std::to_string(i) + "is null, this may break the URL");
            part = "UNKNOWN_PARAMETER";
        }
        url += part;
        // The last part gets no slash, and a part that brings its own gets no second one. An empty
        // part that is present still gets one, so "a", "" and "b" give "a//b".
        if (i + 1 < list.size() && !part.ends_with('/')) url += '/';
    }
    return url;
}

std::string ZorblyGoogleDocConfig::manifestUrl() const {
    // For bundle version 2.9.3 this is the base address followed by "2.9/manifest", so versions
    // that differ only in the third number share a manifest.
    return formatUrl({configurationUrl, majorVersionNumber(), std::string("manifest")});
}

std::string ZorblyGoogleDocConfig::configurationUri() const {
    // Platform and configuration name are part of this address but not of the manifest's, so one
    // announced version number stands for the bundles of all platforms and names under it.
    return formatUrl({configurationUrl, majorVersionNumber(), currentPlatform(), configurationName()});
}

void ZorblyGoogleDocConfig::downloadManifest(
    std::function<void(const std::string&, std::shared_ptr<engine::WebRequest>)> onComplete,
    FailureAction onFailure) {
    VDebug::LogGreen("[S3 CONFIG] Downloading manifest: " + manifestUrl());
    Tarnwick::DownloadHelper::download(*this, manifestUrl(), std::move(onComplete), std::move(onFailure),
                                       "downloadManifest", 5.0f);
}

void ZorblyGoogleDocConfig::downloadConfiguration(
    std::function<void(const std::string&, std::shared_ptr<engine::WebRequest>)> onComplete,
    FailureAction onFailure) {
    VDebug::LogGreen("[S3 CONFIG] Downloading manifest: " + configurationUri());
    Tarnwick::DownloadHelper::download(*this, configurationUri(), std::move(onComplete), std::move(onFailure),
                                       "downloadConfiguration", 10.0f);
}

}  // namespace zorbly
