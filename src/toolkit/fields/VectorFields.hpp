#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/ParticleSystem.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/values/Vector3.hpp"
#include "foundation/containers/SpatialType.hpp"

namespace Tarnwick {

class PerlinNoise;
class VVBounds;
class VVImageStorage;

/// A grid of directions over a world box that tells which way to go at a point: the cell a point
/// strictly inside the box falls in, never blended with its neighbours; zero elsewhere.
class VectorField : public engine::Component {
public:
    virtual void SetupField() = 0;
    virtual void CalculateField() = 0;
    virtual engine::Vector3 GetDirection(engine::Vector3 position) const;

protected:
    std::optional<SpatialType<engine::Vector3>> directions;
};

/// Directions from the brightness gradient of an image, optionally steered by its hues.
class VectorImageField : public VectorField {
public:
    engine::Ref<VVImageStorage> imageStorage, hueStorage;
    bool useHue = false;
    engine::Ref<VVBounds> vvbounds;
    int width = 0, height = 0;
    float crossProductMixPercentage = 0;  // towards the perpendicular, -1..1
    bool pointToHighlight = true;
    bool normaliseToImage = true;
    bool moveable = true;
    engine::Vector3 cachedMin;
    bool hasBeenSetup = false;
    std::vector<float> luminenceCache, hueCache;
    std::vector<engine::Vector3> directionsFlat;
    float maxMagX = 0, maxMagZ = 0;

    static void describe(engine::Type<VectorImageField>& type);
    void update() override;
    void SetupField() override;
    void CalculateField() override;
    const SpatialType<engine::Vector3>* grid() const { return directions ? &*directions : nullptr; }

private:
    void Gradients();
};

/// Directions from 3-D Perlin noise, which can scroll over time.
class VectorNoiseField : public VectorField {
public:
    engine::Ref<VVBounds> vvbounds;
    int width = 10, height = 10, depth = 10;
    float gridnoise = 0.01f;  // noise-space size of one cell
    bool animating = false;
    engine::Vector3 animationOffset{0, 0, 0};
    engine::Vector3 animationAxis{0, 1, 0};  // noise-space scroll a second

    VectorNoiseField();
    ~VectorNoiseField() override;
    static void describe(engine::Type<VectorNoiseField>& type);
    void start() override { CalculateField(); }
    void update() override {
        if (animating) CalculateField();
    }
    void SetupField() override;
    void CalculateField() override;

private:
    std::unique_ptr<PerlinNoise> noise_;
};

/// Moves its object along an image field and puts it back in the box when it leaves.
class FollowVectorField : public engine::Component {
public:
    engine::Ref<VectorImageField> field;
    engine::Vector3 targetDirection{0, 0, 0};
    float speed = 1;

    static void describe(engine::Type<FollowVectorField>& type);
    void start() override;
    void update() override;
};

/// Sets the velocity of every live particle of a system from a field, in place; particles past
/// the first 5000 are left alone.
class ParticleSystemFieldFollow : public engine::Component {
public:
    static constexpr int MaxParticles = 5000;
    engine::Ref<VectorField> field;
    engine::Ref<engine::ParticleSystem> pSystem;
    int count = 0;  // particles set this frame

    static void describe(engine::Type<ParticleSystemFieldFollow>& type);
    void update() override;
};

}  // namespace Tarnwick
