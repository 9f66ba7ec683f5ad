#include "tools/net/TcpServer.hpp"

#include <algorithm>
#include <asio.hpp>
#include <atomic>
#include <deque>
#include <mutex>
#include <vector>

#include "foundation/net/IoThread.hpp"

namespace Tarnwick {

using asio::ip::tcp;
using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;

namespace {

/// One accepted connection. All but the record's place in the list is touched on the I/O thread only.
struct ConnectedClient {
    explicit ConnectedClient(tcp::socket accepted) : client(std::move(accepted)) {}

    tcp::socket client;
    std::vector<std::uint8_t> buffer;  // reused for every read
    EndPoint remote;
    std::deque<Bytes> writes;  // the first one is being written
};

}  // namespace

struct TcpServer::State : std::enable_shared_from_this<State> {
    State(TcpServer& owner, int port) : owner(owner), port(port) {}

    TcpServer& owner;  // touched only while active: the owner stops before it goes
    IoThread thread;   // first in, last out: the sockets below belong to its context
    const int port;
    std::atomic<bool> isActive = false;
    std::atomic<std::uint16_t> boundPort = 0;
    std::unique_ptr<tcp::acceptor> listener;
    std::uint64_t listenerGeneration = 0;
    mutable std::mutex clientsMutex;
    std::vector<std::shared_ptr<ConnectedClient>> connectedClients;

