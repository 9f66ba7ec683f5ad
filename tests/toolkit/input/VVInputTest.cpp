/*
 * Feeds raw mouse, finger, key and touch-table events into an input layer and checks the touches
 * it reports and the widgets that react. Events are queued first and show up after the world
 * steps, so tests alternate between sending and stepping. The fixture puts a main camera in front
 * of the origin, with widgets on its axis, so that a press at the screen's centre lands on them.
 * The phone test builds its own world because it needs another device platform. The touch-table
 * test sends UDP datagrams and keeps stepping until they have taken effect.
 */
#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <thread>

#include "engine/input/ActionSet.hpp"
#include "engine/input/Binding.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/Key.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/net/UdpSender.hpp"
#include "support/Eventually.hpp"
#include "support/WorldFixture.hpp"
#include "toolkit/input/VVGUITouch.hpp"
#include "toolkit/input/VVInput.hpp"
#include "toolkit/input/WatchForTaps.hpp"

namespace Tarnwick {

/// A widget that counts what it hears.
class CountingTaps : public WatchForTaps {
public:
    static void describe(engine::Type<CountingTaps>&) {}
    void Clicked() override { ++clicks; }
    void BeganHovering() override { ++hovers; }
    // Read from a field, so a test can move a single widget to another layer.
    VVGUIInputLayer GetInputLayer() override { return layer; }

    int clicks = 0, hovers = 0;
    VVGUIInputLayer layer = VVGUIInputLayer::Default;
};
ENGINE_REGISTER(CountingTaps);

namespace {

using engine::MouseButton;

class VVInputLayer : public testing_support::WorldFixture {
protected:
    // The input system goes into the world before the layer that reads from it. The camera stands
    // ten units back on the z axis and carries the main camera's tag.
    VVInputLayer() {
        world().addSystem(input_);
        auto& eye = world().createObject("Eye");
        eye.setTag("MainCamera");
        eye.addComponent<engine::Camera>();
        eye.transform().setPosition({0, 0, -10});
        layer = &world().createObject("Input").addComponent<VVInput>();
    }
    engine::Vector2 centre() const {
        const engine::Screen& s = engine::Screen::current();
        return {s.width / 2.0f, s.height / 2.0f};
    }
    // The pointer moves before the button goes down, so the touch begins at the centre and not
    // where the pointer was left. Nothing is seen until the next step.
    void press(MouseButton button) {
        input_->events().mouseMoved(centre(), {0, 0});
        input_->events().mouseButton(button, true);
    }
    void release(MouseButton button) { input_->events().mouseButton(button, false); }
    // All widgets share x = 0 and y = 0 and so overlap on the screen; z spaces them out in the
    // scene, while depth is the value that ranks them for a click. The collider gives the touch
    // something to hit.
    CountingTaps& widget(const char* name, float z, float depth) {
        auto& object = world().createObject(name);
        object.transform().setPosition({0, 0, z});
        object.addComponent<engine::BoxCollider>();
        auto& taps = object.addComponent<CountingTaps>();
        taps.guiDepth = depth;
        return taps;
    }

