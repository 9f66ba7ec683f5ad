/*
 * Checks that lamp and box values travel between an editor that listens and a device that connects
 * to it, and that they can be saved and read back. Twiddles in the two worlds are matched by
 * identifier, so both scenes use the same ones. Tests change values and press keys on one side,
 * then step that side so its controller can react, and use stepUntil while something has to cross.
 * V switches the editor's stream off and on again, so each test must keep count of its presses.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/input/Input.hpp"
#include "engine/platform/FileSystem.hpp"
#include "engine/render/Light.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "tools/net/HeldPort.hpp"
#include "tools/net/TcpClientConnection.hpp"
#include "tools/tweak/TweakLinkSupport.hpp"
#include "tools/tweak/TwiddleController.hpp"
#include "tools/tweak/Twiddles.hpp"

namespace Tarnwick {
namespace {

using tweak_testing::Side;
using tweak_testing::stepUntil;

/// A lamp and a box with their twiddles, an input to press keys on, and the controller.
struct TwiddleScene {
    TwiddleScene(Side& side, int port) : side(side), input(std::make_shared<engine::Input>()) {
        side.inside([&](engine::World& w) {
            w.addSystem(input);
            lamp = &w.createObject("Lamp").addComponent<engine::Light>();
            lamp->sceneObject().addComponent<TwiddleLight>().identifier = "lamp";
            box = &w.createObject("Box");
            box->addComponent<TwiddleTransform>().identifier = "box";
            // The controller comes last because addController also steps the world: the twiddles
            // and the input must be there in its first frame. The call sits inside another scope
            // of the same world, and opens its own.
            addController(port);
            return 0;
        });
    }
    void addController(int port) {
        side.inside([&](engine::World& w) {
            controller = &w.createObject("Twiddles").addComponent<TwiddleController>();
            // One field for both roles: the port an editor listens on and the port a device
            // connects to. It is set before the step below, so the controller starts with it, and
            // listeningPort() can be read as soon as this returns.
            controller->serverPort = port;
            return 0;
        });
        side.step();
    }
    void removeController() {
        side.inside([&](engine::World& w) {
            w.destroy(controller->sceneObject());
            return 0;
        });
        side.step();
        controller = nullptr;
    }
    // Down and up are given together, before any frame. The side must be stepped afterwards for
    // its controller to see the press.
    void press(engine::Key key) {
        input->events().key(key, true);
        input->events().key(key, false);
    }
    template <class F>
    void change(F f) {
        side.inside([&](engine::World&) {
            f();
            return 0;
        });
    }

    Side& side;
    std::shared_ptr<engine::Input> input;
    engine::Light* lamp = nullptr;
    engine::SceneObject* box = nullptr;
    TwiddleController* controller = nullptr;
};

TEST(TwiddleLink, TheEditorStreamsToTheDeviceAcrossAReconnectAndGarbageIsDropped) {
    // The editor comes back on the same port: it is held, so that nothing else takes it meanwhile.
    testing_net::HeldPort held;
    const int port = held.port();
    Side editor(true), device(false);
    TwiddleScene onEditor(editor, port);
    ASSERT_EQ(onEditor.controller->listeningPort(), port);
    TwiddleScene onDevice(device, port);

    onEditor.change([&] { onEditor.lamp->intensity = 2.5f; });
    EXPECT_TRUE(stepUntil(editor, device, [&] { return onDevice.lamp->intensity == 2.5f; }));
    onEditor.change([&] { onEditor.box->transform().setLocalEulerAngles({0, 90, 0}); });
    // Angles are compared by distance with a small tolerance, since a rotation read back as angles
    // need not match to the last bit.
    EXPECT_TRUE(stepUntil(editor, device, [&] {
        return engine::Vector3::distance(onDevice.box->transform().localEulerAngles(), {0, 90, 0}) < 0.01f;
    }));

    // V pauses the stream.
    onEditor.press(engine::Key::V);
    // The editor takes in the pause before the lamp changes; without this step the 4 could still
    // be streamed. The device's frames then use up what was already sent.
    editor.step();
    device.step(5);
    onEditor.change([&] { onEditor.lamp->intensity = 4; });
    editor.step(5);
    device.step(5);
    EXPECT_EQ(onDevice.lamp->intensity, 2.5f);
    onEditor.press(engine::Key::V);
    EXPECT_TRUE(stepUntil(editor, device, [&] { return onDevice.lamp->intensity == 4; }));

    // Garbage from anyone is dropped; the device keeps its values.
    TcpClientConnection stranger("127.0.0.1", port, false);
    stranger.Start();
    ASSERT_TRUE(stepUntil(editor, device, [&] { return stranger.IsConnected(); }));
    onEditor.press(engine::Key::V);  // pause, so the editor's own values do not hide what arrives
    editor.step();
    // The count also rises for texts that turn out to be useless, so it tells when the garbage has
    // arrived, while updatedCount tells whether anything was applied.
    const int before = onEditor.controller->receivedCount();
    stranger.Send(std::string_view("{\"lamp\": [1, 2"));
    ASSERT_TRUE(stepUntil(editor, device, [&] { return onEditor.controller->receivedCount() > before; }));
    editor.step();
    EXPECT_EQ(onEditor.controller->updatedCount(), 0);
    // This one is well-formed JSON, unlike the text before. If it were applied, the lamp would go
    // from 4 to 1.
    stranger.Send(std::string_view(
        "{\"type\":\"Dictionary\",\"items\":{\"lamp\":{\"type\":\"Float\",\"data\":\"1\"}}}"));
    ASSERT_TRUE(stepUntil(editor, device, [&] { return onEditor.controller->receivedCount() > before + 1; }));
    editor.step();
    EXPECT_EQ(onEditor.lamp->intensity, 4) << "a record where a set belongs applies nothing";
    stranger.Stop();
    onEditor.press(engine::Key::V);

    // The editor goes and comes back on the same port; the device connects again by itself.
    onEditor.removeController();
    // Set while the editor has no controller, so the new one has to take the 6 from the lamp
    // itself.
    onEditor.change([&] { onEditor.lamp->intensity = 6; });
    onEditor.addController(port);
    ASSERT_EQ(onEditor.controller->listeningPort(), port);
    EXPECT_TRUE(stepUntil(editor, device, [&] { return onDevice.lamp->intensity == 6; }));
}

TEST(TwiddleLink, AskedForItsValuesTheDeviceSendsThemBack) {
    Side editor(true), device(false);
    TwiddleScene onEditor(editor, 0);
    // The editor's scene must exist first: it listens on a port the system chose, and the device
    // needs that number.
    TwiddleScene onDevice(device, onEditor.controller->listeningPort());
    ASSERT_TRUE(stepUntil(editor, device, [&] { return onDevice.controller->isConnected(); }));
    ASSERT_TRUE(stepUntil(editor, device, [&] { return onDevice.controller->receivedCount() > 0; }));

    onEditor.press(engine::Key::V);  // stop streaming, and let what is on its way arrive
    // Twenty rounds of 5 ms give at least 100 ms of real time. A streamed value that arrived after
    // the change below would overwrite the 9 before it is asked for.
    for (int i = 0; i < 20; ++i) {
        editor.step();
        device.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    onDevice.change([&] { onDevice.lamp->intensity = 9; });
    onEditor.press(engine::Key::C);
    // The editor's own lamp was never set to 9, so the value can only have come from the device.
    EXPECT_TRUE(stepUntil(editor, device, [&] { return onEditor.lamp->intensity == 9; }));
}

TEST(TwiddleLink, OnlyTheNewestTextOfAFrameIsAppliedAndASaveComesBackAtTheNextStart) {
    Side editor(true);
    TwiddleScene scene(editor, 0);
    scene.controller->networkingEnabled = false;
    scene.change([&] {
        scene.controller->FromJson("not json");
        EXPECT_EQ(scene.controller->updatedCount(), 0);
        scene.lamp->intensity = 7;
        // The key is acted on in the step below, so the file holds the 7 set just before.
        scene.press(engine::Key::S);
        return 0;
    });
    editor.step();
    const std::string plain = editor.world->platform().dataFolder + "/transforms.txt";
    ASSERT_TRUE(editor.world->platform().files->exists(plain));
    int stamped = 0;
    // One save writes a plain file and a stamped copy. The underscore in the prefix keeps
    // transforms.txt itself out of the count.
    for (const std::string& name : editor.world->platform().files->list(editor.world->platform().dataFolder))
        stamped += name.starts_with("transforms_") && name.ends_with(".txt");
    EXPECT_EQ(stamped, 1);

    // Moves the lamp away from the saved value, so that a 7 afterwards must come from the file.
    // addController steps once, and that frame is enough to apply it.
    scene.change([&] { scene.lamp->intensity = 1; });
    scene.removeController();
    scene.addController(0);
    EXPECT_EQ(scene.lamp->intensity, 7) << "the plain file is applied at the start";
}

}  // namespace
}  // namespace Tarnwick
