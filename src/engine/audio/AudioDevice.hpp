#pragma once
#include <memory>
#include <span>

namespace engine {

class AudioClip;
class Log;

/// Where voices sound: a fixed number of channels that each play one clip. The engine decides
/// which voice plays what and when it ends; a device only makes it heard.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual int voiceCount() const = 0;
    virtual void start(int voice, const AudioClip& clip, bool loop) = 0;
    virtual void stop(int voice) = 0;
    /// `gain` is a factor, `pitch` a speed, `pan` from -1 (left) to 1 (right).
    virtual void set(int voice, float gain, float pitch, float pan) = 0;
    virtual void pause(bool paused) { (void)paused; }
    virtual bool isSilent() const { return false; }
};

/// A device that renders into memory on demand (OpenAL Soft's loopback): for tests.
class LoopbackAudioDevice : public AudioDevice {
public:
    /// Mixes the next `frames` frames of stereo, left and right interleaved, each within ±1.
    virtual void render(std::span<float> stereo) = 0;
    virtual int sampleRate() const = 0;
};

inline constexpr int defaultVoiceCount = 32;

/// Plays nothing: the game with no sound device.
std::unique_ptr<AudioDevice> silentAudioDevice(int voices = defaultVoiceCount);
/// The system's sound output; the silent device, with a line in the log, when there is none.
std::unique_ptr<AudioDevice> openAudioDevice(Log& log, int voices = defaultVoiceCount);
/// A loopback device, or none where the library has no loopback.
std::unique_ptr<LoopbackAudioDevice> openLoopbackAudio(int sampleRate = 44100,
                                                       int voices = defaultVoiceCount);

}  // namespace engine
