#pragma once
#include <span>
#include <string>
#include <string_view>

#include "engine/assets/Node.hpp"

namespace engine {
class LoadContext;
}

namespace engine::detail {

/// "a number", "a list", ...: how content names a node's kind in messages.
std::string_view describeKind(Node::Kind kind);
/// Reports "expected <what>, found <kind>" at the node; false when it is not of `kind`.
bool expectKind(const Node& node, Node::Kind kind, std::string_view what, LoadContext& context);
/// A finite number that fits a float.
bool readFloat(const Node& node, float& out, LoadContext& context);
/// A list of exactly `out.size()` floats.
bool readFloats(const Node& node, std::span<float> out, LoadContext& context);
/// A whole number within [low, high].
bool readWhole(const Node& node, double low, double high, double& out, LoadContext& context);

}  // namespace engine::detail
