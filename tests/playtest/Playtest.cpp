/*
 * Drives the game step by step on a manually advanced clock, without a screen or into a hidden
 * window, and sums up what happened in a report. A Session holds what outlasts a launch (clock,
 * files, log, watchers, counters), while its Launch holds the current world and is replaced at a
 * relaunch. In run(), a frame goes from the monkey or pilot, who feed the input, through stepOnce,
 * which measures it, to check, which shows it to the watchers and may give a reason to stop.
 * Sheets, ceilings and the report follow, and the first stop reason found is kept. visit() uses
 * the same session but lets the caller's function decide the steps. The world is stepped with a
 * World::Scope open on it.
 */
#include "Playtest.hpp"

#include <sys/resource.h>

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>

#include <fmt/format.h>

#include "Captures.hpp"
#include "Digest.hpp"
#include "EnemyLineup.hpp"
#include "ErrorWatch.hpp"
#include "HeadWatch.hpp"
#include "ModelSheet.hpp"
#include "Monkey.hpp"
#include "Pilot.hpp"
#include "Progress.hpp"
#include "ReachWatch.hpp"
#include "TerrainSheet.hpp"
#include "Timing.hpp"
#include "TrapWatch.hpp"
#include "app/ContentLocator.hpp"
#include "app/Program.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Background.hpp"
#include "engine/platform/Clock.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/platform/Web.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/World.hpp"
#include "game/GameController.hpp"
#include "game/playlist/DifficultyController.hpp"
#include "goals/missions/DailyMissionController.hpp"
#include "support/AllocationCounter.hpp"

namespace playtest {

namespace {
// Turns frame counts into seconds throughout, while the clock itself moves by World::fixedStep, so
// the two have to describe the same step.
constexpr int stepsPerSecond = 60;
constexpr int textCheckFrames = 30;  // how often the labels are looked at
// 60 * 60 = 3600 steps, one minute of game time, before stepUntilBooted stops waiting.
constexpr int bootFramesAtMost = 60 * stepsPerSecond;
// 216000 steps. The LL makes the product 64 bits wide, like the counts it is compared with.
constexpr std::int64_t framesPerHour = 3600LL * stepsPerSecond;
constexpr std::int64_t framesPerMinute = 60LL * stepsPerSecond;
// Fixed, so that nothing the game derives from it differs between launches or between two
// playtests.
constexpr const char* deviceIdentifier = "0123456789abcdef0123456789abcdef";
// Allocation sources: so many, so deep, are listed.
constexpr std::size_t sourcesListed = 400;
// Frames of the stack told apart in the listing by stack; the listing by function uses a depth of
// 1.
constexpr std::size_t sourceDepth = 10;
// The stretches whose sources are listed apart, in this order.
enum class Stretch { play, menus, launch };
// Indexed by the number of a Stretch, as is the table of counts in run(): a new or moved stretch
// has to change in all three places.
constexpr const char* stretchTitles[] = {
    "In warm play (runs after a launch's first)",
    "In the menus and the first run of a launch",
    "In the launch, until the main scene's objects have started",
};

/// Links are written down, never opened.
class RecordedLinks final : public engine::LinkOpener {
public:
    // Answers true, so the game carries on as if the page had opened.
    bool open(const std::string& address) override {
        opened.push_back(address);
        return true;
    }
    std::vector<std::string> opened;
};

/// The phone edition's build-time flags over the shipped desktop one's: ads and purchases on,
/// still offline.
const std::vector<std::pair<std::string, std::string>>& phoneFlags() {
    // Built at the first call and kept, so the returned reference stays good for the life of the
    // process.
    static const std::vector<std::pair<std::string, std::string>> flags = {
        {"marketplaceForLinking", "google"},
        {"useCoinsForIAPs", "NO"},
        {"disableIAP", "NO"},
        {"disableAds", "NO"},
        {"targetPlatform", "android"}};
    return flags;
}

// Nine in the morning, UTC, of a YYYY-MM-DD date. It sets the clock's start and is also the moment
// looked up in the calendar of daily missions. Text without three numbers and a day that
// DateTime::make refuses end in the same exception.
engine::DateTime startOf(const std::string& date) {
    int year = 0, month = 0, day = 0;
    if (std::sscanf(date.c_str(), "%d-%d-%d", &year, &month, &day) == 3)
        if (auto start = engine::DateTime::make(year, month, day, 9, 0))
            return start->withKind(engine::DateTime::Kind::utc);
    throw std::invalid_argument("not a date: " + date + " (expected YYYY-MM-DD)");
}

/// The most the process has held, as the system counts it; it may lag behind what is held now.
double systemPeakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB, so 524288 becomes 512 MiB.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

/// The one window of a drawing playtest, hidden, on SDL's off-screen driver. It lives as long as
/// the process: closing it unloads the GL driver, which loses track of memory it keeps.
engine::Window& drawingWindow(int width, int height) {
    // The size counts at the first call alone: later calls hand back the existing window as it is.
    // The pointer is deliberately not deleted, and the driver is put in the environment before the
    // window is made, since SDL reads it when its video starts.
    static engine::Window* window = nullptr;
    if (!window) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        engine::WindowOptions options;
        options.placement = {width, height, false};
        options.visible = false;
        options.vSyncCount = 0;
        window = new engine::Window(options);
    }
    return *window;
}
}  // namespace

