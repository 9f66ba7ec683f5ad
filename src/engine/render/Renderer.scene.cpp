// The renderer's pass over the scene for one camera: opaque meshes as instances, the soft drop
// shadows, then transparent meshes and built triangles from far to near.
#include <algorithm>

#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/RendererGpu.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"

namespace engine {

namespace {
bool drawnBy(const Camera& camera, const Component& component) {
    return component.isActiveAndEnabled() && camera.cullingMask.contains(component.sceneObject().layer());
}

// Depth along the view direction, not straight-line distance: a point 3 to the side and 4 ahead
// gives 4, not 5. Points behind the camera give a negative value.
float distanceAlong(const Camera& camera, Vector3 point) {
    return Vector3::dot(point - camera.transform().position(), camera.transform().forward());
}

bool sameBatch(const DrawItem& a, const DrawItem& b) {
    return a.material == b.material && a.geometry == b.geometry;
}

// Puts items of equal material and geometry side by side, which is what lets `drawOpaque` merge
// them into one draw. The queue decides first; comparing addresses after it has no meaning beyond
// grouping.
bool opaqueOrder(const DrawItem& a, const DrawItem& b) {
    if (a.material->renderQueue != b.material->renderQueue)
        return a.material->renderQueue < b.material->renderQueue;
    if (a.material != b.material) return a.material < b.material;
    return a.geometry < b.geometry;
}

// A lower sorting order is drawn first whatever the distance. Within one order the farther item
// goes first, so nearer ones blend over it. `order` settles ties, since std::sort may swap equal
// items and make them flicker from frame to frame.
bool farToNear(const DrawItem& a, const DrawItem& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.distance > b.distance) return true;
    if (b.distance > a.distance) return false;
    return a.order < b.order;
}

/// The blob a renderer drops on the ground: where the key light casts its centre, as wide as the
/// object. A light from near the horizon would throw it far away, so it then falls straight down.
Matrix4x4 blobUnder(const Bounds& bounds, const ShadowSettings& shadows, Vector4 towardsKey) {
    const float radius = std::max(bounds.extents.x, bounds.extents.z) * shadows.spread;
    const float height = bounds.center.y - shadows.groundHeight;
    // Lifted a little, so the blob does not fight with the ground for the same depth.
    Vector3 at(bounds.center.x, shadows.groundHeight + 0.01f, bounds.center.z);
    const Vector3 light = Vector3(towardsKey.x, towardsKey.y, towardsKey.z).normalized();
    // Follows the light's ray down to the ground: for a light towards (0.6, 0.8, 0) and a centre 2
    // above the ground, the blob moves 0.6 * 2 / 0.8 = 1.5 towards -x. The limit of 0.3 keeps the
    // shift below about 3.2 times the height and the division away from zero.
    if (light.y > 0.3f) at += Vector3(-light.x, 0, -light.z) * (height / light.y);
    return Matrix4x4::trs(at, Quaternion::identity(), Vector3(radius, 1, radius));
}
}  // namespace

// Eases smoothly between the two heights: with the default settings, 3 above the ground gives t =
// 0.5 and half of 0.32, so 0.16. The early returns also cover `fadeFrom` equal to `fadeTo`, so the
// division never meets a zero range.
float ShadowSettings::opacityAt(float height) const {
    if (height <= fadeFrom) return opacity;
    if (height >= fadeTo) return 0;
    const float t = (height - fadeFrom) / (fadeTo - fadeFrom);
    return opacity * (1 - t * t * (3 - 2 * t));
}

