#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Deployment.hpp"
#include "engine/platform/Device.hpp"

namespace engine {

// Each service has a header of its own, for the sources that use it.
class Clipboard;
class Executor;
class FileSystem;
class LinkOpener;
class Log;
class ManualClock;
class StoredSettings;
class SystemClock;
class TemporaryFolder;
class WebClient;

/// Everything a world reaches outside itself. The program fills it with the real machine; tests
/// with fakes. Nothing in the engine or the game reaches for these any other way.
struct Platform {
    std::shared_ptr<SystemClock> clock;
    std::shared_ptr<FileSystem> files;
    std::shared_ptr<StoredSettings> settings;
    std::shared_ptr<Log> log;
    std::shared_ptr<WebClient> web;
    std::shared_ptr<Executor> background;
    std::shared_ptr<LinkOpener> links;
    std::shared_ptr<Clipboard> clipboard;
    DeploymentSettings deployment;
    DeviceInfo device;
    std::string dataFolder;     // the game's own folder for saves and files
    std::string contentFolder;  // where content/ lies
    unsigned long long seed = 0;
    /// The temporary data folder of `forTests`, removed with the last copy of the platform.
    std::shared_ptr<const TemporaryFolder> ownFolder;
    /// The clock of `forTests` (the same as `clock`, and the one "clock:" answers from), for tests
    /// to move; none on the real machine.
    std::shared_ptr<ManualClock> manualClock;

    /// The fixed date at which the test clock starts: Monday 3 June 2024, 09:00 UTC.
    static constexpr std::int64_t testStartUnixSeconds = 1'717'405'200;

    /// A platform for tests: a manual clock at a fixed date in UTC, files in `dataFolder` (a new
    /// temporary folder when empty), in-memory settings, no network but "clock:", inline background
    /// work, links never opened, the content named by the environment variable ZORBLY_CONTENT.
    static Platform forTests(std::string dataFolder = {});
    /// The real machine: the data folder is `dataFolder`, else $XDG_DATA_HOME/zorbly (by default
    /// ~/.local/share/zorbly), made when missing; settings in its hidden file ".settings";
    /// deployment settings from "deployment.conf" beside the content folder, else inside it.
    static Platform forThisMachine(std::string dataFolder, std::string contentFolder,
                                   std::vector<std::string> arguments);
};

}  // namespace engine
