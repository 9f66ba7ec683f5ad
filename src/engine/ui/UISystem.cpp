/*
 * Lays out and draws the canvases of the current world. Drawing runs the layout again, picks and
 * sorts the root canvases, lets the graphics prepare their glyphs, and only then turns each
 * object's mesh into batch vertices. The object, root, mesh and vertex lists are members reused
 * from one step to the next, so their contents last only until the next step refills them. Layout
 * and drawing both rely on objects being collected with parents ahead of their children.
 */
#include "engine/ui/UISystem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/ComponentCast.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/DebugOverlay.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/layout/LayoutInterfaces.hpp"
#include "engine/ui/text/GlyphAtlas.hpp"

namespace engine::ui {

UISystem& UISystem::of(World& world) {
    if (UISystem* system = world.system<UISystem>()) return *system;
    auto made = std::make_shared<UISystem>();
    world.addSystem(made);
    return *made;
}

void UISystem::endFrame() { layout(); }

void UISystem::draw() {
    layout();
    Renderer* renderer = World::current().system<Renderer>();
    if (!renderer) return;
    rootCanvases(roots_);
    prepareGraphics(roots_);
    for (Canvas* canvas : roots_) drawCanvas(renderer->ui(), *canvas);
    // Comes after the canvases, so that it lies over them.
    DebugOverlay::current().draw(renderer->ui());
    renderer->ui().flush();
    // The last object drawn may have left its mask's clip set.
    renderer->ui().setClip(std::nullopt);
}

std::vector<Canvas*> UISystem::rootCanvases() const {
    std::vector<Canvas*> roots;
    rootCanvases(roots);
    return roots;
}

void UISystem::rootCanvases(std::vector<Canvas*>& roots) const {
    roots.clear();
    found_.clear();
    World::current().findObjectsOfType(found_);
    for (Canvas* canvas : found_)
        if (canvas->enabled() && canvas->isRootCanvas()) roots.push_back(canvas);
    // An insertion sort: stable like std::stable_sort, without its scratch buffer, and the list
    // is short.
    const auto before = [](const Canvas* a, const Canvas* b) {
        const bool aScreen = a->renderMode == RenderMode::screenSpace,
                   bScreen = b->renderMode == RenderMode::screenSpace;
        // The render mode outranks the sorting order: a world canvas of order 5 still comes before
        // a screen canvas of order 0. Equal canvases compare false both ways and keep the order
        // they were found in.
        return aScreen != bScreen ? bScreen : a->sortingOrder < b->sortingOrder;
    };
    for (std::size_t i = 1; i < roots.size(); ++i)
        for (std::size_t j = i; j > 0 && before(roots[j], roots[j - 1]); --j)
            std::swap(roots[j], roots[j - 1]);
}

void UISystem::collect(SceneObject& root, std::vector<SceneObject*>& out) {
    // An inactive object cuts off its whole subtree.
    if (!root.isActiveInHierarchy()) return;
    out.push_back(&root);
    for (Transform* child : root.transform().children()) collect(child->sceneObject(), out);
}

void UISystem::layout() {
    rootCanvases(roots_);
    for (Canvas* canvas : roots_) layout(*canvas);
}

namespace {
template <class T, class F>
void eachPart(const SceneObject& object, F f) {
    for (Component* c : object.components())
        if (auto* part = engine::detail::fastCast<T>(c); part && c->enabled()) f(*part);
}
}  // namespace

// Across before up, since a text's height depends on its width: for each axis the wished sizes
// are gathered children first, then set parents first.
void UISystem::layout(Canvas& canvas) {
    objects_.clear();
    collect(canvas.sceneObject(), objects_);
    for (int axis = 0; axis < 2; ++axis) {
        // The list has parents first, so walking it backwards reaches children before the parents
        // that sum them up.
        for (auto it = objects_.rbegin(); it != objects_.rend(); ++it)
            eachPart<LayoutInput>(**it, [axis](LayoutInput& input) { input.calculateLayoutInput(axis); });
        // On each object, controllers of its own rectangle run before the others, so those that
        // follow find its size already set.
        for (SceneObject* object : objects_)
            for (const bool own : {true, false})
                eachPart<LayoutController>(*object, [axis, own](LayoutController& c) {
                    if (c.controlsOwnRect() == own) c.setLayout(axis);
                });
    }
    // Sizes set above can shift the points that anchors refer to, so positions are settled once
    // both axes are done.
    for (SceneObject* object : objects_)
        if (const RectTransform* rect = object->getComponent<RectTransform>()) rect->sync();
}

// The shared pictures are completed before anything draws: a glyph added mid-frame can grow the
// atlas and so move the glyphs of the texts already drawn. When it started again empty, the
// glyphs placed before that are placed once more.
void UISystem::prepareGraphics(const std::vector<Canvas*>& canvases) {
    GlyphAtlas& atlas = GlyphAtlas::current();
    // A second pass is made only if the atlas was reset during the first; otherwise the glyphs
    // placed are still valid and the loop returns.
    for (int pass = 0; pass < 2; ++pass) {
        const int resets = atlas.resets();
        for (Canvas* canvas : canvases) {
            objects_.clear();
            collect(canvas->sceneObject(), objects_);
            for (const SceneObject* object : objects_)
                if (const Graphic* graphic = object->getComponent<Graphic>(); graphic && graphic->enabled())
                    graphic->prepare();
        }
        if (atlas.resets() == resets) return;
    }
}

void UISystem::drawCanvas(UIBatch& batch, Canvas& canvas) {
    if (canvas.renderMode == RenderMode::worldSpace) {
        const Camera* camera = canvas.camera();
        // A world canvas is skipped when it has no camera or when its layer is outside the
        // camera's culling mask.
        if (!camera || !camera->cullingMask.contains(canvas.sceneObject().layer())) return;
        // Vertices arrive in the canvas's plane, and this matrix takes them on through the world
        // to the camera's view.
        batch.begin(camera->viewProjectionMatrix() * canvas.transform().localToWorld());
    } else {
        batch.beginScreen();
    }
    objects_.clear();
    collect(canvas.sceneObject(), objects_);
    for (const SceneObject* object : objects_) drawObject(batch, *object, canvas);
}

void UISystem::drawObject(UIBatch& batch, const SceneObject& object, const Canvas& canvas) {
    const Graphic* graphic = object.getComponent<Graphic>();
    if (!graphic || !graphic->enabled()) return;
    const float alpha = CanvasGroup::alphaAt(object);
    // A fully faded object is dropped before its mesh is built.
    if (alpha <= 0) return;
    graphic->build(mesh_);
    if (mesh_.indices.empty()) return;
    // Screen canvases draw in world units, which are pixels; world ones in the canvas's own plane.
    const bool screen = canvas.renderMode == RenderMode::screenSpace;
    // The canvas's own matrix is already in the batch for world canvases, so it is taken out here;
    // otherwise it would apply twice.
    const Matrix4x4 toDrawn = screen ? object.transform().localToWorld()
                                     : canvas.transform().worldToLocal() * object.transform().localToWorld();
    vertices_.clear();
    for (const UIVertex& v : mesh_.vertices) {
        const Vector3 p = toDrawn.multiplyPoint3x4({v.position.x, v.position.y, 0});
        Color32 colour = v.colour;
        // The group's alpha scales the vertex's own, rounded to the nearest step: 255 at 0.5 is
        // 127.5 and becomes 128. The clamp keeps the product within a byte.
        colour.a = static_cast<std::uint8_t>(std::lround(colour.a * std::clamp(alpha, 0.0f, 1.0f)));
        // Depth is dropped here, so what covers what follows from the order of drawing.
        vertices_.push_back({{p.x, p.y}, colour, v.uv});
    }
    // Set for each object, even when there is no mask, since the previous object's clip would
    // otherwise carry over.
    batch.setClip(RectMask::clipAbove(object));
    batch.add(mesh_.texture, vertices_, mesh_.indices);
}

}  // namespace engine::ui
