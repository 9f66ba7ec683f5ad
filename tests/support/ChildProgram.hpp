#pragma once
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

/// A program that a test starts, with its standard output and error in one file, and ends: one
/// still running when this goes is killed.
class ChildProgram {
public:
    /// Starts `argv` (the program found on PATH unless it names a path) with exactly the variables
    /// `environment`. When it cannot be started it is not running.
    ChildProgram(std::vector<std::string> argv, const std::filesystem::path& output,
                 std::vector<std::string> environment);
    ~ChildProgram();
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    bool running() const { return pid_ > 0; }
    /// Sends `signal` (none: waits for it to end alone) and returns its exit code, 128 and the
    /// signal's number when a signal ended it, -1 when it was not running.
    int finish(int signal = 0);
    /// Waits at most `seconds` for it to end alone; its exit code, or none (and it is killed).
    std::optional<int> finishWithin(int seconds);

    /// This program's own variables, for a child that runs in the same surroundings.
    static std::vector<std::string> inheritedEnvironment();

private:
    pid_t pid_ = -1;
};

/// The whole of a text file; empty when it cannot be read.
std::string readFile(const std::filesystem::path& file);

}  // namespace testing_support
