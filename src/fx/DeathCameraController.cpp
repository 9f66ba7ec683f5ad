#include "fx/DeathCameraController.hpp"

#include "engine/render/Camera.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"

ENGINE_REGISTER(zorbly::DeathCameraController);

namespace zorbly {

void DeathCameraController::describe(engine::Type<DeathCameraController>& type) {
    type.field<&DeathCameraController::photoCamera>("photoCamera", engine::required)
        .field<&DeathCameraController::placementGroups>("placementGroups")
        .field<&DeathCameraController::logo>("logo")
        .operation<&DeathCameraController::prepareShot>("prepareShot")
        .operation<&DeathCameraController::takePhotoAtEndOfFrame>("takePhoto");
}

void DeathCameraController::start() { photoCamera->setEnabled(false); }

void DeathCameraController::prepareShot() {
    const int chosen =
        placementGroups.empty() ? -1 : random_.range(0, static_cast<int>(placementGroups.size()));
    for (int i = 0; i < static_cast<int>(placementGroups.size()); ++i)
        if (placementGroups[i]) placementGroups[i]->setActive(i == chosen);
    if (logo) logo->setActive(true);
    if (engine::Camera* main = engine::Camera::main()) {
        auto& transform = photoCamera->sceneObject().transform();
        transform.setPosition(main->sceneObject().transform().position());
        transform.setRotation(main->sceneObject().transform().rotation());
        photoCamera->fieldOfView = main->fieldOfView;
    }
}

engine::Routine DeathCameraController::takePhoto(int) {
    co_await engine::endOfFrame();
    photoCamera->render();  // draws only where there is a renderer
    hasPhoto_ = true;
}

engine::RenderTarget* DeathCameraController::photo() const { return photoCamera->targetTexture.get(); }

}  // namespace zorbly
