#pragma once
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/Component.hpp"
#include "toolkit/input/VVUserInput.hpp"

namespace Tarnwick {

/// A widget that wants tracked inputs: the layer it lives on, its priority for an input, its height.
class VVGUITouchReceiver {
public:
    virtual ~VVGUITouchReceiver() = default;
    virtual VVGUIInputLayer GetInputLayer() = 0;
    virtual VVGUIPriority GetPriorityForTouch(VVUserInput& input) = 0;
    virtual float GetHeight() = 0;
};

/// Which of the widgets interested in one input owns it: the highest priority, then the smallest
/// height, then the earliest registration, among those whose layer is active.
class VVGUITouch {
public:
    explicit VVGUITouch(VVUserInput& touch) : Touch(&touch) {}

    VVUserInput* Touch;
    std::vector<VVGUITouchReceiver*> receivers;

    void Add(VVGUITouchReceiver* receiver);
    void Remove(VVGUITouchReceiver* receiver);
    bool IsTopReceiver(VVGUITouchReceiver* receiver);

    /// Restricts input to one layer (All lifts the restriction; AlwaysOn is always active).
    static void RestrictInputToLayer(VVGUIInputLayer layer);
    static bool IsInputLayerActive(VVGUIInputLayer layer);
    static VVGUIInputLayer RestrictedLayer();
    /// Saves the restriction and restricts to the layer.
    static void PushInputLayer(VVGUIInputLayer layer);
    /// Restores the earliest saved restriction still held: first in, first out.
    static void PopInputLayer();
};

/// Keeps one arbitration record per tracked input, made on first use and dropped after the frame
/// in which its input ended.
class VVGUIInput : public engine::Component {
public:
    static void describe(engine::Type<VVGUIInput>& type);
    void lateUpdate() override;

    static VVGUITouch& GetGUITouch(VVUserInput& input);
    static void Forget(VVUserInput& input);
    static std::size_t Count();
};

}  // namespace Tarnwick
