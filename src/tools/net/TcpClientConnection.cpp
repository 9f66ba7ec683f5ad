#include "tools/net/TcpClientConnection.hpp"

#include <asio.hpp>
#include <atomic>
#include <chrono>
#include <deque>
#include <vector>

#include "foundation/net/IoThread.hpp"

namespace Tarnwick {

using asio::ip::tcp;
using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;
using Socket = std::shared_ptr<tcp::socket>;

namespace {

constexpr std::chrono::milliseconds retryWait{100};

}  // namespace

/// Everything but the flags is touched on the I/O thread only.
struct TcpClientConnection::State : std::enable_shared_from_this<State> {
    State(TcpClientConnection& owner, std::string serverIp, int port, bool reconnect)
        : owner(owner), serverIp(std::move(serverIp)), port(port), automaticallyReconnect(reconnect) {}

    TcpClientConnection& owner;  // touched only while active: the owner stops before it goes
    IoThread thread;             // first in, last out: the socket and timer belong to its context
    const std::string serverIp;
    const int port;
    const bool automaticallyReconnect;
    std::atomic<bool> isActive = false;
    std::atomic<bool> isConnected = false;
    std::atomic<std::uint16_t> localPort = 0;
    Socket client;
    std::vector<std::uint8_t> readBuffer;
    EndPoint remote;
    std::deque<Bytes> writes;  // the first one is being written
    asio::steady_timer retry{thread.context()};
    std::uint64_t callerTurn = 0;  // moves on with every Start and Stop of the caller

