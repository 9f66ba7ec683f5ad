/*
 * Runs two small servers on the loopback, each with a thread of its own that the constructor
 * starts and the destructor stops and joins. The UDP one polls its socket, counts each datagram
 * and replies as a few atomics tell it, so a test can change the answer while it runs. The HTTP
 * one hands out a body and status that a mutex keeps together. Both take their port from the
 * system, so a test has to ask for it through port() or url().
 */
#pragma once
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zorbly::testing {

/// A time server on a free UDP port of 127.0.0.1 that checks each request and answers as told.
class FakeNtpServer {
public:
    // A shortReply stops at 44 bytes, a zeroTime leaves the transmit time at zero, and silence
    // still counts the request but sends nothing.
    enum class Answer { good, shortReply, zeroTime, silence };

    FakeNtpServer() {
        socket_ = ::socket(AF_INET, SOCK_DGRAM, 0);
        // The port stays 0, which lets bind pick a free one; getsockname then reads back which.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t size = sizeof address;
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~FakeNtpServer() {
        // Set before the join, or serve() would never leave its loop. The socket is closed after
        // the join, so the thread never uses a closed descriptor.
        stop_ = true;
        thread_.join();
        ::close(socket_);
    }

    int port() const { return port_; }
    std::atomic<Answer> answer{Answer::good};
    /// The transmit time to send, in milliseconds since 1970.
    std::atomic<std::int64_t> unixMilliseconds{0};
    /// Requests that were 48 bytes and began with 0x1B, and those that were not.
    std::atomic<int> goodRequests{0};
    std::atomic<int> badRequests{0};

private:
    void serve() {
        while (!stop_) {
            pollfd wait{socket_, POLLIN, 0};
            // The wait ends after 10 ms without a request, so that stop_ is looked at again.
            if (::poll(&wait, 1, 10) <= 0) continue;
            std::array<unsigned char, 128> packet{};
            sockaddr_in from{};
            socklen_t size = sizeof from;
            // The buffer is larger than 48 bytes, so an overlong request shows its length instead
            // of being cut to a valid one.
            const ssize_t got = ::recvfrom(socket_, packet.data(), packet.size(), 0,
                                           reinterpret_cast<sockaddr*>(&from), &size);
            const bool wellFormed = got == 48 && packet[0] == 0x1B;
            // Counted before the reply goes out, so a test that has its answer also finds the
            // count raised.
            ++(wellFormed ? goodRequests : badRequests);
            reply(packet, from);
        }
    }

    void reply(std::array<unsigned char, 128>& packet, const sockaddr_in& to) {
        // Read once, so that one reply follows one setting even if the test changes it meanwhile.
        const Answer now = answer;
        if (now == Answer::silence) return;
        packet.fill(0);
        packet[0] = 0x1C;  // version 3, server
        // NTP counts from 1900, so the seconds from there to 1970 are added. With unixMilliseconds
        // at 1500, seconds becomes 2208988801 and 500 ms are left for the fraction.
        const std::int64_t ms = unixMilliseconds + 2'208'988'800'000LL;
        const auto seconds = static_cast<std::uint32_t>(ms / 1000);
        // The division rounds down, and the 1 added makes up for it: 1 ms gives 4294967, which
        // converts back to just under 1 ms and would be cut to 0, while 4294968 gives 1.
        const auto fraction = static_cast<std::uint32_t>(((ms % 1000) << 32) / 1000 + 1);
        if (now != Answer::zeroTime) {
            writeBigEndian(&packet[40], seconds);
            writeBigEndian(&packet[44], fraction);
        }
        const std::size_t length = now == Answer::shortReply ? 44 : 48;
        ::sendto(socket_, packet.data(), length, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }

    static void writeBigEndian(unsigned char* at, std::uint32_t value) {
        // Fills from the last byte back, lowest bits first: 0x01020304 is stored as 01 02 03 04.
        for (int i = 3; i >= 0; --i, value >>= 8) at[i] = static_cast<unsigned char>(value & 0xFF);
    }

    int socket_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

/// An HTTP time service on a free port of 127.0.0.1: answers GET /time with `body` and `status`.
class FakeTimeService {
public:
    FakeTimeService() {
        server_.Get("/time", [this](const httplib::Request&, httplib::Response& response) {
            ++requests;
            // Held over both reads, so a response never pairs the body of one answer() with the
            // status of another.
            std::lock_guard lock(mutex_);
            response.status = status_;
            response.set_content(body_, "text/plain");
        });
        // Bound here and not on the thread, so that url() has its port once the constructor
        // returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop that comes before the server runs is lost, and the join would wait for ever.
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~FakeTimeService() {
        server_.stop();
        thread_.join();
    }

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/time"; }
    // Takes effect for requests handled afterwards; a call without a status sets it back to 200.
    void answer(std::string body, int status = 200) {
        std::lock_guard lock(mutex_);
        body_ = std::move(body);
        status_ = status;
    }
    std::atomic<int> requests{0};

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::string body_;
    int status_ = 200;
};

}  // namespace zorbly::testing
