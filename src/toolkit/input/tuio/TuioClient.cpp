/*
 * Turns a touch table's OSC messages into add, update and remove calls on listeners. liblo's
 * server thread hands each message to the receiver, which gathers a frame per profile from alive
 * and set messages and delivers it when fseq arrives. Cursors and objects share that logic but
 * keep separate state, touched by the receive thread alone while it runs. Listeners must be added
 * before connecting, because the receiver works from a copy of the list.
 */
#include "toolkit/input/tuio/TuioClient.hpp"

#include <lo/lo.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace Tarnwick::IO::Tuio {

namespace {

/// One profile's picture of the table: what is alive, and what the frame being received says.
template <class Item>
struct Profile {
    std::map<std::int64_t, Item> alive;  // as last delivered
    // Having no value differs from holding an empty set: an alive message without ids is a real
    // report and removes every item.
    std::optional<std::set<std::int64_t>> nextAlive;
    std::map<std::int64_t, Item> nextSet;
    std::int32_t lastFrame = -1;
};

/// Frames count up; a frame id far below the last one means the table started again. The gap is
/// taken in 64 bits: ids at either end of the range are 2^32 apart.
bool isNewFrame(std::int32_t frame, std::int32_t last) {
    // With last at 500, frame 400 is 100 behind and dropped as late, while 399 is 101 behind and
    // taken as a restart. A frame of -1 passes whatever came before.
    return frame == -1 || frame > last || std::int64_t{last} - frame > 100;
}

// A message packs its arguments on four-byte boundaries, but the argument union asks for eight, so
// each one is copied out before it is read, from an address of no type: even a copy through the
// union's pointer type may assume its alignment.
template <class T>
T argument(const void* arg) {
    T value;
    std::memcpy(&value, arg, sizeof value);
    return value;
}

// Accepts several numeric types for a coordinate or angle; for others it gives no value, and the
// whole set message is then ignored.
std::optional<float> number(char type, const void* arg) {
    switch (type) {
        case LO_FLOAT:
            return argument<float>(arg);
        case LO_DOUBLE:
            return static_cast<float>(argument<double>(arg));
        case LO_INT32:
            return static_cast<float>(argument<std::int32_t>(arg));
        default:
            return std::nullopt;
    }
}

std::optional<std::int64_t> integer(char type, const void* arg) {
    switch (type) {
        case LO_INT32:
            return argument<std::int32_t>(arg);
        case LO_INT64:
            return argument<std::int64_t>(arg);
        default:
            return std::nullopt;
    }
}

}  // namespace

struct TuioClient::Receiver {
    lo_server_thread thread = nullptr;
    std::vector<TuioListener*> listeners;
    Profile<TuioCursor> cursors;
    Profile<TuioObject> objects;

    // The member pointers pick the cursor or object callbacks, so both profiles keep one order:
    // removes, then adds and updates by ascending id, then refresh. If 1 and 2 were alive and a
    // frame lists 2 and 3 with a set for 3, then 1 is removed, 3 is added and 2 gets no call.
    template <class Item, class Add, class Update, class Remove>
    void endFrame(Profile<Item>& profile, std::int32_t frame, Add add, Update update, Remove remove) {
        // A stale frame, or one without an alive list since the last delivery, is dropped with its
        // sets so they cannot leak into the next one.
        if (!isNewFrame(frame, profile.lastFrame) || !profile.nextAlive) {
            profile.nextSet.clear();
            return;
        }
        profile.lastFrame = frame;
        const std::set<std::int64_t> alive = *profile.nextAlive;
        for (auto it = profile.alive.begin(); it != profile.alive.end();) {
            if (alive.contains(it->first)) {
                ++it;
                continue;
            }
            // Listeners get the item as last delivered, so the call must come before the erase
            // that frees it.
            for (TuioListener* l : listeners) (l->*remove)(it->second);
            it = profile.alive.erase(it);
        }
        for (const auto& [id, item] : profile.nextSet) {
            if (!alive.contains(id)) continue;
            // Looked up before the assignment below inserts the id; afterwards every add would
            // pass for an update.
            const bool known = profile.alive.contains(id);
            profile.alive[id] = item;
            for (TuioListener* l : listeners) (l->*(known ? update : add))(item);
        }
        profile.nextAlive.reset();
        profile.nextSet.clear();
        for (TuioListener* l : listeners) l->refresh();
    }

