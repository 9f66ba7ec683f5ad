#pragma once
#include <vector>

#include "engine/render/UIBatch.hpp"
#include "engine/scene/WorldSystem.hpp"
#include "engine/ui/UIMesh.hpp"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace engine::ui {

class Canvas;

/// Runs the interface's part of the frame: the layout of every canvas at the end of each frame
/// (drawn or not, so hits and sizes are the same either way) and again before drawing, and the
/// drawing of the canvases through the renderer's interface batch. The first canvas to wake in a
/// world adds it.
class UISystem : public WorldSystem {
public:
    /// The world's interface system, added when it has none.
    static UISystem& of(World& world);

    void draw() override;
    void endFrame() override;

    /// Brings the layout of every active canvas up to date: safe areas, layout groups, fitters.
    void layout();
    /// Root canvases in drawing order: world ones, then screen ones, each by sorting order.
    std::vector<Canvas*> rootCanvases() const;
    /// The same into a list the caller keeps, so that a warm caller does not allocate.
    void rootCanvases(std::vector<Canvas*>& roots) const;
    /// The active objects of a canvas in hierarchy order, the canvas first.
    static void collect(SceneObject& root, std::vector<SceneObject*>& out);

private:
    void layout(Canvas& canvas);
    void prepareGraphics(const std::vector<Canvas*>& canvases);
    void drawCanvas(UIBatch& batch, Canvas& canvas);
    void drawObject(UIBatch& batch, const SceneObject& object, const Canvas& canvas);

    std::vector<SceneObject*> objects_;
    std::vector<Canvas*> roots_;
    mutable std::vector<Canvas*> found_;  // every canvas, while the roots are picked
    UIMesh mesh_;
    std::vector<UIBatch::Vertex> vertices_;
};

}  // namespace engine::ui
