#pragma once

namespace engine {

/// A part of the engine that takes its turn in every frame: input, physics contacts, drawing,
/// sound. Systems run in the order they were added within each phase.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual void beginFrame() {}      // input is read
    virtual void afterFixedStep() {}  // contacts are found and sent
    virtual void draw() {}            // only in drawn frames
    virtual void endFrame() {}        // after deferred destruction
    /// Called in every phase of pausing: focus lost, minimised.
    virtual void applicationPaused(bool paused) { (void)paused; }
};

}  // namespace engine
