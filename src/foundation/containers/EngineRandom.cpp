/*
 * Forwards each draw to the generator of whichever world is current at the call.
 */
#include "foundation/containers/EngineRandom.hpp"

#include "engine/scene/World.hpp"

namespace Tarnwick::EngineRandom {

float value() { return engine::World::current().random().value(); }
int range(int min, int max) { return engine::World::current().random().range(min, max); }

}  // namespace Tarnwick::EngineRandom