/// One launch of the game: its world and what feeds it.
struct Launch {
    std::unique_ptr<engine::World> world;
    std::shared_ptr<engine::Input> input;
    // Points into the audio device that was handed over to the world's systems, so it does not own
    // it. Null when no sound is recorded; end() clears it together with the world.
    engine::LoopbackAudioDevice* loopback = nullptr;
};

// The order of the fields matters: they are initialised from top to bottom, the clock reads
// options.date and the error watch takes the log, so options and log have to stand above them.
struct Playtest::Session {
    PlaytestOptions options;
    // Set only when the user named no data folder. It is held here because dataFolder is just its
    // path and does not keep the folder.
    std::shared_ptr<const engine::TemporaryFolder> ownFolder;
    std::string dataFolder;
    std::string contentFolder;
    std::shared_ptr<engine::ManualClock> clock;
    std::shared_ptr<engine::Log> log = std::make_shared<engine::Log>();
    std::shared_ptr<RecordedLinks> links = std::make_shared<RecordedLinks>();
    std::shared_ptr<WatchedFiles> files = std::make_shared<WatchedFiles>(engine::makeLocalFileSystem());
    ErrorWatch errors{log};
    Progress progress;
    Digest digest;
    std::optional<Monkey> monkey;
    std::optional<Pilot> pilot;
    RunLog runLog;
    std::optional<TrapWatch> trapWatch;    // for the pilots: whether the hits that end runs were fair
    std::optional<HeadWatch> headWatch;    // and how the head's flight at a death shows
    std::optional<ReachWatch> reachWatch;  // whether the enemies in play stay where the plane can reach
    bool levelSet = false;
    bool dayLookedAt = false;   // with --daily, whether the calendar was asked for the day's mission
    std::size_t runsEnded = 0;  // as the run log last counted them
    std::unique_ptr<Captures> captures;
    std::ofstream frameDigests;
    engine::Window* window = nullptr;
    Launch launch;
    int launches = 0;
    // Frames of play. Steps taken to boot or for the sheets go into times but leave this number
    // alone, so times.count() can be the larger.
    std::int64_t frame = 0;
    StepTimes times;
    std::int64_t stepsThisLaunch = 0;
    // Carries a scene change over to the next step, in which the new scene's objects start.
    bool sceneJustLoaded = false;
    double startMillis = 0;                            // building the boot scene, in the last launch
    double firstFrameMillis = 0, mainSceneMillis = 0;  // of the first launch
    std::vector<double> residentMiBByHour;
    std::vector<double> heapMiBByHour;
    double mostResidentMiB = 0;  // of the memory held, looked at every game minute
    TimeSpread drawnCpuMicros;   // of the whole process, with --draw
    std::size_t allocations = 0;
    std::size_t playAllocations = 0;
    std::size_t playSteps = 0;
    std::size_t launchAllocations = 0;  // from a launch until the main scene's objects have started
    std::size_t launchSteps = 0;
    bool mainSceneStarted = false;  // in this launch
    // Interleaved stereo samples of the whole playtest, over all its launches, kept in memory
    // until writeSound.
    std::vector<float> sound;

    // Prepares what the launches share, but starts none. It throws when the data folder, the
    // content or the file of frame digests cannot be had, so a bad option shows before the first
    // step.
    explicit Session(PlaytestOptions o)
        : options(std::move(o)), clock(std::make_shared<engine::ManualClock>(startOf(options.date))) {
        dataFolder = options.game.dataFolder;
        if (dataFolder.empty()) {
            ownFolder = std::make_shared<const engine::TemporaryFolder>();
            dataFolder = ownFolder->path();
        } else if (files->createDirectories(dataFolder) != engine::FileError::none) {
            throw std::runtime_error("cannot make the data folder " + dataFolder);
        }
        const std::optional<std::string> content =
            app::findContent(options.game.contentFolder, app::programPath("playtest"));
        if (!content)
            throw std::runtime_error("cannot find the game's content; give its folder with --content DIR");
        contentFolder = *content;
        // From here on a null window means that nothing is drawn, and other methods test the
        // pointer rather than the options.
        if (options.draws()) window = &drawingWindow(width(), height());
        captures = std::make_unique<Captures>(options);
        if (!options.frameDigestsFile.empty()) {
            frameDigests.open(options.frameDigestsFile);
            if (!frameDigests) throw std::runtime_error("cannot write " + options.frameDigestsFile);
        }
    }

