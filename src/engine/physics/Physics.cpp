#include "engine/physics/Physics.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/assets/Content.hpp"
#include "engine/physics/BroadPhase.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/ContactTracker.hpp"
#include "engine/physics/LayerTable.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Shape.hpp"
#include "engine/scene/Placements.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"

namespace engine {

namespace {
/// An enabled collider as the contacts know it: its own values, copied when they change, and its
/// volume as the last pass made it. Where its object stands comes from the table of placements,
/// which the transform writes when it moves, so that a pass reads these tables alone and works a
/// volume out again only for a collider that moved or changed. It holds what every pass reads, in
/// 24 bytes, with what a centred sphere on a root keeps while only its position moves; its centre
/// and size, read only to make a volume whole, lie in a table apart (`Extent`), so that the pass
/// streams through a short run of memory a collider.
struct Entry {
    std::uint32_t placement;    // its object's slot in the placements
    std::uint32_t version = 0;  // of the placement, when the volume was made
    std::uint32_t pose = 0;     // the count of the placement's changes other than moves, then
    float reach = 0;            // a centred sphere's radius in the world, as made then
    Shape::Kind kind;           // of the collider's class
    bool known = false;         // whether the volume was made from the values and placement above
    bool usable = false;        // a finite volume that can make contacts
    bool centred = false;       // a sphere at its object's origin: a root's is made inline
    bool root = false;          // whether the object was a root then
    std::int8_t layer = -1;     // its object's layer then, or none outside the table's
};

/// An entry's collider's own centre and size, by entry.
struct Extent {
    Vector3 center{}, size{};  // a sphere's radius is the size's x
};

// What a pair test asks of a side, beside its box: the box's index is the entry's. Half a line.
struct Side {
    std::uint32_t placement;  // of its object: two colliders share one only on the same object
    bool trigger;
    bool sphere;
    bool unturned;   // a box whose axes are the world's
    Vector3 center;  // of a sphere, and its radius
    float radius;
    std::uint32_t id;     // the collider's registration, which orders its contacts
    std::uint32_t place;  // its place in the contacts' table
};

Shape::Kind kindOf(const Collider& collider) {
    if (dynamic_cast<const BoxCollider*>(&collider)) return Shape::Kind::box;
    if (dynamic_cast<const SphereCollider*>(&collider)) return Shape::Kind::sphere;
    return Shape::Kind::mesh;
}

void copyValues(Entry& entry, Extent& extent, Side& side, const Collider& collider) {
    side.trigger = collider.isTrigger();
    entry.known = false;
    if (entry.kind == Shape::Kind::box) {
        const auto& box = static_cast<const BoxCollider&>(collider);
        extent.center = box.center(), extent.size = box.size();
    } else if (entry.kind == Shape::Kind::sphere) {
        const auto& sphere = static_cast<const SphereCollider&>(collider);
        extent.center = sphere.center(), extent.size = {sphere.radius(), 0, 0};
    }
    entry.centred = entry.kind == Shape::Kind::sphere && extent.center == Vector3::zero();
}

// The world box of a sphere or box, and whether it is finite: one sum, which is not a number when
// any of its bounds is not.
BroadPhase::Box planeBox(Vector3 min, Vector3 max, bool& finite) {
    // Added in pairs, so that the additions do not wait on each other.
    finite = ((min.x * 0 + min.y * 0) + (min.z * 0 + max.x * 0)) + (max.y * 0 + max.z * 0) == 0;
    return {min.x, min.z, max.x, max.z, 0};
}

// A sphere keeps only its centre and radius, from which its bounds are made as `Shape::sphere`
// makes them.
void finishSphere(Entry& entry, BroadPhase::Box& box, const Side& side) {
    const Vector3 r{side.radius, side.radius, side.radius};
    box = planeBox(side.center - r, side.center + r, entry.usable);
}

// A sphere of radius `r` in the world centred on `p`: its bounds and their finiteness are those
// `finishSphere` makes, worked out in locals; returns whether they are finite. The side's radius
// is the caller's.
bool placeSphere(Vector3 p, float r, BroadPhase::Box& box, Side& side) {
    side.center = p;
    const float x0 = p.x - r, y0 = p.y - r, z0 = p.z - r, x1 = p.x + r, y1 = p.y + r, z1 = p.z + r;
    box.minX = x0, box.minZ = z0, box.maxX = x1, box.maxZ = z1;
    return ((x0 * 0 + y0 * 0) + (z0 * 0 + x1 * 0)) + (y1 * 0 + z1 * 0) == 0;
}

// A sphere at the origin of a root object, the crowd's common case: its centre is the object's.
// Returns whether its bounds are finite; its radius in the world is the side's.
bool makePlainSphere(float radius, const Placements::Placement& at, BroadPhase::Box& box, Side& side) {
    const Vector3 scale = at.scale;
    side.radius = std::abs(radius) * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return placeSphere(at.position, side.radius, box, side);
}

// What a root's box was last made from, and what of it stands while only its position moves: the
// centre's offset from the position and the half size of the world box around it.
struct BoxFrame {
    bool known = false;
    Quaternion rotation;
    Vector3 scale, offset, reach;
};

// The same bits, so that any change, even of a zero's sign, makes the box whole again.
bool same(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
bool same(Vector3 a, Vector3 b) { return same(a.x, b.x) & same(a.y, b.y) & same(a.z, b.z); }
bool same(Quaternion a, Quaternion b) {
    return same(a.x, b.x) & same(a.y, b.y) & same(a.z, b.z) & same(a.w, b.w);
}

// A root's box, made as `Shape::box` makes it: when only the position moved since the last, the
// centre is the same offset from it and the world box as large, to the bit, since the matrix
// adds its translation last.
void makeRootBox(const Extent& extent, const Placements::Placement& at, BoxFrame& frame, Shape& shape) {
    if (frame.known && same(frame.rotation, at.rotation) && same(frame.scale, at.scale)) {
        shape.center = frame.offset + at.position;
        shape.min = shape.center - frame.reach, shape.max = shape.center + frame.reach;
        return;
    }
    const Matrix4x4 toWorld = Matrix4x4::trs(at.position, at.rotation, at.scale);
    shape = Shape::box(toWorld, extent.center, extent.size);
    frame = {true, at.rotation, at.scale, toWorld.multiplyVector(extent.center), shape.reach()};
}

// The same volume as the collider's own `shape()`, made from the placement when the object is a
// root, so that neither the collider nor its transform is read.
[[gnu::noinline]] void makeVolume(Entry& entry, const Extent& extent, const Placements::Placement& at,
                                  const Collider& collider, BroadPhase::Box& box, Side& side, Shape& shape,
                                  BoxFrame& frame) {
    if (entry.kind == Shape::Kind::sphere) {
        if (at.root) {
            const Vector3 scale = at.scale;
            const float largest = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
            side.center = Matrix4x4::trs(at.position, at.rotation, at.scale).multiplyPoint3x4(extent.center);
            side.radius = std::abs(extent.size.x) * largest;
        } else {
            const Shape sphere = collider.shape();
            side.center = sphere.center, side.radius = sphere.radius;
        }
        finishSphere(entry, box, side);
        return;
    }
    // A box whose own values changed, or that is not a root, is made whole the next time.
    if (!entry.known || !at.root) frame.known = false;
    if (at.root)
        makeRootBox(extent, at, frame, shape);
    else
        shape = collider.shape();
    side.unturned = shape.unturned();
    box = planeBox(shape.min, shape.max, entry.usable);
}

bool inRange(int layer) { return layer >= 0 && layer < Physics::layerCount; }
}  // namespace

struct Physics::State {
    explicit State(World& w) : world(w), bodies(w) {}

