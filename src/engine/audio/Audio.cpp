/*
 * Keeps the voices of an audio device and decides which one plays each sound. A voice's state is
 * worked out from the world's unscaled clock, its pitch and the clip's length, without asking the
 * device, so a sound ends by arithmetic alone. Callers hold a handle made of a voice index and a
 * generation; reusing or stopping a voice raises the generation, which makes older handles go
 * quiet. The world has to be current before Audio::current() is called, as startAudio arranges.
 */
#include "engine/audio/Audio.hpp"

#include <algorithm>

#include "engine/assets/Content.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioLoaders.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/World.hpp"

namespace engine {

namespace {
PerWorld<Audio> audio;
}  // namespace

Audio::Audio() { setDevice(silentAudioDevice()); }

Audio::~Audio() = default;

// world_ is set on each call because now() reads the clock through it; until then time stands at
// 0.
Audio& Audio::current() {
    World& world = World::current();
    Audio& found = audio.in(world);
    found.world_ = &world;
    return found;
}

// The voice list is rebuilt blank to the new device's count, so an index in voices_ is also the
// device's voice number.
void Audio::setDevice(std::unique_ptr<AudioDevice> device) {
    device_ = std::move(device);
    voices_.assign(static_cast<std::size_t>(device_->voiceCount()), Voice{});
}

// The gain of a group is multiplied in when a voice is pushed, so voices already sounding keep the
// old gain until they are pushed again.
void Audio::mixerChanged() {
    for (std::size_t i = 0; i < voices_.size(); ++i)
        if (sounding(voices_[i])) push(static_cast<int>(i));
}

VoiceHandle Audio::play(const AudioClip& clip, const VoiceSettings& settings) {
    const int index = pick(clip, settings.priority);
    if (index < 0) return {};
    Voice& voice = voices_[static_cast<std::size_t>(index)];
    // The right side is built in full before it is assigned, so the generation read is the old
    // one. Raising it cuts off the handle of the sound being replaced, and the growing order
    // number tells pick which voice is older.
    voice = {voice.generation + 1, clip.serial(), clip.length(), settings, 0, now(), ++started_};
    device_->start(index, clip, settings.loop);
    push(index);
    return {index, voice.generation};
}

bool Audio::isPlaying(VoiceHandle handle) const { return live(handle) != nullptr; }

// A stale handle, or one whose sound has ended, does nothing, so it can't silence a newer sound on
// the same voice. A clip of 0 marks the voice free.
void Audio::stop(VoiceHandle handle) {
    if (!live(handle)) return;
    auto& voice = voices_[static_cast<std::size_t>(handle.voice)];
    voice.clip = 0;
    ++voice.generation;
    device_->stop(handle.voice);
}

void Audio::change(VoiceHandle handle, const VoiceSettings& settings) {
    if (!live(handle)) return;
    auto& voice = voices_[static_cast<std::size_t>(handle.voice)];
    // The position so far has to be taken while the old pitch and start time are still in place.
    // After 2 seconds at pitch 1, a change to pitch 2 stores 2, and 3 seconds later the position
    // is 2 + 3 * 2 = 8.
    voice.position = positionOf(voice);
    voice.since = now();
    voice.settings = settings;
    push(handle.voice);
}

float Audio::time(VoiceHandle handle) const {
    const Voice* voice = live(handle);
    if (!voice) return 0;
    const double at = positionOf(*voice);
    // A looping voice's position keeps growing, so it is wrapped: 10 seconds into a 4-second clip
    // reads as 2.
    return static_cast<float>(voice->settings.loop ? std::fmod(at, double(voice->length)) : at);
}

int Audio::playingCount() const {
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [this](const Voice& v) { return sounding(v); }));
}

void Audio::stopAll() {
    for (std::size_t i = 0; i < voices_.size(); ++i) stop({static_cast<int>(i), voices_[i].generation});
}

const Audio::Voice* Audio::live(VoiceHandle handle) const {
    if (handle.voice < 0 || handle.voice >= static_cast<int>(voices_.size())) return nullptr;
    const Voice& voice = voices_[static_cast<std::size_t>(handle.voice)];
    return voice.generation == handle.generation && sounding(voice) ? &voice : nullptr;
}

// A loop sounds until it is stopped or replaced. Any other sound ends once its position comes
// within the tolerance of its length.
bool Audio::sounding(const Voice& voice) const {
    constexpr double tolerance = 1e-6;  // seconds: sums of frame steps fall a little short
    return voice.clip != 0 && (voice.settings.loop || positionOf(voice) + tolerance < voice.length);
}

double Audio::now() const { return world_ ? world_->unscaledTime() : 0; }

double Audio::positionOf(const Voice& voice) const {
    // Negative pitch counts as 0, so a position never runs backwards; at 0 it stands still and the
    // sound doesn't end by itself.
    return voice.position + (now() - voice.since) * std::max(voice.settings.pitch, 0.0f);
}

/// A free voice; else the oldest of the clip's own when it has its fill; else the least
/// important, oldest voice, if it matters no more than the new sound. -1 when none may be taken.
int Audio::pick(const AudioClip& clip, int priority) const {
    const auto own = [&clip](const Voice& v) { return v.clip == clip.serial(); };
    const auto sooner = [](const Voice& a, const Voice& b) { return a.order < b.order; };
    const auto lessImportant = [](const Voice& a, const Voice& b) {
        // A higher number means less important. With all voices taken and the highest at 200, a
        // new sound of 100 takes that voice and one of 250 gets none; equal numbers favour the new
        // sound.
        return a.settings.priority != b.settings.priority ? a.settings.priority > b.settings.priority
                                                          : a.order < b.order;
    };
    const int oldestOwn = best(own, sooner);
    // Checked before free voices, so a clip at its limit replaces its own oldest sound even when
    // others are idle, whatever the priorities.
    if (oldestOwn >= 0 && clipVoices(clip) >= maxPerClip) return oldestOwn;
    for (std::size_t i = 0; i < voices_.size(); ++i)
        if (!sounding(voices_[i])) return static_cast<int>(i);
    const int victim = best([](const Voice&) { return true; }, lessImportant);
    return victim >= 0 && voices_[static_cast<std::size_t>(victim)].settings.priority >= priority ? victim
                                                                                                  : -1;
}

/// The sounding voice that passes `test` and comes first by `before`, or -1.
template <class Test, class Before>
int Audio::best(Test test, Before before) const {
    int found = -1;
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        const Voice& v = voices_[i];
        if (sounding(v) && test(v) && (found < 0 || before(v, voices_[static_cast<std::size_t>(found)])))
            found = static_cast<int>(i);
    }
    return found;
}

int Audio::clipVoices(const AudioClip& clip) const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [&](const Voice& v) {
        return sounding(v) && v.clip == clip.serial();
    }));
}

void Audio::push(int index) {
    const VoiceSettings& s = voices_[static_cast<std::size_t>(index)].settings;
    device_->set(index, s.volume * mixer_.gain(s.group), s.pitch, s.pan);
}

// The device is paused as a whole; the voices' own records aren't touched.
void AudioSystem::applicationPaused(bool paused) { Audio::current().device().pause(paused); }

void startAudio(World& world) {
    World::Scope scope(world);
    startAudio(world, openAudioDevice(world.log()));
}

void startAudio(World& world, std::unique_ptr<AudioDevice> device) {
    // Audio::current() looks up the current world, so the scope has to be open before the device
    // is set.
    World::Scope scope(world);
    addAudioLoaders(world.content());
    Audio::current().setDevice(std::move(device));
    world.addSystem(std::make_shared<AudioSystem>());
}

}  // namespace engine
