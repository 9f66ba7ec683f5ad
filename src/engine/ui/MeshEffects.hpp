#pragma once
#include <span>

#include "engine/ui/Graphic.hpp"
#include "engine/values/Vector2.hpp"

namespace engine::ui {

/// Draws a copy of its object's graphic behind it, moved by `effectDistance` and in one colour.
class Shadow : public MeshEffect {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1};  // in the graphic's units
    bool useGraphicAlpha = true;    // the copy's alpha is also the graphic's

    void modify(UIMesh& mesh) const override;

    static void describe(Type<Shadow>& type);

protected:
    /// Puts a copy of the mesh in the effect's colour under it for each offset.
    void drawCopies(UIMesh& mesh, std::span<const Vector2> offsets) const;
};

/// Draws four such copies, to each diagonal, for an outline around the graphic.
class Outline : public Shadow {
public:
    void modify(UIMesh& mesh) const override;

    static void describe(Type<Outline>& type);
};

}  // namespace engine::ui
