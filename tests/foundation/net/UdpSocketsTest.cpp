/*
 * Exercises the UDP listener, the multicast server and the single-target sender over real loopback
 * sockets. Listeners are opened on port 0 and their actual port is read back, so tests do not
 * compete for a fixed one. Handlers run away from the test thread; results therefore pass through
 * Received, which locks and signals, or through atomics. Handlers are added before Start(), so
 * that the first datagram finds them in place. Several tests pin what happens when a listener is
 * stopped or destroyed around a running handler.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "foundation/net/UdpListener.hpp"
#include "foundation/net/UdpMulticastServer.hpp"
#include "foundation/net/UdpSender.hpp"
#include "support/Eventually.hpp"

namespace Tarnwick {
namespace {

using namespace std::chrono_literals;
using testing_support::eventually;

/// Collects what a listener receives, and waits for it.
class Received {
public:
    explicit Received(UdpListener& listener) {
        listener.AddBytesReceived(
            [this](std::size_t count, std::span<const std::uint8_t> bytes, const UdpEndPoint& from) {
                std::lock_guard lock(mutex_);
                texts_.emplace_back(reinterpret_cast<const char*>(bytes.data()), count);
                senders_.push_back(from.address);
                arrived_.notify_all();
            });
    }
    // Gives up after the shared patience and returns what there is, so a lost datagram shows as a
    // short list in the caller's check.
    std::vector<std::string> waitFor(std::size_t count) {
        std::unique_lock lock(mutex_);
        arrived_.wait_for(lock, testing_support::patience, [&] { return texts_.size() >= count; });
        return texts_;
    }
    // Does not wait; call it after waitFor() has seen a datagram.
    std::vector<std::string> senders() {
        std::lock_guard lock(mutex_);
        return senders_;
    }

private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<std::string> texts_, senders_;
};

TEST(UdpSockets, EveryEndPointGetsEveryDatagramInOrder) {
    UdpListener first(0), second(0);
    Received atFirst(first), atSecond(second);
    first.Start();
    second.Start();
    std::vector<std::string> sent;
    {
        UdpMulticastServer server;
        server.AddEndPoint("127.0.0.1", first.port());
        server.AddEndPoint("127.0.0.1", second.port());
        server.Start();
        // emplace_back returns the stored string, so the text sent and the text expected are the
        // same object.
        for (int i = 0; i < 40; ++i) server.Send(sent.emplace_back("line " + std::to_string(i)));
        // The server is stopped and destroyed before the results are checked, so lines already
        // accepted by Send() must not be lost with it.
        server.Stop();
    }
    EXPECT_EQ(atFirst.waitFor(sent.size()), sent);
    EXPECT_EQ(atSecond.waitFor(sent.size()), sent);
    EXPECT_EQ(atFirst.senders().front(), "127.0.0.1");
}

TEST(UdpSockets, BadEndPointsAreRefusedAndFailedSendsSwallowed) {
    UdpMulticastServer server;
    // Only dotted IPv4 addresses with four parts in range are accepted: names are not resolved,
    // and the IPv6 loopback is refused too.
    for (auto bad : {"", "localhost", "256.0.0.1", "1.2.3", "::1"})
        EXPECT_THROW(server.AddEndPoint(bad, 3605), std::invalid_argument) << bad;
    EXPECT_THROW(server.AddEndPoint("127.0.0.1", 70000), std::out_of_range);
    EXPECT_THROW(UdpListener(-1), std::out_of_range);

    // Nobody listens on the first end point: its refusals must not stop the second.
    std::uint16_t closedPort;
    {
        // Binding and releasing a port yields a number on which, most likely, nobody listens.
        UdpListener closed(0);
        closedPort = closed.port();
    }
    UdpListener open(0);
    Received atOpen(open);
    open.Start();
    server.AddEndPoint("127.0.0.1", closedPort);
    server.AddEndPoint("127.0.0.1", open.port());
    // Repeated because the refusal of one datagram may surface as an error on a later send.
    for (int i = 0; i < 5; ++i) server.Send("ping");
    EXPECT_EQ(atOpen.waitFor(5).size(), 5u);
}

TEST(UdpSockets, ListenerSurvivesItsPeersAndItsHandlers) {
    UdpListener listener(0);
    std::atomic<int> calls = 0;
    listener.AddBytesReceived([&](std::size_t, std::span<const std::uint8_t>, const UdpEndPoint&) {
        // Fails on the first datagram only. Received is registered after this handler and must
        // still get "one", so an exception may stop neither the remaining handlers nor the
        // receiving loop.
        if (++calls == 1) throw std::runtime_error("a handler that fails");
    });
    Received received(listener);
    listener.Start();
    UdpMulticastServer server;
    server.AddEndPoint("127.0.0.1", listener.port());
    server.Send("one");
    // An empty datagram is a real one and must reach the handlers with a count of 0.
    server.Send("");
    // Close to the largest payload IPv4 UDP allows (65507 bytes), so a small receive buffer would
    // cut it.
    server.Send(std::string(60000, 'x'));
    std::vector<std::string> texts = received.waitFor(3);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1], "");
    EXPECT_EQ(texts[2].size(), 60000u);
}

// Stop() runs inside the call it is meant to end, so it cannot wait for that call to return.
// Datagrams already queued behind the first must not be delivered.
TEST(UdpSockets, StopInsideAHandlerEndsTheCalls) {
    auto listener = std::make_unique<UdpListener>(0);
    std::atomic<int> calls = 0;
    listener->AddBytesReceived(
        [&, raw = listener.get()](std::size_t, std::span<const std::uint8_t>, const UdpEndPoint&) {
            ++calls;
            raw->Stop();
        });
    listener->Start();
    UdpMulticastServer server;
    server.AddEndPoint("127.0.0.1", listener->port());
    for (int i = 0; i < 10; ++i) server.Send("x");
    eventually([&] { return calls != 0; });
    // Leaves time for a second call that should not come; checking at once would prove little.
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(calls, 1);
    listener.reset();
}

TEST(UdpSockets, DestructionWaitsForARunningHandler) {
    auto listener = std::make_unique<UdpListener>(0);
    std::atomic<bool> entered = false, finished = false;
    listener->AddBytesReceived([&](std::size_t, std::span<const std::uint8_t>, const UdpEndPoint&) {
        entered = true;
        std::this_thread::sleep_for(100ms);
        finished = true;
    });
    listener->Start();
    UdpMulticastServer server;
    server.AddEndPoint("127.0.0.1", listener->port());
    server.Send("x");
    // The handler must already be running when the listener is destroyed, or there would be
    // nothing to wait for. Its 100 ms pause keeps it running meanwhile.
    ASSERT_TRUE(eventually([&] { return entered.load(); }));
    listener.reset();
    EXPECT_TRUE(finished);
}

// Here the destructor runs within the handler, so waiting for the handler as in the previous test
// would never end. The lambda still writes through a captured reference after the reset, so the
// callback itself has to live until it returns.
TEST(UdpSockets, AListenerMayBeDestroyedByItsOwnHandler) {
    auto listener = std::make_unique<UdpListener>(0);
    std::atomic<bool> destroyed = false;
    // Read early, because the handler resets the pointer.
    std::uint16_t port = listener->port();
    listener->AddBytesReceived([&](std::size_t, std::span<const std::uint8_t>, const UdpEndPoint&) {
        listener.reset();
        destroyed = true;
    });
    listener->Start();
    UdpMulticastServer server;
    server.AddEndPoint("127.0.0.1", port);
    server.Send("x");
    EXPECT_TRUE(eventually([&] { return destroyed.load(); }));
}

TEST(UdpSockets, ASenderReportsEverySendAndAStoppedListenerHearsNothingUntilStartedAgain) {
    UdpListener listener(0);
    listener.Stop();  // never started: harmless
    Received received(listener);
    listener.Start();
    EXPECT_THROW(UdpSender("localhost", 1), std::invalid_argument);
    EXPECT_THROW(UdpSender("127.0.0.1", -1), std::out_of_range);
    UdpSender sender("127.0.0.1", listener.Port());
    EXPECT_EQ(sender.Port(), listener.Port());
    std::atomic<int> completed = 0, failed = 0;
    sender.OnSendComplete.Add([&](std::error_code error) {
        ++completed;
        if (error) ++failed;
    });

    sender.Send("before");
    ASSERT_EQ(received.waitFor(1).size(), 1u);
    listener.Stop();
    sender.Send("while stopped");
    // The second send must be over before the listener starts again, or its datagram could reach
    // the new socket.
    eventually([&] { return completed >= 2; });
    std::this_thread::sleep_for(20ms);
    listener.Start();  // a new socket on the same port
    sender.Send("after");
    EXPECT_EQ(received.waitFor(2), (std::vector<std::string>{"before", "after"}));
    EXPECT_TRUE(eventually([&] { return completed >= 3; }));
    EXPECT_EQ(completed, 3);
    // Sending to a port where nobody listens still counts as a completed send without an error.
    EXPECT_EQ(failed, 0);
}

}  // namespace
}  // namespace Tarnwick
