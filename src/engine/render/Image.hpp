#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A picture in memory: RGBA, 8 bits a channel, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}
    std::uint8_t* pixel(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
    const std::uint8_t* pixel(int x, int y) const {
        return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    }
    /// Turns it upside down: GL reads the bottom row first.
    void flipRows();
    /// A copy scaled to `w` x `h` by averaging (shrinking) or nearest texels (growing).
    Image resized(int w, int h) const;
};

/// Reads a PNG or JPEG; none when the bytes are neither or are damaged.
std::optional<Image> decodeImage(std::string_view bytes);
std::string encodePng(const Image& image);
/// `quality` from 1 to 100.
std::string encodeJpeg(const Image& image, int quality = 90);

}  // namespace engine
