#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "PlaytestOptions.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace playtest {

/// A name (a panel's, a model's path) as a picture's file name: letters, digits and '-' only.
std::string pictureFileName(const std::string& name);

/// The screen's panels, put away while a sheet is taken and put back after it.
class HiddenCanvases {
public:
    /// Hides the canvases shown now; once hidden, they stay the ones put back.
    void hide(engine::World& world);
    void restore();

private:
    std::vector<engine::Ref<engine::SceneObject>> hidden_;
};

/// The pictures and the sound a playtest keeps: the frames asked for, a picture of every panel
/// once it has settled, the mix as a WAV file; and the most a drawn frame cost.
class Captures {
public:
    static constexpr int settleFrames = 45;  // a panel's slide, and a little more

    explicit Captures(const PlaytestOptions& options);

    /// Before a frame: asks for its picture when one is due. True when the frame must be drawn.
    bool beforeFrame(engine::World& world, std::int64_t frame);
    /// After a frame: the drawing's cost, and when to take the panels that have come in.
    void afterFrame(const engine::World& world, std::int64_t frame, const std::vector<std::string>& showing);

    std::vector<std::string> panelsNotTaken(const engine::World& world) const;
    void showAlone(engine::World& world, const std::string& panel) const;
    /// Asks for a picture of the next drawn frame as the panel's.
    void takePanel(engine::World& world, const std::string& panel);

    /// Asks for a picture of the next drawn frame under this file name.
    void takeAs(engine::World& world, const std::string& file) { take(world, file); }

    /// Interleaved stereo at 44.1 kHz, as 16-bit PCM.
    void writeSound(const std::vector<float>& stereo) const;
    int mostDrawCalls() const { return drawCalls_; }
    int mostTriangles() const { return triangles_; }
    int mostStateChanges() const { return stateChanges_; }
    /// With every frame drawn: draw calls and state changes on average over the frames.
    double drawCallsPerFrame() const { return framesCounted_ ? double(drawCallSum_) / framesCounted_ : 0; }
    double stateChangesPerFrame() const {
        return framesCounted_ ? double(stateChangeSum_) / framesCounted_ : 0;
    }

private:
    void take(engine::World& world, const std::string& file);
    std::map<std::int64_t, std::string> shots_;
    std::string panelsFolder_;
    std::string soundFile_;
    bool drawEveryFrame_ = false;
    std::map<std::int64_t, std::string> panelsDue_;  // frame, panel
    std::set<std::string> panelsTaken_;
    int drawCalls_ = 0;
    int triangles_ = 0;
    int stateChanges_ = 0;
    std::int64_t framesCounted_ = 0, drawCallSum_ = 0, stateChangeSum_ = 0;
};

}  // namespace playtest
