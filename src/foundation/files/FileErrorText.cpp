#include "foundation/files/FileErrorText.hpp"

#include <fmt/format.h>

namespace Tarnwick {

std::string describeFileError(engine::FileError error, std::string_view path) {
    switch (error) {
        case engine::FileError::none:
            return fmt::format("No error: {}", path);
        case engine::FileError::notFound:
            return fmt::format("Could not find file: {}", path);
        case engine::FileError::accessDenied:
            return fmt::format("Access denied: {}", path);
        case engine::FileError::diskFull:
            return fmt::format("Disk full: {}", path);
        case engine::FileError::ioError:
            break;
    }
    return fmt::format("I/O error: {}", path);
}

}  // namespace Tarnwick
