#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "foundation/net/NetEvent.hpp"

namespace Tarnwick {

/// Where a datagram came from.
using UdpEndPoint = EndPoint;

/// Receives the datagrams sent to one UDP port on every address of the machine and hands each to
/// the handlers of its event, on a thread of its own, one call per datagram.
class UdpListener {
public:
    using BytesReceived = std::function<void(std::size_t count, std::span<const std::uint8_t> bytes,
                                             const UdpEndPoint& sender)>;
    using HandlerId = std::uint64_t;

    /// Binds the port at once (0 takes any free one), so that its port is known before `Start`.
    /// Throws std::system_error when the port cannot be bound.
    explicit UdpListener(int port);
    /// Stops, and waits for a handler that is running on another thread.
    ~UdpListener();
    UdpListener(const UdpListener&) = delete;
    UdpListener& operator=(const UdpListener&) = delete;

    /// The port it listens on.
    std::uint16_t port() const;
    std::uint16_t Port() const { return port(); }
    /// Begins receiving; after a `Stop` it binds a new socket to the same port.
    void Start();
    /// Closes the socket; no handler is called after it returns, unless it is called from one.
    void Stop();

    /// The event BytesReceivedEvent: handlers are called in the order they were added.
    HandlerId AddBytesReceived(BytesReceived handler);
    void RemoveBytesReceived(HandlerId id);

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace Tarnwick
