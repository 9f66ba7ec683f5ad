/*
 * Turns expanded object specs into template objects and fills data assets, in two passes. The
 * first creates the objects, applies their settings and reads component fields; a text reference
 * met there is only queued, along with the callback that stores it and the object whose fields
 * were being read. resolveReferences is the second pass and has to follow the builds it depends
 * on, since a path may name an object built later. Faults from both passes go to one shared error
 * list and the work goes on with the next key, component or reference.
 */
#include "engine/assets/ObjectBuilder.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/Asset.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"

namespace engine::detail {

namespace {
// Passed to readFields beside the type's own fields, because addComponent reads this key itself.
constexpr std::string_view componentKeys[] = {"enabled"};
}

// Matches the first segment against the root names and leaves the rest to Transform::find:
// "Menus/Pause" looks for "Pause" below a root called "Menus". A root of the right name without
// the rest of the path doesn't end the search, so a later root of the same name still gets its
// turn.
SceneObject* findByPath(std::span<SceneObject* const> roots, std::string_view path) {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (SceneObject* root : roots) {
        if (root->name() != first) continue;
        if (slash == std::string_view::npos) return root;
        if (Transform* found = root->transform().find(path.substr(slash + 1))) return &found->sceneObject();
    }
    return nullptr;
}

void ObjectBuilder::error(const Node& node, std::string message) {
    errors_.emplace_back(node.place(), message);
}

// Only the top object enters roots_; its descendants are reached through it when a "/" path is
// looked up.
SceneObject& ObjectBuilder::build(const ObjectSpec& spec, Transform* parent) {
    SceneObject& root = buildObject(spec, parent);
    roots_.push_back(&root);
    return root;
}

SceneObject& ObjectBuilder::buildObject(const ObjectSpec& spec, Transform* parent) {
    SceneObject& object = world_.createTemplate(std::string(spec.name()), parent);
    // Only the roots of files are filed: an object that is none reads as absent.
    if (!spec.rootOf.empty()) {
        // The list is copied into memory_ because fileRoots_ keeps just a span, and the spec that
        // owns the original may be gone before references are resolved.
        const char** files = memory_.allocateArray<const char*>(spec.rootOf.size());
        std::ranges::copy(spec.rootOf, files);
        fileRoots_[&object] = {files, spec.rootOf.size()};
    } else {
        // The map is keyed by address, and a new object can get the address of a destroyed one, so
        // an old entry has to go.
        fileRoots_.erase(&object);
    }
    applySettings(object, spec.settings);
    for (const ComponentSpec& component : spec.components) addComponent(object, component);
    for (const ObjectSpec& child : spec.children) buildObject(child, &object.transform());
    return object;
}

void ObjectBuilder::applySettings(SceneObject& object, const Node& settings) {
    for (const auto& [key, value] : settings.members()) applySetting(object, key, value);
}

// A value that can't be read leaves the fallback given here in place, for example a scale of 1, 1,
// 1, unless the codec has changed it.
void ObjectBuilder::applySetting(SceneObject& object, std::string_view key, const Node& value) {
    if (key == "active")
        object.setActive(read<bool>(value, true));
    else if (key == "tag")
        object.setTag(read<std::string>(value, "Untagged"));
    else if (key == "layer")
        readLayer(object, value);
    else if (key == "position")
        object.transform().setLocalPosition(read<Vector3>(value, {}));
    else if (key == "rotation")
        object.transform().setLocalEulerAngles(read<Vector3>(value, {}));
    else if (key == "scale")
        object.transform().setLocalScale(read<Vector3>(value, {1, 1, 1}));
    else if (!value.isText())
        error(value, "a name is a text");  // the name was given at creation
}

void ObjectBuilder::readLayer(SceneObject& object, const Node& node) {
    if (node.isText()) {
        const int layer = world_.physics().layerIndex(node.asText());
        if (layer < 0)
            error(node, fmt::format("unknown layer \"{}\"", node.asText()));
        else
            object.setLayer(layer);
        return;
    }
    // A number outside the range is reported and the object keeps the layer it has.
    const int layer = read<int>(node, 0);
    if (layer < 0 || layer >= Physics::layerCount)
        error(node, "a layer is a name or a number from 0 to 31");
    else
        object.setLayer(layer);
}

// An unknown or abstract type is reported and skipped, and the object's remaining components are
// still added.
void ObjectBuilder::addComponent(SceneObject& object, const ComponentSpec& spec) {
    const TypeInfo* type = TypeInfo::find(spec.type);
    if (!type || type->category() != TypeInfo::Category::component) {
        error(spec.fields, fmt::format("unknown component type \"{}\"", spec.type));
        return;
    }
    if (!type->isConcrete()) {
        error(spec.fields, fmt::format("{} cannot be added: it is abstract", spec.type));
        return;
    }
    Component& component = object.addComponent(*type);
    // resolveReference stores holder_ with each reference queued by readFields, and relative paths
    // start their search from it. It has to be set before the fields are read and cleared
    // afterwards, so that an asset's references don't inherit an object.
    holder_ = &object;
    readFields(*type, static_cast<Object*>(&component), spec.fields, *this, componentKeys);
    if (const Node* enabled = spec.fields.find("enabled")) component.setEnabled(read<bool>(*enabled, true));
    holder_ = nullptr;
}

// No holder is set for an asset, so a reference in it that starts with neither "@" nor "/" ends as
// an error in findRelative.
void ObjectBuilder::readAsset(const TypeInfo& type, Asset& asset, const Node& node) {
    static constexpr std::string_view assetKeys[] = {"type"};
    readFields(type, static_cast<Object*>(&asset), node, *this, assetKeys);
}

// Null is assigned at once since it needs no lookup; any other text waits in pending_ without
// being checked here.
void ObjectBuilder::resolveReference(const Node& node, std::string_view wanted,
                                     std::function<bool(Object*)> assign) {
    if (node.isNull()) {
        assign(nullptr);
        return;
    }
    if (!node.isText()) {
        error(node, R"(expected a reference: "Child/Path", "/Root/Path", "@resource/path" or null)");
        return;
    }
    // The object spec holding the node may be gone when references are resolved: the text is kept here.
    pending_.push_back(
        {Node::text(memory_.text(node.asText()), node.place()), wanted, std::move(assign), holder_});
}

void ObjectBuilder::resolveReferences() {
    // The queue is taken out before the walk, so a reference queued while another is being
    // resolved goes into the emptied pending_ and waits for the next call, rather than growing the
    // vector under the loop.
    const std::vector<Pending> pending = std::move(pending_);
    pending_.clear();
    for (const Pending& reference : pending) resolve(reference);
}

// A colon after the last slash separates a component type from the path. In "/Root/Hand:Weapon"
// the colon is at 10 and the last slash at 5, so the path is "/Root/Hand" and the type "Weapon";
// in "A:B/C" the colon comes before the slash and belongs to a name.
void ObjectBuilder::resolve(const Pending& pending) {
    const std::string_view text = pending.node.asText();
    const auto colon = text.rfind(':');
    const auto slash = text.rfind('/');
    const bool hasType = colon != std::string::npos && (slash == std::string::npos || colon > slash);
    Object* named =
        findObject(pending, hasType ? std::string_view(text).substr(0, colon) : std::string_view(text));
    if (named && hasType)
        named = findComponent(named, std::string_view(text).substr(colon + 1), pending.node);
    // A null here was already reported by the lookup that gave it, so only a found object that the
    // callback turns down is reported.
    if (named && !pending.assign(named))
        error(pending.node, fmt::format("\"{}\" is not a {}", text, unqualifiedName(pending.wanted)));
}

// The first character picks the search: "@" goes to the content finder, "/" to this build's roots
// and then to the scene finder if there is one, and anything else is relative to a file root.
Object* ObjectBuilder::findObject(const Pending& pending, std::string_view path) {
    if (path.starts_with('@')) return findContent_(path.substr(1), pending.node);
    if (!path.starts_with('/')) return findRelative(pending, path);
    SceneObject* found = findInBuild(path.substr(1));
    if (!found && findInScene_) found = findInScene_(path.substr(1));
    if (!found) error(pending.node, fmt::format("no object \"{}\" in the scene", path));
    return found;
}

Object* ObjectBuilder::findRelative(const Pending& pending, std::string_view path) {
    SceneObject* root = fileRoot(pending);
    if (!root) {
        error(pending.node,
              fmt::format(R"("{}" names an object of a template; here only "@" and "/" paths work)", path));
        return nullptr;
    }
    // "." names the file's root object itself.
    Transform* found = path == "." ? &root->transform() : root->transform().find(path);
    if (!found) error(pending.node, fmt::format("no object \"{}\" under {}", path, root->name()));
    return found ? &found->sceneObject() : nullptr;
}

SceneObject* ObjectBuilder::findInBuild(std::string_view path) const { return findByPath(roots_, path); }

/// The nearest object, from the field's own upwards, that is the root of the file the reference
/// was written in.
SceneObject* ObjectBuilder::fileRoot(const Pending& pending) const {
    // Files are compared as pointers, not by their characters. When one template extends another,
    // both files are listed for the same object, so relative paths written in either start there.
    const auto& file = pending.node.place().file;
    if (!pending.holder || !file) return nullptr;
    for (Transform* at = &pending.holder->transform(); at; at = at->parent()) {
        const auto roots = fileRoots_.find(&at->sceneObject());
        if (roots != fileRoots_.end() && std::ranges::find(roots->second, file) != roots->second.end())
            return &at->sceneObject();
    }
    return nullptr;
}

// The first component the type describes wins. Unlike addComponent this doesn't ask for a concrete
// type, so a reference may name an abstract component class.
Object* ObjectBuilder::findComponent(Object* named, std::string_view typeName, const Node& node) {
    const TypeInfo* type = TypeInfo::find(typeName);
    auto* object = dynamic_cast<SceneObject*>(named);
    if (!type || type->category() != TypeInfo::Category::component) {
        error(node, fmt::format("unknown component type \"{}\"", typeName));
    } else if (!object) {
        error(node, fmt::format("\"{}\" is not an object with components", node.asText()));
    } else {
        for (Component* component : object->components())
            if (type->describes(*component)) return component;
        error(node, fmt::format("{} has no {}", object->name(), typeName));
    }
    return nullptr;
}

}  // namespace engine::detail
