#include "engine/assets/TemplateExpander.hpp"

#include <algorithm>
#include <type_traits>

#include <fmt/format.h>

namespace engine::detail {

namespace {

constexpr std::string_view settingKeys[] = {"name",     "active",   "tag",  "layer",
                                            "position", "rotation", "scale"};

bool isSetting(std::string_view key) { return std::ranges::find(settingKeys, key) != std::end(settingKeys); }

bool isIdentifier(std::string_view text) {
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0]))) return false;
    return std::ranges::all_of(
        text, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

std::string_view lastSegment(std::string_view path) { return path.substr(path.rfind('/') + 1); }

// A value of a node being laid over a spec: a copy of a file's own, the value itself of a copy.
template <class N>
using HandedOver = std::conditional_t<std::is_const_v<N>, const Node&, Node&&>;

// The members and items of a node as `N` has them: a substituted copy is the expander's own, made
// non-const, so that its values can be moved from.
template <class N>
auto& membersOf(N& node) {
    if constexpr (std::is_const_v<N>)
        return node.members();
    else
        return const_cast<std::vector<std::pair<std::string, Node>>&>(node.members());
}
template <class N>
auto& itemsOf(N& node) {
    if constexpr (std::is_const_v<N>)
        return node.items();
    else
        return const_cast<std::vector<Node>&>(node.items());
}

std::string describeChain(const std::vector<std::string>& chain, std::string_view path) {
    const auto start = std::ranges::find(chain, path);
    std::string text;
    for (auto it = start; it != chain.end(); ++it) text += *it + " -> ";
    return text + std::string(path);
}

}  // namespace

std::string ObjectSpec::name() const {
    const Node* name = setting("name");
    return name && name->isText() ? name->asText() : std::string("Object");
}

void TemplateExpander::error(const Node& node, std::string message) {
    errors_.emplace_back(node.place(), message);
}

ObjectSpec TemplateExpander::expandTemplate(std::string_view path, const Node* with, const Node& request) {
    const Node* root = readTemplate(path, request);
    if (!root) return {};
    chain_.emplace_back(path);
    Node substituted = substituteWithoutParameters(*root, parameters(*root, with));
    ObjectSpec spec = expandNode(substituted);
    chain_.pop_back();
    if (!root->find("name"))
        spec.settings.set("name", Node::text(std::string(lastSegment(path)), root->place()));
    if (root->place().file) spec.rootOf.push_back(*root->place().file);
    return spec;
}

/// The file of a template asked for at `request`; null, with the fault reported, when it cannot be one.
const Node* TemplateExpander::readTemplate(std::string_view path, const Node& request) {
    if (std::ranges::find(chain_, path) != chain_.end()) {
        error(request, fmt::format("template \"{}\" extends itself: {}", path, describeChain(chain_, path)));
        return nullptr;
    }
    const Node* root = nullptr;
    try {
        root = read_(path);
    } catch (const ContentErrors& failure) {
        errors_.insert(errors_.end(), failure.errors().begin(), failure.errors().end());
        return nullptr;
    }
    if (!root) error(request, fmt::format("no template \"{}\"", path));
    return root && checkFileRoot(path, *root, request) ? root : nullptr;
}

bool TemplateExpander::checkFileRoot(std::string_view path, const Node& root, const Node& request) {
    if (!root.isObject())
        error(root, "a template is an object");
    else if (root.find("type"))
        error(request, fmt::format("\"{}\" is a data asset, not a template", path));
    else if (root.find("scene"))
        error(request, fmt::format("\"{}\" is a scene, not a template", path));
    else
        return true;
    return false;
}

/// The template's declared parameters with their defaults, overridden by those given.
Parameters TemplateExpander::parameters(const Node& root, const Node* with) {
    Parameters result;
    if (const Node* declared = root.find("params")) {
        if (declared->isObject())
            result = declared->members();
        else
            error(*declared, "\"params\" is an object of parameter names and their defaults");
    }
    if (with && !with->isObject())
        error(*with, "\"with\" is an object of parameter names and values");
    else if (with)
        giveArguments(result, *with);
    return result;
}

void TemplateExpander::giveArguments(Parameters& parameters, const Node& with) {
    for (const auto& [key, value] : with.members()) {
        auto found = std::ranges::find(parameters, key, &Parameters::value_type::first);
        if (found != parameters.end())
            found->second = value;
        else
            error(value,
                  fmt::format("the template has no parameter \"{}\"; {}", key, declaredNames(parameters)));
    }
}

/// The parameters a template declares, for a message: "its parameters: a, b" or "it declares none".
std::string TemplateExpander::declaredNames(const Parameters& parameters) {
    if (parameters.empty()) return "it declares none";
    std::string names;
    for (const auto& [name, value] : parameters) names += (names.empty() ? "" : ", ") + name;
    return "its parameters: " + names;
}

