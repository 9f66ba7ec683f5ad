// The field reader of content-wired events: "/Menus:MenuController.unpauseGame", or an object
// {"target": ..., "component": ..., "operation": ..., "argument": ..., "useRaisedValue": true}.
#include <fmt/format.h>

#include "engine/assets/NodeReading.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/FieldCodecs.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"

namespace engine {

namespace {

/// A call as written, before its target is found.
struct WrittenCall {
    Node target;
    // Empty when the call names no component; the operation is then looked for on whichever
    // components the target carries.
    std::string component;
    std::string operation;
    // Points into the members of the node being read, so it is used up inside readCall; the
    // callback in resolveTarget copies the pointer along but must not follow it.
    const Node* argument = nullptr;
    bool useRaisedValue = false;
};

// Splits at the last colon, then at the first dot after it. "/Menus:MenuController.unpauseGame"
// gives the target "/Menus", the component "MenuController" and the operation "unpauseGame";
// "/Menus:unpauseGame" leaves the component empty. A text with no colon, or with nothing after it,
// is refused.
bool splitCallText(const Node& node, WrittenCall& call, LoadContext& context) {
    const std::string_view text = node.asText();
    const auto colon = text.rfind(':');
    if (colon == std::string::npos || colon + 1 == text.size()) {
        context.error(node, fmt::format(R"(expected "target:Component.operation", found "{}")", text));
        return false;
    }
    const std::string_view method = text.substr(colon + 1);
    const auto dot = method.find('.');
    // The target views the same bytes as the written text, without a copy, and takes its place so
    // that errors about it point to the right line.
    call.target = Node::text(text.substr(0, colon), node.place());
    call.component = dot == std::string_view::npos ? "" : std::string(method.substr(0, dot));
    call.operation = std::string(dot == std::string_view::npos ? method : method.substr(dot + 1));
    return true;
}

bool refuse(const Node& node, std::string message, LoadContext& context) {
    context.error(node, std::move(message));
    return false;
}

bool readTextMember(const Node& value, std::string& out, LoadContext& context) {
    // The kind is checked first because asText gives an empty text for other kinds, which would
    // pass here as a text left blank.
    if (!detail::expectKind(value, Node::Kind::text, "a text", context)) return false;
    out = value.asText();
    return true;
}

bool readCallMember(std::string_view key, const Node& value, WrittenCall& call, LoadContext& context) {
    if (key == "target")
        call.target = value;
    else if (key == "component")
        return readTextMember(value, call.component, context);
    else if (key == "operation")
        return readTextMember(value, call.operation, context);
    else if (key == "argument")
        call.argument = &value;
    else if (key == "useRaisedValue")
        FieldCodec<bool>::read(call.useRaisedValue, value, context);
    else
        return refuse(
            value,
            fmt::format(
                R"(a call has no "{}"; it has "target", "component", "operation", "argument" and "useRaisedValue")",
                key),
            context);
    return true;
}

bool readCallObject(const Node& node, WrittenCall& call, LoadContext& context) {
    bool ok = true;
    // The member is read before `ok` is tested, so one bad member does not hide the errors of
    // those after it.
    for (const auto& [key, value] : node.members()) ok = readCallMember(key, value, call, context) && ok;
    if (call.operation.empty()) ok = refuse(node, "a call needs an \"operation\"", context);
    return ok;
}

bool readWrittenCall(const Node& node, WrittenCall& call, LoadContext& context) {
    if (node.isText()) return splitCallText(node, call, context);
    if (!detail::expectKind(node, Node::Kind::object, R"("target:Component.operation" or an object)",
                            context))
        return false;
    return readCallObject(node, call, context);
}

/// The component class named by a call exists and has the operation, with the argument it takes.
bool checkOperation(const Node& node, const WrittenCall& call, LoadContext& context) {
    // With no component named there is no type to ask yet; answers() looks for the operation once
    // the target is known.
    if (call.component.empty()) return true;
    const TypeInfo* type = TypeInfo::find(call.component);
    if (!type || type->category() != TypeInfo::Category::component) {
        context.error(node, fmt::format("unknown component type \"{}\"", call.component));
        return false;
    }
    const OperationInfo* operation = type->findOperation(call.operation);
    if (!operation) {
        context.error(node, fmt::format("{} has no operation \"{}\"", call.component, call.operation));
        return false;
    }
    if (!operation->takesArgument() && (call.argument || call.useRaisedValue)) {
        context.error(node, fmt::format("{}.{} takes no argument", call.component, call.operation));
        return false;
    }
    return true;
}

// A named component must be matched by its type; otherwise one component whose type has the
// operation is enough.
bool answers(const SceneObject& target, const WrittenCall& call) {
    const TypeInfo* wanted = call.component.empty() ? nullptr : TypeInfo::find(call.component);
    for (const Component* component : target.components()) {
        if (wanted ? wanted->describes(*component)
                   : component->type() && component->type()->findOperation(call.operation))
            return true;
    }
    return false;
}

/// Once the target is found: it must carry a component that answers the call.
void resolveTarget(EventCall& out, const WrittenCall& call, const Node& node, LoadContext& context) {
    // The callback may run after this function has returned, so it holds copies of the call and
    // the node. It holds `out` and `context` by reference: both must stay where they are until
    // then.
    context.resolveReference(
        call.target, typeid(SceneObject).name(), [&out, &context, call, node](Object* named) {
            auto* target = dynamic_cast<SceneObject*>(named);
            // A reference may also name a component, which stands for the scene object that
            // carries it. An object of another sort is refused with false, while null passes and
            // leaves the target empty.
            if (auto* component = dynamic_cast<Component*>(named)) target = &component->sceneObject();
            if (named && !target) return false;
            out.target = target;
            if (target && !answers(*target, call))
                context.error(
                    node, fmt::format("{} has no component that answers {}", target->name(), call.operation));
            return true;
        });
}

void readCall(EventCall& out, const Node& node, LoadContext& context) {
    WrittenCall call;
    // A call that fails here leaves its place in the list as a default EventCall, so the calls
    // after it keep their indexes.
    if (!readWrittenCall(node, call, context) || !checkOperation(node, call, context)) return;
    out.component = call.component;
    out.operation = call.operation;
    out.takesRuntimeArgument = call.useRaisedValue;
    if (call.argument) FieldCodec<Value>::read(out.argument, *call.argument, context);
    resolveTarget(out, call, node, context);
}

}  // namespace

void FieldCodec<EventList>::read(EventList& out, const Node& node, LoadContext& context) {
    if (!expectArray(node, context)) return;
    // Cleared before it is sized, so that no call keeps a target or argument from an earlier read.
    out.calls().clear();
    out.calls().resize(node.size());  // sized first: the targets are set into these places later
    for (std::size_t i = 0; i < node.size(); ++i) readCall(out.calls()[i], node[i], context);
}

void FieldCodec<EventList>::remap(EventList& value, const CopyContext& context) {
    for (EventCall& call : value.calls()) {
        // An empty target has nothing to map and stays empty.
        if (SceneObject* target = call.target.get())
            call.target = dynamic_cast<SceneObject*>(context.map(target));
        // The argument can hold an object reference of its own, so it is mapped even when the call
        // has no target.
        FieldCodec<Value>::remap(call.argument, context);
    }
}

// A list of events has no form as a single Value: reading gives an empty one, and writing is
// refused without touching the list.
Value FieldCodec<EventList>::get(const EventList&) { return {}; }
bool FieldCodec<EventList>::set(EventList&, const Value&) { return false; }

}  // namespace engine
