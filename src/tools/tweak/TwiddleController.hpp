#pragma once
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"

namespace Tarnwick {

class NetworkTwiddle;
class TcpClientConnection;
class TcpServer;

/// Ties the scene's twiddles to the same scene on other machines, as JSON text. In the editor it
/// listens and streams its values to every device each frame (V pauses and resumes, C asks the
/// devices for theirs); on a device it connects, applies the newest text of each frame and answers
/// "ClientSend" with its own values. S saves the values, W switches `blanket`.
class TwiddleController : public engine::Component {
public:
    std::string saveFile = "transforms";  // in the game's data folder, with ".txt"
    engine::Ref<engine::SceneObject> blanket;
    bool networkingEnabled = true;
    std::string serverIp = "127.0.0.1";
    int serverPort = 4003;
    bool sendingEnabled = true;

    std::vector<engine::Ref<NetworkTwiddle>> twiddles;

    static void describe(engine::Type<TwiddleController>& type);
    TwiddleController();
    ~TwiddleController() override;

    void start() override;
    void update() override;
    /// The debug overlay: the switch, and on a device the address and "Reconnect".
    void lateUpdate() override;
    void onDestroy() override;

    /// The values of every twiddle, by identifier.
    std::string ToJson() const;
    /// Applies a text; one that does not read as a set of sets is dropped with a warning.
    void FromJson(const std::string& text);
    /// On a device: a new connection to `serverIp`:`serverPort` in place of the old one.
    void Reconnect();

    int receivedCount() const;
    int updatedCount() const { return updatedCount_; }
    bool isEditor() const { return isEditor_; }
    /// The editor's listening port; 0 on a device or before the start.
    std::uint16_t listeningPort() const;
    bool isConnected() const;

private:
    struct Inbox;
    void startNetworking();
    void exchange();
    void handleKeys();
    void save();
    std::string dataPath(const std::string& name) const;

    std::shared_ptr<Inbox> inbox_;
    std::unique_ptr<TcpServer> server;
    std::unique_ptr<TcpClientConnection> client;
    int updatedCount_ = 0;
    bool isEditor_ = false;
};

}  // namespace Tarnwick
