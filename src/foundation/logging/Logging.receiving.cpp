/*
 * Receives log datagrams and hands them on in stages. The listener's handler checks the bytes and
 * queues them under msgQueueLock; update takes the whole queue and gives each line to passOn,
 * which writes to the consoles and, when a file is wanted, fills a second queue. A thread of its
 * own drains that queue, so file writes never hold up update. Each queue has its own lock, and no
 * code here holds both.
 */
#include <string>
#include <system_error>
#include <utility>

#include "engine/platform/Clock.hpp"
#include "engine/platform/FileSystem.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/EngineConsole.hpp"
#include "foundation/logging/Logging.hpp"
#include "foundation/net/UdpListener.hpp"
#include "foundation/text/Utf16.hpp"

namespace Tarnwick {
namespace {

/// Bytes that are well-formed UTF-8 read back exactly; anything else is not a log line.
bool isUtf8Text(std::span<const std::uint8_t> bytes) {
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::string decoded;
    // The loop relies on decodeUtf8 moving `at` forward. Malformed bytes do not survive decoding
    // and encoding again, so the comparison below exposes them.
    for (std::size_t at = 0; at < text.size();) Utf16::appendUtf8(decoded, Utf16::decodeUtf8(text, at));
    return !text.empty() && decoded == text;
}

/// The local time as hour:minute:second.millisecond, without padding.
std::string clockText() {
    engine::DateTime now = engine::World::current().platform().clock->localNow();
    return std::to_string(now.hour()) + ":" + std::to_string(now.minute()) + ":" +
           std::to_string(now.second()) + "." + std::to_string(now.millisecond());
}

}  // namespace

std::uint16_t Logging::receivingPort() const { return udpListener ? udpListener->port() : 0; }

void Logging::startReceiving() {
    if (udpListener) return;
    try {
        udpListener = std::make_unique<UdpListener>(listenPort);
    } catch (const std::exception& failure) {
        // A port that cannot be opened is reported, not thrown on, so Init still completes and
        // sending goes on working.
        EngineConsole::error("[Logging] Cannot receive on port " + std::to_string(listenPort) + ": " +
                             failure.what());
        return;
    }
    // Added before Start, so that no datagram can arrive without a handler.
    receiveHandler = udpListener->AddBytesReceived(
        [this](std::size_t, std::span<const std::uint8_t> bytes, const UdpEndPoint&) { received(bytes); });
    udpListener->Start();
    if (!logToFile || fileThread.joinable()) return;
    const engine::Platform& platform = engine::World::current().platform();
    // Must be set before the thread starts, since writeLines uses it without a lock.
    fileErrors = platform.log;
    fileThread = std::thread(&Logging::writeLines, this, platform.files, platform.dataFolder + "/" + logFile);
}

void Logging::stopReceiving() {
    if (!udpListener) return;
    // Stopped before the handler is removed and the listener destroyed, because the handler holds
    // a bare `this`.
    udpListener->Stop();
    udpListener->RemoveBytesReceived(receiveHandler);
    udpListener.reset();
}

void Logging::received(std::span<const std::uint8_t> bytes) {
    if (!isUtf8Text(bytes)) return;
    std::lock_guard lock(msgQueueLock);
    msgQueue.emplace_back(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void Logging::update() {
    if (!udpListener) return;
    std::vector<std::string> lines;
    {
        std::lock_guard lock(msgQueueLock);
        // Swapping keeps the lock short: new datagrams can be queued while these lines are written
        // out.
        lines.swap(msgQueue);
    }
    for (const std::string& line : lines) passOn(line);
}

void Logging::passOn(const std::string& line) {
    if (logToFile && fileThread.joinable()) {
        std::lock_guard lock(fileQueueLock);
        // The time is that of the update that passes the line on, not of its arrival. At seven
        // milliseconds past 09:05:03 the line begins "9:5:3.7 - ".
        fileQueue.push_back(clockText() + " - " + line + "\n");
        fileQueueFilled.notify_one();
    }
    if (sendLogsToEngineConsole) EngineConsole::info(line);
    if (sendLogsToSystemConsole) writeStandardOutput(line);
}

void Logging::writeLines(std::shared_ptr<engine::FileSystem> files, std::string path) {
    std::unique_lock lock(fileQueueLock);
    for (;;) {
        // The condition is checked before sleeping too, so a line queued before the thread got
        // here is not missed.
        fileQueueFilled.wait(lock, [&] { return !fileQueue.empty() || !isActive; });
        if (fileQueue.empty()) return;  // stopped, with every line written
        std::string line = std::move(fileQueue.front());
        fileQueue.pop_front();
        // Released during the write so that passOn does not wait for the disk; the line was moved
        // out of the queue first.
        lock.unlock();
        if (files->writeNew(path, line, true) != engine::FileError::none)
            fileErrors->error("[Logging] Cannot write to " + path);
        lock.lock();
    }
}

void Logging::stopFileThread() {
    {
        // The lock is needed although the flag is atomic. Without it the change and its
        // notification could fall between the thread's check and its sleep, and the join below
        // would wait forever.
        std::lock_guard lock(fileQueueLock);
        isActive = false;
    }
    fileQueueFilled.notify_all();
    if (fileThread.joinable()) fileThread.join();
}

}  // namespace Tarnwick
