#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "config/TextHelpers.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/FieldCodecs.hpp"

namespace zorbly {

class PanelMover;

/// Where a queued move-in stands: waiting for its countdown, or started and kept for its entry time.
enum class PanelMovement : std::int32_t { moveIn = 0, movingIn = 1, none = 2 };

/// One queued move-in request.
struct PanelAction {
    engine::KeptText panelName;  // the few panels' names are kept once, for the many actions
    PanelMovement movement = PanelMovement::moveIn;
    float countdown = 0;  // seconds
};

/// Panels shown together as a set, one `moveInInterval` apart, in banner slots counting down.
struct PanelGroup {
    std::string name;
    std::vector<std::string> panels;
    float moveInInterval = 0.1f;  // seconds
    int positionIndexStart = 1;

    static void describe(engine::Type<PanelGroup>& type);
};

/// A panel's hook for the autoplayer: one scripted step on its panel, true when it acted.
class PanelAutoplayer : public engine::Component {
public:
    virtual bool handleAutoPlayer() { return false; }

    static void describe(engine::Type<PanelAutoplayer>& type);
};

/// The registry of every panel of the interface: finds them by name whatever the case, queues
/// move-ins and plays them frame by frame, moves panels out singly or all at once.
class PanelHelper : public engine::Component {
public:
    std::vector<PanelGroup> groups;
    std::vector<engine::Ref<PanelMover>> myPanels;  // stacking order
    std::vector<PanelAction> panelMovementQueue;
    bool hasBooted = false;
    /// How often every panel has been moved out at once: a screen's delayed step compares it with
    /// the count when the screen came up, and stays away once the player has left that screen.
    int screenChanges = 0;

    static void describe(engine::Type<PanelHelper>& type);
    /// The registry the game uses: the booted one, else the scene's first.
    static PanelHelper* instance();

    void bootstrap();
    PanelMover* panelWithName(std::string_view name) const;
    /// Whether the panel is in; false for a name that names no panel.
    bool panelIsShowing(std::string_view name) const;
    void moveInPanelWithName(std::string_view name, float delay);
    void moveOutPanelWithName(std::string_view name);
    void moveOutAll();
    int panelIndex(const PanelMover& panel) const;
    const PanelGroup* groupWithName(std::string_view name) const;
    void moveInGroupWithName(const std::string& name);
    void parkAll();
    void showAll();
    bool handleAutoPlay();

    void update() override;

private:
    void collectPanels(engine::SceneObject& parent, std::vector<PanelMover*>& out) const;
    void bootPanel(PanelMover& panel, int position);
    void process(PanelAction& action, std::vector<std::size_t>& done, std::size_t position);
    void forEachPanelBeneath(const std::function<void(PanelMover&)>& act) const;

    // Lower-cased names, looked up in any case without building a key.
    std::unordered_map<std::string, engine::Ref<PanelMover>, text::CaseInsensitiveHash,
                       text::CaseInsensitiveEqual>
        panelMap_;
    std::vector<std::size_t> finishedActions_;  // a frame's, kept from frame to frame
};

}  // namespace zorbly
