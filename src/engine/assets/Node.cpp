#include "engine/assets/Node.hpp"

#include <cmath>

#include <fmt/format.h>

namespace engine {

std::string SourcePlace::text() const {
    if (!file) return "";
    if (line <= 0) return *file;
    return fmt::format("{}:{}:{}", *file, line, column);
}

const Node* Node::find(std::string_view key) const {
    for (const auto& [name, value] : members_)
        if (name == key) return &value;
    return nullptr;
}

Node Node::null(SourcePlace place) {
    Node node;
    node.place_ = std::move(place);
    return node;
}

Node Node::boolean(bool v, SourcePlace place) {
    Node node = null(std::move(place));
    node.kind_ = Kind::boolean;
    node.boolean_ = v;
    return node;
}

Node Node::number(double v, SourcePlace place) {
    return number(v, std::move(place), std::trunc(v) == v && std::abs(v) < 0x1p53);
}

Node Node::number(double v, SourcePlace place, bool writtenAsInteger) {
    Node node = null(std::move(place));
    node.kind_ = Kind::number;
    node.number_ = v;
    node.integer_ = writtenAsInteger;
    return node;
}

Node Node::text(std::string v, SourcePlace place) {
    Node node = null(std::move(place));
    node.kind_ = Kind::text;
    node.text_ = std::move(v);
    return node;
}

Node Node::array(std::vector<Node> items, SourcePlace place) {
    Node node = null(std::move(place));
    node.kind_ = Kind::array;
    node.items_ = std::move(items);
    return node;
}

Node Node::object(std::vector<std::pair<std::string, Node>> members, SourcePlace place) {
    Node node = null(std::move(place));
    node.kind_ = Kind::object;
    node.members_ = std::move(members);
    return node;
}

void Node::set(std::string_view key, Node value) {
    for (auto& [name, existing] : members_) {
        if (name == key) {
            existing = std::move(value);
            return;
        }
    }
    members_.emplace_back(std::string(key), std::move(value));
}

ContentError::ContentError(const SourcePlace& place, const std::string& message)
    : std::runtime_error(place.file ? place.text() + ": " + message : message), place_(place) {}

namespace {

std::string messageOf(const ContentError& error) {
    const std::string prefix = error.place().file ? error.place().text() + ": " : "";
    const std::string what = error.what();
    return what.starts_with(prefix) ? what.substr(prefix.size()) : what;
}

std::string joinMessages(const std::vector<ContentError>& errors) {
    std::string text = messageOf(errors.front());
    for (std::size_t i = 1; i < errors.size(); ++i) text += fmt::format("\n{}", errors[i].what());
    return text;
}

}  // namespace

ContentErrors::ContentErrors(std::vector<ContentError> errors)
    : ContentError(errors.front().place(), joinMessages(errors)), errors_(std::move(errors)) {}

}  // namespace engine
