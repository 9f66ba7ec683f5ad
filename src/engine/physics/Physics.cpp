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

namespace engine {

namespace {
/// An enabled collider as the last pass of contacts saw it.
struct Entry {
    Collider* collider;
    std::uint32_t id;
    // Read from the collider and its object on each pass, so that pairs are tested from here.
    const SceneObject* object = nullptr;
    bool trigger = false;
    Shape shape;
};

bool inRange(int layer) { return layer >= 0 && layer < Physics::layerCount; }
}  // namespace

struct Physics::State {
    explicit State(World& w) : world(w), bodies(w) {}

    World& world;
    LayerTable layers;
    bool layersLoaded = false;
    std::vector<Entry> entries;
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
    void testPair(const Entry& a, const Entry& b);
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
    s.entries.push_back({&collider, collider.contactId_, {}});
}

void Physics::remove(Collider& collider) {
    State& s = *state_;
    if (collider.contactId_ == 0) return;
    Entry& slot = s.entries[collider.entry_];
    slot = s.entries.back();
    slot.collider->entry_ = collider.entry_;
    s.entries.pop_back();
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
        // The colliders and their objects lie all over memory: ask for those a few entries on early.
        if (i + 8 < entries.size()) {
            __builtin_prefetch(entries[i + 8].collider);
            if (entries[i + 8].object) __builtin_prefetch(entries[i + 8].object);
        }
        addBox(i);
    }
    broadPhase.findPairs(boxes, table().meetMasks(), pairs);
    for (const BroadPhase::Pair& pair : pairs)
        testPair(entries[boxEntries[pair.first]], entries[boxEntries[pair.second]]);
}

void Physics::State::addBox(std::uint32_t index) {
    Entry& entry = entries[index];
    entry.shape = entry.collider->shape();
    entry.object = &entry.collider->sceneObject();
    entry.trigger = entry.collider->isTrigger;
    const int layer = entry.object->layer();
    if (entry.shape.kind == Shape::Kind::mesh || !entry.shape.isFinite() || !inRange(layer)) return;
    boxes.push_back({entry.shape.min.x, entry.shape.min.z, entry.shape.max.x, entry.shape.max.z, layer});
    boxEntries.push_back(index);
}

// Colliders of one object never meet each other, and two solid ones make no trigger contact.
void Physics::State::testPair(const Entry& a, const Entry& b) {
    if ((!a.trigger && !b.trigger) || a.object == b.object) return;
    if (overlap(a.shape, b.shape)) contacts.found({a.collider, a.id}, {b.collider, b.id});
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
