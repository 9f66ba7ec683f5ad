/*
 * Gathers interface triangles into one vertex and index list and issues them as a single draw call
 * when something they share has to change. Matrix, depth, clip and texture hold for the whole
 * pending batch, so each is replaced only after a flush. The last batch waits for an explicit
 * flush(), and its texture must stay alive until then. Vertices pass through the renderer's
 * scratch list on their way to the GPU.
 */
#include "engine/render/UIBatch.hpp"

#include <cmath>

#include "engine/platform/Screen.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/RendererGpu.hpp"

namespace engine {

namespace {
/// Screen pixels from the bottom left onto clip space.
Matrix4x4 screenProjection() {
    const Screen& screen = Screen::current();
    Matrix4x4 m = Matrix4x4::identity();
    // At a width of 1920, x = 0 lands on -1, 960 on 0 and 1920 on 1. The lower limit of 1 avoids
    // dividing by zero on a screen without size.
    m(0, 0) = 2.0f / static_cast<float>(std::max(screen.width, 1));
    m(1, 1) = 2.0f / static_cast<float>(std::max(screen.height, 1));
    m(0, 3) = -1;
    m(1, 3) = -1;
    return m;
}

gles::PixelRect scissorOf(const Rect& clip, int scale) {
    // Edges round outwards so that partly covered pixels stay: at scale 1, x 10.5 with width 5.2
    // runs from 10 to 16, a width of 6.
    const auto x = static_cast<int>(std::floor(clip.x * scale)),
               y = static_cast<int>(std::floor(clip.y * scale));
    const auto right = static_cast<int>(std::ceil((clip.x + clip.width) * scale));
    const auto top = static_cast<int>(std::ceil((clip.y + clip.height) * scale));
    // An empty clip must still clip everything, not lift the clip.
    return {x, y, std::max(right - x, 1), std::max(top - y, 1)};
}
}  // namespace

void UIBatch::beginScreen() { begin(screenProjection(), 0); }

void UIBatch::begin(const Matrix4x4& viewProjection, float depth) {
    // Pending triangles belong to the old matrix and depth, so they are drawn before either
    // changes. The clip is not reset and carries over to the new canvas.
    flush();
    viewProjection_ = viewProjection;
    depth_ = depth;
}

void UIBatch::setClip(std::optional<Rect> screenPixels) {
    const bool same =
        clip_.has_value() == screenPixels.has_value() &&
        (!clip_ || (clip_->x == screenPixels->x && clip_->y == screenPixels->y &&
                    clip_->width == screenPixels->width && clip_->height == screenPixels->height));
    // Setting the same clip again, or none twice, leaves the batch whole.
    if (same) return;
    flush();
    clip_ = screenPixels;
}

// A triangle whose corners all have no alpha blends to nothing, whatever its texture, so it is
// left out: an invisible panel that only catches touches would otherwise cost a full-screen blend.
void UIBatch::add(const TextureSource* texture, std::span<const Vertex> vertices,
                  std::span<const std::uint16_t> indices) {
    const auto seen = [&vertices](const std::uint16_t* corners) {
        return vertices[corners[0]].colour.a != 0 || vertices[corners[1]].colour.a != 0 ||
               vertices[corners[2]].colour.a != 0;
    };
    // Indices left over after the last full triple are ignored: 8 indices make 2 triangles.
    const std::size_t triangles = indices.size() / 3;
    std::size_t shown = 0;
    for (std::size_t t = 0; t < triangles; ++t) shown += seen(&indices[t * 3]) ? 1 : 0;
    // Leaving before the texture check means an invisible shape does not split the batch.
    if (shown == 0) return;
    if (texture != texture_) flush();
    texture_ = texture;
    // Taken after the flush, which may have emptied the list. The caller's indices count from its
    // own first vertex and are shifted by this; the 32-bit result lets a batch grow past 65,536
    // vertices.
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (std::size_t t = 0; t < triangles; ++t) {
        // When all triangles show, the second alpha test is skipped. Vertices of hidden ones were
        // copied anyway, so the remaining indices need no renumbering.
        if (shown < triangles && !seen(&indices[t * 3])) continue;
        for (int corner = 0; corner < 3; ++corner) indices_.push_back(base + indices[t * 3 + corner]);
    }
}

void UIBatch::quad(const TextureSource* texture, Rect rect, Rect uv, Color32 colour) {
    const Vertex corners[4] = {
        {{rect.x, rect.y}, colour, {uv.x, uv.y}},
        {{rect.x, rect.y + rect.height}, colour, {uv.x, uv.y + uv.height}},
        {{rect.x + rect.width, rect.y + rect.height}, colour, {uv.x + uv.width, uv.y + uv.height}},
        {{rect.x + rect.width, rect.y}, colour, {uv.x + uv.width, uv.y}}};
    // Corners run bottom left, top left, top right, bottom right; the two triangles share the
    // diagonal from 0 to 2.
    static constexpr std::uint16_t order[6] = {0, 1, 2, 0, 2, 3};
    add(texture, corners, order);
}

void UIBatch::flush() {
    // With nothing pending no GPU state is touched and no draw call is counted, so callers can
    // flush freely.
    if (indices_.empty()) return;
    Renderer::Gpu& gpu = renderer_->gpu();
    gpu.vertices.clear();
    // The normal is zero because the unlit vertex shader does not use it.
    for (const Vertex& v : vertices_)
        gpu.vertices.push_back({{v.position.x, v.position.y, depth_},
                                {0, 0, 0},
                                {v.colour.r, v.colour.g, v.colour.b, v.colour.a},
                                {v.uv.x, v.uv.y}});
    gpu.uiGeometry.upload(gpu.vertices, indices_, true);
    // Without depth, the order of adding decides what covers what; without culling, triangles of
    // either winding show.
    gpu.device.setDepth(false, false);
    gpu.device.setCull(gles::Cull::none);
    gpu.device.setScissor(clip_ ? scissorOf(*clip_, renderer_->frameScale()) : gles::PixelRect{});
    gpu.apply(*gpu.defaultUnlit, viewProjection_.m.data(), texture_);
    gpu.uiGeometry.draw(0, indices_.size(), gpu.identity.buffer(), 0, 1);
    // The clip is lifted again so that it does not cut whatever is drawn next.
    gpu.device.setScissor({});
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