    int width() const { return options.game.size ? options.game.size->first : 540; }
    int height() const { return options.game.size ? options.game.size->second : 960; }

    /// The game's flags: the driver's, the edition's, then the user's own, each named once.
    std::vector<std::string> flagArguments() const {
        std::vector<std::pair<std::string, std::string>> flags;
        // Replaces a flag already there, so the later source wins: with the phone edition's
        // disableAds at NO and the user's at YES, the game gets the one pair -disableAds YES.
        auto set = [&flags](const std::string& name, const std::string& value) {
            auto same = std::ranges::find_if(flags, [&name](const auto& flag) { return flag.first == name; });
            if (same != flags.end())
                same->second = value;
            else
                flags.emplace_back(name, value);
        };
        if (!options.timing) set("verboseLogging", "YES");
        if (options.autoplay) set("startAutoPlayerAutomatically", "YES");
        if (options.edition == Edition::phone)
            for (const auto& [name, value] : phoneFlags()) set(name, value);
        for (const auto& [name, value] : options.game.flags) set(name, value);
        std::vector<std::string> words;
        for (const auto& [name, value] : flags) {
            words.push_back("-" + name);
            words.push_back(value);
        }
        return words;
    }

    // The desktop edition keeps DeviceInfo's defaults for platform, model and memory; only the
    // phone edition sets them.
    engine::DeviceInfo device() const {
        engine::DeviceInfo info;
        if (options.edition == Edition::phone) {
            info.platform = engine::DevicePlatform::android;
            info.isMobile = true;
            info.model = "Phone";
            info.systemMemoryMegabytes = 4096;
        }
        info.language = options.language;
        info.uniqueIdentifier = deviceIdentifier;
        info.arguments = flagArguments();
        return info;
    }

    // Built anew for each launch. Clock, files, log and links are the shared ones, so time and
    // records run on, whereas the settings are a new object on the same .settings file: a relaunch
    // finds there what end() flushed. The seed is the same at each launch.
    engine::Platform platform() const {
        return {.clock = clock,
                .files = files,
                .settings = std::make_shared<engine::StoredSettings>(files, dataFolder + "/.settings", log),
                .log = log,
                .web = engine::makeOfflineWebClient(clock),
                .background = engine::makeInlineExecutor(),
                .links = links,
                .device = device(),
                .dataFolder = dataFolder,
                .contentFolder = contentFolder,
                .seed = options.seed};
    }

    // Builds a new world up to its loaded boot scene, without a step yet. The counters of this
    // launch go back to zero while the playtest's own run on. Its time is kept in startMillis,
    // which stepOnce adds to the first step's for the first frame.
    void start() {
        const engine::Stopwatch watch;
        ++launches;
        stepsThisLaunch = 0;
        mainSceneStarted = false;
        launch.world = std::make_unique<engine::World>(platform());
        engine::World& world = *launch.world;
        // Makes the new world the current one, which Screen::current() below relies on.
        engine::World::Scope scope(world);
        std::unique_ptr<engine::AudioDevice> device;
        if (!options.soundFile.empty()) {
            auto loopback = engine::openLoopbackAudio();
            launch.loopback = loopback.get();
            device = std::move(loopback);
        }
        // Also the way out when the loopback device could not be opened: launch.loopback is then
        // null too, and no sound is gathered.
        if (!device) device = engine::silentAudioDevice();
        // The last argument asks for drawing, which needs the window.
        launch.input = app::addGameSystems(world, std::move(device), window != nullptr);
        engine::Screen& screen = engine::Screen::current();
        screen.width = width();
        screen.height = height();
        screen.currentResolution = {width(), height(), stepsPerSecond};
        screen.resolutions = {screen.currentResolution};
        // The world keeps a call back into this session, so the session has to outlive it.
        screen.resize = [this](int w, int h, bool fullScreen) { resize(w, h, fullScreen); };
        world.loadScene(app::bootScene);
        startMillis = watch.seconds() * 1e3;
    }

    // Changes the current world's screen, so a scope has to be open; the window follows if there
    // is one.
    void resize(int w, int h, bool fullScreen) {
        engine::Screen& screen = engine::Screen::current();
        screen.width = w;
        screen.height = h;
        screen.fullScreen = fullScreen;
        if (window) window->setSize(w, h);
    }

