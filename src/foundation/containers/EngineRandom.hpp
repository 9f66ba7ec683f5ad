#pragma once

namespace Tarnwick {

/// The current world's random generator, for code that must not include the world.
namespace EngineRandom {

/// A float in [0, 1], both ends possible.
float value();
/// An integer in [min, max); `min` when the range is empty.
int range(int min, int max);

}  // namespace EngineRandom
}  // namespace Tarnwick
