/*
 * Keeps the state of one tracked input and answers which colliders lie under it. `Update` moves
 * position and timing forward and empties the per-camera caches; the hit tests then go through
 * `gather`, which casts one ray per camera and keeps the result until the next `Update`. A null
 * camera is replaced by the main one before the lookup, so both share an entry. The render-target
 * methods bypass these caches: they cast at a mesh surface, turn the hit into texture coordinates
 * and continue from a second camera.
 */
#include "toolkit/input/VVUserInput.hpp"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"
#include "toolkit/input/VVGUITouch.hpp"
#include "toolkit/input/VVInput.hpp"

namespace Tarnwick {

namespace {

// Source of `UniqueId`: it counts up from 0 and a number is not handed back when its input ends.
struct Counter {
    int next = 0;
};
const engine::PerWorld<Counter> inputsMade;

float gameTime() { return static_cast<float>(engine::World::current().time()); }

engine::Camera* orMain(engine::Camera* camera) { return camera ? camera : engine::Camera::main(); }

/// The texture coordinates of a world point on a mesh collider's surface: those of the front
/// triangle it lies in, interpolated. None when it lies in none.
std::optional<engine::Vector2> textureCoordinates(const engine::MeshCollider& surface,
                                                  engine::Vector3 world) {
    // The mesh's `uv` and vertex lists are read with the same indices below, so lists of different
    // length are refused up front.
    const engine::Mesh* mesh = surface.mesh.get();
    if (!mesh || mesh->uv().size() != mesh->vertices().size()) return std::nullopt;
    // Vertices are in the mesh's own space, so the point is brought there once instead of
    // transforming each triangle.
    const engine::Vector3 p = surface.transform().inverseTransformPoint(world);
    const auto& v = mesh->vertices();
    const auto& t = mesh->triangles();
    std::optional<engine::Vector2> best;
    // Greatest distance from a triangle's plane, in mesh units, at which the point still counts as
    // lying on it. It shrinks to the best match so far, so on equal distances the earlier triangle
    // stays.
    float bestDistance = 0.001f;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const engine::Vector3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
        const engine::Vector3 ab = b - a, ac = c - a, ap = p - a;
        const engine::Vector3 n = engine::Vector3::cross(ab, ac);
        // The squared length of the normal, not the area itself: its root scales the plane
        // distance, and the weights divide by it whole. Zero means a collapsed triangle, skipped
        // to avoid dividing by zero.
        const float area = n.sqrMagnitude();
        if (area <= 0) continue;
        const float off = std::fabs(engine::Vector3::dot(ap, n)) / std::sqrt(area);
        if (off >= bestDistance) continue;
        // Barycentric weights from signed sub-triangle areas. With a = (0,0,0), b = (2,0,0), c =
        // (0,2,0) and p = (0.5,0.5,0), n is (0,0,4) and `area` 16, so wb = wc = 4/16 = 0.25 and wa
        // = 0.5.
        const float wb = engine::Vector3::dot(engine::Vector3::cross(ap, ac), n) / area;
        const float wc = engine::Vector3::dot(engine::Vector3::cross(ab, ap), n) / area;
        const float wa = 1 - wb - wc;
        // Rounding can push a point on a shared edge slightly outside both neighbours; the small
        // negative limit keeps it from falling between them.
        constexpr float slack = -1e-4f;
        if (wa < slack || wb < slack || wc < slack) continue;
        const auto& uv = mesh->uv();
        best = uv[t[i]] * wa + uv[t[i + 1]] * wb + uv[t[i + 2]] * wc;
        bestDistance = off;
    }
    return best;
}

// Tests the given surface alone, so other colliders in front of it do not block the ray. Empty
// when the ray misses or the hit point matches no triangle.
std::optional<engine::Vector2> surfaceHit(engine::Vector3 screen, engine::Camera& camera,
                                          const engine::MeshCollider& surface) {
    const auto hit =
        engine::Physics::raycast(surface, camera.screenPointToRay(screen), VVInput::RaycastDistance());
    return hit ? textureCoordinates(surface, hit->point) : std::nullopt;
}

}  // namespace

// The two later times copy `TimeBegan`, which relies on the header declaring it before them.
// Start, last and current position begin equal, so the first `Update` measures its movement from
// the starting point.
VVUserInput::VVUserInput(std::int64_t inputId, engine::Vector3 position)
    : UniqueId(inputsMade->next++),
      InputId(inputId),
      TimeBegan(gameTime()),
      InputTime(TimeBegan),
      LastInputTime(TimeBegan),
      StartPosition(position),
      LastPosition(position),
      Position(position) {}

