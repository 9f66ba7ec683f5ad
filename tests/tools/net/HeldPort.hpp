#pragma once
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>

namespace Tarnwick::testing_net {

/// A port kept for one test while no server of the test listens on it. A socket bound with address
/// reuse and never listening holds it: a connection to it is refused, no other socket of the machine
/// can bind it or take it as its own end of a connection (so a client that retries can never meet
/// itself there), and our servers, which bind with address reuse too, may listen on it and stop and
/// start again on it at any time. A port that a probe only found free, by contrast, can be taken by
/// anyone as soon as the probe lets it go.
class HeldPort {
public:
    HeldPort() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        const int on = 1;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_ANY);
        socklen_t length = sizeof address;
        if (socket_ < 0 || ::setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
            ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            if (socket_ >= 0) ::close(socket_);
            throw std::runtime_error("no port could be held");
        }
        port_ = ntohs(address.sin_port);
    }
    ~HeldPort() { ::close(socket_); }
    HeldPort(const HeldPort&) = delete;
    HeldPort& operator=(const HeldPort&) = delete;

    std::uint16_t port() const { return port_; }

private:
    int socket_;
    std::uint16_t port_ = 0;
};

}  // namespace Tarnwick::testing_net
