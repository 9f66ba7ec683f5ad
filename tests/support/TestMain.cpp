#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
namespace {

/// The threads of this process but the calling one that have not ended: each as "name (id)".
std::vector<std::string> otherThreads() {
    std::vector<std::string> threads;
    const std::string self = std::to_string(gettid());
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        const std::string id = task.path().filename().string();
        if (id == self) continue;
        std::string name, stat;
        std::getline(std::ifstream(task.path() / "comm"), name);
        std::getline(std::ifstream(task.path() / "stat"), stat);
        // A thread that has ended but is not yet reaped is a zombie ("Z") or dead ("X").
        const std::size_t state = stat.rfind(") ");
        if (state != std::string::npos && state + 2 < stat.size() &&
            (stat[state + 2] == 'Z' || stat[state + 2] == 'X'))
            continue;
        threads.push_back(name + " (" + id + ")");
    }
    return threads;
}

/// The leak checker stops every thread at exit to read their stacks, and has crashed doing so on a
/// loaded machine after every test had passed, on threads that outlived the tests (the GL driver's
/// workers). So a program that still has a thread besides the main one once its objects are
/// destroyed fails, naming them. A thread that was just joined or is finishing may be listed for a
/// moment longer: only one still there after a long wait counts.
void failOnThreadsLeftRunning() {
    std::vector<std::string> left = otherThreads();
    for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
         !left.empty() && std::chrono::steady_clock::now() < until; left = otherThreads())
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (left.empty()) return;
    std::fprintf(stderr, "Threads still running at exit, which the leak checker trips on:\n");
    for (const std::string& thread : left) std::fprintf(stderr, "  %s\n", thread.c_str());
    std::_Exit(1);
}

// Registered before any other object of the program is made, so that it runs once all are
// destroyed, just before the leak checker.
__attribute__((constructor(101))) void checkThreadsAtExit() { std::atexit(failOnThreadsLeftRunning); }

}  // namespace
#endif

int main(int argc, char** argv) {
    // A test program run on its own, from any folder, finds the content of the tree it was built
    // from and draws as it does under ctest; the variables, when set, say otherwise.
    ::setenv("ZORBLY_CONTENT", ZORBLY_SOURCE_CONTENT, 0);
    ::setenv("LP_NUM_THREADS", "0", 0);
    ::setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
