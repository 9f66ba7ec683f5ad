#include "app/Program.hpp"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <optional>

#include "app/ContentLocator.hpp"
#include "app/InstanceLock.hpp"
#include "app/LaunchTimer.hpp"
#include "engine/assets/Content.hpp"
#include "engine/assets/Node.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/SdlInput.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/FrameLoop.hpp"
#include "engine/render/RenderLoaders.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/gles/Device.hpp"
#include "engine/render/gles/GlesError.hpp"
#include "engine/scene/World.hpp"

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

extern "C" void requestStop(int) { stopRequested.store(true); }

void listenForStopSignals() {
    struct sigaction action {};
    action.sa_handler = requestStop;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

/// One line however many the cause holds: its first, and how many more there are.
int fail(const std::string& cause) {
    const auto lines = std::count(cause.begin(), cause.end(), '\n') + (cause.ends_with('\n') ? 0 : 1);
    std::string line = cause.substr(0, cause.find('\n'));
    if (lines > 1) line += " (and " + std::to_string(lines - 1) + " more)";
    std::fprintf(stderr, "zorbly: %s\n", line.c_str());
    return 1;
}

engine::WindowOptions windowOptions(const CommandLine& line, const engine::StoredSettings& settings) {
    engine::WindowOptions options;
    options.placement = engine::WindowPlacement::restore(settings);
    if (line.size) options.placement = {line.size->first, line.size->second, false};
    return options;
}

/// Pauses (unless the loop already did) and quits, so the player model saves, then keeps the window's place.
void shutDown(engine::World& world, const engine::FrameLoop& loop, const engine::Window& window) {
    engine::World::Scope scope(world);
    if (!loop.isPaused()) world.sendApplicationPause(true);
    world.quit();
    if (!window.isMinimised()) window.placement().store(*world.platform().settings);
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
    engine::Window& window = openWindow(line, *platform.settings);
    platform.device.graphicsDeviceName = engine::gles::Device::rendererName();
    engine::World world(std::move(platform));
    engine::World::Scope scope(world);
    const auto input = addGameSystems(world, engine::openAudioDevice(world.log()), true);
    world.addSystem(std::make_shared<LaunchTimer>(world, sinceStart));
    const engine::SdlInput windowInput(window, *input);
    engine::FrameLoop loop(world, window);
    world.log().info("drawing with " + engine::gles::Device::describe());
    world.loadScene(bootScene);
    loop.run(stopRequested);
    shutDown(world, loop, window);
    return 0;
}
}  // namespace

int runProgram(const CommandLine& line, const char* argv0) {
    const engine::Stopwatch sinceStart;
    const std::optional<std::string> content = findContent(line.contentFolder, programPath(argv0));
    if (!content)
        return fail(line.contentFolder.empty()
                        ? "cannot find the game's content; give its folder with --content DIR"
                        : "no game content in " + line.contentFolder);
    engine::Platform platform =
        engine::Platform::forThisMachine(line.dataFolder, *content, line.flagArguments());
    try {
        const std::optional<InstanceLock> lock = InstanceLock::acquire(platform.dataFolder);
        if (!lock) return fail("another copy of the game is already running on " + platform.dataFolder);
        listenForStopSignals();
        return play(std::move(platform), line, sinceStart);
    } catch (const engine::WindowError& error) {
        return fail(error.what());
    } catch (const engine::gles::GlesError& error) {
        return fail(std::string("OpenGL ES 3.0 cannot draw the game: ") + error.what());
    } catch (const engine::ContentError& error) {
        return fail(std::string("bad content: ") + error.what());
    } catch (const std::exception& error) {
        return fail(error.what());
    }
}

}  // namespace app