float VVUserInput::Age() const { return gameTime() - TimeBegan; }

VVGUITouch& VVUserInput::GUITouch() { return VVGUIInput::GetGUITouch(*this); }

// The old position and time must be saved before they are overwritten, since both deltas are taken
// from them. `TouchTime` sums the time steps: an input begun at 1.0 and updated at 1.5 and 2.0 has
// 1.0. Lists returned earlier by the collect methods are gone after this call.
void VVUserInput::Update(engine::Vector3 position, InputPhase phase) {
    lifeRemaining = TimeToLive;
    currentColliders.clear();
    currentHits.clear();
    LastPosition = Position;
    Position = position;
    InputDeltaPosition = Position - LastPosition;
    LastInputTime = InputTime;
    InputTime = gameTime();
    Phase = phase;
    DeltaInputTime = InputTime - LastInputTime;
    TouchTime += DeltaInputTime;
}

// Hides the base method and does not override it: a call through a `VVUserInput` reference leaves
// `TapCount` as it was.
void VVTouch::Update(engine::Vector3 position, InputPhase phase, int tapCount) {
    VVUserInput::Update(position, phase);
    TapCount = tapCount;
}

VVInputMarker::VVInputMarker(std::int64_t inputId, std::int64_t symbolId, engine::Vector3 position,
                             float reportedAngle)
    : VVUserInput(inputId, position), SymbolId(symbolId), Rotation(-reportedAngle) {}

void VVInputMarker::Update(engine::Vector3 position, InputPhase phase, float reportedAngle) {
    VVUserInput::Update(position, phase);
    Rotation = -reportedAngle;
}

engine::Quaternion VVInputMarker::RotationForCamera(const engine::Camera& camera) const {
    return engine::Quaternion::angleAxis(Rotation, camera.transform().forward());
}

// ---- Hit tests -------------------------------------------------------------------------------------

void VVUserInput::gather(engine::Camera* camera) {
    // The presence of an entry marks the camera as done, even when its list is empty, so a miss is
    // not cast again. Both entries are made before the null check, which gives a missing main
    // camera empty lists.
    if (currentHits.contains(camera)) return;
    std::vector<engine::RaycastHit>& hits = currentHits[camera];
    std::vector<engine::Collider*>& colliders = currentColliders[camera];
    if (!camera) return;
    const engine::Ray ray = camera->screenPointToRay(Position);
    hits = engine::World::current().physics().raycastAll(ray, VVInput::RaycastDistance(),
                                                         engine::LayerMask{~0u});
    for (const engine::RaycastHit& hit : hits) colliders.push_back(hit.collider);
}

const std::vector<engine::RaycastHit>& VVUserInput::CollectHits(engine::Camera* camera) {
    camera = orMain(camera);
    gather(camera);
    return currentHits[camera];
}

const std::vector<engine::Collider*>& VVUserInput::CollectColliders(engine::Camera* camera) {
    camera = orMain(camera);
    gather(camera);
    return currentColliders[camera];
}

// The layer is checked first, so an inactive one costs no raycast.
bool VVUserInput::IsOverCollider(const engine::Collider* collider, engine::Camera* camera,
                                 VVGUIInputLayer layer) {
    if (!VVGUITouch::IsInputLayerActive(layer) || !collider) return false;
    const auto& colliders = CollectColliders(camera);
    return std::find(colliders.begin(), colliders.end(), collider) != colliders.end();
}

bool VVUserInput::IsTopCollider(const engine::Collider* collider, engine::Camera* camera,
                                VVGUIInputLayer layer, bool invert) {
    if (!IsOverCollider(collider, camera, layer)) return false;
    // Served from the cache that `IsOverCollider` just filled. Its yes also proves the list is not
    // empty, which `front` and `back` need. `invert` asks for the farthest collider instead of the
    // nearest.
    const auto& colliders = CollectColliders(camera);
    return (invert ? colliders.back() : colliders.front()) == collider;
}

std::optional<engine::RaycastHit> VVUserInput::HitTestCollider(const engine::Collider* collider,
                                                               engine::Camera* camera,
                                                               VVGUIInputLayer layer) {
    if (!VVGUITouch::IsInputLayerActive(layer)) return std::nullopt;
    for (const engine::RaycastHit& hit : CollectHits(camera))
        if (hit.collider == collider) return hit;
    return std::nullopt;
}

