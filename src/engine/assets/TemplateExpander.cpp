/*
 * Flattens template files and scene entries into object specs. For each template the file is read,
 * its parameters are settled and substituted, its own "extends" is expanded first, and then its
 * keys are laid over the result, so the most derived text wins. Expansion recurses through bases
 * and children, and the calls share chain_, which stops a template from extending itself, and
 * memory_, the arena of the outermost call. Faults are added to the error list and expansion goes
 * on with what is left.
 */
#include "engine/assets/TemplateExpander.hpp"

#include <algorithm>
#include <memory>

#include <fmt/format.h>

namespace engine::detail {

namespace {

// apply copies these keys into a spec's settings; the other keys are structure or errors.
constexpr std::string_view settingKeys[] = {"name",     "active",   "tag",  "layer",
                                            "position", "rotation", "scale"};

bool isSetting(std::string_view key) { return std::ranges::find(settingKeys, key) != std::end(settingKeys); }

// A letter, then letters, digits or underscores. "$5" therefore fails the test and stays an
// ordinary text. The casts are needed because the character functions are undefined for negative
// values.
bool isIdentifier(std::string_view text) {
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0]))) return false;
    return std::ranges::all_of(
        text, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole path is returned.
std::string_view lastSegment(std::string_view path) { return path.substr(path.rfind('/') + 1); }

// Starts at the first use of the path, not at the head of the chain: with a, b, c being expanded
// and b asked for again, the text is "b -> c -> b".
std::string describeChain(const std::vector<std::string_view>& chain, std::string_view path) {
    const auto start = std::ranges::find(chain, path);
    std::string text;
    for (auto it = start; it != chain.end(); ++it) text += fmt::format("{} -> ", *it);
    return text + std::string(path);
}

}  // namespace

// A name that isn't a text counts as missing here; ObjectBuilder reports it when it applies the
// settings.
std::string_view ObjectSpec::name() const {
    const Node* name = setting("name");
    return name && name->isText() ? name->asText() : std::string_view("Object");
}

void TemplateExpander::error(const Node& node, std::string message) {
    errors_.emplace_back(node.place(), message);
}

/// While the outermost object of an expansion is expanded, the nodes it makes go to memory that its
/// spec takes at the end; the templates it extends expand into the same.
class TemplateExpander::Outermost {
public:
    // Only the call that finds no arena in place creates one; nested calls leave outermost_ false
    // and do nothing on the way out.
    explicit Outermost(TemplateExpander& expander) : expander_(expander), outermost_(!expander.memory_) {
        if (outermost_) expander_.memory_ = memory_.get();
    }
    ~Outermost() {
        if (outermost_) expander_.memory_ = nullptr;
    }
    Outermost(const Outermost&) = delete;
    Outermost& operator=(const Outermost&) = delete;
    // Moving the pointer leaves the arena at its address, so the nodes and lists already made in
    // it stay valid inside the returned spec.
    ObjectSpec give(ObjectSpec spec) {
        if (outermost_) spec.memory = std::move(memory_);
        return spec;
    }

private:
    TemplateExpander& expander_;
    bool outermost_;
    // Declared after outermost_ because its initializer reads it, and members are initialized in
    // order of declaration.
    std::unique_ptr<NodeArena> memory_ = outermost_ ? std::make_unique<NodeArena>(16384) : nullptr;
};

// The guard has to exist before the expansion starts, since the functions below use memory_
// without testing it.
ObjectSpec TemplateExpander::expandTemplate(std::string_view path, const Node* with, const Node& request) {
    Outermost outermost(*this);
    return outermost.give(expandTemplateHere(path, with, request));
}

ObjectSpec TemplateExpander::expandObject(const Node& node) {
    Outermost outermost(*this);
    return outermost.give(expandNode(node));
}

// Expands into the arena already in place, so a base reached through "extends" shares the memory
// of the object that extends it.
ObjectSpec TemplateExpander::expandTemplateHere(std::string_view path, const Node* with,
                                                const Node& request) {
    const Node* root = readTemplate(path, request);
    if (!root) return ObjectSpec(memory_);
    chain_.push_back(path);
    // Substitution covers the whole root before "extends" is looked at, so a template can hand its
    // own parameter on: with hp at 5, "with": {"health": "$hp"} reaches the base as {"health": 5}.
    const Node substituted = substituteWithoutParameters(*root, parameters(*root, with));
    ObjectSpec spec = expandNode(substituted);
    chain_.pop_back();
    // A template that gives no name is called after its path, "enemies/Orc" becoming "Orc", and
    // this also replaces a name inherited from its base. The segment is copied because the spec
    // can outlive the path.
    if (!root->find("name"))
        spec.settings.set("name", Node::text(memory_->text(lastSegment(path)), root->place()), *memory_);
    // Files are added from the base outwards, because the base's spec, with its own file in the
    // list, was expanded first.
    if (root->place().file) spec.rootOf.push_back(root->place().file);
    return spec;
}

