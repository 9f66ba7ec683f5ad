#include "foundation/net/UdpListener.hpp"

#include <array>
#include <asio.hpp>
#include <atomic>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace Tarnwick {

struct UdpListener::State : std::enable_shared_from_this<State> {
    asio::io_context io;
    asio::ip::udp::socket socket{io};
    std::array<std::uint8_t, 65536> buffer{};  // the largest datagram
    asio::ip::udp::endpoint sender;
    std::uint16_t port = 0;
    std::atomic<bool> stopped = false;
    std::thread thread;
    std::mutex startMutex;  // the thread begins once `thread` is assigned
    std::atomic<std::thread::id> ownThread;
    std::mutex handlersMutex;
    std::map<HandlerId, BytesReceived> handlers;
    HandlerId nextId = 1;

    void receive();
    void received(const asio::error_code& error, std::size_t count);
    void raise(std::size_t count);
    std::vector<BytesReceived> handlersNow();
    bool onOwnThread() const { return ownThread.load() == std::this_thread::get_id(); }
    void run();
};

namespace {

/// Errors that a peer causes (an earlier datagram met a closed port): the socket is still good.
bool peerError(const asio::error_code& error) {
    return error == asio::error::connection_refused || error == asio::error::connection_reset;
}

}  // namespace

void UdpListener::State::run() {
    {
        std::lock_guard started(startMutex);
        ownThread = std::this_thread::get_id();
    }
    io.run();
}

void UdpListener::State::receive() {
    socket.async_receive_from(asio::buffer(buffer), sender,
                              [self = shared_from_this()](const asio::error_code& error, std::size_t count) {
                                  self->received(error, count);
                              });
}

void UdpListener::State::received(const asio::error_code& error, std::size_t count) {
    if (stopped) return;
    if (!error) raise(count);
    if (!error || peerError(error)) receive();
}

void UdpListener::State::raise(std::size_t count) {
    UdpEndPoint from{sender.address().to_string(), sender.port()};
    std::span<const std::uint8_t> bytes(buffer.data(), count);
    for (const BytesReceived& handler : handlersNow()) {
        if (stopped) return;
        try {
            handler(count, bytes, from);
        } catch (...) {
            // A failing handler must not end the thread, nor the process with it.
        }
    }
}

std::vector<UdpListener::BytesReceived> UdpListener::State::handlersNow() {
    std::lock_guard lock(handlersMutex);
    std::vector<BytesReceived> now;
    for (const auto& [id, handler] : handlers) now.push_back(handler);
    return now;
}

UdpListener::UdpListener(int port) : state_(std::make_shared<State>()) {
    if (port < 0 || port > 65535)
        throw std::out_of_range("port " + std::to_string(port) + " is out of range");
    state_->socket.open(asio::ip::udp::v4());
    state_->socket.bind({asio::ip::address_v4::any(), static_cast<asio::ip::port_type>(port)});
    state_->port = state_->socket.local_endpoint().port();
}

UdpListener::~UdpListener() {
    Stop();
    // Destroyed by its own handler, the thread cannot wait for itself: it holds the state and ends.
    if (state_->onOwnThread()) {
        state_->thread.detach();
    } else if (state_->thread.joinable()) {
        state_->thread.join();
    }
}

std::uint16_t UdpListener::port() const { return state_->port; }

void UdpListener::Start() {
    if (state_->thread.joinable() || state_->stopped) return;
    std::lock_guard starting(state_->startMutex);
    state_->receive();
    state_->thread = std::thread([state = state_] { state->run(); });
}

void UdpListener::Stop() {
    if (state_->stopped.exchange(true)) return;
    asio::post(state_->io, [state = state_] {
        asio::error_code ignored;
        state->socket.close(ignored);
    });
    if (state_->onOwnThread()) return;  // the thread closes the socket once its handler returns
    if (state_->thread.joinable()) {
        state_->thread.join();
    } else {
        state_->io.run();  // never started: run the close here
    }
}

UdpListener::HandlerId UdpListener::AddBytesReceived(BytesReceived handler) {
    std::lock_guard lock(state_->handlersMutex);
    state_->handlers.emplace(state_->nextId, std::move(handler));
    return state_->nextId++;
}

void UdpListener::RemoveBytesReceived(HandlerId id) {
    std::lock_guard lock(state_->handlersMutex);
    state_->handlers.erase(id);
}

}  // namespace Tarnwick
