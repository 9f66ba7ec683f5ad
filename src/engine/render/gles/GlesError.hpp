#pragma once
#include <stdexcept>

namespace engine::gles {

/// A failure of the driver: a shader that does not compile, an incomplete framebuffer.
class GlesError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine::gles