/// The file of a template asked for at `request`; null, with the fault reported, when it cannot be one.
const Node* TemplateExpander::readTemplate(std::string_view path, const Node& request) {
    // The check comes before the read, as following a template that is still being expanded would
    // recurse without end.
    if (std::ranges::find(chain_, path) != chain_.end()) {
        error(request, fmt::format("template \"{}\" extends itself: {}", path, describeChain(chain_, path)));
        return nullptr;
    }
    const Node* root = nullptr;
    try {
        root = read_(path);
    } catch (const ContentErrors& failure) {
        // Parse errors carry their own places, so they are passed on as they are and no "no
        // template" message is added.
        errors_.insert(errors_.end(), failure.errors().begin(), failure.errors().end());
        return nullptr;
    }
    if (!root) error(request, fmt::format("no template \"{}\"", path));
    return root && checkFileRoot(path, *root, request) ? root : nullptr;
}

// A file that isn't an object is reported at its own root; an asset or a scene is reported where
// it was asked for, since there the request is what's wrong.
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
    Parameters declared;
    if (const Node* params = root.find("params")) {
        if (params->isObject())
            declared = params->members();
        else
            error(*params, "\"params\" is an object of parameter names and their defaults");
    }
    if (with && !with->isObject()) error(*with, "\"with\" is an object of parameter names and values");
    if (!with || !with->isObject() || with->members().empty()) return declared;
    // The overrides are written into this copy, because the declared members belong to the parsed
    // file, which other expansions share.
    Node::Member* given = memory_->allocateArray<Node::Member>(declared.size());
    std::uninitialized_copy(declared.begin(), declared.end(), given);
    const std::span<Node::Member> result(given, declared.size());
    for (const auto& [key, value] : with->members()) {
        auto found = std::ranges::find(result, key, &Node::Member::first);
        if (found != result.end())
            found->second = value;
        else
            error(value,
                  fmt::format("the template has no parameter \"{}\"; {}", key, declaredNames(declared)));
    }
    return result;
}

/// The parameters a template declares, for a message: "its parameters: a, b" or "it declares none".
std::string TemplateExpander::declaredNames(Parameters parameters) {
    if (parameters.empty()) return "it declares none";
    std::string names;
    for (const auto& [name, value] : parameters)
        names += fmt::format("{}{}", names.empty() ? "" : ", ", name);
    return "its parameters: " + names;
}

/// The node with the parameters put in, or nothing when nothing in it changes: what is unchanged is
/// shared with the file, and only the lists on the way to a parameter are made anew.
std::optional<Node> TemplateExpander::substitute(const Node& node, Parameters parameters) {
    // Only values are searched, so a "$name" used as a key stays as it is.
    if (node.isText()) return substituteText(node, parameters);
    if (node.isArray()) {
        const std::span<const Node> items = node.items();
        for (std::size_t i = 0; i < items.size(); ++i) {
            std::optional<Node> changed = substitute(items[i], parameters);
            if (!changed) continue;
            // The array is made at the first change. For [1, "$hp", 2] with hp at 9, item 0 is
            // copied, item 1 becomes 9, and the loop below handles item 2. Each item is
            // substituted just once, so an unknown parameter is reported once too.
            Node* out = memory_->allocateArray<Node>(items.size());
            std::uninitialized_copy_n(items.begin(), i, out);
            std::construct_at(out + i, *changed);
            for (std::size_t j = i + 1; j < items.size(); ++j)
                std::construct_at(out + j, substitute(items[j], parameters).value_or(items[j]));
            return Node::array({out, items.size()}, node.place());
        }
        return std::nullopt;
    }
    if (!node.isObject()) return std::nullopt;
    const std::span<const Node::Member> members = node.members();
    for (std::size_t i = 0; i < members.size(); ++i) {
        std::optional<Node> changed = substitute(members[i].second, parameters);
        if (!changed) continue;
        // Same scheme as for lists: members before the first change are copied, and later ones are
        // substituted as they are placed.
        Node::Member* out = memory_->allocateArray<Node::Member>(members.size());
        std::uninitialized_copy_n(members.begin(), i, out);
        std::construct_at(out + i, members[i].first, *changed);
        for (std::size_t j = i + 1; j < members.size(); ++j)
            std::construct_at(out + j, members[j].first,
                              substitute(members[j].second, parameters).value_or(members[j].second));
        return Node::object({out, members.size()}, node.place());
    }
    return std::nullopt;
}

