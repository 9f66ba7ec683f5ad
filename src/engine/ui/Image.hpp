#pragma once
#include "engine/scene/FieldCodecs.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/layout/LayoutInterfaces.hpp"
#include "engine/values/Vector4.hpp"

namespace engine {
class TextureSource;
}

namespace engine::ui {

/// How an image fills its rectangle.
enum class ImageType : std::uint8_t { simple, sliced, tiled, filled };
/// How a filled image grows with its amount.
enum class FillMethod : std::uint8_t { horizontal, vertical, radial360 };

inline std::span<const EnumName> enumNames(ImageType) {
    static constexpr EnumName names[] = {{"simple", 0}, {"sliced", 1}, {"tiled", 2}, {"filled", 3}};
    return names;
}
inline std::span<const EnumName> enumNames(FillMethod) {
    static constexpr EnumName names[] = {{"horizontal", 0}, {"vertical", 1}, {"radial360", 2}};
    return names;
}

/// A picture (or plain colour, with none) in its rectangle: stretched, sliced into nine with fixed
/// borders, tiled, or filled part way along a line or around its centre.
class Image : public Graphic, public LayoutInput {
public:
    Ref<TextureSource> sprite;
    ImageType type = ImageType::simple;
    bool preserveAspect = false;  // simple and filled: the picture's shape, centred on the pivot
    Vector4 border{};             // sliced: left, bottom, right, top, in the picture's pixels
    bool fillCenter = true;
    float pixelsPerUnitMultiplier = 1;  // picture pixels per canvas unit for borders and tiles
    FillMethod fillMethod = FillMethod::radial360;
    float fillAmount = 1;
    /// Where the fill starts: left or bottom (0) and right or top (1) for lines; bottom, right,
    /// top, left (0 to 3) around the centre.
    int fillOrigin = 0;
    bool fillClockwise = true;

    void populate(UIMesh& mesh) const override;
    float preferredSize(int axis) const override;

    static void describe(Type<Image>& type);

private:
    Vector2 pictureSize() const;
    Rect drawnRect() const;
    void simple(UIMesh& mesh, Rect area) const;
    void sliced(UIMesh& mesh, Rect area) const;
    void tiled(UIMesh& mesh, Rect area) const;
    void filledLine(UIMesh& mesh, Rect area) const;
    void filledRadial(UIMesh& mesh, Rect area) const;
};

}  // namespace engine::ui
