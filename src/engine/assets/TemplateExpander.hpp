#pragma once
#include <functional>
#include <memory>
#include <memory_resource>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Node.hpp"

namespace engine::detail {

/// One component of an object as the files finally say it: its class and its fields, an
/// extension's values over its base's.
struct ComponentSpec {
    std::string_view type;
    Node fields;  // an object node; its place is where the component was first written
};

/// One object with everything its template chain says about it, ready to be built.
///
/// Its nodes are those of the files it was expanded from, shared, and those the expansion made;
/// those and its lists are held in the outermost spec's `memory`. A spec is good while the files it
/// read are (the content store keeps them until a scene is built).
struct ObjectSpec {
    explicit ObjectSpec(std::pmr::memory_resource* lists = std::pmr::get_default_resource())
        : components(lists), children(lists), rootOf(lists) {}

    std::unique_ptr<NodeArena> memory;  // an outermost spec's; first, so that it goes last
    Node settings = Node::object({});   // name, active, tag, layer, position, rotation, scale
    std::pmr::vector<ComponentSpec> components;
    std::pmr::vector<ObjectSpec> children;
    /// The files whose root this object is: relative references written in them start here.
    std::pmr::vector<const char*> rootOf;

    const Node* setting(std::string_view key) const { return settings.find(key); }
    std::string_view name() const;
};

/// A template's parameters and their values, in the order declared.
using Parameters = std::span<const Node::Member>;

/// Turns template files into object specs: follows "extends", substitutes the parameters given
/// "with" it, and lays an extension's components and children over its base's.
class TemplateExpander {
public:
    /// `read` gives the parsed file of a resource path, null when there is none, or throws its
    /// parse error.
    using Reader = std::function<const Node*(std::string_view path)>;
    TemplateExpander(Reader read, std::vector<ContentError>& errors)
        : read_(std::move(read)), errors_(errors) {}

    /// The template at `path`, given the parameters `with` (may be null), asked for at `request`.
    ObjectSpec expandTemplate(std::string_view path, const Node* with, const Node& request);
    /// An object written in a file that is not a template itself (an entry of a scene).
    ObjectSpec expandObject(const Node& node);

private:
    class Outermost;
    void error(const Node& node, std::string message);
    ObjectSpec expandTemplateHere(std::string_view path, const Node* with, const Node& request);
    const Node* readTemplate(std::string_view path, const Node& request);
    bool checkFileRoot(std::string_view path, const Node& root, const Node& request);
    Parameters parameters(const Node& root, const Node* with);
    static std::string declaredNames(Parameters parameters);
    Node substituteWithoutParameters(const Node& root, Parameters parameters);
    std::optional<Node> substitute(const Node& node, Parameters parameters);
    std::optional<Node> substituteText(const Node& node, Parameters parameters);
    ObjectSpec expandNode(const Node& node);
    void apply(ObjectSpec& spec, const Node& node);
    void applyComponent(ObjectSpec& spec, const Node& node);
    void applyChild(ObjectSpec& spec, const Node& node);

    Reader read_;
    std::vector<ContentError>& errors_;
    std::vector<std::string_view> chain_;  // the templates being expanded, outermost first
    NodeArena* memory_ = nullptr;          // the outermost spec's, while it is expanded
};

}  // namespace engine::detail
