#pragma once
#include <string_view>

namespace engine::shaders {

// The renderer's programs share two fragment shaders: one that reads a texture and one for what
// has none. They are kept light: Mesa draws them in software where there is no GPU, and there a
// texture read is a good part of what each pixel costs.
extern const std::string_view litVertex;
extern const std::string_view unlitVertex;
extern const std::string_view fragment;
extern const std::string_view plainFragment;

}  // namespace engine::shaders
