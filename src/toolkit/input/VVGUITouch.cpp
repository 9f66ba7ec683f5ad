/*
 * Decides which of several widgets owns an input and which input layer is active. The restriction,
 * its saved values and the records are held per world. GetGUITouch makes a record on first
 * request, widgets add themselves to it and then ask IsTopReceiver, and records go once their
 * input is no longer alive.
 */
#include "toolkit/input/VVGUITouch.hpp"

#include <algorithm>

#include "engine/scene/PerWorld.hpp"
#include "engine/scene/Type.hpp"

namespace Tarnwick {

ENGINE_REGISTER(VVGUIInput);

namespace {

struct LayerState {
    VVGUIInputLayer restrictInputToLayer = VVGUIInputLayer::All;
    std::deque<VVGUIInputLayer> inputLayerStack;
    std::map<VVUserInput*, std::unique_ptr<VVGUITouch>> records;
};
const engine::PerWorld<LayerState> state;

}  // namespace

void VVGUITouch::Add(VVGUITouchReceiver* receiver) {
    if (std::find(receivers.begin(), receivers.end(), receiver) == receivers.end())
        receivers.push_back(receiver);
}

void VVGUITouch::Remove(VVGUITouchReceiver* receiver) { std::erase(receivers, receiver); }

// Compares the receiver with the others and fails on the first better one. At equal priority,
// height 1 beats height 2. A receiver that was never added loses a full tie to any registered one.
bool VVGUITouch::IsTopReceiver(VVGUITouchReceiver* receiver) {
    if (!IsInputLayerActive(receiver->GetInputLayer())) return false;
    const VVGUIPriority p = receiver->GetPriorityForTouch(*Touch);
    const float h = receiver->GetHeight();
    bool before = true;  // an equal one registered earlier wins too
    for (VVGUITouchReceiver* other : receivers) {
        if (other == receiver) {
            before = false;
            continue;
        }
        const VVGUIPriority q = other->GetPriorityForTouch(*Touch);
        const float g = other->GetHeight();
        if (q > p || (q == p && (g < h || (before && g == h)))) return false;
    }
    return true;
}

void VVGUITouch::RestrictInputToLayer(VVGUIInputLayer layer) { state->restrictInputToLayer = layer; }
VVGUIInputLayer VVGUITouch::RestrictedLayer() { return state->restrictInputToLayer; }

bool VVGUITouch::IsInputLayerActive(VVGUIInputLayer layer) {
    const VVGUIInputLayer restricted = state->restrictInputToLayer;
    // Under a restriction, a widget whose own layer is All gets no exemption; only the restricted
    // layer and AlwaysOn pass.
    return restricted == VVGUIInputLayer::All || layer == restricted || layer == VVGUIInputLayer::AlwaysOn;
}

void VVGUITouch::PushInputLayer(VVGUIInputLayer layer) {
    state->inputLayerStack.push_back(state->restrictInputToLayer);
    state->restrictInputToLayer = layer;
}

void VVGUITouch::PopInputLayer() {
    LayerState& s = *state;
    if (s.inputLayerStack.empty()) return;
    s.restrictInputToLayer = s.inputLayerStack.front();
    s.inputLayerStack.pop_front();
}

void VVGUIInput::describe(engine::Type<VVGUIInput>&) {}

// The record is held by pointer, so the reference stays valid while other records come and go,
// until this one is dropped.
VVGUITouch& VVGUIInput::GetGUITouch(VVUserInput& input) {
    auto& record = state->records[&input];
    if (!record) record = std::make_unique<VVGUITouch>(input);
    return *record;
}

// Records are keyed by the input's address, so this has to run before the input is destroyed;
// lateUpdate would otherwise call IsAlive on a dead object.
void VVGUIInput::Forget(VVUserInput& input) { state->records.erase(&input); }
std::size_t VVGUIInput::Count() { return state->records.size(); }

void VVGUIInput::lateUpdate() {
    std::erase_if(state->records, [](const auto& entry) { return !entry.first->IsAlive(); });
}

}  // namespace Tarnwick
