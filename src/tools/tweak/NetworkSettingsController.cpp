/*
 * Carries settings values over TCP from the editor to a running game, and keeps them in a data
 * file that both sides load at startup. Outside the editor the controller listens and applies what
 * arrives; in the editor it connects as a client and sends nodes that changed. Socket callbacks
 * touch only the shared Link, while update() does the decoding, applying and sending. Startup must
 * gather the nodes before it loads the file, because records are matched to nodes by identifier.
 */
#include "tools/tweak/NetworkSettingsController.hpp"

#include <set>

#include "engine/platform/FileSystem.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"
#include "math/time/VVTime.hpp"
#include "toolkit/tweak/NetworkSettingsNode.hpp"
#include "tools/net/TcpClientConnection.hpp"
#include "tools/net/TcpServer.hpp"

namespace Tarnwick {

ENGINE_REGISTER(NetworkSettingsController);

/// What the socket threads share with the main thread.
struct NetworkSettingsController::Link {
    // Guards receivedBytes only; the atomics are used without it.
    std::mutex lock;
    std::deque<std::vector<std::uint8_t>> receivedBytes;
    std::atomic<float> lastDataReceivedTime = 0;
    std::atomic<bool> requiresSend = false;
    std::atomic<int> connections = 0;  // connections the editor's client has made

    /// A write completed: the editor may send again.
    void SendCompleteEvent() { requiresSend = true; }
    // The count rises before the flag, so a main thread that sees the flag set here also sees the
    // new connection and knows to resend.
    void ServerConnected() {
        ++connections;
        requiresSend = true;
    }
    void BytesReceived(std::size_t bytesRead, std::span<const std::uint8_t> bytes) {
        // Copied because the queue outlives this call, and before locking so that the lock is held
        // only for the push. bytesRead must not exceed the size of the span.
        std::vector<std::uint8_t> copy(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytesRead));
        {
            std::lock_guard guard(lock);
            receivedBytes.push_back(std::move(copy));
        }
        lastDataReceivedTime = VVTime::SecondsSinceStart();
    }
};

namespace {
// The text that asks the other end to save; handle() compares against it exactly.
constexpr const char* saveCommand = "SaveToDisk";
}

void NetworkSettingsController::describe(engine::Type<NetworkSettingsController>& type) {
    type.field<&NetworkSettingsController::stopAfterSecondsIfNoConnection>("stopAfterSecondsIfNoConnection")
        .field<&NetworkSettingsController::neverStopListening>("neverStopListening")
        .field<&NetworkSettingsController::targetIp>("targetIp")
        .field<&NetworkSettingsController::targetPort>("targetPort")
        .field<&NetworkSettingsController::dataFile>("dataFile")
        .operation<&NetworkSettingsController::SaveToDisk>("SaveToDisk")
        .operation<&NetworkSettingsController::SendAllNodes>("SendAllNodes")
        .operation<&NetworkSettingsController::AssertNodesAreUnique>("AssertNodesAreUnique");
}

// The callbacks hold their own reference to the Link, so it stays valid for them even if this
// controller goes first.
NetworkSettingsController::NetworkSettingsController() : link_(std::make_shared<Link>()) {}
NetworkSettingsController::~NetworkSettingsController() { cleanUp(); }

void NetworkSettingsController::start() { startRoutine(startUp()); }

// Runs once, a second after start. The file is loaded before the link opens, so values received
// later replace the stored ones. started_ is set last and keeps update() idle until everything is
// in place.
engine::Routine NetworkSettingsController::startUp() {
    co_await engine::seconds(1);
    if (!isActiveAndEnabled()) co_return;  // switched off meanwhile: it stays without a link
    isServer = !world().isEditor();
    gatherNodes();
    loadDataFile();
    std::shared_ptr<Link> link = link_;
    if (isServer) {
        tcpServer = std::make_unique<TcpServer>(targetPort);
        tcpServer->BytesReceivedEvent.Add([link](std::size_t bytesRead, std::span<const std::uint8_t> bytes,
                                                 EndPoint) { link->BytesReceived(bytesRead, bytes); });
        tcpServer->Start();
        // Idle time counts from here, not from zero. With a limit of 60 and a start at 100
        // seconds, a zero would make the first update see 100 idle seconds and stop.
        link->lastDataReceivedTime = VVTime::SecondsSinceStart();
    } else {
        tcpClient = std::make_unique<TcpClientConnection>(targetIp, targetPort, true);
        tcpClient->BytesDispatchedEvent.Add([link] { link->SendCompleteEvent(); });
        // A node changed before the connection stood is sent once it stands.
        tcpClient->ServerConnectedEvent.Add([link] { link->ServerConnected(); });
        tcpClient->Start();
        link->requiresSend = true;
    }
    started_ = true;
}

