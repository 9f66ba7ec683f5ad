#include "economy/player/EconomyNeighbours.hpp"

#include "engine/scene/PerWorld.hpp"

namespace zorbly {

namespace {
const engine::PerWorld<EconomyNeighbours> installed;
}

EconomyNeighbours& EconomyNeighbours::current() { return *installed; }

}  // namespace zorbly
