#include "foundation/net/UdpSender.hpp"

#include <asio.hpp>
#include <atomic>
#include <stdexcept>

#include "foundation/net/IoThread.hpp"

namespace Tarnwick {

struct UdpSender::State : std::enable_shared_from_this<State> {
    explicit State(UdpSender& owner) : owner(owner) {}

    UdpSender& owner;  // touched only while it lives
    IoThread thread;   // first in, last out: the socket belongs to its context
    asio::ip::udp::socket sock{thread.context()};
    asio::ip::udp::endpoint ep;
    std::atomic<bool> ownerGone = false;

    void send(std::shared_ptr<const std::string> bytes) {
        sock.async_send_to(asio::buffer(*bytes), ep,
                           [self = shared_from_this(), bytes](const asio::error_code& error, std::size_t) {
                               if (!self->ownerGone) self->owner.OnSendComplete.RaiseQuietly(error);
                           });
    }
};

UdpSender::UdpSender(const std::string& targetIp, int targetPort) {
    asio::error_code error;
    asio::ip::address_v4 address = asio::ip::make_address_v4(targetIp, error);
    if (error) throw std::invalid_argument("\"" + targetIp + "\" is not an IPv4 address");
    if (targetPort < 0 || targetPort > 65535)
        throw std::out_of_range("port " + std::to_string(targetPort) + " is out of range");
    port_ = static_cast<std::uint16_t>(targetPort);
    state_ = std::make_shared<State>(*this);
    state_->ep = {address, port_};
    (void)state_->sock.open(asio::ip::udp::v4(), error);  // a socket that will not open drops every send
}

UdpSender::~UdpSender() {
    state_->ownerGone = true;
    state_->thread.finish();
}

void UdpSender::Send(std::string_view bytes) { Send(std::make_shared<const std::string>(bytes)); }

void UdpSender::Send(std::shared_ptr<const std::string> bytes) {
    // One thread begins the sends in the order they were handed over.
    asio::post(state_->thread.context(), [state = state_, bytes = std::move(bytes)] { state->send(bytes); });
}

}  // namespace Tarnwick
