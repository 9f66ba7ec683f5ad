/*
 * Keeps one state per clip name and moves the playing ones forward on every update, posing the
 * object's tree as it goes. The states are made once from the clip fields, by awake or earlier by
 * adding, removing or playing a clip. Playing, stopping and rewinding only change flags and times;
 * the pose follows in update or sample.
 */
#include "engine/render/Animation.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"

namespace engine {

ENGINE_REGISTER(Animation);

void Animation::describe(Type<Animation>& type) {
    type.field<&Animation::clip>("clip")
        .field<&Animation::clips>("clips")
        .field<&Animation::playAutomatically>("playAutomatically")
        .operation<static_cast<bool (Animation::*)()>(&Animation::play)>("play")
        .operation<static_cast<void (Animation::*)()>(&Animation::stop)>("stop");
}

void Animation::ensureStates() {
    if (statesMade_) return;
    // Runs once, so later changes to clip or clips are not picked up. The wrap mode is copied into
    // the state, and a clip whose name is already there is skipped.
    statesMade_ = true;
    if (clip && !state(clip->name())) states_.push_back({clip->name(), clip, 0, 1, false, clip->wrapMode});
    for (const Ref<AnimationClip>& each : clips)
        if (each && !state(each->name()))
            states_.push_back({each->name(), each, 0, 1, false, each->wrapMode});
}

void Animation::awake() { ensureStates(); }

void Animation::start() {
    if (playAutomatically && clip) play();
}

void Animation::addClip(AnimationClip& added, std::string name) {
    ensureStates();
    // Replaces a state of the same name. Adding and removing can move the other states, so
    // pointers from state() do not last past either.
    removeClip(name);
    states_.push_back({std::move(name), &added, 0, 1, false, added.wrapMode});
}

void Animation::removeClip(std::string_view name) {
    ensureStates();
    std::erase_if(states_, [name](const AnimationState& s) { return s.name == name; });
}

AnimationState* Animation::state(std::string_view name) {
    for (AnimationState& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

bool Animation::play() {
    ensureStates();
    return clip && play(clip->name());
}

// The time is kept, so a clip stopped by another one's start resumes where it was. A name with no
// clip stops nothing and returns false.
bool Animation::play(std::string_view name) {
    ensureStates();
    AnimationState* chosen = state(name);
    if (!chosen || !chosen->clip) return false;
    for (AnimationState& s : states_) s.playing = &s == chosen;
    return true;
}

void Animation::stop() {
    for (AnimationState& s : states_) {
        s.playing = false;
        s.time = 0;
    }
}

void Animation::stop(std::string_view name) {
    if (AnimationState* s = state(name)) {
        s->playing = false;
        s->time = 0;
    }
}

void Animation::rewind() {
    for (AnimationState& s : states_) s.time = 0;
}

void Animation::rewind(std::string_view name) {
    if (AnimationState* s = state(name)) s->time = 0;
}

void Animation::sample() {
    for (const AnimationState& s : states_)
        if (s.playing && s.clip) s.clip->sample(sceneObject(), s.time);
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const AnimationState& s) { return s.playing; });
}

bool Animation::isPlaying(std::string_view name) const {
    return std::any_of(states_.begin(), states_.end(),
                       [name](const AnimationState& s) { return s.playing && s.name == name; });
}

void Animation::update() {
    for (AnimationState& s : states_)
        if (s.playing && s.clip) advance(s, world().deltaTime());
}

void Animation::advance(AnimationState& s, float seconds) {
    const float length = s.length();
    s.time += seconds * s.speed;
    float at = s.time;
    switch (s.wrapMode) {
        case ClipWrap::once:
            // With a negative speed the clip ends below 0, so it has to start from a later time:
            // from 0 it stops on the first update that moves it.
            if (s.time >= length || s.time < 0) {
                // The last pose stays; the clip stops and rewinds.
                s.clip->sample(sceneObject(), s.speed >= 0 ? length : 0);
                s.playing = false;
                s.time = 0;
                return;
            }
            break;
        case ClipWrap::loop:
            // With length 2, time 5 gives 5 - 2 * 2 = 1, and time -0.5 gives 1.5, since floor
            // rounds down.
            at = length > 0 ? s.time - std::floor(s.time / length) * length : 0;
            break;
        case ClipWrap::pingPong: {
            // One cycle is there and back: with length 2, time 3 is past the end and gives 4 - 3 =
            // 1.
            const float cycle = length > 0 ? std::fmod(std::abs(s.time), 2 * length) : 0;
            at = cycle > length ? 2 * length - cycle : cycle;
            break;
        }
        case ClipWrap::clampForever:
            at = std::clamp(s.time, 0.0f, length);
            break;
    }
    s.clip->sample(sceneObject(), at);
}

}  // namespace engine
