#pragma once
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/values/Random.hpp"
#include "engine/values/Vector2.hpp"
#include "engine/values/Vector3.hpp"

namespace engine {
template <class T>
class Type;
class ParticleSystem;
}  // namespace engine

namespace zorbly {

/// What makes a tile feel alive: its particles (smoke, spray, sparks) start after a random delay,
/// and a loose prop takes one of its places at random. Both begin afresh each time the tile comes
/// into the ground, and stop when it leaves; chance here is for show and never touches play.
class TileDecoration : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> particles;
    engine::Vector2 delayRange{0, 2};  // seconds before the particles start
    engine::Ref<engine::SceneObject> prop;
    std::vector<engine::Vector3> placements;  // local places the prop may take

    static void describe(engine::Type<TileDecoration>& type);
    void onEnable() override { actitvateSecondaryTerrainFeatures(); }
    void onDisable() override { deactitvateSecondaryTerrainFeatures(); }

    void actitvateSecondaryTerrainFeatures();
    void deactitvateSecondaryTerrainFeatures();

private:
    engine::Routine startParticles(float delay);
    void placeProp();

    engine::Random random_{0x711eu};
};

}  // namespace zorbly
