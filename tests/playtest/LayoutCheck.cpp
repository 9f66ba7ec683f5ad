#include "LayoutCheck.hpp"

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iterator>
#include <stdexcept>

#include "Captures.hpp"
#include "Playtest.hpp"
#include "characters/CharacterSelectionController.hpp"
#include "config/CommandDispatch.hpp"
#include "config/Language.hpp"
#include "config/LocalizationController.hpp"
#include "economy/PlayerStore.hpp"
#include "economy/player/EconomyController.hpp"
#include "economy/vending/VendingItemController.hpp"
#include "engine/assets/Content.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Image.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/Value.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "goals/achievements/AchievementController.hpp"
#include "goals/achievements/AchievementGroup.hpp"
#include "player/PlayerController.hpp"
#include "player/pickups/PowerupController.hpp"
#include "ui/navigation/ControllerPrompts.hpp"
#include "ui/panels/PanelHelper.hpp"
#include "ui/panels/PanelMover.hpp"
#include "world/enemies/EnemyController.hpp"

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

/// The panel is in and has come to rest.
bool panelHasArrived(const engine::World& world, const std::string& name) {
    if (const auto* helper = world.findObjectOfType<zorbly::PanelHelper>())
        for (const engine::Ref<zorbly::PanelMover>& panel : helper->myPanels)
            if (panel && panel->sceneObject().name() == name) return panel->panelIsIn && !panel->isEntering();
    return true;
}

/// The panel is neither in nor on its way.
bool panelIsAway(const engine::World& world, const std::string& name) {
    if (const auto* helper = world.findObjectOfType<zorbly::PanelHelper>())
        for (const engine::Ref<zorbly::PanelMover>& panel : helper->myPanels)
            if (panel && panel->sceneObject().name() == name)
                return !panel->sceneObject().isActiveInHierarchy() ||
                       !(panel->onTheWayOut || panel->isEntering() || (panel->panelIsIn && !panel->sticky));
    return true;
}

