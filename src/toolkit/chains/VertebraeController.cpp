/*
 * Makes a chain of segments follow the path its head has travelled, and adds two smaller movers:
 * one that takes over a bone of the same name and one pulled by springs towards anchors.
 * Registration comes first: it links the segments in list order, measures them as they stand and
 * hangs them under the controller. After that, each update records the head's pose in the trail,
 * looks up a target for the segments by their distance from the origin, and moves them half way
 * there.
 */
#include "toolkit/chains/VertebraeController.hpp"

#include <algorithm>

#include "engine/scene/GizmoSink.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/values/Mathf.hpp"
#include "foundation/text/TextCompare.hpp"
#include "math/gizmos/GizmoExtensions.hpp"
#include "toolkit/trails/TrailController.hpp"

ENGINE_REGISTER(Tarnwick::VertebraeController);
ENGINE_REGISTER(Tarnwick::Vertebrae);
ENGINE_REGISTER(Tarnwick::VertebreaRemote);
ENGINE_REGISTER(Tarnwick::SpringTransform);

namespace Tarnwick {

using engine::Quaternion;
using engine::Vector3;

namespace {
// The physics settings' gravity.
constexpr Vector3 gravity{0, -9.81f, 0};

// Stands in for the mover while none is set.
engine::Transform& head(VertebraeController& c) {
    return c.moverTransform ? c.moverTransform->transform() : c.transform();
}
}  // namespace

void VertebraeController::describe(engine::Type<VertebraeController>& type) {
    type.field<&VertebraeController::trailController>("trailController", engine::required)
        .field<&VertebraeController::moverTransform>("moverTransform")
        .field<&VertebraeController::originPointOfSpline>("originPointOfSpline", engine::required)
        .field<&VertebraeController::vertebrae>("vertebrae")
        .field<&VertebraeController::sortVertebraeAlphabetically>("sortVertebraeAlphabetically")
        .field<&VertebraeController::sortVertebraeHierarchically>("sortVertebraeHierarchically")
        .field<&VertebraeController::firstVertebrae>("firstVertebrae")
        .field<&VertebraeController::useFlatlookat>("useFlatlookat")
        .field<&VertebraeController::drawGizmos>("drawGizmos");
}

Vector3 VertebraeController::OriginPosition() const { return originPointOfSpline->transform().position(); }

void VertebraeController::start() {
    if (!moverTransform) moverTransform = objectRef();
    // Alphabetical order wins when both flags are set; with neither, start registers nothing.
    if (sortVertebraeAlphabetically)
        RegisterVertebraeAlphabetically();
    else if (sortVertebraeHierarchically)
        RegisterVertebraeHierarchically();
}

void VertebraeController::RegisterVertebraeAlphabetically() {
    std::vector<Vertebrae*> found;
    sceneObject().getComponentsInChildren(found);
    // Equal names keep the order in which the search found them.
    std::stable_sort(found.begin(), found.end(), [](const Vertebrae* a, const Vertebrae* b) {
        return Vertebrae::CompareByName(a, b) < 0;
    });
    vertebrae.assign(found.begin(), found.end());
    Register();
}

// Takes the order from the nesting of the objects, beginning at firstVertebrae; without one the
// list ends up empty.
void VertebraeController::RegisterVertebraeHierarchically() {
    vertebrae.clear();
    if (firstVertebrae) {
        vertebrae.push_back(firstVertebrae);
        TraverseTransform(firstVertebrae->transform(), vertebrae);
    }
    Register();
}

void VertebraeController::TraverseTransform(engine::Transform& current,
                                            std::vector<engine::Ref<Vertebrae>>& list) {
    // Depth first, so a child's whole branch is listed before its next sibling. A child without a
    // Vertebrae ends its branch, even if there are segments further down.
    for (engine::Transform* child : current.children())
        if (auto* segment = child->sceneObject().getComponent<Vertebrae>()) {
            list.push_back(segment);
            TraverseTransform(*child, list);
        }
}

void VertebraeController::Register() {
    for (std::size_t i = 0; i < vertebrae.size(); ++i) vertebrae[i]->SetParentAndChild(*this, i, vertebrae);
    for (auto& segment : vertebrae) segment->SetLengths(*this);
    // Comes last, once links and lengths are measured. It also removes the nesting that
    // TraverseTransform walks, so a second hierarchical registration would no longer find the
    // chain below firstVertebrae.
    for (auto& segment : vertebrae) segment->transform().setParent(&transform());
}

void VertebraeController::update() {
    if (vertebrae.empty()) return;
    Vertebrae& first = *vertebrae.front();
    const Vector3 headPosition = head(*this).position();
    const Vector3 delta = headPosition - first.transform().position();
    // The flat look drops the height difference, so the chain turns only about the up axis.
    const Quaternion look =
        useFlatlookat ? Quaternion::lookRotation(Vector3{-delta.x, 0, -delta.z}.normalized(), Vector3::up())
                      : Quaternion::lookRotation(delta, Vector3::up());
    // Multiplied on the right, the quarter turn is about the look's own up axis.
    currentLook = look * Quaternion::angleAxis(90, Vector3::up());
    // Added before the search, so that this frame's head pose is already part of the trail.
    trailController->Add(headPosition, delta, currentLook);
    trailController->BeginSearch();
    // A head resting at the origin from the start has left no pose to look up yet.
    if (trailController->history.Count() > 0) {
        // Two passes, so that all targets are looked up before the first segment moves. lastBone
        // ends the walk because a segment that became last in a new registration may still hold an
        // older childVertebrae.
        for (Vertebrae* s = &first; s; s = s->lastBone ? nullptr : s->childVertebrae.get())
            s->UpdatePositionFromTrail(*trailController, 0, 0);
        for (Vertebrae* s = &first; s; s = s->lastBone ? nullptr : s->childVertebrae.get())
            s->UpdateTransform();
    }
    trailController->EndSearch();
}

void VertebraeController::onDrawGizmos() {
    engine::GizmoSink* sink = GizmoExtensions::Sink();
    if (!drawGizmos || !sink || !originPointOfSpline) return;
    sink->setColor(engine::Color{1, 0.92f, 0.016f, 1});
    GizmoExtensions::DrawCross(originPointOfSpline->transform(), 0.1f);
}

void Vertebrae::describe(engine::Type<Vertebrae>& type) { type.field<&Vertebrae::headOffset>("headOffset"); }

void Vertebrae::SetParentAndChild(VertebraeController& controller, std::size_t index,
                                  std::vector<engine::Ref<Vertebrae>>& array) {
    mTransform = &transform();
    // The rotation at registration is the rest pose on which UpdatePositionFromTrail builds;
    // registering again takes the current rotation as the new one.
    originalRotation = transform().rotation();
    const Vector3 here = transform().position();
    if (index > 0) {
        parentVertebrae = array[index - 1];
        distanceToParent = Vector3::distance(here, parentVertebrae->transform().position());
    } else {
        // The first segment has no parent and is measured to the origin instead.
        distanceToParent = Vector3::distance(here, controller.OriginPosition());
    }
    lastBone = index + 1 == array.size();
    if (lastBone) {
        distanceToChild = 0;
    } else {
        childVertebrae = array[index + 1];
        distanceToChild = Vector3::distance(here, childVertebrae->transform().position());
    }
}

void Vertebrae::SetLengths(VertebraeController& controller) {
    // The straight line to the origin, not the sum along the chain: with segments at (3, 0) and
    // (3, 4) and the origin at zero, the second gets 5, not 7.
    distanceFromHead = Vector3::distance(transform().position(), controller.OriginPosition());
}

void Vertebrae::UpdatePositionFromTrail(TrailController& trail, int, float) {
    Quaternion r;
    trail.GetPositionAndRotation(transform(), distanceFromHead, targetPosition, r);
    // Read from the right: headOffset turns the segment in its own axes, then comes the rest pose,
    // then the trail's rotation. An identity from the trail leaves the rest pose with its offset.
    targetRotation = r * originalRotation * Quaternion::euler(headOffset);
}

void Vertebrae::UpdateTransform() {
    engine::Transform& t = transform();
    // Covers half the remaining gap on each call, so a gap of 8 shrinks to 4, 2, 1 and the segment
    // eases in behind a moving target.
    t.setPosition(Vector3::lerp(t.position(), targetPosition, 0.5f));
    t.setRotation(Quaternion::slerp(t.rotation(), targetRotation, 0.5f));
}

int Vertebrae::CompareByName(const Vertebrae* a, const Vertebrae* b) {
    // A null sorts before any segment, and two nulls are equal.
    if (!a || !b) return (a != nullptr) - (b != nullptr);
    return compareText(a->sceneObject().name(), b->sceneObject().name());
}

void VertebreaRemote::describe(engine::Type<VertebreaRemote>& type) {
    type.field<&VertebreaRemote::target>("target");
}

// Searches depth first, beginning with t itself. An inactive object hides everything below it from
// the search.
engine::SceneObject* VertebreaRemote::GetTransformByName(engine::Transform& t, std::string_view n) {
    engine::SceneObject& object = t.sceneObject();
    if (!object.isActiveInHierarchy()) return nullptr;
    if (object.name() == n) return &object;
    for (engine::Transform* child : t.children())
        if (engine::SceneObject* found = GetTransformByName(*child, n)) return found;
    return nullptr;
}

void VertebreaRemote::start() {
    // Looked up only here, so the bone must exist and be active by now.
    if (target) bone = GetTransformByName(target->transform(), sceneObject().name());
}

void VertebreaRemote::update() {
    // Without a part of its name there is nothing to hand over; it waits for none.
    if (!target || retarget || !bone) return;
    // Placed first and then attached, so the bone starts at this object's position and is carried
    // along from there. retarget makes this happen once.
    bone->transform().setPosition(transform().position());
    bone->transform().setParent(&transform());
    retarget = true;
}

void SpringTransform::describe(engine::Type<SpringTransform>& type) {
    type.field<&SpringTransform::positions>("positions", engine::required)
        .field<&SpringTransform::mass>("mass")
        .field<&SpringTransform::damp>("damp")
        .field<&SpringTransform::k>("k")
        .field<&SpringTransform::useGravity>("useGravity")
        .field<&SpringTransform::gravitymultiplyer>("gravitymultiplyer")
        .field<&SpringTransform::maintainDistance>("maintainDistance")
        .field<&SpringTransform::drawGizmos>("drawGizmos");
}

// Records one rest distance per anchor, in the order of positions. update reads them by the same
// index with at, which throws for an anchor added later while maintainDistance is on.
void SpringTransform::start() {
    distances.clear();
    for (auto& anchor : positions)
        distances.push_back(Vector3::distance(transform().position(), anchor->transform().position()));
}

void SpringTransform::update() {
    if (positions.empty()) return;
    const Vector3 here = transform().position();
    float total = 0;
    for (float d : distances) total += d;
    Vector3 sum{};
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const Vector3 anchor = positions[i]->transform().position();
        if (!maintainDistance) {
            sum += anchor;
            continue;
        }
        const Vector3 v = here - anchor;
        // total is 0 when the object started on all its anchors; the anchor itself is then the
        // target, which avoids a division by zero.
        sum += total > 0 ? anchor + v.normalized() * (v.magnitude() / total * distances.at(i)) : anchor;
    }
    // The pull is the way to the mean of the targets: with targets at x = 0 and 4 and the object
    // at 1, it is 2 - 1 = 1.
    acceleration = sum / static_cast<float>(positions.size()) - here;
    // The mass here cancels against the division below, so it changes the spring's pull but not
    // the fall. k scales both: with k = 0.5 and a multiplier of 1, gravity adds -4.905 whatever
    // the mass.
    if (useGravity) acceleration += gravity * gravitymultiplyer * mass;
    acceleration = acceleration * k;
    // Without mass the object stays where it is and keeps its velocity.
    if (engine::mathf::approximately(mass, 0)) return;
    acceleration = acceleration / mass;
    velocity += acceleration;
    // damp is the share of velocity kept per update: 10 with a damp of 0.9 becomes 9, and 1 never
    // slows the object.
    velocity = velocity * damp;
    transform().setPosition(here + velocity * world().deltaTime());
}

void SpringTransform::onDrawGizmos() {
    engine::GizmoSink* sink = GizmoExtensions::Sink();
    if (!drawGizmos || !sink) return;
    // An anchor may be unset here, so each is checked before its line is drawn.
    for (auto& anchor : positions)
        if (anchor) sink->drawLine(transform().position(), anchor->transform().position());
}

}  // namespace Tarnwick
