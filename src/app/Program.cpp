/*
 * Runs the game from a parsed command line to an exit code. runProgram finds the content, builds
 * the platform and takes the instance lock before play() opens the window, builds the world and
 * runs the frame loop. Failures travel up as exceptions and end in fail() or failOnContent(),
 * which print them and give 1. SIGINT and SIGTERM set a flag that the loops watch, so a stop by
 * signal still goes through shutDown.
 */
#include "app/Program.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <optional>
#include <thread>

#include "app/ContentLocator.hpp"
#include "app/InstanceLock.hpp"
#include "app/LaunchTimer.hpp"
#include "engine/assets/Content.hpp"
#include "engine/assets/Node.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/SdlInput.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/FrameLoop.hpp"
#include "engine/render/RenderLoaders.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/gles/Device.hpp"
#include "engine/render/gles/GlesError.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/text/Text.hpp"

namespace app {

std::shared_ptr<engine::Input> addGameSystems(engine::World& world,
                                              std::unique_ptr<engine::AudioDevice> sound, bool draws) {
    engine::World::Scope scope(world);
    engine::addRenderLoaders(world.content());
    auto input = std::make_shared<engine::Input>();
    world.addSystem(input);
    engine::startAudio(world, std::move(sound));
    if (draws) world.addSystem(std::make_shared<engine::Renderer>());
    return input;
}

namespace {
std::atomic<bool> stopRequested{false};

// A signal handler may do very little; storing to a lock-free atomic is allowed, while logging or
// freeing memory is not.
extern "C" void requestStop(int) { stopRequested.store(true); }

void listenForStopSignals() {
    struct sigaction action {};
    // The braces above zero the flags, so SA_RESTART is off and a blocking system call may return
    // early with EINTR.
    action.sa_handler = requestStop;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

/// One line however many the cause holds: its first, and how many more there are.
int fail(const std::string& cause) {
    // A last line without a newline still counts: "a\nb" has one newline and two lines, so the
    // message ends in "(and 1 more)", while "a\n" is one line and gets no suffix.
    const auto lines = std::count(cause.begin(), cause.end(), '\n') + (cause.ends_with('\n') ? 0 : 1);
    std::string line = cause.substr(0, cause.find('\n'));
    if (lines > 1) line += " (and " + std::to_string(lines - 1) + " more)";
    std::fprintf(stderr, "zorbly: %s\n", line.c_str());
    return 1;
}

/// The first `most` lines of a text, and how many more there are.
std::string firstLines(const std::string& text, int most) {
    std::size_t end = 0;
    for (int line = 0; line < most; ++line) {
        // After each round `end` stands just past a newline, at the start of the next line. A text
        // that runs out of newlines first is short enough to return whole.
        end = text.find('\n', end);
        if (end == std::string::npos) return text;
        ++end;
    }
    // The text ended exactly with the last line allowed, so there is nothing left to count.
    if (end >= text.size()) return text;
    // Counts as fail() does, but from `end` on: 23 lines with a limit of 20 give "(and 3 more)".
    const auto rest = std::count(text.begin() + static_cast<std::ptrdiff_t>(end), text.end(), '\n') +
                      (text.ends_with('\n') ? 0 : 1);
    return text.substr(0, end) + "(and " + std::to_string(rest) + " more)";
}

/// The faults over a black screen until the player closes the window: a game started from a menu
/// has no terminal to show them in.
void showFaultsInWindow(engine::World& world, engine::Window& window, const std::string& faults) {
    // The loop below waits for someone to close the window, so an off-screen one returns at once
    // and leaves the report to standard error.
    if (window.isOffScreen()) return;
    engine::World::Scope scope(world);
    world.createObject("Fault Camera").addComponent<engine::Camera>().backgroundColor =
        engine::Color::black();
    engine::SceneObject& canvas = world.createObject("Fault Canvas");
    canvas.addComponent<engine::ui::RectTransform>();
    canvas.addComponent<engine::ui::Canvas>();
    engine::SceneObject& label = world.createObject("Faults", &canvas.transform());
    auto& area = label.addComponent<engine::ui::RectTransform>();
    area.anchorMin = {0, 0};
    area.anchorMax = {1, 1};
    area.sizeDelta = {-48, -48};
    auto& text = label.addComponent<engine::ui::Text>();
    text.text = "The game's content is broken, so the game stops.\n\n" + firstLines(faults, 20) +
                "\n\nClose this window to quit.";
    text.fontSize = 18;
    text.richText = false;
    engine::Renderer* renderer = world.system<engine::Renderer>();
    // The frame loop is not running here, so this loop polls events, steps the world and presents
    // by itself. A stop signal ends it as well as a closed window.
    while (!stopRequested.load() && !window.wantsToClose()) {
        window.pollEvents();
        world.step(true);
        // Presents only when the renderer has a finished frame, then tells it that the frame was
        // shown.
        if (renderer && renderer->hasFrameToPresent()) {
            window.present();
            renderer->framePresented();
        }
        // The pause keeps a still page to at most 20 rounds a second.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

/// Broken content stops the game: every fault the load found, with its place, on standard error and
/// in the window when there is one.
int failOnContent(const std::string& faults, engine::World* world, engine::Window* window) {
    // Standard error gets the whole list, while the window shows its first 20 lines.
    std::fprintf(stderr, "zorbly: the game's content is broken, so the game stops:\n%s%s", faults.c_str(),
                 faults.ends_with('\n') ? "" : "\n");
    if (world && window) showFaultsInWindow(*world, *window, faults);
    return 1;
}

engine::WindowOptions windowOptions(const CommandLine& line, const engine::StoredSettings& settings) {
    engine::WindowOptions options;
    options.placement = engine::WindowPlacement::restore(settings);
    // A size from the command line replaces the whole stored placement, not just its width and
    // height.
    if (line.size) options.placement = {line.size->first, line.size->second, false};
    return options;
}

/// Pauses (unless the loop already did) and quits, so the player model saves, then keeps the window's place.
void shutDown(engine::World& world, const engine::FrameLoop& loop, const engine::Window& window) {
    engine::World::Scope scope(world);
    if (!loop.isPaused()) world.sendApplicationPause(true);
    world.quit();
    // A minimised window's placement is not stored, which leaves the settings' earlier one as it
    // was.
    if (!window.isMinimised()) window.placement().store(*world.platform().settings);
    // Comes last, so that it also writes out what quitting and the placement have just stored.
    world.platform().settings->flush();
}

/// The window lives as long as the process: closing the last one unloads the GL driver, which loses
/// track of memory it keeps, and the system takes the window down at exit anyway.
engine::Window& openWindow(const CommandLine& line, const engine::StoredSettings& settings) {
    static engine::Window* window = nullptr;
    window = new engine::Window(windowOptions(line, settings));
    return *window;
}

int play(engine::Platform platform, const CommandLine& line, const engine::Stopwatch& sinceStart) {
    // The window comes first because the OpenGL queries here and the renderer need its context.
    // Its settings must also be read before the platform moves into the world.
    engine::Window& window = openWindow(line, *platform.settings);
    platform.device.graphicsDeviceName = engine::gles::Device::rendererName();
    engine::World world(std::move(platform));
    engine::World::Scope scope(world);
    const auto input = addGameSystems(world, engine::openAudioDevice(world.log()), true);
    // The timer keeps a reference to sinceStart, which runProgram owns and which outlives this
    // world.
    world.addSystem(std::make_shared<LaunchTimer>(world, sinceStart));
    const engine::SdlInput windowInput(window, *input, line.virtualPadCommands);
    engine::FrameLoop loop(world, window);
    world.log().info("drawing with " + engine::gles::Device::describe());
    try {
        // Caught here rather than in runProgram because the world and window still exist to show
        // the faults in. This path returns without shutDown, as the loop has not run.
        world.loadScene(bootScene);
    } catch (const engine::ContentError& error) {
        return failOnContent(error.what(), &world, &window);
    }
    loop.run(stopRequested);
    // Content can also fail while the game runs; the world keeps that failure until the loop
    // returns. The faults are shown before shutDown quits the world.
    const int code =
        world.contentFailure().empty() ? 0 : failOnContent(world.contentFailure(), &world, &window);
    shutDown(world, loop, window);
    return code;
}
}  // namespace

int runProgram(const CommandLine& line, const char* argv0) {
    // Started before anything else, so the launch times include finding the content and opening
    // the window.
    const engine::Stopwatch sinceStart;
    const std::optional<std::string> content = findContent(line.contentFolder, programPath(argv0));
    if (!content)
        return fail(line.contentFolder.empty()
                        ? "cannot find the game's content; give its folder with --content DIR"
                        : "no game content in " + line.contentFolder);
    engine::Platform platform =
        engine::Platform::forThisMachine(line.dataFolder, *content, line.flagArguments());
    try {
        // The lock lives to the end of this block and so covers all of play(). Taking it before
        // the window opens means a second copy leaves without showing one.
        const std::optional<InstanceLock> lock = InstanceLock::acquire(platform.dataFolder);
        if (!lock) return fail("another copy of the game is already running on " + platform.dataFolder);
        listenForStopSignals();
        return play(std::move(platform), line, sinceStart);
    } catch (const engine::WindowError& error) {
        return fail(error.what());
    } catch (const engine::gles::GlesError& error) {
        return fail(std::string("OpenGL ES 3.0 cannot draw the game: ") + error.what());
    } catch (const engine::ContentError& error) {
        // The exception has already destroyed play()'s world, so these faults go to standard error
        // alone.
        return failOnContent(error.what(), nullptr, nullptr);
    } catch (const std::exception& error) {
        return fail(error.what());
    }
}

}  // namespace app
