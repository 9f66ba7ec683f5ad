#include "ModelSheet.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Captures.hpp"
#include "engine/assets/Content.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"

namespace playtest {

namespace {
const engine::Vector3 stagePoint{0, -5000, 0};  // far below and out of every other camera's view
constexpr float cameraDepth = 1000;             // drawn over every other camera
constexpr std::string_view materialPath = "player/materials/regular";
constexpr float fieldOfView = 30;  // degrees, vertical
constexpr float fill = 0.85f;      // of the picture's height or width that the model may take
// Models face -z: the camera stands in front of the model, a little above and to one side.
const engine::Vector3 viewFrom = engine::Vector3{0.8f, 0.9f, -3.2f}.normalized();

/// How far from the box's centre, along `viewFrom`, a camera sees all of the box: each corner
/// must lie within the view across and up, at its own depth.
float framingDistance(const engine::Bounds& box, float aspect) {
    const engine::Vector3 forward = viewFrom * -1.0f;
    const engine::Vector3 right = engine::Vector3::cross(engine::Vector3{0, 1, 0}, forward).normalized();
    const engine::Vector3 up = engine::Vector3::cross(forward, right);
    const float tanUp = std::tan(fieldOfView * 0.5f * std::numbers::pi_v<float> / 180) * fill;
    const float tanAcross = tanUp * aspect;
    float distance = 0.01f;
    for (int corner = 0; corner < 8; ++corner) {
        const engine::Vector3 offset{corner & 1 ? box.extents.x : -box.extents.x,
                                     corner & 2 ? box.extents.y : -box.extents.y,
                                     corner & 4 ? box.extents.z : -box.extents.z};
        const float depth = engine::Vector3::dot(offset, forward);
        distance = std::max({distance, std::abs(engine::Vector3::dot(offset, right)) / tanAcross - depth,
                             std::abs(engine::Vector3::dot(offset, up)) / tanUp - depth});
    }
    return distance;
}
}  // namespace

std::vector<std::string> ModelSheet::modelPaths(engine::World& world) {
    std::vector<std::string> paths;
    for (const std::string& path : world.content().list(""))
        if (path.find("models/") != std::string::npos && world.content().exists(path))
            if (dynamic_cast<engine::Mesh*>(world.content().resolve(path))) paths.push_back(path);
    std::ranges::sort(paths);
    return paths;
}

engine::SceneObject& ModelSheet::stage(engine::World& world) {
    if (stage_) return *stage_;
    stage_ = engine::Ref<engine::SceneObject>(&world.createObject("Model Stage"));
    stage_->transform().setPosition(stagePoint);
    engine::SceneObject& model = world.createObject("Model");
    model.transform().setParent(&stage_->transform());
    model.transform().setPosition(stagePoint);
    model.addComponent<engine::MeshRenderer>().sharedMaterial =
        &world.content().asset<engine::Material>(std::string(materialPath));
    engine::SceneObject& eye = world.createObject("Model Camera");
    eye.transform().setParent(&stage_->transform());
    auto& camera = eye.addComponent<engine::Camera>();
    camera.depth = cameraDepth;
    camera.fieldOfView = fieldOfView;
    camera.backgroundColor = engine::Color{1.0f, 0.91f, 0.72f, 1};
    return *stage_;
}

void ModelSheet::show(engine::World& world, Captures& captures, const std::string& path) {
    hiddenCanvases_.hide(world);  // the screen's panels would cover the stage
    engine::SceneObject& root = stage(world);
    root.setActive(true);
    auto* renderer = root.getComponentInChildren<engine::MeshRenderer>(true);
    auto* camera = root.getComponentInChildren<engine::Camera>(true);
    renderer->mesh = &world.content().asset<engine::Mesh>(path);
    const engine::Bounds box = renderer->mesh->bounds();
    const engine::Vector3 centre = stagePoint + box.center;
    const float distance = framingDistance(box, camera->aspect());
    camera->nearClipPlane = std::max(0.01f, distance * 0.05f);
    camera->transform().setPosition(centre + viewFrom * distance);
    camera->transform().lookAt(centre);
    captures.takeAs(world, folder_ + "/" + pictureFileName(path));
}

void ModelSheet::clear(engine::World&) {
    if (stage_) stage_->setActive(false);
    hiddenCanvases_.restore();
}

}  // namespace playtest
