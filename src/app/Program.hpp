#pragma once
#include "app/CommandLine.hpp"

namespace app {

/// Runs the game from a read command line until the player closes it; returns the exit code.
/// Every failure to start is one line on standard error and a code other than 0.
int runProgram(const CommandLine& line, const char* argv0);

}  // namespace app
