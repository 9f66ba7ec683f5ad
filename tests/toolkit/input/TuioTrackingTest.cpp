/*
 * Sends hand-built OSC datagrams over a real local socket to a tracker and checks the touches and
 * markers it reports. Small builders encode messages, join them into bundles and shape whole TUIO
 * frames; the fixture then sends these and waits until the tracker shows their effect. Reading the
 * touches is itself a poll that moves phases on, whereas the touch and marker counts can be
 * watched without disturbing them. Tests therefore wait on counts where the next phase matters.
 * Where a datagram should have no visible effect, a later one with an effect marks that it has
 * been handled.
 */
#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cstring>
#include <functional>
#include <limits>
#include <numbers>
#include <set>
#include <string>
#include <thread>

#include "foundation/net/UdpSender.hpp"
#include "support/Eventually.hpp"
#include "support/WorldFixture.hpp"
#include "toolkit/input/tuio/VVTuioTracking.hpp"

namespace Tarnwick::IO::Tuio {
namespace {

/// Builds OSC datagrams by hand, as a touch table sends them.
class Osc {
public:
    // An OSC string ends in a zero and is filled up to a multiple of four: "set" takes 4 bytes,
    // "alive" takes 8. The fill is measured on the whole buffer, which works because each piece
    // before it also ended on a multiple of four.
    Osc& text(std::string_view s) {
        bytes.append(s);
        bytes.push_back('\0');
        while (bytes.size() % 4) bytes.push_back('\0');
        return *this;
    }
    Osc& i32(std::int32_t v) {
        // Most significant byte first, as OSC wants, whatever the byte order of the machine.
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((v >> shift) & 0xff));
        return *this;
    }
    Osc& f32(float v) { return i32(std::bit_cast<std::int32_t>(v)); }
    std::string bytes;
};

// The type string has to match what args appends, in the same order; nothing here checks it.
std::string message(std::string_view address, std::string_view types, const std::function<void(Osc&)>& args) {
    Osc m;
    m.text(address).text(types);
    args(m);
    return m.bytes;
}

std::string bundle(const std::vector<std::string>& messages) {
    Osc b;
    // The two integers form the 64-bit time tag, and the value 1 means "at once" in OSC.
    b.text("#bundle").i32(0).i32(1);
    for (const std::string& m : messages) {
        // Each message is preceded by its length in bytes, which is how a reader finds the next
        // one.
        b.i32(static_cast<std::int32_t>(m.size()));
        b.bytes += m;
    }
    return b.bytes;
}

/// One frame of the cursor profile: these fingers alive, each at its place.
std::string cursorFrame(std::int32_t frame,
                        const std::vector<std::tuple<std::int32_t, float, float>>& fingers) {
    std::vector<std::string> parts;
    // One i per finger after the s of "alive": two fingers give ",sii" and none gives ",s".
    std::string aliveTypes = ",s" + std::string(fingers.size(), 'i');
    parts.push_back(message("/tuio/2Dcur", aliveTypes, [&](Osc& m) {
        m.text("alive");
        for (auto& [id, x, y] : fingers) m.i32(id);
    }));
    // A set message carries the id, the position, then velocity and acceleration, which stay zero
    // here. The frame number follows last and closes the frame.
    for (auto& [id, x, y] : fingers)
        parts.push_back(message("/tuio/2Dcur", ",sifffff",
                                [&](Osc& m) { m.text("set").i32(id).f32(x).f32(y).f32(0).f32(0).f32(0); }));
    parts.push_back(message("/tuio/2Dcur", ",si", [&](Osc& m) { m.text("fseq").i32(frame); }));
    return bundle(parts);
}

std::string objectFrame(std::int32_t frame, std::int32_t id, std::int32_t symbol, float x, float y,
                        float radians) {
    return bundle({message("/tuio/2Dobj", ",si", [&](Osc& m) { m.text("alive").i32(id); }),
                   message("/tuio/2Dobj", ",siiffffffff",
                           [&](Osc& m) {
                               m.text("set").i32(id).i32(symbol).f32(x).f32(y).f32(radians);
                               // Velocities and accelerations, left at zero; with x, y and the
                               // angle they make up the eight f of the type string.
                               for (int i = 0; i < 5; ++i) m.f32(0);
                           }),
                   message("/tuio/2Dobj", ",si", [&](Osc& m) { m.text("fseq").i32(frame); })});
}

class TuioTracking : public testing_support::WorldFixture {
protected:
    TuioTracking() {
        VVTuioTracking::TuioTrackingConfig config;
        // Port 0 lets the system pick a free port, so tests don't collide. The sender below asks
        // the tracker which one it got, so the tracker has to exist first.
        config.port = 0;
        config.touchTimeout = 1.0;
        tracker = std::make_unique<VVTuioTracking>(config);
        table = std::make_unique<UdpSender>("127.0.0.1", tracker->Port());
    }
    /// Sends and waits until the tracker has heard it: `heard` holds.
    bool send(const std::string& datagram, const std::function<bool()>& heard) {
        table->Send(datagram);
        return testing_support::eventually(heard);
    }
    // Each call is one poll and moves the phases on, so calling it twice in a row can give two
    // different answers.
    std::vector<TuioPhase> phases() {
        std::vector<TuioPhase> out;
        for (const TuioTouch& t : tracker->GetTouches()) out.push_back(t.Phase);
        return out;
    }

