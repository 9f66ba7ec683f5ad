/*
 * Gives the probe its working parts: each callback goes through note into the journal and then to
 * the test's hook, and probeOn makes objects whose very first callback already bears their label.
 */
#include "engine/scene/Probe.hpp"

#include <algorithm>

namespace scene_tests {

ENGINE_REGISTER(Probe);

std::vector<std::string> Journal::of(const std::string& label) const {
    std::vector<std::string> out;
    // The colon belongs to the match, so the label "a" does not pick up lines of "ab".
    for (const std::string& line : lines)
        if (line.starts_with(label + ":")) out.push_back(line);
    return out;
}

std::size_t Journal::count(const std::string& line) const {
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

Journal& journal() {
    static engine::PerWorld<Journal> perWorld;
    return perWorld.get();
}

void Probe::describe(engine::Type<Probe>& type) {
    type.field<&Probe::label>("label").field<&Probe::partner>("partner").operation<&Probe::ping>("ping");
}

void Probe::note(const char* event) {
    journal().add(label, event);
    // Runs after the line is written, so a hook can already read it; an empty std::function would
    // throw if called.
    if (hook) hook(*this, event);
}

Probe& probeOn(engine::World& world, const std::string& name, engine::Transform* parent) {
    // Inactive while the label is set, so that even its awake is written under its name.
    engine::SceneObject& object = world.createObject(name, parent);
    // Must come before the component is added, or awake would be written as "probe:awake".
    object.setActive(false);
    Probe& probe = object.addComponent<Probe>();
    probe.label = name;
    object.setActive(true);
    return probe;
}

}  // namespace scene_tests
