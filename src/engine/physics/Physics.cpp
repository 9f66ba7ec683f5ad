#include "engine/physics/Physics.hpp"

#include <algorithm>
#include <cmath>

#include "engine/assets/Content.hpp"
#include "engine/physics/BroadPhase.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/ContactTracker.hpp"
#include "engine/physics/LayerTable.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Shape.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"

namespace engine {

namespace {
/// An enabled collider as the last pass of contacts saw it. Its volume is worked out again only
/// when its transform or its own values have changed since, so that objects that stand still
/// cost a few reads a pass.
struct Entry {
    Collider* collider;
    std::uint32_t id;
    const SceneObject* object;
    const Transform* transform;
    Shape::Kind kind;  // of the collider's class
    bool trigger = false;
    bool known = false;  // whether the shape was made from the version and values below
    std::uint32_t version = 0;
    Vector3 center{}, size{};  // a sphere's radius is the size's x
};

Shape::Kind kindOf(const Collider& collider) {
    if (dynamic_cast<const BoxCollider*>(&collider)) return Shape::Kind::box;
    if (dynamic_cast<const SphereCollider*>(&collider)) return Shape::Kind::sphere;
    return Shape::Kind::mesh;
}

bool same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// A mesh collider's mesh may change under it, so its volume is made on every pass.
void refreshShape(Entry& entry, Shape& shape) {
    Vector3 center{}, size{};
    if (entry.kind == Shape::Kind::box) {
        const auto& box = static_cast<const BoxCollider&>(*entry.collider);
        center = box.center, size = box.size;
    } else if (entry.kind == Shape::Kind::sphere) {
        const auto& sphere = static_cast<const SphereCollider&>(*entry.collider);
        center = sphere.center, size = {sphere.radius, 0, 0};
    }
    const std::uint32_t version = entry.transform->version();
    if (entry.known && version == entry.version && same(center, entry.center) && same(size, entry.size))
        return;
    shape = entry.collider->shape();
    entry.known = entry.kind != Shape::Kind::mesh;
    entry.version = version, entry.center = center, entry.size = size;
}

bool inRange(int layer) { return layer >= 0 && layer < Physics::layerCount; }
constexpr std::uint32_t prefetchAhead = 16;
}  // namespace

struct Physics::State {
    explicit State(World& w) : world(w), bodies(w) {}

    World& world;
    LayerTable layers;
    bool layersLoaded = false;
    std::vector<Entry> entries;
    std::vector<Shape> shapes;  // by entry, apart: the pass reads them only when they change
    std::uint32_t nextId = 1;
    BroadPhase broadPhase;
    std::vector<BroadPhase::Box> boxes;
    std::vector<std::uint32_t> boxEntries;  // the entry behind each box
    std::vector<BroadPhase::Pair> pairs;
    ContactTracker contacts;
    std::vector<RaycastHit> hits;
    Physics2D bodies;