    /// As the program ends: the pause, so that the player model saves, then quit.
    void end() {
        // Makes a second call do nothing, as when the destructor comes after run() has already
        // ended the launch.
        if (!launch.world) return;
        {
            // The inner block closes the scope before the world it refers to is destroyed below.
            // The flush comes last, so that what the pause and the quit wrote to the settings is
            // on disk for the next launch.
            engine::World::Scope scope(*launch.world);
            launch.world->sendApplicationPause(true);
            launch.world->quit();
            launch.world->platform().settings->flush();
        }
        launch = {};
    }

    // Replaces the world and keeps the session. The watchers told here drop what belonged to the
    // old world before the new one is built; the frame number, clock, digest and totals go on.
    void relaunch() {
        end();
        // A player's relaunch is a new process; here the allocator would keep the old world's
        // freed memory in pieces between what lives on, and count it to the next launch.
        malloc_trim(0);
        progress.relaunched();
        if (monkey) monkey->relaunched();
        if (pilot) pilot->relaunched();
        runLog.relaunched(frame);
        start();
    }

    // One step of the world with its measurements: allocations, wall and CPU time, and the likely
    // cause if it was slow. Play, boot and sheets all pass through here, so all of them count in
    // the totals. Afterwards it moves the clock on and fetches the step's sound.
    void stepOnce(bool draw) {
        engine::World& world = *launch.world;
        const std::string scene = world.sceneName();
        const std::int64_t writes = files->writes();
        // Taken before the step, which may itself change them: a step belongs to the stretch in
        // which it began.
        const bool inPlay = progress.inWarmPlay();
        const bool inLaunch = !mainSceneStarted;
        testing_support::AllocationSources::setStretch(inPlay     ? static_cast<int>(Stretch::play)
                                                       : inLaunch ? static_cast<int>(Stretch::launch)
                                                                  : static_cast<int>(Stretch::menus));
        // Sources are recorded during the step alone, which keeps the playtest's own allocations,
        // such as those of the checks, out of the lists.
        testing_support::AllocationSources::setPaused(false);
        std::size_t made = 0;
        double wallMicros = 0, cpuMicros = 0;
        {
            const testing_support::AllocationCounter counter;
            const double cpuBefore = threadCpuSeconds();
            const engine::Stopwatch watch;
            world.step(draw);
            // Inside the measured part, so presenting counts in the frame's time. Frames drawn
            // just for a picture are not presented here.
            if (draw && window && options.drawEveryFrame) present(world);
            wallMicros = watch.seconds() * 1e6;
            cpuMicros = (threadCpuSeconds() - cpuBefore) * 1e6;
            made = counter.count();
        }
        testing_support::AllocationSources::setPaused(true);
        allocations += made;
        if (inPlay) playAllocations += made, ++playSteps;
        if (inLaunch) launchAllocations += made, ++launchSteps;
        // Comes a step after the scene changed. If step 7 changes the scene, step 8 starts its
        // objects and still counts to the launch, and step 9 is the first one outside it.
        if (sceneJustLoaded) mainSceneStarted = true;
        const bool sceneLoaded = world.sceneName() != scene;
        // A step gets one cause, the first that fits: a first step that also loads a scene and
        // writes a file counts as launch.
        StepCause cause = StepCause::none;
        if (stepsThisLaunch == 0)
            cause = StepCause::launch;
        else if (sceneLoaded || sceneJustLoaded)  // a new scene's objects start in the step after
            cause = StepCause::sceneLoad;
        else if (files->writes() != writes)
            cause = StepCause::fileWrite;
        times.add(frame, wallMicros, cpuMicros, cause);
        // The first frame is wall time including the building of the world; the main scene is the
        // CPU time of the first step that changed the scene, which the test for zero keeps from
        // being overwritten.
        if (launches == 1 && stepsThisLaunch == 0) firstFrameMillis = startMillis + wallMicros / 1e3;
        if (launches == 1 && sceneLoaded && mainSceneMillis == 0) mainSceneMillis = cpuMicros / 1e3;
        ++stepsThisLaunch;
        sceneJustLoaded = sceneLoaded;
        // Goes by steps measured, not by frame, so sheets and boots count as well. The step was
        // added just above, so the first look comes at step 3600, not at the start.
        if (static_cast<std::int64_t>(times.count()) % framesPerMinute == 0)
            mostResidentMiB = std::max(mostResidentMiB, residentMiB());
        if (static_cast<std::int64_t>(times.count()) % framesPerHour == 0) {
            residentMiBByHour.push_back(residentMiB());
            heapMiBByHour.push_back(heapMiB());
        }
        // Game time moves by a fixed amount however long the step took, which keeps a run
        // independent of the machine's speed.
        clock->advance(engine::World::fixedStep);
        if (launch.loopback) {
            const std::size_t at = sound.size();
            // 2 * 44100 / 60 = 1470 values, or 735 for each ear. The span is made after the
            // resize, which may move the buffer, and covers just the new tail.
            sound.resize(at + 2 * 44100 / stepsPerSecond);
            launch.loopback->render(std::span<float>(sound).subspan(at));
        }
    }

