#include "engine/ui/Image.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/render/Texture.hpp"
#include "engine/scene/Type.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIMesh.hpp"

namespace engine::ui {

ENGINE_REGISTER(Image);

void Image::describe(Type<Image>& type) {
    type.field<&Image::sprite>("sprite")
        .field<&Image::type>("imageType")  // "type" names the class in content
        .field<&Image::preserveAspect>("preserveAspect")
        .field<&Image::border>("border")
        .field<&Image::fillCenter>("fillCenter")
        .field<&Image::pixelsPerUnitMultiplier>("pixelsPerUnitMultiplier")
        .field<&Image::fillMethod>("fillMethod")
        .field<&Image::fillAmount>("fillAmount")
        .field<&Image::fillOrigin>("fillOrigin")
        .field<&Image::fillClockwise>("fillClockwise");
}

Vector2 Image::pictureSize() const {
    const TextureSource* picture = sprite.get();
    if (!picture) return {};
    return Vector2(static_cast<float>(picture->width()), static_cast<float>(picture->height())) /
           std::max(pixelsPerUnitMultiplier, 1e-3f);
}

float Image::preferredSize(int axis) const { return pictureSize()[axis]; }

/// The rectangle, narrowed to the picture's shape around the pivot when asked.
Rect Image::drawnRect() const {
    const Rect area = rectTransform().rect();
    const Vector2 picture = pictureSize();
    if (!preserveAspect || picture.x <= 0 || picture.y <= 0 || area.width <= 0 || area.height <= 0)
        return area;
    const float scale = std::min(area.width / picture.x, area.height / picture.y);
    const Vector2 size = picture * scale;
    const Vector2 pivot = rectTransform().pivot;
    return Rect(area.position() + (area.size() - size) * pivot, size);
}

void Image::populate(UIMesh& mesh) const {
    mesh.texture = sprite.get();
    // Borders and tiles are measured in the picture, so a plain colour is stretched instead; a
    // fill needs no picture (a bar of one colour).
    const bool hasPicture = mesh.texture != nullptr;
    switch (hasPicture || type == ImageType::filled ? type : ImageType::simple) {
        case ImageType::simple:
            return simple(mesh, drawnRect());
        case ImageType::sliced:
            return sliced(mesh, rectTransform().rect());
        case ImageType::tiled:
            return tiled(mesh, rectTransform().rect());
        case ImageType::filled:
            if (fillMethod == FillMethod::radial360) return filledRadial(mesh, drawnRect());
            return filledLine(mesh, drawnRect());
    }
}

void Image::simple(UIMesh& mesh, Rect area) const { mesh.quad(area, Rect(0, 0, 1, 1), drawnColour()); }

namespace {
/// Four cuts along one axis: the edges and the borders, the borders shrunk together where the
/// rectangle is smaller than both.
std::array<float, 4> cuts(float start, float length, float low, float high) {
    const float both = low + high;
    if (both > length && both > 0) {
        low *= length / both;
        high *= length / both;
    }
    return {start, start + low, start + length - high, start + length};
}
}  // namespace

void Image::sliced(UIMesh& mesh, Rect area) const {
    const Vector2 pixels = pictureSize() * pixelsPerUnitMultiplier;
    const float unit = 1 / std::max(pixelsPerUnitMultiplier, 1e-3f);
    const auto xs = cuts(area.xMin(), area.width, border.x * unit, border.z * unit);
    const auto ys = cuts(area.yMin(), area.height, border.y * unit, border.w * unit);
    const std::array<float, 4> us{0, border.x / pixels.x, 1 - border.z / pixels.x, 1};
    const std::array<float, 4> vs{0, border.y / pixels.y, 1 - border.w / pixels.y, 1};
    const Color32 colour = drawnColour();
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCenter) continue;
            const Rect piece = Rect::minMaxRect(xs[column], ys[row], xs[column + 1], ys[row + 1]);
            if (piece.width <= 0 || piece.height <= 0) continue;
            mesh.quad(piece, Rect::minMaxRect(us[column], vs[row], us[column + 1], vs[row + 1]), colour);
        }
}

void Image::tiled(UIMesh& mesh, Rect area) const {
    const Vector2 tile = pictureSize();
    if (tile.x <= 0 || tile.y <= 0) return simple(mesh, area);
    const Color32 colour = drawnColour();
    // A last tile that does not fit is cut, with its picture cut to match.
    for (float y = area.yMin(); y < area.yMax(); y += tile.y)
        for (float x = area.xMin(); x < area.xMax(); x += tile.x) {
            const float w = std::min(tile.x, area.xMax() - x), h = std::min(tile.y, area.yMax() - y);
            mesh.quad(Rect(x, y, w, h), Rect(0, 0, w / tile.x, h / tile.y), colour);
        }
}

void Image::filledLine(UIMesh& mesh, Rect area) const {
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    const int axis = fillMethod == FillMethod::horizontal ? 0 : 1;
    Rect part = area, uv(0, 0, 1, 1);
    if (axis == 0) {
        part.width *= amount;
        uv.width = amount;
        if (fillOrigin == 1) part.x = area.xMax() - part.width, uv.x = 1 - amount;
    } else {
        part.height *= amount;
        uv.height = amount;
        if (fillOrigin == 1) part.y = area.yMax() - part.height, uv.y = 1 - amount;
    }
    mesh.quad(part, uv, drawnColour());
}

namespace {
constexpr float pi = 3.14159265358979f;

/// Where a ray from the centre at `angle` (radians, 0 along +x) leaves the rectangle.
Vector2 edgePoint(Rect area, float angle) {
    const Vector2 d{std::cos(angle), std::sin(angle)};
    const Vector2 half = area.size() * 0.5f;
    const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
    const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
    return area.center() + d * std::min(tx, ty);
}
}  // namespace

/// A fan from the centre over the swept share of a turn, split at the corners so that every
/// triangle lies along one edge. Angles are measured in the picture's square, so the share of the
/// area drawn is the fill amount whatever the rectangle's shape.
void Image::filledRadial(UIMesh& mesh, Rect area) const {
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0 || area.width <= 0 || area.height <= 0) return;
    const float start = (std::clamp(fillOrigin, 0, 3) - 1) * pi / 2;  // bottom, right, top, left
    const float sweep = amount * 2 * pi * (fillClockwise ? -1.0f : 1.0f);
    std::vector<float> angles{start};
    for (int k = -8; k <= 8; ++k) {
        const float corner = pi / 4 + static_cast<float>(k) * pi / 2;
        if ((corner - start) / sweep > 0 && (corner - start) / sweep < 1) angles.push_back(corner);
    }
    std::sort(angles.begin() + 1, angles.end(),
              [&](float a, float b) { return (a - start) / sweep < (b - start) / sweep; });
    angles.push_back(start + sweep);
    const Color32 colour = drawnColour();
    auto corner = [&](Vector2 uv) { return UIVertex{area.position() + uv * area.size(), colour, uv}; };
    const Rect square(0, 0, 1, 1);
    for (std::size_t i = 0; i + 1 < angles.size(); ++i)
        mesh.triangle(corner({0.5f, 0.5f}), corner(edgePoint(square, angles[i])),
                      corner(edgePoint(square, angles[i + 1])));
}

}  // namespace engine::ui
