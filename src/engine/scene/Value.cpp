/*
 * Reads and overwrites the text a Value holds, without copying on a read.
 */
#include "engine/scene/Value.hpp"

namespace engine {

const std::string& Value::asText() const {
    // Static, so the returned reference stays valid after the call.
    static const std::string empty;
    const auto* text = std::get_if<std::string>(&data_);
    return text ? *text : empty;
}

Value& Value::assignText(std::string_view text) {
    if (auto* held = std::get_if<std::string>(&data_))
        held->assign(text);
    else
        data_.emplace<std::string>(text);
    return *this;
}

}  // namespace engine