    void start();
    void stop();
    void acceptNextClient(std::uint64_t generation);
    void accepted(std::uint64_t generation, const asio::error_code& error, tcp::socket socket);
    void readNext(const std::shared_ptr<ConnectedClient>& client);
    void read(const std::shared_ptr<ConnectedClient>& client, const asio::error_code& error,
              std::size_t count);
    bool isListed(const std::shared_ptr<ConnectedClient>& client) const;
    void clientDisconnected(const std::shared_ptr<ConnectedClient>& client);
    void send(const Bytes& bytes, const std::optional<EndPoint>& to);
    void writeNext(const std::shared_ptr<ConnectedClient>& client);
};

void TcpServer::State::start() {
    if (isActive) return;
    isActive = true;
    ++listenerGeneration;
    listener = std::make_unique<tcp::acceptor>(thread.context());
    asio::error_code error;
    if (port < 0 || port > 65535) error = asio::error::invalid_argument;
    if (!error) (void)listener->open(tcp::v4(), error);
    if (!error) (void)listener->set_option(tcp::acceptor::reuse_address(true), error);
    if (!error)
        (void)listener->bind({asio::ip::address_v4::any(), static_cast<asio::ip::port_type>(port)}, error);
    if (!error) (void)listener->listen(asio::socket_base::max_listen_connections, error);
    if (error) {
        asio::error_code ignored;
        (void)listener->close(ignored);
        listener.reset();
        owner.ServerFailedToStartEvent.RaiseQuietly(&owner, error);
        return;
    }
    boundPort = listener->local_endpoint(error).port();
    owner.ServerStartedEvent.RaiseQuietly(&owner);
    acceptNextClient(listenerGeneration);
}

// The listener closes first: a client that sees its connection close and calls again at once
// must be refused, not taken into the listener's queue of a server about to go and dropped there.
void TcpServer::State::stop() {
    isActive = false;
    if (listener) {
        asio::error_code ignored;
        (void)listener->close(ignored);
        listener.reset();
    }
    {
        std::lock_guard lock(clientsMutex);
        for (const auto& connected : connectedClients) {
            asio::error_code ignored;
            (void)connected->client.close(ignored);
        }
        connectedClients.clear();
    }
    ++listenerGeneration;
    boundPort = 0;
}

void TcpServer::State::acceptNextClient(std::uint64_t generation) {
    if (!isActive || !listener || generation != listenerGeneration) return;
    listener->async_accept(
        [self = shared_from_this(), generation](const asio::error_code& error, tcp::socket socket) {
            self->accepted(generation, error, std::move(socket));
        });
}

void TcpServer::State::accepted(std::uint64_t generation, const asio::error_code& error, tcp::socket socket) {
    if (!isActive || generation != listenerGeneration || !listener || !listener->is_open()) {
        asio::error_code ignored;
        (void)socket.close(ignored);
        return;
    }
    if (!error) {
        auto client = std::make_shared<ConnectedClient>(std::move(socket));
        asio::error_code failed;
        tcp::socket::receive_buffer_size size;
        (void)client->client.get_option(size, failed);
        client->buffer.resize(failed || size.value() <= 0 ? 65536 : static_cast<std::size_t>(size.value()));
        tcp::endpoint remote = client->client.remote_endpoint(failed);
        if (!failed) {
            client->remote = {remote.address().to_string(), remote.port()};
            {
                std::lock_guard lock(clientsMutex);
                connectedClients.push_back(client);
            }
            owner.ClientConnectedEvent.RaiseQuietly(client->remote);
            readNext(client);
        }
    }
    acceptNextClient(generation);
}

void TcpServer::State::readNext(const std::shared_ptr<ConnectedClient>& client) {
    if (!isActive || !isListed(client)) return;
    client->client.async_read_some(
        asio::buffer(client->buffer),
        [self = shared_from_this(), client](const asio::error_code& error, std::size_t count) {
            self->read(client, error, count);
        });
}

void TcpServer::State::read(const std::shared_ptr<ConnectedClient>& client, const asio::error_code& error,
                            std::size_t count) {
    if (!isActive || !isListed(client)) return;
    if (error || count == 0) {
        clientDisconnected(client);
        return;
    }
    if (owner.BytesReceivedEvent.HasSubscribers()) {
        try {
            owner.BytesReceivedEvent.Raise(count, std::span<const std::uint8_t>(client->buffer.data(), count),
                                           client->remote);
        } catch (...) {
            return;  // a failing subscriber ends the reading of this client, which stays listed
        }
    }
    readNext(client);
}

bool TcpServer::State::isListed(const std::shared_ptr<ConnectedClient>& client) const {
    std::lock_guard lock(clientsMutex);
    return std::find(connectedClients.begin(), connectedClients.end(), client) != connectedClients.end();
}

void TcpServer::State::clientDisconnected(const std::shared_ptr<ConnectedClient>& client) {
    {
        std::lock_guard lock(clientsMutex);
        std::erase(connectedClients, client);
    }
    asio::error_code ignored;
    (void)client->client.close(ignored);
    owner.ClientDisconnectedEvent.RaiseQuietly(client->remote);
}

void TcpServer::State::send(const Bytes& bytes, const std::optional<EndPoint>& to) {
    if (!isActive) return;
    std::lock_guard lock(clientsMutex);
    for (const auto& client : connectedClients) {
        if (to && client->remote != *to) continue;
        client->writes.push_back(bytes);
        if (client->writes.size() == 1) writeNext(client);
    }
}

void TcpServer::State::writeNext(const std::shared_ptr<ConnectedClient>& client) {
    const Bytes& bytes = client->writes.front();
    asio::async_write(client->client, asio::buffer(*bytes),
                      [self = shared_from_this(), client, bytes](const asio::error_code& error, std::size_t) {
                          client->writes.pop_front();
                          if (!self->isActive) return;
                          // Our own close is no dispatch; any other failure is the peer's, and ignored.
                          if (error != asio::error::operation_aborted)
                              self->owner.BytesDispatchedEvent.RaiseQuietly();
                          if (!client->writes.empty() && client->client.is_open()) self->writeNext(client);
                      });
}

TcpServer::TcpServer(int port) : state_(std::make_shared<State>(*this, port)) {}

TcpServer::~TcpServer() {
    Stop();
    state_->thread.finish();
}

void TcpServer::Start() {
    state_->thread.runAndWait([state = state_.get()] { state->start(); });
}

void TcpServer::Stop() {
    state_->thread.runAndWait([state = state_.get()] { state->stop(); });
}

void TcpServer::Send(std::span<const std::uint8_t> bytes, const std::optional<EndPoint>& to) {
    // One copy, shared by every client's write, keeps the bytes alive until the last write ends.
    auto copy = std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end());
    asio::post(state_->thread.context(), [state = state_, copy, to] { state->send(copy, to); });
}

void TcpServer::Send(std::string_view bytes, const std::optional<EndPoint>& to) {
    Send(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), to);
}

std::uint16_t TcpServer::Port() const { return state_->boundPort; }

std::size_t TcpServer::NumClients() const {
    std::lock_guard lock(state_->clientsMutex);
    return state_->connectedClients.size();
}

bool TcpServer::IsActive() const { return state_->isActive; }

}  // namespace Tarnwick
