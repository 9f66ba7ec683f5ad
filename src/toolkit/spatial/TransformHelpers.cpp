/*
 * Derives the pose or settings of one object from another and writes them through the engine's
 * callbacks. Both look-at classes build their rotation with lookTowards and draw their gizmo with
 * dashedLineTo; their setters turn the object at once and lateUpdate keeps following. The other
 * followers recompute their result in update or lateUpdate, while the fitting, render-texture and
 * pairing components do their setup in start or awake and rely on their references being set by
 * then. The components pass nothing to one another; whatever lasts between frames sits in their
 * own fields.
 */
#include "toolkit/spatial/TransformHelpers.hpp"

#include <charconv>

#include "engine/assets/Content.hpp"
#include "engine/render/Animation.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "math/bounds/VVBounds.hpp"
#include "math/gizmos/GizmoExtensions.hpp"
#include "toolkit/meshes/MeshData.hpp"

ENGINE_REGISTER(Tarnwick::CameraLookAtTarget);
ENGINE_REGISTER(Tarnwick::VVLookAtTarget);
ENGINE_REGISTER(Tarnwick::MatchCamera);
ENGINE_REGISTER(Tarnwick::VVAnchor);
ENGINE_REGISTER(Tarnwick::VVBillboard);
ENGINE_REGISTER(Tarnwick::FitVVBoundsToCamera);
ENGINE_REGISTER(Tarnwick::AverageTransformPositions);
ENGINE_REGISTER(Tarnwick::CameraToRenderTextureOnRenderer);
ENGINE_REGISTER(Tarnwick::AnimationSpeed);
ENGINE_REGISTER(Tarnwick::ApplyReferenceAnimation);

