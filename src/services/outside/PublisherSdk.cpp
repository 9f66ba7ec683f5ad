/*
 * Stands in for the publisher with local means: parameters come from a shipped text, a share
 * becomes a file copy, and dialogs and ads get fixed answers. The answers go through
 * runOnLaterFrame, so callers get them after their own call has returned. Parameter reads are
 * immediate.
 */
#include "services/outside/PublisherSdk.hpp"

#include "engine/assets/Asset.hpp"
#include "engine/assets/Content.hpp"
#include "engine/platform/FileSystem.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"
#include "math/MathfExtensions.hpp"
#include "services/outside/LaterFrame.hpp"
#include "services/outside/OutsideServices.hpp"
#include "services/outside/ShareSheet.hpp"

namespace zorbly {

namespace {
constexpr std::string_view parameterFile = "services/online-parameters";
constexpr std::string_view screenshotFolder = "screenshot";

/// The same "key = value" lines as the deployment settings.
engine::DeploymentSettings shippedParameters() {
    engine::World& world = engine::World::current();
    // Without the file the settings stay empty, and lookups then give the caller's default.
    if (!world.content().exists(parameterFile)) return {};
    return engine::DeploymentSettings::parse(world.content().text(parameterFile).text(), &world.log());
}
}  // namespace

// The parameters are read once, from the world current at construction; later lookups use this
// copy.
OfflinePublisherSdk::OfflinePublisherSdk() : parameters_(shippedParameters()) {}

void OfflinePublisherSdk::showPrivacyDialog(const std::string&, PrivacyAnswer answer) {
    runOnLaterFrame([answer = std::move(answer)] { answer(false, false, 0); });
}

bool OfflinePublisherSdk::getBool(const std::string& key, bool defaultValue) {
    // The default counts only for a missing key; a key that is present is parsed whatever its
    // text.
    return parameters_.has(key) ? Tarnwick::MathfExtensions::parseBool(parameters_.get(key)) : defaultValue;
}

std::string OfflinePublisherSdk::getString(const std::string& key, const std::string& defaultValue) {
    return parameters_.get(key, defaultValue);
}

void OfflinePublisherSdk::share(const PublisherShare& content) {
    engine::World& world = engine::World::current();
    engine::FileSystem& files = *world.platform().files;
    const std::string folder = world.platform().dataFolder + "/" + std::string(screenshotFolder);
    const std::optional<std::string> picture = files.read(content.imagePath);
    // The order matters: the picture is dereferenced only after a successful read, and the folder
    // must exist before the file is written into it. The first step that fails skips the rest and
    // leaves kept false.
    const bool kept = picture && files.createDirectories(folder) == engine::FileError::none &&
                      files.replace(folder + "/" + engine::FileSystem::nameOf(content.imagePath), *picture) ==
                          engine::FileError::none;
    if (!kept) Tarnwick::VDebug::LogError("[SHARE] Could not keep the picture " + content.imagePath);
    runOnLaterFrame([kept] {
        // The sheet is looked up when the frame comes, so the one installed by then receives the
        // event.
        ShareSheet& sheet = *OutsideServices::current().shareSheet;
        kept ? sheet.completed.raise() : sheet.cancelled.raise();
    });
}

void OfflinePublisherSdk::NoAds::show() {
    // Copies the completion as it is now, so replacing it before the next frame does not affect
    // this show. The slot keeps its own copy for further shows.
    runOnLaterFrame([completion = completion_] {
        if (completion) completion(-1);
    });
}

}  // namespace zorbly
