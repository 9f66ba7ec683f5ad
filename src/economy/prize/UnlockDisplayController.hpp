#pragma once
#include <string>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "fx/SoundEventType.hpp"

namespace engine {
class Camera;
class SceneObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace zorbly {

class CharacterSelectionController;
class SpecialCharacterController;

/// The reveal stage: one won pilot full-screen on its own camera, turning on a mount, with buttons
/// to fly it, to read about it or to try the machine again. It draws and reveals a pilot of its
/// own for every coin-machine prize, secret unlock and new unlock, once it has been booted.
class UnlockDisplayController : public engine::Component {
public:
    engine::Ref<engine::Camera> unlockedCamera;
    engine::Ref<engine::SceneObject> mountPoint, background;
    engine::Ref<SpecialCharacterController> characterMeta;
    engine::Ref<CharacterSelectionController> characterSelector;
    std::string modelPathPrefix = "characters/heads/";  // where the pilots' models are found by id
    SoundEventType newCharacterUnlockSound = SoundEventType::newCharacterUnlockSound;
    SoundEventType sameCharacterUnlockSound = SoundEventType::sameCharacterUnlockSound;

    std::string currentItemID;
    bool currentIsDuplicate = false;
    bool isDuplicate = false;

    static void describe(engine::Type<UnlockDisplayController>& type);
    void start() override { hide(); }
    void bootstrap();
    void show(std::string itemID);
    void hide();

    void unlockCharacterNotification();
    void unlockSecretCharacterNotification(const engine::Value& characterID);
    void unlockNewCharacterNotification();
    void unlockItem();
    bool tryUnlock(const std::string& itemID);
    int xpAmountForItem(const std::string& itemID) const;

    void playButtonWasPressed();
    void characterNameButtonWasPressed();
    void showAnotherPrizeWasPressed();

private:
    void placeModel(const std::string& itemID);
};

/// The reveal stage's button panel: the pilot's name and the collection's progress.
class UnlockDisplayButtons : public engine::Component {
public:
    engine::Ref<engine::ui::Text> progressIndicator, characterName;
    engine::Ref<engine::SceneObject> progressBanner, levelBanner;  // shown for a duplicate
    engine::Ref<UnlockDisplayController> controller;

    static void describe(engine::Type<UnlockDisplayButtons>& type);
    void panelWillMoveIn();
    void playButtonWasPressed();
    void characterNameButtonWasPressed();
    void showAnotherPrizeWasPressed();
    void showGoldPrizeWasPressed();

private:
    UnlockDisplayController* stage();
};

/// Switches the reveal stage on at boot; without it the stage never draws a prize of its own.
class UnlockDisplayBooter : public engine::Component {
public:
    static void describe(engine::Type<UnlockDisplayBooter>& type);
    void bootstrap();
};

}  // namespace zorbly