    void callerStart();
    void callerStop();
    void start();
    void stop();
    void closeSocket();
    void attemptConnect(const Socket& socket);
    void connected(const Socket& socket, const asio::error_code& error);
    void reset();
    void readNextMessage(const Socket& socket);
    void read(const Socket& socket, const asio::error_code& error, std::size_t count);
    void disconnected();
    void send(const Bytes& bytes);
    void writeNext(const Socket& socket);
};

void TcpClientConnection::State::callerStart() {
    ++callerTurn;
    retry.cancel();
    start();
}

void TcpClientConnection::State::callerStop() {
    ++callerTurn;
    retry.cancel();
    stop();
}

void TcpClientConnection::State::start() {
    if (client) stop();  // the earlier socket must not linger
    isConnected = false;
    isActive = true;
    client = std::make_shared<tcp::socket>(thread.context());
    asio::error_code error;
    (void)client->open(tcp::v4(), error);
    tcp::socket::receive_buffer_size size;
    if (!error) (void)client->get_option(size, error);
    readBuffer.assign(error || size.value() <= 0 ? 65536 : static_cast<std::size_t>(size.value()), 0);
    attemptConnect(client);
}

void TcpClientConnection::State::stop() {
    isActive = false;
    closeSocket();
}

void TcpClientConnection::State::closeSocket() {
    isConnected = false;
    localPort = 0;
    writes.clear();
    if (!client) return;
    asio::error_code ignored;
    if (client->is_open()) (void)client->shutdown(tcp::socket::shutdown_both, ignored);
    (void)client->close(ignored);
    client.reset();
}

void TcpClientConnection::State::attemptConnect(const Socket& socket) {
    asio::error_code error;
    asio::ip::address address = asio::ip::make_address(serverIp, error);
    tcp::endpoint target{address, static_cast<asio::ip::port_type>(port)};
    if (!error && address.is_v4() && port >= 0 && port <= 65535) {
        socket->async_connect(target, [self = shared_from_this(), socket](const asio::error_code& failed) {
            self->connected(socket, failed);
        });
        return;
    }
    // A host name: look it up here, then retry like any failed attempt.
    tcp::resolver resolver(thread.context());
    auto found = resolver.resolve(tcp::v4(), serverIp, std::to_string(port), error);
    if (error || found.empty() || port < 0 || port > 65535) {
        asio::post(thread.context(), [self = shared_from_this(), socket] {
            self->connected(socket, asio::error::host_not_found);
        });
        return;
    }
    socket->async_connect(found.begin()->endpoint(),
                          [self = shared_from_this(), socket](const asio::error_code& failed) {
                              self->connected(socket, failed);
                          });
}

void TcpClientConnection::State::connected(const Socket& socket, const asio::error_code& error) {
    if (!socket->is_open()) return;
    if (error) {
        if (isActive && socket == client) reset();
        return;
    }
    if (socket != client || !isActive) return;
    asio::error_code failed;
    tcp::endpoint peer = socket->remote_endpoint(failed);
    remote = {peer.address().to_string(), peer.port()};
    localPort = socket->local_endpoint(failed).port();
    isConnected = true;
    owner.ServerConnectedEvent.RaiseQuietly();
    readNextMessage(socket);
}

void TcpClientConnection::State::reset() {
    // Close, wait and start again, unless the caller starts or stops it meanwhile, or it goes. The
    // connection stays active through the wait: only the caller's Stop ends it.
    closeSocket();
    retry.expires_after(retryWait);
    retry.async_wait([self = shared_from_this(), turn = callerTurn](const asio::error_code& error) {
        if (!error && turn == self->callerTurn) self->start();
    });
}

void TcpClientConnection::State::readNextMessage(const Socket& socket) {
    if (!isActive || socket != client) return;
    socket->async_read_some(asio::buffer(readBuffer), [self = shared_from_this(), socket](
                                                          const asio::error_code& error, std::size_t count) {
        self->read(socket, error, count);
    });
}

void TcpClientConnection::State::read(const Socket& socket, const asio::error_code& error,
                                      std::size_t count) {
    if (!isActive || socket != client) return;
    if (error || count == 0) {
        disconnected();
        return;
    }
    if (owner.BytesReceivedEvent.HasSubscribers())
        owner.BytesReceivedEvent.RaiseQuietly(count, std::span<const std::uint8_t>(readBuffer.data(), count),
                                              remote);
    readNextMessage(socket);
}

void TcpClientConnection::State::disconnected() {
    isConnected = false;
    std::uint64_t turn = callerTurn;
    owner.ServerDisconnectedEvent.RaiseQuietly();
    if (turn != callerTurn) return;  // a subscriber started or stopped it: that stands
    if (!automaticallyReconnect) return stop();
    closeSocket();  // and at once connect again, active all along
    start();
}

void TcpClientConnection::State::send(const Bytes& bytes) {
    if (!isActive || !isConnected || !client) return;
    writes.push_back(bytes);
    if (writes.size() == 1) writeNext(client);
}

void TcpClientConnection::State::writeNext(const Socket& socket) {
    const Bytes& bytes = writes.front();
    asio::async_write(*socket, asio::buffer(*bytes),
                      [self = shared_from_this(), socket, bytes](const asio::error_code& error, std::size_t) {
                          if (socket != self->client) return;  // stopped: its queue is gone
                          self->writes.pop_front();
                          if (!error && self->isActive) self->owner.BytesDispatchedEvent.RaiseQuietly();
                          if (socket == self->client && !self->writes.empty()) self->writeNext(socket);
                      });
}

TcpClientConnection::TcpClientConnection(std::string serverIp, int port, bool automaticallyReconnect)
    : state_(std::make_shared<State>(*this, std::move(serverIp), port, automaticallyReconnect)),
      automaticallyReconnect_(automaticallyReconnect) {}

TcpClientConnection::~TcpClientConnection() {
    Stop();
    state_->thread.finish();
}

void TcpClientConnection::Start() {
    state_->thread.runAndWait([state = state_.get()] { state->callerStart(); });
}

void TcpClientConnection::Stop() {
    state_->thread.runAndWait([state = state_.get()] { state->callerStop(); });
}

void TcpClientConnection::Send(std::span<const std::uint8_t> bytes) {
    if (!state_->isActive) return;
    auto copy = std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end());
    asio::post(state_->thread.context(), [state = state_, copy] { state->send(copy); });
}

void TcpClientConnection::Send(std::string_view bytes) {
    Send(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::uint16_t TcpClientConnection::Port() const { return state_->localPort; }
bool TcpClientConnection::IsConnected() const { return state_->isConnected; }
bool TcpClientConnection::IsActive() const { return state_->isActive; }

}  // namespace Tarnwick
