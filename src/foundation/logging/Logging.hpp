#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/scene/Component.hpp"

namespace engine {
class FileSystem;
class Log;
}  // namespace engine

namespace Tarnwick {

class UdpMulticastServer;
class UdpListener;

/// The network log of development builds: placed in a scene and switched on, it sends the lines
/// given to it as UDP datagrams to one developer's machine, and to the consoles. Its receiving
/// side, switched on apart, passes such datagrams on to the consoles and a file. Dormant in
/// shipped scenes, which do not hold it; the VDebug level does not apply to it.
class Logging : public engine::Component {
public:
    enum class Level : std::int32_t { Log = 0, Warning = 1, Error = 2 };
    using Context = engine::Ref<engine::Object>;

    bool sendLogsOverNetwork = false;
    bool sendLogsToEngineConsole = false;
    bool sendLogsToSystemConsole = false;
    bool receiveNetLogs = false;
    std::string targetLogIp = "127.0.0.1";  // the developer's machine, dotted decimal; set in content
    int targetLogPort = 3605;
    int listenPort = 3605;
    bool logToFile = false;
    std::string logFile = "logging.txt";  // in the game's data folder

    static void describe(engine::Type<Logging>& type);
    Logging();
    ~Logging() override;

    /// Through the active instance; nothing while none is initialised.
    static void Log(std::string_view message, const Context& context = {});
    static void LogWarning(std::string_view message, const Context& context = {});
    static void LogError(std::string_view message, const Context& context = {});
    /// Makes the first active Logging of the scene the instance, and starts it.
    static void Initialise();
    static void Deinitialise();
    static Logging* Instance();
    static bool initialised();

    /// Starts sending (and receiving, when switched on) and sends "Initialised logging". A target
    /// address that is no IPv4 address throws std::invalid_argument before anything is sent.
    void Init();
    /// One line to each output that is switched on.
    void Message(std::string_view message, Level level, const Context& context = {});
    /// The port the receiving side listens on; 0 while it is not receiving.
    std::uint16_t receivingPort() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void update() override;

private:
    void startSending();
    void startReceiving();
    void stopReceiving();
    void received(std::span<const std::uint8_t> bytes);
    void passOn(const std::string& line);
    void writeLines(std::shared_ptr<engine::FileSystem> files, std::string path);
    void stopFileThread();

    std::unique_ptr<UdpMulticastServer> udpServer;
    std::unique_ptr<UdpListener> udpListener;
    std::uint64_t receiveHandler = 0;
    std::thread fileThread;
    std::shared_ptr<engine::Log> fileErrors;  // thread-safe, unlike the world
    std::atomic<bool> isActive = false;
    std::mutex msgQueueLock;
    std::vector<std::string> msgQueue;
    std::mutex fileQueueLock;
    std::condition_variable fileQueueFilled;
    std::deque<std::string> fileQueue;
};

/// One line and a line break to the process's standard output.
void writeStandardOutput(std::string_view line);

}  // namespace Tarnwick
