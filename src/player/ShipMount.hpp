#pragma once
#include "engine/scene/Component.hpp"
#include "fx/AudioSourceController.hpp"

namespace engine {
class Material;
class MeshRenderer;
template <class T>
class Type;
}  // namespace engine

namespace zorbly {

enum class SoundEventType;

/// One interchangeable ship model of the player's plane, with its engine sound and flash mesh; its
/// lower-cased object name is its ship key.
class ShipMount : public engine::Component {
public:
    SoundEventType engineSound{};
    AudioSourceController sourceController;
    engine::Ref<engine::MeshRenderer> flashMesh;
    engine::Ref<engine::SceneObject> turnOffInFitout;

    static void describe(engine::Type<ShipMount>& type);
    void startShipEngine();
    void stopShipEngine();
    void setMeshMaterial(engine::Material* material);
    void moveToFitout(bool inHangar);
    void touchDown() { sendMessage("shipMountDidTouchDown"); }
    void touchUp() { sendMessage("shipMountDidTouchUp"); }
};

}  // namespace zorbly
