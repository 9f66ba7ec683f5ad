/*
 * Runs real servers and clients against each other over the loopback address. Events arrive on the
 * connections' own threads, so the tests gather them in locked or atomic objects and wait with
 * eventually for what must happen. For what must not happen they sleep a short while and then look
 * at exact counts. Servers mostly take port 0 and are asked for the real one after Start; tests
 * that need a port before its server runs, or across a restart, hold one with HeldPort. Sending
 * waits until both ends are connected, because earlier bytes are dropped.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/Eventually.hpp"
#include "tools/net/HeldPort.hpp"
#include "tools/net/TcpClientConnection.hpp"
#include "tools/net/TcpServer.hpp"

namespace Tarnwick {
namespace {

using namespace std::chrono_literals;

using testing_support::eventually;

/// Gathers what one side receives, as text, with the number of reads.
struct Received {
    template <typename Side>
    explicit Received(Side& side) {
        side.BytesReceivedEvent.Add(
            [this](std::size_t count, std::span<const std::uint8_t> bytes, EndPoint from) {
                // The handler runs on the side's thread while the test polls, and the lock keeps
                // size() and all() from reading a text halfway through an append.
                std::lock_guard lock(mutex);
                // The count, not the length of the span, says how many bytes are taken.
                text.append(reinterpret_cast<const char*>(bytes.data()), count);
                ++reads;
                sender = from;
            });
    }
    std::size_t size() {
        std::lock_guard lock(mutex);
        return text.size();
    }
    // Returns a copy made under the lock, which the caller can compare while more bytes arrive.
    std::string all() {
        std::lock_guard lock(mutex);
        return text;
    }

    std::mutex mutex;
    std::string text;
    int reads = 0;
    EndPoint sender;
};

using testing_net::HeldPort;

// Counts events raised on other threads, hence the atomic value.
struct Counter {
    std::atomic<int> value = 0;
    // The function refers to this counter instead of copying it, so several events may share one
    // total.
    std::function<void()> counting() {
        return [this] { ++value; };
    }
};

TEST(TcpSockets, BytesTravelBothWaysInOrderAndRepliesGoWhereAsked) {
    TcpServer server(0);
    Counter started, clientsIn, dispatchedByServer, dispatchedByClient, connected;
    // Counts only if the event names this very server.
    server.ServerStartedEvent.Add([&](TcpServer* which) { started.value += which == &server; });
    std::vector<EndPoint> accepted;
    std::mutex acceptedMutex;
    server.ClientConnectedEvent.Add([&](EndPoint remote) {
        std::lock_guard lock(acceptedMutex);
        accepted.push_back(remote);
    });
    server.BytesDispatchedEvent.Add(dispatchedByServer.counting());
    Received atServer(server);
    server.Start();
    ASSERT_NE(server.Port(), 0);
    // Checked without waiting, since the event is raised before Start returns.
    EXPECT_EQ(started.value, 1);

    TcpClientConnection first("127.0.0.1", server.Port()), second("127.0.0.1", server.Port());
    EXPECT_TRUE(first.AutomaticallyReconnect());
    first.ServerConnectedEvent.Add(connected.counting());
    first.BytesDispatchedEvent.Add(dispatchedByClient.counting());
    Received atFirst(first), atSecond(second);
    first.Start();
    second.Start();
    ASSERT_TRUE(
        eventually([&] { return server.NumClients() == 2 && first.IsConnected() && second.IsConnected(); }));
    // The connection stands before its event is raised: wait for the event, then see it came once.
    EXPECT_TRUE(eventually([&] { return connected.value >= 1; }));

    std::string sent;
    for (int i = 0; i < 200; ++i) {
        std::string line = "message " + std::to_string(i) + ";";
        first.Send(line);
        sent += line;
    }
    // A stream keeps the order of bytes but not the borders of messages, so the total length is
    // awaited and the joined text compared.
    ASSERT_TRUE(eventually([&] { return atServer.size() == sent.size(); }));
    EXPECT_EQ(atServer.all(), sent);
    EXPECT_EQ(atServer.sender.address, "127.0.0.1");
    // The server sees the client under the client's own local port, which is also how a reply is
    // addressed further down.
    EXPECT_EQ(atServer.sender.port, first.Port());
    // One event for each Send, however the bytes are split on the way.
    EXPECT_TRUE(eventually([&] { return dispatchedByClient.value == 200; }));

    // To everyone, then to the second client alone, then to nobody.
    server.Send(std::string_view("all;"));
    server.Send(std::string_view("second;"), EndPoint{"127.0.0.1", second.Port()});
    server.Send(std::string_view("nobody;"), EndPoint{"127.0.0.1", 1});
    // The second client gets "all;" and "second;", 4 + 7 = 11 bytes, and the first only the 4 of
    // "all;".
    ASSERT_TRUE(eventually([&] { return atSecond.size() == 11 && atFirst.size() == 4; }));
    // One event per call, not per receiver: the send to two clients counts once, and so does the
    // one that reaches nobody.
    EXPECT_TRUE(eventually([&] { return dispatchedByServer.value == 3; }));
    // Gives stray bytes or surplus events time to show before the exact checks.
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(atFirst.all(), "all;");
    EXPECT_EQ(atSecond.all(), "all;second;");
    EXPECT_EQ(dispatchedByServer.value, 3);
    EXPECT_EQ(connected.value, 1);
}

TEST(TcpSockets, ALongMessageArrivesInSeveralReads) {
    TcpServer server(0);
    Received atServer(server);
    server.Start();
    TcpClientConnection client("127.0.0.1", server.Port());
    client.Start();
    ASSERT_TRUE(eventually([&] { return server.NumClients() == 1 && client.IsConnected(); }));
    // Four mebibytes, far more than one read is expected to bring.
    std::string big(4 << 20, '\0');
    // As 7 is odd, the pattern passes through all 256 byte values before it repeats, so zeros and
    // bytes above 127 travel too.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
    client.Send(big);
    ASSERT_TRUE(eventually([&] { return atServer.size() == big.size(); }));
    EXPECT_EQ(atServer.all(), big);
    // A subscriber therefore cannot take one read for one whole message.
    EXPECT_GT(atServer.reads, 1);
}

TEST(TcpSockets, APortInUseFailsTheStart) {
    TcpServer first(0);
    first.Start();
    // The first server is still listening, so its port cannot be bound again.
    TcpServer second(first.Port());
    Counter started;
    std::error_code failure;
    second.ServerStartedEvent.Add([&](TcpServer*) { ++started.value; });
    second.ServerFailedToStartEvent.Add([&](TcpServer* which, std::error_code error) {
        if (which == &second) failure = error;
    });
    second.Start();
    // The error is read straight after Start: the failure is reported before the call returns, not
    // later from another thread.
    EXPECT_TRUE(failure);
    EXPECT_EQ(started.value, 0);
    // After a failed start the port reads 0, not the number that was asked for.
    EXPECT_EQ(second.Port(), 0);
    // Stopping a server that never ran has to be harmless, and so has doing it twice.
    second.Stop();
    second.Stop();

    // Beyond the 16-bit limit of 65535. Cut down to 16 bits it would become 4464 and might well
    // start, so it has to be refused as it stands.
    TcpServer outOfRange(70000);
    std::atomic<bool> refused = false;
    outOfRange.ServerFailedToStartEvent.Add([&](TcpServer*, std::error_code) { refused = true; });
    outOfRange.Start();
    EXPECT_TRUE(refused);
}

TEST(TcpSockets, AClientRetriesUntilTheServerComesAndNotAfterStop) {
    HeldPort held;
    const std::uint16_t port = held.port();
    TcpClientConnection client("127.0.0.1", port);
    // One counter serves all three events, so a zero shows that none of them came.
    Counter events;
    client.ServerConnectedEvent.Add(events.counting());
    client.ServerDisconnectedEvent.Add(events.counting());
    client.BytesDispatchedEvent.Add(events.counting());
    client.Start();
    // Sending without a connection neither fails nor waits, and raises no event.
    client.Send(std::string_view("too early"));
    // Refused attempts and the waits between them: active throughout, never connected.
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(client.IsActive()) << "inactive " << 5 * i << " ms into the retries";
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_EQ(events.value, 0);
    EXPECT_FALSE(client.IsConnected());

    TcpServer server(port);
    Received atServer(server);
    server.Start();
    ASSERT_TRUE(eventually([&] { return client.IsConnected(); }));
    EXPECT_TRUE(eventually([&] { return events.value >= 1; }));
    EXPECT_TRUE(eventually([&] { return server.NumClients() == 1; }));
    EXPECT_EQ(atServer.size(), 0u);  // the early send was dropped
    // The one event is the connection itself; the early send has not been counted later either.
    EXPECT_EQ(events.value, 1);

    // Stopped while it waits to retry, it stays stopped: the server coming back finds no one.
    server.Stop();
    client.Stop();
    HeldPort other;
    const std::uint16_t otherPort = other.port();
    TcpClientConnection stopped("127.0.0.1", otherPort);
    stopped.Start();
    // Time for the first attempt to be refused, so that Stop falls into the retrying.
    std::this_thread::sleep_for(30ms);
    stopped.Stop();
    TcpServer late(otherPort);
    late.Start();
    // A client still retrying would have found the server by now.
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(late.NumClients(), 0u);
    EXPECT_FALSE(stopped.IsActive());

    // Destroyed while it waits to retry: nothing runs on after it.
    HeldPort nowhere;
    // Held by pointer so that the test picks the moment of destruction; it passes by getting
    // beyond the reset.
    auto doomed = std::make_unique<TcpClientConnection>("127.0.0.1", nowhere.port());
    doomed->Start();
    std::this_thread::sleep_for(20ms);
    doomed.reset();
}

TEST(TcpSockets, ALostServerIsReportedOnceAndFoundAgainOnlyWithReconnect) {
    HeldPort held;  // a fixed port, for the server starts again on it
    const std::uint16_t port = held.port();
    TcpServer server(port);
    server.Start();
    // The last argument switches reconnecting off; left out, it is on.
    TcpClientConnection keen("127.0.0.1", port), idle("127.0.0.1", port, false);
    EXPECT_FALSE(idle.AutomaticallyReconnect());
    Counter keenLost, idleLost, keenFound;
    keen.ServerDisconnectedEvent.Add(keenLost.counting());
    keen.ServerConnectedEvent.Add(keenFound.counting());
    idle.ServerDisconnectedEvent.Add(idleLost.counting());
    keen.Start();
    idle.Start();
    ASSERT_TRUE(eventually([&] { return keen.IsConnected() && idle.IsConnected(); }));

    server.Stop();
    ASSERT_TRUE(eventually([&] { return keenLost.value == 1 && idleLost.value == 1; }));
    // The loss may be told before the client has become inactive, hence the wait.
    EXPECT_TRUE(eventually([&] { return !idle.IsActive(); }));
    // The keen one tries again and again while the server is away, and is active all along.
    for (int i = 0; i < 40; ++i) {
        // For a client that reconnects, being active covers the waits between attempts, not just a
        // standing connection.
        ASSERT_TRUE(keen.IsActive()) << "inactive " << 5 * i << " ms after the loss";
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_FALSE(keen.IsConnected());
    server.Start();
    ASSERT_TRUE(eventually([&] { return keen.IsConnected() && server.NumClients() == 1; }));
    // One event from the first connection and one from the return. The connection can stand before
    // its event is raised, so the count is awaited first and checked exactly after a pause.
    EXPECT_TRUE(eventually([&] { return keenFound.value >= 2; }));
    std::this_thread::sleep_for(150ms);
    EXPECT_EQ(keenFound.value, 2);
    EXPECT_EQ(keenLost.value, 1);
    EXPECT_FALSE(idle.IsConnected());
    // Just the reconnecting client is back; the other would make it two.
    EXPECT_EQ(server.NumClients(), 1u);

    // Started by hand, the idle one connects again.
    idle.Start();
    EXPECT_TRUE(eventually([&] { return idle.IsConnected() && server.NumClients() == 2; }));
}

TEST(TcpSockets, AClientThatLeavesIsDroppedByTheServer) {
    TcpServer server(0);
    // Zero means not yet told, as no connected client has port 0.
    std::atomic<std::uint16_t> goneFrom = 0;
    server.ClientDisconnectedEvent.Add([&](EndPoint remote) { goneFrom = remote.port; });
    server.Start();
    auto client = std::make_unique<TcpClientConnection>("127.0.0.1", server.Port());
    client->Start();
    ASSERT_TRUE(eventually([&] { return server.NumClients() == 1 && client->IsConnected(); }));
    // Read while the client still exists, to compare with the port the server reports.
    std::uint16_t port = client->Port();
    client.reset();
    // The server lets the client go from its list before it tells of it: wait for the telling.
    ASSERT_TRUE(eventually([&] { return goneFrom != 0; }));
    EXPECT_EQ(goneFrom, port);
    EXPECT_EQ(server.NumClients(), 0u);
}

TEST(TcpSockets, FailingSubscribersAreSurvived) {
    TcpServer server(0);
    std::atomic<int> serverCalls = 0, clientCalls = 0;
    server.BytesReceivedEvent.Add([&](std::size_t, std::span<const std::uint8_t>, EndPoint) {
        ++serverCalls;
        // The exception leaves the handler on the server's own thread, where it must not end the
        // program.
        throw std::runtime_error("a subscriber that fails");
    });
    server.Start();
    TcpClientConnection client("127.0.0.1", server.Port());
    client.BytesReceivedEvent.Add([&](std::size_t, std::span<const std::uint8_t>, EndPoint) {
        ++clientCalls;
        throw std::runtime_error("a subscriber that fails");
    });
    client.Start();
    ASSERT_TRUE(eventually([&] { return server.NumClients() == 1 && client.IsConnected(); }));

    // The server stops reading that client but keeps it; the client reads on.
    client.Send(std::string_view("one"));
    ASSERT_TRUE(eventually([&] { return serverCalls == 1; }));
    // Sent to a connection the server no longer reads, so the count of server calls has to stay at
    // one to the end.
    client.Send(std::string_view("two"));
    for (int i = 0; i < 3; ++i) {
        server.Send(std::string_view("reply"));
        // Each reply is awaited before the next is sent. Otherwise two could arrive in one read
        // and count as a single call.
        ASSERT_TRUE(eventually([&] { return clientCalls == i + 1; }));
    }
    EXPECT_EQ(serverCalls, 1);
    EXPECT_EQ(server.NumClients(), 1u);
    EXPECT_TRUE(client.IsConnected());
}

TEST(TcpSockets, StopAndDestructionFromInsideAHandler) {
    auto server = std::make_unique<TcpServer>(0);
    std::atomic<int> serverCalls = 0;
    server->BytesReceivedEvent.Add(
        [&, raw = server.get()](std::size_t, std::span<const std::uint8_t>, EndPoint) {
            ++serverCalls;
            raw->Stop();
        });
    server->Start();
    // Without reconnecting, the loss of the server is final for this client.
    auto client = std::make_unique<TcpClientConnection>("127.0.0.1", server->Port(), false);
    std::atomic<bool> destroyed = false;
    client->ServerDisconnectedEvent.Add([&] {
        // A chain leads here: the client's bytes make the server stop, the stop ends the
        // connection, and the loss makes the client destroy itself.
        client.reset();  // destroyed on its own I/O thread
        destroyed = true;
    });
    client->Start();
    // Both ends must stand: a client sends nothing before its own end knows it is connected.
    ASSERT_TRUE(eventually([&] { return server->NumClients() == 1 && client->IsConnected(); }));
    client->Send(std::string_view("stop now"));
    // The flag is set after the reset, so seeing it proves that the destructor returned and did
    // not wait for the very thread it ran on.
    ASSERT_TRUE(eventually([&] { return destroyed.load(); }));
    EXPECT_EQ(serverCalls, 1);
    EXPECT_FALSE(server->IsActive());
    EXPECT_EQ(server->NumClients(), 0u);
    server.reset();
}

TEST(TcpSockets, DestructionWaitsForARunningHandler) {
    TcpServer server(0);
    server.Start();
    auto client = std::make_unique<TcpClientConnection>("127.0.0.1", server.Port());
    std::atomic<bool> entered = false, finished = false;
    client->BytesReceivedEvent.Add([&](std::size_t, std::span<const std::uint8_t>, EndPoint) {
        entered = true;
        // Keeps the handler busy long enough for the reset below to fall into it.
        std::this_thread::sleep_for(100ms);
        finished = true;
    });
    client->Start();
    ASSERT_TRUE(eventually([&] { return server.NumClients() == 1 && client->IsConnected(); }));
    server.Send(std::string_view("x"));
    // Without this wait the client might be gone before the handler had begun, and nothing would
    // be shown.
    ASSERT_TRUE(eventually([&] { return entered.load(); }));
    client.reset();
    // Read at once after the reset: it can be true only if the destructor, called from another
    // thread, let the handler finish.
    EXPECT_TRUE(finished);
}

}  // namespace
}  // namespace Tarnwick
