/*
 * Builds grids of directions over a world box, from an image's brightness or from noise, and
 * steers objects and particles by them. A field makes its grid in SetupField and fills it in
 * CalculateField; followers then ask GetDirection for the direction at their position. The image
 * field waits until its storage reports a new image, so it answers zero before the first one. The
 * noise field fills its grid at start and again each frame while it is animating.
 */
#include "toolkit/fields/VectorFields.hpp"

#include <cmath>
#include <limits>

#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "math/MathfExtensions.hpp"
#include "math/bounds/VVBounds.hpp"
#include "math/random/PerlinNoise.hpp"
#include "toolkit/fields/VVImageStorage.hpp"

ENGINE_REGISTER(Tarnwick::VectorImageField);
ENGINE_REGISTER(Tarnwick::VectorNoiseField);
ENGINE_REGISTER(Tarnwick::FollowVectorField);
ENGINE_REGISTER(Tarnwick::ParticleSystemFieldFollow);

namespace Tarnwick {

using engine::Vector3;

// Starts from zero, so a field whose grid has not been made yet gives no direction instead of
// failing.
Vector3 VectorField::GetDirection(Vector3 position) const {
    Vector3 direction{};
    if (directions) directions->TryGetAtLocation(direction, position);
    return direction;
}

void VectorImageField::describe(engine::Type<VectorImageField>& type) {
    type.field<&VectorImageField::imageStorage>("imageStorage", engine::required)
        .field<&VectorImageField::hueStorage>("hueStorage")
        .field<&VectorImageField::useHue>("useHue")
        .field<&VectorImageField::vvbounds>("vvbounds", engine::required)
        .field<&VectorImageField::crossProductMixPercentage>("crossProductMixPercentage")
        .field<&VectorImageField::pointToHighlight>("pointToHighlight")
        .field<&VectorImageField::normaliseToImage>("normaliseToImage")
        .field<&VectorImageField::moveable>("moveable");
}

void VectorImageField::update() {
    if (moveable && directions && vvbounds->GetBounds().min() != cachedMin)
        directions->UpdateWorldPosition(*vvbounds);
    // The costly recalculation runs only for a new image. Setup waits for it as well, since the
    // grid takes its size from the storage, which knows it only after processing an image.
    if (!imageStorage->IsUpdated()) return;
    if (!hasBeenSetup) SetupField();
    CalculateField();
}

void VectorImageField::SetupField() {
    width = imageStorage->Width(), height = imageStorage->Height();
    directions.emplace(width, 0, height, *vvbounds);
    cachedMin = vvbounds->GetBounds().min();
    hasBeenSetup = true;
}

void VectorImageField::Gradients() {
    auto L = [&](int c, int r) { return luminenceCache[static_cast<std::size_t>(c + r * width)]; };
    // Stays one cell inside the border, so all eight neighbours exist. Border cells keep the zero
    // that CalculateField assigned.
    for (int r = 1; r + 1 < height; ++r)
        for (int c = 1; c + 1 < width; ++c) {
            // The mean of the three cells on the left less the mean of those on the right: 0.9
            // against 0.3 gives 0.6. Averaging three rows dampens single noisy pixels.
            const float x = (L(c - 1, r - 1) + L(c - 1, r) + L(c - 1, r + 1)) / 3 -
                            (L(c + 1, r - 1) + L(c + 1, r) + L(c + 1, r + 1)) / 3;
            const float z = (L(c - 1, r - 1) + L(c, r - 1) + L(c + 1, r - 1)) / 3 -
                            (L(c - 1, r + 1) + L(c, r + 1) + L(c + 1, r + 1)) / 3;
            directionsFlat[static_cast<std::size_t>(c + r * width)] = {x, 0, z};
            maxMagX = std::max(maxMagX, std::abs(x));
            maxMagZ = std::max(maxMagZ, std::abs(z));
        }
    // A flat image, or one too small to have inner cells, leaves no positive maximum; 1 keeps the
    // later division valid.
    if (maxMagX <= 0) maxMagX = 1;
    if (maxMagZ <= 0) maxMagZ = 1;
}

void VectorImageField::CalculateField() {
    if (!directions) return;
    // Reset on every run, or the strongest gradient of an earlier image would go on scaling this
    // one.
    maxMagX = maxMagZ = -std::numeric_limits<float>::max();
    luminenceCache = imageStorage->GetLuminenceArray();
    if (useHue && hueStorage) hueCache = hueStorage->GetHueArray();
    // The image must be the size the grid was made for.
    if (luminenceCache.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) return;
    // Zeroes all cells before Gradients, which writes only the inner ones. The size check above
    // has to come first, because Gradients indexes the cache unchecked.
    directionsFlat.assign(luminenceCache.size(), Vector3{});
    Gradients();
    const float p = crossProductMixPercentage = std::clamp(crossProductMixPercentage, -1.0f, 1.0f);
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            const std::size_t i = static_cast<std::size_t>(c + r * width);
            Vector3 v = directionsFlat[i];
            // Scales each axis by its own maximum, keeping weak gradients weak: with maxima 0.2
            // and 0.4, (0.1, 0.1) becomes (0.5, 0.25). The other branch drops strength and keeps
            // direction only.
            if (normaliseToImage)
                v.x /= maxMagX, v.z /= maxMagZ;
            else
                v = v.normalized();
            if (p != 0) {
                // Taken before v changes, since both components of the blend need the old vector.
                // With p 0.25, (1, 0, 0) becomes (0.75, 0, 0.25).
                const Vector3 across{-v.z, 0, v.x};
                v.x = (1 - p) * v.x + p * across.x;
                v.z = (1 - p) * v.z + p * across.z;
            }
            // Flipped after the blend, so the perpendicular share turns as well; the hue terms
            // below are not flipped.
            if (!pointToHighlight) v = v * -1.0f;
            if (useHue && i < hueCache.size() && hueCache[i] >= 0) {
                const float h = hueCache[i] / 60;  // taken as radians
                v.x -= std::sin(h);
                v.z -= std::cos(h);
            }
            directions->GetAtIndex(c, 0, r) = v;
        }
}

