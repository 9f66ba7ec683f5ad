#include "ContentCheck.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "BodyFit.hpp"
#include "ConfigTextCheck.hpp"
#include "LayoutFaults.hpp"
#include "Playtest.hpp"
#include "Readability.hpp"
#include "app/ContentLocator.hpp"
#include "app/Program.hpp"
#include "config/Language.hpp"
#include "config/LocalizationController.hpp"
#include "config/TextHelpers.hpp"
#include "engine/assets/Content.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "game/GameController.hpp"
#include "game/playlist/DifficultyController.hpp"
#include "game/playlist/PlaylistController.hpp"
#include "game/playlist/QuestDefinition.hpp"
#include "goals/missions/DailyMission.hpp"
#include "goals/missions/DailyMissionController.hpp"
#include "ui/labels/LocalizedTexts.hpp"

namespace playtest {

namespace {
constexpr std::int64_t bootFrames = 60 * 60;  // far more than the boot takes

std::vector<engine::SceneObject*> allTemplates(engine::World& world) {
    std::vector<engine::SceneObject*> roots;
    for (const std::string& path : world.content().list("")) {
        try {
            if (auto* root = dynamic_cast<engine::SceneObject*>(world.content().resolve(path)))
                roots.push_back(root);
        } catch (const std::exception&) {
            // Plain data read by its own reader, or a fault the whole check has already listed.
        }
    }
    return roots;
}

/// Keys by the form the tables are looked up in (lower case), each with the spelling to show.
using TextKeys = std::map<std::string, std::string>;

template <class Label>
void addKeys(const engine::SceneObject& root, TextKeys& keys) {
    std::vector<Label*> labels;
    root.getComponentsInChildren(labels, true);
    // A label switched off, or given no key, shows what the code writes there.
    for (const Label* label : labels)
        if (label->enabled() && !label->key.empty())
            keys.emplace(zorbly::text::lowered(label->key), label->key);
}

/// Every key a label of the content names, and every key of the English table, each once however
/// its letters are cased: the tables are looked up in lower case. A label's spelling is shown.
TextKeys textKeys(engine::World& world, const std::vector<engine::SceneObject*>& templates) {
    TextKeys keys;
    for (const engine::SceneObject* root : templates) {
        addKeys<zorbly::LocalizedUIText>(*root, keys);
        addKeys<zorbly::LanguageUIText>(*root, keys);
        addKeys<zorbly::LocalizedUIDemoText>(*root, keys);
    }
    if (auto* languages = world.findObjectOfType<zorbly::LocalizationController>())
        for (const auto& [key, text] : languages->currentLanguageDictionary)
            keys.emplace(zorbly::text::lowered(key), key);
    return keys;
}

void checkTexts(engine::World& world, const std::vector<engine::SceneObject*>& templates,
                ContentFindings& found) {
    auto* languages = world.findObjectOfType<zorbly::LocalizationController>();
    if (!languages) return;
    const TextKeys keys = textKeys(world, templates);
    for (zorbly::Language language : languages->supportedLanguages)
        for (const auto& [lookedUp, shown] : keys) {
            const auto text = zorbly::LocalizationController::stringForKeyInLanguage(lookedUp, language);
            if (!text || text->empty())
                found.missingTexts.push_back(std::string(zorbly::factsOf(language).name) + ": " + shown);
        }
}

void addUsed(const engine::SceneObject& object, std::set<const engine::TypeInfo*>& used) {
    for (const engine::Component* component : object.components())
        for (const engine::TypeInfo* type = component->type(); type; type = type->base()) used.insert(type);
    for (const engine::Transform* child : object.transform().children()) addUsed(child->sceneObject(), used);
}

/// Scenes are no templates: their objects are counted where they live.
void listUnused(const engine::World& world, const std::vector<engine::SceneObject*>& templates,
                ContentFindings& found) {
    std::set<const engine::TypeInfo*> used;
    for (const engine::SceneObject* root : templates) addUsed(*root, used);
    for (const engine::SceneObject* root : world.roots()) addUsed(*root, used);
    for (const engine::TypeInfo* type : engine::TypeInfo::all())
        if (type->category() == engine::TypeInfo::Category::component && !used.contains(type))
            found.unusedComponents.push_back(type->name());
    std::ranges::sort(found.unusedComponents);
}

void validatePlaybook(engine::World& world, ContentFindings& found) {
    auto* playlist = world.findObjectOfType<zorbly::PlaylistController>();
    if (!playlist) return found.playbookErrors.push_back("no playlist in the main scene");
    zorbly::QuestDefinition* current = playlist->currentQuest;
    playlist->prepareForValidation();
    for (zorbly::QuestDefinition* quest : playlist->quests) {
        playlist->currentQuest = quest;
        quest->validate(*playlist);
    }
    playlist->currentQuest = current;
    found.playbookErrors = playlist->validationErrors;
}

/// The same list with each line once, in the order first found.
std::vector<std::string> once(const std::vector<std::string>& lines) {
    std::vector<std::string> kept;
    std::set<std::string> seen;
    for (const std::string& line : lines)
        if (seen.insert(line).second) kept.push_back(line);
    return kept;
}

/// The layout check's list of exceptions is data that it reads, not a template.
void readLayoutExceptions(engine::World& world, ContentFindings& found) {
    try {
        LayoutExceptions::read(world.content().readNode(layoutExceptionsPath));
    } catch (const std::exception& error) {
        found.contentErrors.emplace_back(error.what());
    }
}

/// Every fault of the content files, without a boot: for content whose boot failed.
std::vector<std::string> contentFaultsUnbooted(const PlaytestOptions& options) {
    const std::optional<std::string> folder =
        app::findContent(options.game.contentFolder, app::programPath("playtest"));
    if (!folder) return {};
    engine::Platform platform = engine::Platform::forTests();
    platform.contentFolder = *folder;
    engine::World world(std::move(platform));
    app::addGameSystems(world, engine::silentAudioDevice(), false);
    engine::World::Scope scope(world);
    ContentFindings found;
    readLayoutExceptions(world, found);
    for (std::string& error : world.content().checkAll()) found.contentErrors.push_back(std::move(error));
    return once(found.contentErrors);
}

/// Drops the lines that only say a fault of the configuration text again.
void dropRestated(std::vector<std::string>& lines, const std::vector<ConfigurationFault>& faults) {
    std::erase_if(lines, [&faults](const std::string& line) {
        return std::ranges::any_of(faults,
                                   [&line](const ConfigurationFault& f) { return f.isRestatedBy(line); });
    });
}

/// A line of the boot's log that only repeats a fault of the content files.
bool repeatsAContentFault(const std::string& line, const std::vector<std::string>& contentErrors) {
    return std::ranges::any_of(
        contentErrors, [&line](const std::string& fault) { return line.find(fault) != std::string::npos; });
}

/// A day's mission won on any level pays golden tickets (its win screen says so), and the bonus it
/// pays above easy's is the one that the level's description in the level chooser promises.
std::vector<std::string> dailyRewardFaults(engine::World& world) {
    auto* levels = world.findObjectOfType<zorbly::DifficultyController>();
    const auto* calendar = world.findObjectOfType<zorbly::DailyMissionController>();
    if (!levels || levels->difficultySettings.empty()) return {"the game has no difficulty levels"};
    if (!calendar || calendar->dailyMissionsByDate.empty()) return {"the calendar has no daily mission"};
    const zorbly::DailyMission& mission = *calendar->dailyMissionsByDate.begin()->second;
    std::vector<std::string> faults;
    const zorbly::DifficultyLevel kept = levels->currentDifficulty;
    for (const zorbly::DifficultySettings& level : levels->difficultySettings) {
        levels->currentDifficulty = level.difficultyLevel;
        const int tickets = mission.goldenTickets();
        const int bonus = zorbly::DailyMissionController::ticketBonusForDifficultyLevel();
        if (tickets <= 0)
            faults.push_back(fmt::format("a day's mission won on {} pays {} golden tickets",
                                         level.difficultyName, tickets));
        if (bonus != level.bonusTickets)
            faults.push_back(
                fmt::format("{} promises {} bonus tickets a mission, and a day's mission won on it "
                            "pays {} more than on easy",
                            level.difficultyName, level.bonusTickets, bonus));
    }
    levels->currentDifficulty = kept;
    return faults;
}

void inspect(engine::World& world, ContentFindings& found,
             std::vector<ConfigurationFault>& configurationFaults) {
    found.booted = true;
    readLayoutExceptions(world, found);
    for (std::string& error : once(world.content().checkAll()))
        found.contentErrors.push_back(std::move(error));
    configurationFaults = checkConfigurationText(world);
    for (const ConfigurationFault& fault : configurationFaults)
        found.configurationErrors.push_back(fault.text);
    const std::vector<engine::SceneObject*> templates = allTemplates(world);
    validatePlaybook(world, found);
    dropRestated(found.playbookErrors, configurationFaults);
    checkTexts(world, templates, found);
    listUnused(world, templates, found);
    found.unreadable = readabilityFaults(world);
    found.readability = readabilityMargins(world);
    found.oversizedBodies = bodyFitFaults(world);
    found.rewardFaults = dailyRewardFaults(world);
}

void print(const char* heading, const std::vector<std::string>& lines) {
    std::printf("%s: %zu\n", heading, lines.size());
    for (const std::string& line : lines) std::printf("  %s\n", line.c_str());
}
}  // namespace

ContentFindings findContentFaults(const PlaytestOptions& options) {
    PlaytestOptions boot = options;
    boot.autoplay = true;  // past the first screen, which waits for a press
    boot.monkey = false;
    boot.frames = bootFrames;
    boot.stopAtFirstError = false;
    ContentFindings found;
    std::vector<ConfigurationFault> configurationFaults;
    Playtest test(boot);
    test.afterFrame = [&](engine::World& world, std::int64_t) {
        const auto* game = world.findObjectOfType<zorbly::GameController>();
        const auto* playlist = world.findObjectOfType<zorbly::PlaylistController>();
        // The spawn points wake with the first run, which a new save starts by itself.
        if (!game || !game->hasBooted || !playlist || !playlist->currentQuest) return;
        inspect(world, found, configurationFaults);
        test.stop();
    };
    found.playErrors = test.run().errors;
    dropRestated(found.playErrors, configurationFaults);
    if (!found.booted) {
        found.contentErrors = contentFaultsUnbooted(options);
        std::erase_if(found.playErrors, [&found](const std::string& line) {
            return repeatsAContentFault(line, found.contentErrors);
        });
    }
    return found;
}

int checkContent(const PlaytestOptions& options) {
    const ContentFindings found = findContentFaults(options);
    if (!found.booted) std::printf("the game did not boot, so only its content files were checked\n");
    print("content errors", found.contentErrors);
    print("configuration text errors", found.configurationErrors);
    print("playbook errors", found.playbookErrors);
    print("missing texts", found.missingTexts);
    print("errors while booting", found.playErrors);
    print("readability faults", found.unreadable);
    print("readability by terrain", found.readability);
    print("bodies larger than their models", found.oversizedBodies);
    print("daily rewards", found.rewardFaults);
    print("component types that no content uses", found.unusedComponents);
    return found.passed() ? 0 : 1;
}

}  // namespace playtest
