#pragma once
#include "world/movers/Movement.hpp"

namespace zorbly {

/// The terrain root's mover: slides the root along its parent's z axis at a signed speed (negative
/// while the ground scrolls forward) and is never culled.
class MovementTreadmill : public Movement {
public:
    static void describe(engine::Type<MovementTreadmill>& type);
    void initializeMover() override { position = transform().localPosition(); }
    void updateWhileAlive() override;
    void checkForCull() override {}
};

}  // namespace zorbly
