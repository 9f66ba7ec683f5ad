#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/values/Vector3.hpp"

namespace engine {
class Camera;
class RenderTarget;
}  // namespace engine

namespace zorbly {

/// Draws one pilot's head, or a boost item's model, alone on a small stage of its own into a
/// picture that the menus and the HUD show: a spinning one that follows the last load, and
/// still portraits of each pilot, drawn once and kept.
class HeadDisplayRenderer : public engine::Component {
public:
    engine::Ref<engine::Camera> headCam;
    engine::Ref<engine::RenderTarget> headSpinTexture;  // made at creation when none is given
    engine::Ref<engine::SceneObject> singleHeadMount;
    std::vector<engine::Ref<engine::SceneObject>> mounts;  // every mount of the stage
    engine::Vector3 iconRotation{0, 20, 0};                // a head turned a little to one side
    engine::Vector3 defaultMountPosition{};
    float spinSpeed = 60;  // degrees a second about the up axis, when not turned for an icon
    int textureSize = 256;

    static void describe(engine::Type<HeadDisplayRenderer>& type);
    static HeadDisplayRenderer* instance();
    void awake() override;
    void update() override;

    void activateHead(bool on);
    /// Mounts the pilot's head ("goodguy_random" and gold pilots included) and draws it.
    void loadupHead(std::string itemID, bool rotateForIcon, bool useBlackIfLockedSecret,
                    std::optional<engine::Vector3> mountPosition = std::nullopt);
    /// Mounts a boost item's model from the boost carousel; false without one or its model.
    bool loadupItem(std::string itemID);
    /// A still picture of its own of a pilot's head or a boost item, drawn at first request.
    engine::RenderTarget* portraitFor(const std::string& itemID);
    /// What is on the single-head mount now, or none.
    engine::SceneObject* mounted() const { return mounted_.get(); }

private:
    void clearMount();
    void mount(engine::SceneObject& model, bool rotateForIcon, std::optional<engine::Vector3> at);
    void draw();
    static bool isBoostItem(const std::string& id) { return id.rfind("item_", 0) == 0; }

    engine::Ref<engine::SceneObject> mounted_;
    std::map<std::string, engine::Ref<engine::RenderTarget>> portraits_;
    bool spinning_ = false;
    int made_ = 0;
};

}  // namespace zorbly
