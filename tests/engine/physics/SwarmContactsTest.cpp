// A crowd of colliders moving, turning, changing layers and trigger flags, and leaving and coming
// back, frame after frame: the events the world sends are those of a test of every pair, in the
// order of the colliders' registrations.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Shape.hpp"
#include "engine/scene/World.hpp"
#include "support/WorldFixture.hpp"

namespace engine {
namespace {

struct Heard {
    std::vector<std::string>* log = nullptr;
    void note(const Component& self, const char* what, const Collider& other) const {
        log->push_back(self.sceneObject().name() + " " + what + " " + other.sceneObject().name());
    }
};

/// Hears every step of a contact.
class EveryStep : public Component, public Heard {
public:
    static void describe(Type<EveryStep>&) {}
    void onTriggerEnter(Collider& other) override { note(*this, "enter", other); }
    void onTriggerStay(Collider& other) override { note(*this, "stay", other); }
    void onTriggerExit(Collider& other) override { note(*this, "exit", other); }
};

/// Hears the entering and the leaving only, so that a pass sends no stays at all.
class EnterAndExit : public Component, public Heard {
public:
    static void describe(Type<EnterAndExit>&) {}
    void onTriggerEnter(Collider& other) override { note(*this, "enter", other); }
    void onTriggerExit(Collider& other) override { note(*this, "exit", other); }
};

class SwarmContacts : public testing_support::WorldFixture {
protected:
    struct Body {
        Collider* collider;
        std::uint32_t id = 0;  // its registration while enabled, as the model counts them
        int layer;
    };
    // By the registrations of its two colliders, lower first.
    using Standing = std::map<std::pair<std::uint32_t, std::uint32_t>, std::pair<const Body*, const Body*>>;
    std::vector<std::string> log;
    std::vector<Body> bodies;
    std::uint32_t nextId = 1;
    std::mt19937 random{2024};

    float uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(random); }
    bool chance(float p) { return uniform(0, 1) < p; }

    template <class Listener>
    void populate(int count, Transform& parent) {
        for (int i = 0; i < count; ++i) {
            SceneObject& object = world().createObject("O" + std::to_string(i));
            const int layer = 8 + i % 3;
            object.setLayer(layer);
            object.transform().setPosition({uniform(0, 12), uniform(-0.5f, 0.5f), uniform(0, 12)});
            if (i % 11 == 0) object.transform().setParent(&parent);
            Collider* collider;
            if (i % 4 == 0) {
                auto& box = object.addComponent<BoxCollider>();
                box.setSize({uniform(0.2f, 2), uniform(0.2f, 2), uniform(0.2f, 2)});
                object.transform().setRotation(Quaternion::euler({0, uniform(0, 90), 0}));
                collider = &box;
            } else {
                auto& sphere = object.addComponent<SphereCollider>();
                sphere.setRadius(uniform(0.05f, 0.6f));
                if (i % 7 == 0) sphere.setCenter({0.3f, 0, 0});
                collider = &sphere;
            }
            if (i % 13 == 0) collider->setTrigger(false);
            object.addComponent<Listener>().log = &log;
            bodies.push_back({collider, nextId++, layer});
        }
    }

    // Between frames: most move a little, some stand still, a few turn, grow or shrink, are put
    // under the parent or taken out, are disabled, enabled again, put on another layer or made
    // solid or a trigger.
    void stir(Transform& parent) {
        parent.setPosition(parent.position() + Vector3{uniform(-0.1f, 0.1f), 0, uniform(-0.1f, 0.1f)});
        for (Body& body : bodies) {
            Transform& t = body.collider->transform();
            if (chance(0.7f))
                t.setPosition(t.position() + Vector3{uniform(-0.3f, 0.3f), 0, uniform(-0.3f, 0.3f)});
            if (chance(0.05f)) t.setRotation(Quaternion::euler({0, uniform(0, 90), 0}));
            // A volume kept while only its object moves must grow, shrink and follow a parent.
            if (chance(0.03f)) t.setLocalScale(Vector3::one() * uniform(0.5f, 1.5f));
            if (chance(0.01f)) t.setParent(t.parent() ? nullptr : &parent);
            if (chance(0.02f)) {
                body.collider->setEnabled(!body.collider->enabled());
                body.id = body.collider->enabled() ? nextId++ : 0;
            }
            if (chance(0.01f)) body.collider->sceneObject().setLayer(body.layer = 8 + (body.layer - 7) % 3);
            if (chance(0.01f)) body.collider->setTrigger(!body.collider->isTrigger());
        }
    }

