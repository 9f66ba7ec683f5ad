#pragma once
#include "engine/scene/Component.hpp"

namespace zorbly {

/// Shows its object only on the store editions it is ticked for.
class ActivateOnMarketplaces : public engine::Component {
public:
    bool iOSPlayer = false;
    bool gpgsPlayer = false;
    bool amazonPlayer = false;
    bool steamPlayer = false;
    bool indieStorePlayer = false;
    bool unknownPlayer = false;
    bool waitOneFrame = false;
    bool destroySelf = false;

    static void describe(engine::Type<ActivateOnMarketplaces>& type);
    bool shouldBeActive() const;
    void onEnable() override;
    void panelWillMoveIn();
    void apply();
};

}  // namespace zorbly
