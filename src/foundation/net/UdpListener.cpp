#include "foundation/net/UdpListener.hpp"

#include <array>
#include <asio.hpp>
#include <atomic>
#include <stdexcept>
#include <system_error>

#include "foundation/net/IoThread.hpp"

namespace Tarnwick {

using Socket = std::shared_ptr<asio::ip::udp::socket>;

/// Everything but the flag and the event is touched on the I/O thread only, once started.
struct UdpListener::State : std::enable_shared_from_this<State> {
    IoThread thread;  // first in, last out: the socket belongs to its context
    Socket client;
    std::array<std::uint8_t, 65536> buffer{};  // the largest datagram
    asio::ip::udp::endpoint sender;
    std::atomic<std::uint16_t> port = 0;
    std::atomic<bool> isActive = false;
    NetEvent<std::size_t, std::span<const std::uint8_t>, UdpEndPoint> bytesReceived;

    void bind() {
        auto socket = std::make_shared<asio::ip::udp::socket>(thread.context());
        socket->open(asio::ip::udp::v4());
        socket->bind({asio::ip::address_v4::any(), port.load()});
        port = socket->local_endpoint().port();
        client = std::move(socket);
    }
    void receive(const Socket& socket);
    void received(const Socket& socket, const asio::error_code& error, std::size_t count);
};

namespace {

/// Errors that a peer causes (an earlier datagram met a closed port): the socket is still good.
bool peerError(const asio::error_code& error) {
    return error == asio::error::connection_refused || error == asio::error::connection_reset;
}

}  // namespace

void UdpListener::State::receive(const Socket& socket) {
    socket->async_receive_from(
        asio::buffer(buffer), sender,
        [self = shared_from_this(), socket](const asio::error_code& error, std::size_t count) {
            self->received(socket, error, count);
        });
}

void UdpListener::State::received(const Socket& socket, const asio::error_code& error, std::size_t count) {
    if (!isActive || socket != client) return;
    // With no subscriber the datagram is dropped; a failing subscriber must not end the thread.
    if (!error && bytesReceived.HasSubscribers())
        bytesReceived.RaiseQuietly(count, std::span<const std::uint8_t>(buffer.data(), count),
                                   UdpEndPoint{sender.address().to_string(), sender.port()});
    if (isActive && socket == client && (!error || peerError(error))) receive(socket);
}

UdpListener::UdpListener(int port) : state_(std::make_shared<State>()) {
    if (port < 0 || port > 65535)
        throw std::out_of_range("port " + std::to_string(port) + " is out of range");
    state_->port = static_cast<std::uint16_t>(port);
    state_->bind();  // nothing runs on the thread yet
}

UdpListener::~UdpListener() {
    Stop();
    state_->thread.finish();
}

std::uint16_t UdpListener::port() const { return state_->port; }

void UdpListener::Start() {
    state_->thread.runAndWait([state = state_.get()] {
        if (state->isActive) return;
        try {
            if (!state->client) state->bind();
        } catch (const std::system_error&) {
            return;  // the port was taken meanwhile: it stays idle
        }
        state->isActive = true;
        state->receive(state->client);
    });
}

void UdpListener::Stop() {
    state_->thread.runAndWait([state = state_.get()] {
        state->isActive = false;
        if (!state->client) return;
        asio::error_code ignored;
        (void)state->client->close(ignored);
        state->client.reset();
    });
}

UdpListener::HandlerId UdpListener::AddBytesReceived(BytesReceived handler) {
    return state_->bytesReceived.Add(std::move(handler));
}

void UdpListener::RemoveBytesReceived(HandlerId id) { state_->bytesReceived.Remove(id); }

}  // namespace Tarnwick
