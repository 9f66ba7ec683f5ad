#include "foundation/net/UdpMulticastServer.hpp"

#include <asio.hpp>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace Tarnwick {

namespace {

/// One socket aimed at one end point.
struct Target {
    asio::ip::udp::socket socket;
    asio::ip::udp::endpoint endpoint;
};

using Targets = std::vector<std::shared_ptr<Target>>;

}  // namespace

struct UdpMulticastServer::State {
    asio::io_context io;
    asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(io);
    std::mutex mutex;  // guards `targets`, which the caller's thread grows
    Targets targets;
    std::thread thread;

    Targets snapshot() {
        std::lock_guard lock(mutex);
        return targets;
    }
};

UdpMulticastServer::UdpMulticastServer() : state_(std::make_unique<State>()) {
    state_->thread = std::thread([state = state_.get()] { state->io.run(); });
}

UdpMulticastServer::~UdpMulticastServer() {
    state_->work.reset();
    state_->thread.join();
}

void UdpMulticastServer::AddEndPoint(const std::string& ip, int port) {
    asio::error_code error;
    asio::ip::address_v4 address = asio::ip::make_address_v4(ip, error);
    if (error) throw std::invalid_argument("\"" + ip + "\" is not an IPv4 address");
    if (port < 0 || port > 65535)
        throw std::out_of_range("port " + std::to_string(port) + " is out of range");
    auto target = std::make_shared<Target>(
        Target{asio::ip::udp::socket(state_->io), {address, static_cast<asio::ip::port_type>(port)}});
    target->socket.open(asio::ip::udp::v4(), error);
    std::lock_guard lock(state_->mutex);
    state_->targets.push_back(std::move(target));
}

void UdpMulticastServer::Send(std::string_view bytes) {
    // One thread runs the handlers in the order they were posted, so datagrams keep theirs.
    asio::post(state_->io, [targets = state_->snapshot(), datagram = std::string(bytes)] {
        for (const auto& target : targets) {
            asio::error_code ignored;
            target->socket.send_to(asio::buffer(datagram), target->endpoint, 0, ignored);
        }
    });
}

}  // namespace Tarnwick
