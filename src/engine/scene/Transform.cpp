/*
 * Keeps an object's local pose and derives its world pose from the chain of parents. A change
 * marks the transform and all its descendants dirty and raises their versions, while the world
 * matrix is rebuilt when next read, pulling in the parents' matrices on the way. World rotation
 * and scale are not cached but multiplied up the chain at each call. World setters convert to
 * local values and go through the local setters, so the marking happens there. Changes of parent
 * and sibling order are handed to the world.
 */
#include "engine/scene/Transform.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Placements.hpp"
#include "engine/scene/World.hpp"

namespace engine {

namespace {
// A parent axis scaled to 0 can give no world size, so the local scale becomes 0 instead of
// infinity or NaN.
float safeDivide(float a, float b) { return b == 0 ? 0 : a / b; }
}  // namespace

Vector3 Transform::localEulerAngles() const { return localRotation_.eulerAngles(); }

void Transform::setLocalRotation(Quaternion r) {
    localRotation_ = r;
    markDirty();
}

void Transform::setLocalScale(Vector3 s) {
    localScale_ = s;
    markDirty();
}

void Transform::setLocalEulerAngles(Vector3 degrees) { setLocalRotation(Quaternion::euler(degrees)); }

Vector3 Transform::worldPosition() const { return localToWorld().translation(); }

Quaternion Transform::rotation() const {
    // The parent's turn stands on the left, so the local one applies first. The walk goes up to
    // the root at every call.
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

Vector3 Transform::eulerAngles() const { return rotation().eulerAngles(); }

Vector3 Transform::lossyScale() const {
    // Multiplies axis by axis and ignores rotations between the levels, so it cannot express the
    // skew of a turned child under an uneven scale. A parent of (2, 1, 1) and a local (3, 1, 1)
    // give (6, 1, 1).
    return parent_ ? Vector3::scale(parent_->lossyScale(), localScale_) : localScale_;
}

// Needs a parent; setPosition calls it just in that case.
void Transform::setPositionUnder(Vector3 p) { setLocalPosition(parent_->inverseTransformPoint(p)); }

void Transform::setRotation(Quaternion r) {
    // Undoing the parent's rotation on the left makes parent times local come out as r again.
    setLocalRotation(parent_ ? Quaternion::inverse(parent_->rotation()) * r : r);
}

void Transform::setEulerAngles(Vector3 degrees) { setRotation(Quaternion::euler(degrees)); }

void Transform::setPositionAndRotation(Vector3 p, Quaternion r) {
    setPosition(p);
    setRotation(r);
}

Vector3 Transform::forward() const { return rotation() * Vector3::forward(); }
Vector3 Transform::right() const { return rotation() * Vector3::right(); }
Vector3 Transform::up() const { return rotation() * Vector3::up(); }

void Transform::translate(Vector3 offset, bool inWorldSpace) {
    // A local offset is turned but not scaled, so its length counts in world units even under a
    // scaled parent.
    setPosition(position() + (inWorldSpace ? offset : transformDirection(offset)));
}

void Transform::rotate(Vector3 eulerDegrees, bool inWorldSpace) {
    // Multiplied on the left the turn is about the world's axes, on the right about the object's
    // own.
    const Quaternion turn = Quaternion::euler(eulerDegrees);
    if (inWorldSpace)
        setRotation(turn * rotation());
    else
        setLocalRotation(localRotation_ * turn);
}

void Transform::lookAt(Vector3 worldTarget, Vector3 worldUp) {
    setRotation(Quaternion::lookRotation(worldTarget - position(), worldUp));
}

Vector3 Transform::transformPoint(Vector3 local) const { return localToWorld().multiplyPoint3x4(local); }
Vector3 Transform::inverseTransformPoint(Vector3 world) const {
    return worldToLocal().multiplyPoint3x4(world);
}
Vector3 Transform::transformDirection(Vector3 local) const { return rotation() * local; }
Vector3 Transform::inverseTransformDirection(Vector3 world) const {
    return Quaternion::inverse(rotation()) * world;
}
Vector3 Transform::transformVector(Vector3 local) const { return localToWorld().multiplyVector(local); }

const Matrix4x4& Transform::localToWorld() const {
    // A clean matrix implies clean ancestors, because building it refreshes them and any change
    // above marks this one dirty again. The returned reference is to the cache, whose contents
    // change with a later rebuild.
    if (dirty_) {
        const Matrix4x4 local = Matrix4x4::trs(localPosition_, localRotation_, localScale_);
        localToWorld_ = parent_ ? parent_->localToWorld() * local : local;
        dirty_ = false;
    }
    return localToWorld_;
}

// Inverted anew at each call, so keep the result when converting many points.
Matrix4x4 Transform::worldToLocal() const { return localToWorld().inverse(); }

void Transform::setParent(Transform* parent, bool keepWorldPose) {
    if (parent == parent_) return;
    // Checked before anything is written, so a refused parent leaves the transform as it was. A
    // cycle would make the walks up the parents endless.
    if (parent && (parent == this || parent->isChildOf(*this)))
        throw std::invalid_argument("an object cannot be put under itself or its descendants");
    // The world pose must be read while the old parent is still in place. Without this step the
    // local values stay and the object may jump.
    if (keepWorldPose) takeWorldPose(position(), rotation(), lossyScale(), parent);
    owner_->world().reparent(*this, parent);
}

std::size_t Transform::siblingIndex() const {
    if (!parent_) return owner_->world().rootIndex(*owner_);
    return static_cast<std::size_t>(std::find(parent_->children_.begin(), parent_->children_.end(), this) -
                                    parent_->children_.begin());
}

void Transform::setSiblingIndex(std::size_t index) { owner_->world().moveSibling(*this, index); }

Transform* Transform::find(std::string_view path) const {
    // Takes "arm/hand" as "arm", then "hand" below it. An empty path gives this transform itself.
    const Transform* at = this;
    while (at && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty parts are skipped, so "/arm//hand/" finds the same object as "arm/hand".
        if (name.empty()) continue;
        // The first child of that name is taken for good: if a later one of the same name holds
        // the rest of the path, the search still ends in null.
        const auto child = std::find_if(at->children_.begin(), at->children_.end(),
                                        [name](const Transform* t) { return t->owner_->name() == name; });
        at = child == at->children_.end() ? nullptr : *child;
    }
    return const_cast<Transform*>(at);
}

// A transform counts as a child of itself here.
bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

Transform& Transform::root() {
    Transform* top = this;
    while (top->parent_) top = top->parent_;
    return *top;
}

// Writes the fields directly without marking anything dirty, which is left to the caller's next
// steps. A world scale of 3 under a parent scale of 2 becomes 1.5.
void Transform::takeWorldPose(Vector3 position, Quaternion rotation, Vector3 scale, const Transform* parent) {
    localPosition_ = parent ? parent->inverseTransformPoint(position) : position;
    localRotation_ = parent ? Quaternion::inverse(parent->rotation()) * rotation : rotation;
    const Vector3 above = parent ? parent->lossyScale() : Vector3::one();
    localScale_ = {safeDivide(scale.x, above.x), safeDivide(scale.y, above.y), safeDivide(scale.z, above.z)};
}

void Transform::markChildrenDirty() {
    // Children already dirty are visited too, since their versions must count each change.
    for (Transform* child : children_) child->markDirty();
}

}  // namespace engine
