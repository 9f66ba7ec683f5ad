/*
 * Starts a program with posix_spawnp, waits for it and turns its wait status into one number. The
 * state is all in pid_: positive from a successful start until the child has been waited for, then
 * -1. Both ways of ending reset it, so a process id that the system may have given to another
 * process is never signalled.
 */
#include "support/ChildProgram.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace testing_support {

namespace {

// An exit with 3 gives 3; an end by SIGKILL, signal 9, gives 137.
int exitCode(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status); }

}  // namespace

ChildProgram::ChildProgram(std::vector<std::string> argv, const std::filesystem::path& output,
                           std::vector<std::string> environment) {
    std::vector<char*> args;
    // The pointers lead into the constructor's own copies of the strings, which last until the
    // spawn is done. Both arrays must end in a null pointer.
    for (std::string& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& v : environment) envp.push_back(v.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Output is opened first and then duplicated as the error stream, so the two share one file
    // position and do not overwrite each other.
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    if (posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
}

ChildProgram::~ChildProgram() {
    if (running()) finish(SIGKILL);
}

int ChildProgram::finish(int signal) {
    if (!running()) return -1;
    // With 0 nothing is sent and the wait lasts until the child ends by itself.
    if (signal) kill(pid_, signal);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return exitCode(status);
}

std::optional<int> ChildProgram::finishWithin(int seconds) {
    if (!running()) return std::nullopt;
    // Looks ten times a second, so 2 seconds make 20 checks; with 0 seconds the child is killed
    // without a check.
    for (int tenth = 0; tenth < seconds * 10; ++tenth) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return exitCode(status);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    finish(SIGKILL);
    return std::nullopt;
}

std::vector<std::string> ChildProgram::inheritedEnvironment() {
    std::vector<std::string> variables;
    for (char** v = environ; *v; ++v) variables.emplace_back(*v);
    return variables;
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace testing_support
