/*
 * Keeps a local copy of the pitch and volume and sends the whole set to the audio engine on a
 * change, so changing one never loses the other.
 */
#include "fx/AudioSourceController.hpp"

#include "engine/audio/Audio.hpp"

namespace zorbly {

bool AudioSourceController::isPlaying() const { return *this && engine::Audio::current().isPlaying(voice_); }

void AudioSourceController::setPitch(float pitch) {
    settings_.pitch = pitch;
    if (*this) engine::Audio::current().change(voice_, settings_);
}

void AudioSourceController::setVolume(float volume) {
    settings_.volume = volume;
    if (*this) engine::Audio::current().change(voice_, settings_);
}

void AudioSourceController::stopSource() {
    if (*this) engine::Audio::current().stop(voice_);
    voice_ = {};
}

}  // namespace zorbly