    // The contacts of this moment by a test of every pair, by their registrations.
    Standing standing() {
        Standing pairs;
        Physics& physics = world().physics();
        std::vector<Shape> shapes;
        for (const Body& body : bodies) shapes.push_back(body.collider->shape());
        for (std::size_t i = 0; i < bodies.size(); ++i)
            for (std::size_t j = 0; j < bodies.size(); ++j) {
                const Body &a = bodies[i], &b = bodies[j];
                if (a.id == 0 || b.id == 0 || a.id >= b.id || !physics.layersMeet(a.layer, b.layer)) continue;
                if (!a.collider->isTrigger() && !b.collider->isTrigger()) continue;
                if (overlap(shapes[i], shapes[j])) pairs[{a.id, b.id}] = {&a, &b};
            }
        return pairs;
    }

    static std::string line(const Body& self, const char* what, const Body& other) {
        return self.collider->sceneObject().name() + " " + what + " " + other.collider->sceneObject().name();
    }

    template <class Listener>
    void run(bool staysHeard) {
        Physics& physics = world().physics();
        for (int a = 8; a <= 10; ++a)
            for (int b = 8; b <= 10; ++b) physics.setLayersMeet(a, b, (a + b) % 3 != 1);
        SceneObject& parent = world().createObject("Parent");
        populate<Listener>(240, parent.transform());
        Standing before;
        int events = 0;
        for (int frame = 0; frame < 60; ++frame) {
            log.clear();
            std::vector<std::string> expected;
            if (frame > 0) stir(parent.transform());
            const auto now = standing();
            auto old = before.begin();
            auto fresh = now.begin();
            while (old != before.end() || fresh != now.end()) {
                if (fresh == now.end() || (old != before.end() && old->first < fresh->first)) {
                    // A side hears the leaving while its own collider is enabled as the same party.
                    const auto [a, b] = old->second;
                    if (a->id == old->first.first) expected.push_back(line(*a, "exit", *b));
                    if (b->id == old->first.second) expected.push_back(line(*b, "exit", *a));
                    ++old;
                } else if (old == before.end() || fresh->first < old->first) {
                    expected.push_back(line(*fresh->second.first, "enter", *fresh->second.second));
                    expected.push_back(line(*fresh->second.second, "enter", *fresh->second.first));
                    ++fresh;
                } else {
                    if (staysHeard) {
                        expected.push_back(line(*fresh->second.first, "stay", *fresh->second.second));
                        expected.push_back(line(*fresh->second.second, "stay", *fresh->second.first));
                    }
                    ++old, ++fresh;
                }
            }
            step();
            ASSERT_EQ(log, expected) << "frame " << frame;
            events += static_cast<int>(expected.size());
            before = now;
        }
        EXPECT_GT(events, 2000);  // the crowd is dense enough to be a test
    }
};

TEST_F(SwarmContacts, HearWhatATestOfEveryPairFindsInTheOrderOfRegistration) { run<EveryStep>(true); }
TEST_F(SwarmContacts, HearNoStaysWhenNoClassHandlesThem) { run<EnterAndExit>(false); }

}  // namespace
}  // namespace engine

ENGINE_REGISTER(engine::EveryStep);
ENGINE_REGISTER(engine::EnterAndExit);
