#pragma once
#include <cstdint>
#include <random>
#include <vector>

namespace bench {

/// The starting state of the swarm: spheres of radius 0.1 flying up through unit boxes drifting
/// down, on a field that wraps. The field's area grows with the number of spheres, so the density
/// stays that of 2,000 spheres and 200 boxes on 20 by 36 units.
struct SwarmField {
    static constexpr float radius = 0.1f;
    static constexpr float boxSize = 1.0f;

    struct Mover {
        float x, z, vx, vz;  // units, units per second
    };

    float width = 20, depth = 36;
    std::vector<Mover> spheres, boxes;

    explicit SwarmField(int sphereCount) {
        const float grow = std::sqrt(static_cast<float>(sphereCount) / 2000.0f);
        width *= grow, depth *= grow;
        std::mt19937 random(20240601);
        auto uniform = [&random](float low, float high) {
            return std::uniform_real_distribution<float>(low, high)(random);
        };
        for (int i = 0; i < sphereCount; ++i)
            spheres.push_back({uniform(0, width), uniform(0, depth), uniform(-2, 2), uniform(10, 20)});
        for (int i = 0; i < sphereCount / 10; ++i)
            boxes.push_back({uniform(0, width), uniform(0, depth), 0, -uniform(1, 5)});
    }

    /// Moves by one step and wraps into [0, width) x [0, depth).
    void move(Mover& m, float dt) const {
        m.x = wrap(m.x + m.vx * dt, width);
        m.z = wrap(m.z + m.vz * dt, depth);
    }
    static float wrap(float v, float size) {
        if (v >= size) return v - size;
        if (v < 0) return v + size;
        return v;
    }
};

}  // namespace bench
