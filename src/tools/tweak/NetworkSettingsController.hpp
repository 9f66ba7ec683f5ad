#pragma once
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "foundation/singletons/SingletonComponent.hpp"
#include "toolkit/tweak/NodeData.hpp"

namespace Tarnwick {

class NetworkSettingsNode;
class TcpClientConnection;
class TcpServer;

/// Ties the scene's settings nodes to the same scene on another machine. In the editor it connects
/// to the device and sends the nodes that changed; on the device it listens and applies what
/// arrives, one message a frame, and can keep the values in a settings file that it applies at its
/// next start. Starts a second after the component does.
class NetworkSettingsController : public SingletonComponent<NetworkSettingsController> {
public:
    float stopAfterSecondsIfNoConnection = 300;
    bool neverStopListening = false;
    std::string targetIp = "127.0.0.1";
    int targetPort = 3506;
    std::string dataFile = "NetworkSettings.data";  // in the game's data folder

    std::vector<engine::Ref<NetworkSettingsNode>> allNodes;
    bool isServer = false;

    static void describe(engine::Type<NetworkSettingsController>& type);
    NetworkSettingsController();
    ~NetworkSettingsController() override;

    void start() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;
    void onApplicationQuit() override;

    /// The editor also asks the device to save its own values; both then write the file.
    void SaveToDisk();
    /// Asks the device to save its own values.
    void SendSaveMessage();
    void SendAllNodes() { SendNodeData(true); }
    /// Sends the nodes that changed (or all): nothing while not connected or with nothing to send.
    void SendNodeData(bool sendUnchangedNodes);
    /// Applies the file's record for this node, if the file has one.
    void LoadSpecificNode(NetworkSettingsNode& node);
    /// Gathers the nodes when not yet done and works out their identifiers; warns of duplicates.
    void AssertNodesAreUnique();

    bool requiresSend() const;
    bool hasStarted() const { return started_; }
    /// The port the device listens on, 0 while it does not.
    std::uint16_t listeningPort() const;
    bool isConnected() const;

private:
    struct Link;
    engine::Routine startUp();
    void gatherNodes();
    void apply(const std::vector<NodeData>& records);
    void handle(const std::vector<std::uint8_t>& bytes);
    void loadDataFile();
    std::string dataPath() const;
    void cleanUp();

    std::shared_ptr<Link> link_;
    std::unique_ptr<TcpServer> tcpServer;
    std::unique_ptr<TcpClientConnection> tcpClient;
    bool started_ = false;
    bool nodesGathered_ = false;
    int connectionSeen_ = 0;           // the client's connection the last send went to
    std::set<std::string> sentNodes_;  // every node the editor has sent
};

}  // namespace Tarnwick
