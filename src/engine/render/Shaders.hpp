#pragma once
#include <string_view>

namespace engine::shaders {

// The two programs of the renderer, kept light: Mesa draws them in software where there is no GPU.
extern const std::string_view litVertex;
extern const std::string_view litFragment;
extern const std::string_view unlitVertex;
extern const std::string_view unlitFragment;

}  // namespace engine::shaders
