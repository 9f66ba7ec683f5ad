/*
 * Keeps one sender per end point and hands each datagram to all of them under a lock, so
 * concurrent calls cannot interleave differently at different end points.
 */
#include "foundation/net/UdpMulticastServer.hpp"

#include <mutex>
#include <vector>

#include "foundation/net/UdpSender.hpp"

namespace Tarnwick {

struct UdpMulticastServer::State {
    std::mutex mutex;  // guards `connections`, which the caller's thread grows
    std::vector<std::unique_ptr<UdpSender>> connections;
};

UdpMulticastServer::UdpMulticastServer() : state_(std::make_unique<State>()) {}

UdpMulticastServer::~UdpMulticastServer() = default;

void UdpMulticastServer::AddEndPoint(const std::string& ip, int port) {
    // Built before locking: a bad address or port throws here and leaves the list unchanged.
    auto sender = std::make_unique<UdpSender>(ip, port);
    std::lock_guard lock(state_->mutex);
    state_->connections.push_back(std::move(sender));
}

void UdpMulticastServer::Send(std::string_view bytes) {
    std::lock_guard lock(state_->mutex);
    if (state_->connections.empty()) return;
    // Each sender's pending send shares ownership.
    auto shared = std::make_shared<const std::string>(bytes);  // one copy for the whole fan-out
    for (const auto& sender : state_->connections) sender->Send(shared);
}

}  // namespace Tarnwick
