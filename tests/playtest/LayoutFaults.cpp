/*
 * Records layout faults with the place they were found, and sorts out those that a list of
 * exceptions excuses. FaultList::add fills in panel, path, language and shape from the screen
 * under check. LayoutExceptions::read builds the list, excuses compares one fault with it and
 * marks the entry that matched, and unused reports the entries left unmarked, so it says something
 * useful only after the faults have gone through excuses.
 */
#include "LayoutFaults.hpp"

#include <stdexcept>

#include "engine/assets/Node.hpp"
#include "engine/scene/SceneObject.hpp"

namespace playtest {

namespace {
/// The panel among `panels` that holds `element`; none when it is no panel's.
const engine::SceneObject* panelOf(const engine::SceneObject& element,
                                   const std::vector<engine::SceneObject*>& panels) {
    // The climb starts at the element itself, so a panel counts as its own, and with nested panels
    // the innermost listed one wins.
    for (const engine::Transform* at = &element.transform(); at; at = at->parent())
        for (const engine::SceneObject* panel : panels)
            if (&at->sceneObject() == panel) return panel;
    return nullptr;
}

// A missing key reads as an empty text, so leaving a field out and giving "" mean the same to the
// callers.
std::string member(const engine::Node& entry, std::string_view key) {
    const engine::Node* value = entry.find(key);
    if (!value) return {};
    if (!value->isText())
        throw std::runtime_error(value->place().text() + ": \"" + std::string(key) + "\" is a text");
    return std::string(value->asText());
}

/// A path names itself and what lies under it.
bool under(const std::string& path, const std::string& prefix) {
    // The slash test keeps to whole names: "/Menus/Play" covers "/Menus/Play/Top" but not
    // "/Menus/Player". An empty prefix covers every path.
    return prefix.empty() || path == prefix ||
           (path.starts_with(prefix) && path.size() > prefix.size() && path[prefix.size()] == '/');
}
}  // namespace

std::string LayoutFault::line() const {
    return kind + ": " + message + " (" + panel + ", " + path + "; " + screen + ", " + language + ", " +
           shape + ")";
}

void FaultList::add(const engine::SceneObject& element, std::string_view kind, std::string message) {
    const engine::SceneObject* panel = panelOf(element, screen_.panels);
    std::string where = screen_.screen;
    // Added only when the opening shape differs, giving for example "options opened at 960x540",
    // which an exception can match through its screen field.
    if (screen_.openedAt && screen_.openedAt->name() != screen_.shape.name())
        where += " opened at " + screen_.openedAt->name();
    faults_.push_back({std::move(where), panel ? panel->name() : std::string("-"), element.path(),
                       screen_.language, screen_.shape.name(), std::string(kind), std::move(message)});
}

LayoutExceptions LayoutExceptions::read(const engine::Node& list) {
    if (!list.isArray()) throw std::runtime_error(list.place().text() + ": the exceptions are a list");
    LayoutExceptions read;
    for (const engine::Node& entry : list.items()) {
        if (!entry.isObject()) throw std::runtime_error(entry.place().text() + ": an exception is an object");
        // An unknown key is an error because a misspelled one would otherwise be dropped, and the
        // exception would excuse more than its text says.
        for (const auto& [key, value] : entry.members())
            if (key != "kind" && key != "panel" && key != "path" && key != "with" && key != "screen" &&
                key != "reason")
                throw std::runtime_error(value.place().text() + ": an exception has no \"" +
                                         std::string(key) + "\"");
        Exception exception{member(entry, "kind"), member(entry, "panel"),  member(entry, "path"),
                            member(entry, "with"), member(entry, "screen"), member(entry, "reason"),
                            entry.place().text()};
        if (exception.kind.empty() || exception.reason.empty())
            throw std::runtime_error(exception.place + ": an exception names its kind and gives its reason");
        // With neither, the entry would excuse its kind of fault on every panel.
        if (exception.panel.empty() && exception.path.empty())
            throw std::runtime_error(exception.place + ": an exception names a panel or a path");
        read.exceptions_.push_back(std::move(exception));
    }
    return read;
}

bool LayoutExceptions::excuses(const LayoutFault& fault) {
    for (Exception& exception : exceptions_) {
        // Empty fields match anything. Kind and panel compare whole, while with and screen need
        // only occur somewhere in the message and the screen's name.
        if (exception.kind != fault.kind || (!exception.panel.empty() && exception.panel != fault.panel) ||
            !under(fault.path, exception.path) ||
            (!exception.with.empty() && fault.message.find(exception.with) == std::string::npos) ||
            (!exception.screen.empty() && fault.screen.find(exception.screen) == std::string::npos))
            continue;
        // Only the first match is marked, so a later entry covering just the same faults is
        // reported by unused.
        exception.used = true;
        return true;
    }
    return false;
}

std::vector<LayoutFault> LayoutExceptions::unused() const {
    std::vector<LayoutFault> faults;
    for (const Exception& exception : exceptions_)
        if (!exception.used)
            faults.push_back({"-", exception.panel, exception.path, "-", "-", "exception",
                              "excuses no fault of kind " + exception.kind + " (" + exception.place + ")"});
    return faults;
}

}  // namespace playtest
