// A time reply of any bytes, to the game's trusted clock as it boots. The first byte picks the
// source: even, the rest is a time server's UDP reply to a real query over loopback; odd, the rest
// is the body of the HTTP time service's answer. Either way the exchange ends (a time is taken or
// the attempt fails), and the clock reads afterwards.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzWorld.hpp"
#include "services/time/CloudTime.hpp"

namespace {

/// A time server on a free UDP port of 127.0.0.1, answered by hand.
class TimeServer {
public:
    TimeServer() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            std::abort();
        port_ = ntohs(address.sin_port);
    }
    int port() const { return port_; }
    /// Waits for the query and answers it with `reply`; false when none came.
    bool answer(const std::uint8_t* reply, std::size_t size) const {
        pollfd wait{socket_, POLLIN, 0};
        if (::poll(&wait, 1, 5000) <= 0) return false;
        std::array<unsigned char, 512> query{};
        sockaddr_in from{};
        socklen_t length = sizeof from;
        if (::recvfrom(socket_, query.data(), query.size(), 0, reinterpret_cast<sockaddr*>(&from), &length) <
            0)
            return false;
        ::sendto(socket_, reply, size, 0, reinterpret_cast<const sockaddr*>(&from), length);
        return true;
    }

private:
    int socket_ = ::socket(AF_INET, SOCK_DGRAM, 0);
    int port_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const TimeServer server;
    const bool udp = data[0] % 2 == 0;
    const std::uint8_t* reply = data + 1;
    const std::size_t replySize = size - 1;
    fuzzing::FuzzWorld fuzzed([&](engine::Platform& platform) {
        platform.web = std::make_shared<fuzzing::AnsweringWebClient>(
            udp ? std::string() : std::string(reinterpret_cast<const char*>(reply), replySize));
    });
    zorbly::CloudTime& clock = zorbly::CloudTime::instance();
    clock.ntpPort = server.port();
    clock.ntpTimeoutMilliseconds = 2000;
    if (udp) {
        zorbly::CloudTime::Bootstrap({"127.0.0.1"}, "");
        // On a loaded machine the query's thread may not get its turn in time; the exchange must
        // then still end, by its own time-out.
        if (!server.answer(reply, replySize)) std::fputs("time_reply: no query came in time\n", stderr);
    } else {
        zorbly::CloudTime::Bootstrap({}, "http://127.0.0.1:9/time");
    }
    if (!fuzzed.stepUntil([&clock] { return !clock.isCurrentlyChecking(); })) {
        std::fputs("time_reply: the exchange never ended\n", stderr);
        std::abort();
    }
    (void)zorbly::CloudTime::UtcTime();
    (void)zorbly::CloudTime::IsReady();
    return 0;
}