void Renderer::drawScene(const Camera& camera) {
    std::size_t shadowFirst = 0, shadowCount = 0;
    collect(camera, shadowFirst, shadowCount);
    Gpu& gpu = *gpu_;
    // The opaque, shadow and transparent mesh draws below read this one stream by offset, so it is
    // uploaded whole before the first of them.
    gpu.instances.upload(gpu.instanceData);
    const Matrix4x4 viewProjection = camera.viewProjectionMatrix();
    gpu.device.setCull(gles::Cull::back);
    gpu.device.setDepth(true, true);
    drawOpaque(viewProjection.m.data());
    if (shadowCount > 0) {
        gpu.device.setCull(gles::Cull::none);
        // Blobs are tested against the opaque depth, so objects in front hide them, but write
        // none: they lie at one height and would otherwise cut into each other where they overlap.
        gpu.device.setDepth(true, false);
        gpu.apply(*gpu.defaultUnlit, viewProjection.m.data(), &Texture::softDot());
        gpu.unitQuad.draw(0, 6, gpu.instances.buffer(), shadowFirst, shadowCount);
        ++current_.drawCalls;
    }
    drawTransparent(camera, viewProjection.m.data());
}

// Fills the draw lists and lays out the instance stream as three runs: opaque items in batch
// order, transparent items, then blobs. The last run is reported through `shadowFirst` and
// `shadowCount`. A renderer whose bounds are out of view is dropped before its blob is made, so it
// casts none.
void Renderer::collect(const Camera& camera, std::size_t& shadowFirst, std::size_t& shadowCount) {
    Gpu& gpu = *gpu_;
    gpu.opaque.clear();
    gpu.transparent.clear();
    gpu.instanceData.clear();
    gpu.meshRenderers.clear();
    World::current().findObjectsOfType(gpu.meshRenderers);
    std::vector<gles::Instance>& blobs = gpu.blobs;
    blobs.clear();
    for (MeshRenderer* renderer : gpu.meshRenderers) {
        const Mesh* mesh = renderer->mesh.get();
        if (!mesh || !drawnBy(camera, *renderer)) continue;
        const Bounds bounds = renderer->bounds();
        if (!camera.sees(bounds)) {
            ++current_.culled;
            continue;
        }
        const Material* material = renderer->drawnMaterial();
        if (!material) material = gpu.defaultLit.get();
        DrawItem item{material,
                      &gpu.geometryOf(*mesh),
                      nullptr,
                      0,
                      mesh->indexCount(),
                      0,
                      0,
                      distanceAlong(camera, bounds.center)};
        (material->blend == BlendMode::opaque ? gpu.opaque : gpu.transparent).push_back(item);
        // An object reaching more than 0.01 below the ground casts no blob.
        if (renderer->castShadows && shadows.enabled && bounds.min().y >= shadows.groundHeight - 0.01f)
            if (const float alpha = shadows.opacityAt(bounds.center.y - shadows.groundHeight); alpha > 0)
                blobs.push_back(
                    instanceOf(blobUnder(bounds, shadows, gpu.lights.key), Color(0, 0, 0, alpha)));
        gpu.instanceData.push_back(instanceOf(renderer->transform().localToWorld(), Color(1, 1, 1, 1)));
        (material->blend == BlendMode::opaque ? gpu.opaque : gpu.transparent).back().instance =
            gpu.instanceData.size() - 1;
    }
    // Instances in batch order, so each batch is one run of the stream.
    std::sort(gpu.opaque.begin(), gpu.opaque.end(), opaqueOrder);
    std::vector<gles::Instance>& ordered = gpu.orderedInstances;
    ordered.clear();
    // Rewrites each item's index to its new place. If sorting leaves items with instances 2, 0, 1,
    // those are copied in that order and the items become 0, 1, 2, so a batch can be drawn from
    // its first item's index and a count.
    for (DrawItem& item : gpu.opaque) {
        ordered.push_back(gpu.instanceData[item.instance]);
        item.instance = ordered.size() - 1;
    }
    // Transparent items are sorted later, but each is drawn alone by its own index, so their order
    // in the stream does not matter.
    for (DrawItem& item : gpu.transparent) {
        ordered.push_back(gpu.instanceData[item.instance]);
        item.instance = ordered.size() - 1;
    }
    shadowFirst = ordered.size();
    shadowCount = blobs.size();
    ordered.insert(ordered.end(), blobs.begin(), blobs.end());
    // The ordered stream becomes the one `drawScene` uploads, and the old vector is kept for reuse
    // by the next pass.
    std::swap(gpu.instanceData, ordered);
}

