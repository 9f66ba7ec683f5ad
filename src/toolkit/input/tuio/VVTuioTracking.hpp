#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/values/Vector2.hpp"
#include "engine/values/Vector3.hpp"
#include "math/shapes/VVRect.hpp"
#include "toolkit/input/tuio/TuioClient.hpp"

namespace Tarnwick::IO::Tuio {

enum class TuioMarkerShape : std::int32_t { Circle = 0, Square = 1 };
enum class TrackedItemState : std::int32_t { Began = 0, Updated = 1, Ended = 2, Cancelled = 3, Finished = 4 };
/// The phases of a snapshot, as the platform's touches have them.
enum class TuioPhase : std::int32_t { began = 0, moved = 1, stationary = 2, ended = 3, cancelled = 4 };

/// A snapshot of one contact, for the main thread.
struct TuioItem {
    std::int64_t TrackingID = 0;
    TuioPhase Phase = TuioPhase::began;
    engine::Vector3 Position;  // screen pixels, z 0
    engine::Vector2 ViewportPosition;
};
struct TuioTouch : TuioItem {
    int TapCount = 0;
};
struct TuioMarker : TuioItem {
    std::int64_t SymbolId = 0;
    float Rotation = 0;  // degrees, as the table reports it
};

class VVTuioTracking;

/// Where a touch table's reports go and how they map onto the screen.
struct TuioTrackingConfig {
    int port = 3333;
    double touchTimeout = 10.0;  // seconds without a report before a contact is cancelled
    float markerViewportRadius = 0.05f;
    TuioMarkerShape markerShape = TuioMarkerShape::Square;
    VVViewportRect viewportExtents{0, 1, 1, 0};  // left, right, top, bottom
    VVViewportRect tuioExtents{0, 1, 0, 1};      // the table's y grows downwards
};

/// One contact the table reports, by session id: its state for the next poll and its latest place.
class TrackedItem {
public:
    TrackedItem(VVTuioTracking& tracker, engine::Vector2 position);
    virtual ~TrackedItem() = default;

    virtual float GetX() const { return position.x; }
    virtual float GetY() const { return position.y; }
    virtual std::int64_t GetSessionId() const = 0;

    engine::Vector2 ViewportPosition() const;
    engine::Vector2 ScreenPosition() const;

    void Updated(engine::Vector2 reported);
    void End(TrackedItemState outcome);
    void Cancel() { End(TrackedItemState::Cancelled); }
    /// The step of a poll, after its snapshot.
    void Processed();

    TrackedItemState State = TrackedItemState::Began;
    TrackedItemState wantsState = TrackedItemState::Updated;
    float LastUpdateTime;

protected:
    VVTuioTracking& tracker;
    engine::Vector2 position;
};

class TrackedCursor final : public TrackedItem {
public:
    TrackedCursor(VVTuioTracking& tracker, const TuioCursor& cursor);
    std::int64_t GetSessionId() const override { return Cursor.sessionId; }
    TuioCursor Cursor;
};

class TrackedMarker final : public TrackedItem {
public:
    TrackedMarker(VVTuioTracking& tracker, const TuioObject& object);
    std::int64_t GetSessionId() const override { return Marker.sessionId; }
    void Updated(const TuioObject& object);
    float Rotation() const { return Marker.angle; }
    std::int64_t SymbolId() const { return Marker.symbolId; }
    TuioObject Marker;
};

/// Follows a touch table's fingers and tagged markers for the library's input layer. The table's
/// reports arrive on the client's thread; the main thread polls snapshots with touch phases once a
/// frame. Fingers that land on or beside a marker are ignored.
class VVTuioTracking : public TuioListener {
public:
    using TuioTrackingConfig = Tuio::TuioTrackingConfig;

    /// Both start listening at once.
    VVTuioTracking() : VVTuioTracking(TuioTrackingConfig{}) {}
    explicit VVTuioTracking(TuioTrackingConfig config);
    ~VVTuioTracking() override;
    VVTuioTracking(const VVTuioTracking&) = delete;
    VVTuioTracking& operator=(const VVTuioTracking&) = delete;

    void Disconnect();
    bool Connected() const;
    /// The port the table's reports go to; 0 when not connected.
    int Port() const;

    std::vector<TuioTouch> GetTouches();
    std::vector<TuioMarker> GetMarkers();
    int NumTouches() const;
    int NumMarkers() const;

    bool IsValidTouchPosition(float x, float y) const;
    engine::Vector2 TuioToViewportPosition(float x, float y) const;
    const TuioTrackingConfig& Config() const { return config; }

    void addTuioObject(const TuioObject& object) override;
    void updateTuioObject(const TuioObject& object) override;
    void removeTuioObject(const TuioObject& object) override;
    void addTuioCursor(const TuioCursor& cursor) override;
    void updateTuioCursor(const TuioCursor& cursor) override;
    void removeTuioCursor(const TuioCursor& cursor) override;
    void refresh() override {}

private:
    template <class Snapshot, class Item>
    std::vector<Snapshot> poll(std::map<std::int64_t, std::unique_ptr<Item>>& items, std::mutex& lock);

    TuioTrackingConfig config;
    std::unique_ptr<TuioClient> tuioClient;
    mutable std::mutex cursorsLock, markersLock;
    std::map<std::int64_t, std::unique_ptr<TrackedCursor>> cursors;
    std::map<std::int64_t, std::unique_ptr<TrackedMarker>> markers;
};

}  // namespace Tarnwick::IO::Tuio
