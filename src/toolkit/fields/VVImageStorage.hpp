#pragma once
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/values/Color.hpp"

namespace engine {
class Camera;
class RenderTarget;
class Texture;
}  // namespace engine

namespace Tarnwick {

/// Unpacks a texture's pixels into lists that are cheap to sample: colours, channels, luminance, a
/// luminance smoothed over the images it was given, and hues. Row 0 is the bottom row.
class VVImageStorage : public engine::Component {
public:
    engine::Ref<engine::Texture> input;
    int width = 0, height = 0;
    std::vector<engine::Color32> colorRGB;
    std::vector<float> red, green, blue, alpha, luminence;
    std::vector<float> luminenceFastArray;
    std::vector<float> hueFastArray;  // degrees, or -1
    bool storeColors = true, storeComponents = true;
    bool storeRed = true, storeGreen = true, storeBlue = true, storeAlpha = true;
    bool storeLumen = true, storeLumenFast = true, storeHueFast = true;
    bool wrapAccess = true;
    bool updated = false;

    static void describe(engine::Type<VVImageStorage>& type);
    void awake() override;
    /// Feeds after drawing are new through the next frame's updates.
    void lateUpdate() override;

    void ProcessTexture();
    bool IsUpdated() const { return updated; }
    int Width() const { return width; }
    void Width(int value) { width = value; }
    int Height() const { return height; }
    void Height(int value) { height = value; }
    /// A new texture from the stored colours, owned by the world's content.
    engine::Texture& GetTexture() const;
    void RebuildColorFromComponents();
    int Index(int x, int y) const { return x + y * width; }
    int WrapIndex(int x, int y) const;
    engine::Color32 GetColor(int x, int y) const {
        return colorRGB.at(static_cast<std::size_t>(WrapIndex(x, y)));
    }
    float GetRed(int x, int y) const { return at(red, x, y); }
    float GetGreen(int x, int y) const { return at(green, x, y); }
    float GetBlue(int x, int y) const { return at(blue, x, y); }
    float GetAlpha(int x, int y) const { return at(alpha, x, y); }
    float GetLuminence(int x, int y) const { return at(luminence, x, y); }
    const std::vector<float>& GetLuminence() const { return luminence; }
    const std::vector<float>& GetLuminenceArray() const { return luminenceFastArray; }
    const std::vector<float>& GetHueArray() const { return hueFastArray; }

private:
    float at(const std::vector<float>& list, int x, int y) const {
        return list.at(static_cast<std::size_t>(WrapIndex(x, y)));
    }
};

/// Feeds an image storage from its camera's render texture, once a drawn frame.
class CopyRenderTextureToVVImageStorage : public engine::Component {
public:
    engine::Ref<VVImageStorage> imageStorage;
    engine::Ref<engine::Texture> renderResult;
    engine::Ref<engine::RenderTarget> target;
    bool firstrun = true;

    static void describe(engine::Type<CopyRenderTextureToVVImageStorage>& type);
    void start() override;

private:
    engine::Routine afterDrawing();
};

}  // namespace Tarnwick