/// The template's root, substituted, without its "params".
Node TemplateExpander::substituteWithoutParameters(const Node& root, Parameters parameters) {
    // The root is known to be an object here, as readTemplate turns others away.
    const std::span<const Node::Member> members = root.members();
    Node::Member* out = memory_->allocateArray<Node::Member>(members.size());
    std::size_t count = 0;
    bool changed = false;
    for (const auto& [key, value] : members) {
        // "params" has to go because apply would report it as an unknown key. Dropping it counts
        // as a change, so such a root is always made anew; one without it is returned as it is
        // when no value changed.
        if (key == "params") {
            changed = true;
            continue;
        }
        std::optional<Node> substituted = substitute(value, parameters);
        changed = changed || substituted;
        std::construct_at(out + count++, key, substituted.value_or(value));
    }
    return changed ? Node::object({out, count}, root.place()) : root;
}

/// "$name" as a whole text is the parameter's value; "$$" starts a text that begins with "$".
std::optional<Node> TemplateExpander::substituteText(const Node& node, Parameters parameters) {
    const std::string_view text = node.asText();
    // "$$hp" becomes the text "$hp" and isn't looked up. The shorter view still points into the
    // node's own characters.
    if (text.starts_with("$$")) return Node::text(text.substr(1), node.place());
    if (!text.starts_with('$') || !isIdentifier(text.substr(1))) return std::nullopt;
    const auto found = std::ranges::find(parameters, text.substr(1), &Node::Member::first);
    // The value goes in as it stands, whatever its kind, and isn't searched for further
    // parameters.
    if (found != parameters.end()) return found->second;
    error(node, fmt::format("unknown parameter \"{}\"", text));
    return std::nullopt;
}

ObjectSpec TemplateExpander::expandNode(const Node& node) {
    ObjectSpec spec(memory_);
    if (!node.isObject()) {
        error(node, "expected an object");
        return spec;
    }
    if (const Node* base = node.find("extends")) {
        // The base's spec replaces the empty one, file roots included. Both keep their lists in
        // memory_, so the lists are taken over whole. If the base couldn't be read, its spec is
        // empty and the node's own keys are still applied.
        if (base->isText())
            spec = expandTemplateHere(base->asText(), node.find("with"), *base);
        else
            error(*base, "\"extends\" is the resource path of a template");
    }
    apply(spec, node);
    return spec;
}

/// Lays the keys of an object node over a spec: settings replace, components of a class already
/// there are merged field by field, children of a name already there are changed, others appended.
void TemplateExpander::apply(ObjectSpec& spec, const Node& node) {
    // Room is made once for as many settings as the node has; a spec that already has settings
    // from its base skips this.
    if (spec.settings.members().empty())
        spec.settings.reserveMembers(
            static_cast<std::size_t>(std::ranges::count_if(
                node.members(), [](const auto& member) { return isSetting(member.first); })),
            *memory_);
    for (const auto& [key, value] : node.members()) {
        if (isSetting(key))
            spec.settings.set(key, value, *memory_);
        else if (key == "components" && value.isArray()) {
            spec.components.reserve(spec.components.size() + value.size());
            for (const Node& component : value.items()) applyComponent(spec, component);
        } else if (key == "children" && value.isArray()) {
            spec.children.reserve(spec.children.size() + value.size());
            for (const Node& child : value.items()) applyChild(spec, child);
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

void TemplateExpander::applyComponent(ObjectSpec& spec, const Node& node) {
    const Node* type = node.isObject() ? node.find("type") : nullptr;
    if (!type || !type->isText()) {
        error(node, R"(a component is an object with its "type" and its fields)");
        return;
    }
    // Matching by type text means a spec holds one entry per type, even when one list names a type
    // twice. A base Light with range 5 and a colour, extended by a Light with range 8, keeps its
    // colour and gets range 8.
    auto found = std::ranges::find(spec.components, type->asText(), &ComponentSpec::type);
    if (found == spec.components.end()) {
        // The fields begin as an empty object and are filled by set, so later merging works on the
        // spec's own list and not on the file's.
        found = spec.components.insert(found, ComponentSpec{type->asText(), Node::object({}, node.place())});
        found->fields.reserveMembers(node.members().size(), *memory_);
    }
    for (const auto& [key, value] : node.members())
        if (key != "type") found->fields.set(key, value, *memory_);
}

// A child is merged only if it has a name and no "extends"; any other is expanded and appended,
// even when the name is already there. The search also sees children added earlier in the same
// list, and takes the first match.
void TemplateExpander::applyChild(ObjectSpec& spec, const Node& node) {
    const Node* name = node.isObject() ? node.find("name") : nullptr;
    if (name && name->isText() && !node.find("extends")) {
        auto found = std::ranges::find_if(spec.children, [&](const ObjectSpec& child) {
            const Node* childName = child.setting("name");
            // An unnamed child answers to "Object", the name ObjectSpec::name would give it.
            return (childName && childName->isText() ? childName->asText() : "Object") == name->asText();
        });
        if (found != spec.children.end()) {
            apply(*found, node);
            return;
        }
    }
    spec.children.push_back(expandNode(node));
}

}  // namespace engine::detail
