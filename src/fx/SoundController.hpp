#pragma once
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/KeptText.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Routine.hpp"
#include "engine/values/Random.hpp"
#include "fx/AudioSourceController.hpp"
#include "fx/SoundEventType.hpp"

namespace engine {
class SceneObject;
class AudioClip;
}  // namespace engine

namespace zorbly {

class SoundLibrary;
struct SoundChoice;
struct CompoundSound;
struct ActorSounds;

/// Plays the game's sounds from its sound library on a fixed pool of effect channels, its music, and
/// the hangar loop; ducks everything for an advert and keeps the player's sound switch.
class SoundController : public engine::Component {
public:
    engine::Ref<SoundLibrary> library;
    int channelCount = 24;  // a sound that finds every channel busy is dropped
    /// The options screen's two buttons: the one that turns sound on shows while it is off.
    engine::Ref<engine::SceneObject> soundOnButton, soundOffButton;

    static void describe(engine::Type<SoundController>& type);
    /// The scene's sound controller, or none (logged).
    static SoundController* instance();

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    static AudioSourceController playSoundEvent(SoundEventType type);
    static bool playCompoundEvent(std::string_view key);
    static void stopCompoundEvent(std::string_view key);

    AudioSourceController playEnemyAppearEvent(std::string_view enemyID);
    AudioSourceController playEnemyKillEvent(std::string_view enemyID);
    AudioSourceController playEnemyFlavorEvent(std::string_view enemyID);
    AudioSourceController playEnemyShootEvent(std::string_view enemyID);
    AudioSourceController playEnemyLoopEvent(std::string_view key);
    AudioSourceController playBossActionEvent(std::string_view key);
    AudioSourceController playEnemyWaveLoopEvent(std::string_view waveName);
    AudioSourceController playPlayerDeathEvent(std::string_view characterID);
    AudioSourceController playPlayerFlavorEvent(std::string_view characterID);
    AudioSourceController playPlayerKillSound(std::string_view characterID);
    AudioSourceController playPlayerLoopEvent(std::string_view characterID);
    AudioSourceController playTerrainLoopEvent(std::string_view terrainID);
    AudioSourceController playFitoutLoop();
    void playMysteryBoxTock(float value);
    void playMysteryBoxSecondTock(float value);

    /// Stops every looping sound it started: music, ambience, engine and gun loops.
    void disableAllLoopingSources();
    void turnDownVolumeForAd();
    void turnUpVolumeAfterAd();
    bool adIsShowing() const { return adShowing_; }
    void turnSoundOn();
    void turnSoundOff();
    bool soundIsOn() const { return soundOn_; }
    void showSoundOptionButtons();

private:
    struct Running {
        std::vector<AudioSourceController> voices;
    };
    enum class Group { effects, music, characters };

    AudioSourceController play(SoundEventType type);
    AudioSourceController play(const SoundChoice& choice, bool loop, Group group, float pitchScale = 1,
                               float volumeScale = 1);
    AudioSourceController playActor(std::string_view id, SoundChoice ActorSounds::*kind,
                                    SoundEventType fallback, bool loop = false);
    bool channelFree();
    int groupNumber(Group group);
    void applySoundSwitch();
    void startCompound(const CompoundSound& compound);
    engine::Routine delayedPart(std::string key, int part);

    engine::Random random_{0x50d5u};  // for show only: never the play streams
    std::vector<AudioSourceController> effects_;
    std::vector<AudioSourceController> loops_;
    std::unordered_map<std::string, Running> compounds_;
    // The last appearance of each id, the ids kept as the enemies that bear them keep theirs, in a
    // list with room for as many kinds as the game has: the first of a kind in play takes nothing.
    struct Appearance {
        engine::KeptText id;
        double at = 0;
    };
    static constexpr std::size_t firstAppearancesKept = 128;
    std::vector<Appearance> lastAppear_;
    double lastEventTime_ = 0;
    bool adShowing_ = false;
    float effectsBeforeAd_ = 0;
    bool soundOn_ = true;
    int charactersGroup_ = -1;
};

}  // namespace zorbly
