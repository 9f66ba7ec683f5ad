/*
 * Runs an editor world and a device world in one process and checks how box positions and saved
 * settings pass between them over a network link. Both worlds get the same rig and box, so a node
 * on one side has its counterpart on the other. Neither world moves by itself: a test steps one
 * side alone when only that side should progress, and both through stepUntil while data has to
 * cross. Where the port is 0, the device must be built and stepped first, because its real port is
 * known only once its link listens.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/platform/FileSystem.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "toolkit/tweak/NetworkSettingsEncoders.hpp"
#include "tools/net/HeldPort.hpp"
#include "tools/net/TcpClientConnection.hpp"
#include "tools/tweak/NetworkSettingsController.hpp"
#include "tools/tweak/TweakLinkSupport.hpp"

namespace Tarnwick {
namespace {

using tweak_testing::Side;
using tweak_testing::stepUntil;

/// The same little scene on both machines: a box under a rig, and the link.
struct SettingsScene {
    explicit SettingsScene(Side& side, int port) : side(side) {
        side.inside([&](engine::World& w) {
            auto& rig = w.createObject("Rig");
            box = &w.createObject("Box", &rig.transform());
            node = &box->addComponent<NetworkSettingsTransformEncoder>();
            addLink(port);
            return 0;
        });
    }
    // Makes only the link object; the box keeps its position and its encoder. A test can therefore
    // drop and renew the link while the scene's values live on.
    void addLink(int port) {
        side.inside([&](engine::World& w) {
            link = &w.createObject("Link").addComponent<NetworkSettingsController>();
            link->targetPort = port;
            return 0;
        });
    }
    void removeLink() {
        side.inside([&](engine::World& w) {
            w.destroy(link->sceneObject());
            return 0;
        });
        // A frame passes between the destruction and whatever the test does next, so a link made
        // by addLink never shares a frame with the one it replaces.
        side.step();
        link = nullptr;
    }
    engine::Vector3 position() const { return box->transform().localPosition(); }
    void move(engine::Vector3 to) {
        side.inside([&](engine::World&) {
            box->transform().setLocalPosition(to);
            return 0;
        });
    }

    // Held by reference, so the Side must be declared before the scene and outlive it.
    Side& side;
    engine::SceneObject* box = nullptr;
    NetworkSettingsTransformEncoder* node = nullptr;
    NetworkSettingsController* link = nullptr;
};

TEST(SettingsLink, EditorChangesReachTheDeviceAcrossAReconnect) {
    // The device's link comes back on the same port: it is held, so that nothing else takes it
    // while the link is gone (the editor's client, retrying, might otherwise meet itself there).
    testing_net::HeldPort held;
    const int port = held.port();
    Side device(false), editor(true);
    SettingsScene onDevice(device, port);
    device.step(62);  // the link starts a second after the component
    ASSERT_TRUE(onDevice.link->hasStarted());
    ASSERT_EQ(onDevice.link->listeningPort(), port);

    SettingsScene onEditor(editor, port);
    onEditor.move({1, 2, 3});  // changed before the connection stands
    EXPECT_TRUE(stepUntil(editor, device, [&] { return onDevice.position() == engine::Vector3(1, 2, 3); }));

    onEditor.move({4, 5, 6});
    EXPECT_TRUE(stepUntil(editor, device, [&] { return onDevice.position() == engine::Vector3(4, 5, 6); }));

    // The device's link goes and comes back on the same port; the editor connects again.
    onDevice.removeLink();
    // The device has no link now, so its box stays at (4, 5, 6) while the editor's frames run with
    // the change unsent.
    onEditor.move({7, 8, 9});
    editor.step(5);
    onDevice.addLink(port);
    device.step(62);
    ASSERT_EQ(onDevice.link->listeningPort(), port);
    EXPECT_TRUE(stepUntil(editor, device, [&] { return onDevice.position() == engine::Vector3(7, 8, 9); }))
        << "a change made while disconnected is sent once connected again";
}

TEST(SettingsLink, GarbageIsDroppedAndTheLinkGoesOn) {
    Side device(false), editor(true);
    // Port 0 lets the system choose a free port; listeningPort() gives the real one once the link
    // has started.
    SettingsScene onDevice(device, 0);
    device.step(62);
    const int port = onDevice.link->listeningPort();

    TcpClientConnection stranger("127.0.0.1", port, false);
    stranger.Start();
    ASSERT_TRUE(stepUntil(device, editor, [&] { return stranger.IsConnected(); }));
    // The escape \x02 ends before the 'g', which is no hex digit, so two raw bytes stand before
    // the text.
    stranger.Send(std::string_view("\x01\x02garbage that names a type System.Object"));
    NodeData evil{"Rig\\Box\\:Transform", {{"x", true}}};  // the right node, a value of the wrong kind
    stranger.Send(SettingsCodec::encode(std::vector<NodeData>{evil}));
    // Encoded by the right codec, but a plain string where the message before it held a list of
    // nodes.
    stranger.Send(SettingsCodec::encode(std::string("Quit")));
    device.step(30);
    EXPECT_EQ(onDevice.position(), engine::Vector3(0, 0, 0));
    EXPECT_TRUE(onDevice.link) << "still listening";

    // An editor that connects to the same port and gets its move through shows that the link still
    // works after the three bad messages.
    SettingsScene onEditor(editor, port);
    onEditor.move({1, 1, 1});
    EXPECT_TRUE(stepUntil(editor, device, [&] { return onDevice.position() == engine::Vector3(1, 1, 1); }));
}

TEST(SettingsLink, SavingInTheEditorMakesTheDeviceSaveItsOwnValuesWhichComeBackAtItsNextStart) {
    Side device(false), editor(true);
    SettingsScene onDevice(device, 0);
    device.step(62);
    const int port = onDevice.link->listeningPort();
    SettingsScene onEditor(editor, port);
    onEditor.move({2, 0, 0});
    ASSERT_TRUE(stepUntil(editor, device, [&] { return onDevice.position() == engine::Vector3(2, 0, 0); }));

    onDevice.move({3, 0, 0});  // the device's own value, which its file keeps
    // Only the editor's link is told to save. The device's file can appear only because the
    // request crossed the link, hence the wait that steps both sides.
    editor.inside([&](engine::World&) {
        onEditor.link->SaveToDisk();
        return 0;
    });
    const std::string devicePath = device.world->platform().dataFolder + "/NetworkSettings.data";
    ASSERT_TRUE(
        stepUntil(editor, device, [&] { return device.world->platform().files->exists(devicePath); }));
    EXPECT_TRUE(editor.world->platform().files->exists(editor.world->platform().dataFolder +
                                                       "/NetworkSettings.data"));

    // A new scene on the device reads its file when the link starts.
    onDevice.removeLink();
    // The box is put back to zero while no link exists and the editor is not stepped again, so the
    // 3 expected below can come only from the device's file. Had the device stored the editor's
    // value, it would be 2.
    onDevice.move({0, 0, 0});
    onDevice.addLink(0);
    device.step(62);
    EXPECT_EQ(onDevice.position(), engine::Vector3(3, 0, 0));
}

TEST(SettingsLink, AnUnattendedDeviceEndsItsLinkUnlessToldToListenOn) {
    Side device(false), other(false);
    SettingsScene quiet(device, 0), patient(other, 0);
    // The limits are set before the first step, so they are in place when the links start.
    quiet.link->stopAfterSecondsIfNoConnection = 0.2f;
    patient.link->stopAfterSecondsIfNoConnection = 0.2f;
    patient.link->neverStopListening = true;
    device.step(62);
    other.step(62);
    NetworkSettingsController* patientLink = patient.link;
    // 300 ms of real time outlast the 0.2 s limit; the two frames after it let each controller act
    // on that.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    device.step(2);
    other.step(2);
    // The world is searched instead of reading quiet.link: that raw pointer is not cleared when a
    // link ends itself.
    EXPECT_EQ(device.inside([](engine::World& w) { return w.findObjectOfType<NetworkSettingsController>(); }),
              nullptr);
    EXPECT_EQ(other.inside([](engine::World& w) { return w.findObjectOfType<NetworkSettingsController>(); }),
              patientLink);
}

TEST(SettingsLink, NothingIsSentWhileDisconnectedAndTheChangeWaits) {
    Side editor(true);
    SettingsScene onEditor(editor, 1);  // nothing listens on port 1
    editor.step(62);
    onEditor.move({5, 0, 0});
    // Both ways of sending are called outright, since without a connection neither may mark the
    // change as sent. If one did, the editor would forget the move and the device would never get
    // it.
    editor.inside([&](engine::World&) {
        onEditor.link->SendAllNodes();
        onEditor.link->SendNodeData(false);
        return 0;
    });
    EXPECT_TRUE(onEditor.node->HasUpdated()) << "the change is still to be sent";
    EXPECT_TRUE(onEditor.link->requiresSend());
}

}  // namespace
}  // namespace Tarnwick
