#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Type.hpp"
#include "engine/values/Vector3.hpp"

namespace Tarnwick {

/// Spins its object about an axis of its own frame at a fixed rate.
class Rotater : public engine::Component {
public:
    engine::Vector3 axis{0, 1, 0};
    float rotSpeed = 1;  // degrees per second

    static void describe(engine::Type<Rotater>& type);
    void update() override;
};

}  // namespace Tarnwick
