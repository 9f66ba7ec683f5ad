#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/values/Color.hpp"

namespace engine {
class MeshRenderer;
class Texture;
}  // namespace engine

namespace Tarnwick {

class TcpClientConnection;
class TcpServer;

/// The serving side of camera streaming: it listens for viewers and saves a picture of the screen
/// to `captureFile` every `secondsPerSend` seconds. It sends its viewers nothing.
class StreamCameraServer : public engine::Component {
public:
    /// One piece of a picture: `pixels` from pixel `startIndex` on, counted row by row, of a
    /// picture `width` by `height`. On the wire: three little-endian int32 (start, width, height),
    /// then red, green and blue of each pixel; alpha does not travel and reads as 0.
    struct Bucket {
        std::int32_t startIndex = 0;
        std::int32_t width = 0;
        std::int32_t height = 0;
        std::vector<engine::Color32> pixels;

        std::vector<std::uint8_t> ToBytes() const;
        /// None for fewer than 12 bytes; one or two bytes after the last whole pixel are ignored.
        static std::optional<Bucket> FromBytes(std::span<const std::uint8_t> bytes);
    };

    int port = 7000;
    float secondsPerSend = 0.5f;
    std::string captureFile = "stream-camera.png";  // in the game's data folder
    float timer = 0;

    static void describe(engine::Type<StreamCameraServer>& type);
    StreamCameraServer();
    ~StreamCameraServer() override;

    void start() override;
    void update() override;
    void onDisable() override { Stop(); }
    void onDestroy() override { Stop(); }
    void onApplicationQuit() override { Stop(); }
    void Stop();
    /// The bound port, 0 while not listening.
    std::uint16_t listeningPort() const;

private:
    std::unique_ptr<TcpServer> server;
};

/// The viewing side of camera streaming: it connects to a server, paints the buckets it receives
/// into a picture and shows it on `outputRenderer`, with a status overlay.
class StreamCameraClient : public engine::Component {
public:
    std::string serverIp = "127.0.0.1";
    int port = 7000;
    engine::Ref<engine::MeshRenderer> outputRenderer;

    static void describe(engine::Type<StreamCameraClient>& type);
    StreamCameraClient();
    ~StreamCameraClient() override;

    void start() override;
    void update() override;
    /// The status overlay: connection, buckets received, the last failure.
    void lateUpdate() override;
    void onDisable() override { Stop(); }
    void onDestroy() override { Stop(); }
    void onApplicationQuit() override { Stop(); }
    void Stop();

    /// One read from the server (called on the socket's thread).
    void BytesReceived(std::span<const std::uint8_t> bytes);

    int targetWidth() const;
    int targetHeight() const;
    int receiveCount() const;
    bool hasError() const;
    std::string err() const;
    bool isConnected() const;
    /// The picture painted into, 1 x 1 at start.
    engine::Texture* target() const { return target_; }

private:
    struct Shared;

    std::shared_ptr<Shared> shared_;
    std::unique_ptr<TcpClientConnection> client;
    engine::Texture* target_ = nullptr;  // kept by the content
};

}  // namespace Tarnwick