/// No panel is on its way, in or out, and only those that a move-out-all spares are in. A panel
/// switched off is none of these, whatever it was doing when it was.
bool allPanelsHaveLeft(const engine::World& world) {
    if (const auto* helper = world.findObjectOfType<zorbly::PanelHelper>())
        for (const engine::Ref<zorbly::PanelMover>& panel : helper->myPanels)
            if (panel && panel->sceneObject().isActiveInHierarchy() &&
                (panel->onTheWayOut || panel->isEntering() || (panel->panelIsIn && !panel->sticky)))
                return false;
    return true;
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

/// Turns the carousel on screen (the pilots' or the boosts') to one item, as the arrows beside it
/// do.
void showItem(engine::World& world, const std::string& item) {
    std::vector<zorbly::VendingItemController*> carousels;
    world.findObjectsOfType(carousels);
    for (zorbly::VendingItemController* carousel : carousels)
        if (carousel->itemSelectionCamera && carousel->itemSelectionCamera->isActiveAndEnabled())
            return carousel->moveToItem(item);
    throw std::runtime_error("the walk finds no carousel on screen to turn to " + item);
}

/// The trophies of a save that has been played a while, in turn: a reward waiting, one on its way,
/// every level claimed, some claimed and the next on its way, and one not begun.
void playTrophies() {
    auto* achievements = zorbly::AchievementController::ifPresent();
    if (!achievements) throw std::runtime_error("the walk finds no trophies to play");
    int turn = 0;
    for (zorbly::AchievementGroup& group : achievements->achievementGroups) {
        group.reset();
        switch (turn++ % 5) {
            case 0:
                group.raiseProgressTo(group.nextTarget());
                break;
            case 1:
                group.raiseProgressTo(group.nextTarget() / 2);
                break;
            case 2:
                while (!group.isComplete()) {
                    group.raiseProgressTo(group.nextTarget());
                    group.claim();
                }
                break;
            case 3:
                group.raiseProgressTo(group.nextTarget());
                group.claim();
                group.raiseProgressTo(group.nextTarget() - 1);
                break;
            default:
                break;
        }
    }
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

/// One language's walk over the launches of the game at one window shape: booted at that shape,
/// it opens every screen and panel there. The walk booted at the first shape also looks at each
/// as the window is resized to every other.
class Walk {
public:
    Walk(const PlaytestOptions& options, std::vector<ScreenShape> shapes, std::size_t at,
         LayoutFindings& found, LayoutExceptions& exceptions)
        : options_(options), shapes_(std::move(shapes)), at_(at), found_(found), exceptions_(exceptions) {}

    void run(Playtest::Visit& visit) {
        const ScreenShape own = shapes_[at_];
        const std::vector<ScreenShape> looks = at_ == 0 ? shapes_ : std::vector<ScreenShape>{own};
        // A new player first sees how to fly; once that is seen, the game opens in the hangar.
        visit.step(settleFrames);
        lookAt(visit, "how to fly", true, looks);
        visit.resize(own.width, own.height);
        // The first run teaches as it goes; paused, its lesson waits under the pause menu.
        perform(*visit.world, "press /Menus/Screens/TutorialInputIntroPanel/Card/Buttons/dismiss button");
        visit.step(bootShowFrames);
        perform(*visit.world, "/Menus:MenuController.pauseGame");
        visit.step(settleFrames);
        lookAt(visit, "the first run, paused", true, looks);
        visit.resize(own.width, own.height);
        // Ended from the pause card, the first run offers to go on for free, its lesson still up.
        perform(*visit.world, "press /Menus/Screens/PausedGamePanel/Card/Buttons/End Run");
        visit.step(bootShowFrames);
        lookAt(visit, "the first run, ended", true, looks);
        visit.resize(own.width, own.height);
        zorbly::PlayerStore::current().setStringForKey("hasSeenTutorial", "YES");
        visit.relaunch();
        visit.step(bootShowFrames);
        lookAt(visit, "the second launch", true, looks);
        visit.resize(own.width, own.height);
        perform(*visit.world, "press /Menus/Screens/DailyRewardButtons/Card/Buttons/Claim");
        visit.step(bootShowFrames);
        // Each screen is opened at the shape the game was booted at, as a player whose window has
        // that shape opens it.
        openedAt_ = own;
        for (const WalkedScreen& screen : walkedScreens()) {
            if (!screen.fromScreenBefore) home(visit, own);
            for (const std::string& step : screen.steps) {
                if (step.starts_with("wait "))
                    visit.step(std::stoi(step.substr(5)));
                else if (step.starts_with("score "))
                    zorbly::EconomyController::setCurrentScore(std::stoi(step.substr(6)));
                else if (step.starts_with("best ")) {
                    zorbly::EconomyController::setCurrentScore(std::stoi(step.substr(5)));
                    zorbly::EconomyController::syncTopScore();
                } else if (step.starts_with("coins "))
                    zorbly::EconomyController::incrementWallet(std::stoi(step.substr(6)));
                else if (step.starts_with("config "))
                    zorbly::CommandDispatch::execute(step.substr(7));
                else if (step.starts_with("turn to "))
                    showItem(*visit.world, step.substr(8));
                else if (step == "played trophies")
                    playTrophies();
                else if (step == "mark the enemies")
                    markEnemies(visit);
                else if (step == "untouchable" || step == "touchable")
                    visit.world->findObjectOfType<zorbly::PlayerController>()->godMode =
                        step == "untouchable";
                else
                    perform(*visit.world, step);
                // The plane falls as soon as it may, before it shoots down the enemies just marked.
                if (step != "mark the enemies" && step != "touchable") visit.step(settleFrames);
            }
            lookAt(visit, screen.name, true, looks);
            visit.resize(own.width, own.height);  // a screen that goes on from it opens here
        }
        for (const std::string& panel : panelNames(*visit.world)) {
            // The others may still be on their way out: the panel alone is looked at by itself.
            visit.resize(own.width, own.height);
            perform(*visit.world, "/Menus:MenuController.moveOutAllPanels");
            settle(visit, [&] { return panelIsAway(*visit.world, panel); });
            visit.world->findObjectOfType<zorbly::PanelHelper>()->moveInPanelWithName(panel, 0);
            settle(visit, [&] { return panelHasArrived(*visit.world, panel); });
            lookAt(visit, panel + " alone", false, looks, panel);
            lookAtEachHand(visit, panel, looks);
        }
    }

private:
    /// A panel whose lines speak of the hands in use, laid out again with each line it has.
    void lookAtEachHand(Playtest::Visit& visit, const std::string& panel,
                        const std::vector<ScreenShape>& looks) {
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
            lookAt(visit, panel + " alone, by " + name, false, looks, panel);
        }
        for (zorbly::InputTypeText* line : lines)
            line->InputTypeChanged(static_cast<int>(Hands::MouseOrTouch));
    }
    static bool isIn(const engine::Component& part, const std::string& panel) {
        for (const engine::Transform* up = &part.transform(); up; up = up->parent())
            if (up->sceneObject().name() == panel) return true;
        return false;
    }

    /// The enemies on the screen carry powerups under their markers, as the game marks one now and
    /// then; the walk waits for one to come on.
    static void markEnemies(Playtest::Visit& visit) {
        for (int frame = 0; frame < bootShowFrames; ++frame, visit.step(1))
            if (markEnemiesOnScreen(*visit.world) > 0) return;
        throw std::runtime_error("no enemy came on the screen to carry a powerup");
    }
    static int markEnemiesOnScreen(engine::World& world) {
        auto* powerups = world.findObjectOfType<zorbly::PowerupController>();
        const engine::Camera* camera = engine::Camera::main();
        std::vector<zorbly::EnemyController*> enemies;
        world.findObjectsOfType(enemies);
        int marked = 0;
        for (zorbly::EnemyController* enemy : enemies) {
            if (!powerups || !camera || !enemy->isActiveAndEnabled() || enemy->killed ||
                enemy->targetReticule)
                continue;
            const engine::Vector3 seen = camera->worldToViewportPoint(enemy->transform().position());
            if (seen.z <= 0 || seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1) continue;
            powerups->markNextEnemyForPowerup();
            enemy->markForPowerup();
            marked += enemy->targetReticule ? 1 : 0;
        }
        return marked;
    }

    /// Every panel out, at the shape. A panel called in again while it is still on its way out is
    /// not what a player meets, so the walk lets them all leave first.
    void clear(Playtest::Visit& visit, const ScreenShape& shape) {
        visit.resize(shape.width, shape.height);
        perform(*visit.world, "/Menus:MenuController.moveOutAllPanels");
        settle(visit, [&] { return allPanelsHaveLeft(*visit.world); });
    }

    /// Back to the hangar, the way a run's end goes there: no stage of pilots or boosts is up.
    void home(Playtest::Visit& visit, const ScreenShape& shape) {
        clear(visit, shape);
        std::vector<zorbly::VendingItemController*> stages;
        visit.world->findObjectsOfType(stages);
        for (zorbly::VendingItemController* stage : stages) stage->hideWithoutFitout();
        perform(*visit.world, "/GameController:GameController.showFitOutScreen");
        visit.step(settleFrames);
    }

    /// Steps until `done` holds, and a frame more for what it moved to be laid out; at most
    /// `settleFrames` in all.
    static void settle(Playtest::Visit& visit, const std::function<bool()>& done) {
        for (int frame = 0; frame < settleFrames; ++frame) {
            visit.step(1);
            if (done()) return visit.step(layoutFrames);
        }
    }

    /// Lays the screen out at every shape and checks it; a panel alone is checked without what
    /// else is in (a banner that the state the walk left calls in again).
    void lookAt(Playtest::Visit& visit, const std::string& name, bool whole,
                const std::vector<ScreenShape>& looks, const std::string& alone = {}) {
        for (const ScreenShape& shape : looks) {
            visit.resize(shape.width, shape.height);
            visit.step(layoutFrames);
            std::vector<engine::SceneObject*> panels = panelsIn(*visit.world);
            if (!alone.empty())
                std::erase_if(panels,
                              [&](const engine::SceneObject* panel) { return panel->name() != alone; });
            LaidOutScreen screen{*visit.world, name,  options_.language, shape,
                                 panels,       whole, visit.step,        openedAt_};
            std::optional<engine::Image> behind;
            if (options_.readsFrames && whole)
                screen.behindTexts = [&]() -> const engine::Image* {
                    if (!behind) behind = drawnWithoutTexts(visit, panels);
                    return behind->width > 0 ? &*behind : nullptr;
                };
            for (LayoutFault& fault : checkScreen(screen))
                if (!exceptions_.excuses(fault)) found_.faults.push_back(std::move(fault));
            ++found_.screensLaidOut;
            if (!options_.panelsFolder.empty())
                visit.picture(options_.panelsFolder + "/" +
                              pictureFileName(name + " " + options_.language + " " + shape.name()));
        }
    }

    /// The next frame, drawn with the panels' texts clear (their outlines and shadows with them).
    static engine::Image drawnWithoutTexts(Playtest::Visit& visit,
                                           const std::vector<engine::SceneObject*>& panels) {
        std::vector<std::pair<engine::ui::Text*, float>> hidden;
        for (const engine::SceneObject* panel : panels) {
            std::vector<engine::ui::Text*> texts;
            panel->getComponentsInChildren(texts);
            for (engine::ui::Text* text : texts)
                hidden.emplace_back(text, std::exchange(text->color.a, 0.0f));
        }
        engine::Image picture = visit.capture();
        for (const auto& [text, alpha] : hidden) text->color.a = alpha;
        return picture;
    }

    const PlaytestOptions& options_;
    std::vector<ScreenShape> shapes_;
    std::size_t at_;
    LayoutFindings& found_;
    LayoutExceptions& exceptions_;
    std::optional<ScreenShape> openedAt_;  // none while the launch's own screens show
};

/// The shapes the walk boots at: the one the options give, else every shape of the walk.
std::vector<ScreenShape> shapesOf(const PlaytestOptions& options) {
    if (options.game.size) return {{options.game.size->first, options.game.size->second}};
    return layoutShapes();
}

/// The kind of fault that only a walk that draws can find: a text read against what is drawn
/// behind it.
constexpr std::string_view drawnKind = "contrast";

/// One walk: a language, booted at one of the shapes; one that draws looks at what is behind
/// texts too, and one that only draws keeps nothing but what drawing found.
struct WalkedPart {
    std::string language;
    std::size_t shape = 0;
    LayoutFindings found;
    bool draws = false;
    bool onlyDrawn = false;
    std::string name() const { return language + " at " + layoutShapes()[shape].name(); }
};

/// Boots the game in the language at the shape and walks it.
std::vector<std::string> walkIn(const PlaytestOptions& options, const std::string& language, std::size_t at,
                                LayoutFindings& found, LayoutExceptions& exceptions,
                                std::vector<std::string>* languages, bool draws = false) {
    const std::vector<ScreenShape> shapes = shapesOf(options);
    PlaytestOptions boot = options;
    boot.language = language;
    boot.autoplay = false;
    boot.monkey = false;
    boot.readsFrames = draws;
    boot.game.dataFolder.clear();  // a fresh save for each walk
    boot.game.size = std::pair{shapes[at].width, shapes[at].height};
    Playtest test(boot);
    Walk walk(boot, shapes, at, found, exceptions);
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

// What a walk found, as a child process hands it back: one record a line, its fields apart by
// the unit separator, which no text of the game holds.
constexpr char unit = '\x1f';

std::string recordOf(const std::vector<std::string>& fields) {
    std::string line;
    for (const std::string& field : fields) {
        std::string clean = field;
        std::replace(clean.begin(), clean.end(), '\n', ' ');
        std::replace(clean.begin(), clean.end(), unit, ' ');
        line += clean + unit;
    }
    return line + "\n";
}

std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (std::size_t at = line.find(unit); at != std::string::npos; at = line.find(unit, from = at + 1))
        fields.push_back(line.substr(from, at - from));
    return fields;
}

void writeFindings(std::FILE* out, const LayoutFindings& found) {
    std::fputs(recordOf({"laid out", std::to_string(found.screensLaidOut)}).c_str(), out);
    for (const LayoutFault& f : found.faults)
        std::fputs(
            recordOf({"fault", f.screen, f.panel, f.path, f.language, f.shape, f.kind, f.message}).c_str(),
            out);
    for (const std::string& error : found.errors) std::fputs(recordOf({"error", error}).c_str(), out);
}

LayoutFindings readFindings(std::FILE* in) {
    LayoutFindings found;
    char buffer[4096];
    std::string line;
    while (std::fgets(buffer, sizeof buffer, in)) {
        line += buffer;
        if (line.empty() || line.back() != '\n') continue;
        const std::vector<std::string> f = fieldsOf(line);
        line.clear();
        if (f.size() == 2 && f[0] == "laid out") found.screensLaidOut = std::stoi(f[1]);
        if (f.size() == 8 && f[0] == "fault")
            found.faults.push_back({f[1], f[2], f[3], f[4], f[5], f[6], f[7]});
        if (f.size() == 2 && f[0] == "error") found.errors.push_back(f[1]);
    }
    return found;
}

/// Nothing but this thread runs in the process, so a copy of it made by fork is whole.
bool singleThreaded() {
    std::error_code error;
    auto tasks = std::filesystem::directory_iterator("/proc/self/task", error);
    return !error && std::distance(tasks, std::filesystem::directory_iterator()) == 1;
}

/// The processors this process may run on.
std::size_t processorsAvailable() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
    return static_cast<std::size_t>(std::max(1, CPU_COUNT(&set)));
}

