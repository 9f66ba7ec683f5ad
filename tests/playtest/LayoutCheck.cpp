#include "LayoutCheck.hpp"

#include <cstdio>
#include <stdexcept>

#include "Captures.hpp"
#include "Playtest.hpp"
#include "config/Language.hpp"
#include "config/LocalizationController.hpp"
#include "economy/PlayerStore.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/assets/Content.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/Value.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "ui/navigation/ControllerPrompts.hpp"
#include "ui/panels/PanelHelper.hpp"
#include "ui/panels/PanelMover.hpp"

namespace playtest {

namespace {
constexpr int settleFrames = 90;     // the slowest screen's panels in, one after another
constexpr int bootShowFrames = 600;  // what a launch shows by itself, the day's gift and the news
constexpr int layoutFrames = 2;      // a new shape laid out, and what it moved laid out again

std::vector<engine::SceneObject*> panelsIn(const engine::World& world) {
    std::vector<engine::SceneObject*> panels;
    if (const auto* helper = world.findObjectOfType<zorbly::PanelHelper>())
        for (const engine::Ref<zorbly::PanelMover>& panel : helper->myPanels)
            if (panel && panel->panelIsIn && panel->sceneObject().isActiveInHierarchy())
                panels.push_back(&panel->sceneObject());
    return panels;
}

/// Runs one step of a screen's way: a button pressed, or a content call.
void perform(engine::World& world, const std::string& step) {
    if (step.starts_with("press ")) {
        engine::SceneObject* object = world.find(step.substr(6));
        auto* button = object ? object->getComponent<engine::ui::Button>() : nullptr;
        if (!button) {
            std::string in;
            for (const engine::SceneObject* panel : panelsIn(world)) in += " " + panel->name();
            throw std::runtime_error("the walk finds no button " + step.substr(6) + "; the panels in:" + in);
        }
        return button->click();
    }
    // "PATH:Component.operation 2.5" passes the number.
    engine::Value argument;
    std::string call = step;
    if (const auto space = step.rfind(' '); space != std::string::npos && step.find(':') < space) {
        argument = std::stof(step.substr(space + 1));
        call = step.substr(0, space);
    }
    const auto colon = call.rfind(':');
    const auto dot = call.rfind('.');
    if (colon == std::string::npos || dot == std::string::npos || dot < colon)
        throw std::runtime_error("the walk cannot read the step \"" + step + "\"");
    engine::SceneObject* target = world.find(call.substr(0, colon));
    const engine::TypeInfo* type = engine::TypeInfo::find(call.substr(colon + 1, dot - colon - 1));
    if (!target || !type) throw std::runtime_error("the walk finds nothing to call for \"" + step + "\"");
    for (engine::Component* component : target->components())
        if (type->describes(*component))
            if (const engine::OperationInfo* operation =
                    component->type()->findOperation(call.substr(dot + 1)))
                return operation->invoke(*component, argument);
    throw std::runtime_error("the walk finds no operation for \"" + step + "\"");
}

std::vector<std::string> panelNames(const engine::World& world) {
    std::vector<std::string> names;
    if (const auto* helper = world.findObjectOfType<zorbly::PanelHelper>())
        for (const engine::Ref<zorbly::PanelMover>& panel : helper->myPanels)
            if (panel) names.push_back(panel->sceneObject().name());
    return names;
}

std::vector<std::string> languagesOf(const engine::World& world) {
    std::vector<std::string> names;
    if (const auto* languages = world.findObjectOfType<zorbly::LocalizationController>())
        for (zorbly::Language language : languages->supportedLanguages)
            names.emplace_back(zorbly::factsOf(language).name);
    return names;
}

/// One language's walk over one launch of the game.
class Walk {
public:
    Walk(const PlaytestOptions& options, LayoutFindings& found, LayoutExceptions& exceptions)
        : options_(options), found_(found), exceptions_(exceptions) {}

    void run(Playtest::Visit& visit) {
        // A new player first sees how to fly; once that is seen, the game opens in the hangar.
        visit.step(settleFrames);
        lookAt(visit, "how to fly", true);
        zorbly::PlayerStore::current().setStringForKey("hasSeenTutorial", "YES");
        visit.relaunch();
        visit.step(bootShowFrames);
        lookAt(visit, "the second launch", true);
        perform(*visit.world, "press /Menus/Screens/DailyRewardButtons/Card/Buttons/Claim");
        visit.step(bootShowFrames);
        for (const WalkedScreen& screen : walkedScreens()) {
            if (!screen.fromScreenBefore) home(visit);
            for (const std::string& step : screen.steps) {
                if (step.starts_with("wait "))
                    visit.step(std::stoi(step.substr(5)));
                else if (step.starts_with("score "))
                    zorbly::EconomyController::setCurrentScore(std::stoi(step.substr(6)));
                else
                    perform(*visit.world, step);
                visit.step(settleFrames);
            }
            lookAt(visit, screen.name, true);
        }
        for (const std::string& panel : panelNames(*visit.world)) {
            clear(visit);
            visit.world->findObjectOfType<zorbly::PanelHelper>()->moveInPanelWithName(panel, 0);
            visit.step(settleFrames);
            lookAt(visit, panel + " alone", false, panel);
            lookAtEachHand(visit, panel);
        }
    }

private:
    /// A panel whose lines speak of the hands in use, laid out again with each line it has.
    void lookAtEachHand(Playtest::Visit& visit, const std::string& panel) {
        std::vector<zorbly::InputTypeText*> lines;
        visit.world->findObjectsOfType(lines);
        std::erase_if(lines, [&](const zorbly::InputTypeText* line) {
            return !line->isActiveAndEnabled() || !isIn(*line, panel);
        });
        if (lines.empty()) return;
        using Hands = zorbly::PromptInputType;
        for (const auto& [hands, name] :
             {std::pair{Hands::Keyboard, "keys"}, std::pair{Hands::Controller, "pad"}}) {
            for (zorbly::InputTypeText* line : lines) line->InputTypeChanged(static_cast<int>(hands));
            lookAt(visit, panel + " alone, by " + name, false, panel);
        }
        for (zorbly::InputTypeText* line : lines)
            line->InputTypeChanged(static_cast<int>(Hands::MouseOrTouch));
    }
    static bool isIn(const engine::Component& part, const std::string& panel) {
        for (const engine::Transform* up = &part.transform(); up; up = up->parent())
            if (up->sceneObject().name() == panel) return true;
        return false;
    }

