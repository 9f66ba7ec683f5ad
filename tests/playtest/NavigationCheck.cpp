#include "NavigationCheck.hpp"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <set>

#include "economy/vending/VendingButtonController.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/events/EventSystem.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/Selectable.hpp"
#include "engine/ui/widgets/Slider.hpp"
#include "input/ControllerSupportManager.hpp"
#include "ui/menus/ContinuePanelThermometer.hpp"
#include "ui/navigation/BackButton.hpp"
#include "ui/navigation/PanelUINavigation.hpp"
#include "ui/panels/PanelMover.hpp"

namespace playtest {

using namespace zorbly;

using engine::ui::Selectable;
using Direction = engine::ui::MoveDirection;

namespace {

constexpr Direction directions[] = {Direction::left, Direction::up, Direction::right, Direction::down};

const char* nameOf(Direction direction) {
    switch (direction) {
        case Direction::left:
            return "Left";
        case Direction::up:
            return "Up";
        case Direction::right:
            return "Right";
        case Direction::down:
            return "Down";
        case Direction::none:
            break;
    }
    return "None";
}

bool usable(const Selectable* control) {
    return control && control->sceneObject().isActiveInHierarchy() && control->isInteractable() &&
           control->navigation.mode != engine::ui::NavigationMode::none;
}

/// A control's bounds on the screen's plane.
struct Box {
    float left, bottom, right, top;
    float width() const { return right - left; }
    float height() const { return top - bottom; }
};

Box boxOf(const engine::SceneObject& object) {
    const auto* rect = object.getComponent<engine::ui::RectTransform>();
    if (!rect) {
        const engine::Vector3 at = object.transform().position();
        return {at.x, at.y, at.x, at.y};
    }
    Box box{1e30f, 1e30f, -1e30f, -1e30f};
    for (const engine::Vector3& corner : rect->worldCorners()) {
        box.left = std::min(box.left, corner.x);
        box.right = std::max(box.right, corner.x);
        box.bottom = std::min(box.bottom, corner.y);
        box.top = std::max(box.top, corner.y);
    }
    return box;
}

/// How a box lies from another, seen along a step: the far edge of the one stepped from, and the
/// other's stretch along the step and across it.
struct Seen {
    float edge;              // the leading edge of the control stepped from
    float centre;            // its middle, along the step
    float nearSide, middle;  // the other's nearer edge and its middle, along the step
    float aside;             // the gap across the step; 0 when they overlap across it
};

Seen seenFrom(const Box& from, const Box& to, Direction direction) {
    auto gap = [](float lo1, float hi1, float lo2, float hi2) {
        return std::max({0.0f, lo2 - hi1, lo1 - hi2});
    };
    const float acrossX = gap(from.left, from.right, to.left, to.right);
    const float acrossY = gap(from.bottom, from.top, to.bottom, to.top);
    switch (direction) {
        case Direction::up:
            return {from.top, (from.bottom + from.top) / 2, to.bottom, (to.bottom + to.top) / 2, acrossX};
        case Direction::down:
            return {-from.bottom, -(from.bottom + from.top) / 2, -to.top, -(to.bottom + to.top) / 2, acrossX};
        case Direction::right:
            return {from.right, (from.left + from.right) / 2, to.left, (to.left + to.right) / 2, acrossY};
        default:
            return {-from.left, -(from.left + from.right) / 2, -to.right, -(to.left + to.right) / 2, acrossY};
    }
}

/// Whether the other lies that way: its middle beyond the edge, within 45 degrees of the step,
/// and none of it back past the middle of the control stepped from (a wide bar above a row lies
/// above it, not beside it).
bool liesThatWay(const Seen& seen) {
    const float reach = seen.middle - seen.edge;
    return reach > 0 && seen.aside <= reach && seen.nearSide >= seen.centre;
}

float distance(const Seen& seen) {
    const float ahead = std::max(0.0f, seen.nearSide - seen.edge);
    return std::hypot(ahead, seen.aside);
}

/// Relative luminance, for the contrast of two colours as the eye reads it.
float luminance(engine::Color c) {
    auto channel = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

float contrast(engine::Color a, engine::Color b) {
    const float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

class Audit {
public:
    Audit(PanelUINavigation& panel, const NavigationAuditOptions& options)
        : panel_(panel), options_(options) {}

    std::vector<NavigationFault> run() {
        for (Selectable* control : panel_.selectables)
            if (usable(control)) controls_.push_back(control);
        for (Selectable* control : pointerControls())
            if (std::find(controls_.begin(), controls_.end(), control) == controls_.end())
                controls_.push_back(control);
        if (controls_.empty()) {
            checkBack();
            return faults_;
        }
        Selectable* start = startingControl();
        const std::set<Selectable*> reached = walkFrom(start);
        for (Selectable* control : controls_)
            if (!reached.contains(control))
                fault(*control,
                      "no arrow reaches it from " + start->sceneObject().name() + ", where the keys start");
        for (Selectable* control : controls_) checkSteps(*control);
        for (Selectable* control : controls_) checkTurnTaking(*control);
        for (Selectable* control : reached) checkUncovered(*control);
        checkFocus();
        checkBack();
        return faults_;
    }

private:
    void fault(const Selectable& control, std::string message) {
        faults_.push_back({panel_.sceneObject().name(), control.sceneObject().path(), std::move(message),
                           &control.sceneObject()});
    }
    void panelFault(std::string message) {
        faults_.push_back({panel_.sceneObject().name(), panel_.sceneObject().path(), std::move(message),
                           &panel_.sceneObject()});
    }

    Selectable* startingControl() {
        // A default shown but not usable (a greyed play button) still holds the focus for the
        // arrows to leave.
        Selectable* start = panel_.keysStartOn();
        if (start && start->sceneObject().isActiveInHierarchy() && panel_.hasSelectable(start)) return start;
        const Selectable* chosen = panel_.defaultSelectable.get();
        panelFault("the keys start on no control that is shown: its default control is " +
                   std::string(chosen ? chosen->sceneObject().name() + ", not usable" : "none"));
        return controls_.front();
    }

    std::set<Selectable*> walkFrom(Selectable* start) {
        std::set<Selectable*> reached{start};
        std::deque<Selectable*> open{start};
        while (!open.empty()) {
            Selectable* from = open.front();
            open.pop_front();
            for (Direction direction : directions) {
                Selectable* to = panel_.stepTarget(from, direction);
                if (to && usable(to) && reached.insert(to).second) open.push_back(to);
            }
        }
        return reached;
    }

    /// The controls that the pointer can press on a screen of the keys' panels: a screen of two
    /// panels side by side (a box to open under the dialog that leaves it) must not leave one to
    /// the mouse. A control under a dialog's backdrop takes no press and is none of them.
    static std::vector<Selectable*> pointerControls() {
        std::vector<Selectable*> found, all;
        const auto* events = engine::ui::EventSystem::current();
        if (!events) return found;
        engine::World::current().findObjectsOfType(all);
        std::vector<engine::ui::RaycastHit> hits;
        for (Selectable* control : all) {
            if (!usable(control) || !inNavigablePanel(*control)) continue;
            const Box box = boxOf(control->sceneObject());
            hits.clear();
            events->raycastAll({(box.left + box.right) / 2, (box.bottom + box.top) / 2}, hits);
            if (!hits.empty() && hits.front().object && within(*hits.front().object, control->sceneObject()))
                found.push_back(control);
        }
        return found;
    }
    /// A control the keys reach must be one the pointer could press: one that a panel drawn over
    /// it hides (a dialog's backdrop over the screen behind) is out of the player's reach, and a
    /// press on it acts behind the dialog.
    void checkUncovered(const Selectable& control) {
        const auto* events = engine::ui::EventSystem::current();
        if (!events) return;
        const Box box = boxOf(control.sceneObject());
        std::vector<engine::ui::RaycastHit> hits;
        events->raycastAll({(box.left + box.right) / 2, (box.bottom + box.top) / 2}, hits);
        if (hits.empty() || !hits.front().object || within(*hits.front().object, control.sceneObject()))
            return;
        const auto* cover = hits.front().object->getComponentInParent<PanelMover>();
        const auto* own = control.getComponentInParent<PanelMover>();
        if (cover && own && cover != own && cover->index > own->index)
            fault(control, "the keys reach it, but " + cover->sceneObject().name() +
                               " is drawn over it, so the pointer cannot press it");
    }
    /// In a panel the keys walk, shown and in: the controls that belong to a screen.
    static bool inNavigablePanel(const Selectable& control) {
        for (const engine::Transform* at = &control.transform(); at; at = at->parent()) {
            const engine::SceneObject& object = at->sceneObject();
            if (object.getComponent<PanelUINavigation>()) {
                const auto* mover = object.getComponent<PanelMover>();
                return !mover || mover->panelIsIn;
            }
        }
        return false;
    }
    static bool within(const engine::SceneObject& inner, const engine::SceneObject& outer) {
        for (const engine::Transform* at = &inner.transform(); at; at = at->parent())
            if (&at->sceneObject() == &outer) return true;
        return false;
    }

    /// Whether the controls' positions decide a step that way: no link written for it, a control
    /// that finds its neighbours that way, and a step that moves the selection.
    bool positionDecides(const Selectable& control, Direction direction) const {
        using Mode = engine::ui::NavigationMode;
        const engine::ui::Navigation& links = control.navigation;
        const bool vertical = direction == Direction::up || direction == Direction::down;
        // The shared buttons are wired by the panel's own rules; but the panel's own back button
        // (a dialog's CANCEL under its other buttons) is left no link up, and steps up by position.
        const BackButton* own = panel_.internalBackButton.get();
        const bool ownBackUp = direction == Direction::up && own &&
                               own->getComponent<Selectable>() == &control && !links.selectOnUp;
        if (ownBackUp) return true;
        if (panel_.isSharedButton(&control)) return false;
        if (links.mode == Mode::explicitLinks || links.mode == Mode::none) return false;
        if (links.mode == (vertical ? Mode::horizontal : Mode::vertical)) return false;
        const engine::Ref<Selectable>& written = direction == Direction::left    ? links.selectOnLeft
                                                 : direction == Direction::right ? links.selectOnRight
                                                 : direction == Direction::up    ? links.selectOnUp
                                                                                 : links.selectOnDown;
        if (written) return false;
        if (const auto* slider = dynamic_cast<const engine::ui::Slider*>(&control)) {
            const bool sliderVertical = slider->direction == engine::ui::SliderDirection::bottomToTop ||
                                        slider->direction == engine::ui::SliderDirection::topToBottom;
            if (sliderVertical == vertical) return false;  // the step changes its value
        }
        return true;
    }

    void checkSteps(Selectable& from) {
        const Box fromBox = boxOf(from.sceneObject());
        for (Direction direction : directions) {
            if (!positionDecides(from, direction)) continue;
            Selectable* nearest = nullptr;
            float nearestDistance = 0;
            for (Selectable* other : controls_) {
                if (other == &from) continue;
                const Seen seen = seenFrom(fromBox, boxOf(other->sceneObject()), direction);
                if (!liesThatWay(seen)) continue;
                if (!nearest || distance(seen) < nearestDistance)
                    nearest = other, nearestDistance = distance(seen);
            }
            if (!nearest) continue;  // nothing that way: where the step goes is the panel's rule
            // The nearest straight that way: in the same row for a step across, the same column
            // for one up or down.
            Selectable* inLine = nullptr;
            float inLineAhead = 0;
            for (Selectable* other : controls_) {
                const Seen seen = seenFrom(fromBox, boxOf(other->sceneObject()), direction);
                if (other == &from || !liesThatWay(seen) || seen.aside > 0) continue;
                if (!inLine || distance(seen) < inLineAhead) inLine = other, inLineAhead = distance(seen);
            }
            Selectable* to = panel_.stepTarget(&from, direction);
            if (to == &from) continue;  // it steps a list's entries instead
            const std::string way = nameOf(direction);
            if (!to) {
                fault(from,
                      way + " goes nowhere, though " + nearest->sceneObject().name() + " lies that way");
                continue;
            }
            const Seen seen = seenFrom(fromBox, boxOf(to->sceneObject()), direction);
            if (!liesThatWay(seen))
                fault(from, way + " goes to " + to->sceneObject().name() + ", which does not lie that way; " +
                                nearest->sceneObject().name() + " does");
            else if (distance(seen) > nearestDistance * 1.25f + 8)
                fault(from, way + " goes to " + to->sceneObject().name() + ", past " +
                                nearest->sceneObject().name() + ", which is nearer that way");
            else if (inLine && seen.aside > 0 && inLineAhead <= 2 * distance(seen) + 8)
                fault(from, way + " goes aside to " + to->sceneObject().name() + ", though " +
                                inLine->sceneObject().name() + " lies straight that way, about as near");
        }
    }

    /// Controls that take turns in one place, one shown at a time (a setting's ON and OFF, whose
    /// press hides the one pressed and shows the other), must form a toggle set: else the press
    /// hides the selection with the control, and the keys find it back on the screen's first
    /// control, not on the setting just changed. The screen's default control needs none: the
    /// selection falls back on it.
    void checkTurnTaking(const Selectable& shown) {
        const engine::Transform* parent = shown.transform().parent();
        // A panel's own sets: a linked panel's controls swap under its own navigation.
        if (!parent || !within(shown.sceneObject(), panel_.sceneObject())) return;
        std::vector<Selectable*> hidden;
        for (Selectable* other : panel_.selectables) {
            if (other == &shown || other->transform().parent() != parent) continue;
            if (other->sceneObject().isActiveInHierarchy()) return;  // a row of controls side by side
            hidden.push_back(other);
        }
        if (panel_.keysStartOn() == &shown) return;  // the screen's default takes the selection there
        for (Selectable* other : hidden)
            if (!panel_.firstActiveInToggleSet(other, nullptr))
                fault(shown, "takes turns with " + other->sceneObject().name() +
                                 " in its place, but the two form no toggle set: a press that swaps them "
                                 "leaves the selection off the setting");
    }

    void checkFocus() {
        UINavFrame* frame = UINavFrame::instance();
        auto* events = engine::ui::EventSystem::current();
        if (!frame || !events) {
            panelFault("no focus frame shows the selection on this screen");
            return;
        }
        engine::SceneObject* before = events->currentSelected();
        constexpr int keys = static_cast<int>(ControllerSupportManager::InputType::Keyboard);
        for (Selectable* control : controls_) {
            events->setSelected(&control->sceneObject());
            frame->updateVisibility(true, keys);
            if (VendingButtonController::carouselNavSelected() ||
                VendingButtonController::terrainNavSelected())
                continue;  // the carousel's row shows its choice itself
            checkFrameAround(*frame, *control);
        }
        events->setSelected(before);
        frame->updateVisibility(true);
    }

    void checkFrameAround(UINavFrame& frame, Selectable& control) {
        std::vector<const engine::ui::Image*> shown;
        for (const auto& image : frame.images)
            if (image && image->enabled() && image->sceneObject().isActiveInHierarchy() &&
                image->color.a > 0.2f)
                shown.push_back(image.get());
        if (shown.empty()) return fault(control, "has the selection, but no focus frame shows it");
        const Box around = boxOf(frame.sceneObject()), box = boxOf(control.sceneObject());
        const float cx = (box.left + box.right) / 2, cy = (box.bottom + box.top) / 2;
        const bool centred = std::abs((around.left + around.right) / 2 - cx) <= 0.1f * box.width() + 2 &&
                             std::abs((around.bottom + around.top) / 2 - cy) <= 0.1f * box.height() + 2;
        const bool fits = std::abs(around.width() - box.width()) <= 0.15f * box.width() + 2 &&
                          std::abs(around.height() - box.height()) <= 0.15f * box.height() + 2;
        if (!centred || !fits)
            return fault(control, "has the selection, but the focus frame is not around it");
        const engine::ui::Graphic* own = control.graphic();
        if (!own) return;
        const engine::Color face = own->color * own->tint();
        if (face.a < 0.2f) return;
        float best = 0;
        for (const engine::ui::Image* image : shown) best = std::max(best, contrast(image->color, face));
        if (best < 3)
            fault(control, "has the selection, but the focus frame does not stand out from its colour");
    }

    void checkBack() {
        if (options_.backMayStay) return;
        const bool canGoBack = panel_.canNavigateBack();
        std::vector<BackButton*> backs;
        engine::World::current().findObjectsOfType(backs);
        for (BackButton* back : backs) {
            engine::ui::Button* button = back->button();
            if (!back->sceneObject().isActiveInHierarchy() || !back->buttonAvailable || !button ||
                !button->isInteractable())
                continue;
            const BackButton* own = panel_.internalBackButton.get();
            if (canGoBack && (!own || !own->sceneObject().isActiveInHierarchy() || own == back)) return;
        }
        for (Selectable* control : controls_)
            if (control->getComponent<ExitButton>()) return;                 // Escape presses it
        if (panel_.isModalDialog && panel_.selectables.size() == 1) return;  // cancel confirms it
        std::vector<ContinuePanelThermometer*> countdowns;
        engine::World::current().findObjectsOfType(countdowns);
        for (ContinuePanelThermometer* countdown : countdowns)
            if (countdown->sceneObject().isActiveInHierarchy()) return;  // cancel declines the offer
        panelFault("back does not leave this screen");
    }

    PanelUINavigation& panel_;
    NavigationAuditOptions options_;
    std::vector<Selectable*> controls_;
    std::vector<NavigationFault> faults_;
};

}  // namespace

std::vector<NavigationFault> auditNavigation(const NavigationAuditOptions& options) {
    PanelUINavigation* panel = PanelUINavigation::current();
    if (!panel) return {};
    return Audit(*panel, options).run();
}

std::string describe(const NavigationFault& fault) {
    return fault.panel + ": " + fault.element + ": " + fault.message;
}

}  // namespace playtest
