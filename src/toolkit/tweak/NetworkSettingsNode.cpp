/*
 * Gives each settings node a text identifier, built on first use and then kept.
 */
#include "toolkit/tweak/NetworkSettingsNode.hpp"

#include <vector>

#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"

namespace Tarnwick {

ENGINE_REGISTER(NetworkSettingsNode);

void NetworkSettingsNode::describe(engine::Type<NetworkSettingsNode>& type) {
    type.field<&NetworkSettingsNode::overrideIdentifier>("overrideIdentifier");
}

// An object Lamp under Room with encoder type Camera gives Room\Lamp\:Camera, the chain being
// gathered upwards and read back from the root. Renaming, reparenting or setting
// overrideIdentifier after the first call changes nothing.
const std::string& NetworkSettingsNode::Identifier() {
    if (identifier_) return *identifier_;
    if (!overrideIdentifier.empty()) return identifier_.emplace(overrideIdentifier);
    std::vector<const engine::Transform*> chain;
    for (const engine::Transform* at = &transform(); at; at = at->parent()) chain.push_back(at);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) path += (*it)->sceneObject().name() + '\\';
    return identifier_.emplace(path + ':' + EncoderType());
}

}  // namespace Tarnwick
