/*
 * Keeps layer names beside a symmetric bit matrix of who meets whom, and fills both from a content
 * node. Names are read first, since the meetings refer to layers by name and are resolved through
 * them. Malformed content ends in a ContentError that carries the offending node's place.
 */
#include "engine/physics/LayerTable.hpp"

#include <fmt/format.h>

#include "engine/assets/Node.hpp"

namespace engine {

namespace {
const Node& member(const Node& node, std::string_view key) {
    const Node* found = node.find(key);
    if (!found) throw ContentError(node.place(), fmt::format("the layer table needs \"{}\"", key));
    return *found;
}
void expect(bool condition, const Node& node, std::string_view what) {
    if (!condition) throw ContentError(node.place(), std::string(what));
}
}  // namespace

LayerTable::LayerTable() {
    names_[0] = "Default";
    meets_.fill(~0u);
}

int LayerTable::index(std::string_view name) const {
    // Unnamed layers hold empty strings, so without this an empty name would match the first of
    // them.
    if (name.empty()) return -1;
    for (int i = 0; i < count; ++i)
        if (names_[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

const std::string& LayerTable::name(int layer) const {
    static const std::string none;
    return inRange(layer) ? names_[static_cast<std::size_t>(layer)] : none;
}

void LayerTable::setName(int layer, std::string name) {
    if (inRange(layer)) names_[static_cast<std::size_t>(layer)] = std::move(name);
}

// Writes both rows to keep the matrix symmetric: layers 1 and 3 set bit 3 of row 1 and bit 1 of
// row 3.
void LayerTable::setMeet(int a, int b, bool meet) {
    if (!inRange(a) || !inRange(b)) return;
    const auto set = [meet](std::uint32_t& row, int bit) {
        row = meet ? row | (1u << bit) : row & ~(1u << bit);
    };
    set(meets_[a], b);
    set(meets_[b], a);
}

void LayerTable::load(const Node& node) {
    expect(node.isObject(), node, "the layer table must be an object");
    // Filled apart and moved in at the end, so a throw midway leaves the present table as it was.
    LayerTable loaded;
    loaded.loadNames(member(node, "layers"));
    loaded.loadMeetings(member(node, "meet"));
    *this = std::move(loaded);
}

void LayerTable::loadNames(const Node& layers) {
    expect(layers.isArray(), layers, "\"layers\" must be a list of names");
    expect(layers.size() <= count, layers, "there are at most 32 layers");
    // Drops the constructor's "Default", which would otherwise make a list starting with "Default"
    // fail as a duplicate.
    names_ = {};
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const Node& name = layers[i];
        expect(name.isText(), name, "a layer name must be text");
        // Empty names may repeat: they leave a layer unnamed while holding its index.
        expect(name.asText().empty() || index(name.asText()) < 0, name, "the layer is named twice");
        names_[i] = name.asText();
    }
}

void LayerTable::loadMeetings(const Node& meet) {
    expect(meet.isObject(), meet, "\"meet\" must map layer names to lists of layer names");
    // Clears the constructor's all-ones rows, so only listed pairs meet.
    meets_.fill(0u);
    for (const auto& [layer, others] : meet.members()) {
        const int a = requireIndex(Node::text(layer, others.place()));
        expect(others.isArray(), others, "the layers met must be a list of names");
        for (const Node& other : others.items()) setMeet(a, requireIndex(other), true);
    }
}

// An empty name fails too, as index gives -1 for it.
int LayerTable::requireIndex(const Node& name) const {
    expect(name.isText(), name, "a layer name must be text");
    const int found = index(name.asText());
    expect(found >= 0, name, fmt::format("unknown layer \"{}\"", name.asText()));
    return found;
}

}  // namespace engine
