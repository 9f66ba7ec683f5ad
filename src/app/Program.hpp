#pragma once
#include <memory>

#include "app/CommandLine.hpp"

namespace engine {
class AudioDevice;
class Input;
class World;
}  // namespace engine

namespace app {

/// The title logo, which loads the main scene in its place.
inline constexpr const char* bootScene = "scenes/boot";

/// Readies a new world for the game before its boot scene loads: the content loaders, input, the
/// sound on `sound` and, when the world draws, the renderer (which needs a current GL context).
/// Returns the input, for the window or a driver to feed.
std::shared_ptr<engine::Input> addGameSystems(engine::World& world,
                                              std::unique_ptr<engine::AudioDevice> sound, bool draws);

/// Runs the game from a read command line until the player closes it; returns the exit code.
/// Every failure to start is one line on standard error and a code other than 0; broken content,
/// found at the start or later, lists each of its faults with its place and stops the game with 1.
int runProgram(const CommandLine& line, const char* argv0);

}  // namespace app
