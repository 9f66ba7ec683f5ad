#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "foundation/net/NetEvent.hpp"

namespace Tarnwick {

/// One TCP connection to a server: it retries every 100 ms until it is connected, and after a
/// loss connects again when `AutomaticallyReconnect`. Events are raised on its own I/O thread; it
/// frames nothing, so each completed read is one `BytesReceivedEvent`, its bytes valid only during
/// the call.
class TcpClientConnection {
public:
    TcpClientConnection(std::string serverIp, int port, bool automaticallyReconnect = true);
    /// Stops, waiting for a completion that is running on the I/O thread.
    ~TcpClientConnection();
    TcpClientConnection(const TcpClientConnection&) = delete;
    TcpClientConnection& operator=(const TcpClientConnection&) = delete;

    /// Begins connecting with a new socket.
    void Start();
    /// Closes the connection and ends the retries; raises no `ServerDisconnectedEvent`. No event is
    /// raised after it returns, unless it is called from a handler.
    void Stop();
    /// Writes a copy of the bytes once connected; a send before that is dropped. Writes keep the
    /// order of the calls; each completed one raises `BytesDispatchedEvent`.
    void Send(std::span<const std::uint8_t> bytes);
    void Send(std::string_view bytes);

    /// The local port of the current socket; 0 without one.
    std::uint16_t Port() const;
    bool IsConnected() const;
    /// True from `Start` until `Stop`, through the waits between attempts; a loss without
    /// `AutomaticallyReconnect` stops it too.
    bool IsActive() const;
    bool AutomaticallyReconnect() const { return automaticallyReconnect_; }

    NetEvent<std::size_t, std::span<const std::uint8_t>, EndPoint> BytesReceivedEvent;
    NetEvent<> BytesDispatchedEvent;
    NetEvent<> ServerConnectedEvent;
    NetEvent<> ServerDisconnectedEvent;

private:
    struct State;
    std::shared_ptr<State> state_;
    bool automaticallyReconnect_;
};

}  // namespace Tarnwick
