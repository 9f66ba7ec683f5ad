#pragma once
#include <cstddef>
#include <string>
#include <utility>

#include "engine/assets/Node.hpp"

namespace engine {

/// The value named by a text node among `names`; any other node is an error listing the names.
template <class E, std::size_t N>
E choice(const Node& node, const std::pair<const char*, E> (&names)[N]) {
    for (const auto& [name, value] : names)
        if (node.isText() && node.asText() == name) return value;
    std::string known;
    for (const auto& entry : names) known += std::string(known.empty() ? "" : ", ") + entry.first;
    throw ContentError(node.place(), "expected one of: " + known);
}

}  // namespace engine