    LayerTable& table();
    void findContacts();
    void addBox(std::uint32_t index);
    void testPair(std::uint32_t a, std::uint32_t b);
    std::optional<RaycastHit> hitOf(const Entry& entry, const Ray& ray, float maxDistance,
                                    LayerMask mask) const;
};

// The table is read from content on first need, so that a world without content has the default.
// A broken table is reported once, with its place, and the default stands.
LayerTable& Physics::State::table() {
    if (!layersLoaded) {
        layersLoaded = true;
        try {
            Content& content = world.content();
            if (content.exists("physics/layers")) layers.load(content.readNode("physics/layers"));
        } catch (const ContentError&) {
            world.reportFailure(nullptr, std::current_exception());
        }
    }
    return layers;
}

Physics::Physics(World& world) : state_(std::make_unique<State>(world)) {}
Physics::~Physics() = default;

int Physics::layerIndex(std::string_view name) const { return state_->table().index(name); }
const std::string& Physics::layerName(int layer) const { return state_->table().name(layer); }
void Physics::setLayerName(int layer, std::string name) { state_->table().setName(layer, std::move(name)); }
bool Physics::layersMeet(int a, int b) const { return state_->table().meet(a, b); }
void Physics::setLayersMeet(int a, int b, bool meet) { state_->table().setMeet(a, b, meet); }

LayerMask Physics::maskOf(std::initializer_list<std::string_view> names) const {
    LayerMask mask;
    for (std::string_view name : names)
        if (const int layer = layerIndex(name); layer >= 0) mask.bits |= 1u << layer;
    return mask;
}

Physics2D& Physics::bodies2D() { return state_->bodies; }
std::size_t Physics::contactCount() const { return state_->contacts.size(); }

void Physics::add(Collider& collider) {
    State& s = *state_;
    if (collider.contactId_ != 0) return;
    collider.contactId_ = s.nextId;
    s.nextId = s.nextId == UINT32_MAX ? 1 : s.nextId + 1;
    collider.entry_ = static_cast<std::uint32_t>(s.entries.size());
    s.entries.push_back(
        {&collider, collider.contactId_, &collider.sceneObject(), &collider.transform(), kindOf(collider)});
    s.shapes.emplace_back();
}

void Physics::remove(Collider& collider) {
    State& s = *state_;
    if (collider.contactId_ == 0) return;
    Entry& slot = s.entries[collider.entry_];
    slot = s.entries.back();
    slot.collider->entry_ = collider.entry_;
    s.entries.pop_back();
    s.shapes[collider.entry_] = s.shapes.back();
    s.shapes.pop_back();
    collider.contactId_ = 0;
}

void Physics::afterFixedStep() {
    State& s = *state_;
    s.bodies.step(s.world.deltaTime());
    s.findContacts();
    s.contacts.endPass(s.world);
}

void Physics::State::findContacts() {
    contacts.beginPass();
    boxes.clear();
    boxEntries.clear();
    for (std::uint32_t i = 0; i < entries.size(); ++i) {
        // The colliders and their transforms lie all over memory: ask for those some entries on
        // early, both cache lines of each that the pass reads (a collider's first holds the table
        // of its class, which working out a moved one's volume calls through).
        if (i + prefetchAhead < entries.size()) {
            const Entry& ahead = entries[i + prefetchAhead];
            __builtin_prefetch(ahead.collider);
            __builtin_prefetch(reinterpret_cast<const char*>(ahead.collider) + 64);
            __builtin_prefetch(ahead.transform);
            __builtin_prefetch(reinterpret_cast<const char*>(ahead.transform) + 64);
        }
        addBox(i);
    }
    broadPhase.findPairs(boxes, table().meetMasks(), pairs);
    for (const BroadPhase::Pair& pair : pairs) testPair(boxEntries[pair.first], boxEntries[pair.second]);
}

void Physics::State::addBox(std::uint32_t index) {
    Entry& entry = entries[index];
    const Shape& shape = shapes[index];
    refreshShape(entry, shapes[index]);
    entry.trigger = entry.collider->isTrigger;
    const int layer = entry.object->layer();
    if (shape.kind == Shape::Kind::mesh || !shape.isFinite() || !inRange(layer)) return;
    boxes.push_back({shape.min.x, shape.min.z, shape.max.x, shape.max.z, layer});
    boxEntries.push_back(index);
}

// Colliders of one object never meet each other, and two solid ones make no trigger contact.
void Physics::State::testPair(std::uint32_t first, std::uint32_t second) {
    const Entry &a = entries[first], &b = entries[second];
    if ((!a.trigger && !b.trigger) || a.object == b.object) return;
    if (overlap(shapes[first], shapes[second])) contacts.found({a.collider, a.id}, {b.collider, b.id});
}

namespace {
// A ray as the tests want it: a unit direction and a length that is a number.
std::optional<Ray> usable(const Ray& ray, float& maxDistance) {
    const Vector3 direction = ray.direction.normalized();
    if (direction.sqrMagnitude() == 0 || std::isnan(maxDistance) || maxDistance < 0) return std::nullopt;
    Ray unit;
    unit.origin = ray.origin;
    unit.direction = direction;
    return unit;
}

std::optional<RaycastHit> hitOn(const Collider& collider, const Ray& ray, float maxDistance) {
    const Shape shape = collider.shape();
    if (!shape.isFinite()) return std::nullopt;
    std::optional<ShapeHit> hit;
    if (shape.kind == Shape::Kind::mesh) {
        if (shape.bounds().intersectRay(ray))
            hit = raycast(static_cast<const MeshCollider&>(collider), ray, maxDistance);
    } else {
        hit = raycast(shape, ray, maxDistance);
    }
    if (!hit) return std::nullopt;
    return RaycastHit{hit->point, hit->normal, hit->distance, const_cast<Collider*>(&collider),
                      &collider.sceneObject()};
}

bool nearer(const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->slot() < b.collider->slot();
}
}  // namespace

std::optional<RaycastHit> Physics::State::hitOf(const Entry& entry, const Ray& ray, float maxDistance,
                                                LayerMask mask) const {
    if (!mask.contains(entry.collider->sceneObject().layer())) return std::nullopt;
    return hitOn(*entry.collider, ray, maxDistance);
}

std::optional<RaycastHit> Physics::raycast(const Ray& ray, float maxDistance, LayerMask mask) const {
    const std::optional<Ray> unit = usable(ray, maxDistance);
    if (!unit) return std::nullopt;
    std::optional<RaycastHit> best;
    for (const Entry& entry : state_->entries)
        if (auto hit = state_->hitOf(entry, *unit, maxDistance, mask); hit && (!best || nearer(*hit, *best)))
            best = hit;
    return best;
}

const std::vector<RaycastHit>& Physics::raycastAll(const Ray& ray, float maxDistance, LayerMask mask) const {
    std::vector<RaycastHit>& hits = state_->hits;
    hits.clear();
    const std::optional<Ray> unit = usable(ray, maxDistance);
    if (!unit) return hits;
    for (const Entry& entry : state_->entries)
        if (auto hit = state_->hitOf(entry, *unit, maxDistance, mask)) hits.push_back(*hit);
    std::sort(hits.begin(), hits.end(), nearer);
    return hits;
}

std::optional<RaycastHit> Physics::raycast(const Collider& collider, const Ray& ray, float maxDistance) {
    const std::optional<Ray> unit = usable(ray, maxDistance);
    return unit ? hitOn(collider, *unit, maxDistance) : std::nullopt;
}

void Physics::overlapSphere(Vector3 center, float radius, LayerMask mask, std::vector<Collider*>& out) const {
    out.clear();
    const Shape probe = Shape::sphere(Matrix4x4::identity(), center, radius);
    if (!probe.isFinite()) return;
    for (const Entry& entry : state_->entries) {
        if (!mask.contains(entry.collider->sceneObject().layer())) continue;
        const Shape shape = entry.collider->shape();
        if (shape.kind != Shape::Kind::mesh && overlap(probe, shape)) out.push_back(entry.collider);
    }
}

}  // namespace engine
