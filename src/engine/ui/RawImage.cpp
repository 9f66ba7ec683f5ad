/*
 * Fills the object's own rectangle with a single quad whose corners take their picture coordinates
 * from `uvRect`: a value of (0, 0, 0.5, 1) stretches the left half across it.
 */
#include "engine/ui/RawImage.hpp"

#include "engine/render/Texture.hpp"
#include "engine/scene/Type.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIMesh.hpp"

namespace engine::ui {

ENGINE_REGISTER(RawImage);

void RawImage::describe(Type<RawImage>& type) {
    type.field<&RawImage::texture>("texture").field<&RawImage::uvRect>("uvRect");
}

void RawImage::populate(UIMesh& mesh) const {
    mesh.texture = texture.get();
    mesh.quad(rectTransform().rect(), uvRect, drawnColour());
}

}  // namespace engine::ui
