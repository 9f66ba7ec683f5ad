#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Node.hpp"

namespace engine::detail {

/// One component of an object as the files finally say it: its class and its fields, an
/// extension's values over its base's.
struct ComponentSpec {
    std::string type;
    Node fields;  // an object node; its place is where the component was first written
};

/// One object with everything its template chain says about it, ready to be built.
struct ObjectSpec {
    Node settings = Node::object({});  // name, active, tag, layer, position, rotation, scale
    std::vector<ComponentSpec> components;
    std::vector<ObjectSpec> children;
    /// The files whose root this object is: relative references written in them start here.
    std::vector<std::string> rootOf;

    const Node* setting(std::string_view key) const { return settings.find(key); }
    std::string name() const;
};

/// A template's parameters and their values, in the order declared.
using Parameters = std::vector<std::pair<std::string, Node>>;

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
    void error(const Node& node, std::string message);
    const Node* readTemplate(std::string_view path, const Node& request);
    bool checkFileRoot(std::string_view path, const Node& root, const Node& request);
    Parameters parameters(const Node& root, const Node* with);
    void giveArguments(Parameters& parameters, const Node& with);
    static std::string declaredNames(const Parameters& parameters);
    Node substituteWithoutParameters(const Node& root, const Parameters& parameters);
    Node substitute(const Node& node, const Parameters& parameters);
    Node substituteText(const Node& node, const Parameters& parameters);
    // `N` is `const Node` for a file's own nodes, whose values are copied into the object spec, or `Node`
    // for a template's substituted copy, whose values are moved into it.
    template <class N>
    ObjectSpec expandNode(N& node);
    template <class N>
    void apply(ObjectSpec& spec, N& node);
    template <class N>
    void applyComponent(ObjectSpec& spec, N& node);
    template <class N>
    void applyChild(ObjectSpec& spec, N& node);

    Reader read_;
    std::vector<ContentError>& errors_;
    std::vector<std::string> chain_;  // the templates being expanded, outermost first
};

}  // namespace engine::detail
