#pragma once
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Routine.hpp"
#include "engine/values/Random.hpp"

namespace engine {
class Camera;
class RenderTarget;
class SceneObject;
}  // namespace engine

namespace zorbly {

/// Takes the photo of the moment the player died, for the game-over banners: a posed group with
/// the pilot's head and the killer's, the logo and what the play camera saw, drawn once into a
/// picture that can be shown and saved. Each group holds the mounts "Player Head" and "Killer Head".
class DeathCameraController : public engine::Component {
public:
    engine::Ref<engine::Camera> photoCamera;  // disabled; draws only when a photo is taken
    std::vector<engine::Ref<engine::SceneObject>> placementGroups;
    engine::Ref<engine::SceneObject> logo;
    int photoSize = 512;  // pixels on a side, when the camera has no picture of its own
    int photoLayer = 31;  // the posed heads stand on it, which the play camera does not see

    static void describe(engine::Type<DeathCameraController>& type);
    void start() override;

    /// Composes the shot: one placement group at random, the logo, the camera where the play camera is.
    void prepareShot();
    /// Draws the photo at the end of this frame; the index is not read.
    engine::Routine takePhoto(int index);
    /// The same, hosted here: what the message "takePhoto" does.
    void takePhotoAtEndOfFrame() { startRoutine(takePhoto(0)); }
    engine::RenderTarget* photo() const;
    bool hasPhoto() const { return hasPhoto_; }

    /// The heads now posed: the pilot's and the killer's, or none.
    engine::SceneObject* playerHead() const { return playerHead_.get(); }
    engine::SceneObject* killerHead() const { return killerHead_.get(); }

private:
    void poseHeads(engine::SceneObject& group);
    engine::Ref<engine::SceneObject> mountCopy(engine::SceneObject* model, engine::SceneObject& group,
                                               const char* mountName);

    engine::Random random_{0xde47u};  // for show only
    engine::Ref<engine::SceneObject> playerHead_, killerHead_;
    bool hasPhoto_ = false;
};

}  // namespace zorbly
