/*
 * Unpacks an image into per-pixel lists that other components sample, and keeps them fresh from a
 * camera's render texture. ProcessTexture does the unpacking: awake runs it when an input is set,
 * and the copying component runs it after a drawn frame. It raises the updated flag, which
 * lateUpdate lowers again, and readers poll that flag to learn that the lists have changed. The
 * accessors turn a pixel position into a list index through width and height, which ProcessTexture
 * takes from the image.
 */
#include "toolkit/fields/VVImageStorage.hpp"

#include <algorithm>
#include <string>

#include "engine/assets/Content.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Routine.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "math/colour/HSBColor.hpp"
#include "toolkit/meshes/MeshData.hpp"

ENGINE_REGISTER(Tarnwick::VVImageStorage);
ENGINE_REGISTER(Tarnwick::CopyRenderTextureToVVImageStorage);

namespace Tarnwick {

using engine::Color32;

void VVImageStorage::describe(engine::Type<VVImageStorage>& type) {
    type.field<&VVImageStorage::input>("input")
        .field<&VVImageStorage::storeColors>("storeColors")
        .field<&VVImageStorage::storeComponents>("storeComponents")
        .field<&VVImageStorage::storeRed>("storeRed")
        .field<&VVImageStorage::storeGreen>("storeGreen")
        .field<&VVImageStorage::storeBlue>("storeBlue")
        .field<&VVImageStorage::storeAlpha>("storeAlpha")
        .field<&VVImageStorage::storeLumen>("storeLumen")
        .field<&VVImageStorage::storeLumenFast>("storeLumenFast")
        .field<&VVImageStorage::storeHueFast>("storeHueFast")
        .field<&VVImageStorage::wrapAccess>("wrapAccess")
        .operation<&VVImageStorage::ProcessTexture>("ProcessTexture");
}

void VVImageStorage::awake() {
    if (input) ProcessTexture();
}

// Lowered after the updates and not during them, so the order in which components update does not
// decide which of them see a new image.
void VVImageStorage::lateUpdate() { updated = false; }

void VVImageStorage::ProcessTexture() {
    if (!input) return;
    const engine::Image& image = input->image();
    width = image.width, height = image.height;
    const std::size_t n = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<Color32> pixels(n);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The lists start at the bottom row, so y is mirrored: with height 4, y 0 reads image
            // row 3 and y 3 reads row 0.
            const std::uint8_t* p = image.pixel(x, height - 1 - y);
            pixels[static_cast<std::size_t>(Index(x, y))] = {p[0], p[1], p[2], p[3]};
        }
    if (storeColors) {
        if (colorRGB.size() == n)
            colorRGB = pixels;
        else
            colorRGB.insert(colorRGB.end(), pixels.begin(), pixels.end());
    }
    if (red.size() != n) {
        for (auto* list : {&red, &green, &blue, &alpha, &luminence}) list->insert(list->end(), n, 0.0f);
        // Copied once luminence holds its zeros, so on the first image the smoothed values start
        // from 0.
        luminenceFastArray = luminence;
        hueFastArray = luminence;
    }
    // The four flags work together: with storeAlpha off, red, green and blue are not written
    // either.
    const bool channels = storeRed && storeGreen && storeBlue && storeAlpha;
    for (std::size_t i = 0; i < n && i < red.size(); ++i) {
        const Color32 c = pixels[i];
        const float r = static_cast<float>(c.r) / 255, g = static_cast<float>(c.g) / 255,
                    b = static_cast<float>(c.b) / 255;
        if (channels) red[i] = r, green[i] = g, blue[i] = b, alpha[i] = static_cast<float>(c.a) / 255;
        // The weights add up to 1, so the result stays within 0 to 1: white gives 1, pure green
        // 0.587.
        const float lum = 0.299f * r + 0.587f * g + 0.114f * b;
        if (storeLumen) luminence[i] = lum;
        // Goes a tenth of the way to the new value per processed image, not per second: a steady
        // brightness of 1 gives 0.1, 0.19, then 0.271.
        if (storeLumenFast) luminenceFastArray[i] += (lum - luminenceFastArray[i]) * 0.1f;
        if (storeHueFast)
            hueFastArray[i] = c.r == c.g || c.r == c.b ? -1.0f : HSBColor::GetHue(c.r, c.g, c.b);
    }
    updated = true;
}

// Mirrors y back, so the texture has the input's row order. Every call adds another texture to the
// content, so a caller should keep the result.
engine::Texture& VVImageStorage::GetTexture() const {
    engine::Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t i = static_cast<std::size_t>(Index(x, y));
            if (i >= colorRGB.size()) continue;
            std::uint8_t* p = image.pixel(x, height - 1 - y);
            p[0] = colorRGB[i].r, p[1] = colorRGB[i].g, p[2] = colorRGB[i].b, p[3] = colorRGB[i].a;
        }
    return AddGenerated(world(), std::make_unique<engine::Texture>(std::move(image)), "image");
}

void VVImageStorage::RebuildColorFromComponents() {
    const std::size_t n = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    colorRGB.resize(n);
    // Clamps first, because casting a float outside the byte's range is undefined. The cast drops
    // the fraction: 0.5 becomes 127.5, then 127.
    auto byte = [](float f) { return static_cast<std::uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255); };
    for (std::size_t i = 0; i < n && i < red.size(); ++i)
        colorRGB[i] = {byte(red[i]), byte(green[i]), byte(blue[i]), byte(alpha[i])};
}

// Repeats the image in both directions for coordinates from 0 up: in a 4 by 3 image, (5, 4)
// becomes column 1 of row 1, index 5. The size test prevents a remainder by zero.
int VVImageStorage::WrapIndex(int x, int y) const {
    if (width <= 0 || height <= 0) return 0;
    return (x % width) + width * (y % height);
}

void CopyRenderTextureToVVImageStorage::describe(engine::Type<CopyRenderTextureToVVImageStorage>& type) {
    type.field<&CopyRenderTextureToVVImageStorage::imageStorage>("imageStorage", engine::required);
}

void CopyRenderTextureToVVImageStorage::start() { startRoutine(afterDrawing()); }

engine::Routine CopyRenderTextureToVVImageStorage::afterDrawing() {
    for (;;) {
        co_await engine::endOfFrame();
        // Looked up again every frame, so a camera given another target is followed. Without a
        // usable target the loop goes back to waiting.
        auto* camera = getComponent<engine::Camera>();
        target = camera ? camera->targetTexture.get() : nullptr;
        if (!target || !target->isCreated()) continue;
        if (firstrun) {
            renderResult = &AddGenerated(
                world(), std::make_unique<engine::Texture>(engine::Image(target->width(), target->height())),
                "readback");
            imageStorage->input = renderResult;
            firstrun = false;
        }
        // The pixels must be in the texture before ProcessTexture reads it through input.
        renderResult->setImage(target->readPixels());
        imageStorage->ProcessTexture();
    }
}

}  // namespace Tarnwick
