#pragma once
#include <string>
#include <vector>

#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/scene/Component.hpp"

namespace engine {

/// Plays a clip from a scene object, through a mixer group: one voice that can be changed while
/// it plays, and any number of one-shots beside it. Disabling it stops them all.
class AudioSource : public Component {
public:
    static void describe(Type<AudioSource>& type);

    AudioClip* clip() const { return clip_.get(); }
    void setClip(AudioClip* clip) { clip_ = clip; }
    float volume() const { return volume_; }
    void setVolume(float volume);
    float pitch() const { return pitch_; }
    void setPitch(float pitch);
    float pan() const { return pan_; }
    void setPan(float pan);
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    /// The mixer group's name: "Music", "Effects" or one the game added.
    const std::string& group() const { return group_; }
    void setGroup(std::string group) { group_ = std::move(group); }
    int priority = 128;
    bool playOnAwake = false;

    /// Starts the clip from its beginning, ending what this source played before.
    void play();
    void stop();
    /// Plays `clip` once beside whatever plays, at the source's settings and `volumeScale`.
    void playOneShot(const AudioClip& clip, float volumeScale = 1);
    /// The main voice sounds: not ended, stopped or taken for another sound.
    bool isPlaying() const;
    float time() const;
    /// Seconds of the clip at a pitch of 1; 0 without a clip.
    float clipLength() const;

    void onEnable() override;
    void onDisable() override;

private:
    VoiceSettings settings(float volumeScale = 1) const;
    void changed();

    Ref<AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    float pan_ = 0;
    bool loop_ = false;
    std::string group_ = "Effects";
    VoiceHandle voice_;
    std::vector<VoiceHandle> oneShots_;
};

}  // namespace engine
