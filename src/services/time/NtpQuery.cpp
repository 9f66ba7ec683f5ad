/*
 * Asks one time server for the time over UDP on a private thread and hands the answer, or an error
 * text, to a callback. Resolving, connecting, sending and receiving are chained asio handlers,
 * each starting the next, while a deadline timer runs beside them. Whichever path ends first goes
 * through finish, which stops the io context and so lets the thread run out.
 */
#include "services/time/NtpQuery.hpp"

#include <asio.hpp>

#include <array>
#include <chrono>
#include <thread>

namespace zorbly {

namespace {
using asio::ip::udp;
using Packet = std::array<unsigned char, NtpQuery::packetSize>;

// 70 years with 17 leap days: 25,567 days of 86,400 seconds.
constexpr std::int64_t secondsFrom1900To1970 = 2'208'988'800;

std::uint64_t bigEndian32(const unsigned char* bytes) {
    return (std::uint64_t{bytes[0]} << 24) | (std::uint64_t{bytes[1]} << 16) |
           (std::uint64_t{bytes[2]} << 8) | std::uint64_t{bytes[3]};
}

/// Leap indicator 0, version 3, mode 3 (client); the rest zero.
Packet request() {
    Packet packet{};
    packet[0] = 0x1B;
    return packet;
}
}  // namespace

/// The sockets and the thread of one query. Every step runs on that thread, as asio handlers.
struct NtpQuery::Exchange {
    asio::io_context io;
    udp::resolver resolver{io};
    udp::socket socket{io};
    asio::steady_timer deadline{io};
    Packet packet = request();
    Done done;
    std::thread thread;

    void start(const std::string& host, int port, int timeoutMilliseconds) {
        deadline.expires_after(std::chrono::milliseconds(timeoutMilliseconds));
        deadline.async_wait([this](const asio::error_code& error) {
            // A cancelled timer also completes, but with an error; only a real expiry counts.
            if (!error) finish({std::nullopt, "timed out"});
        });
        // An empty name would resolve to this machine; an unset server must fail like any other.
        if (host.empty())
            asio::post(io, [this] { finish({std::nullopt, "no server name"}); });
        else
            resolver.async_resolve(
                udp::v4(), host, std::to_string(port),
                [this](const asio::error_code& error, const udp::resolver::results_type& found) {
                    if (error || found.empty()) return fail(error, "no address");
                    connect(found.begin()->endpoint());
                });
        // Started last: run returns at once when nothing is queued, so the timer and the first
        // step must already be waiting.
        thread = std::thread([this] { io.run(); });
    }

    void connect(const udp::endpoint& server) {
        asio::error_code error;
        (void)socket.open(udp::v4(), error);
        if (!error) (void)socket.connect(server, error);
        if (error) return fail(error, {});
        socket.async_send(asio::buffer(packet), [this](const asio::error_code& sent, std::size_t) {
            if (sent) return fail(sent, {});
            receive();
        });
    }

    void receive() {
        socket.async_receive(asio::buffer(packet), [this](const asio::error_code& error, std::size_t size) {
            if (error) return fail(error, {});
            const std::optional<std::int64_t> time = readTransmitTime(packet.data(), size);
            finish({time, time ? "" : "the reply holds no time"});
        });
    }

    void fail(const asio::error_code& error, std::string_view otherwise) {
        finish({std::nullopt, error ? error.message() : std::string(otherwise)});
    }

    void finish(Result result) {
        // done doubles as the flag for an open query; it is emptied before the call, so a later
        // finish does nothing.
        if (!done) return;  // the time-out and the reply can both come due
        Done once = std::move(done);
        done = nullptr;
        io.stop();
        once(std::move(result));
    }
};

NtpQuery::NtpQuery(std::string host, int port, int timeoutMilliseconds, Done done)
    : exchange_(std::make_unique<Exchange>()) {
    // Set before start, because the thread may reach finish before this constructor returns.
    exchange_->done = std::move(done);
    exchange_->start(host, port, timeoutMilliseconds);
}

NtpQuery::~NtpQuery() {
    // The join waits for a handler or callback still running, so none outlives the Exchange it
    // points to. The callback must therefore not destroy the query, as the thread would join
    // itself.
    exchange_->io.stop();
    if (exchange_->thread.joinable()) exchange_->thread.join();
}

std::optional<std::int64_t> NtpQuery::readTransmitTime(const unsigned char* reply, std::size_t size) {
    if (size < packetSize) return std::nullopt;
    const std::uint64_t seconds = bigEndian32(reply + 40);
    const std::uint64_t fraction = bigEndian32(reply + 44);
    if (seconds == 0 && fraction == 0) return std::nullopt;
    // The fraction counts 2^-32 seconds: 0x80000000 gives 500 ms. The product stays below 2^42, so
    // 64 bits hold it.
    const std::uint64_t milliseconds = seconds * 1000 + ((fraction * 1000) >> 32);
    return static_cast<std::int64_t>(milliseconds) - secondsFrom1900To1970 * 1000;
}

}  // namespace zorbly