namespace Tarnwick {

using engine::Quaternion;
using engine::Vector3;

namespace {
// Built from the two positions and the world's up alone, so the present rotation of either object
// has no influence on the result.
Quaternion lookTowards(const engine::Transform& from, const engine::SceneObject& to) {
    return Quaternion::lookRotation(to.transform().position() - from.position(), Vector3::up());
}

// Draws nothing without a target or a gizmo sink, which lets the callers pass target.get()
// unchecked.
void dashedLineTo(const engine::Transform& from, const engine::SceneObject* to) {
    if (to && GizmoExtensions::Sink())
        GizmoExtensions::DrawDashedLine(from.position(), to->transform().position(), 0.25f, 0.25f);
}
}  // namespace

void CameraLookAtTarget::describe(engine::Type<CameraLookAtTarget>& type) {
    type.field<&CameraLookAtTarget::target>("target").field<&CameraLookAtTarget::speed>("speed");
}

void CameraLookAtTarget::Target(engine::SceneObject* value) {
    target = value;
    // A share of 1 takes the slerp all the way to the look rotation, so speed plays no part when a
    // target is assigned.
    if (value) HardSnap(*value, 1);
}

// Here dt is a share of the remaining angle, not a time: 0 leaves the rotation as it is and 1
// faces the target fully.
void CameraLookAtTarget::HardSnap(const engine::SceneObject& towards, float dt) {
    transform().setRotation(Quaternion::slerp(transform().rotation(), lookTowards(transform(), towards), dt));
}

// With speed 8 and a frame of 1/60 s the share is about 0.133, so a target 90 degrees off is 78
// degrees off after one frame and about 67.6 after two. The turn therefore slows as it closes in.
void CameraLookAtTarget::lateUpdate() { UpdateLookAt(world().deltaTime() * speed); }

void CameraLookAtTarget::UpdateLookAt(float dt) {
    if (!mTrans) mTrans = &transform();
    if (target) HardSnap(*target, dt);
}

// Sets the look rotation directly, without the slerp, and leaves the object as it is when there is
// no target.
void CameraLookAtTarget::ForceLookAt() {
    if (target) transform().setRotation(lookTowards(transform(), *target));
}

void CameraLookAtTarget::onDrawGizmos() { dashedLineTo(transform(), target.get()); }

void VVLookAtTarget::describe(engine::Type<VVLookAtTarget>& type) {
    type.field<&VVLookAtTarget::target>("target")
        .field<&VVLookAtTarget::speed>("speed")
        .field<&VVLookAtTarget::forceUpdate>("forceUpdate")
        .field<&VVLookAtTarget::rotationOffset>("rotationOffset");
}

void VVLookAtTarget::Target(engine::SceneObject* value) {
    target = value;
    if (value) HardSnap(*value);
}

// The offset stands on the right of the product, so it acts in the object's own axes before the
// look rotation is applied. An offset of 90 about z only rolls the object, which still faces the
// target.
void VVLookAtTarget::HardSnap(const engine::SceneObject& towards) {
    transform().setRotation(lookTowards(transform(), towards) * Quaternion::euler(rotationOffset));
}

// In the editor this callback leaves the object alone unless forceUpdate is set; outside it,
// forceUpdate has no effect.
void VVLookAtTarget::update() {
    if (!world().isEditor())
        UpdateLookAt(world().deltaTime());
    else if (forceUpdate)
        ForceLookAt();
}

void VVLookAtTarget::lateUpdate() { UpdateLookAt(world().deltaTime()); }

// Sets the whole rotation on each call, so the result does not depend on the frame time, and a
// repeated call with nothing moved changes nothing.
void VVLookAtTarget::UpdateLookAt(float) {
    if (target) HardSnap(*target);
}

// With the offset on the left, it turns the finished look direction about the world axes. For a
// target along +x and an offset of 90 about z, the object's forward ends up along +y, where
// HardSnap would keep it on +x.
void VVLookAtTarget::ForceLookAt() {
    if (target)
        transform().setRotation(Quaternion::euler(rotationOffset) * lookTowards(transform(), *target));
}

void VVLookAtTarget::onDrawGizmos() { dashedLineTo(transform(), target.get()); }

void MatchCamera::describe(engine::Type<MatchCamera>& type) {
    type.field<&MatchCamera::target>("target").field<&MatchCamera::constantUpdate>("constantUpdate");
}

void MatchCamera::CopyFromTargetCamera() {
    // The main camera found here is stored in target, so a later change of main camera is not
    // followed while that reference holds.
    if (!target) target = engine::Camera::main();
    if (!target) return;
    transform().setPositionAndRotation(target->transform().position(), target->transform().rotation());
    // The pose has been copied by now, so an object without a camera of its own still follows the
    // target; only the lens settings below need one.
    auto* own = getComponent<engine::Camera>();
    if (!own) return;
    own->orthographic = target->orthographic;
    own->orthographicSize = target->orthographicSize;
    own->setAspect(target->aspect());
    own->farClipPlane = target->farClipPlane;
    own->nearClipPlane = target->nearClipPlane;
    own->fieldOfView = target->fieldOfView;
}

void VVAnchor::describe(engine::Type<VVAnchor>& type) {
    type.field<&VVAnchor::targetCamera>("targetCamera")
        .field<&VVAnchor::distanceFromCamera>("distanceFromCamera")
        .field<&VVAnchor::viewportPosition>("viewportPosition")
        .field<&VVAnchor::constantUpdate>("constantUpdate");
}

// Anchoring has to come first, because without constantUpdate this component is then destroyed.
// The object itself stays where Anchor put it.
void VVAnchor::lateUpdate() {
    Anchor();
    if (!constantUpdate) world().destroy(*this);
}

void VVAnchor::Anchor() {
    if (!targetCamera) targetCamera = engine::Camera::main();
    if (!targetCamera) return;
    const engine::Ray ray = targetCamera->viewportPointToRay(viewportPosition);
    // The direction is normalised so that distanceFromCamera is a length in world units along the
    // ray, not a depth. At the default of 10, a ray 30 degrees off the camera's forward ends only
    // about 8.66 further along that forward.
    transform().setPosition(ray.origin + ray.direction.normalized() * distanceFromCamera);
}

void VVBillboard::describe(engine::Type<VVBillboard>& type) {
    type.field<&VVBillboard::faceCamera>("faceCamera");
}

// Uses the camera's orientation and not its position, so objects sharing a camera all turn the
// same way wherever they stand. Taking the camera's up as well makes them roll with it. Without a
// camera the rotation is left untouched.
void VVBillboard::lateUpdate() {
    if (!faceCamera) return;
    const Vector3 away = faceCamera->transform().forward() * -1.0f;
    transform().setRotation(Quaternion::lookRotation(away, faceCamera->transform().up()));
}

void FitVVBoundsToCamera::describe(engine::Type<FitVVBoundsToCamera>& type) {
    type.field<&FitVVBoundsToCamera::sourceCamera>("sourceCamera", engine::required)
        .field<&FitVVBoundsToCamera::vvBounds>("vvBounds", engine::required);
}

// Runs once, so later changes to the camera are not followed, and sets the extents without moving
// the volume. Both references are used unchecked and must be set.
void FitVVBoundsToCamera::start() {
    const Vector3 a = sourceCamera->viewportToWorldPoint({0, 0, 0});
    const Vector3 b = sourceCamera->viewportToWorldPoint({1, 1, 1});
    // A turned camera can put the second corner below the first on an axis, hence std::abs; the
    // halving turns full sizes into extents. Corners (-8, -4.5, 0) and (8, 4.5, 1) give extents
    // (8, 4.5, 0.5).
    vvBounds->SetExtents(Vector3{std::abs(b.x - a.x), std::abs(b.y - a.y), std::abs(b.z - a.z)} / 2);
}

void AverageTransformPositions::describe(engine::Type<AverageTransformPositions>& type) {
    type.field<&AverageTransformPositions::radius>("radius")
        .field<&AverageTransformPositions::lockPosition>("lockPosition")
        .field<&AverageTransformPositions::lockX>("lockX")
        .field<&AverageTransformPositions::lockZ>("lockZ");
}

void AverageTransformPositions::CalculateClosestTransforms(std::span<engine::Transform* const> transforms) {
    allTransforms.clear();
    for (engine::Transform* t : transforms) allTransforms.push_back(&t->sceneObject());
    // The component's own transform is excluded by pointer, because NeighbourName also accepts the
    // component's own cell.
    for (engine::Transform* t : transforms)
        if (t != &transform() && NeighbourName(t->sceneObject().name()))
            transformsToWatch.push_back(&t->sceneObject());
}

namespace {
// Reads "3_12" as x 3 and z 12. A name without an underscore, or with no number directly at the
// start of either part, is refused, as "grid_1" and "3_" are. Text after a number is ignored, so
// "3_12 copy" still gives 12. On false, x may already have been written, so callers must not use
// the outputs.
bool gridPlace(const std::string& name, int& x, int& z) {
    const std::size_t cut = name.find('_');
    if (cut == std::string::npos) return false;
    const char* end = name.data() + name.size();
    return std::from_chars(name.data(), name.data() + cut, x).ec == std::errc{} &&
           std::from_chars(name.data() + cut + 1, end, z).ec == std::errc{};
}
}  // namespace

// On a component named "3_4", "3_5" passes, being one row away; "4_5" is refused as a corner and
// "5_4" as two columns away. If the component's own name is no grid place, every name is refused.
bool AverageTransformPositions::NeighbourName(const std::string& name) const {
    int a = 0, b = 0, c = 0, d = 0;
    if (!gridPlace(name, a, b) || !gridPlace(sceneObject().name(), c, d)) return false;
    return OffByOne(a, c) && OffByOne(b, d) && !Corner(a, c, b, d);
}

void CameraToRenderTextureOnRenderer::describe(engine::Type<CameraToRenderTextureOnRenderer>& type) {
    type.field<&CameraToRenderTextureOnRenderer::sourceCamera>("sourceCamera", engine::required)
        .field<&CameraToRenderTextureOnRenderer::targetRenderer>("targetRenderer", engine::required)
        .field<&CameraToRenderTextureOnRenderer::targetMaterial>("targetMaterial")
        .field<&CameraToRenderTextureOnRenderer::applyToMaterial>("applyToMaterial")
        .field<&CameraToRenderTextureOnRenderer::instanceMaterial>("instanceMaterial")
        .field<&CameraToRenderTextureOnRenderer::enableRendererOnAwake>("enableRendererOnAwake")
        .field<&CameraToRenderTextureOnRenderer::overrideAspectRatio>("overrideAspectRatio")
        .field<&CameraToRenderTextureOnRenderer::overridenAspectRatio>("overridenAspectRatio")
        .field<&CameraToRenderTextureOnRenderer::overrideCameraSize>("overrideCameraSize")
        .field<&CameraToRenderTextureOnRenderer::overridenCameraSize>("overridenCameraSize")
        .field<&CameraToRenderTextureOnRenderer::depthBufferSize>("depthBufferSize")
        .field<&CameraToRenderTextureOnRenderer::renderTextureFormat>("renderTextureFormat");
}

// Uses sourceCamera and targetRenderer unchecked, so both must be set before this runs.
void CameraToRenderTextureOnRenderer::awake() {
    engine::Material* own = targetRenderer->drawnMaterial();
    if (instanceMaterial) own = &targetRenderer->material();
    if (overrideAspectRatio) sourceCamera->setAspect(overridenAspectRatio);
    // The camera's size is read before targetTexture is set below, so it is the size from before
    // the camera was redirected. Overridden sizes lose their fraction in the cast.
    const int width =
        overrideCameraSize ? static_cast<int>(overridenCameraSize.x) : sourceCamera->pixelWidth();
    const int height =
        overrideCameraSize ? static_cast<int>(overridenCameraSize.y) : sourceCamera->pixelHeight();
    // A size of zero or less is raised to 1 in each direction. The unique_ptr is handed to
    // AddGenerated, so this component does not own the target; the camera and the materials share
    // the plain pointer.
    engine::RenderTarget* made = &AddGenerated(
        world(), std::make_unique<engine::RenderTarget>(std::max(1, width), std::max(1, height)), "view");
    sourceCamera->targetTexture = made;
    // The renderer may have no material to write to. targetMaterial is an additional place for the
    // same texture, not a replacement for the renderer's material.
    if (own) own->mainTexture = made;
    if (applyToMaterial && targetMaterial) targetMaterial->mainTexture = made;
    // Comes last, so the renderer is switched on with the texture already in place.
    if (enableRendererOnAwake) targetRenderer->setEnabled(true);
}

void AnimationSpeed::describe(engine::Type<AnimationSpeed>& type) {
    type.field<&AnimationSpeed::speed>("speed");
}

// Looks the state up by the clip's name each frame, so a changed clip is picked up and a speed set
// elsewhere is overwritten. A missing component, clip or state just skips the frame.
void AnimationSpeed::update() {
    auto* animation = getComponent<engine::Animation>();
    if (!animation || !animation->clip) return;
    if (engine::AnimationState* state = animation->state(animation->clip->name())) state->speed = speed;
}

void ApplyReferenceAnimation::describe(engine::Type<ApplyReferenceAnimation>& type) {
    type.field<&ApplyReferenceAnimation::target>("target", engine::required)
        .field<&ApplyReferenceAnimation::recursive>("recursive");
}

// The two roots are paired whatever their names; names are compared from their children down. The
// pairing happens once, so nodes added or renamed later are not taken into account, and the stored
// pointers need both hierarchies to stay alive.
void ApplyReferenceAnimation::start() {
    pairs.push_back({&transform(), &target->transform()});
    if (recursive) Pairs(transform(), target->transform());
}

// Adds a pair before descending into it, so a parent comes ahead of its children in pairs.
void ApplyReferenceAnimation::Pairs(engine::Transform& source, engine::Transform& into) {
    for (engine::Transform* child : source.children()) {
        // A node with no like-named partner is left out, with all below it.
        engine::Transform* partner = nullptr;
        for (engine::Transform* candidate : into.children())
            if (candidate->sceneObject().name() == child->sceneObject().name()) {
                // The first match wins: if two source siblings share a name, both are paired with
                // the same partner, and the later pair's values remain after lateUpdate.
                partner = candidate;
                break;
            }
        if (!partner) continue;
        pairs.push_back({child, partner});
        Pairs(*child, *partner);
    }
}

// Copies from this object's hierarchy onto the target's. The values are local, so the two
// hierarchies can hang under different parents.
void ApplyReferenceAnimation::lateUpdate() {
    for (const Pair& pair : pairs) {
        pair.target->setLocalPosition(pair.source->localPosition());
        pair.target->setLocalRotation(pair.source->localRotation());
        pair.target->setLocalScale(pair.source->localScale());
    }
}

}  // namespace Tarnwick
