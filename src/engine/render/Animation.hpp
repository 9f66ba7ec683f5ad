#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/AnimationClip.hpp"
#include "engine/scene/Component.hpp"

namespace engine {

/// One clip in an Animation: where it has got to, and how fast it goes.
struct AnimationState {
    std::string name;
    Ref<AnimationClip> clip;
    float time = 0;  // seconds
    float speed = 1;
    bool playing = false;
    ClipWrap wrapMode = ClipWrap::once;

    float length() const { return clip ? clip->length() : 0; }
};

/// Plays clips on its object's tree: add, remove, play, stop, rewind, sample, speed. Playing one
/// clip stops the others.
class Animation : public Component {
public:
    Ref<AnimationClip> clip;  // the default clip, played at start when `playAutomatically`
    std::vector<Ref<AnimationClip>> clips;
    bool playAutomatically = true;

    void addClip(AnimationClip& added, std::string name);
    void removeClip(std::string_view name);
    int clipCount() const { return static_cast<int>(states_.size()); }
    /// The state of a clip by name, or null.
    AnimationState* state(std::string_view name);

    /// Plays the default clip, or the one named, from where it stands; false when there is none.
    bool play();
    bool play(std::string_view name);
    void stop();
    void stop(std::string_view name);
    void rewind();
    void rewind(std::string_view name);
    /// Puts the tree in the pose of every playing clip at its time, now.
    void sample();
    bool isPlaying() const;
    bool isPlaying(std::string_view name) const;

    void awake() override;
    void start() override;
    void update() override;

    static void describe(Type<Animation>& type);

private:
    void ensureStates();
    void advance(AnimationState& state, float seconds);
    std::vector<AnimationState> states_;
    bool statesMade_ = false;
};

}  // namespace engine
