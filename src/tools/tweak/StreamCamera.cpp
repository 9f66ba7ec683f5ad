/*
 * Saves a screenshot at intervals on the serving side and, on the viewing side, turns received
 * pixel buckets into a texture. Buckets arrive on the socket's thread in `BytesReceived`, which
 * checks them and paints them into a buffer in `Shared`; `update` on the main thread sizes that
 * buffer and copies it into the texture. The buffer and its update flag are touched under
 * `bytesLock`, while sizes and counters are atomics. A bucket announcing a new pixel count has to
 * wait for `update` to make the buffer, so painting begins with a later bucket.
 */
#include "tools/tweak/StreamCamera.hpp"

#include <algorithm>

#include "engine/assets/Content.hpp"
#include "engine/platform/FileSystem.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/DebugOverlay.hpp"
#include "tools/net/TcpClientConnection.hpp"
#include "tools/net/TcpServer.hpp"

namespace Tarnwick {

ENGINE_REGISTER(StreamCameraServer);
ENGINE_REGISTER(StreamCameraClient);

namespace {

// Three int32 values of four bytes each: start index, width and height.
constexpr std::size_t headerSize = 12;

// Appends the lowest byte first whatever the machine's own byte order: 258 goes out as 2, 1, 0, 0.
// Shifting the unsigned copy keeps negative values well defined, so -1 becomes four bytes of 255.
void putInt(std::vector<std::uint8_t>& out, std::int32_t value) {
    auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

// Reverses `putInt`. It checks no bounds itself: the caller must make sure that four bytes exist
// from `at` on, as `FromBytes` does by testing for the whole header first.
std::int32_t intAt(std::span<const std::uint8_t> bytes, std::size_t at) {
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= std::uint32_t{bytes[at + i]} << (8 * i);
    return static_cast<std::int32_t>(bits);
}

}  // namespace

// ---- Bucket ----------------------------------------------------------------------------------------

std::vector<std::uint8_t> StreamCameraServer::Bucket::ToBytes() const {
    std::vector<std::uint8_t> out;
    // The exact final size, so the inserts below do not reallocate: two pixels take 12 + 6 = 18
    // bytes.
    out.reserve(headerSize + pixels.size() * 3);
    putInt(out, startIndex);
    putInt(out, width);
    putInt(out, height);
    for (const engine::Color32& p : pixels) out.insert(out.end(), {p.r, p.g, p.b});
    return out;
}

std::optional<StreamCameraServer::Bucket> StreamCameraServer::Bucket::FromBytes(
    std::span<const std::uint8_t> bytes) {
    // Has to come before the reads and before the subtraction below, which is unsigned and would
    // wrap to a huge pixel count for a short input.
    if (bytes.size() < headerSize) return std::nullopt;
    Bucket bucket;
    bucket.startIndex = intAt(bytes, 0);
    bucket.width = intAt(bytes, 4);
    bucket.height = intAt(bytes, 8);
    // Division rounds down: 20 bytes leave 8 after the header, which makes two pixels and ignores
    // two bytes.
    const std::size_t count = (bytes.size() - headerSize) / 3;
    bucket.pixels.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* p = &bytes[headerSize + 3 * i];
        bucket.pixels[i] = {p[0], p[1], p[2], 0};
    }
    return bucket;
}

// ---- Server ----------------------------------------------------------------------------------------

void StreamCameraServer::describe(engine::Type<StreamCameraServer>& type) {
    type.field<&StreamCameraServer::port>("port")
        .field<&StreamCameraServer::secondsPerSend>("secondsPerSend")
        .field<&StreamCameraServer::captureFile>("captureFile")
        .operation<&StreamCameraServer::Stop>("Stop");
}

// Defined here, where `TcpServer` is a complete type; the header only declares it, and the
// `unique_ptr` member needs the full type to delete it.
StreamCameraServer::StreamCameraServer() = default;
StreamCameraServer::~StreamCameraServer() = default;

void StreamCameraServer::start() {
    server = std::make_unique<TcpServer>(port);
    server->Start();
}

void StreamCameraServer::update() {
    timer += world().deltaTime();
    // The timer restarts from zero instead of carrying the excess over, so captures fall on whole
    // frames: with 0.5 seconds and frames of 0.2, the sum passes the limit at 0.6, on every third
    // frame. It is reset before the renderer is looked up, so a world without one is asked again
    // after a full interval.
    if (timer <= secondsPerSend) return;
    timer = 0;
    auto* renderer = world().system<engine::Renderer>();
    if (!renderer) return;
    // The callback gets its own share of the file system and its own copy of the path, so it does
    // not reach into this component whenever the renderer runs it.
    std::shared_ptr<engine::FileSystem> files = world().platform().files;
    std::string path = world().platform().dataFolder + "/" + captureFile;
    renderer->captureScreenshot(
        [files, path](engine::Image image) { files->replace(path, engine::encodePng(image)); });
}

// May be called repeatedly, as the disable, destroy and quit hooks do: resetting an empty pointer
// does nothing.
void StreamCameraServer::Stop() { server.reset(); }

std::uint16_t StreamCameraServer::listeningPort() const { return server ? server->Port() : 0; }

// ---- Client ----------------------------------------------------------------------------------------

/// What the socket's thread shares with the main thread.
struct StreamCameraClient::Shared {
    std::mutex bytesLock;  // guards buff and hasUpdated
    std::vector<engine::Color32> buff;
    bool hasUpdated = false;