    /// Every panel out, at the first shape. A panel called in again while it is still on its
    /// way out is not what a player meets, so the walk lets them all leave first.
    void clear(Playtest::Visit& visit) {
        const ScreenShape first = shapes().front();
        visit.resize(first.width, first.height);
        perform(*visit.world, "/Menus:MenuController.moveOutAllPanels");
        visit.step(settleFrames);
    }

    /// Back to the hangar, as a run's end goes there.
    void home(Playtest::Visit& visit) {
        clear(visit);
        perform(*visit.world, "/Menus:MenuController.showFitoutAfterRestart");
        visit.step(settleFrames);
    }

    /// Lays the screen out at every shape and checks it; a panel alone is checked without what
    /// else is in (a banner that the state the walk left calls in again).
    void lookAt(Playtest::Visit& visit, const std::string& name, bool whole, const std::string& alone = {}) {
        for (const ScreenShape& shape : shapes()) {
            visit.resize(shape.width, shape.height);
            visit.step(layoutFrames);
            std::vector<engine::SceneObject*> panels = panelsIn(*visit.world);
            if (!alone.empty())
                std::erase_if(panels,
                              [&](const engine::SceneObject* panel) { return panel->name() != alone; });
            const LaidOutScreen screen{*visit.world, name,  options_.language, shape,
                                       panels,       whole, visit.step};
            for (LayoutFault& fault : checkScreen(screen))
                if (!exceptions_.excuses(fault)) found_.faults.push_back(std::move(fault));
            ++found_.screensLaidOut;
            if (!options_.panelsFolder.empty())
                visit.picture(options_.panelsFolder + "/" +
                              pictureFileName(name + " " + options_.language + " " + shape.name()));
        }
    }

    std::vector<ScreenShape> shapes() const {
        if (options_.game.size) return {{options_.game.size->first, options_.game.size->second}};
        return layoutShapes();
    }

    const PlaytestOptions& options_;
    LayoutFindings& found_;
    LayoutExceptions& exceptions_;
};

/// Boots the game in the language and walks it.
std::vector<std::string> walkIn(const PlaytestOptions& options, const std::string& language,
                                LayoutFindings& found, LayoutExceptions& exceptions,
                                std::vector<std::string>* languages) {
    PlaytestOptions boot = options;
    boot.language = language;
    boot.autoplay = false;
    boot.monkey = false;
    boot.game.dataFolder.clear();  // a fresh save for each language
    Playtest test(boot);
    Walk walk(boot, found, exceptions);
    return test.visit([&](Playtest::Visit& visit) {
        if (languages) {
            // The list is read from the content the game itself reads.
            *languages = languagesOf(*visit.world);
            if (visit.world->content().exists(layoutExceptionsPath))
                exceptions = LayoutExceptions::read(visit.world->content().readNode(layoutExceptionsPath));
        }
        walk.run(visit);
    });
}

}  // namespace

const std::vector<ScreenShape>& layoutShapes() {
    static const std::vector<ScreenShape> shapes = {{540, 960},  {375, 812},   {900, 600},
                                                    {1280, 720}, {1920, 1080}, {1536, 2048}};
    return shapes;
}

std::vector<LayoutFault> checkScreen(const LaidOutScreen& screen) {
    FaultList faults(screen);
    for (const ScreenCheck& check : screenChecks()) check.check(screen, faults);
    return faults.faults();
}

LayoutFindings findLayoutFaults(const PlaytestOptions& options) {
    LayoutFindings found;
    LayoutExceptions exceptions;
    std::vector<std::string> languages;
    const std::string first = options.languageGiven ? options.language : "English";
    for (std::string& error : walkIn(options, first, found, exceptions, &languages))
        found.errors.push_back(first + ": " + error);
    if (!options.languageGiven)
        for (const std::string& language : languages)
            if (language != first)
                for (std::string& error : walkIn(options, language, found, exceptions, nullptr))
                    found.errors.push_back(language + ": " + error);
    if (!options.languageGiven && !options.game.size)
        for (LayoutFault& fault : exceptions.unused()) found.faults.push_back(std::move(fault));
    return found;
}

int checkLayout(const PlaytestOptions& options) {
    const LayoutFindings found = findLayoutFaults(options);
    std::printf("layout: %d screens laid out, %zu faults, %zu errors\n", found.screensLaidOut,
                found.faults.size(), found.errors.size());
    for (const LayoutFault& fault : found.faults) std::printf("  %s\n", fault.line().c_str());
    for (const std::string& error : found.errors) std::printf("  error: %s\n", error.c_str());
    return found.passed() ? 0 : 1;
}

}  // namespace playtest
