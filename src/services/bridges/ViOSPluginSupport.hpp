#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/scene/Component.hpp"
#include "foundation/json/JsonValue.hpp"

namespace engine {
template <class T>
class Type;
}

namespace zorbly {

/// The bridge to the iOS native plug-in that holds the key-value cloud store. This build has no
/// plug-in, so there is never an instance.
class ViOSPluginSupport : public engine::Component {
public:
    using Store = std::map<std::string, Tarnwick::JsonValue>;
    std::function<void(const std::optional<Store>&)> storeDidChangeAction;

    static void describe(engine::Type<ViOSPluginSupport>& type);
    static ViOSPluginSupport* instance();
    static ViOSPluginSupport* startPluginSupport();

    void logTest(const std::string& message);
    /// A message from the native side: the whole store as JSON.
    void cloudStoreDidChange(const std::string& json);

    void testCommand(const std::string&) {}
    void startCloud() {}
    void requestCloudStore() {}
    void setCloudString(const std::string&, const std::string&) {}
    void clearCloudStore() {}
    void removeKeyFromCloudStore(const std::string&) {}
    void removeAllKeysFromCloudStore() {}
};

}  // namespace zorbly
