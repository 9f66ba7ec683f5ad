/*
 * Keeps a component's sound settings and hands them, as one VoiceSettings, to the current world's
 * Audio, which does the playing. The source itself holds only handles: one for the main voice and
 * a list for the one-shots. The setters here store a value and then call changed(), which sends
 * the whole set to the main voice; one-shots keep the settings they started with.
 */
#include "engine/audio/AudioSource.hpp"

#include <algorithm>

namespace engine {

ENGINE_REGISTER(AudioSource);

void AudioSource::describe(Type<AudioSource>& type) {
    type.field<&AudioSource::clip_>("clip")
        .field<&AudioSource::volume_>("volume")
        .field<&AudioSource::pitch_>("pitch")
        .field<&AudioSource::pan_>("pan")
        .field<&AudioSource::loop_>("loop")
        .field<&AudioSource::group_>("group")
        .field<&AudioSource::priority>("priority")
        .field<&AudioSource::playOnAwake>("playOnAwake")
        .operation<&AudioSource::play>("play")
        .operation<&AudioSource::stop>("stop");
}

void AudioSource::setVolume(float volume) {
    volume_ = volume;
    changed();
}

void AudioSource::setPitch(float pitch) {
    pitch_ = pitch;
    changed();
}

void AudioSource::setPan(float pan) {
    pan_ = pan;
    changed();
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    changed();
}

void AudioSource::play() {
    Audio& audio = Audio::current();
    // The old voice is stopped while its handle is still known; without a clip the handle then
    // becomes an empty one.
    audio.stop(voice_);
    voice_ = clip_ ? audio.play(*clip_, settings()) : VoiceHandle{};
}

void AudioSource::stop() {
    Audio& audio = Audio::current();
    audio.stop(voice_);
    for (VoiceHandle shot : oneShots_) audio.stop(shot);
    oneShots_.clear();
}

void AudioSource::playOneShot(const AudioClip& clip, float volumeScale) {
    Audio& audio = Audio::current();
    // Drops the handles of shots that have ended, so the list does not grow with each call.
    std::erase_if(oneShots_, [&audio](VoiceHandle shot) { return !audio.isPlaying(shot); });
    VoiceSettings once = settings(volumeScale);
    // A looping shot would not end by itself, even if the source's own clip is meant to loop.
    once.loop = false;
    if (const VoiceHandle shot = audio.play(clip, once); shot.voice >= 0) oneShots_.push_back(shot);
}

bool AudioSource::isPlaying() const { return Audio::current().isPlaying(voice_); }

float AudioSource::time() const { return Audio::current().time(voice_); }

float AudioSource::clipLength() const { return clip_ ? clip_->length() : 0.0f; }

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() { stop(); }

VoiceSettings AudioSource::settings(float volumeScale) const {
    Audio& audio = Audio::current();
    // An unknown group name falls back to Effects. The name is looked up on each call, so a new
    // group counts from the next play or change.
    const int group = audio.mixer().group(group_).value_or(AudioMixer::effects);
    return {std::max(volume_, 0.0f) * volumeScale, pitch_, pan_, loop_, group, priority};
}

void AudioSource::changed() { Audio::current().change(voice_, settings()); }

}  // namespace engine