Node TemplateExpander::substitute(const Node& node, const Parameters& parameters) {
    if (node.isText()) return substituteText(node, parameters);
    if (node.isArray()) {
        std::vector<Node> items;
        items.reserve(node.size());
        for (const Node& item : node.items()) items.push_back(substitute(item, parameters));
        return Node::array(std::move(items), node.place());
    }
    if (!node.isObject()) return node;
    std::vector<std::pair<std::string, Node>> members;
    members.reserve(node.members().size());
    for (const auto& [key, value] : node.members()) members.emplace_back(key, substitute(value, parameters));
    return Node::object(std::move(members), node.place());
}

/// The template's root, substituted, without its "params": one copy of the file, not two.
Node TemplateExpander::substituteWithoutParameters(const Node& root, const Parameters& parameters) {
    std::vector<std::pair<std::string, Node>> members;
    members.reserve(root.members().size());
    for (const auto& [key, value] : root.members())
        if (key != "params") members.emplace_back(key, substitute(value, parameters));
    return Node::object(std::move(members), root.place());
}

/// "$name" as a whole text is the parameter's value; "$$" starts a text that begins with "$".
Node TemplateExpander::substituteText(const Node& node, const Parameters& parameters) {
    const std::string& text = node.asText();
    if (text.starts_with("$$")) return Node::text(text.substr(1), node.place());
    if (!text.starts_with('$') || !isIdentifier(std::string_view(text).substr(1))) return node;
    const auto found = std::ranges::find(parameters, text.substr(1), &Parameters::value_type::first);
    if (found != parameters.end()) return found->second;
    error(node, fmt::format("unknown parameter \"{}\"", text));
    return node;
}

template <class N>
ObjectSpec TemplateExpander::expandNode(N& node) {
    ObjectSpec spec;
    if (!node.isObject()) {
        error(node, "expected an object");
        return spec;
    }
    if (const Node* base = node.find("extends")) {
        if (base->isText())
            spec = expandTemplate(base->asText(), node.find("with"), *base);
        else
            error(*base, "\"extends\" is the resource path of a template");
    }
    apply(spec, node);
    return spec;
}

/// Lays the keys of an object node over a spec: settings replace, components of a class already
/// there are merged field by field, children of a name already there are changed, others appended.
template <class N>
void TemplateExpander::apply(ObjectSpec& spec, N& node) {
    if (spec.settings.members().empty())
        spec.settings.reserveMembers(static_cast<std::size_t>(std::ranges::count_if(
            node.members(), [](const auto& member) { return isSetting(member.first); })));
    for (auto& [key, value] : membersOf(node)) {
        if (isSetting(key))
            spec.settings.set(key, static_cast<HandedOver<N>>(value));
        else if (key == "components" && value.isArray()) {
            spec.components.reserve(spec.components.size() + value.size());
            for (auto& component : itemsOf(value)) applyComponent(spec, component);
        } else if (key == "children" && value.isArray()) {
            spec.children.reserve(spec.children.size() + value.size());
            for (auto& child : itemsOf(value)) applyChild(spec, child);
        } else if (key == "components" || key == "children")
            error(value, fmt::format("\"{}\" is a list", key));
        else if (key == "with" && !node.find("extends"))
            error(value, "\"with\" gives parameters to the template named by \"extends\"");
        else if (key != "extends" && key != "with")
            error(value,
                  fmt::format("an object has no \"{}\"; it has name, active, tag, layer, position, rotation, "
                              "scale, components, children, extends and with",
                              key));
    }
}

template <class N>
void TemplateExpander::applyComponent(ObjectSpec& spec, N& node) {
    const Node* type = node.isObject() ? node.find("type") : nullptr;
    if (!type || !type->isText()) {
        error(node, R"(a component is an object with its "type" and its fields)");
        return;
    }
    auto found = std::ranges::find(spec.components, type->asText(), &ComponentSpec::type);
    if (found == spec.components.end()) {
        found = spec.components.insert(found, ComponentSpec{type->asText(), Node::object({}, node.place())});
        found->fields.reserveMembers(node.members().size());
    }
    for (auto& [key, value] : membersOf(node))
        if (key != "type") found->fields.set(key, static_cast<HandedOver<N>>(value));
}

template <class N>
void TemplateExpander::applyChild(ObjectSpec& spec, N& node) {
    const Node* name = node.isObject() ? node.find("name") : nullptr;
    if (name && name->isText() && !node.find("extends")) {
        auto found = std::ranges::find_if(spec.children, [&](const ObjectSpec& child) {
            const Node* childName = child.setting("name");
            return (childName && childName->isText() ? std::string_view(childName->asText()) : "Object") ==
                   name->asText();
        });
        if (found != spec.children.end()) {
            apply(*found, node);
            return;
        }
    }
    spec.children.push_back(expandNode(node));
}

ObjectSpec TemplateExpander::expandObject(const Node& node) { return expandNode(node); }

}  // namespace engine::detail
