/*
 * Exchanges the values of the scene's twiddles with other machines as JSON text and keeps them in
 * files. Socket threads put what they receive into `Inbox`; the main thread empties it once per
 * frame in `exchange`, so the scene is read and changed there alone. `ToJson` and `FromJson` are
 * the common path for network and disk: sending and saving use the first, receiving and loading
 * the second. `start` must gather the twiddles before either has anything to work on.
 */
#include "tools/tweak/TwiddleController.hpp"

#include <set>

#include "engine/input/Input.hpp"
#include "engine/platform/Clock.hpp"
#include "engine/platform/FileSystem.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/DebugOverlay.hpp"
#include "foundation/collections/VVDataSet.hpp"
#include "foundation/json/GenericsJSONParser.hpp"
#include "foundation/logging/VDebug.hpp"
#include "tools/net/TcpClientConnection.hpp"
#include "tools/net/TcpServer.hpp"
#include "tools/tweak/Twiddles.hpp"

namespace Tarnwick {

using Collections::VVDataSet;

ENGINE_REGISTER(TwiddleController);

namespace {
// The one message that is not JSON. A device compares the whole read with it, so it must arrive as
// a text of its own.
constexpr std::string_view askForValues = "ClientSend";
// 1 January 1601 in the engine's ticks: file times count from there.
constexpr std::int64_t fileTimeEpochTicks = 504'911'232'000'000'000;
}  // namespace

/// What the socket threads share with the main thread.
struct TwiddleController::Inbox {
    // Guards `networkJson`; the two atomics can be read without it.
    std::mutex lock;
    std::deque<std::string> networkJson;
    std::atomic<int> receivedCount = 0;
    std::atomic<bool> clientSend = false;

