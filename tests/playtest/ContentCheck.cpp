#include "ContentCheck.hpp"

#include <algorithm>
#include <cstdio>
#include <set>

#include "LayoutFaults.hpp"
#include "Playtest.hpp"
#include "Readability.hpp"
#include "config/Language.hpp"
#include "config/LocalizationController.hpp"
#include "engine/assets/Content.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "game/GameController.hpp"
#include "game/playlist/PlaylistController.hpp"
#include "game/playlist/QuestDefinition.hpp"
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

template <class Label>
void addKeys(const engine::SceneObject& root, std::set<std::string>& keys) {
    std::vector<Label*> labels;
    root.getComponentsInChildren(labels, true);
    // A label switched off, or given no key, shows what the code writes there.
    for (const Label* label : labels)
        if (label->enabled() && !label->key.empty()) keys.insert(label->key);
}

/// Every key a label of the content names, and every key of the English table.
std::set<std::string> textKeys(engine::World& world, const std::vector<engine::SceneObject*>& templates) {
    std::set<std::string> keys;
    for (const engine::SceneObject* root : templates) {
        addKeys<zorbly::LocalizedUIText>(*root, keys);
        addKeys<zorbly::LanguageUIText>(*root, keys);
        addKeys<zorbly::LocalizedUIDemoText>(*root, keys);
    }
    if (auto* languages = world.findObjectOfType<zorbly::LocalizationController>())
        for (const auto& [key, text] : languages->currentLanguageDictionary) keys.insert(key);
    return keys;
}

void checkTexts(engine::World& world, const std::vector<engine::SceneObject*>& templates,
                ContentFindings& found) {
    auto* languages = world.findObjectOfType<zorbly::LocalizationController>();
    if (!languages) return;
    const std::set<std::string> keys = textKeys(world, templates);
    for (zorbly::Language language : languages->supportedLanguages)
        for (const std::string& key : keys) {
            const auto text = zorbly::LocalizationController::stringForKeyInLanguage(key, language);
            if (!text || text->empty())
                found.missingTexts.push_back(std::string(zorbly::factsOf(language).name) + ": " + key);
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

/// The layout check's list of exceptions is data that it reads, not a template.
void readLayoutExceptions(engine::World& world, ContentFindings& found) {
    try {
        LayoutExceptions::read(world.content().readNode(layoutExceptionsPath));
    } catch (const std::exception& error) {
        found.contentErrors.emplace_back(error.what());
    }
}

void inspect(engine::World& world, ContentFindings& found) {
    found.booted = true;
    readLayoutExceptions(world, found);
    for (std::string& error : world.content().checkAll()) found.contentErrors.push_back(std::move(error));
    const std::vector<engine::SceneObject*> templates = allTemplates(world);
    validatePlaybook(world, found);
    checkTexts(world, templates, found);
    listUnused(world, templates, found);
    found.unreadable = readabilityFaults(world);
    found.readability = readabilityMargins(world);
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
    ContentFindings found;
    Playtest test(boot);
    test.afterFrame = [&](engine::World& world, std::int64_t) {
        const auto* game = world.findObjectOfType<zorbly::GameController>();
        const auto* playlist = world.findObjectOfType<zorbly::PlaylistController>();
        // The spawn points wake with the first run, which a new save starts by itself.
        if (!game || !game->hasBooted || !playlist || !playlist->currentQuest) return;
        inspect(world, found);
        test.stop();
    };
    found.playErrors = test.run().errors;
    return found;
}

int checkContent(const PlaytestOptions& options) {
    const ContentFindings found = findContentFaults(options);
    if (!found.booted) std::printf("the game did not boot\n");
    print("content errors", found.contentErrors);
    print("playbook errors", found.playbookErrors);
    print("missing texts", found.missingTexts);
    print("errors while booting", found.playErrors);
    print("readability faults", found.unreadable);
    print("readability by terrain", found.readability);
    print("component types that no content uses", found.unusedComponents);
    return found.passed() ? 0 : 1;
}

}  // namespace playtest
