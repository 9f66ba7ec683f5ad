#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Type.hpp"

namespace engine {
class Material;
}

namespace Tarnwick {

class VVBounds;

/// Frames the camera on its object on a volume, looking down the y axis.
class FitCameraToVVBounds : public engine::Component {
public:
    engine::Ref<VVBounds> target;
    bool setOnAwake = true;

    static void describe(engine::Type<FitCameraToVVBounds>& type);
    void awake() override;
    void UpdateCameraToBounds();
};

/// Stretches its quad over a volume seen from above.
class FitQuadToVVBounds : public engine::Component {
public:
    engine::Ref<VVBounds> target;
    bool setOnAwake = true;

    static void describe(engine::Type<FitQuadToVVBounds>& type);
    void awake() override;
    void UpdateQuad();
};

}  // namespace Tarnwick

/// Scatters copies of a template at random points of a volume once, then removes itself. The
/// points are world points used as local positions under this object.
class SpawnWithinVVBounds : public engine::Component {
public:
    engine::Ref<Tarnwick::VVBounds> vvbounds;
    engine::Ref<engine::SceneObject> template_;
    std::int32_t numToSpawn = 0;
    engine::Ref<engine::Material> a, b;  // a for about one copy in ten, else b

    static void describe(engine::Type<SpawnWithinVVBounds>& type);
    void start() override;

private:
    void Dress(engine::SceneObject& copy, bool materials);
};
