/*
 * Walks the scene depth first from its roots and folds the frame count, local poses and the
 * player's counters into one running hash. Each word is mixed into the result of those before it,
 * so the order of roots, children and values counts too.
 */
#include "Digest.hpp"

#include <fmt/format.h>

#include "economy/player/EconomyController.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"

namespace playtest {

void Digest::addTree(const engine::Transform& transform) {
    const engine::SceneObject& object = transform.sceneObject();
    add(std::int64_t{object.isActive()});
    // An inactive object leaves a single 0 and its children are skipped, so changes below it go
    // unseen until it is active again.
    if (!object.isActive()) return;
    const engine::Vector3 position = transform.localPosition();
    const engine::Quaternion rotation = transform.localRotation();
    const engine::Vector3 scale = transform.localScale();
    for (float value : {position.x, position.y, position.z, rotation.x, rotation.y, rotation.z, rotation.w,
                        scale.x, scale.y, scale.z})
        add(value);
    for (const engine::Transform* child : transform.children()) addTree(*child);
}

void Digest::addPlayer(const engine::World& world) {
    const auto* model = world.findObjectOfType<zorbly::EconomyController>();
    // Without an economy controller no word is added, not even zeros.
    if (!model) return;
    for (int value : {model->playerWalletAmount, model->playerWalletRoundAmount, model->_playerCurrentScore,
                      model->_playerTopScore, model->_playerKills, model->_playerTotalKills,
                      model->playerTotalDeaths, model->bossesKilledThisRound})
        add(std::int64_t{value});
}

void Digest::fold(const engine::World& world) {
    add(world.frameCount());
    for (const engine::SceneObject* root : world.roots()) addTree(root->transform());
    addPlayer(world);
}

std::string Digest::hex() const { return fmt::format("{:016x}", hash_); }

}  // namespace playtest
