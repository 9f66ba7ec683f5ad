// A seeded storm of callbacks that activate, deactivate, re-parent, copy, destroy and stop one
// another, checked against the rules of a component's life.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>

#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "support/WorldFixture.hpp"

namespace scene_tests {
namespace {

using engine::Ref;
using engine::Routine;
using engine::SceneObject;

// What each storm component has been through, kept apart from it so that it outlives it.
struct Life {
    bool awoken = false;
    bool started = false;
    // The one flag that goes back to false; the other three, once set, stay set.
    bool enabled = false;
    bool destroyed = false;
};

// The choices of the storm all draw from this one engine, so adding, dropping or reordering a draw
// changes what follows under the same seed.
struct Storm {
    std::mt19937 random;
    // Indexed by serial_, one entry for each StormActor constructed, and never shrunk. A new actor
    // may move the entries, so no reference from life() may be held across act().
    std::vector<Life> lives;
    std::vector<Ref<SceneObject>> objects;
    std::vector<std::string> violations;
    int thrown = 0;
    int actions = 0;

    // Gives 0 to n - 1, and 0 when n is 0 or less, a range the distribution does not accept.
    int below(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(random); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random) < p; }
    // Drops the references to destroyed objects before drawing, so that the index falls on a
    // living one; null once none is left.
    SceneObject* anyObject() {
        std::erase_if(objects, [](const Ref<SceneObject>& ref) { return ref.isNone(); });
        return objects.empty() ? nullptr : objects[below(static_cast<int>(objects.size()))].get();
    }
};

engine::PerWorld<Storm> storm;

class StormActor final : public engine::Component {
public:
    StormActor() : serial_(static_cast<int>(storm->lives.size())) { storm->lives.emplace_back(); }

    static void describe(engine::Type<StormActor>& type) { type.operation<&StormActor::onTimer>("onTimer"); }

    void awake() override {
        expect(!life().awoken, "awake twice");
        // Set before act(), which may throw or set off further callbacks on this same component;
        // those must find the flag already up.
        life().awoken = true;
        act();
    }
    void onEnable() override {
        expect(life().awoken && !life().enabled && isActiveAndEnabled(), "onEnable out of turn");
        life().enabled = true;
        act();
    }
    void start() override {
        expect(life().enabled && !life().started, "start out of turn");
        life().started = true;
        act();
    }
    void update() override {
        expect(life().started && life().enabled && isActiveAndEnabled(), "update out of turn");
        act();
    }
    void lateUpdate() override { update(); }
    void onDisable() override {
        expect(life().enabled, "onDisable without onEnable");
        // Cleared before act(), since an action may destroy this component at once and onDestroy
        // expects it to be disabled.
        life().enabled = false;
        act();
    }
    void onDestroy() override {
        expect(life().awoken && !life().enabled, "onDestroy out of turn");
        life().destroyed = true;
        act();
    }
    void onTimer() {
        // A timer may come to an inactive object, so the check in expect() for a destroyed
        // component is the one that counts here.
        expect(true, "timer");
        act();
    }

private:
    Life& life() { return storm->lives[static_cast<std::size_t>(serial_)]; }
    void expect(bool holds, const char* rule) {
        // Looked at first, so a late callback is reported as such even when its own rule holds.
        // onDestroy raises the flag after its check, so a second onDestroy lands here too.
        if (!isAlive() || life().destroyed)
            storm->violations.push_back(std::string("a callback after destruction: ") + rule);
        else if (!holds)
            storm->violations.push_back(rule);
    }

    // The loop has no end of its own: the routine lasts until something stops it or an exception
    // leaves act().
    Routine wander() {
        for (;;) {
            switch (storm->below(3)) {
                case 0:
                    co_await engine::nextFrame();
                    break;
                case 1:
                    co_await engine::seconds(storm->below(4) / 30.0);
                    break;
                default:
                    co_await engine::endOfFrame();
                    break;
            }
            expect(sceneObject().isActiveInHierarchy(), "a routine step on an inactive host");
            act();
        }
    }

    void act();
    void actOn(SceneObject& object);

