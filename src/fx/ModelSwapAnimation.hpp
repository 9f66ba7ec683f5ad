#pragma once
#include <span>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Routine.hpp"

namespace engine {
class SceneObject;
class Material;
}  // namespace engine

namespace zorbly {

/// A flip-book of models: shows one frame at a time, stepping every `frameTime` seconds.
class ModelSwapAnimation : public engine::Component {
public:
    engine::ObjectList<engine::Ref<engine::SceneObject>> modelsToSwap;
    float frameTime = 0.1f;  // seconds a frame shows
    bool loop = true;

    static void describe(engine::Type<ModelSwapAnimation>& type);
    void onEnable() override;

    /// Starts again from the first frame, when the object is active in the scene.
    void startAnimation();
    /// Stops stepping; the frame showing stays.
    void stopAnimation();
    /// Shows this frame alone, without stepping.
    void showFrame(int index);
    void addFrames(std::span<const engine::Ref<engine::SceneObject>> frames);
    int currentFrame() const { return current_; }

    /// The first frame's material, or none (logged) when that frame is missing.
    engine::Material* getFirstMaterial() const;
    virtual void changeMaterialOnAllFrames(engine::Material* material);
    void setAlphaOnAllFrames(float alpha);
    /// Stops and hides every frame; a missing one is logged.
    virtual void prepModels();
    /// Stops and forgets the frames, leaving their objects alone.
    virtual void clearFrames();
    virtual void destroyFrames();

private:
    engine::Routine flip();

    int current_ = 0;
};

}  // namespace zorbly
