#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/Voice.hpp"
#include "engine/scene/WorldSystem.hpp"

namespace engine {

class AudioClip;
class World;

/// The sound of one world: the mixer and a fixed number of voices. Sounds end by the world's
/// unscaled game time, so a game plays the same with a sound device, with none, or under test.
/// When all voices are busy, a new sound takes the least important, oldest one; a clip plays on at
/// most `maxPerClip` voices at once, its oldest making way, so that nothing shrill piles up.
class Audio {
public:
    Audio();
    ~Audio();
    /// The audio of the current world: silent until a device is set.
    static Audio& current();

    void setDevice(std::unique_ptr<AudioDevice> device);
    AudioDevice& device() const { return *device_; }
    AudioMixer& mixer() { return mixer_; }
    /// Applies the mixer's volumes to every voice; call after changing them.
    void mixerChanged();

    VoiceHandle play(const AudioClip& clip, const VoiceSettings& settings);
    bool isPlaying(VoiceHandle handle) const;
    void stop(VoiceHandle handle);
    void change(VoiceHandle handle, const VoiceSettings& settings);
    /// Seconds into its clip; 0 for a dead handle.
    float time(VoiceHandle handle) const;
    int playingCount() const;
    void stopAll();

    int maxPerClip = 4;

private:
    struct Voice {
        std::uint32_t generation = 0;
        std::uint64_t clip = 0;  // its serial; 0 when free
        float length = 0;
        VoiceSettings settings;
        double position = 0;      // seconds into the clip at `since`
        double since = 0;         // unscaled game time
        std::uint64_t order = 0;  // when it started, for stealing the oldest
    };
    const Voice* live(VoiceHandle handle) const;
    bool sounding(const Voice& voice) const;
    double now() const;
    double positionOf(const Voice& voice) const;
    int pick(const AudioClip& clip, int priority) const;
    template <class Test, class Before>
    int best(Test test, Before before) const;
    int clipVoices(const AudioClip& clip) const;
    void push(int index);

    World* world_ = nullptr;
    std::unique_ptr<AudioDevice> device_;
    AudioMixer mixer_;
    std::vector<Voice> voices_;
    std::uint64_t started_ = 0;
};

/// Pauses the sound device while the game is paused (minimised, or focus lost).
class AudioSystem final : public WorldSystem {
public:
    void applicationPaused(bool paused) override;
};

/// Gives a world its sound: the sound files in its content, the system's output (silence, with a
/// line in the log, where there is none) and pausing with the game.
void startAudio(World& world);
/// The same on a device of the caller's choosing (a loopback device, or the silent one).
void startAudio(World& world, std::unique_ptr<AudioDevice> device);

}  // namespace engine
