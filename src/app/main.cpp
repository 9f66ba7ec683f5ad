// The program: options in, platform wired, boot scene loaded.
#include <cstdio>

#include "app/CommandLine.hpp"
#include "app/Program.hpp"

int main(int argc, char** argv) {
    const app::CommandLine line = app::parseCommandLine(argc, argv);
    if (line.exitCode) {
        std::fputs((line.message + "\n").c_str(), *line.exitCode == 0 ? stdout : stderr);
        return *line.exitCode;
    }
    return app::runProgram(line, argv[0]);
}
