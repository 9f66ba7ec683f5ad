/*
 * Chooses clips from the library, plays them through the engine's audio and keeps the voices it
 * must count or stop later. Event, actor and named sounds all end in play() for a SoundChoice,
 * which applies the channel limit, random pitch and mixer group. One-shots are held in effects_,
 * loops in loops_, and the layers of a compound also under its key in compounds_. A run of events
 * raises a shared pitch that update() resets after a pause. The player's switch and adverts work
 * on separate mixer volumes, so neither overwrites the other.
 */
#include "fx/SoundController.hpp"

#include <algorithm>

#include "config/EnvironmentController.hpp"
#include "config/SceneSingleton.hpp"
#include "config/TextHelpers.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "fx/SoundLibrary.hpp"

ENGINE_REGISTER(zorbly::SoundController);

namespace zorbly {

namespace {
const engine::PerWorld<engine::Ref<SoundController>> cachedController;
constexpr const char* soundOffSetting = "soundIsOff";
constexpr const char* terrainMusicOffSetting = "disable_terrain_music";
constexpr float pitchStep = 0.01f;
constexpr double pitchRestSeconds = 0.3;
// The boost keeps counting under sustained fire (the cockpit reads it as a rate), but a rising
// sound climbs no more than a fifth: past that a coin streak turns into a whistle.
constexpr float highestRise = 1.5f;
// Mixer volumes are in decibels: 0 leaves the level alone, and -80 cuts the amplitude to a
// ten-thousandth.
constexpr float silentDecibels = -80;

engine::Audio& audio() { return engine::Audio::current(); }

/// A curve without keys leaves the pitch alone.
float pitchFrom(const engine::AnimationCurve& curve, float value) {
    return curve.keys().empty() ? 1.0f : curve.evaluate(value);
}
}  // namespace

void SoundController::describe(engine::Type<SoundController>& type) {
    type.field<&SoundController::library>("library")
        .field<&SoundController::channelCount>("channelCount")
        .field<&SoundController::soundOnButton>("soundOnButton")
        .field<&SoundController::soundOffButton>("soundOffButton")
        .operation<&SoundController::turnSoundOn>("turnSoundOn")
        .operation<&SoundController::turnSoundOff>("turnSoundOff")
        .operation<&SoundController::turnDownVolumeForAd>("turnDownVolumeForAd")
        .operation<&SoundController::turnUpVolumeAfterAd>("turnUpVolumeAfterAd")
        .operation<&SoundController::disableAllLoopingSources>("disableAllLoopingSources")
        .operation<&SoundController::showSoundOptionButtons>("showSoundOptionButtons");
}

SoundController* SoundController::instance() { return sceneSingleton(cachedController, "SoundController"); }

void SoundController::awake() {
    auto& mixer = audio().mixer();
    charactersGroup_ = mixer.group("Characters").value_or(-1);
    if (charactersGroup_ < 0)
        charactersGroup_ = mixer.addGroup("Characters", engine::AudioMixer::effects, "CharactersVolume");
    // Any stored value other than 1 means the sound is on.
    soundOn_ = world().platform().settings->getInt(soundOffSetting) != 1;
    applySoundSwitch();
}

void SoundController::start() {
    Tarnwick::NotificationServer::instance().addObserver(this, "SoundOptionButtonsShouldShow",
                                                         [this] { showSoundOptionButtons(); });
}

void SoundController::update() {
    // Unscaled time keeps the pause running when game time is slowed or stopped. Sounds that do
    // not go through play(SoundEventType) leave lastEventTime_ alone and so do not hold off the
    // reset.
    if (world().unscaledTime() - lastEventTime_ > pitchRestSeconds) SoundLibrary::pitchAdd() = 1;
}

void SoundController::onDestroy() {
    // Another controller may already be cached, and its entry must stay.
    if (cachedController->get() == this) *cachedController = nullptr;
}

AudioSourceController SoundController::playSoundEvent(SoundEventType type) {
    SoundController* controller = instance();
    return controller ? controller->play(type) : AudioSourceController{};
}

AudioSourceController SoundController::play(SoundEventType type) {
    if (type == SoundEventType::none || !library || adShowing_) return {};
    const SoundEventSound* entry = library->event(type);
    if (!entry) return {};
    thread_local std::string volumeKey;  // built in place: a sound plays at every shot and hit
    volumeKey.assign("sound volume ").append(soundEventName(type));
    // A missing key must mean full volume, so it is looked up before its number is read.
    const float volume =
        EnvironmentController::objectForKey(volumeKey) ? EnvironmentController::floatForKey(volumeKey) : 1.0f;
    // The boost is read before it is raised: the first sound of a run plays at 1, the fourth at
    // 1.03, and from about the 51st on a rising one stays at 1.5.
    const float boost = entry->rises ? std::min(SoundLibrary::pitchAdd(), highestRise) : 1.0f;
    AudioSourceController channel = play(entry->sound, false, Group::effects, boost, volume);
    // The count goes up for events that do not rise and for sounds dropped for want of a channel,
    // since the returned voice is not looked at.
    SoundLibrary::pitchAdd() += pitchStep;
    lastEventTime_ = world().unscaledTime();
    return channel;
}

AudioSourceController SoundController::play(const SoundChoice& choice, bool loop, Group group,
                                            float pitchScale, float volumeScale) {
    // Only one-shot effects have to find a free channel; loops and music start regardless.
    if (choice.empty() || (group == Group::effects && !loop && !channelFree())) return {};
    const engine::AudioClip* clip =
        choice.clips[random_.range(0, static_cast<int>(choice.clips.size()))].get();
    if (!clip) return {};
    engine::VoiceSettings settings;
    settings.volume = choice.volume * volumeScale;
    // The choice's pitch range and the caller's scale multiply: a draw of 0.9 with a boost of 1.2
    // plays at 1.08.
    settings.pitch = random_.range(choice.pitch.x, choice.pitch.y) * pitchScale;
    settings.loop = loop;
    settings.group = groupNumber(group);
    settings.priority = loop ? 64 : 128;  // a loop that is taken for a one-shot would fall silent for good
    const AudioSourceController channel(audio().play(*clip, settings), settings, clip->length());
    (loop ? loops_ : effects_).push_back(channel);
    return channel;
}

bool SoundController::channelFree() {
    // Finished voices are dropped here, just before counting, so effects_ needs no clean-up each
    // frame. With 24 channels and 24 voices still playing, the next one-shot is refused.
    std::erase_if(effects_, [](const AudioSourceController& c) { return !c.isPlaying(); });
    return static_cast<int>(effects_.size()) < channelCount;
}

int SoundController::groupNumber(Group group) {
    switch (group) {
        case Group::music:
            return engine::AudioMixer::music;
        case Group::characters:
            return charactersGroup_;
        case Group::effects:
            break;
    }
    return engine::AudioMixer::effects;
}

AudioSourceController SoundController::playActor(std::string_view id, SoundChoice ActorSounds::*kind,
                                                 SoundEventType fallback, bool loop) {
    if (!library || adShowing_) return {};
    const ActorSounds* sounds = library->actor(id);
    // A one-shot without a sound of its own becomes the fallback event, with that event's volume
    // and pitch boost; a loop gets an empty controller instead, since play(fallback) would start a
    // one-shot.
    if (!sounds || (sounds->*kind).empty()) return loop ? AudioSourceController{} : play(fallback);
    return play(sounds->*kind, loop, Group::effects);
}

AudioSourceController SoundController::playEnemyAppearEvent(std::string_view enemyID) {
    // One id's appearances are spaced 0.1 to 0.2 s apart, so a fleet does not stack its calls.
    const double now = world().unscaledTime();
    const auto last = std::find_if(lastAppear_.begin(), lastAppear_.end(),
                                   [enemyID](const Appearance& seen) { return seen.id == enemyID; });
    if (last == lastAppear_.end()) {
        if (lastAppear_.empty()) lastAppear_.reserve(firstAppearancesKept);
        lastAppear_.push_back({engine::KeptText(enemyID), now});
    } else if (now - last->at < random_.range(0.1f, 0.2f)) {
        // A refused call leaves the stored time alone, so the gap runs from the last accepted one:
        // after 10.00, a call at 10.05 is refused and one at 10.21 is accepted, whatever was
        // drawn.
        return {};
    } else {
        last->at = now;
    }
    return playActor(enemyID, &ActorSounds::appear, SoundEventType::none);
}

AudioSourceController SoundController::playEnemyKillEvent(std::string_view enemyID) {
    return playActor(enemyID, &ActorSounds::kill, SoundEventType::enemyExplode);
}

AudioSourceController SoundController::playEnemyFlavorEvent(std::string_view enemyID) {
    return playActor(enemyID, &ActorSounds::flavor, SoundEventType::none);
}

AudioSourceController SoundController::playEnemyShootEvent(std::string_view enemyID) {
    return playActor(enemyID, &ActorSounds::shoot, SoundEventType::enemyShot);
}

AudioSourceController SoundController::playEnemyLoopEvent(std::string_view key) {
    return playActor(key, &ActorSounds::loop, SoundEventType::none, true);
}

AudioSourceController SoundController::playBossActionEvent(std::string_view key) {
    if (!library || adShowing_) return {};
    const NamedSound* sound = SoundLibrary::named(library->bossActions, key);
    return sound ? play(sound->sound, false, Group::effects) : AudioSourceController{};
}

AudioSourceController SoundController::playEnemyWaveLoopEvent(std::string_view waveName) {
    if (!library) return {};
    const NamedSound* sound = SoundLibrary::named(library->waveLoops, waveName);
    return sound ? play(sound->sound, true, Group::effects) : AudioSourceController{};
}

AudioSourceController SoundController::playPlayerDeathEvent(std::string_view characterID) {
    return playActor(characterID, &ActorSounds::death, SoundEventType::playerDeath);
}

AudioSourceController SoundController::playPlayerFlavorEvent(std::string_view characterID) {
    return playActor(characterID, &ActorSounds::flavor, SoundEventType::none);
}

AudioSourceController SoundController::playPlayerKillSound(std::string_view characterID) {
    return playActor(characterID, &ActorSounds::kill, SoundEventType::none);
}

AudioSourceController SoundController::playPlayerLoopEvent(std::string_view characterID) {
    return playActor(characterID, &ActorSounds::loop, SoundEventType::none, true);
}

AudioSourceController SoundController::playTerrainLoopEvent(std::string_view terrainID) {
    if (!library || world().platform().settings->getInt(terrainMusicOffSetting) == 1) return {};
    const NamedSound* music = SoundLibrary::named(library->terrainMusic, terrainID);
    // An unknown terrain gets the first track in the list; an empty list gives silence.
    if (!music && !library->terrainMusic.empty()) music = &library->terrainMusic.front();
    return music ? play(music->sound, true, Group::music) : AudioSourceController{};
}

AudioSourceController SoundController::playFitoutLoop() {
    return library ? play(library->fitoutLoop, true, Group::characters) : AudioSourceController{};
}

void SoundController::playMysteryBoxTock(float value) {
    if (library && !adShowing_)
        play(library->tock, false, Group::effects, pitchFrom(library->tockPitch, value));
}

void SoundController::playMysteryBoxSecondTock(float value) {
    if (library && !adShowing_)
        play(library->secondTock, false, Group::effects, pitchFrom(library->secondTockPitch, value));
}

bool SoundController::playCompoundEvent(std::string_view key) {
    SoundController* controller = instance();
    if (!controller || !controller->library) return false;
    const CompoundSound* compound = controller->library->compound(key);
    if (!compound) return false;
    // A compound already running is left alone and still reported as true. Its entry stays until
    // it is stopped, even after its voices have ended, so it must be stopped before it can play
    // again.
    if (!controller->compounds_.contains(text::lowered(key))) controller->startCompound(*compound);
    return true;
}

void SoundController::stopCompoundEvent(std::string_view key) {
    SoundController* controller = instance();
    if (!controller) return;
    const auto running = controller->compounds_.find(text::lowered(key));
    if (running == controller->compounds_.end()) return;
    for (AudioSourceController& voice : running->second.voices) voice.stopSource();
    // Removing the entry also cancels the parts still waiting: delayedPart() gives up when its key
    // is gone.
    controller->compounds_.erase(running);
}

void SoundController::startCompound(const CompoundSound& compound) {
    const std::string key = text::lowered(compound.key);
    // The entry must exist before the routines start, because a part that finds no entry for its
    // key plays nothing.
    compounds_[key];
    for (int part = 0; part < static_cast<int>(compound.parts.size()); ++part)
        startRoutine(delayedPart(key, part));
}

// The key is taken by value since the routine can outlive startCompound() and its local string.
engine::Routine SoundController::delayedPart(std::string key, int part) {
    const CompoundSound* compound = library->compound(key);
    if (compound->parts[part].delay > 0) co_await engine::seconds(compound->parts[part].delay);
    // The lookup has to follow the wait, as the map may have changed in between. With delays of 0
    // and 1.5 s, a stop after 1 s and no restart, the second part does not start.
    const auto running = compounds_.find(key);
    if (running == compounds_.end()) co_return;  // stopped meanwhile
    const CompoundSound::Part& layer = compound->parts[part];
    // A looping layer goes to the music group and is held in loops_ as well as here.
    running->second.voices.push_back(
        play(layer.sound, layer.loop, layer.loop ? Group::music : Group::effects));
}

void SoundController::disableAllLoopingSources() {
    for (AudioSourceController& loop : loops_) loop.stopSource();
    loops_.clear();
    for (auto& [key, running] : compounds_)
        for (AudioSourceController& voice : running.voices) voice.stopSource();
    // Clearing the entries keeps delayed parts from starting after everything was stopped.
    compounds_.clear();
}

void SoundController::turnDownVolumeForAd() {
    // A second call would save the silenced -80 as the volume to return to, and the effects would
    // stay mute after the advert.
    if (adShowing_) return;
    adShowing_ = true;
    auto& mixer = audio().mixer();
    effectsBeforeAd_ = mixer.getFloat("EffectsVolume").value_or(0);
    mixer.setFloat("EffectsVolume", silentDecibels);
    audio().mixerChanged();
}

void SoundController::turnUpVolumeAfterAd() {
    if (!adShowing_) return;
    adShowing_ = false;
    // Returns to the level saved before the advert; the guard above keeps an unmatched call from
    // writing a level that was not saved.
    audio().mixer().setFloat("EffectsVolume", effectsBeforeAd_);
    audio().mixerChanged();
}

void SoundController::turnSoundOn() {
    soundOn_ = true;
    world().platform().settings->setInt(soundOffSetting, 0);
    applySoundSwitch();
}

void SoundController::turnSoundOff() {
    soundOn_ = false;
    world().platform().settings->setInt(soundOffSetting, 1);
    applySoundSwitch();
}

void SoundController::applySoundSwitch() {
    // The switch moves MasterVolume alone, so turning sound on during an advert leaves
    // EffectsVolume silenced.
    audio().mixer().setFloat("MasterVolume", soundOn_ ? 0.0f : silentDecibels);
    audio().mixerChanged();
    showSoundOptionButtons();
}

void SoundController::showSoundOptionButtons() {
    if (soundOnButton) soundOnButton->setActive(!soundOn_);
    if (soundOffButton) soundOffButton->setActive(soundOn_);
}

}  // namespace zorbly
