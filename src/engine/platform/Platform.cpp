/*
 * Builds the two Platform bundles, one for tests and one for the real machine. In both, the clock,
 * file system and log are made first, because the settings, web client and other services are
 * built from those same shared objects. The braced lists are evaluated from top to bottom, so a
 * string may be moved away only after the last entry that reads it.
 */
#include "engine/platform/Platform.hpp"

#include <fmt/format.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <thread>

#include "engine/platform/Background.hpp"
#include "engine/platform/Clipboard.hpp"
#include "engine/platform/Clock.hpp"
#include "engine/platform/FileSystem.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/platform/Web.hpp"

namespace engine {

namespace {

std::string environment(const char* name) {
    // getenv gives null for an unset variable, and a string can't be made from null; unset and
    // empty look the same to callers.
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string homeFolder() {
    if (auto home = environment("HOME"); !home.empty()) return home;
    const passwd* user = getpwuid(getuid());
    // The last resort is the working directory, when HOME is empty and the password database has
    // no folder for the user.
    return user && user->pw_dir ? user->pw_dir : ".";
}

// A relative XDG_DATA_HOME is invalid by the convention and is ignored.
std::string defaultDataFolder() {
    const auto base = environment("XDG_DATA_HOME");
    return (base.starts_with('/') ? base : homeFolder() + "/.local/share") + "/zorbly";
}

DeploymentSettings deploymentBeside(const FileSystem& files, const std::string& contentFolder, Log& log) {
    // The first path that exists wins, even if the other exists too; with neither, the settings
    // keep their defaults.
    for (const auto& path : {contentFolder + "/../deployment.conf", contentFolder + "/deployment.conf"}) {
        if (files.exists(path)) return DeploymentSettings::load(files, path, &log);
    }
    return {};
}

unsigned long long freshSeed() {
    std::random_device entropy;
    // Widened before the shift, since shifting a 32-bit value by 32 is undefined; the first draw
    // fills the upper half, the second the lower.
    return (static_cast<unsigned long long>(entropy()) << 32) ^ entropy();
}

std::shared_ptr<Log> echoingLog() {
    auto log = std::make_shared<Log>();
    log->setEcho(true);
    return log;
}

int backgroundThreads() {
    // The reported count is 0 when unknown, and the lower bound still gives one thread: 0 or 2
    // give 1, 6 gives 3, 16 gives 4.
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u));
}

}  // namespace

Platform Platform::forTests(std::string dataFolder) {
    auto clock = std::make_shared<ManualClock>(DateTime::fromUnixSeconds(testStartUnixSeconds));
    auto files = makeLocalFileSystem();
    auto log = std::make_shared<Log>();
    auto ownFolder = dataFolder.empty() ? std::make_shared<const TemporaryFolder>() : nullptr;
    if (ownFolder) dataFolder = ownFolder->path();
    files->createDirectories(dataFolder);
    return {.clock = clock,
            .files = files,
            .settings = std::make_shared<StoredSettings>(files, "", log),
            .log = log,
            .web = makeOfflineWebClient(clock),
            .background = makeInlineExecutor(),
            .links = makeDesktopLinkOpener([](const auto&) { return false; }),
            .clipboard = makeMemoryClipboard(),
            .device = {.uniqueIdentifier = "0123456789abcdef0123456789abcdef"},
            .dataFolder = std::move(dataFolder),
            .contentFolder = environment("ZORBLY_CONTENT"),
            .seed = 1,
            .ownFolder = std::move(ownFolder),
            .manualClock = clock};
}

Platform Platform::forThisMachine(std::string dataFolder, std::string contentFolder,
                                  std::vector<std::string> arguments) {
    auto clock = std::make_shared<DeviceClock>();
    auto files = makeLocalFileSystem();
    auto log = echoingLog();
    if (dataFolder.empty()) dataFolder = defaultDataFolder();
    // A failure is only logged, and start-up goes on; the log already echoes, so the line reaches
    // standard error.
    if (files->createDirectories(dataFolder) != FileError::none) {
        log->error(fmt::format("cannot make the data folder {}", dataFolder));
    }
    return {.clock = clock,
            .files = files,
            .settings = std::make_shared<StoredSettings>(files, dataFolder + "/.settings", log),
            .log = log,
            .web = makeHttpClient(clock),
            .background = makeThreadPool(backgroundThreads(), log),
            .links = makeDesktopLinkOpener(),
            .clipboard = makeSystemClipboard(),
            .deployment = deploymentBeside(*files, contentFolder, *log),
            .device = readThisDevice(std::move(arguments), *files, dataFolder),
            .dataFolder = dataFolder,
            .contentFolder = std::move(contentFolder),
            .seed = freshSeed()};
}

}  // namespace engine
