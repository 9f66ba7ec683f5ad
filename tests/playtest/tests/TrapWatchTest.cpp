#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TrapWatch.hpp"

namespace playtest {
namespace {

// A field 9 units wide about the plane, which starts at the origin, half a unit above its bottom.
bool inField(engine::Vector2 at) { return std::abs(at.x) <= 4.5f && at.y >= -0.5f && at.y <= 3; }

/// Half a second of a row of shots 0.2 in radius, spaced `spacing` apart across the whole field,
/// coming down at 6 units a second from 3 units ahead; `gapAt` leaves one out, when in the field.
std::vector<FieldFrame> rowComingDown(float spacing, float gapAt = 100) {
    std::vector<FieldFrame> frames;
    for (int frame = 0; frame <= 42; ++frame) {
        FieldFrame field{.plane = {0, 0}};
        const float z = 3 - 6 * static_cast<float>(frame) / 60;
        for (float x = -6; x <= 6; x += spacing)
            if (std::abs(x - gapAt) > spacing / 2) field.shots.push_back({{x, z}, 0.2f});
        frames.push_back(field);
    }
    return frames;
}

TEST(TrapWatch, AWallAcrossTheFieldIsATrapAndAGapWiderThanThePlaneIsAWayOut) {
    struct Case {
        const char* what;
        std::vector<FieldFrame> frames;
        bool wayOut;
    };
    const Case cases[] = {
        {"shots closer than the plane is wide, from edge to edge", rowComingDown(0.7f), false},
        {"the same row with one shot left out off to the side", rowComingDown(0.7f, 2.1f), true},
        {"shots two planes apart", rowComingDown(1.4f), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hasWayOut(c.frames, TrapWatch::keySpeed, 0.3f, inField), c.wayOut) << c.what;
}

TEST(TrapWatch, TheFieldsEdgeBoundsTheWayOut) {
    // A wall from past the left edge to the right one: the way round lies outside the field.
    std::vector<FieldFrame> frames = rowComingDown(0.7f);
    for (FieldFrame& frame : frames)
        std::erase_if(frame.shots, [](const FieldFrame::Shot& shot) { return shot.at.x > 4.6f; });
    EXPECT_TRUE(hasWayOut(frames, TrapWatch::keySpeed, 0.3f, [](engine::Vector2) { return true; }));
    EXPECT_FALSE(hasWayOut(frames, TrapWatch::keySpeed, 0.3f, inField)) << "the gap is past the edge";
}

}  // namespace
}  // namespace playtest
