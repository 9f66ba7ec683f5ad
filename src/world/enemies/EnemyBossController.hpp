#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "fx/AudioSourceController.hpp"
#include "world/enemies/EnemyDeathHandler.hpp"

namespace engine {
template <class T>
class Type;
class Animation;
class AnimationClip;
}  // namespace engine

namespace zorbly {

class AutoGun;
class EnemyBossController;
class EnemyController;
class ExplosionFromPool;

enum class BossSequenceActionType : std::int32_t {
    wait = 0,
    animate = 1,
    shoot = 2,
    changeModels = 3,
    animateSecondaryModels = 4,
    swapSecondaryModels = 5,
    playExplosions = 6,
    playSound = 7,
    stopLoopingSound = 8
};
std::span<const engine::EnumName> enumNames(BossSequenceActionType);

/// One step of a boss's script.
struct BossSequenceAction {
    BossSequenceActionType actionType = BossSequenceActionType::wait;
    float timeTillNextAction = 0;  // seconds
    engine::Ref<engine::AnimationClip> animationClip;
    bool looping = false;
    engine::ObjectList<engine::Ref<AutoGun>> guns;
    bool firstPlay = true;
    engine::ObjectList<engine::Ref<engine::SceneObject>> models;
    engine::ObjectList<engine::Ref<engine::SceneObject>> secondaryModelsToSwap;
    std::vector<engine::Ref<ExplosionFromPool>> explosions;
    engine::Ref<engine::Animation> secondaryModelAnim;
    std::string soundKey;

    static void describe(engine::Type<BossSequenceAction>& type);
    void performAction(EnemyBossController& boss);
    void tagGuns(const std::string& enemyID);
    void resetSecondaryAnimations();
    void copyInto(BossSequenceAction& other);
    void setFirstPlay(bool value) { firstPlay = value; }

private:
    /// Puts this step's models on the boss in place of its flip-book's frames.
    void changeModels(EnemyBossController& boss);
    void playSound(EnemyBossController& boss);
};

/// Runs a boss's script in five health bands, feeds the boss health banner and ends the script at
/// death; keeps a boss from being drawn twice in one run.
class EnemyBossController : public engine::Component {
public:
    std::vector<BossSequenceAction> startUpActions;
    std::vector<BossSequenceAction> fullHealthActions;
    std::vector<BossSequenceAction> fullToHalfActions;
    std::vector<BossSequenceAction> halfHealthActions;
    std::vector<BossSequenceAction> halfToTenActions;
    std::vector<BossSequenceAction> tenPercentHealthActions;
    engine::Ref<engine::Animation> animationNode;
    engine::Ref<EnemyController> myEnemy;
    AudioSourceController currentSequencedLoopedAudioSource;
    bool startedLoopedAudioThisStep = false;
    float fullHealth = 0;
    float halfHealth = 0.5f;
    float lowHealth = 0.1f;
    bool performFullToHalfAction = true;
    bool performHalfToTenAction = true;
    bool bossDidStart = false;
    std::vector<BossSequenceAction*> bigActionList;
    int bossSequenceIndex = 0;

    static void describe(engine::Type<EnemyBossController>& type);

    void initialiseBoss();
    void startBossActions(float maxHealth);
    void killBossActions();
    void resetAllActions();
    void adjustBossDropMultiplier();
    void copyFullHealthToOthers();

    void stopSequencedLoop();
    void startSequencedLoop(const std::string& soundKey);

private:
    float healthFraction() const;
    bool bossIsDead() const;
    void bandChange(bool allowDamage);
    engine::Routine sequencer();
    engine::Routine cycleBand(std::vector<BossSequenceAction>* band, float threshold);
    engine::Routine playTransition(std::vector<BossSequenceAction>* transition, bool* stillToPlay);
    engine::Routine healthWatcher();
    engine::Routine hideWhenStopped(engine::Ref<engine::Animation> animation);
};

/// A boss's death: a chain of pooled explosions and camera shakes before the ordinary death.
class BossDeathHandler : public EnemyDeathHandler {
public:
    std::vector<engine::Ref<ExplosionFromPool>> poolExplosions;
    static void describe(engine::Type<BossDeathHandler>& type);
    void handleDeath(EnemyController& enemy, std::function<void()> completion) override;

private:
    engine::Routine deathSequence(engine::Ref<EnemyController> enemy, std::function<void()> completion);
    engine::Routine explosionChain();
};

/// A pooled particle effect fired from a boss part, unless the device's quality rules it out.
class ExplosionFromPool : public engine::Component {
public:
    engine::Ref<engine::SceneObject> explosionTemplate;
    bool disableOnLowEnd = false;
    bool disableOnMediumEnd = false;

    static void describe(engine::Type<ExplosionFromPool>& type);
    void explodeMe();
};

}  // namespace zorbly
