/*
 * Composes and draws a single picture with a camera that otherwise stays off. start() makes sure
 * that the camera has a render target, prepareShot() picks a group, mounts copies of two models in
 * it and copies the main camera's view, and takePhoto() renders once at the end of the frame. The
 * shot has to be prepared before the photo is taken, as the drawing step composes nothing itself.
 * The copies remain posed until the next heads replace them.
 */
#include "fx/DeathCameraController.hpp"

#include "characters/CharacterSelectionController.hpp"
#include "engine/assets/Content.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/extensions/TransformExtensions.hpp"
#include "game/GameController.hpp"
#include "player/PlayerController.hpp"
#include "world/factory/ObjectFactory.hpp"

ENGINE_REGISTER(zorbly::DeathCameraController);

namespace zorbly {

void DeathCameraController::describe(engine::Type<DeathCameraController>& type) {
    type.field<&DeathCameraController::photoCamera>("photoCamera", engine::required)
        .field<&DeathCameraController::placementGroups>("placementGroups")
        .field<&DeathCameraController::logo>("logo")
        .field<&DeathCameraController::photoSize>("photoSize")
        .field<&DeathCameraController::photoLayer>("photoLayer")
        .operation<&DeathCameraController::prepareShot>("prepareShot")
        .operation<&DeathCameraController::takePhotoAtEndOfFrame>("takePhoto");
}

namespace {

// An enemy's template carries its whole actor; the photo wants only the first thing that is drawn.
engine::SceneObject* drawnPart(engine::SceneObject& root) {
    // The object itself is tried before its children, and each child's whole branch before the
    // next child, so the result is the first match in depth-first order.
    if (root.getComponent<engine::MeshRenderer>()) return &root;
    for (engine::Transform* child : root.transform().children())
        if (engine::SceneObject* found = drawnPart(child->sceneObject())) return found;
    return nullptr;
}

engine::SceneObject* pilotHeadModel() {
    GameController* game = GameController::instance();
    CharacterSelectionController* carousel = CharacterSelectionController::instance();
    return game && carousel ? carousel->headTemplateFor(game->currentCharacterKey) : nullptr;
}

engine::SceneObject* killerModel() {
    GameController* game = GameController::instance();
    ObjectFactory* factory = ObjectFactory::instance();
    // Without a recorded killer there is no model, and the killer's mount simply stays empty.
    if (!game || !game->player || !factory || game->player->killedByEnemyID.empty()) return nullptr;
    engine::SceneObject* enemy = factory->templateWithName(game->player->killedByEnemyID, false);
    return enemy ? drawnPart(*enemy) : nullptr;
}

}  // namespace

void DeathCameraController::start() {
    photoCamera->setEnabled(false);
    // A camera that came with its own target keeps both it and its aspect; photoSize then has no
    // effect.
    if (photoCamera->targetTexture) return;
    auto picture = std::make_unique<engine::RenderTarget>(photoSize, photoSize);
    photoCamera->targetTexture = picture.get();
    // Ownership moves to the content store here, so the raw pointer has to be handed to the camera
    // before the move.
    world().content().add("fx/death-photo", std::move(picture));
    photoCamera->setAspect(1);
}

engine::Ref<engine::SceneObject> DeathCameraController::mountCopy(engine::SceneObject* model,
                                                                  engine::SceneObject& group,
                                                                  const char* mountName) {
    engine::Transform* mount = group.transform().find(mountName);
    // A missing model or mount yields an empty reference, so one head can be absent while the
    // other is still posed.
    if (!model || !mount) return nullptr;
    // The copy is what gets activated, placed and moved to the photo layer; the template keeps its
    // own state and can serve again.
    engine::SceneObject& copy = world().instantiate(*model, mount);
    copy.setActive(true);
    copy.transform().setLocalPosition({});
    copy.transform().setLocalEulerAngles({});
    Tarnwick::EntityExtensions::SetLayerRecursively(copy, photoLayer);
    return &copy;
}

void DeathCameraController::poseHeads(engine::SceneObject& group) {
    // The old heads go first, whichever group they stood in. Both references are then reassigned,
    // to a new copy or to nothing, so neither is left pointing at a destroyed object.
    for (auto* head : {&playerHead_, &killerHead_})
        if (*head) world().destroy(**head);
    playerHead_ = mountCopy(pilotHeadModel(), group, "Player Head");
    killerHead_ = mountCopy(killerModel(), group, "Killer Head");
}

void DeathCameraController::prepareShot() {
    // With no groups the choice is -1, which equals no index, so the posing below is skipped while
    // the logo and camera are still set up.
    const int chosen =
        placementGroups.empty() ? -1 : random_.range(0, static_cast<int>(placementGroups.size()));
    for (int i = 0; i < static_cast<int>(placementGroups.size()); ++i)
        if (placementGroups[i]) placementGroups[i]->setActive(i == chosen);
    if (chosen >= 0 && placementGroups[chosen]) poseHeads(*placementGroups[chosen]);
    if (logo) logo->setActive(true);
    // Without a main camera the photo camera keeps its present position, rotation and field of
    // view.
    if (engine::Camera* main = engine::Camera::main()) {
        auto& transform = photoCamera->sceneObject().transform();
        transform.setPosition(main->sceneObject().transform().position());
        transform.setRotation(main->sceneObject().transform().rotation());
        photoCamera->fieldOfView = main->fieldOfView;
    }
}

engine::Routine DeathCameraController::takePhoto(int) {
    // Waiting lets whatever else changes during this frame show in the picture.
    co_await engine::endOfFrame();
    photoCamera->render();  // draws only where there is a renderer
    // Set only after the render and never cleared here. photo() can return a target before
    // anything was drawn into it, so this flag is what tells the two cases apart.
    hasPhoto_ = true;
}

engine::RenderTarget* DeathCameraController::photo() const { return photoCamera->targetTexture.get(); }

}  // namespace zorbly
