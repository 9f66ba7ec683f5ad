#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "Captures.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace playtest {

/// A picture of every model of the content, each alone on a plain stage far below the play field
/// and seen from the front and a little above, named after its path.
class ModelSheet {
public:
    explicit ModelSheet(std::string folder) : folder_(std::move(folder)) {}

    /// The paths of every model of the content, sorted.
    static std::vector<std::string> modelPaths(engine::World& world);
    /// Puts the model on the stage, framed by the stage's camera, and asks for its picture.
    void show(engine::World& world, Captures& captures, const std::string& path);
    void clear(engine::World& world);

private:
    engine::SceneObject& stage(engine::World& world);
    std::string folder_;
    engine::Ref<engine::SceneObject> stage_;
    HiddenCanvases hiddenCanvases_;
};

}  // namespace playtest
