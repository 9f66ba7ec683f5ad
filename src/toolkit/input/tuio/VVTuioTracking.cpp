/*
 * Keeps the table's contacts by session id and hands them to the main thread as snapshots with
 * touch phases. The client's receive thread creates, moves and ends items through the listener
 * callbacks, while each poll copies them out and steps their state. The threads share two maps,
 * each behind its own mutex, and no path holds both locks at once. An item carries its present
 * state and the one to follow, so a contact shorter than a poll interval still reports began
 * before ended.
 */
#include "toolkit/input/tuio/VVTuioTracking.hpp"

#include "engine/platform/Screen.hpp"
#include "math/time/VVTime.hpp"

namespace Tarnwick::IO::Tuio {

namespace {
float now() { return VVTime::SecondsSinceStart(); }

TuioPhase phaseOf(TrackedItemState state) {
    switch (state) {
        case TrackedItemState::Began:
            return TuioPhase::began;
        case TrackedItemState::Updated:
            return TuioPhase::moved;
        case TrackedItemState::Cancelled:
            return TuioPhase::cancelled;
        default:
            return TuioPhase::ended;
    }
}
}  // namespace

// ---- Tracked items ---------------------------------------------------------------------------------

TrackedItem::TrackedItem(VVTuioTracking& owner, engine::Vector2 reported)
    : LastUpdateTime(now()), tracker(owner), position(reported) {}

engine::Vector2 TrackedItem::ViewportPosition() const {
    return tracker.TuioToViewportPosition(GetX(), GetY());
}

engine::Vector2 TrackedItem::ScreenPosition() const {
    const engine::Screen& screen = engine::Screen::current();
    const engine::Vector2 v = ViewportPosition();
    return {v.x * static_cast<float>(screen.width), v.y * static_cast<float>(screen.height)};
}

// Leaves the state alone, so a contact moved before its first poll still reports began, at its
// newest place.
void TrackedItem::Updated(engine::Vector2 reported) {
    LastUpdateTime = now();
    position = reported;
}

// An item in Updated switches at once; one still in Began just notes the outcome, so the next poll
// shows began and the one after it the outcome.
void TrackedItem::End(TrackedItemState outcome) {
    wantsState = outcome;
    if (State == TrackedItemState::Updated) {
        State = outcome;
        wantsState = TrackedItemState::Finished;
    }
}

// Moves on to the state the next poll should see. For a tap added and removed between polls, the
// first poll turns Began into Ended and the second turns Ended into Finished, which lets poll drop
// it.
void TrackedItem::Processed() {
    if (State == TrackedItemState::Ended) {
        State = TrackedItemState::Finished;
        return;
    }
    State = wantsState;
    if (State == TrackedItemState::Ended || State == TrackedItemState::Cancelled)
        wantsState = TrackedItemState::Finished;
}

TrackedCursor::TrackedCursor(VVTuioTracking& owner, const TuioCursor& cursor)
    : TrackedItem(owner, {cursor.x, cursor.y}), Cursor(cursor) {}

TrackedMarker::TrackedMarker(VVTuioTracking& owner, const TuioObject& object)
    : TrackedItem(owner, {object.x, object.y}), Marker(object) {}

void TrackedMarker::Updated(const TuioObject& object) {
    TrackedItem::Updated({object.x, object.y});
    Marker = object;
}

// ---- The tracker -----------------------------------------------------------------------------------

VVTuioTracking::VVTuioTracking(TuioTrackingConfig settings)
    : config(settings), tuioClient(std::make_unique<TuioClient>(settings.port)) {
    tuioClient->addTuioListener(this);
    // Connecting comes last: callbacks may arrive on the other thread before the constructor
    // returns, and they need the maps and mutexes to exist.
    tuioClient->connect();
}

// The explicit disconnect matters: the maps and mutexes are declared after the client, so they
// would be destroyed first while its thread could still call in.
VVTuioTracking::~VVTuioTracking() { Disconnect(); }

void VVTuioTracking::Disconnect() {
    // Call this with neither lock held, since stopping waits for a callback that may itself be
    // waiting for one. Contacts stay in the maps and can still be polled.
    if (!tuioClient) return;
    tuioClient->disconnect();  // no callback runs after this
    tuioClient.reset();
}

bool VVTuioTracking::Connected() const { return tuioClient && tuioClient->isConnected(); }
int VVTuioTracking::Port() const { return tuioClient ? tuioClient->port() : 0; }

// Scales linearly between the two rectangles without clamping; the table extents need a width and
// height other than zero. With the defaults (0.25, 0.25) becomes (0.25, 0.75), since the
// viewport's top is 1.
engine::Vector2 VVTuioTracking::TuioToViewportPosition(float x, float y) const {
    const VVViewportRect& t = config.tuioExtents;
    const VVViewportRect& v = config.viewportExtents;
    return {v.left + (x - t.left) / (t.right - t.left) * (v.right - v.left),
            v.top + (y - t.top) / (t.bottom - t.top) * (v.bottom - v.top)};
}

bool VVTuioTracking::IsValidTouchPosition(float x, float y) const {
    const engine::Vector2 p = TuioToViewportPosition(x, y);
    const float r = config.markerViewportRadius;
    // Callers must not already hold markersLock. An ended marker still blocks touches until a poll
    // drops it.
    std::lock_guard guard(markersLock);
    for (const auto& [id, marker] : markers) {
        const engine::Vector2 at = marker->ViewportPosition();
        if (config.markerShape == TuioMarkerShape::Square) {
            if (VVRect(at.x, at.y, r, r, 0).Contains(p)) return false;
        } else if (engine::Vector2::distance(at, p) < r) {
            return false;
        }
    }
    return true;
}

void VVTuioTracking::addTuioCursor(const TuioCursor& cursor) {
    if (!IsValidTouchPosition(cursor.x, cursor.y)) return;
    std::lock_guard guard(cursorsLock);
    cursors[cursor.sessionId] = std::make_unique<TrackedCursor>(*this, cursor);
}

void VVTuioTracking::updateTuioCursor(const TuioCursor& cursor) {
    {
        std::lock_guard guard(cursorsLock);
        if (auto found = cursors.find(cursor.sessionId); found != cursors.end()) {
            found->second->Updated({cursor.x, cursor.y});
            found->second->Cursor = cursor;
            return;
        }
    }
    // The lock is released by now, as addTuioCursor takes it again and std::mutex is not
    // recursive. A finger ignored for landing on a marker begins here once it slides clear.
    addTuioCursor(cursor);
}

void VVTuioTracking::removeTuioCursor(const TuioCursor& cursor) {
    const bool valid = IsValidTouchPosition(cursor.x, cursor.y);
    std::lock_guard guard(cursorsLock);
    if (auto found = cursors.find(cursor.sessionId); found != cursors.end()) {
        // A finger lifted over a marker is cancelled, so it does not count as a normal release.
        found->second->End(valid ? TrackedItemState::Ended : TrackedItemState::Cancelled);
    } else if (valid) {
        // Too short for any poll: it still reports began, then ended.
        auto& made = cursors[cursor.sessionId] = std::make_unique<TrackedCursor>(*this, cursor);
        made->End(TrackedItemState::Ended);
    }
}

void VVTuioTracking::addTuioObject(const TuioObject& object) {
    std::lock_guard guard(markersLock);
    markers[object.sessionId] = std::make_unique<TrackedMarker>(*this, object);
}

void VVTuioTracking::updateTuioObject(const TuioObject& object) {
    {
        std::lock_guard guard(markersLock);
        if (auto found = markers.find(object.sessionId); found != markers.end()) {
            found->second->Updated(object);
            return;
        }
    }
    addTuioObject(object);
}

void VVTuioTracking::removeTuioObject(const TuioObject& object) {
    std::lock_guard guard(markersLock);
    if (auto found = markers.find(object.sessionId); found != markers.end()) {
        found->second->End(TrackedItemState::Ended);
    } else {
        auto& made = markers[object.sessionId] = std::make_unique<TrackedMarker>(*this, object);
        made->End(TrackedItemState::Ended);
    }
}

template <class Snapshot, class Item>
std::vector<Snapshot> VVTuioTracking::poll(std::map<std::int64_t, std::unique_ptr<Item>>& items,
                                           std::mutex& lock) {
    std::vector<Snapshot> out;
    // Finished ids are erased after the loop, since erasing the current entry would break the
    // range-for.
    std::vector<std::int64_t> finished;
    const float time = now();
    std::lock_guard guard(lock);
    out.reserve(items.size());
    for (auto& [id, item] : items) {
        Snapshot& shot = out.emplace_back();
        shot.TrackingID = id;
        shot.Phase = phaseOf(item->State);
        const engine::Vector2 screen = item->ScreenPosition();
        shot.Position = {screen.x, screen.y, 0};
        shot.ViewportPosition = item->ViewportPosition();
        if constexpr (std::is_same_v<Snapshot, TuioMarker>) {
            shot.SymbolId = item->SymbolId();
            shot.Rotation = item->Rotation();
        }
        item->Processed();
        // Silence longer than touchTimeout cancels a contact even if the table still lists it as
        // alive; the following poll shows the phase.
        if (item->State == TrackedItemState::Finished)
            finished.push_back(id);
        else if (time - item->LastUpdateTime > config.touchTimeout)
            item->Cancel();
    }
    for (std::int64_t id : finished) items.erase(id);
    return out;
}

// Each call advances the states, so a second call in the same frame would consume phases meant for
// the next one.
std::vector<TuioTouch> VVTuioTracking::GetTouches() { return poll<TuioTouch>(cursors, cursorsLock); }
std::vector<TuioMarker> VVTuioTracking::GetMarkers() { return poll<TuioMarker>(markers, markersLock); }

int VVTuioTracking::NumTouches() const {
    std::lock_guard guard(cursorsLock);
    return static_cast<int>(cursors.size());
}

int VVTuioTracking::NumMarkers() const {
    std::lock_guard guard(markersLock);
    return static_cast<int>(markers.size());
}

}  // namespace Tarnwick::IO::Tuio
