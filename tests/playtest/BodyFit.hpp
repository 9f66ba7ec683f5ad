#pragma once
#include <string>
#include <vector>

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace playtest {

/// How far, in world units, a body may stand out past what is drawn of it, seen from above: a
/// little, for the bob of the model and the bevel of its outline.
constexpr float bodyMargin = 0.1f;

/// The faults of one kind: every part of it that rams the player (its enemy collider's volume) must
/// lie, seen from above, within the outline of the meshes drawn for the kind, give or take
/// `bodyMargin`. A line per part that stands out, saying by how much on which side.
std::vector<std::string> bodyFitFaults(const engine::SceneObject& kind);
/// The same over every enemy kind of the content.
std::vector<std::string> bodyFitFaults(engine::World& world);

}  // namespace playtest