// Defined here, where PerlinNoise is a complete type: the header only declares it, and destroying
// the unique_ptr needs its full definition.
VectorNoiseField::VectorNoiseField() = default;
VectorNoiseField::~VectorNoiseField() = default;

void VectorNoiseField::describe(engine::Type<VectorNoiseField>& type) {
    type.field<&VectorNoiseField::vvbounds>("vvbounds", engine::required)
        .field<&VectorNoiseField::width>("width")
        .field<&VectorNoiseField::height>("height")
        .field<&VectorNoiseField::depth>("depth")
        .field<&VectorNoiseField::gridnoise>("gridnoise")
        .field<&VectorNoiseField::animating>("animating")
        .field<&VectorNoiseField::animationAxis>("animationAxis");
}

void VectorNoiseField::SetupField() {
    animationOffset = {};
    noise_ = std::make_unique<PerlinNoise>();
    // The y axis takes depth and the z axis height, the same order as the loops in CalculateField.
    // Those loops read the sizes afresh, so the sizes must not change once the grid exists.
    directions.emplace(width, depth, height, *vvbounds);
}

void VectorNoiseField::CalculateField() {
    if (!directions) SetupField();
    if (!directions) return;
    animationOffset += animationAxis * world().deltaTime();
    auto map = [](float n) { return MathfExtensions::Map(n, 0.25f, 0.75f, -1.0f, 1.0f); };
    for (int i = 0; i < width; ++i)
        for (int j = 0; j < depth; ++j)
            for (int k = 0; k < height; ++k) {
                // The offset is added before scaling, so it counts in cells: at gridnoise 0.01, an
                // axis of 1 scrolls one cell, or 0.01 of noise, a second.
                const Vector3 p =
                    (Vector3{static_cast<float>(i), static_cast<float>(j), static_cast<float>(k)} +
                     animationOffset) *
                    gridnoise;
                // One noise source serves all three components by being read at reordered
                // coordinates.
                directions->GetAtIndex(i, j, k) = {map(noise_->Noise(p.x, p.y, p.z)),
                                                   map(noise_->Noise(p.y, p.z, p.x)),
                                                   map(noise_->Noise(p.z, p.y, p.x))};
            }
}

void FollowVectorField::describe(engine::Type<FollowVectorField>& type) {
    type.field<&FollowVectorField::field>("field").field<&FollowVectorField::speed>("speed");
}

void FollowVectorField::start() {
    if (!field) field = world().findObjectOfType<VectorImageField>();
}

void FollowVectorField::update() {
    if (!field) return;
    // Moves by the direction found in the previous frame, then samples at the new place. An object
    // therefore rests until the field first gives it a direction.
    transform().setPosition(transform().position() + targetDirection * world().deltaTime() * speed);
    const Vector3 d = field->GetDirection(transform().position());
    // Where the field is weak or zero, the object coasts on its last direction instead of
    // stopping.
    if (d.magnitude() > 0.1f) targetDirection = d;
    if (field->vvbounds && !field->vvbounds->Contains(transform().position()))
        transform().setPosition(field->vvbounds->GetRandomPoint());
}

void ParticleSystemFieldFollow::describe(engine::Type<ParticleSystemFieldFollow>& type) {
    type.field<&ParticleSystemFieldFollow::field>("field", engine::required)
        .field<&ParticleSystemFieldFollow::pSystem>("pSystem", engine::required);
}

void ParticleSystemFieldFollow::update() {
    std::span<engine::Particle> live = pSystem->particles();
    // The minimum is taken before the cast, so a large particle count cannot overflow the int.
    count = static_cast<int>(std::min<std::size_t>(live.size(), MaxParticles));
    for (int i = 0; i < count; ++i) {
        engine::Particle& p = live[static_cast<std::size_t>(i)];
        // Replaces the velocity outright, so a particle outside the field's box gets zero and
        // stops.
        p.velocity = field->GetDirection(p.position);
    }
}

}  // namespace Tarnwick
