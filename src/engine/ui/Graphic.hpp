#pragma once
#include "engine/scene/Component.hpp"
#include "engine/values/Color.hpp"

namespace engine {
template <class T>
class Type;
}

namespace engine::ui {

class Canvas;
class RectTransform;
struct UIMesh;

/// Base of what an interface draws in its rectangle: images, raw images, texts. Hierarchy order is
/// drawing order. It takes pointer hits over its whole rectangle, a fully clear one too, when
/// `raycastTarget` says so.
class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;

    /// A second colour multiplied in, for the looks of controls (highlighted, pressed); it leaves
    /// `color` to the game.
    Color tint() const { return tint_; }
    void setTint(Color tint) { tint_ = tint; }

    RectTransform& rectTransform() const;
    /// The nearest canvas at or above it, or none.
    Canvas* canvas() const;
    /// Screen pixels per unit of its own rectangle, for pictures and glyphs drawn sharp.
    float pixelsPerUnit() const;

    /// Its triangles, in its rectangle's space. The mesh is empty on entry.
    virtual void populate(UIMesh& mesh) const = 0;
    /// Puts what it draws from pictures that every graphic shares (a text's glyphs) in place
    /// before a frame's drawing begins.
    virtual void prepare() const {}
    /// Builds the mesh with the changes of the effects on its object (shadows, outlines).
    void build(UIMesh& mesh) const;

    static void describe(Type<Graphic>& type);

protected:
    /// `color` times the tint, as the mesh carries it.
    Color32 drawnColour() const;

private:
    Color tint_{1, 1, 1, 1};
};

/// Changes what a graphic on its object draws: shadows, outlines.
class MeshEffect : public Component {
public:
    virtual void modify(UIMesh& mesh) const = 0;
};

}  // namespace engine::ui
