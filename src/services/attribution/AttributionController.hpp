#pragma once
#include "engine/scene/Component.hpp"

namespace engine {
template <class T>
class Type;
}

namespace zorbly {

class AnalyticsParams;

/// Reports purchases to the attribution SDK, or has their receipts validated through it, as the
/// configuration and the remote settings switch it.
class AttributionController : public engine::Component {
public:
    static void describe(engine::Type<AttributionController>& type);

    static bool enableAttribution();
    static bool trackIAPs();
    static bool validateIAPs();
    static bool remoteSettingsLoaded();

    void bootstrap();
    void bootstrapDidComplete();
    void onDestroy() override;
    static void updateAttributionRemoteSettings();
    static void setupAttribution();

    /// The purchase-success event's parameters, after its providers had them.
    static void trackIAP(const AnalyticsParams& purchase);
    static void sendEventIAP(const AnalyticsParams& purchase, bool validated);
    static void iapValidationCallback(bool) {}

private:
    int remoteToken_ = 0;
};

}  // namespace zorbly
