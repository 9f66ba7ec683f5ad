#include "engine/platform/Platform.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <thread>

namespace engine {

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string homeFolder() {
    if (auto home = environment("HOME"); !home.empty()) return home;
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir ? user->pw_dir : ".";
}

// A relative XDG_DATA_HOME is invalid by the convention and is ignored.
std::string defaultDataFolder() {
    const auto base = environment("XDG_DATA_HOME");
    return (base.starts_with('/') ? base : homeFolder() + "/.local/share") + "/zorbly";
}

DeploymentSettings deploymentBeside(const FileSystem& files, const std::string& contentFolder, Log& log) {
    for (const auto& path : {contentFolder + "/../deployment.conf", contentFolder + "/deployment.conf"}) {
        if (files.exists(path)) return DeploymentSettings::load(files, path, &log);
    }
    return {};
}

unsigned long long freshSeed() {
    std::random_device entropy;
    return (static_cast<unsigned long long>(entropy()) << 32) ^ entropy();
}

int backgroundThreads() {
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u));
}

}  // namespace

Platform Platform::forTests(std::string dataFolder) {
    Platform platform;
    auto clock = std::make_shared<ManualClock>(DateTime::fromUnixSeconds(testStartUnixSeconds));
    platform.clock = clock;
    platform.files = makeLocalFileSystem();
    if (dataFolder.empty()) {
        platform.ownFolder = std::make_shared<const TemporaryFolder>();
        dataFolder = platform.ownFolder->path();
    }
    platform.files->createDirectories(dataFolder);
    platform.log = std::make_shared<Log>();
    platform.settings = std::make_shared<StoredSettings>(platform.files, "", platform.log);
    platform.web = makeOfflineWebClient(clock);
    platform.background = makeInlineExecutor();
    platform.links = makeDesktopLinkOpener([](const auto&) { return false; });
    platform.device.uniqueIdentifier = "0123456789abcdef0123456789abcdef";
    platform.dataFolder = std::move(dataFolder);
    platform.contentFolder = environment("ZORBLY_CONTENT");
    platform.seed = 1;
    return platform;
}

Platform Platform::forThisMachine(std::string dataFolder, std::string contentFolder,
                                  std::vector<std::string> arguments) {
    Platform platform;
    platform.log = std::make_shared<Log>();
    platform.log->setEcho(true);
    platform.clock = std::make_shared<DeviceClock>();
    platform.files = makeLocalFileSystem();
    platform.dataFolder = dataFolder.empty() ? defaultDataFolder() : std::move(dataFolder);
    if (platform.files->createDirectories(platform.dataFolder) != FileError::none) {
        platform.log->error(fmt::format("cannot make the data folder {}", platform.dataFolder));
    }
    platform.settings =
        std::make_shared<StoredSettings>(platform.files, platform.dataFolder + "/.settings", platform.log);
    platform.web = makeHttpClient(platform.clock);
    platform.background = makeThreadPool(backgroundThreads(), platform.log);
    platform.links = makeDesktopLinkOpener();
    platform.deployment = deploymentBeside(*platform.files, contentFolder, *platform.log);
    platform.device = readThisDevice(std::move(arguments), *platform.files, platform.dataFolder);
    platform.contentFolder = std::move(contentFolder);
    platform.seed = freshSeed();
    return platform;
}

}  // namespace engine
