/*
 * Sends messages to objects by operation name and checks, through the lines the speakers write
 * into the journal, who heard them, in what order and with what argument. Two component classes
 * register their operations in describe, which is what makes the names reachable. The last tests
 * raise event lists, which combine wired calls naming an operation with listeners tied to an owner
 * object.
 */
#include <gtest/gtest.h>

#include "engine/scene/Events.hpp"
#include "engine/scene/Probe.hpp"
#include "support/WorldFixture.hpp"

namespace scene_tests {
namespace {

using engine::SceneObject;
using engine::Value;
using ::testing::ElementsAre;

class MessageSpeaker : public engine::Component {
public:
    // The string is the name a message is sent by. A method not listed here, such as say, is not
    // offered to messages.
    static void describe(engine::Type<MessageSpeaker>& type) {
        type.operation<&MessageSpeaker::greet>("greet")
            .operation<&MessageSpeaker::hearNumber>("hearNumber")
            .operation<&MessageSpeaker::hearText>("hearText")
            .operation<&MessageSpeaker::hearObject>("hearObject");
    }
    // Registered once through a pointer to this member; calling through such a pointer dispatches
    // virtually, so a derived override runs without being registered again.
    virtual void greet() { say("greet"); }
    void hearNumber(int n) { say("number " + std::to_string(n)); }
    void hearText(std::string text) { say("text '" + text + "'"); }
    void hearObject(engine::Ref<SceneObject> object) { say("object " + (object ? object->name() : "none")); }

protected:
    // Writes the object's name before the text, so a line such as "root greet" tells which object
    // heard the message.
    void say(const std::string& what) { journal().lines.push_back(sceneObject().name() + " " + what); }
};

// Registers nothing of its own but an override and one more operation: the rest is inherited.
class LoudMessageSpeaker final : public MessageSpeaker {
public:
    static void describe(engine::Type<LoudMessageSpeaker>& type) {
        type.operation<&LoudMessageSpeaker::shout>("shout");
    }
    void greet() override { say("GREET"); }
    // The cast drops the fraction, so 11.0 is written as "shout 11".
    void shout(float volume) { say("shout " + std::to_string(static_cast<int>(volume))); }
};

ENGINE_REGISTER(MessageSpeaker);
ENGINE_REGISTER(LoudMessageSpeaker);

class Messages : public testing_support::WorldFixture {
protected:
    // Gives back the object, not the component, since messages are addressed to objects. The
    // parent is optional, and loud chooses the derived class.
    SceneObject& speaker(const std::string& name, engine::Transform* parent = nullptr, bool loud = false) {
        SceneObject& object = world().createObject(name, parent);
        if (loud)
            object.addComponent<LoudMessageSpeaker>();
        else
            object.addComponent<MessageSpeaker>();
        return object;
    }
};

TEST_F(Messages, ReachEveryComponentInOrderWithInheritedAndVirtualOperations) {
    SceneObject& object = speaker("o");
    object.addComponent<LoudMessageSpeaker>();
    object.addComponent<Probe>();
    // Drops what the probe wrote when it was added, leaving just the lines caused by messages.
    journal().lines.clear();
    object.sendMessage("greet");
    object.sendMessage("shout", 11.0f);
    // No component has this operation: nothing is written and the send goes by quietly.
    object.sendMessage("noSuchOperation");
    EXPECT_THAT(journal().lines, ElementsAre("o greet", "o GREET", "o shout 11"));
}

// The operation is still called when the argument does not fit, with the empty value of its
// parameter: 0 for a number, '' for a text, none for an object.
TEST_F(Messages, ArgumentsOfTheWrongKindReadAsNone) {
    SceneObject& object = speaker("o");
    SceneObject& other = world().createObject("other");
    object.sendMessage("hearNumber", 7);
    object.sendMessage("hearNumber", "seven");
    object.sendMessage("hearText", "seven");
    object.sendMessage("hearText", 7);
    object.sendMessage("hearObject", Value(&other));
    object.sendMessage("hearObject", 1.5f);
    EXPECT_THAT(journal().lines, ElementsAre("o number 7", "o number 0", "o text 'seven'", "o text ''",
                                             "o object other", "o object none"));
}

TEST_F(Messages, TheAddressedObjectHearsEvenInactiveButABroadcastSkipsInactiveDescendants) {
    SceneObject& root = speaker("root");
    SceneObject& awake = speaker("awake", &root.transform());
    speaker("deep", &awake.transform());
    speaker("asleep", &root.transform()).setActive(false);
    // Child 1 is "asleep", the second one made under root; the order of the speakers above matters
    // here.
    SceneObject& below = speaker("belowAsleep", &root.transform().child(1));
    below.sendMessage("greet");
    // With root inactive its descendants are inactive too, so this broadcast is heard by root
    // alone; the next one reaches awake and deep but not the branch under asleep.
    root.setActive(false);
    root.broadcastMessage("greet");
    root.setActive(true);
    root.broadcastMessage("greet");
    EXPECT_THAT(journal().lines,
                ElementsAre("belowAsleep greet", "root greet", "root greet", "awake greet", "deep greet"));
}

TEST_F(Messages, AnUpwardMessageGoesToTheAncestors) {
    SceneObject& root = speaker("root", nullptr, true);
    // Has no speaker of its own: the message has to pass through it to reach root.
    SceneObject& middle = world().createObject("middle", &root.transform());
    SceneObject& leaf = speaker("leaf", &middle.transform());
    leaf.sendMessageUpwards("greet");
    EXPECT_THAT(journal().lines, ElementsAre("leaf greet", "root GREET"));
}

TEST_F(Messages, AWiredEventCallsItsTargetsInOrderThenItsLiveListeners) {
    SceneObject& first = speaker("first");
    SceneObject& second = speaker("second", nullptr, true);
    SceneObject& owner = world().createObject("owner");
    SceneObject& gone = world().createObject("gone");
    engine::EventList event;
    event.calls().push_back({&second, "LoudMessageSpeaker", "shout", 3.0f});
    // The final true hands on the value raised, so raise(5) gives "number 5", while the call above
    // keeps its stored 3. The component name is left empty here and the operation is still found.
    event.calls().push_back({&first, "", "hearNumber", {}, true});
    event.calls().push_back({&gone, "", "greet"});
    event.addListener(
        &owner, [](const Value& v) { journal().lines.push_back("listener " + std::to_string(v.asInt())); });
    event.addListener(&gone, [](const Value&) { journal().lines.push_back("gone listener"); });
    // Destroyed after wiring and before raising, so both its wired call and its listener must be
    // skipped.
    world().destroyImmediate(gone);
    event.raise(5);
    EXPECT_THAT(journal().lines, ElementsAre("second shout 3", "first number 5", "listener 5"));
}

TEST_F(Messages, ListenersMayBeRemovedWhileTheEventIsRaised) {
    SceneObject& a = world().createObject("a");
    SceneObject& b = world().createObject("b");
    engine::EventList event;
    // The listener changes the list while it is being walked: b's listener is removed before its
    // turn, and the one added must not run within the same raise.
    event.addListener(&a, [&](const Value&) {
        journal().lines.push_back("a");
        event.removeListeners(b);
        event.addListener(&a, [](const Value&) { journal().lines.push_back("added"); });
    });
    event.addListener(&b, [](const Value&) { journal().lines.push_back("b"); });
    event.raise();
    // Takes away both listeners held under a, the first and the one added during the raise, so
    // raising again writes nothing.
    event.removeListeners(a);
    event.raise();
    EXPECT_THAT(journal().lines, ElementsAre("a"));
    engine::EventList copy = event;
    EXPECT_TRUE(copy.empty()) << "a copy carries only the wired calls";
}

}  // namespace
}  // namespace scene_tests