// Replaces the whole list. Nodes created afterwards are not in it until this runs again, and
// entries whose node is gone are skipped by the loops that use it.
void NetworkSettingsController::gatherNodes() {
    std::vector<NetworkSettingsNode*> found;
    world().findObjectsOfType(found);
    allNodes.assign(found.begin(), found.end());
    nodesGathered_ = true;
}

std::string NetworkSettingsController::dataPath() const {
    return world().platform().dataFolder + "/" + dataFile;
}

// A file that is missing, does not decode or holds a command instead of records leaves the nodes
// unchanged.
void NetworkSettingsController::loadDataFile() {
    engine::FileSystem& files = *world().platform().files;
    const std::string path = dataPath();
    if (!files.exists(path)) return;
    if (std::optional<std::string> bytes = files.read(path)) {
        auto message =
            SettingsCodec::decode({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()});
        if (message && std::holds_alternative<std::vector<NodeData>>(*message))
            apply(std::get<std::vector<NodeData>>(*message));
    }
    VDebug::Log("Finished deserializing data: " + dataFile);
}

// The first node with the record's identifier takes it and the search ends, so a second node with
// the same identifier gets nothing. A record without a node is dropped.
void NetworkSettingsController::apply(const std::vector<NodeData>& records) {
    for (const NodeData& record : records) {
        for (const engine::Ref<NetworkSettingsNode>& node : allNodes) {
            if (!node || node->Identifier() != record.nodeId) continue;
            try {
                node->Decode(record.data);
            } catch (const SettingsReadError&) {
                // A record that does not fit its node leaves the node as it was.
            }
            break;
        }
    }
}

// Each queue entry is decoded as one whole message. Bytes that do not decode, and texts other than
// the save command, are ignored.
void NetworkSettingsController::handle(const std::vector<std::uint8_t>& bytes) {
    std::optional<SettingsMessage> message = SettingsCodec::decode(bytes);
    if (!message) return;
    if (const auto* records = std::get_if<std::vector<NodeData>>(&*message))
        apply(*records);
    else if (std::get<std::string>(*message) == saveCommand)
        SaveToDisk();
}

// The server handles at most one message per call. The idle limit is checked only when the queue
// is empty, so waiting messages are applied before the controller removes itself.
void NetworkSettingsController::update() {
    if (!started_) return;
    if (isServer) {
        std::optional<std::vector<std::uint8_t>> next;
        {
            // The lock covers only taking the message out, so a socket thread need not wait while
            // nodes decode or a file is written.
            std::lock_guard guard(link_->lock);
            if (!link_->receivedBytes.empty()) {
                next = std::move(link_->receivedBytes.front());
                link_->receivedBytes.pop_front();
            }
        }
        if (next) {
            handle(*next);
        } else if (!neverStopListening && VVTime::SecondsSinceStart() - link_->lastDataReceivedTime >
                                              stopAfterSecondsIfNoConnection) {
            world().destroy(*this);
        }
        return;
    }
    // The flag stays set while no node has changed, so the nodes are checked again on each update
    // until there is something to send.
    if (link_->requiresSend && isConnected()) SendNodeData(false);
}