/// Walks each part, in a child process each where the process can be copied safely, as many at
/// once as there are processors, else one after another here; the faults come back unexcused.
void walkApart(const PlaytestOptions& options, std::vector<WalkedPart>& parts) {
    auto walkHere = [&](WalkedPart& part) {
        LayoutExceptions none;
        part.found.errors = walkIn(options, part.language, part.shape, part.found, none, nullptr, part.draws);
        if (part.onlyDrawn) {
            std::erase_if(part.found.faults,
                          [](const LayoutFault& fault) { return fault.kind != drawnKind; });
            part.found.screensLaidOut = 0;
        }
    };
    std::fflush(nullptr);
    struct Child {
        pid_t pid;
        std::FILE* out;
        WalkedPart* part;
    };
    std::vector<Child> running;
    auto collect = [&](const Child& child) {
        int status = 0;
        waitpid(child.pid, &status, 0);
        std::rewind(child.out);
        child.part->found = readFindings(child.out);
        std::fclose(child.out);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            child.part->found.errors.push_back("the walk stopped before its end (status " +
                                               std::to_string(status) + ")");
    };
    const std::size_t atOnce = processorsAvailable();
    for (WalkedPart& part : parts) {
        if (running.size() >= atOnce) {
            collect(running.front());
            running.erase(running.begin());
        }
        std::FILE* out = singleThreaded() ? std::tmpfile() : nullptr;
        const pid_t child = out ? fork() : -1;
        if (child == 0) {
            walkHere(part);
            writeFindings(out, part.found);
            std::fflush(out);
            _exit(0);
        }
        if (child < 0) {
            if (out) std::fclose(out);
            walkHere(part);
            continue;
        }
        running.push_back({child, out, &part});
    }
    for (const Child& child : running) collect(child);
}

}  // namespace