void Renderer::drawOpaque(const float* viewProjection) {
    Gpu& gpu = *gpu_;
    const Material* applied = nullptr;
    for (std::size_t i = 0; i < gpu.opaque.size();) {
        // Finds the end of the run sharing material and geometry. Three equal boxes of 36 indices
        // make one draw call, three instances and 36 triangles.
        std::size_t end = i + 1;
        while (end < gpu.opaque.size() && sameBatch(gpu.opaque[i], gpu.opaque[end])) ++end;
        const DrawItem& item = gpu.opaque[i];
        if (item.material != applied) gpu.apply(*item.material, viewProjection, nullptr);
        applied = item.material;
        item.geometry->draw(0, item.count, gpu.instances.buffer(), item.instance, end - i);
        current_.drawCalls += 1;
        current_.instances += static_cast<int>(end - i);
        current_.triangles += static_cast<int>(item.count / 3 * (end - i));
        i = end;
    }
}

void Renderer::drawTransparent(const Camera& camera, const float* viewProjection) {
    Gpu& gpu = *gpu_;
    gpu.dynamicRenderers.clear();
    World::current().findObjectsOfType(gpu.dynamicRenderers);
    // `geometryOf` fills the same vertex list when it uploads a mesh. `collect` has finished with
    // it by now, so it can be taken over here.
    gpu.vertices.clear();
    gpu.indices.clear();
    for (DynamicRenderer* renderer : gpu.dynamicRenderers) {
        if (!drawnBy(camera, *renderer)) continue;
        const Bounds bounds = renderer->bounds();
        if (!camera.sees(bounds)) {
            ++current_.culled;
            continue;
        }
        gpu.triangles.clear();
        renderer->build(gpu.triangles, camera);
        if (gpu.triangles.indices.empty()) continue;
        // Each renderer numbers its vertices from 0, but they all share one buffer: if 4 vertices
        // are already there, the next renderer's index 0 becomes 4.
        const auto base = static_cast<std::uint32_t>(gpu.vertices.size());
        const std::size_t first = gpu.indices.size();
        for (const DrawVertex& v : gpu.triangles.vertices) gpu.vertices.push_back(toGpu(v));
        for (std::uint32_t index : gpu.triangles.indices) gpu.indices.push_back(base + index);
        const Material* material =
            renderer->sharedMaterial ? renderer->sharedMaterial.get() : gpu.defaultUnlit.get();
        gpu.transparent.push_back({material, &gpu.built, renderer->texture(), first,
                                   gpu.triangles.indices.size(), 0, renderer->sortingOrder,
                                   distanceAlong(camera, bounds.center)});
    }
    if (gpu.transparent.empty()) return;
    // Uploaded once, after the last renderer has built its part; the items hold offsets into this
    // buffer.
    gpu.built.upload(gpu.vertices, gpu.indices, true);
    // Numbered before sorting, so that ties fall back to the order of collection, meshes before
    // built triangles.
    for (std::size_t i = 0; i < gpu.transparent.size(); ++i) gpu.transparent[i].order = i;
    std::sort(gpu.transparent.begin(), gpu.transparent.end(), farToNear);
    // Without depth writes, a transparent surface cannot hide another one drawn after it.
    gpu.device.setDepth(true, false);
    for (const DrawItem& item : gpu.transparent) {
        const bool built = item.geometry == &gpu.built;
        gpu.device.setCull(built ? gles::Cull::none : gles::Cull::back);
        gpu.apply(*item.material, viewProjection, item.texture);
        // Built triangles have no instance of their own in the scene's stream, so they use the
        // single untinted identity instance, and their vertices stay where `build` put them.
        const unsigned stream = built ? gpu.identity.buffer() : gpu.instances.buffer();
        item.geometry->draw(item.first, item.count, stream, built ? 0 : item.instance, 1);
        ++current_.drawCalls;
        current_.triangles += static_cast<int>(item.count / 3);
    }
}

}  // namespace engine
