#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "foundation/net/NetEvent.hpp"

namespace Tarnwick {

/// Sends datagrams to one IPv4 end point from a thread of its own: a send never waits, datagrams
/// keep their order, and a failed one is dropped.
class UdpSender {
public:
    /// Throws std::invalid_argument for a text that is no IPv4 address in dotted decimal and
    /// std::out_of_range for a port outside 0 to 65535.
    UdpSender(const std::string& targetIp, int targetPort);
    /// Waits for the datagrams already handed over to be sent, raising no more events.
    ~UdpSender();
    UdpSender(const UdpSender&) = delete;
    UdpSender& operator=(const UdpSender&) = delete;

    void Send(std::string_view bytes);
    /// Sends bytes that other senders share.
    void Send(std::shared_ptr<const std::string> bytes);
    /// The target port.
    std::uint16_t Port() const { return port_; }

    /// After each send, on the sender's thread: the error, or none when it went out.
    NetEvent<std::error_code> OnSendComplete;

private:
    struct State;
    std::shared_ptr<State> state_;
    std::uint16_t port_;
};

}  // namespace Tarnwick