const std::vector<ScreenShape>& layoutShapes() {
    static const std::vector<ScreenShape> shapes = {{540, 960},   {375, 812},   {900, 600},  {1280, 720},
                                                    {1920, 1080}, {2560, 1080}, {1536, 2048}};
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
    const std::size_t shapes = shapesOf(options).size();
    for (std::string& error : walkIn(options, first, 0, found, exceptions, &languages))
        found.errors.push_back(first + ": " + error);
    // The other walks go side by side, each in a process of its own; their faults come back
    // unexcused, and the exceptions here judge them.
    // The first language's walks at an upright and a wide shape draw, each in its own process:
    // this one must stay a single thread to be copied, and a renderer starts threads of its own.
    // A walk that only draws stands in for this one at its shape.
    auto drawn = [&](std::size_t at) {
        const ScreenShape& shape = shapesOf(options)[at];
        return shapes == 1 || (shape.width == 540 && shape.height == 960) ||
               (shape.width == 1280 && shape.height == 720);
    };
    std::vector<WalkedPart> parts;
    if (drawn(0)) parts.push_back({first, 0, {}, true, true});
    for (std::size_t at = 1; at < shapes; ++at) parts.push_back({first, at, {}, drawn(at)});
    if (!options.languageGiven)
        for (const std::string& language : languages)
            if (language != first)
                for (std::size_t at = 0; at < shapes; ++at) parts.push_back({language, at, {}});
    walkApart(options, parts);
    for (WalkedPart& part : parts) {
        for (LayoutFault& fault : part.found.faults)
            if (!exceptions.excuses(fault)) found.faults.push_back(std::move(fault));
        const std::string name = options.game.size ? part.language : part.name();
        for (std::string& error : part.found.errors) found.errors.push_back(name + ": " + error);
        found.screensLaidOut += part.found.screensLaidOut;
    }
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
