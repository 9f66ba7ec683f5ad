#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/platform/Log.hpp"

namespace engine {

namespace {
/// Voices are OpenAL sources; clips become 16-bit buffers the first time they play.
class OpenAlCore {
public:
    // Takes ownership of `device`, which the destructor closes even if no context could be made.
    // In that case there are no sources and ok() is false.
    OpenAlCore(ALCdevice* device, const ALCint* attributes, int voices) : device_(device) {
        context_ = alcCreateContext(device_, attributes);
        if (!context_) return;
        current();
        sources_.resize(static_cast<std::size_t>(voices));
        alGenSources(voices, sources_.data());
        for (ALuint source : sources_) {
            // Positions count from the listener and distance does not weaken the sound, so a
            // source's position serves for panning alone.
            alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
            alSourcef(source, AL_ROLLOFF_FACTOR, 0);
        }
    }
    ~OpenAlCore() {
        if (context_) {
            current();
            // Sources go before buffers, because OpenAL refuses to delete a buffer that is still
            // attached to a source.
            alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
            for (const auto& [serial, buffer] : buffers_) alDeleteBuffers(1, &buffer);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context_);
        }
        if (device_) alcCloseDevice(device_);
    }
    bool ok() const { return context_ != nullptr; }
    ALCdevice* device() const { return device_; }
    int count() const { return static_cast<int>(sources_.size()); }

    void start(int voice, const AudioClip& clip, bool loop) {
        current();
        const ALuint source = at(voice);
        // OpenAL rejects a new buffer on a source that is playing or paused, so the source is
        // stopped first.
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer(clip)));
        alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        alSourcePlay(source);
    }
    void stop(int voice) {
        current();
        alSourceStop(at(voice));
    }
    /// A mono source pans by where it stands: on a half circle in front of the listener.
    void set(int voice, float gain, float pitch, float pan) {
        current();
        const ALuint source = at(voice);
        const float x = std::clamp(pan, -1.0f, 1.0f);
        alSourcef(source, AL_GAIN, std::max(gain, 0.0f));
        alSourcef(source, AL_PITCH, std::clamp(pitch, 0.01f, 4.0f));
        // The point lies at distance 1 for any pan: 0.6 gives x = 0.6 and z = -0.8, and 0 lies
        // straight ahead. The clamp above keeps the root's argument from going negative.
        alSource3f(source, AL_POSITION, x, 0, -std::sqrt(1 - x * x));
    }
    void pause(bool paused) {
        current();
        for (ALuint source : sources_) {
            ALint state = 0;
            alGetSourcei(source, AL_SOURCE_STATE, &state);
            // Only sources that are playing get paused, and only paused ones resume, so a voice
            // that was stopped or has run out does not start again.
            if (paused && state == AL_PLAYING) alSourcePause(source);
            if (!paused && state == AL_PAUSED) alSourcePlay(source);
        }
    }
    // OpenAL's current context is shared by the whole process, so each operation selects its own
    // first; otherwise a second device alive at the same time would receive the calls.
    void current() const { alcMakeContextCurrent(context_); }

private:
    // Throws std::out_of_range for a voice outside 0 to count() - 1.
    ALuint at(int voice) const { return sources_.at(static_cast<std::size_t>(voice)); }
    ALuint buffer(const AudioClip& clip) {
        // Looks up and reserves the entry in one step. Buffers are kept by serial until the core
        // is destroyed, so playing a clip again needs no samples.
        auto [entry, added] = buffers_.try_emplace(clip.serial(), 0);
        if (!added) return entry->second;
        // This refers to the clip's own vector and may render it now. It must be copied by
        // alBufferData before releaseSamples() empties it.
        const std::vector<std::int16_t>& pcm = clip.samples();
        static_assert(sizeof(ALshort) == sizeof(std::int16_t));
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, AL_FORMAT_MONO16, pcm.data(),
                     static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), clip.sampleRate());
        clip.releaseSamples();  // the buffer holds its own copy
        return entry->second;
    }

    ALCdevice* device_;
    ALCcontext* context_ = nullptr;
    std::vector<ALuint> sources_;
    std::unordered_map<std::uint64_t, ALuint> buffers_;
};

// `Base` is the interface to implement, AudioDevice or LoopbackAudioDevice, so both kinds share
// one set of forwarding methods.
template <class Base>
class OpenAlDevice : public Base {
public:
    OpenAlDevice(ALCdevice* device, const ALCint* attributes, int voices)
        : core_(device, attributes, voices) {}
    bool ok() const { return core_.ok(); }
    int voiceCount() const override { return core_.count(); }
    void start(int voice, const AudioClip& clip, bool loop) override { core_.start(voice, clip, loop); }
    void stop(int voice) override { core_.stop(voice); }
    void set(int voice, float gain, float pitch, float pan) override { core_.set(voice, gain, pitch, pan); }
    void pause(bool paused) override { core_.pause(paused); }

protected:
    OpenAlCore core_;
};

class Loopback final : public OpenAlDevice<LoopbackAudioDevice> {
public:
    Loopback(ALCdevice* device, const ALCint* attributes, int voices, int rate, LPALCRENDERSAMPLESSOFT render)
        : OpenAlDevice(device, attributes, voices), rate_(rate), render_(render) {}
    void render(std::span<float> stereo) override {
        core_.current();
        // OpenAL counts frames, not floats: a span of 1024 floats is 512 frames of left and right.
        render_(core_.device(), stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
    }
    int sampleRate() const override { return rate_; }

private:
    int rate_;
    LPALCRENDERSAMPLESSOFT render_;
};

// Reports its voices like a real device, so voices can be handed out as usual. isSilent() lets the
// sound loader skip rendering.
class Silent final : public AudioDevice {
public:
    explicit Silent(int voices) : voices_(voices) {}
    int voiceCount() const override { return voices_; }
    void start(int, const AudioClip&, bool) override {}
    void stop(int) override {}
    void set(int, float, float, float) override {}
    bool isSilent() const override { return true; }

private:
    int voices_;
};
}  // namespace

std::unique_ptr<AudioDevice> silentAudioDevice(int voices) { return std::make_unique<Silent>(voices); }

std::unique_ptr<AudioDevice> openAudioDevice(Log& log, int voices) {
    // The limiter keeps a loud moment from clipping; HRTF is for headphones and 3-D, which we lack.
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
    if (ALCdevice* device = alcOpenDevice(nullptr)) {
        auto open = std::make_unique<OpenAlDevice<AudioDevice>>(device, attributes, voices);
        // If the context failed, `open` is destroyed at the end of this block, which closes the
        // device before the silent one takes its place.
        if (open->ok()) return open;
    }
    log.warning("no sound device: the game plays silent");
    return silentAudioDevice(voices);
}

std::unique_ptr<LoopbackAudioDevice> openLoopbackAudio(int sampleRate, int voices) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
    // These functions belong to an extension, so they are fetched by name at run time and may come
    // back null.
    auto openLoopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto render =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    ALCdevice* device = openLoopback ? openLoopback(nullptr) : nullptr;
    if (!device || !render) return nullptr;
    // The list is pairs of key and value, ended by 0. Stereo and float must match the interleaved
    // span that Loopback::render() fills.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_TRUE,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 0};
    auto loopback = std::make_unique<Loopback>(device, attributes, voices, sampleRate, render);
    return loopback->ok() ? std::move(loopback) : nullptr;
}

}  // namespace engine