void NetworkSettingsController::SendNodeData(bool sendUnchangedNodes) {
    if (!tcpClient || !tcpClient->IsConnected()) return;
    // After a reconnection the device may have lost what the last connection carried (or started
    // again), so every node sent before goes again with its current values.
    const int connection = link_->connections;
    // Zero means no connection was seen yet. Going from 0 to 1 sends only changed nodes; going
    // from 1 to 2 also repeats those in sentNodes_.
    const bool reconnected = connection != connectionSeen_ && connectionSeen_ != 0;
    std::vector<NodeData> records;
    for (const engine::Ref<NetworkSettingsNode>& node : allNodes) {
        if (!node) continue;
        const bool resend = reconnected && sentNodes_.contains(node->Identifier());
        if (sendUnchangedNodes || resend || node->HasUpdated())
            records.push_back({node->Identifier(), node->Encode()});
    }
    // Stores the count read before the loop, so a connection made meanwhile still counts as new at
    // the next send.
    connectionSeen_ = connection;
    if (records.empty()) return;
    for (const NodeData& record : records) sentNodes_.insert(record.nodeId);
    // Cleared before the write begins, so the write's completion always sets it again.
    link_->requiresSend = false;
    tcpClient->Send(SettingsCodec::encode(records));
}

void NetworkSettingsController::SendSaveMessage() {
    if (tcpClient) tcpClient->Send(SettingsCodec::encode(std::string(saveCommand)));
}

// In the editor this first asks the device to save, then writes the editor's own values. The
// device arrives here through handle() as a server, so it does not send the command back.
void NetworkSettingsController::SaveToDisk() {
    if (!isServer) SendSaveMessage();
    if (!nodesGathered_) gatherNodes();
    // Every live node is written, changed or not, because the file is replaced as a whole.
    std::vector<NodeData> records;
    for (const engine::Ref<NetworkSettingsNode>& node : allNodes)
        if (node) records.push_back({node->Identifier(), node->Encode()});
    std::vector<std::uint8_t> bytes = SettingsCodec::encode(records);
    world().platform().files->replace(dataPath(), std::string(bytes.begin(), bytes.end()));
}

// Reads the file afresh for one node, which need not be in allNodes. The first record with its
// identifier decides, and a record that does not fit is not reported to the caller.
void NetworkSettingsController::LoadSpecificNode(NetworkSettingsNode& node) {
    std::optional<std::string> bytes = world().platform().files->read(dataPath());
    if (!bytes) return;
    auto message =
        SettingsCodec::decode({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()});
    if (!message || !std::holds_alternative<std::vector<NodeData>>(*message)) return;
    for (const NodeData& record : std::get<std::vector<NodeData>>(*message)) {
        if (record.nodeId != node.Identifier()) continue;
        try {
            node.Decode(record.data);
        } catch (const SettingsReadError&) {
        }
        return;
    }
}

// Logs only. For identifiers A, B, A it warns once, at the second A, the node that apply() would
// never reach.
void NetworkSettingsController::AssertNodesAreUnique() {
    if (!nodesGathered_) gatherNodes();
    std::set<std::string> seen;
    for (const engine::Ref<NetworkSettingsNode>& node : allNodes) {
        if (node && !seen.insert(node->Identifier()).second)
            VDebug::LogWarning("Two settings nodes share the identifier " + node->Identifier(), node);
    }
}

bool NetworkSettingsController::requiresSend() const { return link_->requiresSend; }
// Zero while there is no server: in the editor, before startup and after cleanUp().
std::uint16_t NetworkSettingsController::listeningPort() const { return tcpServer ? tcpServer->Port() : 0; }
bool NetworkSettingsController::isConnected() const { return tcpClient && tcpClient->IsConnected(); }

// May run repeatedly, since resetting an empty pointer does nothing; disabling, quitting,
// destroying and the destructor all rely on that. link_ is kept, so requiresSend() still works
// afterwards.
void NetworkSettingsController::cleanUp() {
    tcpServer.reset();  // each stops, and waits for a completion that is running
    tcpClient.reset();
}

void NetworkSettingsController::onDisable() { cleanUp(); }
void NetworkSettingsController::onApplicationQuit() { cleanUp(); }
void NetworkSettingsController::onDestroy() {
    cleanUp();
    SingletonComponent::onDestroy();
}

}  // namespace Tarnwick