bool VVUserInput::TryGetHit(const engine::Collider* collider, engine::Camera* camera, VVGUIInputLayer layer,
                            engine::RaycastHit& hit) {
    auto found = HitTestCollider(collider, camera, layer);
    // On a miss the caller's `hit` is reset, so no earlier result lingers in it.
    hit = found.value_or(engine::RaycastHit{});
    return found.has_value();
}

bool VVUserInput::TryGetTopHit(const engine::Collider* collider, engine::Camera* camera,
                               VVGUIInputLayer layer, engine::RaycastHit& hit) {
    hit = {};
    if (!VVGUITouch::IsInputLayerActive(layer)) return false;
    const auto& hits = CollectHits(camera);
    // A null `collider` accepts whatever is on top; otherwise the nearest hit must belong to it.
    if (hits.empty() || (collider && hits.front().collider != collider)) return false;
    hit = hits.front();
    return true;
}

void VVUserInput::DebugLogCollidersList(engine::Camera* camera) {
    const auto& colliders = CollectColliders(camera);
    if (colliders.empty()) {
        VDebug::Log("There are no colliders under teh camera");
        return;
    }
    for (const engine::Collider* collider : colliders) VDebug::Log(collider->sceneObject().name());
}

void VVUserInput::SortCollidersOnDistanceToTransform(std::vector<engine::Collider*>& colliders,
                                                     const engine::Transform& transform) {
    const engine::Vector3 from = transform.position();
    auto distance = [&](engine::Collider* c) {
        return engine::Vector3::distance(from, c->closestPoint(from));
    };
    // Insertion sort: stable, so a collider goes after those at the same distance.
    for (std::size_t i = 1; i < colliders.size(); ++i) {
        engine::Collider* moving = colliders[i];
        // The distance is kept for the whole inner loop, where larger ones shift right. Distances
        // 3, 1, 2 become 1, 3, 2 and then 1, 2, 3. The strict comparison is what keeps ties in
        // order.
        const float d = distance(moving);
        std::size_t j = i;
        for (; j > 0 && distance(colliders[j - 1]) > d; --j) colliders[j] = colliders[j - 1];
        colliders[j] = moving;
    }
}

// ---- Through render targets ------------------------------------------------------------------------

engine::Vector3 VVUserInput::PositionThroughRenderTarget(engine::Vector3 screenPosition,
                                                         engine::Camera& renderTargetCamera,
                                                         const engine::MeshCollider& surface,
                                                         engine::Camera& textureCamera) {
    const auto uv = surfaceHit(screenPosition, renderTargetCamera, surface);
    if (!uv) return {0, 0, 0};
    // Coordinates (0.5, 0.25) on a 1024 by 512 target give x = 512 and y = 128.
    return {uv->x * static_cast<float>(textureCamera.targetWidth()),
            uv->y * static_cast<float>(textureCamera.targetHeight()),
            textureCamera.transform().localPosition().z};
}

bool VVUserInput::ViewportRaycastThroughRenderTarget(engine::Camera& renderTargetCamera,
                                                     const engine::MeshCollider& surface,
                                                     engine::Vector2& textureCoordinates) const {
    const auto uv = surfaceHit(Position, renderTargetCamera, surface);
    textureCoordinates = uv.value_or(engine::Vector2{0, 0});
    return uv.has_value();
}

// Zero is also a valid position, at texture coordinates (0, 0), so callers must tell a miss by the
// return value and not by `position`.
bool VVUserInput::RaycastThroughRenderTarget(engine::Camera& renderTargetCamera,
                                             const engine::MeshCollider& surface,
                                             engine::Camera& textureCamera, engine::Vector3& position) const {
    const auto uv = surfaceHit(Position, renderTargetCamera, surface);
    position = uv ? PositionThroughRenderTarget(Position, renderTargetCamera, surface, textureCamera)
                  : engine::Vector3{0, 0, 0};
    return uv.has_value();
}

// Two casts in a row: the first finds where on the surface the input points, the second leaves the
// texture camera through that point and tests `collider` alone.
bool VVUserInput::IsOverColliderThroughRenderTarget(engine::Camera& renderTargetCamera,
                                                    const engine::MeshCollider& surface,
                                                    engine::Camera& textureCamera,
                                                    const engine::Collider& collider) const {
    engine::Vector3 position;
    if (!RaycastThroughRenderTarget(renderTargetCamera, surface, textureCamera, position)) return false;
    const engine::Ray ray = textureCamera.screenPointToRay(position);
    return engine::Physics::raycast(collider, ray, VVInput::RaycastDistance()).has_value();
}

}  // namespace Tarnwick