    /// As the program's frame loop does, so that the frame is drawn to its end.
    void present(engine::World& world) {
        if (auto* renderer = world.system<engine::Renderer>(); renderer && renderer->hasFrameToPresent()) {
            window->present();
            renderer->framePresented();
        }
    }

    /// The sheets are taken once the game has booted: the boot scene, which has no panels, makes
    /// way for the main scene and would sweep away what a sheet put up, and the panels are listed
    /// as the game boots. Undrawn steps until then.
    void stepUntilBooted() {
        // Looks the controller up afresh each time, since it may not exist yet. When the limit is
        // reached the caller goes on without being told.
        const auto booted = [this] {
            const auto* game = launch.world->findObjectOfType<zorbly::GameController>();
            return game && game->hasBooted;
        };
        for (int i = 0; i < bootFramesAtMost && !booted(); ++i) stepOnce(false);
    }

    /// Every panel that play never showed, shown alone on the last screen and taken.
    void catalogue() {
        if (options.panelsFolder.empty()) return;
        engine::World& world = *launch.world;
        const engine::World::Scope scope(world);
        stepUntilBooted();
        // Here and in the other sheets the picture is asked for first and the drawn step comes
        // after it, as that step delivers it. The undrawn steps before let the panel settle.
        for (const std::string& name : captures->panelsNotTaken(world)) {
            captures->showAlone(world, name);
            for (int i = 0; i < Captures::settleFrames; ++i) stepOnce(false);
            captures->takePanel(world, name);
            stepOnce(true);
        }
    }

    /// Every model of the content, each alone on its stage.
    void catalogueModels() {
        if (options.modelsFolder.empty()) return;
        engine::World& world = *launch.world;
        const engine::World::Scope scope(world);
        stepUntilBooted();
        // Shows a model and draws it in the very next step, with no frames to settle as panels and
        // terrains have.
        ModelSheet sheet(options.modelsFolder);
        for (const std::string& path : ModelSheet::modelPaths(world)) {
            sheet.show(world, *captures, path);
            stepOnce(true);
        }
        sheet.clear(world);
    }

    /// Every terrain of the configuration under the play camera, each taken once its rows are in;
    /// with `lineup`, every enemy kind stands over it.
    void catalogueTerrains(const std::string& folder, bool lineup) {
        if (folder.empty()) return;
        engine::World& world = *launch.world;
        const engine::World::Scope scope(world);
        stepUntilBooted();
        TerrainSheet sheet(folder);
        EnemyLineup enemies;
        for (const std::string& table : terrainTables(world)) {
            sheet.lay(world, table);
            for (int i = 0; i < TerrainSheet::settleFrames; ++i) stepOnce(false);
            // Put up after the terrain has settled, so the enemies have had a single step, the one
            // below, when the drawn one comes.
            if (lineup) enemies.show(world);
            stepOnce(false);
            captures->takeAs(world, sheet.pictureFor(table));
            stepOnce(true);
        }
        enemies.clear();
        sheet.clear();
    }

    /// The save's difficulty, set once the game has booted, before the first run.
    void setLevel(engine::World& world) {
        // Does nothing until the game has booted and has a difficulty controller; check() calls
        // again each frame until levelSet. The caller has made sure that options.level holds a
        // value.
        const auto* game = world.findObjectOfType<zorbly::GameController>();
        auto* difficulty = world.findObjectOfType<zorbly::DifficultyController>();
        if (!game || !game->hasBooted || !difficulty) return;
        difficulty->changeDifficulty(static_cast<zorbly::DifficultyLevel>(*options.level));
        levelSet = true;
    }

    /// With --daily, once the game has booted with its calendar: why the day's mission cannot be
    /// played, when the calendar has none on the day; the pilot would wait on the panel for ever.
    std::optional<std::string> dayWithoutMission(engine::World& world) {
        // Nothing back can mean that the mission exists, that the calendar is not there yet or
        // that it was looked at before. Only a real look sets dayLookedAt, so the question is
        // repeated until the calendar is up.
        if (!options.daily || dayLookedAt) return std::nullopt;
        const auto* game = world.findObjectOfType<zorbly::GameController>();
        const auto* calendar = world.findObjectOfType<zorbly::DailyMissionController>();
        if (!game || !game->hasBooted || !calendar) return std::nullopt;
        dayLookedAt = true;
        if (calendar->missionForDate(startOf(options.date))) return std::nullopt;
        const auto& missions = calendar->dailyMissionsByDate;
        // Has to come before the message below, which reads the first and last entries of the map.
        if (missions.empty()) return "the calendar has no daily mission at all";
        const auto day = [](engine::DateTime date) {
            return fmt::format("{:04}-{:02}-{:02}", date.year(), date.month(), date.day());
        };
        return fmt::format("the calendar has no daily mission on {}; it runs from {} to {}", options.date,
                           day(missions.begin()->first), day(missions.rbegin()->first));
    }

