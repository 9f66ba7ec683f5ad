#pragma once
#include <string_view>

namespace engine::shaders {

// The renderer's programs share one fragment shader. They are kept light: Mesa draws them in
// software where there is no GPU.
extern const std::string_view litVertex;
extern const std::string_view unlitVertex;
extern const std::string_view fragment;

}  // namespace engine::shaders