    std::unique_ptr<VVTuioTracking> tracker;
    std::unique_ptr<UdpSender> table;
};

TEST_F(TuioTracking, RealDatagramsBecomeTouchesWithPhases) {
    ASSERT_TRUE(tracker->Connected());
    ASSERT_TRUE(send(cursorFrame(1, {{7, 0.25f, 0.25f}}), [&] { return tracker->NumTouches() == 1; }));
    std::vector<TuioTouch> touches = tracker->GetTouches();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].TrackingID, 7);
    EXPECT_EQ(touches[0].Phase, TuioPhase::began);
    EXPECT_FLOAT_EQ(touches[0].ViewportPosition.x, 0.25f);
    EXPECT_FLOAT_EQ(touches[0].ViewportPosition.y, 0.75f) << "the table's y grows downwards";

    // No new datagram has come, yet a contact that is still down goes from began to moved at the
    // second poll.
    EXPECT_EQ(phases(), std::vector<TuioPhase>{TuioPhase::moved});
    table->Send(cursorFrame(2, {}));  // the finger lifts
    std::vector<TuioPhase> now;
    // The end is reported by a single poll, so the waiting condition keeps what it read; asking
    // again afterwards would find nothing.
    testing_support::eventually([&] { return (now = phases()) != std::vector<TuioPhase>{TuioPhase::moved}; });
    EXPECT_EQ(now, std::vector<TuioPhase>{TuioPhase::ended});
    EXPECT_TRUE(phases().empty());
    EXPECT_EQ(tracker->NumTouches(), 0);
}

TEST_F(TuioTracking, AContactTooShortForAPollStillBeginsAndEnds) {
    ASSERT_TRUE(send(cursorFrame(1, {{3, 0.5f, 0.5f}}), [&] { return tracker->NumTouches() == 1; }));
    // The lift, then a marker far away: the receiver takes datagrams in order, so once the
    // marker is there the lift has been heard.
    table->Send(cursorFrame(2, {}));
    ASSERT_TRUE(send(objectFrame(1, 50, 1, 0.9f, 0.9f, 0), [&] { return tracker->NumMarkers() == 1; }));
    // The lift has been heard already, but the first poll still reports the beginning and leaves
    // the end for the next.
    EXPECT_EQ(phases(), std::vector<TuioPhase>{TuioPhase::began});
    EXPECT_EQ(phases(), std::vector<TuioPhase>{TuioPhase::ended});
    EXPECT_TRUE(phases().empty());
}

TEST_F(TuioTracking, FingersOnAMarkerAreIgnoredAndMarkersCarryTheirAngle) {
    ASSERT_TRUE(send(objectFrame(1, 40, 12, 0.5f, 0.5f, std::numbers::pi_v<float> / 2),
                     [&] { return tracker->NumMarkers() == 1; }));
    std::vector<TuioMarker> markers = tracker->GetMarkers();
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0].SymbolId, 12);
    // The wire carries radians and the marker degrees: half of pi becomes 90.
    EXPECT_NEAR(markers[0].Rotation, 90, 0.01);

    // The marker's square reaches 0.025 to each side of (0.5, 0.5). An offset of 0.01 is inside
    // it, one of 0.03 outside.
    EXPECT_FALSE(tracker->IsValidTouchPosition(0.51f, 0.49f));
    EXPECT_TRUE(tracker->IsValidTouchPosition(0.53f, 0.5f)) << "outside the square of side 0.05";
    // This frame should add no touch, so there is nothing to wait for. The next one brings finger
    // 9 far from the marker, and a count of one then shows that 8 was left out.
    table->Send(cursorFrame(1, {{8, 0.51f, 0.51f}}));
    ASSERT_TRUE(send(cursorFrame(2, {{8, 0.51f, 0.51f}, {9, 0.9f, 0.9f}}),
                     [&] { return tracker->NumTouches() == 1; }));
    EXPECT_EQ(tracker->GetTouches()[0].TrackingID, 9);
}

