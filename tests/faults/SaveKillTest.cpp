// The save store against a process killed outright while it saves, and against a data folder that
// takes no writes.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "config/ConfigTest.hpp"
#include "config/PersistentStorage.hpp"
#include "engine/platform/FileSystem.hpp"
#include "support/FaultyFileSystem.hpp"

namespace zorbly {
namespace {

int fromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

PersistentStorage openStore(const std::string& base) {
    return PersistentStorage(engine::makeLocalFileSystem(), base, SaveScrambleKeys::defaults());
}

// A save whose size changes with its number, so that a torn file cannot pass for a whole one.
void fill(PersistentStorage& store, int number) {
    store.setInt("count", number);
    store.setString("ballast", std::string(static_cast<std::size_t>(number % 997) * 7, 'a' + number % 26));
}

bool consistent(const PersistentStorage& store) {
    const int number = store.intForKey("count", 0);
    if (number == 0) return store.entries().empty();
    return store.stringForKey("ballast") ==
           std::string(static_cast<std::size_t>(number % 997) * 7, 'a' + number % 26);
}

// One launch: loads, then saves the next numbers until it is killed, reporting each save that
// returned on the pipe. Never returns.
[[noreturn]] void saveUntilKilled(const std::string& base, int reportTo) {
    PersistentStorage store = openStore(base);
    int number = store.intForKey("count", 0);
    for (int i = 0; i < 100000; ++i) {
        fill(store, ++number);
        if (!store.save()) _exit(3);
        if (::write(reportTo, &number, sizeof number) != sizeof number) _exit(4);
    }
    _exit(0);
}

// The last save a killed launch reported as done; `fallback` when it reported none.
int lastReported(int readFrom, int fallback) {
    int number = 0;
    int last = fallback;
    while (::read(readFrom, &number, sizeof number) == sizeof number) last = number;
    return last;
}

// ZORBLY_KILL_ROUNDS sets the number of launches (the soak runs a thousand), ZORBLY_KILL_SEED
// the random kill moments.
class SaveUnderKill : public testing::ConfigTest {};

TEST_F(SaveUnderKill, EveryLaunchFindsTheLastOrThePreviousSave) {
    const int rounds = fromEnvironment("ZORBLY_KILL_ROUNDS", 60);
    std::mt19937 random(static_cast<unsigned>(fromEnvironment("ZORBLY_KILL_SEED", 16)));
    std::uniform_int_distribution<int> microseconds(0, 30000);
    engine::TemporaryFolder folder;
    const std::string base = folder / "core.dmp";
    int found = 0;
    int killedMidway = 0;
    for (int round = 0; round < rounds; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            ::close(pipeEnds[0]);
            saveUntilKilled(base, pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        ::usleep(static_cast<useconds_t>(microseconds(random)));
        ::kill(writer, SIGKILL);
        int status = 0;
        ::waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;
        const int reported = lastReported(pipeEnds[0], found);
        ::close(pipeEnds[0]);

        PersistentStorage next = openStore(base);
        const int loaded = next.intForKey("count", 0);
        ASSERT_TRUE(loaded == reported || loaded == reported + 1)
            << "round " << round << ": reported save " << reported << ", loaded " << loaded;
        ASSERT_TRUE(consistent(next)) << "round " << round;
        killedMidway += loaded == reported + 1 ? 0 : 1;
        found = loaded;
    }
    RecordProperty("launchesThatLostTheSaveInFlight", killedMidway);
}

// A data folder that refuses writes (read-only or full): saving says so and why, the store keeps
// playing on what it holds, and the files already there stay as they were.
TEST_F(SaveUnderKill, AFolderThatTakesNoWritesLogsWhyAndDamagesNothing) {
    struct Case {
        const char* name;
        engine::FileError error;
        const char* logged;
    };
    for (const Case& refusal : {Case{"read-only", engine::FileError::accessDenied, "Access denied"},
                                Case{"full", engine::FileError::diskFull, "Disk full"}}) {
        SCOPED_TRACE(refusal.name);
        engine::TemporaryFolder folder;
        const std::string base = folder / "core.dmp";
        auto disk = engine::makeLocalFileSystem();
        {
            PersistentStorage first = openStore(base);
            for (int n = 1; n <= 3; ++n) {
                fill(first, n);
                ASSERT_TRUE(first.save());
            }
        }
        std::vector<std::pair<std::string, std::string>> before;
        for (const std::string& name : disk->list(folder.path()))
            before.emplace_back(name, disk->read(folder / name).value_or("?"));

        auto files = std::make_shared<testing_support::FaultyFileSystem>(disk);
        files->failEvery(testing_support::FileOperation::writeNew, refusal.error);
        files->failEvery(testing_support::FileOperation::rename, refusal.error);
        clearLog();
        PersistentStorage store(files, base, SaveScrambleKeys::defaults());
        EXPECT_EQ(store.intForKey("count", 0), 3);
        for (int n = 4; n <= 6; ++n) {
            fill(store, n);
            EXPECT_FALSE(store.save());
            EXPECT_EQ(store.intForKey("count", 0), n);  // play goes on with what it holds
        }
        EXPECT_EQ(countLogged(std::string("could not save: ") + refusal.logged), 3);

        std::vector<std::pair<std::string, std::string>> after;
        for (const std::string& name : disk->list(folder.path()))
            after.emplace_back(name, disk->read(folder / name).value_or("?"));
        EXPECT_EQ(after, before);
        EXPECT_EQ(openStore(base).intForKey("count", 0), 3);
    }
}

}  // namespace
}  // namespace zorbly