    // All start at 1, which matches the 1 x 1 texture made in `start` and gives the first `update`
    // a buffer of one pixel.
    std::atomic<int> targetWidth = 1, targetHeight = 1, total = 0, receiveCount = 0;
    std::atomic<bool> hasError = false;
    // Guards `err` alone, so the overlay can read the text without waiting for a bucket to be
    // painted.
    mutable std::mutex errLock;
    std::string err;

    // Stores the text only; `BytesReceived` has already raised `hasError` by the time it calls
    // this.
    void fail(std::string text) {
        std::lock_guard guard(errLock);
        err = std::move(text);
    }
};

void StreamCameraClient::describe(engine::Type<StreamCameraClient>& type) {
    type.field<&StreamCameraClient::serverIp>("serverIp")
        .field<&StreamCameraClient::port>("port")
        .field<&StreamCameraClient::outputRenderer>("outputRenderer")
        .operation<&StreamCameraClient::Stop>("Stop");
}

// Made in the constructor, so the accessors that read it work before `start` as well.
StreamCameraClient::StreamCameraClient() : shared_(std::make_shared<Shared>()) {}
StreamCameraClient::~StreamCameraClient() { Stop(); }

namespace {
// Numbers the textures, so that each client sharing the counter adds its own under a different
// name: "streamcamera/1", then "streamcamera/2".
struct PicturesMade {
    int count = 0;
};
const engine::PerWorld<PicturesMade> picturesMade;
}  // namespace

void StreamCameraClient::start() {
    auto texture = std::make_unique<engine::Texture>(engine::Image(1, 1));
    // Taken before the move below, which hands ownership to the content and leaves `texture`
    // empty.
    target_ = texture.get();
    world().content().add("streamcamera/" + std::to_string(++picturesMade->count), std::move(texture));
    client = std::make_unique<TcpClientConnection>(serverIp, port, true);
    // The connection is stopped before this component goes, so the handler may reach it.
    client->BytesReceivedEvent.Add([this](std::size_t bytesRead, std::span<const std::uint8_t> bytes,
                                          EndPoint) { BytesReceived(bytes.first(bytesRead)); });
    // Started after the handler is attached, so no read can arrive without one.
    client->Start();
}

void StreamCameraClient::Stop() { client.reset(); }

void StreamCameraClient::BytesReceived(std::span<const std::uint8_t> bytes) {
    Shared& s = *shared_;
    // Raised first, so every early return below leaves it on; reaching the last line of the method
    // clears it.
    s.hasError = true;
    ++s.receiveCount;
    std::optional<StreamCameraServer::Bucket> bucket = StreamCameraServer::Bucket::FromBytes(bytes);
    if (!bucket) return s.fail("A bucket needs 12 bytes, got " + std::to_string(bytes.size()));
    const int side = engine::Texture::largestSide;
    // Tested before the sizes are published, so a zero or negative side never reaches the buffer
    // size that `update` allocates from.
    if (bucket->width < 1 || bucket->height < 1 || bucket->width > side || bucket->height > side)
        return s.fail("A bucket of " + std::to_string(bucket->width) + " x " +
                      std::to_string(bucket->height) + " pixels is no picture");
    s.targetWidth = bucket->width;
    s.targetHeight = bucket->height;
    s.total = bucket->width * bucket->height;
    std::lock_guard guard(s.bytesLock);
    if (s.buff.size() != static_cast<std::size_t>(s.total)) return;  // the next frame makes the buffer
    // In 64 bits, so that no start index overflows; pixels outside the picture are dropped.
    const std::int64_t size = static_cast<std::int64_t>(s.buff.size());
    // With a start index of -2 and five pixels, the first two are dropped and the third lands at
    // index 0.
    for (std::size_t i = 0; i < bucket->pixels.size(); ++i) {
        const std::int64_t at = std::int64_t{bucket->startIndex} + static_cast<std::int64_t>(i);
        if (at >= 0 && at < size) s.buff[static_cast<std::size_t>(at)] = bucket->pixels[i];
    }
    s.hasUpdated = true;
    s.hasError = false;
}

void StreamCameraClient::update() {
    Shared& s = *shared_;
    const int total = s.total;
    std::lock_guard guard(s.bytesLock);
    // A new pixel count replaces the whole buffer with default pixels, so nothing painted at the
    // old size remains.
    if (total != 0 && s.buff.size() != static_cast<std::size_t>(total))
        s.buff.assign(static_cast<std::size_t>(total), engine::Color32{});
    if (!s.hasUpdated || !target_) return;
    const int w = s.targetWidth, h = s.targetHeight;
    // The socket's thread sets the sizes before it takes the lock, so they may already belong to a
    // newer bucket than the buffer does. A mismatch skips this frame and leaves `hasUpdated` on
    // for a later one.
    if (static_cast<std::size_t>(w) * static_cast<std::size_t>(h) != s.buff.size()) return;
    engine::Image image(w, h);
    // Pixels count row by row from the top; the picture's rows run from the top as well.
    for (std::size_t i = 0; i < s.buff.size(); ++i) {
        std::uint8_t* p = &image.rgba[i * 4];
        p[0] = s.buff[i].r, p[1] = s.buff[i].g, p[2] = s.buff[i].b, p[3] = s.buff[i].a;
    }
    target_->setImage(std::move(image));
    if (outputRenderer) outputRenderer->material().mainTexture = target_;
    // Cleared while the lock is still held, so a bucket painted after the copy raises the flag
    // again and is not lost.
    s.hasUpdated = false;
}

namespace {
const char* word(bool value) { return value ? "True" : "False"; }
}  // namespace

void StreamCameraClient::lateUpdate() {
    engine::ui::DebugOverlay& overlay = engine::ui::DebugOverlay::current();
    overlay.margin = {20, 20};
    overlay.begin();
    overlay.label(std::string("Connected: ") + word(isConnected()));
    overlay.label("Received: " + std::to_string(receiveCount()));
    overlay.label(std::string("Has Error: ") + word(hasError()));
    // Nothing clears this text when a later bucket succeeds, so it can stand beside "Has Error:
    // False".
    overlay.label("Error: " + err());
}

int StreamCameraClient::targetWidth() const { return shared_->targetWidth; }
int StreamCameraClient::targetHeight() const { return shared_->targetHeight; }
int StreamCameraClient::receiveCount() const { return shared_->receiveCount; }
bool StreamCameraClient::hasError() const { return shared_->hasError; }
// Returns a copy made under the lock, since the socket's thread may replace the text at any
// moment.
std::string StreamCameraClient::err() const {
    std::lock_guard guard(shared_->errLock);
    return shared_->err;
}
bool StreamCameraClient::isConnected() const { return client && client->IsConnected(); }

}  // namespace Tarnwick
