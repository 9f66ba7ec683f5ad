#pragma once
// A component that writes each callback it gets into a journal, and lets a test act inside any of
// them.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"

namespace scene_tests {

/// The callbacks seen so far, each as "label:callback".
struct Journal {
    std::vector<std::string> lines;
    void add(const std::string& label, const char* event) { lines.push_back(label + ":" + event); }
    /// The lines that start with `label`.
    std::vector<std::string> of(const std::string& label) const;
    std::size_t count(const std::string& line) const;
};

Journal& journal();

class Probe : public engine::Component {
public:
    std::string label = "probe";
    engine::Ref<engine::SceneObject> partner;
    /// Runs after a callback is written down, with its name.
    std::function<void(Probe&, std::string_view)> hook;

    static void describe(engine::Type<Probe>& type);

    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void fixedUpdate() override { note("fixedUpdate"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("lateUpdate"); }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }
    void onTransformChildrenChanged() override { note("childrenChanged"); }
    void onTransformParentChanged() override { note("parentChanged"); }
    void onApplicationPause(bool paused) override { note(paused ? "paused" : "resumed"); }
    void onApplicationFocus(bool focused) override { note(focused ? "focused" : "unfocused"); }
    void onApplicationQuit() override { note("quit"); }

    void ping() { note("ping"); }

private:
    void note(const char* event);
};

/// Makes a live object with a probe of that label.
Probe& probeOn(engine::World& world, const std::string& name, engine::Transform* parent = nullptr);

}  // namespace scene_tests
