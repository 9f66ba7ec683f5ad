#pragma once
#include "engine/ui/Graphic.hpp"
#include "engine/values/Rect.hpp"

namespace engine {
class TextureSource;
}

namespace engine::ui {

/// Any texture, a render target too, stretched over the rectangle from a part of it.
class RawImage : public Graphic {
public:
    Ref<TextureSource> texture;
    Rect uvRect{0, 0, 1, 1};

    void populate(UIMesh& mesh) const override;

    static void describe(Type<RawImage>& type);
};

}  // namespace engine::ui
