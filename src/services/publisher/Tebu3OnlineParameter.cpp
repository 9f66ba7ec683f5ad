/*
 * Forwards parameter reads to the current publisher service, and uses one such read to switch a
 * scene object on or off when it is enabled.
 */
#include "services/publisher/Tebu3OnlineParameter.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"
#include "services/outside/OutsideServices.hpp"
#include "services/outside/PublisherSdk.hpp"

namespace zorbly {

ENGINE_REGISTER(Tebu3OnlineParamRequirement);

bool Tebu3OnlineParameter::GetBool(std::string_view key, bool defaultValue) {
    return OutsideServices::current().publisher->getBool(std::string(key), defaultValue);
}

std::string Tebu3OnlineParameter::GetString(std::string_view key, std::string_view defaultValue) {
    return OutsideServices::current().publisher->getString(std::string(key), std::string(defaultValue));
}

void Tebu3OnlineParamRequirement::describe(engine::Type<Tebu3OnlineParamRequirement>& type) {
    type.field<&Tebu3OnlineParamRequirement::key>("key");
}

void Tebu3OnlineParamRequirement::onEnable() {
    // The default is false, so the object is hidden unless the publisher answers with an explicit
    // true for the key.
    sceneObject().setActive(Tebu3OnlineParameter::GetBool(key, false));
}

}  // namespace zorbly
