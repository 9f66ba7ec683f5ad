// The program itself, started as players start it, on SDL's off-screen driver.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

extern char** environ;

namespace {
namespace fs = std::filesystem;

std::string suppressions(const fs::path& folder) {
    const fs::path file = folder / "driver-leaks.supp";
    std::ofstream(file) << "leak:swrast_dri.so\nleak:libLLVM\nleak:libEGL_mesa\nleak:libgallium\n";
    return file.string();
}

/// A copy of the program with its output in a file, ended by the test.
class Running {
public:
    /// With `display` false, it starts with no display at all and no driver asked for.
    Running(std::vector<std::string> arguments, const fs::path& output, bool display = true) {
        arguments.insert(arguments.begin(), ZORBLY_PROGRAM);
        std::vector<char*> argv;
        for (std::string& a : arguments) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        std::vector<std::string> variables;
        for (char** v = environ; *v; ++v) {
            const std::string_view variable(*v);
            const bool shown = variable.starts_with("DISPLAY=") || variable.starts_with("WAYLAND_DISPLAY=") ||
                               variable.starts_with("SDL_VIDEODRIVER=");
            if (!shown) variables.emplace_back(variable);
        }
        if (display) variables.emplace_back("SDL_VIDEODRIVER=offscreen");
        // A sanitized build checks the program for leaks at exit; the GL driver's own are excused.
        variables.emplace_back("LSAN_OPTIONS=suppressions=" + suppressions(output.parent_path()));
        std::vector<char*> envp;
        for (std::string& v : variables) envp.push_back(v.data());
        envp.push_back(nullptr);
        EXPECT_EQ(posix_spawn(&pid_, ZORBLY_PROGRAM, &actions, nullptr, argv.data(), envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Running() {
        if (pid_ > 0) finish(SIGKILL);
    }
    /// Waits at most `seconds` for it to end alone; its exit code, or none (and it is killed).
    std::optional<int> finishWithin(int seconds) {
        for (int tenth = 0; tenth < seconds * 10; ++tenth) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        finish(SIGKILL);
        return std::nullopt;
    }
    /// Sends `signal` (none: waits for it to end alone) and returns its exit code.
    int finish(int signal = 0) {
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

/// Waits until `file` holds `text`, for a program that is starting.
bool waitFor(const fs::path& file, const std::string& text) {
    for (int i = 0; i < 200; ++i) {
        if (read(file).find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

class ProgramTest : public ::testing::Test {
protected:
    ProgramTest() : folder_(fs::temp_directory_path() / ("zorbly-program-" + std::to_string(getpid()))) {
        fs::create_directories(folder_ / "data");
    }
    ~ProgramTest() override { fs::remove_all(folder_); }
    fs::path folder_;
    std::string data() const { return (folder_ / "data").string(); }
};
}  // namespace

TEST_F(ProgramTest, TerminatingGoesThroughQuitAndKeepsTheWindowsPlace) {
    Running game({"--data-dir", data(), "--size", "270x480"}, folder_ / "out.txt");
    ASSERT_TRUE(waitFor(folder_ / "out.txt", "drawing with")) << read(folder_ / "out.txt");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(game.finish(SIGTERM), 0) << read(folder_ / "out.txt");
    const std::string settings = read(folder_ / "data/.settings");
    EXPECT_NE(settings.find("270"), std::string::npos) << settings;
}

TEST_F(ProgramTest, ASecondCopyOnTheSameDataFolderSaysSoAndStops) {
    Running first({"--data-dir", data()}, folder_ / "first.txt");
    ASSERT_TRUE(waitFor(folder_ / "first.txt", "drawing with")) << read(folder_ / "first.txt");
    Running second({"--data-dir", data()}, folder_ / "second.txt");
    EXPECT_EQ(second.finish(), 1);
    EXPECT_NE(read(folder_ / "second.txt").find("already running"), std::string::npos);
    EXPECT_EQ(first.finish(SIGINT), 0);
}

TEST_F(ProgramTest, StartingFailuresAreOneLineAndNotZero) {
    Running noContent({"--data-dir", data(), "--content", (folder_ / "nowhere").string()}, folder_ / "a.txt");
    EXPECT_EQ(noContent.finish(), 1);
    Running badOption({"--fly"}, folder_ / "b.txt");
    EXPECT_EQ(badOption.finish(), 2);
    for (const char* name : {"a.txt", "b.txt"}) {
        const std::string text = read(folder_ / name);
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
        EXPECT_EQ(text.rfind("zorbly: ", 0), 0u) << text;
    }
    // With no display SDL would fall back on a driver that shows nothing; the program refuses it.
    Running noDisplay({"--data-dir", data()}, folder_ / "c.txt", false);
    EXPECT_EQ(noDisplay.finish(), 1);
    EXPECT_NE(read(folder_ / "c.txt").find("zorbly: no display"), std::string::npos)
        << read(folder_ / "c.txt");
}

// A value the content cannot take, in a panel that the main scene holds: the program says what and
// where, on standard error (and over the window where the display can show a box), and stops with 1
// rather than show a black window for ever.
TEST_F(ProgramTest, BrokenContentIsNamedAndStopsTheGame) {
    const fs::path content = folder_ / "content";
    ASSERT_NE(std::getenv("ZORBLY_CONTENT"), nullptr);
    fs::copy(std::getenv("ZORBLY_CONTENT"), content, fs::copy_options::recursive);
    const fs::path panel = content / "ui/panels/CreditsBackButton.jsonc";
    std::string text = read(panel);
    const auto at = text.find("\"sizeDelta\": [240, 96]");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::string("\"sizeDelta\": [240, 96]").size(), "\"sizeDelta\": \"wide\"");
    std::ofstream(panel) << text;

    Running game({"--data-dir", data(), "--content", content.string()}, folder_ / "out.txt");
    EXPECT_EQ(game.finishWithin(60), 1) << read(folder_ / "out.txt");
    const std::string out = read(folder_ / "out.txt");
    EXPECT_NE(out.find("zorbly: the game's content is broken, so the game stops:"), std::string::npos) << out;
    EXPECT_NE(out.find(panel.string() + ":"), std::string::npos) << out;
}
