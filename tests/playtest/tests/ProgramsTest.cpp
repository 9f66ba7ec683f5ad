// The playtest program and the game itself, started as programs.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {
namespace fs = std::filesystem;

/// A program started with its output in a file and these variables added; ended by the test.
class Started {
public:
    Started(std::vector<std::string> argv, const fs::path& output, std::vector<std::string> variables = {}) {
        std::vector<char*> args;
        for (std::string& a : argv) args.push_back(a.data());
        args.push_back(nullptr);
        for (char** v = environ; *v; ++v) variables.emplace_back(*v);
        std::vector<char*> envp;
        for (std::string& v : variables) envp.push_back(v.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        if (posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Started() {
        if (pid_ > 0) finish(SIGKILL);
    }
    bool running() const { return pid_ > 0; }
    /// Sends `signal` (none: waits for the end) and returns the exit code.
    int finish(int signal = 0) {
        if (pid_ <= 0) return -1;
        if (signal) kill(pid_, signal);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    pid_t pid_ = -1;
};

std::string read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool waitUntil(const std::function<bool()>& done, int seconds) {
    for (int i = 0; i < seconds * 10; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

bool onPath(const std::string& program) {
    std::stringstream path(std::getenv("PATH") ? std::getenv("PATH") : "");
    for (std::string folder; std::getline(path, folder, ':');)
        if (access((fs::path(folder) / program).c_str(), X_OK) == 0) return true;
    return false;
}

class ProgramsTest : public ::testing::Test {
protected:
    ProgramsTest() : folder_(fs::temp_directory_path() / ("zorbly-programs-" + std::to_string(getpid()))) {
        fs::create_directories(folder_);
    }
    ~ProgramsTest() override { fs::remove_all(folder_); }
    fs::path folder_;
};

// The robot never starts, so the game gets nowhere: the program says where it stood and fails.
TEST_F(ProgramsTest, APlaytestThatGetsNowhereFailsWithTheFrameAndThePanels) {
    const fs::path report = folder_ / "report.json";
    Started playtest({PLAYTEST_PROGRAM, "--autoplay", "--minutes", "7", "--flag",
                      "startAutoPlayerAutomatically=NO", "--report", report.string()},
                     folder_ / "out.txt");
    EXPECT_EQ(playtest.finish(), 1);
    const std::string out = read(folder_ / "out.txt");
    EXPECT_NE(out.find("FAILED at frame"), std::string::npos) << out;
    EXPECT_NE(out.find("panels showing:\n  "), std::string::npos) << out;
    const nlohmann::json figures = nlohmann::json::parse(read(report));
    for (const char* field :
         {"frames", "runs", "kills", "bossKills", "bestScore", "panelsShown", "errors", "digest",
          "timesRealTime", "stepMicros", "stepCpuMicros", "slowSteps", "firstFrameMillis", "mainSceneMillis",
          "residentMiBByHour", "allocationsPerStep", "drawCalls", "triangles", "peakMiB"})
        EXPECT_TRUE(figures.contains(field)) << field;
    EXPECT_TRUE(figures.contains("heapMiBByHour"));
    EXPECT_LT(figures["frames"].get<int>(), 7 * 3600);
}

// The real game in a real window: a click, a flight with the mouse held down, a close, a save.
TEST_F(ProgramsTest, TheGameFliesWithRealMouseEventsAndSavesWhenClosed) {
    if (!onPath("Xvfb") || !onPath("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool";
    const std::string display = ":" + std::to_string(100 + getpid() % 400);
    Started server({"Xvfb", display, "-screen", "0", "540x960x24", "-nolisten", "tcp"}, folder_ / "xvfb.txt");
    ASSERT_TRUE(server.running());
    ASSERT_TRUE(waitUntil([&] { return fs::exists("/tmp/.X11-unix/X" + display.substr(1)); }, 10));
    // A sanitized build checks the game for leaks at exit; the GL driver's and the desktop bus's own
    // are excused.
    std::ofstream(folder_ / "leaks.supp")
        << "leak:swrast_dri.so\nleak:libLLVM\nleak:libEGL_mesa\nleak:libgallium\n"
        << "leak:libfontconfig\nleak:libdbus\n";
    const std::vector<std::string> onDisplay = {
        "DISPLAY=" + display, "SDL_VIDEODRIVER=x11",
        "LSAN_OPTIONS=suppressions=" + (folder_ / "leaks.supp").string()};
    const fs::path out = folder_ / "game.txt";
    Started game({ZORBLY_PROGRAM, "--data-dir", (folder_ / "data").string(), "--size", "540x960", "--flag",
                  "verboseLogging=YES"},
                 out, onDisplay);
    auto said = [&](const char* text) { return read(out).find(text) != std::string::npos; };
    auto xdotool = [&](std::vector<std::string> words) {
        words.insert(words.begin(), "xdotool");
        Started tool(words, folder_ / "xdotool.txt", onDisplay);
        tool.finish();
    };
    ASSERT_TRUE(waitUntil([&] { return said("drawing with"); }, 20)) << read(out);
    // The first screen asks how to fly; its button stands in the middle.
    ASSERT_TRUE(waitUntil(
        [&] {
            xdotool({"mousemove", "270", "510", "click", "1"});
            return said("Quest did start: tutorial quest");
        },
        40))
        << read(out);
    xdotool({"mousemove", "270", "800", "mousedown", "1"});
    for (const char* x : {"200", "120", "200", "300", "420", "300"}) xdotool({"mousemove", x, "760"});
    xdotool({"mouseup", "1"});
    EXPECT_TRUE(waitUntil([&] { return said("First touch is true!"); }, 10)) << read(out);
    EXPECT_EQ(game.finish(SIGTERM), 0);
    bool saved = false;
    for (const auto& entry : fs::directory_iterator(folder_ / "data"))
        saved = saved || (entry.path().filename().string().starts_with("core.dmp") && entry.file_size() > 0);
    EXPECT_TRUE(saved) << "no save in the data folder";
    server.finish(SIGTERM);
}

}  // namespace
