#include "engine/scene/Value.hpp"

namespace engine {

const std::string& Value::asText() const {
    static const std::string empty;
    const auto* text = std::get_if<std::string>(&data_);
    return text ? *text : empty;
}

}  // namespace engine