    void cursorMessage(std::string_view types, lo_arg** argv) {
        const std::string_view command(reinterpret_cast<const char*>(argv[0]));
        if (command == "alive") {
            readAlive(cursors, types, argv);
        } else if (command == "set" && types.size() >= 4) {
            auto id = integer(types[1], argv[1]);
            auto x = number(types[2], argv[2]), y = number(types[3], argv[3]);
            if (id && x && y) cursors.nextSet[*id] = TuioCursor{*id, *x, *y};
        } else if (command == "fseq" && types.size() >= 2) {
            if (auto frame = integer(types[1], argv[1]))
                endFrame(cursors, static_cast<std::int32_t>(*frame), &TuioListener::addTuioCursor,
                         &TuioListener::updateTuioCursor, &TuioListener::removeTuioCursor);
        }
    }

    void objectMessage(std::string_view types, lo_arg** argv) {
        const std::string_view command(reinterpret_cast<const char*>(argv[0]));
        if (command == "alive") {
            readAlive(objects, types, argv);
        } else if (command == "set" && types.size() >= 6) {
            auto id = integer(types[1], argv[1]), symbol = integer(types[2], argv[2]);
            auto x = number(types[3], argv[3]), y = number(types[4], argv[4]), a = number(types[5], argv[5]);
            // The angle arrives in radians and leaves in degrees, so a quarter turn of about
            // 1.5708 becomes 90.
            if (id && symbol && x && y && a)
                objects.nextSet[*id] = TuioObject{*id, static_cast<std::int32_t>(*symbol), *x, *y,
                                                  *a * 180.0f / std::numbers::pi_v<float>};
        } else if (command == "fseq" && types.size() >= 2) {
            if (auto frame = integer(types[1], argv[1]))
                endFrame(objects, static_cast<std::int32_t>(*frame), &TuioListener::addTuioObject,
                         &TuioListener::updateTuioObject, &TuioListener::removeTuioObject);
        }
    }

    template <class Item>
    static void readAlive(Profile<Item>& profile, std::string_view types, lo_arg** argv) {
        std::set<std::int64_t> ids;
        for (std::size_t i = 1; i < types.size(); ++i)
            if (auto id = integer(types[i], argv[i])) ids.insert(*id);
        profile.nextAlive = std::move(ids);
    }

    static int handle(const char* path, const char* types, lo_arg** argv, int argc, lo_message, void* data) {
        auto* self = static_cast<Receiver*>(data);
        const std::string_view typeText(types ? types : "");
        // The command handlers read argv[0] as text without checking, so a message not led by a
        // string or symbol stops here.
        if (argc < 1 || typeText.empty() || (typeText[0] != LO_STRING && typeText[0] != LO_SYMBOL)) return 0;
        const std::string_view address(path);
        if (address == "/tuio/2Dcur")
            self->cursorMessage(typeText, argv);
        else if (address == "/tuio/2Dobj")
            self->objectMessage(typeText, argv);
        return 0;
    }
};

namespace {
// Malformed datagrams and a port in use land here: the client drops them quietly.
void quietly(int, const char*, const char*) {}
}  // namespace

TuioClient::TuioClient(int port) : port_(port) {}
TuioClient::~TuioClient() { disconnect(); }

void TuioClient::addTuioListener(TuioListener* listener) { listeners_.push_back(listener); }

void TuioClient::connect() {
    if (receiver_) return;
    auto receiver = std::make_unique<Receiver>();
    receiver->listeners = listeners_;
    const std::string portText = std::to_string(port_);
    receiver->thread = lo_server_thread_new(port_ == 0 ? nullptr : portText.c_str(), quietly);
    if (!receiver->thread) return;
    // Null path and type patterns match every message, leaving the sorting to the handler. The raw
    // pointer stays valid after the move below, because moving a unique_ptr leaves the object
    // where it is.
    lo_server_thread_add_method(receiver->thread, nullptr, nullptr, &Receiver::handle, receiver.get());
    if (lo_server_thread_start(receiver->thread) != 0) {
        lo_server_thread_free(receiver->thread);
        return;
    }
    receiver_ = std::move(receiver);
}

void TuioClient::disconnect() {
    if (!receiver_) return;
    // Stopping waits for the receive thread, so nothing is using the receiver when it is freed.
    lo_server_thread_stop(receiver_->thread);
    lo_server_thread_free(receiver_->thread);
    receiver_.reset();
}

bool TuioClient::isConnected() const { return receiver_ != nullptr; }

// Asks the server instead of returning port_, so a free port chosen for port 0 is reported.
int TuioClient::port() const { return receiver_ ? lo_server_thread_get_port(receiver_->thread) : 0; }

}  // namespace Tarnwick::IO::Tuio