    World& world;
    LayerTable layers;
    bool layersLoaded = false;
    Placements placements;
    // By entry, one for each enabled collider, in the order they were enabled but for the last
    // taking the place of one that leaves. The boxes and sides are kept from pass to pass and made
    // again only for a collider that moved or changed; a box that makes no contacts has no layer.
    std::vector<Entry> entries;
    std::vector<Extent> extents;
    std::vector<Collider*> colliders;
    std::vector<Shape> shapes;     // of boxes only
    std::vector<BoxFrame> frames;  // of boxes only
    std::vector<BroadPhase::Box> boxes;
    std::vector<Side> sides;
    std::uint32_t nextId = 1;
    // Whether a box joined, left or changed its layer (or none) since the last pass.
    bool layersChanged = true;
    BroadPhase broadPhase;
    std::vector<BroadPhase::Pair> pairs;
    ContactTracker contacts;
    std::vector<RaycastHit> hits;
    Physics2D bodies;

    LayerTable& table();
    void findContacts();
    void refreshBoxes();
    void testPair(std::uint32_t a, std::uint32_t b);
    std::optional<RaycastHit> hitOf(const Collider& collider, const Ray& ray, float maxDistance,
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
    Entry& entry = s.entries.emplace_back();
    Extent& extent = s.extents.emplace_back();
    entry.placement = s.placements.watch(collider.transform());
    entry.kind = kindOf(collider);
    collider.registration_ = s.contacts.enroll(
        collider.contactId_,
        {&collider, &collider.sceneObject(), collider.slot(), collider.generation(), entry.placement});
    s.colliders.push_back(&collider);
    s.shapes.emplace_back();
    s.frames.emplace_back();
    s.boxes.push_back({0, 0, 0, 0, -1});
    s.layersChanged = true;
    Side& side = s.sides.emplace_back();
    side.placement = entry.placement;
    side.id = collider.contactId_;
    side.place = collider.registration_;
    side.sphere = entry.kind == Shape::Kind::sphere;
    copyValues(entry, extent, side, collider);
}

namespace {
template <class T>
void takeLast(std::vector<T>& items, std::uint32_t index) {
    items[index] = items.back();
    items.pop_back();
}
}  // namespace

void Physics::remove(Collider& collider) {
    State& s = *state_;
    if (collider.contactId_ == 0) return;
    s.placements.unwatch(collider.transform());
    s.contacts.withdraw(collider.registration_);
    const std::uint32_t index = collider.entry_;
    s.colliders.back()->entry_ = index;
    takeLast(s.entries, index);
    takeLast(s.extents, index);
    takeLast(s.colliders, index);
    takeLast(s.shapes, index);
    takeLast(s.frames, index);
    takeLast(s.boxes, index);
    takeLast(s.sides, index);
    s.layersChanged = true;
    collider.contactId_ = 0;
}

void Physics::refresh(Collider& collider) {
    State& s = *state_;
    if (collider.contactId_ == 0) return;
    const std::uint32_t index = collider.entry_;
    copyValues(s.entries[index], s.extents[index], s.sides[index], collider);
}

void Physics::afterFixedStep() {
    State& s = *state_;
    s.bodies.step(s.world.deltaTime());
    s.findContacts();
    s.contacts.endPass(s.world, s.placements);
}

// Makes each entry's box and side again when its collider moved or changed, and gives the box its
// object's layer, or none when it cannot make contacts. Mesh colliders are for rays only. A centred
// sphere on a root whose placement only moved since its volume was made keeps its radius, and is
// placed from the table of positions alone; any other change makes the volume whole from the
// placement. The tables are read through locals, which the stores of the loop cannot change. Notes
// whether any box's layer changed.
void Physics::State::refreshBoxes() {
    const std::size_t count = entries.size();
    if (count == 0) return;
    Entry* const entry = entries.data();
    BroadPhase::Box* const box = boxes.data();
    Side* const side = sides.data();
    const Placements::Where* const where = placements.wheres();
    const std::uint32_t* const reposed = placements.reposes();
    bool changed = false;
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = entry[i];
        if (e.kind == Shape::Kind::mesh) continue;
        const Placements::Where& at = where[e.placement];
        if (e.known && e.version == at.version) continue;
        const std::uint32_t pose = reposed[e.placement];
        const int before = box[i].layer;
        bool usable;
        if (e.known && e.pose == pose && e.centred && e.root) {
            usable = placeSphere(at.position, e.reach, box[i], side[i]);
        } else {
            const Placements::Placement whole = placements[e.placement];
            if (e.centred && whole.root) {
                usable = makePlainSphere(extents[i].size.x, whole, box[i], side[i]);
                e.reach = side[i].radius;
            } else {
                makeVolume(e, extents[i], whole, *colliders[i], box[i], side[i], shapes[i], frames[i]);
                usable = e.usable;
            }
            e.pose = pose, e.root = whole.root;
            e.layer = static_cast<std::int8_t>(inRange(whole.layer) ? whole.layer : -1);
        }
        e.known = true, e.usable = usable;
        e.version = at.version;
        const int layer = usable ? e.layer : -1;
        changed |= layer != before;
        box[i].layer = layer;
    }
    layersChanged |= changed;
}

// Colliders of one object never meet each other, and two solid ones make no trigger contact.
inline void Physics::State::testPair(std::uint32_t first, std::uint32_t second) {
    const Side &a = sides[first], &b = sides[second];
    if ((!a.trigger && !b.trigger) || a.placement == b.placement) return;
    bool hit;
    if (a.sphere != b.sphere) {
        const Side& sphere = a.sphere ? a : b;
        const Shape& box = shapes[a.sphere ? second : first];
        hit = (a.sphere ? b : a).unturned ? overlapUnturned(sphere.center, sphere.radius, box)
                                          : overlap(sphere.center, sphere.radius, box);
    } else {
        hit = a.sphere ? spheresOverlap(a.center, a.radius, b.center, b.radius)
                       : overlap(shapes[first], shapes[second]);
    }
    if (hit) contacts.found(a.place, a.id, b.place, b.id);
}

void Physics::State::findContacts() {
    contacts.beginPass();
    refreshBoxes();
    broadPhase.findPairs(boxes, table().meetMasks(), pairs, !layersChanged);
    layersChanged = false;
    // The pairs come by cell, not by entry: the sides a few pairs ahead are asked for meanwhile.
    constexpr std::size_t sidesAhead = 8;
    const BroadPhase::Pair* const pair = pairs.data();
    const std::size_t count = pairs.size();
    for (std::size_t k = 0; k < count; ++k) {
        if (k + sidesAhead < count) {
            __builtin_prefetch(&sides[pair[k + sidesAhead].first]);
            __builtin_prefetch(&sides[pair[k + sidesAhead].second]);
        }
        testPair(pair[k].first, pair[k].second);
    }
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

std::optional<RaycastHit> Physics::State::hitOf(const Collider& collider, const Ray& ray, float maxDistance,
                                                LayerMask mask) const {
    if (!mask.contains(collider.sceneObject().layer())) return std::nullopt;
    return hitOn(collider, ray, maxDistance);
}

std::optional<RaycastHit> Physics::raycast(const Ray& ray, float maxDistance, LayerMask mask) const {
    const std::optional<Ray> unit = usable(ray, maxDistance);
    if (!unit) return std::nullopt;
    std::optional<RaycastHit> best;
    for (const Collider* collider : state_->colliders)
        if (auto hit = state_->hitOf(*collider, *unit, maxDistance, mask);
            hit && (!best || nearer(*hit, *best)))
            best = hit;
    return best;
}

const std::vector<RaycastHit>& Physics::raycastAll(const Ray& ray, float maxDistance, LayerMask mask) const {
    std::vector<RaycastHit>& hits = state_->hits;
    hits.clear();
    const std::optional<Ray> unit = usable(ray, maxDistance);
    if (!unit) return hits;
    for (const Collider* collider : state_->colliders)
        if (auto hit = state_->hitOf(*collider, *unit, maxDistance, mask)) hits.push_back(*hit);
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
    for (Collider* collider : state_->colliders) {
        if (!mask.contains(collider->sceneObject().layer())) continue;
        const Shape shape = collider->shape();
        if (shape.kind != Shape::Kind::mesh && overlap(probe, shape)) out.push_back(collider);
    }
}

}  // namespace engine
