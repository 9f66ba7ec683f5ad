/*
 * Answers phone queries on builds without a phone: the path comes from the current world, and a
 * permission request only logs.
 */
#include "foundation/net/AndroidUtils.hpp"

#include "engine/platform/Platform.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"

namespace Tarnwick {

std::string AndroidUtils::GetInternalDataPath() { return engine::World::current().platform().dataFolder; }

void AndroidUtils::RequestWritePermission() { VDebug::Log("Failed to request"); }

}  // namespace Tarnwick
