#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/FieldCodecs.hpp"

namespace engine {
template <class T>
class Type;
}

namespace zorbly {

/// How urgently an offer wants a place on the game-over screen; lower comes first.
enum class OfferPanelShowState : std::int32_t {
    mustShow = 0,
    needsToShow = 1,
    wantsToShow = 2,
    canShow = 3,
    doNotShow = 4
};
std::span<const engine::EnumName> enumNames(OfferPanelShowState);

/// What an offer depends on, so that the controller can leave out the ones that make no sense now.
enum class OfferKind : std::int32_t {
    plain = 0,
    video = 1,             // needs a rewarded video ready
    removeAds = 2,         // phones only: the desktop editions have no ads
    harderDifficulty = 3,  // pointless at the hardest level
    easierDifficulty = 4,  // pointless at the easiest level
    winPrize = 5           // the prize-machine invitation, added on demand
};
std::span<const engine::EnumName> enumNames(OfferKind);

/// One game-over offer: the panels it shows together and how much it wants to be shown.
/// Offers register with the offer controller at boot; kinds of offer override the virtuals.
class OfferPanel : public engine::Component {
public:
    OfferPanelShowState currentState = OfferPanelShowState::doNotShow;
    std::vector<std::string> panelsToShow;
    OfferKind kind = OfferKind::plain;

    static void describe(engine::Type<OfferPanel>& type);

    virtual void bootstrap();
    virtual void reset();
    virtual OfferPanelShowState panelShowState();
    virtual bool mustBeAlone();
    virtual void offerWasShown();
    virtual void offerButtonWasPressed();
};

}  // namespace zorbly