TEST_F(TuioTracking, GarbageIsDroppedAndSilentContactsTimeOut) {
    table->Send(std::string("not osc at all"));
    table->Send(message("/tuio/2Dcur", ",s", [](Osc& m) { m.text("set"); }));  // a set with nothing
    table->Send(message("/other/profile", ",si", [](Osc& m) { m.text("fseq").i32(1); }));
    // A well-formed bundle around a two-byte message that can't be read.
    table->Send(bundle({"\xff\xff"}));
    ASSERT_TRUE(send(cursorFrame(1, {{5, 0.1f, 0.1f}}), [&] { return tracker->NumTouches() == 1; }));
    EXPECT_EQ(phases(), std::vector<TuioPhase>{TuioPhase::began});
    EXPECT_EQ(phases(), std::vector<TuioPhase>{TuioPhase::moved});
    // A little longer than the one-second timeout set in the fixture.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_EQ(phases(), std::vector<TuioPhase>{TuioPhase::moved}) << "cancelled at this poll";
    EXPECT_EQ(phases(), std::vector<TuioPhase>{TuioPhase::cancelled});
    EXPECT_TRUE(phases().empty());
}

// A frame id far below the last one is a table that started again, even across the whole range of
// ids; an old frame within a hundred is stale and dropped.
TEST_F(TuioTracking, FrameIdsFarApartRestartTheTable) {
    std::set<std::int64_t> seen;
    // Makes a waiting condition that also notes each id it meets, so an id that shows up between
    // two waits is not missed. The id is copied into the inner lambda, which outlives this call.
    const auto touching = [&](std::int64_t id) {
        return [this, id, &seen] {
            const std::vector<TuioTouch> touches = tracker->GetTouches();
            for (const TuioTouch& touch : touches) seen.insert(touch.TrackingID);
            return touches.size() == 1 && touches.front().TrackingID == id;
        };
    };
    ASSERT_TRUE(send(cursorFrame(768, {{7, 0.25f, 0.25f}}), touching(7)));
    // From 768 down to this id is 2147484407, more than a signed 32-bit difference can hold.
    ASSERT_TRUE(
        send(cursorFrame(std::numeric_limits<std::int32_t>::min() + 9, {{8, 0.5f, 0.5f}}), touching(8)));
    ASSERT_TRUE(send(cursorFrame(std::numeric_limits<std::int32_t>::max(), {{9, 0.5f, 0.5f}}), touching(9)));
    // Only 50 below the last id, so it is stale. Nothing visible follows from it, and the next
    // frame, a restart, shows that it has been passed.
    table->Send(cursorFrame(std::numeric_limits<std::int32_t>::max() - 50, {{10, 0.5f, 0.5f}}));
    ASSERT_TRUE(
        send(cursorFrame(std::numeric_limits<std::int32_t>::min(), {{11, 0.5f, 0.5f}}), touching(11)));
    EXPECT_FALSE(seen.contains(10)) << "a stale frame is dropped";
}

TEST_F(TuioTracking, APortInUseLeavesItUnconnectedAndDisconnectingIsHarmless) {
    VVTuioTracking::TuioTrackingConfig config;
    config.port = tracker->Port();
    // A taken port must leave the object usable but unconnected, and disconnecting it must still
    // work.
    VVTuioTracking second(config);
    EXPECT_FALSE(second.Connected());
    second.Disconnect();
    tracker->Disconnect();
    EXPECT_FALSE(tracker->Connected());
    EXPECT_TRUE(tracker->GetTouches().empty());
}

}  // namespace
}  // namespace Tarnwick::IO::Tuio