    int serial_;
};

ENGINE_REGISTER(StormActor);

// Tested before a copy or an addition, so it can be overshot: at 149 a copied tree with 30 actors
// still goes through and brings about 179.
constexpr std::size_t populationLimit = 150;

// Storm components that get callbacks: a storm that has put most of them to sleep is fed anew.
std::size_t awake(engine::World& world) {
    const auto all = world.componentsMatching(typeid(StormActor), &engine::detail::isComponentOf<StormActor>);
    return static_cast<std::size_t>(std::count_if(
        all.begin(), all.end(), [](const engine::Component* c) { return c->isActiveAndEnabled(); }));
}

// Storm components alive in the scene: copies of trees multiply them.
std::size_t population(engine::World& world) {
    return world.componentsMatching(typeid(StormActor), &engine::detail::isComponentOf<StormActor>).size();
}

void StormActor::act() {
    Storm& s = *storm;
    // About one callback in three goes on. An action can set off more callbacks on the spot, which
    // draw here again, so a higher chance makes the chains longer.
    if (!s.chance(0.35)) return;
    ++s.actions;
    if (s.chance(0.01)) {
        // Counted before the throw, as the test expects as many caught failures as this says.
        ++s.thrown;
        throw std::runtime_error("thrown on purpose");
    }
    if (SceneObject* object = s.anyObject()) actOn(*object);
}

// The object may be this actor's own or one above it, so an action may disable or destroy the
// component that is running. Nothing after the switch may use this actor's members.
void StormActor::actOn(SceneObject& object) {
    Storm& s = *storm;
    engine::World& w = world();
    StormActor* actor = object.getComponent<StormActor>();
    switch (s.below(12)) {
        case 0:
            object.setActive(!object.isActive());
            break;
        case 1:
            if (s.chance(0.5)) w.destroy(object);
            break;
        case 2:
            if (s.chance(0.3)) w.destroyImmediate(object);
            break;
        case 3:
            if (actor) w.destroyImmediate(*actor);
            break;
        case 4:
            if (population(w) < populationLimit) {
                SceneObject* parent = s.chance(0.5) ? s.anyObject() : nullptr;
                s.objects.emplace_back(&w.instantiate(object, parent ? &parent->transform() : nullptr));
            }
            break;
        case 5: {
            SceneObject* parent = s.chance(0.7) ? s.anyObject() : nullptr;
            // A parent that lies beneath the object would close a loop in the tree; such a draw
            // changes nothing.
            if (!parent || !parent->transform().isChildOf(object.transform()))
                object.transform().setParent(parent ? &parent->transform() : nullptr, s.chance(0.5));
            break;
        }
        case 6:
            if (actor) actor->startRoutine(actor->wander());
            break;
        case 7:
            // Half of these draws stop this actor's own routines, perhaps the very one that is
            // running act().
            if (actor) s.chance(0.5) ? actor->stopAllRoutines() : stopAllRoutines();
            break;
        case 8:
            if (actor) actor->setEnabled(!actor->enabled());
            break;
        case 9:
            if (actor) actor->invoke("onTimer", s.below(3) / 60.0);
            break;
        case 10:
            object.broadcastMessage("onTimer");
            break;
        default:
            if (population(w) < populationLimit) object.addComponent<StormActor>();
            break;
    }
}

class Storms : public testing_support::WorldFixture, public ::testing::WithParamInterface<unsigned> {};

TEST_P(Storms, KeepEveryRuleOfAComponentsLife) {
    // Must come before the first object, whose awake already draws.
    storm->random.seed(GetParam());
    for (int i = 0; i < 40; ++i) {
        SceneObject* parent = i % 3 == 0 ? nullptr : storm->anyObject();
        SceneObject& object =
            world().createObject("storm" + std::to_string(i), parent ? &parent->transform() : nullptr);
        object.addComponent<StormActor>();
        storm->objects.emplace_back(&object);
    }
    for (int frame = 0; frame < 400; ++frame) {
        step();
        if (awake(world()) < 20) {
            SceneObject& object = world().createObject("fresh");
            object.addComponent<StormActor>();
            storm->objects.emplace_back(&object);
        }
    }
    world().quit();
    // Without enough actions an empty list of violations would prove nothing.
    EXPECT_GT(storm->actions, 2000);
    EXPECT_TRUE(storm->violations.empty())
        << storm->violations.size() << " broken, first: " << storm->violations[0];
    for (const Life& life : storm->lives) {
        // Holds too for an actor that never woke: both flags are then false.
        EXPECT_EQ(life.awoken, life.destroyed) << "every woken component is destroyed once at the end";
        EXPECT_FALSE(life.enabled);
    }
    expectFailures(storm->thrown);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Storms, ::testing::Values(1u, 2u, 3u, 4u));

}  // namespace
}  // namespace scene_tests
