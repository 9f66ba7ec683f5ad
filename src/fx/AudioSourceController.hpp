#pragma once
#include "engine/audio/Voice.hpp"

namespace zorbly {

/// An effect channel that the sound controller started: callers keep it to change its pitch or stop
/// it. It goes dead once its sound ends or its voice plays another, and a dead or empty one does
/// nothing, so keeping it longer than the sound is harmless.
class AudioSourceController {
public:
    AudioSourceController() = default;
    AudioSourceController(engine::VoiceHandle voice, engine::VoiceSettings settings, float length)
        : voice_(voice), settings_(settings), length_(length) {}

    explicit operator bool() const { return voice_.voice >= 0; }
    bool isPlaying() const;
    void setPitch(float pitch);
    float pitch() const { return settings_.pitch; }
    void setVolume(float volume);
    /// Seconds of its clip at a pitch of 1.
    float clipLength() const { return length_; }
    void stopSource();
    engine::VoiceHandle voice() const { return voice_; }

private:
    engine::VoiceHandle voice_;
    engine::VoiceSettings settings_;
    float length_ = 0;
};

}  // namespace zorbly
