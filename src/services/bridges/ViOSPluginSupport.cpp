/*
 * Receives messages from the iOS side and hands the decoded cloud store to storeDidChangeAction,
 * which its user must set first, as a message arriving earlier is logged and dropped.
 */
#include "services/bridges/ViOSPluginSupport.hpp"

#include "engine/scene/PerWorld.hpp"
#include "engine/scene/Type.hpp"
#include "foundation/json/GenericsJSONParser.hpp"
#include "foundation/logging/VDebug.hpp"

namespace zorbly {

ENGINE_REGISTER(ViOSPluginSupport);

using Tarnwick::VDebug;

namespace {
const engine::PerWorld<engine::Ref<ViOSPluginSupport>> sharedInstance;
}

void ViOSPluginSupport::describe(engine::Type<ViOSPluginSupport>&) {}

ViOSPluginSupport* ViOSPluginSupport::instance() {
    engine::Ref<ViOSPluginSupport>& held = *sharedInstance;
    // startPluginSupport returns null, so nothing is ever held: each call tries again, logs the
    // startup line again and returns null, which callers must check for.
    if (!held) held = startPluginSupport();
    return held.get();
}

ViOSPluginSupport* ViOSPluginSupport::startPluginSupport() {
    VDebug::Log("[ViOSPluginSupport] startup.");
    return nullptr;  // this build has no native plug-in
}

void ViOSPluginSupport::logTest(const std::string& message) {
    VDebug::Log("[ViOSPluginSupport] FROM IOS: " + message);
}

void ViOSPluginSupport::cloudStoreDidChange(const std::string& json) {
    VDebug::Log("cloudStoreDidChange " + json);
    if (!storeDidChangeAction) return;
    if (json.empty()) return storeDidChangeAction(Store{});
    bool decoded = false;
    const Tarnwick::JsonValue value = Tarnwick::GenericsJSONParser::JsonDecode(json, decoded);
    // Valid JSON of another kind counts as unreadable too: "[1,2]" decodes but reports nullopt,
    // whereas "{}" reports an empty store.
    if (!decoded || value.kind() != Tarnwick::JsonValue::Kind::object)
        return storeDidChangeAction(std::nullopt);
    Store store;
    for (const auto& [key, member] : value.asObject()) store[key] = member;
    storeDidChangeAction(store);
}

}  // namespace zorbly
