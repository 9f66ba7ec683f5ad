/*
 * Runs the Logging component against real UDP sockets on the loopback address. In the sending
 * tests a line goes from a static log call through the active Logging to the fixture's listener,
 * whose handler stores it under a mutex for the test to wait on. The last test turns this round: a
 * server plays the remote device, and Logging passes the received lines to the engine console and
 * a file. Components are configured while their object is inactive, because activation starts the
 * logging.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/FileSystem.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/Logging.hpp"
#include "foundation/logging/VVDebug.hpp"
#include "foundation/net/UdpListener.hpp"
#include "foundation/net/UdpMulticastServer.hpp"
#include "support/Eventually.hpp"
#include "support/LoggedWorld.hpp"

namespace Tarnwick {
namespace {

using namespace std::chrono_literals;

// Fixes the machine name, which starts the lines sent over the network and so appears in the
// expected text.
engine::Platform pixelPlatform() {
    engine::Platform platform = engine::Platform::forTests();
    platform.device.machineName = "pixel";
    return platform;
}

/// The file's lines with their clock ("9:0:0.5 - ") taken off; a line without one is marked.
std::vector<std::string> withoutClocks(const std::string& file) {
    // Marking a line that lacks a clock makes the later comparison fail visibly instead of letting
    // the line pass as correct.
    std::vector<std::string> lines;
    std::istringstream in(file);
    for (std::string line; std::getline(in, line);) {
        std::size_t cut = line.find(" - ");
        // The first character that cannot belong to a clock must be the blank of the separator
        // itself. "9:0:0.5 - pixel - hello" has both at 7 and becomes "pixel - hello"; in "pixel -
        // hello" the first is at 0 and the separator at 5, so it is marked.
        bool clock = cut != std::string::npos && line.find_first_not_of("0123456789:.") == cut;
        lines.push_back(clock ? line.substr(cut + 3) : "no clock: " + line);
    }
    return lines;
}

/// A world, and a machine that watches the network log on a free port of the loopback address.
class NetworkLog : public ::testing::Test {
protected:
    NetworkLog() {
        // Registered before Start() so that no datagram can arrive unheard. The text is copied
        // because the span does not own its bytes.
        watcher_.AddBytesReceived(
            [this](std::size_t count, std::span<const std::uint8_t> bytes, const UdpEndPoint&) {
                std::lock_guard lock(mutex_);
                datagrams_.emplace_back(reinterpret_cast<const char*>(bytes.data()), count);
                arrived_.notify_all();
            });
        watcher_.Start();
    }
    ~NetworkLog() override { EXPECT_EQ(logged_.world().caughtFailures(), 0); }

    /// A Logging on an inactive object, to be set up before it wakes.
    Logging& makeLogging(bool overNetwork) {
        engine::SceneObject& object = logged_.world().createObject("NetLog");
        // Must come before the component is added and its fields are set; otherwise it would start
        // with the default settings.
        object.setActive(false);
        Logging& logging = object.addComponent<Logging>();
        logging.sendLogsOverNetwork = overNetwork;
        logging.targetLogIp = "127.0.0.1";
        // The watcher was opened on port 0, so the system chose the port and it has to be read
        // back.
        logging.targetLogPort = watcher_.port();
        return logging;
    }
    // Returns whatever has arrived once the count is reached or patience runs out, so callers must
    // check the result. A count of 0 returns at once, which is why tests that expect silence sleep
    // first.
    std::vector<std::string> waitForDatagrams(std::size_t count) {
        std::unique_lock lock(mutex_);
        arrived_.wait_for(lock, testing_support::patience, [&] { return datagrams_.size() >= count; });
        return datagrams_;
    }

    testing_support::LoggedWorld logged_{pixelPlatform()};
    UdpListener watcher_{0};

private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<std::string> datagrams_;
};

TEST_F(NetworkLog, SendsEachLineWithTheMachineNameAndLevel) {
    Logging::Log("before any is enabled");
    Logging& logging = makeLogging(true);
    logging.sceneObject().setActive(true);
    EXPECT_EQ(Logging::Instance(), &logging);
    Logging::LogWarning("low memory");
    VVDebug::LogError("x");
    VVDebug::Trace("traced");
    VVDebug::TraceAssert(true, "holds");
    VVDebug::TraceAssert(false, "broke");
    VVDebug::Assert(false, "never sent");
    VVDebug::Pause();
    // A TraceAssert that holds, a plain Assert and Pause send nothing, nor does the line logged
    // before activation. That leaves the start-up line and four others.
    EXPECT_EQ(
        waitForDatagrams(5),
        (std::vector<std::string>{"pixel - Initialised logging", "pixel (Warning) - low memory",
                                  "pixel (Error) - x", "pixel - traced", "pixel - Assertion failed: broke"}));

    logging.sceneObject().setActive(false);
    EXPECT_FALSE(Logging::initialised());
    Logging::Log("after the last is disabled");
    logging.sceneObject().setActive(true);
    Logging::Log("again");
    // Five datagrams came earlier. With "again" in seventh place there is room for one from
    // switching off and on, and none for the line logged while disabled.
    EXPECT_EQ(waitForDatagrams(7).back(), "pixel - again");
}

TEST_F(NetworkLog, ConsolesGetTheLineWithoutTheNetwork) {
    Logging& logging = makeLogging(false);
    logging.sendLogsToEngineConsole = true;
    logging.sendLogsToSystemConsole = true;
    // Capturing starts before activation, so a start-up line on the system console would show up
    // in the comparison.
    testing::internal::CaptureStdout();
    logging.sceneObject().setActive(true);
    Logging::LogWarning("hello");
    Logging::Log("plain");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Warning : hello\nLog : plain\n");
    EXPECT_EQ(logged_.texts(engine::LogKind::warning), std::vector<std::string>{"hello"});
    EXPECT_EQ(logged_.texts(engine::LogKind::information), std::vector<std::string>{"plain"});
    // Keeps the closing message off the test's own output, now that capturing has ended.
    logging.sendLogsToSystemConsole = false;
    logged_.world().destroy(logging.sceneObject());
    logged_.step();
    EXPECT_EQ(logged_.texts(engine::LogKind::information).back(), "Stopped logging");
    std::this_thread::sleep_for(20ms);
    EXPECT_TRUE(waitForDatagrams(0).empty());  // no sender was made
}

TEST_F(NetworkLog, AnAddressThatIsNoIpSendsNothing) {
    Logging& logging = makeLogging(true);
    logging.targetLogIp = "developer-pc";
    // Init() is called directly, on an object still inactive, so the exception reaches the test.
    // The address must be numeric; a host name is not looked up. A message sent afterwards is
    // dropped without throwing.
    EXPECT_THROW(logging.Init(), std::invalid_argument);
    logging.Message("lost", Logging::Level::Log);
    std::this_thread::sleep_for(20ms);
    EXPECT_TRUE(waitForDatagrams(0).empty());
}

TEST_F(NetworkLog, ReceivingSidePassesLinesOnAndDropsGarbage) {
    Logging& logging = makeLogging(false);
    logging.receiveNetLogs = true;
    logging.listenPort = 0;
    logging.logToFile = true;
    logging.logFile = "netlog.txt";
    logging.sendLogsToEngineConsole = true;
    logging.sceneObject().setActive(true);
    ASSERT_NE(logging.receivingPort(), 0);

    UdpMulticastServer device;
    device.AddEndPoint("127.0.0.1", logging.receivingPort());
    device.Send("pixel - hello");
    // The explicit length covers two bytes that are not valid UTF-8, a blank and seven letters.
    device.Send(std::string("\xff\xfe garbage", 10));
    device.Send("");
    device.Send("pixel (Error) - second");
    // The wait is given a world step to run, so that the world can advance while datagrams arrive.
    // Both lines are expected as information: the "(Error)" in the text does not change the level
    // here.
    testing_support::eventually([&] { return logged_.texts(engine::LogKind::information).size() >= 2; },
                                testing_support::patience, [&] { logged_.step(); });
    EXPECT_EQ(logged_.texts(engine::LogKind::information),
              (std::vector<std::string>{"pixel - hello", "pixel (Error) - second"}));

    logging.sceneObject().setActive(false);  // stops the writer once every line is written
    const engine::Platform& platform = logged_.world().platform();
    std::string file = platform.files->read(platform.dataFolder + "/netlog.txt").value_or("");
    EXPECT_EQ(withoutClocks(file), (std::vector<std::string>{"pixel - hello", "pixel (Error) - second"}))
        << file;
    // Checked separately because std::getline hides a missing final newline.
    EXPECT_TRUE(file.ends_with("\n"));
}

}  // namespace
}  // namespace Tarnwick
