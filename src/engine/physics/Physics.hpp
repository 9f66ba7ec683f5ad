#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/FieldCodecs.hpp"
#include "engine/scene/WorldSystem.hpp"
#include "engine/values/Ray.hpp"
#include "engine/values/Vector3.hpp"

namespace engine {

class Collider;
class Physics2D;
class SceneObject;
class World;

struct RaycastHit {
    Vector3 point{};
    Vector3 normal{};
    float distance = 0;
    Collider* collider = nullptr;
    SceneObject* object = nullptr;
};

/// Trigger contacts and rays for one world. Contacts are found once a frame, after the fixed step:
/// enter when two colliders of layers that meet start to overlap (enabling a collider that already
/// overlaps is an entering), stay while they do, exit when they stop. Each event goes to every
/// component of both objects, enabled or not, in the order the colliders were enabled.
///
/// A collider that is disabled, deactivated or destroyed leaves its contacts at the next pass: the
/// other side hears the exit, naming it, while its own object, no longer in play, hears nothing. One
/// destroyed before that pass is gone by then, and its contacts end without a word. A handler may
/// deactivate either side while more contacts are pending: events of a collider that is no longer
/// enabled are skipped, and a side that never heard an entering never hears its exit.
class Physics : public WorldSystem {
public:
    static constexpr int layerCount = 32;

    explicit Physics(World& world);
    ~Physics() override;

    // Layers: names, and the table of which layers meet. Read from content "physics/layers".
    int layerIndex(std::string_view name) const;  // -1 when unknown
    const std::string& layerName(int layer) const;
    void setLayerName(int layer, std::string name);
    bool layersMeet(int a, int b) const;
    void setLayersMeet(int a, int b, bool meet);
    LayerMask maskOf(std::initializer_list<std::string_view> names) const;

    std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance, LayerMask mask) const;
    /// Every hit, nearest first; the result is reused, so it does not allocate once warm.
    const std::vector<RaycastHit>& raycastAll(const Ray& ray, float maxDistance, LayerMask mask) const;
    /// A ray against one collider only.
    static std::optional<RaycastHit> raycast(const Collider& collider, const Ray& ray, float maxDistance);
    /// Replaces `out` with the colliders overlapping a sphere (mesh colliders are for rays only).
    void overlapSphere(Vector3 center, float radius, LayerMask mask, std::vector<Collider*>& out) const;

    /// The 2-D bodies of the ball game, in screen pixels; stepped before the contacts are found.
    Physics2D& bodies2D();
    /// Trigger contacts standing after the last pass.
    std::size_t contactCount() const;

    // Called by colliders.
    void add(Collider& collider);
    void remove(Collider& collider);
    /// The collider's own values (its centre, size, radius, trigger flag) changed.
    void refresh(Collider& collider);

    void afterFixedStep() override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
