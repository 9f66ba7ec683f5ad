#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>

#include "foundation/net/NetEvent.hpp"

namespace Tarnwick {

/// Listens for TCP connections on one port of every IPv4 address of the machine and reports what
/// its clients do through events, raised on its own I/O thread. It frames nothing: each completed
/// read of a client is one `BytesReceivedEvent`, its bytes valid only during the call.
class TcpServer {
public:
    explicit TcpServer(int port);
    /// Stops, waiting for a completion that is running on the I/O thread.
    ~TcpServer();
    TcpServer(const TcpServer&) = delete;
    TcpServer& operator=(const TcpServer&) = delete;

    /// Binds and listens (port 0 takes a free one), then raises `ServerStartedEvent`, or
    /// `ServerFailedToStartEvent` with the error when the port cannot be had.
    void Start();
    /// Closes every client and the listening socket; raises no `ClientDisconnectedEvent`. No event
    /// is raised after it returns, unless it is called from a handler. May be started again.
    void Stop();
    /// Writes the bytes to every client, or only to those whose remote end point is `to`. Writes to
    /// one client keep the order of the calls; each completed one raises `BytesDispatchedEvent`.
    void Send(std::span<const std::uint8_t> bytes, const std::optional<EndPoint>& to = std::nullopt);
    void Send(std::string_view bytes, const std::optional<EndPoint>& to = std::nullopt);

    /// The bound port; 0 while not listening.
    std::uint16_t Port() const;
    std::size_t NumClients() const;
    bool IsActive() const;

    NetEvent<std::size_t, std::span<const std::uint8_t>, EndPoint> BytesReceivedEvent;
    NetEvent<> BytesDispatchedEvent;
    NetEvent<TcpServer*> ServerStartedEvent;
    NetEvent<TcpServer*, std::error_code> ServerFailedToStartEvent;
    /// With the client's remote end point.
    NetEvent<EndPoint> ClientConnectedEvent;
    NetEvent<EndPoint> ClientDisconnectedEvent;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace Tarnwick
