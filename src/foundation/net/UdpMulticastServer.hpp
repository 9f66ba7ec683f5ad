#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace Tarnwick {

/// A fan-out UDP sender: each datagram goes to every end point, in the order they were added,
/// through one `UdpSender` each, so sending never waits and never fails the caller.
class UdpMulticastServer {
public:
    UdpMulticastServer();
    /// Waits for the datagrams already handed over to be sent.
    ~UdpMulticastServer();
    UdpMulticastServer(const UdpMulticastServer&) = delete;
    UdpMulticastServer& operator=(const UdpMulticastServer&) = delete;

    /// Aims one more sender at an IPv4 address in dotted decimal; throws std::invalid_argument for
    /// a text that is no such address and std::out_of_range for a port outside 0 to 65535.
    void AddEndPoint(const std::string& ip, int port);
    void Start() {}
    /// Datagrams keep their order at each end point; a failed send is dropped.
    void Send(std::string_view bytes);
    void Stop() {}

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace Tarnwick