    /// The checks after a frame: none when it went well, else why the playtest stops.
    std::optional<std::string> check(engine::World& world) {
        // The watchers see the frame before anything is judged by it, and the trap watch before
        // the run log, which is handed it. The tests then run in order: missing mission, error,
        // negative balance, standstill; the first that fails gives the reason.
        progress.observe(world, frame);
        if (trapWatch) trapWatch->observe(world);
        if (headWatch) headWatch->observe(world);
        if (reachWatch) reachWatch->observe(world);
        runLog.observe(world, frame, trapWatch ? &*trapWatch : nullptr);
        // A run that ended got somewhere, though no wave came and no one died: a day's mission
        // failed in seconds, say.
        if (runLog.endedRuns() != runsEnded) progress.runEnded(frame);
        runsEnded = runLog.endedRuns();
        if (auto reason = dayWithoutMission(world)) return reason;
        if (options.level && !levelSet) setLevel(world);
        digest.fold(world);
        // The digest gathers over the frames, so in the files of two playtests the first line that
        // differs names the frame where they parted.
        if (frameDigests.is_open()) frameDigests << frame << ' ' << digest.hex() << '\n';
        captures->afterFrame(world, frame, progress.panelsShowing());
        if (frame % textCheckFrames == 0) errors.checkTexts(world);
        if (options.stopAtFirstError && !errors.errors().empty()) return "an error";
        if (progress.walletWentNegative()) {
            const PlaytestReport::Wallet& wallet = progress.wallet();
            return "a negative balance: " + std::to_string(wallet.coins) + " coins, " +
                   std::to_string(wallet.tickets) + " tickets";
        }
        // With 120 stall seconds the limit is 7200 frames, and frame 7201 without progress stops
        // the playtest. It applies to the pilot and the autoplayer, who are expected to get on; a
        // monkey may dawdle.
        const std::int64_t stall = static_cast<std::int64_t>(options.stallSeconds * stepsPerSecond);
        if ((options.autoplay || options.pilot) && frame - progress.lastProgressFrame() > stall)
            return "the game got nowhere (no new wave, end of a run or hangar) for " +
                   std::to_string(static_cast<int>(options.stallSeconds)) + " s";
        return std::nullopt;
    }
};

Playtest::Playtest(PlaytestOptions options) : session_(std::make_unique<Session>(std::move(options))) {
    // The hands hold this object's address, so it must not move while the monkey lives.
    if (session_->options.monkey)
        session_->monkey.emplace(
            session_->options.seed,
            Monkey::Hands{.resize = [this](int w, int h) { session_->resize(w, h, false); },
                          .quit = [this] { relaunch(); }});
    if (session_->options.pilot || session_->options.autoplay) session_->reachWatch.emplace();
    if (session_->options.pilot) {
        session_->pilot.emplace(*session_->options.pilot, session_->options.seed, session_->options.daily);
        session_->trapWatch.emplace();
        session_->headWatch.emplace();
    }
}

// Ends a launch that is still open, for instance after an exception in run(), so the game pauses,
// quits and flushes its settings there too.
Playtest::~Playtest() { session_->end(); }