    // Runs on a socket thread. The count covers texts queued, whether or not they are applied
    // later, and leaves out requests for values.
    void add(std::string text) {
        std::lock_guard guard(lock);
        networkJson.push_back(std::move(text));
        ++receivedCount;
    }
    // Copies the bytes into a string of its own, so the queued text does not depend on the span
    // after the handler returns.
    static std::string text(std::size_t bytesRead, std::span<const std::uint8_t> bytes) {
        return {reinterpret_cast<const char*>(bytes.data()), bytesRead};
    }
    /// The editor's side: every read is a text to apply.
    void ServerMessageReceived(std::size_t bytesRead, std::span<const std::uint8_t> bytes) {
        add(text(bytesRead, bytes));
    }
    /// A device's side: a text to apply, or the editor asking for the device's values.
    void ClientMessageReceived(std::size_t bytesRead, std::span<const std::uint8_t> bytes) {
        // A request just raises a flag, because answering means reading the scene, which
        // `exchange` does on the main thread. Several requests before the next frame get one
        // answer.
        std::string message = text(bytesRead, bytes);
        if (message == askForValues)
            clientSend = true;
        else
            add(std::move(message));
    }
};

void TwiddleController::describe(engine::Type<TwiddleController>& type) {
    type.field<&TwiddleController::saveFile>("saveFile")
        .field<&TwiddleController::blanket>("blanket")
        .field<&TwiddleController::networkingEnabled>("networkingEnabled")
        .field<&TwiddleController::serverIp>("serverIp")
        .field<&TwiddleController::serverPort>("serverPort")
        .operation<&TwiddleController::Reconnect>("Reconnect");
}

// Held by a `shared_ptr` because the connection handlers keep shares of it too.
TwiddleController::TwiddleController() : inbox_(std::make_shared<Inbox>()) {}
TwiddleController::~TwiddleController() = default;

void TwiddleController::onDestroy() {
    server.reset();
    client.reset();
}

std::string TwiddleController::dataPath(const std::string& name) const {
    return world().platform().dataFolder + "/" + name;
}

void TwiddleController::start() {
    isEditor_ = world().isEditor();
    std::vector<NetworkTwiddle*> found;
    world().findObjectsOfType(found);
    twiddles.assign(found.begin(), found.end());
    // Comes after the twiddles are gathered, since `FromJson` walks that list, and before
    // networking starts, so the first values sent already include the saved ones. Without a file
    // the scene's values stay.
    if (auto text = world().platform().files->read(dataPath(saveFile + ".txt"))) FromJson(*text);
    // The check only reports: twiddles with empty or repeated names stay in the list. An empty
    // name is tested first, so two nameless twiddles are logged as empty and not as duplicates.
    std::set<std::string> seen;
    for (NetworkTwiddle* twiddle : found) {
        if (twiddle->Name().empty())
            VDebug::LogError("Empty tiwddle name: ", twiddle);
        else if (!seen.insert(twiddle->Name()).second)
            VDebug::LogError("Duplicate twiddle name: ", twiddle);
    }
    if (networkingEnabled) startNetworking();
}

void TwiddleController::startNetworking() {
    // A device connects and the editor listens, so the rest of this method is the editor's side.
    if (!isEditor_) return Reconnect();
    // The handler captures the inbox and not `this`, so a read that arrives while the controller
    // goes away still has somewhere valid to write.
    std::shared_ptr<Inbox> inbox = inbox_;
    server = std::make_unique<TcpServer>(serverPort);
    server->BytesReceivedEvent.Add([inbox](std::size_t bytesRead, std::span<const std::uint8_t> bytes,
                                           EndPoint) { inbox->ServerMessageReceived(bytesRead, bytes); });
    server->Start();
}

void TwiddleController::Reconnect() {
    client.reset();  // stops the old one first
    // The inbox outlives the change of connection, so texts queued from the old one can still be
    // applied.
    std::shared_ptr<Inbox> inbox = inbox_;
    client = std::make_unique<TcpClientConnection>(serverIp, serverPort, true);
    client->BytesReceivedEvent.Add([inbox](std::size_t bytesRead, std::span<const std::uint8_t> bytes,
                                           EndPoint) { inbox->ClientMessageReceived(bytesRead, bytes); });
    client->Start();
}

std::string TwiddleController::ToJson() const {
    VVDataSet all;
    // References that no longer point to a twiddle are skipped.
    for (const engine::Ref<NetworkTwiddle>& twiddle : twiddles)
        if (twiddle) all.Add(twiddle->Name(), twiddle->Encode());
    return GenericsJSONParser::JsonEncode(all.EncodeToCollection());
}

void TwiddleController::FromJson(const std::string& text) {
    // Reset before parsing, so a text that cannot be read leaves a count of 0.
    updatedCount_ = 0;
    bool parsed = false;
    JsonValue json = GenericsJSONParser::JsonDecode(text, parsed);
    std::shared_ptr<VVDataSet> set;
    if (parsed && json.object()) {
        try {
            // Text that is valid JSON may still not be a set of sets; the constructor then throws,
            // `set` stays empty and the warning below covers both failures.
            set = std::make_shared<VVDataSet>(json.asObject(), true);
        } catch (const Collections::VVDataError&) {
        }
    }
    if (!set) {
        VDebug::LogWarning("Failed to read twiddle data");
        return;
    }
    try {
        // Walks the scene's twiddles and not the text's records, so records without a matching
        // twiddle are ignored: three twiddles and a text naming two of them plus a stranger give a
        // count of 2. The count rises before `Decode`, so a record that fails there is included.
        for (const engine::Ref<NetworkTwiddle>& twiddle : twiddles) {
            if (!twiddle || !set->Contains(twiddle->Name())) continue;
            ++updatedCount_;
            twiddle->Decode(*set->GetSet(twiddle->Name()));
        }
    } catch (const Collections::VVDataError&) {
        // The rest of this message is not applied; what was decoded stays.
    }
}

void TwiddleController::update() {
    if (networkingEnabled && (server || client)) {
        exchange();
    } else if (!networkingEnabled) {
        // While networking is off, the sockets may go on filling the queue; emptying it each frame
        // keeps old texts from being applied when it is switched on again.
        std::lock_guard guard(inbox_->lock);
        inbox_->networkJson.clear();
    }
    handleKeys();
}

void TwiddleController::exchange() {
    const engine::Input& input = engine::Input::current();
    // Sending comes before the newest text is applied, so what the editor streams in this frame
    // does not yet contain what it received. If C and V go down in the same frame, C wins.
    if (server && server->NumClients() > 0) {
        if (input.keyDown(engine::Key::C))
            server->Send(askForValues);
        else if (input.keyDown(engine::Key::V))
            sendingEnabled = !sendingEnabled;
        if (sendingEnabled) server->Send(ToJson());
    }
    // Reads and clears the flag in one step, so a request that arrives while the answer is being
    // built is kept for the next frame.
    if (client && inbox_->clientSend.exchange(false)) client->Send(ToJson());
    std::optional<std::string> newest;
    {
        // The lock is held just long enough to take the last text and drop the rest: of three
        // queued texts, the third is applied. `FromJson` runs after it is released, so the socket
        // threads do not wait for it.
        std::lock_guard guard(inbox_->lock);
        if (!inbox_->networkJson.empty()) newest = std::move(inbox_->networkJson.back());
        inbox_->networkJson.clear();
    }
    if (!newest) return;
    if (isEditor_) VDebug::Log("Server received");
    FromJson(*newest);
}

void TwiddleController::handleKeys() {
    const engine::Input& input = engine::Input::current();
    if (blanket && input.keyDown(engine::Key::W)) blanket->setActive(!blanket->isActiveInHierarchy());
    if (input.keyDown(engine::Key::S)) save();
}

void TwiddleController::save() {
    // Encoded once, so the numbered copy and the plain file that `start` loads hold the same text.
    const std::string json = ToJson();
    // The number makes each save a file of its own: 10,000,000 ticks after the start of 1601 would
    // give "transforms_10000000.txt" with the default name.
    const std::int64_t fileTime = world().platform().clock->utcNow().ticks() - fileTimeEpochTicks;
    engine::FileSystem& files = *world().platform().files;
    files.replace(dataPath(saveFile + "_" + std::to_string(fileTime) + ".txt"), json);
    files.replace(dataPath(saveFile + ".txt"), json);
}

void TwiddleController::lateUpdate() {
    engine::ui::DebugOverlay& overlay = engine::ui::DebugOverlay::current();
    overlay.margin = {20, 20};
    overlay.begin();
    // Flips the flag alone; open sockets stay open, and `update` decides what happens to their
    // messages.
    if (overlay.button(networkingEnabled ? "Disable Twiddling" : "Enable Twiddling"))
        networkingEnabled = !networkingEnabled;
    if (isEditor_) return;
    overlay.label(isConnected() ? "Connected to: " + serverIp : "Not connected.");
    overlay.label("Server Ip");
    // Edits `serverIp` in place, but a connection takes the address when it is made, so a change
    // has no effect on it until `Reconnect`.
    overlay.textField("twiddleServerIp", serverIp);
    if (overlay.button("Reconnect")) Reconnect();
}

int TwiddleController::receivedCount() const { return inbox_->receivedCount; }
std::uint16_t TwiddleController::listeningPort() const { return server ? server->Port() : 0; }
bool TwiddleController::isConnected() const { return client && client->IsConnected(); }

}  // namespace Tarnwick
