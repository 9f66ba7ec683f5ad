#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"

namespace engine {
class Camera;
class Light;
class RenderTarget;
template <class T>
class Type;
}  // namespace engine

namespace zorbly {

class Bullet;
class PlayerController;

/// A pilot's special: when that pilot is chosen it sends "specialShouldStart" to its object, and
/// the effect components there start; "specialShouldEnd" ends them.
class SpecialCharacter : public engine::Component {
public:
    std::string characterID;  // lower case, compared exactly
    bool specialIsActive = false;

    static void describe(engine::Type<SpecialCharacter>& type);
    virtual void startSpecial(std::string characterId);
    virtual void endSpecial();
};

/// The player's missile launcher fires another missile.
class SpecialCharacterChangeMissile : public engine::Component {
public:
    engine::Ref<Bullet> newMissile;
    engine::Ref<PlayerController> thePlayer;

    static void describe(engine::Type<SpecialCharacterChangeMissile>& type);
    void specialShouldStart();
    void specialShouldEnd();
};

/// Shows extra panels, at once or whenever the hangar's overlay shows.
class SpecialCharacterShowPanel : public engine::Component {
public:
    std::vector<std::string> panelsToShow;
    bool alwaysShowPanels = false;
    bool notificationsHaveBeenSet = false;

    static void describe(engine::Type<SpecialCharacterShowPanel>& type);
    void specialShouldStart();
    void specialShouldEnd();
    void showThePanels();
    void hideThePanels();
};

/// Flies another ship.
class ChangeShipSpecial : public engine::Component {
public:
    std::string shipKey = "ship_western";

    static void describe(engine::Type<ChangeShipSpecial>& type);
    void specialShouldStart();
    void specialShouldEnd();
};

/// Runs another terrain's script.
class ChangeTerrainSpecial : public engine::Component {
public:
    std::string terrainScript = "fillWesternTerrain";

    static void describe(engine::Type<ChangeTerrainSpecial>& type);
    void specialShouldStart();
    void specialShouldEnd();
};

/// Puts the sun out.
class DimMainLightSpecial : public engine::Component {
public:
    float startingIntensity = 1;
    engine::Ref<engine::Light> theSun;

    static void describe(engine::Type<DimMainLightSpecial>& type);
    void specialShouldStart();
    void specialShouldEnd();
};

/// Repeats a step every few seconds of play while its special runs: the shared rhythm of the
/// sticker and selfie specials.
class IntervalSpecial : public engine::Component {
public:
    void specialShouldStart();
    void specialShouldEnd() { stopAllRoutines(); }

protected:
    virtual float firstDelay() const = 0;
    virtual float interval() const = 0;
    virtual float randomness() const = 0;
    virtual void act() = 0;

private:
    engine::Routine rhythm();
};

/// Pops stickers up on the screen during play.
class CutieStickersUIShower : public IntervalSpecial {
public:
    float initialStickerDelay = 5;
    float stickerInterval = 5;
    float stickerIntervalRandomness = 3;
    std::string stickerPanel = "Plumfuzz_stickers";

    static void describe(engine::Type<CutieStickersUIShower>& type);
    void showSticker();

protected:
    float firstDelay() const override { return initialStickerDelay; }
    float interval() const override { return stickerInterval; }
    float randomness() const override { return stickerIntervalRandomness; }
    void act() override { showSticker(); }
};

/// Takes selfies of the pilot into a small polaroid during play.
class SelfieCatCameraController : public IntervalSpecial {
public:
    engine::Ref<engine::Camera> selfieCam;
    engine::Ref<engine::RenderTarget> selfieTexture;
    int renderTextureWidth = 256;
    int renderTextureHeight = 256;
    float initialSelfieDelay = 5;
    float selfieInterval = 5;
    float selfieIntervalRandomness = 3;
    bool spinCharacter = false;

    static void describe(engine::Type<SelfieCatCameraController>& type);
    void specialShouldEnd();
    void takeSelfie();

protected:
    float firstDelay() const override { return initialSelfieDelay; }
    float interval() const override { return selfieInterval; }
    float randomness() const override { return selfieIntervalRandomness; }
    void act() override { takeSelfie(); }

private:
    bool readyCamera(engine::SceneObject& head);
    int made_ = 0;
};

/// The default bullets of another pilot; only data.
class ChangeDefaultBulletSpecial : public engine::Component {
public:
    engine::Ref<Bullet> forwardBullet;
    engine::Ref<Bullet> leftBullet;
    engine::Ref<Bullet> rightBullet;
    engine::Ref<Bullet> backBullet;
    float shotDelay = 0.25f;
    float damage = 3;

    static void describe(engine::Type<ChangeDefaultBulletSpecial>& type);
};

}  // namespace zorbly
