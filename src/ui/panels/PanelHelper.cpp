/*
 * Keeps the list of panels, finds them by name and moves them in and out, singly, in groups or all
 * together. bootstrap must come first, since it fills the list and the name map that the look-ups
 * read. A move-in by name only joins a queue; update counts the entries down, and process starts
 * each panel and keeps its entry until the panel has arrived. moveOutAll relies on those kept
 * entries to catch panels that are still on their way in.
 */
#include "ui/panels/PanelHelper.hpp"

#include <array>
#include <utility>

#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/singletons/SingletonScript.hpp"
#include "foundation/text/AsciiCase.hpp"
#include "goals/offers/OfferPanel.hpp"
#include "services/analytics/ZorblyAnalyticsController.hpp"
#include "ui/panels/BannerSlot.hpp"
#include "ui/panels/PanelMover.hpp"

namespace zorbly {

using Tarnwick::VDebug;
using Tarnwick::AsciiCase::lowered;

ENGINE_REGISTER(PanelGroup);
ENGINE_REGISTER(PanelAutoplayer);
ENGINE_REGISTER(PanelHelper);

void PanelGroup::describe(engine::Type<PanelGroup>& type) {
    type.field<&PanelGroup::name>("name")
        .field<&PanelGroup::panels>("panels")
        .field<&PanelGroup::moveInInterval>("moveInInterval")
        .field<&PanelGroup::positionIndexStart>("positionIndexStart");
}

// Has no fields to register; handleAutoPlay calls its hook directly.
void PanelAutoplayer::describe(engine::Type<PanelAutoplayer>&) {}

void PanelHelper::describe(engine::Type<PanelHelper>& type) {
    type.field<&PanelHelper::groups>("groups")
        .operation<&PanelHelper::bootstrap>("bootstrap")
        .operation<&PanelHelper::moveOutPanelWithName>("moveOutPanelWithName")
        .operation<&PanelHelper::moveInGroupWithName>("moveInGroupWithName")
        .operation<&PanelHelper::moveOutAll>("moveOutAll")
        .operation<&PanelHelper::parkAll>("parkAll")
        .operation<&PanelHelper::showAll>("showAll");
}

namespace {

void logMissingPanel(std::string_view name) { VDebug::Log("CANNOT FIND PANEL: >" + std::string(name) + "<"); }

// The tutorial's guide banners each count as a tutorial step once they are asked for.
const char* tutorialEventFor(std::string_view panelName) {
    // Names are compared with their case here, unlike in the panel look-ups.
    static constexpr std::array<std::pair<std::string_view, const char*>, 4> events{{
        {"TutorialBannerDrag", "TEBU3_TUTORIAL_GUIDE_1"},
        {"TutorialBannerLift", "TEBU3_TUTORIAL_GUIDE_2"},
        {"TutorialBannerGift", "TEBU3_TUTORIAL_GUIDE_3"},
        {"TutorialBannerThanks", "TEBU3_TUTORIAL_GUIDE_4"},
    }};
    for (const auto& [name, event] : events)
        if (name == panelName) return event;
    return nullptr;
}

}  // namespace

PanelHelper* PanelHelper::instance() {
    thread_local std::vector<PanelHelper*> all;  // kept: asked for at every panel's move
    // The list lives on from the call before, so it is emptied first.
    all.clear();
    engine::World::current().findObjectsOfType(all);
    // A booted helper is preferred because bootstrap is what fills its panel list. Before any has
    // booted the first one found is returned, and null when the world has none.
    for (PanelHelper* helper : all)
        if (helper->hasBooted) return helper;
    return all.empty() ? nullptr : all.front();
}

// ---- Boot --------------------------------------------------------------------------------------

void PanelHelper::bootstrap() {
    if (hasBooted) return;
    // Set before the work starts, so that a second call, even one from a panel's own bootstrap,
    // cannot enter the panels in the list twice.
    hasBooted = true;
    // The scene managers that sit on panels are found there while their panel waits inactive.
    Tarnwick::SingletonSearch::setMenuRoot([] {
        // Asks for the helper at each search instead of holding on to this one, so the root is
        // whichever helper instance() gives at that time.
        PanelHelper* registry = PanelHelper::instance();
        return registry ? &registry->sceneObject() : nullptr;
    });
    // Panels beneath every helper in the world go into this one list, not just those beneath its
    // own object.
    std::vector<PanelHelper*> registries;
    world().findObjectsOfType(registries);
    std::vector<PanelMover*> found;
    for (PanelHelper* registry : registries) collectPanels(registry->sceneObject(), found);
    // The list is complete before the first panel boots, so a panel looked up by name during
    // another's boot is found by the scan in panelWithName even if it is not in the map yet.
    for (PanelMover* panel : found) myPanels.emplace_back(panel);
    for (std::size_t i = 0; i < myPanels.size(); ++i) bootPanel(*myPanels[i], static_cast<int>(i));
}

// Goes depth first, a parent before its children, and on beneath panels too, so nested ones are
// found. The starting object itself is not tested. This order sets the panels' indices.
void PanelHelper::collectPanels(engine::SceneObject& parent, std::vector<PanelMover*>& out) const {
    for (engine::Transform* child : parent.transform().children()) {
        if (auto* panel = child->sceneObject().getComponent<PanelMover>()) out.push_back(panel);
        collectPanels(child->sceneObject(), out);
    }
}

void PanelHelper::bootPanel(PanelMover& panel, int position) {
    panel.bootstrap();
    // Keyed by the lowered name. When two names differ only in case, the panel booted later takes
    // the entry.
    panelMap_[lowered(panel.sceneObject().name())] = &panel;
    if (auto* offer = panel.getComponent<OfferPanel>()) offer->bootstrap();
    panel.index = position;
}

// ---- Look-ups ----------------------------------------------------------------------------------

PanelMover* PanelHelper::panelWithName(std::string_view name) const {
    // The map is the quick way. A miss, or an entry whose panel is gone, falls through to the
    // scan, which ignores case and reads the names as they are now, so it also finds a panel
    // renamed since boot.
    if (auto found = panelMap_.find(name); found != panelMap_.end() && found->second)
        return found->second.get();
    for (const auto& panel : myPanels)
        if (panel && text::equalsIgnoringCase(panel->sceneObject().name(), name)) return panel.get();
    return nullptr;
}

// False for an unknown name, and also while a panel is still on its way in.
bool PanelHelper::panelIsShowing(std::string_view name) const {
    const PanelMover* panel = panelWithName(name);
    return panel && panel->panelIsIn;
}

// Compares identity, not names; -1 means that the panel is not in the list.
int PanelHelper::panelIndex(const PanelMover& panel) const {
    for (std::size_t i = 0; i < myPanels.size(); ++i)
        if (myPanels[i].get() == &panel) return static_cast<int>(i);
    return -1;
}

// Ignores case, and the first match wins. The pointer leads into groups, so it is good only until
// that list changes.
const PanelGroup* PanelHelper::groupWithName(std::string_view name) const {
    const std::string key = lowered(name);
    for (const PanelGroup& group : groups)
        if (lowered(group.name) == key) return &group;
    return nullptr;
}

// ---- Moving ------------------------------------------------------------------------------------

void PanelHelper::moveInPanelWithName(std::string_view name, float delay) {
    // Nothing moves yet, even with delay 0: the name is looked up when a later update finds the
    // countdown run out.
    panelMovementQueue.push_back({engine::KeptText(name), PanelMovement::moveIn, delay});
}

void PanelHelper::moveOutPanelWithName(std::string_view name) {
    PanelMover* panel = panelWithName(name);
    if (!panel) return logMissingPanel(name);
    panel->movePanelOut();
}

// Indices, not references: a panel message handler may queue more while this pass runs.
void PanelHelper::update() {
    std::vector<std::size_t>& done = finishedActions_;
    done.clear();
    const float step = world().deltaTime();
    // The size is read again on each round, so entries queued by a handler during the pass are
    // counted down in the same pass.
    for (std::size_t i = 0; i < panelMovementQueue.size(); ++i) {
        panelMovementQueue[i].countdown -= step;
        // With delay 0.1 and steps of 0.04 the countdown goes 0.06, 0.02, -0.02, so the third pass
        // acts.
        if (panelMovementQueue[i].countdown <= 0) process(panelMovementQueue[i], done, i);
    }
    // Erases from the back so that the remaining positions stay right: with 1 and 3 done, 3 goes
    // first and 1 still means the same entry.
    for (auto it = done.rbegin(); it != done.rend(); ++it)
        panelMovementQueue.erase(panelMovementQueue.begin() + static_cast<std::ptrdiff_t>(*it));
}

void PanelHelper::process(PanelAction& action, std::vector<std::size_t>& done, std::size_t position) {
    // Used only before the panel moves: moving it in may queue more actions, which moves the queue.
    const std::string_view name = action.panelName;
    if (const char* event = tutorialEventFor(name))
        if (auto* analytics = ZorblyAnalyticsController::instance()) analytics->logTutorialTebu3(event);
    PanelMover* panel = panelWithName(name);
    if (!panel) {
        logMissingPanel(name);
        // The entry is dropped, so a wrong name is reported once and not at every update.
        done.push_back(position);
        return;
    }
    if (panelMovementQueue[position].movement == PanelMovement::moveIn) {
        // State and countdown are written before the move, because its handlers may already look
        // at the queue or add to it. The entry now waits out the entry time; with easeIn 0.35 it
        // comes back here after about that long.
        panelMovementQueue[position].movement = PanelMovement::movingIn;
        panelMovementQueue[position].countdown = panel->easeIn;
        panel->movePanelIn();
    } else if (panel->isEntering()) {
        // The tween ends a frame or two after its duration; until then move-out-all finds the
        // panel only here, since its in-flag is not set yet.
        panelMovementQueue[position].countdown = 0;
    } else {
        done.push_back(position);
    }
}

void PanelHelper::moveOutAll() {
    ++screenChanges;
    // Takes the whole queue away first. Entries still waiting are dropped, and moves queued by
    // handlers of the leaving panels land in a new queue that this loop does not touch.
    std::vector<PanelAction> queued = std::exchange(panelMovementQueue, {});
    for (const PanelAction& action : queued)
        if (action.movement == PanelMovement::movingIn) moveOutPanelWithName(action.panelName);
    for (const auto& panel : myPanels)
        if (panel && !panel->sticky) panel->movePanelOutIfItIsntAlready();
}

void PanelHelper::moveInGroupWithName(const std::string& name) {
    const PanelGroup* group = groupWithName(name);
    if (!group) return VDebug::Log("CANNOT FIND GROUP: >" + std::string(name) + "<");
    // Slots count down while delays grow: from start 2 with interval 0.1, three panels get slots
    // 2, 1, 0 and delays 0, 0.1, 0.2. A name that is not found still uses up its slot and its
    // delay.
    int slot = group->positionIndexStart;
    float delay = 0;
    for (const std::string& panelName : group->panels) {
        // The check avoids building the text when it would not be logged.
        if (VDebug::LogsInformation()) VDebug::Log("looking for panel: " + panelName);
        if (PanelMover* panel = panelWithName(panelName)) {
            // The slot is set before the move is asked for, so the banner knows its place when it
            // comes in.
            if (auto* banner = panel->getComponent<BannerSlot>())
                banner->setBannerSlot(static_cast<float>(slot));
            panel->movePanelInAfterDelay(delay);
        }
        slot -= 1;
        delay += group->moveInInterval;
    }
}

// Walks the tree beneath this object instead of using myPanels, so it also works before bootstrap
// and leaves other helpers' panels alone. The panels are gathered first, so the action does not
// run in the middle of the walk.
void PanelHelper::forEachPanelBeneath(const std::function<void(PanelMover&)>& act) const {
    std::vector<PanelMover*> found;
    collectPanels(sceneObject(), found);
    for (PanelMover* panel : found) act(*panel);
}

void PanelHelper::parkAll() {
    forEachPanelBeneath([](PanelMover& panel) { panel.forcePark(); });
}

void PanelHelper::showAll() {
    forEachPanelBeneath([](PanelMover& panel) { panel.unpark(); });
}

// Asks the panels that are in, in list order. The first hook that returns true ends the round, so
// at most one panel acts per call.
bool PanelHelper::handleAutoPlay() {
    for (const auto& panel : myPanels) {
        if (!panel || !panel->panelIsIn) continue;
        if (auto* hook = panel->getComponent<PanelAutoplayer>(); hook && hook->handleAutoPlayer())
            return true;
    }
    return false;
}

}  // namespace zorbly
