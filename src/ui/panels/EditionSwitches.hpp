#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"

namespace engine {
class TextureSource;
namespace ui {
class Image;
}
}  // namespace engine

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

/// Shows its object only on the platforms it is ticked for.
class ActivateOnPlatforms : public engine::Component {
public:
    bool macOSPlayer = true, windowsPlayer = true, iosPlayer = true, androidPlayer = true, webPlayer = true;
    bool waitOneFrame = false;

    static void describe(engine::Type<ActivateOnPlatforms>& type);
    void start() override;
    void panelWillMoveIn();
    void apply();
};

/// Objects shown only while the game is paused.
class ActivateOnPause : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> objectsToActivate;

    static void describe(engine::Type<ActivateOnPause>& type);
    void onEnable() override;
    void onDisable() override;

private:
    void showAll(bool shown);
};

/// A feature that appears from a release on, with what stands in for it before.
class DisableTillRelease : public engine::Component {
public:
    std::string featureToReleaseInKey;
    std::string releaseToCheckFor = "2.0";
    engine::Ref<engine::SceneObject> objectToDisable, fallbackObject;
    float currentVersion = 0, releaseToCheck = 0;

    static void describe(engine::Type<DisableTillRelease>& type);
    void panelWillMoveIn();
    bool shouldBeActivated() const { return currentVersion >= releaseToCheck; }
    engine::SceneObject* objectThatStaysActive();
};

/// The same for lists of objects.
class DisableObjectsTillRelease : public engine::Component {
public:
    std::string featureToReleaseInKey;
    std::string releaseToCheckFor = "2.0";
    std::vector<engine::Ref<engine::SceneObject>> objectToDisable, fallbackObject;

    static void describe(engine::Type<DisableObjectsTillRelease>& type);
    void panelWillMoveIn();
};

/// Hides an object (its own by default) at trade-show cabinets.
class DisableInDazMode : public engine::Component {
public:
    engine::Ref<engine::SceneObject> nonSelfTarget;

    static void describe(engine::Type<DisableInDazMode>& type);
    void panelWillMoveIn();
};

/// A button that works but cannot be seen at trade-show cabinets.
class InvisibleButtonInDazMode : public engine::Component {
public:
    static void describe(engine::Type<InvisibleButtonInDazMode>& type);
    void panelWillMoveIn();
};

/// Hides an object in demo builds.
class DisableUIObjectOnDemo : public engine::Component {
public:
    engine::Ref<engine::SceneObject> target;

    static void describe(engine::Type<DisableUIObjectOnDemo>& type);
    void panelWillMoveIn();
};

/// Hides its own object in demo builds.
class DisableUIOnDemo : public engine::Component {
public:
    static void describe(engine::Type<DisableUIOnDemo>& type);
    void panelWillMoveIn();
};

/// Hides its own object while an environment flag is set.
class DisableUIOnStringForKey : public engine::Component {
public:
    std::string key;

    static void describe(engine::Type<DisableUIOnStringForKey>& type);
    void panelWillMoveIn();
};

/// Holds a version number for authors; no behaviour.
class DisableUntilAppVersion : public engine::Component {
public:
    int combinedVersionNumberToShow = 0;

    static void describe(engine::Type<DisableUntilAppVersion>& type);
};

/// Shows its own object only at trade-show cabinets.
class EnableOnlyInDazMode : public engine::Component {
public:
    static void describe(engine::Type<EnableOnlyInDazMode>& type);
    void panelWillMoveIn();
};

/// Keeps its panel away at trade-show cabinets.
class CancelPanelInDazMode : public engine::Component {
public:
    static void describe(engine::Type<CancelPanelInDazMode>& type);
    void panelWillMoveIn();
};

/// Shows its object by an environment value.
class SetActiveOnEnvironmentVar : public engine::Component {
public:
    std::string key, value;
    bool valueIsBool = false, activeWhenFalse = false;

    static void describe(engine::Type<SetActiveOnEnvironmentVar>& type);
    void panelWillMoveIn();
};

/// Shows its object by a player flag.
class ShowOnPlayerState : public engine::Component {
public:
    std::string playerStateKey;
    bool showIfFalse = false;

    static void describe(engine::Type<ShowOnPlayerState>& type);
    void panelWillMoveIn();
};

/// Hides its object outside developer builds.
class TurnOffIfNotDebug : public engine::Component {
public:
    static void describe(engine::Type<TurnOffIfNotDebug>& type);
    void onEnable() override;
};

/// Switches objects on a date: one list before it, the other from it on.
class EnableObjectAtTime : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> enableBeforeDate, enableAfterDate;
    int day = 1, month = 11, year = 2015;

    static void describe(engine::Type<EnableObjectAtTime>& type);
    void onEnable() override;
};

/// One pilot's logos: shown while one of its pilots flies.
struct PilotLogo {
    engine::Ref<engine::SceneObject> logo;
    std::vector<std::string> pilots;

    static void describe(engine::Type<PilotLogo>& type);
};

/// Shows the title logo of the current pilot, or the normal one.
class EnableLogoForPilot : public engine::Component {
public:
    std::vector<PilotLogo> pilotSpecificLogos;
    engine::Ref<engine::SceneObject> normalLogo;
    bool gameIsReady = false;

    static void describe(engine::Type<EnableLogoForPilot>& type);
    void bootstrap() { gameIsReady = true; }
    void onEnable() override;
    void checkIfPilot();
};

/// The store's own picture on the editions that have one.
class PlatformImageSwapper : public engine::Component {
public:
    engine::Ref<engine::ui::Image> theImage;
    engine::Ref<engine::TextureSource> iOSSprite, googlePlaySprite, amazonSprite;

    static void describe(engine::Type<PlatformImageSwapper>& type);
    void onEnable() override;
};

/// A hint shown while pro mode is on.
class ProModeTooltip : public engine::Component {
public:
    engine::Ref<engine::SceneObject> theTooltip;

    static void describe(engine::Type<ProModeTooltip>& type);
    void panelWillMoveIn();
};

}  // namespace zorbly
