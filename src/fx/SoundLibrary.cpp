/*
 * Describes the sound records to the engine's type system and answers lookups into them by event,
 * id or key. Lookups are linear scans that return a pointer into the searched vector, or null when
 * nothing matches, so a result stays usable only while that vector is left unchanged. When two
 * entries share a key, the first one wins. The pitch boost is kept apart from the asset, one value
 * per world.
 */
#include "fx/SoundLibrary.hpp"

#include <algorithm>

#include "config/TextHelpers.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/Type.hpp"

ENGINE_REGISTER(zorbly::SoundLibrary);

namespace zorbly {

namespace {
// The wrapper gives a new boost its resting value of 1; a bare float would have no such default.
struct PitchBoost {
    float value = 1;
};
const engine::PerWorld<PitchBoost> pitchBoost;

bool sameKey(std::string_view a, std::string_view b) { return text::equalsIgnoringCase(a, b); }

// The member pointer says which string of T to compare, so one search serves ids and keys alike;
// event() has its own because it compares an enum.
template <class T>
const T* findBy(const std::vector<T>& list, std::string_view key, std::string T::*field) {
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const T& item) { return sameKey(item.*field, key); });
    return found == list.end() ? nullptr : &*found;
}
}  // namespace

void SoundChoice::describe(engine::Type<SoundChoice>& type) {
    type.field<&SoundChoice::clips>("clips").field<&SoundChoice::volume>("volume").field<&SoundChoice::pitch>(
        "pitch");
}

void SoundEventSound::describe(engine::Type<SoundEventSound>& type) {
    // An entry needs both an event and a sound; rises is not marked required and defaults to
    // false.
    type.field<&SoundEventSound::event>("event", engine::required)
        .field<&SoundEventSound::sound>("sound", engine::required)
        .field<&SoundEventSound::rises>("rises");
}

void ActorSounds::describe(engine::Type<ActorSounds>& type) {
    type.field<&ActorSounds::id>("id", engine::required)
        .field<&ActorSounds::appear>("appear")
        .field<&ActorSounds::kill>("kill")
        .field<&ActorSounds::flavor>("flavor")
        .field<&ActorSounds::shoot>("shoot")
        .field<&ActorSounds::death>("death")
        .field<&ActorSounds::loop>("loop");
}

void NamedSound::describe(engine::Type<NamedSound>& type) {
    type.field<&NamedSound::key>("key", engine::required)
        .field<&NamedSound::sound>("sound", engine::required);
}

void CompoundSound::Part::describe(engine::Type<Part>& type) {
    type.field<&Part::sound>("sound", engine::required)
        .field<&Part::delay>("delay")
        .field<&Part::loop>("loop");
}

void CompoundSound::describe(engine::Type<CompoundSound>& type) {
    type.field<&CompoundSound::key>("key", engine::required)
        .field<&CompoundSound::parts>("parts", engine::required);
}

void SoundLibrary::describe(engine::Type<SoundLibrary>& type) {
    type.field<&SoundLibrary::events>("events")
        .field<&SoundLibrary::actors>("actors")
        .field<&SoundLibrary::terrainMusic>("terrainMusic")
        .field<&SoundLibrary::bossActions>("bossActions")
        .field<&SoundLibrary::waveLoops>("waveLoops")
        .field<&SoundLibrary::compounds>("compounds")
        .field<&SoundLibrary::fitoutLoop>("fitoutLoop")
        .field<&SoundLibrary::tock>("tock")
        .field<&SoundLibrary::secondTock>("secondTock")
        .field<&SoundLibrary::tockPitch>("tockPitch")
        .field<&SoundLibrary::secondTockPitch>("secondTockPitch");
}

// Returns a reference, so a caller both reads and changes the current world's boost through it;
// nothing here adds to it or resets it.
float& SoundLibrary::pitchAdd() { return pitchBoost->value; }

const SoundEventSound* SoundLibrary::event(SoundEventType type) const {
    const auto found =
        std::find_if(events.begin(), events.end(), [type](const auto& e) { return e.event == type; });
    return found == events.end() ? nullptr : &*found;
}

const ActorSounds* SoundLibrary::actor(std::string_view id) const {
    return findBy(actors, id, &ActorSounds::id);
}

// Static because the caller passes the list to search, such as terrainMusic or waveLoops; the same
// key may stand in several lists with different sounds.
const NamedSound* SoundLibrary::named(const std::vector<NamedSound>& list, std::string_view key) {
    return findBy(list, key, &NamedSound::key);
}

const CompoundSound* SoundLibrary::compound(std::string_view key) const {
    return findBy(compounds, key, &CompoundSound::key);
}

}  // namespace zorbly
