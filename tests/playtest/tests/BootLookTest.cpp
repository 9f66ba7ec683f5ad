#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Playtest.hpp"
#include "engine/platform/FileSystem.hpp"
#include "engine/render/Image.hpp"

namespace playtest {
namespace {

/// The share of a picture's pixels within a few steps of `rgb` on every channel.
double shareOf(const engine::Image& picture, int r, int g, int b) {
    int near = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t* p = picture.pixel(x, y);
            near += std::abs(p[0] - r) < 24 && std::abs(p[1] - g) < 24 && std::abs(p[2] - b) < 24;
        }
    return static_cast<double>(near) / (picture.width * picture.height);
}

// From the first frame the window shows the sky behind the logo, not black, and through the wait
// before the logo comes in.
TEST(BootLook, TheFirstFramesShowTheSkyBehindTheLogo) {
    const engine::TemporaryFolder folder;
    PlaytestOptions options;
    options.frames = 120;
    for (std::int64_t frame : {1, 12, 100})
        options.shots.emplace_back(frame, folder.path() + "/" + std::to_string(frame) + ".png");
    Playtest test(options);
    const PlaytestReport report = test.run();
    EXPECT_TRUE(report.passed()) << report.stopReason;
    for (const auto& [frame, file] : options.shots) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        const auto picture = engine::decodeImage(bytes.str());
        ASSERT_TRUE(picture) << file;
        EXPECT_GT(shareOf(*picture, 0x7F, 0xC4, 0xF0), 0.95) << "frame " << frame << " is not the sky";
    }
}

}  // namespace
}  // namespace playtest