// Boots the game and hands the caller a set of actions on it. Here the steps are the caller's to
// order, and none of run()'s checks apply but that for errors and the regular look at the texts.
std::vector<std::string> Playtest::visit(const std::function<void(Visit&)>& walk) {
    Session& s = *session_;
    s.start();
    // Optional so that the relaunch below can close it before the old world goes and open it again
    // on the new one.
    std::optional<engine::World::Scope> scope(std::in_place, *s.launch.world);
    s.stepUntilBooted();
    Visit visit{
        s.launch.world.get(),
        [&s](int frames) {
            for (int i = 0; i < frames; ++i, ++s.frame) {
                s.stepOnce(false);
                if (s.frame % textCheckFrames == 0) s.errors.checkTexts(*s.launch.world);
            }
        },
        [&s](int width, int height) { s.resize(width, height, false); },
        [&s](const std::string& file) {
            // Without a window this takes no step either, so a visit's frame count depends on
            // whether it draws.
            if (!s.window) return;
            s.captures->takeAs(*s.launch.world, file);
            s.stepOnce(true);
            ++s.frame;
        },
        [&s] {
            // Filled by the callback during the drawn step, which holds a reference to this local;
            // the step therefore has to come before the return. Without a window or renderer the
            // picture stays empty.
            engine::Image picture;
            auto* renderer = s.launch.world->system<engine::Renderer>();
            if (!s.window || !renderer) return picture;
            renderer->captureScreenshot([&picture](engine::Image image) { picture = std::move(image); });
            s.stepOnce(true);
            ++s.frame;
            return picture;
        },
        {}};
    // Set once the visit exists, because it changes visit.world. A caller who kept the old world's
    // pointer must read it again after a relaunch.
    visit.relaunch = [&] {
        scope.reset();
        s.relaunch();
        scope.emplace(*s.launch.world);
        s.stepUntilBooted();
        visit.world = s.launch.world.get();
    };
    walk(visit);
    scope.reset();
    s.end();
    // Read after the end, so errors logged while the game quits are among them.
    return s.errors.errors();
}

const std::string& Playtest::dataFolder() const { return session_->dataFolder; }