    std::shared_ptr<engine::Input> input_ = std::make_shared<engine::Input>();
    VVInput* layer = nullptr;
};

TEST_F(VVInputLayer, AMouseButtonIsATouchThatBeginsThenUpdatesThenEnds) {
    press(MouseButton::right);
    step();
    ASSERT_EQ(VVInput::GetTouches().size(), 1u);
    // The right button's touch carries id 1.
    VVTouch* touch = VVInput::GetTouch(1);
    ASSERT_TRUE(touch);
    EXPECT_EQ(touch->Type(), VVInputType::Mouse);
    EXPECT_EQ(touch->Phase, InputPhase::Began);
    EXPECT_EQ(VVInput::NewTouches().size(), 1u);
    EXPECT_FALSE(VVInput::InputIsDirty()) << "one update a frame, whoever asks";

    std::vector<InputPhase> heard;
    // Added after the step that began the touch, so the handler hears the update and the end but
    // no beginning.
    touch->TouchUpdated.Add([&](VVTouch& t) { heard.push_back(t.Phase); });
    step();
    EXPECT_EQ(touch->Phase, InputPhase::Updated);
    EXPECT_TRUE(VVInput::NewTouches().empty());
    release(MouseButton::right);
    step();
    EXPECT_EQ(touch->Phase, InputPhase::Ended);
    EXPECT_EQ(heard, (std::vector<InputPhase>{InputPhase::Updated, InputPhase::Ended}));
    // An ended touch stays readable for the frame in which it ended and is gone after the next
    // step.
    step();
    EXPECT_TRUE(VVInput::GetTouches().empty());
    // An index past the end gives null.
    EXPECT_EQ(VVInput::GetTouchByIndex(0), nullptr);

    layer->inputEnabled = false;
    press(MouseButton::left);
    step();
    EXPECT_TRUE(VVInput::GetTouches().empty()) << "a disabled layer answers nothing";
}

TEST_F(VVInputLayer, TheNearerOfTwoEqualWidgetsGetsTheClick) {
    CountingTaps& back = widget("Back", 2, 5);
    // The smaller depth counts as nearer: 1 beats 5.
    CountingTaps& front = widget("Front", 0, 1);
    press(MouseButton::left);
    step();
    EXPECT_EQ(front.hovers, 1);
    EXPECT_EQ(back.hovers, 1) << "both hover when a touch begins on them";
    release(MouseButton::left);
    // The first step sees the release; the second leaves room for the click to be settled between
    // the widgets before the counts are read.
    step(2);
    EXPECT_EQ(front.clicks, 1);
    EXPECT_EQ(back.clicks, 0);
    EXPECT_EQ(front.WatchedTouches(), 0u);

    // Back still lies farther away in z, 2 against 0, so with equal depths the distance in the
    // scene doesn't break the tie.
    back.guiDepth = 1;  // equal now: the one that registered first wins
    press(MouseButton::left);
    step();
    release(MouseButton::left);
    step(2);
    EXPECT_EQ(back.clicks, 1);
    EXPECT_EQ(front.clicks, 1);
}

TEST_F(VVInputLayer, ARestrictedLayerSilencesWidgetsOutsideIt) {
    CountingTaps& plain = widget("Plain", 0, 1);
    CountingTaps& always = widget("Always", 1, 1);
    always.layer = VVGUIInputLayer::AlwaysOn;
    // The plain widget is on the default layer, outside the restriction, so it must not even
    // hover. The other one is on the layer that stays on.
    VVGUITouch::PushInputLayer(VVGUIInputLayer::ConfirmDialog);
    press(MouseButton::left);
    step();
    release(MouseButton::left);
    step(2);
    EXPECT_EQ(plain.hovers + plain.clicks, 0);
    EXPECT_EQ(always.clicks, 1);

    // The first push put All aside and this one puts ConfirmDialog aside. Pops return them in that
    // same order, so All comes back first and ConfirmDialog second, the reverse of what a stack
    // would do.
    VVGUITouch::PushInputLayer(VVGUIInputLayer::Keyboard);
    VVGUITouch::PopInputLayer();
    EXPECT_EQ(VVGUITouch::RestrictedLayer(), VVGUIInputLayer::All) << "first in, first out";
    VVGUITouch::PopInputLayer();
    EXPECT_EQ(VVGUITouch::RestrictedLayer(), VVGUIInputLayer::ConfirmDialog);
}

TEST_F(VVInputLayer, HitsThroughARenderTargetLandOnItsTexture) {
    // A 2 by 2 quad facing the camera from both sides, its texture running 0..1 across it.
    auto mesh = std::make_unique<engine::Mesh>();
    mesh->setVertices({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
    mesh->setUv({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // Two triangles for each face, the second pair wound the other way round, so a ray hits from
    // either side.
    mesh->setTriangles({0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2});
    mesh->recalculateBounds();
    auto& surface = world().createObject("Surface").addComponent<engine::MeshCollider>();
    // The collider gets a bare pointer, and the test keeps the mesh alive for as long as it is
    // used.
    surface.mesh = mesh.get();
    auto& screenCamera = *engine::Camera::main();
    auto& textureCamera = world().createObject("TextureEye").addComponent<engine::Camera>();
    // A hundred units aside, away from the quad and the main camera.
    textureCamera.transform().setLocalPosition({100, 0, -4});

    // The quad runs from -1 to 1, so x = 0.5 becomes (0.5 + 1) / 2 = 0.75 across the texture and y
    // = -0.5 becomes 0.25. Scaled by the screen's size, these are the coordinates expected below.
    const engine::Vector3 onQuad = screenCamera.worldToScreenPoint({0.5f, -0.5f, 0});
    const engine::Vector3 at =
        VVUserInput::PositionThroughRenderTarget(onQuad, screenCamera, surface, textureCamera);
    const engine::Screen& screen = engine::Screen::current();
    EXPECT_NEAR(at.x, 0.75f * screen.width, 1);
    EXPECT_NEAR(at.y, 0.25f * screen.height, 1);
    // The same z as the texture camera's own position.
    EXPECT_EQ(at.z, -4);
    // The quad ends at x = 1, so this point misses it, and a miss answers with the zero vector.
    const engine::Vector3 beside = screenCamera.worldToScreenPoint({3, 0, 0});
    EXPECT_EQ(VVUserInput::PositionThroughRenderTarget(beside, screenCamera, surface, textureCamera),
              engine::Vector3(0, 0, 0));

    // A finger over the quad is over a collider in the texture camera's scene at that point.
    auto& inside = world().createObject("InTexture");
    // Ten units in front of the texture camera, under the very point that the hit was mapped to.
    inside.transform().setPosition(textureCamera.screenToWorldPoint({at.x, at.y, 10}));
    auto& box = inside.addComponent<engine::BoxCollider>();
    VVFingerTouch finger(1, onQuad);
    EXPECT_TRUE(finger.IsOverColliderThroughRenderTarget(screenCamera, surface, textureCamera, box));
    engine::Vector2 uv;
    EXPECT_TRUE(finger.ViewportRaycastThroughRenderTarget(screenCamera, surface, uv));
    EXPECT_NEAR(uv.x, 0.75f, 0.01f);
}

TEST_F(VVInputLayer, CollidersSortByTheirClosestPointsKeepingTies) {
    auto box = [&](const char* name, engine::Vector3 at) {
        auto& object = world().createObject(name);
        object.transform().setPosition(at);
        // Cast to the base type, so that the lists below hold one kind of pointer.
        return static_cast<engine::Collider*>(&object.addComponent<engine::BoxCollider>());
    };
    engine::Collider* far = box("Far", {10, 0, 0});
    engine::Collider* tieA = box("TieA", {0, 3, 0});
    engine::Collider* near = box("Near", {2, 0, 0});
    engine::Collider* tieB = box("TieB", {0, -3, 0});
    // The two tied boxes mirror each other about the origin and are equally far from it. A sort
    // that keeps ties leaves the first before the second, as they stand in this list.
    std::vector<engine::Collider*> colliders{far, tieA, near, tieB};
    VVUserInput::SortCollidersOnDistanceToTransform(colliders, world().createObject("From").transform());
    EXPECT_EQ(colliders, (std::vector<engine::Collider*>{near, tieA, tieB, far}));
}

TEST(VVInputOnAPhone, FingersAreTouchesAndNamedControlsComeFromTheOwnersSet) {
    engine::Platform platform = engine::Platform::forTests();
    platform.device.platform = engine::DevicePlatform::android;
    engine::World world(platform);
    // VVInput's static calls take no world, so this one is made current for the length of the
    // test.
    engine::World::Scope scope(world);
    auto input = std::make_shared<engine::Input>();
    world.addSystem(input);
    auto& layer = world.createObject("Input").addComponent<VVInput>();
    engine::ActionSet actions;
    actions.add("Fire").addBinding(engine::Binding::of(engine::Key::Space));
    layer.actions = &actions;

    input->events().touch(4, engine::TouchPhase::began, {10, 20});
    input->events().key(engine::Key::Space, true);
    world.step();
    ASSERT_EQ(VVInput::GetTouches().size(), 1u);
    EXPECT_EQ(VVInput::GetTouch(4)->Type(), VVInputType::Finger);
    EXPECT_EQ(VVInput::GetTouch(4)->Position, engine::Vector3(10, 20, 0));
    EXPECT_TRUE(VVInput::GetButton("Fire"));
    EXPECT_FALSE(VVInput::GetButton("Jump")) << "no such action";
    // A key is asked for by its own name and needs no action in the set.
    EXPECT_TRUE(VVInput::GetKey("Space"));

    input->events().touch(4, engine::TouchPhase::moved, {30, 20});
    world.step();
    EXPECT_EQ(VVInput::GetTouch(4)->Phase, InputPhase::Updated);
    // From x = 10 to x = 30 with y unchanged gives a delta of (20, 0, 0).
    EXPECT_EQ(VVInput::GetTouch(4)->InputDeltaPosition, engine::Vector3(20, 0, 0));
    input->events().touch(4, engine::TouchPhase::ended, {30, 20});
    world.step();
    EXPECT_EQ(VVInput::GetTouch(4)->Phase, InputPhase::Ended);
    // The move of 20 in between doesn't stop the contact from counting as a tap.
    EXPECT_EQ(VVInput::GetTouch(4)->TapCount, 1);
    world.step();
    EXPECT_EQ(VVInput::NumTouches(), 0);

    // A second tap at once, where the first lifted: a double tap from its first frame on.
    input->events().touch(5, engine::TouchPhase::began, {32, 22});
    world.step();
    // The new finger has another id and lands 2 away on each axis from where the last one lifted,
    // which is near enough for the count to go on.
    EXPECT_EQ(VVInput::GetTouch(5)->TapCount, 2);
    input->events().touch(5, engine::TouchPhase::ended, {32, 22});
    world.step();
    EXPECT_EQ(VVInput::GetTouch(5)->TapCount, 2);
}

// Each string is padded on its own, so the pieces can be joined with plain +. A length that is
// already a multiple of four still grows: the 8 characters of ",sifffff" take 12 bytes, because
// the closing zero needs room.
std::string oscText(std::string_view s) {
    std::string out(s);
    out.push_back('\0');
    while (out.size() % 4) out.push_back('\0');
    return out;
}
std::string oscInt(std::int32_t v) {
    std::string out;
    // Highest byte first, the order OSC uses; floats pass through here as their bit pattern.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xff));
    return out;
}

/// One cursor frame as one bundle: finger 21 at the screen's centre, or no finger.
std::string frame(std::int32_t number, bool fingerDown) {
    std::vector<std::string> parts;
    // The type string and the arguments have to change together: with no finger both the i and the
    // id are left out.
    parts.push_back(oscText("/tuio/2Dcur") + oscText(fingerDown ? ",si" : ",s") + oscText("alive") +
                    (fingerDown ? oscInt(21) : ""));
    if (fingerDown) {
        std::string set = oscText("/tuio/2Dcur") + oscText(",sifffff") + oscText("set") + oscInt(21);
        for (float f : {0.5f, 0.5f, 0.0f, 0.0f, 0.0f}) set += oscInt(std::bit_cast<std::int32_t>(f));
        parts.push_back(set);
    }
    // The frame number goes last, after the messages it completes.
    parts.push_back(oscText("/tuio/2Dcur") + oscText(",si") + oscText("fseq") + oscInt(number));
    std::string bundle = oscText("#bundle") + oscInt(0) + oscInt(1);
    for (const std::string& p : parts) bundle += oscInt(static_cast<std::int32_t>(p.size())) + p;
    return bundle;
}

TEST_F(VVInputLayer, TouchTableFingersTapWidgets) {
    CountingTaps& target = widget("Target", 0, 1);
    // The layer is off while its settings change, so that it picks up the touch table when it is
    // switched on again. Port 0 asks for any free port.
    layer->setEnabled(false);
    layer->useTuio = true;
    layer->tuioPort = 0;
    layer->setEnabled(true);
    ASSERT_TRUE(layer->tuio() && layer->tuio()->Connected());
    UdpSender table("127.0.0.1", layer->tuio()->Port());

    // Touches change in a step, so the wait runs one between its checks; waiting alone would see
    // no change.
    auto stepUntil = [&](const std::function<bool()>& condition) {
        return testing_support::eventually(condition, testing_support::patience, [&] { step(); });
    };
    // Unreadable bytes come first, so the finger that follows also shows that they did no harm.
    table.Send(std::string("garbage on the table's port"));
    table.Send(frame(1, true));
    ASSERT_TRUE(stepUntil([] { return VVInput::GetTouch(21) != nullptr; }));
    EXPECT_EQ(VVInput::GetTouch(21)->Type(), VVInputType::Finger);
    // The table's (0.5, 0.5) is the screen's centre, right over the widget.
    EXPECT_EQ(target.hovers, 1);
    table.Send(frame(2, false));
    // The empty frame lifts the finger, and it is the lift that makes the click.
    ASSERT_TRUE(stepUntil([&] { return target.clicks == 1; }));
    EXPECT_TRUE(stepUntil([] { return VVInput::GetTouches().empty(); }));
}

}  // namespace
}  // namespace Tarnwick
