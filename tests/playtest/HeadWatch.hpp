#pragma once
#include <vector>

namespace engine {
class MeshRenderer;
class World;
}  // namespace engine

namespace playtest {

/// Watches the pilot's head as it flies off at a death, through the main camera: how much of the
/// screen's height it takes at most. A head that comes up to the lens fills the screen for a frame
/// or two, a blot over the end of the run rather than a pop.
class HeadWatch {
public:
    /// Frames after a death that the head's flight is watched for.
    static constexpr int flightFrames = 90;

    void observe(engine::World& world);
    /// The largest share of the screen's height the flying head took at any death so far; 1 or
    /// more when it reached the camera's near plane.
    float mostOfScreen() const { return most_; }

private:
    bool wasDead_ = false;
    int watching_ = 0;
    float most_ = 0;
    std::vector<engine::MeshRenderer*> meshes_;
};

}  // namespace playtest
