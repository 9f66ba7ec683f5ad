/*
 * Converts between encoded picture bytes and RGBA pixels through SDL and SDL_image, and flips or
 * scales pictures in memory. Encoding wraps the image's own pixels in a surface and saves it to a
 * stream that appends to a string. Decoding goes the other way, by way of a surface converted to
 * RGBA32. Failures to load or convert give no image.
 */
#include "engine/render/Image.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {
/// An SDL stream that appends to a string.
SDL_RWops* writerInto(std::string& out) {
    SDL_RWops* stream = SDL_AllocRW();
    stream->hidden.unknown.data1 = &out;
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        // SDL counts whole objects written, not bytes; a smaller number would be taken as a failed
        // write.
        return count;
    };
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

// The surface borrows the image's pixels without copying them, so the image must outlive it.
// Freeing the surface leaves the pixels alone.
SDL_Surface* surfaceOf(const Image& image) {
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                              image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
}

template <class Save>
std::string encode(const Image& image, Save save) {
    std::string out;
    if (image.width <= 0 || image.height <= 0) return out;
    SDL_Surface* surface = surfaceOf(image);
    if (!surface) return out;
    // The stream points at the local string, so it has to be finished before the return; both
    // savers pass 1 to have SDL_image close it.
    save(surface, writerInto(out));
    SDL_FreeSurface(surface);
    return out;
}
}  // namespace

void Image::flipRows() {
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // Swaps each row with its mirror from the other end. With an odd height the middle row stays:
    // 5 rows need 2 swaps.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(rgba.begin() + y * row, rgba.begin() + (y + 1) * row, rgba.end() - (y + 1) * row);
}

Image Image::resized(int w, int h) const {
    Image out(std::max(w, 1), std::max(h, 1));
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            // Each output pixel covers source columns x0 up to but not including x1. Shrinking 5
            // columns to 2 averages 0-1 and 2-4; growing 2 to 4 would give empty spans, so the max
            // widens them to one texel and the columns read 0, 0, 1, 1.
            const int x0 = x * width / out.width, x1 = std::max(x0 + 1, (x + 1) * width / out.width);
            const int y0 = y * height / out.height, y1 = std::max(y0 + 1, (y + 1) * height / out.height);
            int sum[4] = {};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx)
                    for (int c = 0; c < 4; ++c) sum[c] += pixel(sx, sy)[c];
            const int count = (x1 - x0) * (y1 - y0);
            for (int c = 0; c < 4; ++c) out.pixel(x, y)[c] = static_cast<std::uint8_t>(sum[c] / count);
        }
    return out;
}

std::optional<Image> decodeImage(std::string_view bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands the stream to SDL_image, which closes it whether or not loading succeeds.
    SDL_Surface* loaded = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (!loaded) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may be larger than width times 4, while the
    // image's rows are packed.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.pixel(0, y), static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

std::string encodePng(const Image& image) {
    return encode(image, [](SDL_Surface* surface, SDL_RWops* out) { IMG_SavePNG_RW(surface, out, 1); });
}

std::string encodeJpeg(const Image& image, int quality) {
    return encode(image, [quality](SDL_Surface* surface, SDL_RWops* out) {
        IMG_SaveJPG_RW(surface, out, 1, std::clamp(quality, 1, 100));
    });
}

}  // namespace engine