// Plays up to the frame limit, a stop request, a reason from check() or a won daily mission, then
// takes the sheets and fills the report. Since a stop reason is set only while none is there, the
// report names the first one.
PlaytestReport Playtest::run() {
    Session& s = *session_;
    PlaytestReport report;
    const engine::Stopwatch wall;
    // Before the first launch, so that its allocations have their sources too.
    if (!s.options.allocationSourcesFile.empty())
        testing_support::AllocationSources::start(s.options.allocationSampling);
    s.start();
    for (; s.frame < s.options.frames && !stopRequested_; ++s.frame) {
        engine::World& world = *s.launch.world;
        const engine::World::Scope scope(world);
        if (s.monkey) {
            s.monkey->act(world, s.launch.input->events());
            if (s.monkey->isAway()) {
                s.clock->advance(engine::World::fixedStep);
                // While the monkey is away the clock moves but the game does not, and the frame is
                // not used up: at 500 this gives 499, and the loop's increment makes it 500 again.
                --s.frame;
                continue;
            }
        }
        if (s.pilot) s.pilot->act(world, s.launch.input->events());
        // Asked before the step, since whether a picture is due decides if the step draws.
        const bool draw = s.captures->beforeFrame(world, s.frame);
        const double cpuBefore = processCpuSeconds();
        s.stepOnce(draw);
        if (afterFrame) afterFrame(world, s.frame);
        const std::optional<std::string> reason = s.check(world);
        // The software renderer's threads may still be at work on a frame while the checks run.
        if (draw && s.options.drawEveryFrame) s.drawnCpuMicros.add((processCpuSeconds() - cpuBefore) * 1e6);
        if (reason) {
            report.stopReason = *reason;
            break;
        }
        // A pilot on the day's mission has done what it came for once it has won it.
        if (s.pilot && s.options.daily && s.runLog.dayWon()) break;
        // A quit ends the launch and not the playtest: the next frame plays in a new world, under
        // the next frame number.
        if (world.quitRequested() || relaunchRequested_) {
            relaunchRequested_ = false;
            s.relaunch();
        }
    }
    // Taken with the frame count before the sheets, so their time and steps do not enter the speed
    // in the report.
    const double seconds = wall.seconds();
    report.frames = static_cast<std::int64_t>(s.times.count());
    s.progress.fill(report);
    report.runList = s.runLog.runs(s.frame);
    report.tutorialDeaths = s.runLog.tutorialDeaths();
    if (s.headWatch) report.mostHeadOfScreen = s.headWatch->mostOfScreen();
    if (s.reachWatch) {
        report.enemiesOutOfReach = s.reachWatch->kindsOutOfReach();
        std::string kinds;
        // The seconds here are those of one kind and hide the run's own above. The text grows into
        // a list such as: a (3.0 s), b (4.5 s).
        for (const auto& [kind, seconds] : report.enemiesOutOfReach)
            kinds += fmt::format("{}{} ({:.1f} s)", kinds.empty() ? "" : ", ", kind, seconds);
        if (!kinds.empty() && report.stopReason.empty())
            report.stopReason = fmt::format(
                "enemies stood out of the plane's reach, beside every place it can fly to, for more than "
                "{:.0f} "
                "s while in play: {}",
                ReachWatch::graceSeconds, kinds);
    }
    // Panels are added only to a run that has passed so far; models and terrains are taken either
    // way, if their folders are given.
    if (report.passed()) s.catalogue();
    s.catalogueModels();
    s.catalogueTerrains(s.options.terrainsFolder, false);
    s.catalogueTerrains(s.options.lineupFolder, true);
    s.captures->writeSound(s.sound);
    s.end();
    report.errors = s.errors.errors();
    report.lastLines = s.errors.lastLines();
    report.digest = s.digest.hex();
    report.launches = s.launches;
    // 36000 frames in 20 seconds are 600 seconds of play, so 30 times real time.
    report.timesRealTime = seconds > 0 ? static_cast<double>(report.frames) / stepsPerSecond / seconds : 0;
    report.stepMicros = s.times.wall().summary();
    report.stepCpuMicros = s.times.cpu().summary();
    report.drawnFrameCpuMicros = s.drawnCpuMicros.summary();
    report.slowSteps = s.times.slowSteps();
    report.slowStepCount = s.times.slowStepCount();
    report.unexplainedSlowSteps = s.times.unexplainedSlowSteps();
    report.firstFrameMillis = s.firstFrameMillis;
    report.mainSceneMillis = s.mainSceneMillis;
    report.residentMiBByHour = s.residentMiBByHour;
    report.heapMiBByHour = s.heapMiBByHour;
    // Divides by the steps of the sheets as well, whose allocations stepOnce added to the total;
    // the guard covers a playtest of no steps.
    report.allocationsPerStep =
        s.times.count() == 0 ? 0 : static_cast<double>(s.allocations) / static_cast<double>(s.times.count());
    report.allocationsPerStepInPlay =
        s.playSteps == 0 ? 0 : static_cast<double>(s.playAllocations) / static_cast<double>(s.playSteps);
    report.allocationsInLaunches = s.launchAllocations;
    // A run that passes a ceiling on allocations fails with the first one it passed.
    const auto holdToCeiling = [&report](std::optional<double> most, double perStep, std::string_view stretch,
                                         std::string_view counted) {
        // Reaching the ceiling exactly still passes. Warm play is held to its ceiling first, so it
        // is named when both are passed.
        if (most && perStep > *most && report.stopReason.empty())
            report.stopReason = fmt::format(
                "{} made {:.3f} allocations a step{}, more than {:.3f} (--allocation-sources FILE lists "
                "where "
                "they come from)",
                stretch, perStep, counted, *most);
    };
    holdToCeiling(s.options.mostAllocationsInPlay, report.allocationsPerStepInPlay, "warm play", "");
    holdToCeiling(s.options.mostAllocations, report.allocationsPerStep, "the run",
                  ", launches and menus included");
    if (!s.options.allocationSourcesFile.empty()) {
        std::ofstream out(s.options.allocationSourcesFile);
        // What is left after play and launches: of 10000 steps with 7000 in play and 300 in
        // launches, 2700. The allocations in the middle row below are worked out the same way.
        const std::size_t menuSteps = s.times.count() - s.playSteps - s.launchSteps;
        const std::pair<std::size_t, std::size_t> counted[] = {
            {s.playAllocations, s.playSteps},
            {s.allocations - s.playAllocations - s.launchAllocations, menuSteps},
            {s.launchAllocations, s.launchSteps}};
        for (int stretch = 0; stretch < std::ssize(stretchTitles); ++stretch)
            out << (stretch ? "\n" : "") << "== " << stretchTitles[stretch] << ": " << counted[stretch].first
                << " allocations in " << counted[stretch].second << " steps\n"
                << "-- by the function that allocated\n"
                << testing_support::AllocationSources::report(sourcesListed, 1, stretch) << "-- by stack\n"
                << testing_support::AllocationSources::report(sourcesListed, sourceDepth, stretch);
        // Recording stops once the lists are written, and before the throw, so it does not stay on
        // after a failed write.
        testing_support::AllocationSources::stop();
        // One test at the end is enough: a stream that could not be opened stays failed through
        // the writes.
        if (!out) throw std::runtime_error("cannot write " + s.options.allocationSourcesFile);
    }
    report.drawCalls = s.captures->mostDrawCalls();
    report.triangles = s.captures->mostTriangles();
    report.stateChanges = s.captures->mostStateChanges();
    report.drawCallsPerFrame = s.captures->drawCallsPerFrame();
    report.stateChangesPerFrame = s.captures->stateChangesPerFrame();
    // The system's own peak can lag, so the samples taken each game minute and the memory held
    // right now are set beside it and the largest counts.
    report.peakMiB = std::max({systemPeakMiB(), s.mostResidentMiB, residentMiB()});
    if (const auto most = s.options.mostPeakMiB; most && report.peakMiB > *most && report.stopReason.empty())
        report.stopReason =
            fmt::format("the run's peak memory was {:.1f} MiB, more than {:.1f}", report.peakMiB, *most);
    return report;
}

}  // namespace playtest
