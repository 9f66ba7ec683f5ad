#pragma once
#include <string>
#include <vector>

#include "engine/assets/Asset.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/values/AnimationCurve.hpp"
#include "engine/values/Vector2.hpp"
#include "fx/SoundEventType.hpp"

namespace engine {
class AudioClip;
}

namespace zorbly {

/// One way a thing can sound: any of its clips, picked at random, at a volume and within a pitch range.
struct SoundChoice {
    std::vector<engine::Ref<engine::AudioClip>> clips;
    float volume = 1;
    engine::Vector2 pitch{1, 1};  // lowest and highest
    static void describe(engine::Type<SoundChoice>& type);
    bool empty() const { return clips.empty(); }
};

/// A sound event's sound. Rising events climb in pitch with the pitch boost while they come quickly.
struct SoundEventSound {
    SoundEventType event = SoundEventType::none;
    SoundChoice sound;
    bool rises = false;
    static void describe(engine::Type<SoundEventSound>& type);
};

/// The sounds of one enemy, boss or pilot, by its id; a kind it lacks falls back to a shared event.
struct ActorSounds {
    std::string id;
    SoundChoice appear, kill, flavor, shoot, death, loop;
    static void describe(engine::Type<ActorSounds>& type);
};

/// A sound found by a name: a terrain's music, a boss action, a wave's loop.
struct NamedSound {
    std::string key;
    SoundChoice sound;
    static void describe(engine::Type<NamedSound>& type);
};

/// Layers that start together (each after its delay), such as a terrain's ambience.
struct CompoundSound {
    struct Part {
        SoundChoice sound;
        float delay = 0;  // seconds
        bool loop = false;
        static void describe(engine::Type<Part>& type);
    };
    std::string key;
    std::vector<Part> parts;
    static void describe(engine::Type<CompoundSound>& type);
};

/// Every sound of the game, by event, actor and name: the record that the sound controller plays from.
class SoundLibrary final : public engine::Asset {
public:
    std::vector<SoundEventSound> events;
    std::vector<ActorSounds> actors;
    std::vector<NamedSound> terrainMusic, bossActions, waveLoops;
    std::vector<CompoundSound> compounds;
    SoundChoice fitoutLoop, tock, secondTock;
    engine::AnimationCurve tockPitch, secondTockPitch;  // pitch by the machine's progress, 0 to 1

    static void describe(engine::Type<SoundLibrary>& type);

    /// 1 at rest; every event played adds 0.01, and 0.3 s without one puts it back to 1.
    static float& pitchAdd();

    const SoundEventSound* event(SoundEventType type) const;
    /// Found ignoring case, as ids and keys are everywhere.
    const ActorSounds* actor(std::string_view id) const;
    static const NamedSound* named(const std::vector<NamedSound>& list, std::string_view key);
    const CompoundSound* compound(std::string_view key) const;
};

}  // namespace zorbly
