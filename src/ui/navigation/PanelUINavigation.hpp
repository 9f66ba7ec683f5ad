#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/ui/events/EventHandlers.hpp"
#include "ui/navigation/NavigationMarkers.hpp"

namespace engine::ui {
class Button;
class ScrollRect;
class Selectable;
class Slider;
}  // namespace engine::ui

namespace zorbly {

class BackButton;
class ButtonGuideSettings;
class IScrollPanel;
class PanelMover;

/// Keyboard and gamepad navigation of one panel: the stack of navigable panels (the current one
/// is at its head), the panel's graph of controls with its toggle sets and redirects, and the
/// links of the shared tickets, share and back buttons that sit outside it.
class PanelUINavigation : public engine::Component {
public:
    using Direction = engine::ui::MoveDirection;
    using Control = engine::ui::Selectable;

    static constexpr const char* CURRENT_UI_PANEL_CHANGE_NOTIFICATION = "currentUIPanelWasChanged";
    static constexpr const char* CURRENT_UI_PANEL_MOVED_IN_NOTIFICATION = "currentUIPanelDidMoveIn";

    // Authored.
    engine::Ref<Control> defaultSelectable;
    engine::Ref<engine::SceneObject> externalNavSurrogate;
    std::vector<engine::Ref<engine::SceneObject>> toggleSetParents;
    std::vector<ToggleSet> manualToggleSets;
    float scrollSensitivity = 1;
    float autoScrollDuration = 0.2f;  // seconds
    float sliderIncrements = 0.1f;
    std::vector<engine::Ref<engine::SceneObject>> linkedPanels;
    engine::Ref<engine::ui::ScrollRect> autoScrollRect;
    bool isModalDialog = false;
    bool dontToggleToSameItem = false;
    engine::Ref<engine::SceneObject> regenerateBannersUnderParent;

    // Run time.
    bool suppressBackNavigation = false;
    std::vector<engine::Ref<engine::SceneObject>> dynamicToggleSetParents;
    std::vector<Control*> selectables;  // insertion order; rebuilt by each refresh
    engine::Ref<Control> ticketsButton, shareButton, backButton;
    engine::Ref<BackButton> internalBackButton;
    bool defaultSelectableIsBanner = false;
    double lastBannerRegenerateTime = -1000;  // game seconds

    static void describe(engine::Type<PanelUINavigation>& type);

    // Shared by every panel of the world.
    static PanelUINavigation* current();
    static bool active();
    static bool scrollPanelActive();
    static bool externalNavAllowed();
    static std::vector<engine::Ref<engine::ui::Button>>& shareButtons();
    static bool& debug();

    bool isCurrent() const { return current() == this; }
    /// The tickets, share or back button that the panel takes in from outside.
    bool isSharedButton(const Control* control) const;
    bool canNavigateBack() const;
    const std::vector<engine::Ref<Control>>& bannerButtons() const { return _bannerButtons; }
    void setBannerButtons(std::vector<engine::Ref<Control>> buttons);
    bool hasSelectable(const Control* control) const;
    void refreshNavigation();
    void selectDefault();
    /// The guide settings of the selected control, else the panel's own; none without those.
    ButtonGuideSettings* currButtonGuideSettings() const;
    void SetButtonGuide();

    void panelWillMoveIn();
    void panelDidMoveIn();
    void panelWillMoveOut();
    void update() override;

    // Steps of the graph, public for the tests of its rules.
    Control* nextSelectableForDirection(Control* control, Direction direction) const;
    Control* firstActiveInToggleSet(Control* control, Control* cur) const;
    int BannerIndexForSelectable(const Control* control) const;
    static float VerticalScrollDeltaToCoverElement(engine::ui::ScrollRect& scroll,
                                                   engine::SceneObject& element);
    void cancelAutoScroll();
    /// Where one step of the keys or the pad from a usable control of the panel takes the
    /// selection, as the per-frame handling would, without taking it: the control itself when the
    /// step changes a slider's value or the list's entry instead, none when nothing is that way.
    Control* stepTarget(Control* from, Direction direction) const;
    /// The control the keys start on when nothing of the panel is selected: the default control,
    /// as the panel's default selector chooses it, or when that is not usable the first usable
    /// member of its toggle set, or when it is hidden the first of the panel's own controls that
    /// is usable; none without a default.
    Control* keysStartOn() const;

private:
    using SetOf = std::map<const Control*, std::vector<Control*>>;
    using Redirects = std::map<const Control*, engine::Ref<Control>>;

    void findParts();
    void joinStack();
    void addSelectable(Control* control);
    void addSharedButtons();
    /// The shared back button shown on the frontmost panel, or none.
    BackButton* frontmostSharedBackButton() const;
    void collectToggleSets();
    void addToggleSet(engine::SceneObject& parent, bool withBackups);
    void collectOwnControls();
    void linkSharedButtons();
    void findTopmostAndPointers();
    bool usable(const Control* control, const Control* cur) const;
    Control* neighbour(Control& control, Direction direction) const;
    Control* upFromBanners(Control* control) const;
    Control* downFromBanners(Control* control) const;
    Control* sharedButtonAbove(Control* control, Control* found) const;
    bool backButtonMayBeRelinked() const;
    std::string prefix() const;
    void log(const std::string& line) const;

    // Input (PanelUINavigation.input.cpp).
    void handleScroll();
    void handleModal();
    void handleButtons();
    /// The control that takes over from a selection changed from outside: none when the old
    /// one may keep it, or nothing can.
    Control* takeOverExternalSelection(engine::SceneObject* selected);
    /// The control that keys navigate from: this one, a member of its set that is shown, or the
    /// screen's default; none (the default selected) when the screen does not have it.
    Control* usableControl(Control* control);
    Control* shownDefault(Control* hidden);
    /// The first of the panel's own controls (not the shared buttons) that is shown and usable.
    Control* firstUsableOwnControl() const;
    /// One step of keyboard or gamepad navigation from the control, or its selection.
    void moveWithKeys(Control* control);
    void submitFirstPress();
    std::int64_t lastActedFrame_ = -2, actingSince_ = 0;  // the frames it handled input in, without a gap
    void regenerateBanners();
    void stepSlider(engine::ui::Slider& slider, Direction direction);
    /// The usable control a step that way reaches past unusable ones, none when it comes round
    /// to where it was.
    Control* reachable(Control* from, Direction direction) const;
    /// Whether a control that way took the selection.
    bool stepSelection(Control* from, Direction direction);
    void stepSelectionOrList(Control* from, Direction direction);
    void followWithScroll(Control& control);
    void redirectSubmit(Control* control);

    engine::Ref<PanelMover> panel;
    engine::Ref<ButtonGuideSettings> buttonGuideSettings;
    std::map<const Control*, engine::Ref<ButtonGuideSettings>> buttonGuideOverrides;
    IVariableDefaultSelectable* defaultSelector = nullptr;
    IScrollPanel* scrollPanel = nullptr;
    bool ignoreTicketsButton = false;
    bool foundParts_ = false;
    std::vector<engine::Ref<Control>> _bannerButtons;
    SetOf toggleSets;
    Redirects submitRedirects, inactiveNavRedirects, backupInactiveNavRedirects;
    engine::Ref<Control> topmost, pointsToTickets, pointsToShareOrBack;
    bool ticketsAdded_ = false;
    engine::Ref<engine::SceneObject> lastSelected;
    float lastScrollVelocity = 0;
    engine::RoutineHandle autoScrollRoutine;
    std::vector<Control*> controlsFound_;  // a refresh's, kept from refresh to refresh
};

}  // namespace zorbly
