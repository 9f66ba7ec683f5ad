#pragma once
#include <string>
#include <vector>

#include "engine/values/Color.hpp"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace playtest {

/// One colour of a model and the share of the model's area seen from above that it covers.
struct Swatch {
    engine::Color colour;
    float share = 0;
};
using Palette = std::vector<Swatch>;

/// The colours of every mesh under `root` as the play camera sees them, from above: each face
/// weighs its area turned towards the sky. Shares add up to one.
Palette paletteOf(const engine::SceneObject& root);

/// CIE L*a*b* of an sRGB colour, and the two measures the check uses on it.
struct Lab {
    float l = 0, a = 0, b = 0;
};
Lab labOf(engine::Color colour);
float chromaOf(engine::Color colour);
float colourDistance(engine::Color a, engine::Color b);  // CIE76 delta E

/// Where the rules apply: every actor by name, and the scenery of each terrain by the terrain's
/// name (its ground and what stands on it, one palette each).
struct Readable {
    std::string name;
    Palette palette;
};
struct Terrain {
    std::string name;
    std::vector<Readable> scenery;
};

/// The rules of readability, one line per fault: scenery stays muted, every actor is mostly
/// saturated, and no actor wears the colours of the scenery it flies over.
std::vector<std::string> readabilityFaults(const std::vector<Readable>& actors,
                                           const std::vector<Terrain>& terrains);

/// The enemy kinds of the content, and the scenery of every terrain of the configuration.
std::vector<engine::SceneObject*> enemyTemplates(engine::World& world);
std::vector<Terrain> terrainScenery(engine::World& world);
/// The rules over the shipped content, once the main scene has booted.
std::vector<std::string> readabilityFaults(engine::World& world);
/// How near the content comes to each rule, a line per terrain and one for the dullest enemy.
std::vector<std::string> readabilityMargins(const std::vector<Readable>& actors,
                                            const std::vector<Terrain>& terrains);
std::vector<std::string> readabilityMargins(engine::World& world);

}  // namespace playtest
