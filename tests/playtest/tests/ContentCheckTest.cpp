#include "ContentCheck.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/FileSystem.hpp"

namespace playtest {
namespace {

namespace fs = std::filesystem;

/// A copy of the shipped content for a test to break.
class ContentCopy {
public:
    ContentCopy() { fs::copy(std::getenv("ZORBLY_CONTENT"), path(), fs::copy_options::recursive); }
    std::string path() const { return folder_.path(); }
    std::string file(const std::string& relative) const { return path() + "/" + relative; }

    std::string read(const std::string& relative) const {
        std::ifstream in(file(relative));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void write(const std::string& relative, const std::string& text) const {
        fs::create_directories(fs::path(file(relative)).parent_path());
        std::ofstream(file(relative)) << text;
    }
    void replace(const std::string& relative, const std::string& from, const std::string& to) const {
        std::string text = read(relative);
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << relative << " lacks " << from;
        write(relative, text.replace(at, from.size(), to));
    }
    /// The line (from 1) that a text of the file starts on.
    int lineOf(const std::string& relative, const std::string& text) const {
        const std::string whole = read(relative);
        const auto at = whole.find(text);
        return at == std::string::npos
                   ? 0
                   : 1 + static_cast<int>(std::count(whole.begin(), whole.begin() + at, '\n'));
    }

private:
    engine::TemporaryFolder folder_;
};

std::vector<std::string> everyLine(const ContentFindings& found) {
    std::vector<std::string> lines;
    for (const auto* list : {&found.contentErrors, &found.configurationErrors, &found.playbookErrors,
                             &found.missingTexts, &found.playErrors, &found.rewardFaults})
        lines.insert(lines.end(), list->begin(), list->end());
    return lines;
}

long timesSaid(const std::vector<std::string>& lines, const std::string& text) {
    return std::ranges::count_if(
        lines, [&text](const std::string& line) { return line.find(text) != std::string::npos; });
}

PlaytestOptions on(const ContentCopy& content) {
    PlaytestOptions options;
    options.game.contentFolder = content.path();
    return options;
}

// One run of the check finds every planted fault, each once and at its place, however many other
// checks of the game would complain of the same thing in their own words.
TEST(ContentCheck, EveryPlantedFaultIsReportedOnceWithItsFileAndLine) {
    const ContentCopy content;
    const std::string enemies = "config/30-enemies.txt";
    content.replace(enemies, "enemyConfig\tenemy_animal_duck_1\t", "enemyConfig\tenemy_animal_duk_1\t");
    const std::string planted =
        "spawnEnemyNow\tenemy_bot_drone_1\n"                          // no such command
        "dailyReward\t8\n"                                            // too few values
        "lootEntry\tboss_spawn_table\tboss_bot_mothership_1\tmany\n"  // a weight that is no number
        "pilotability\tgoodguy_nobody\t2\tquick_charge\n"             // a pilot nobody enabled
        "setEnv\tseconds between ads\t5\n";                           // set as the game boots already
    content.write(enemies, content.read(enemies) + planted);
    // A day's win that pays nothing on easy, and so more above it on the other levels than each
    // level promises.
    content.replace("config/40-playlist.txt", "goldenTicketsToAward_Easy\t10",
                    "goldenTicketsToAward_Easy\t0");
    content.write("planted/a.jsonc", "{ \"components\": [{ \"type\": \"NoSuchComponent\" }] }\n");
    content.write("planted/b.jsonc",
                  "{ \"components\": [{ \"type\": \"RectTransform\", \"sizeDeltaa\": [1, 1] }] }\n");
    content.write("planted/c.jsonc", "{ \"extends\": \"ui/kit/button\", \"with\": { \"lable\": \"X\" } }\n");
    // A word that only English has, named by a label in other letters than the table's.
    content.write("planted/label.jsonc",
                  "{ \"components\": [{ \"type\": \"Text\" }, { \"type\": \"LocalizedUIText\", \"key\": "
                  "\"Planted_Word\" }] }\n");
    content.replace("languages/english.json", "{", "{\n    \"PLANTED_WORD\": \"A planted word\",");

    const ContentFindings found = findContentFaults(on(content));
    ASSERT_TRUE(found.booted) << ::testing::PrintToString(found.playErrors);
    const std::vector<std::string> lines = everyLine(found);
    const auto at = [&](const std::string& text) {
        return content.file(enemies) + ":" + std::to_string(content.lineOf(enemies, text)) + ": ";
    };
    const std::string expected[] = {
        at("enemyConfig\tenemy_animal_duk_1") +
            "enemyConfig: value 1, \"enemy_animal_duk_1\", names an enemy that has no template",
        at("spawnEnemyNow") + "\"spawnEnemyNow\" is not a command",
        at("dailyReward\t8") + "dailyReward needs at least 2 values after its name, and this line has 1",
        at("lootEntry\tboss_spawn_table\tboss_bot_mothership_1\tmany") +
            "lootEntry: value 3, \"many\", is not a whole number",
        at("pilotability\tgoodguy_nobody") + "pilotability: value 1, \"goodguy_nobody\", names no pilot",
        at("setEnv\tseconds between ads\t5") +
            "setEnv: \"seconds between ads\" was set as the game boots already, at " +
            content.file("config/50-services.txt") + ":" +
            std::to_string(content.lineOf("config/50-services.txt", "setEnv\tseconds between ads")),
        "a day's mission won on Easy pays 0 golden tickets",
        "Medium promises 5 bonus tickets a mission, and a day's mission won on it pays 15 more than on easy",
        "Extreme promises 15 bonus tickets a mission, and a day's mission won on it pays 25 more than on "
        "easy",
        content.file("planted/a.jsonc") + ":1:",
        content.file("planted/b.jsonc") + ":1:",
        content.file("planted/c.jsonc") + ":1:",
        "the template has no parameter \"lable\"; its parameters: label,",
        "Spanish: Planted_Word",
        "Japanese: Planted_Word",
    };
    for (const std::string& text : expected)
        EXPECT_EQ(timesSaid(lines, text), 1) << text << "\n" << ::testing::PrintToString(lines);
    // The misspelt kind is named nowhere else, however many waves would have sent it.
    EXPECT_EQ(timesSaid(lines, "enemy_animal_duk_1"), 1) << ::testing::PrintToString(lines);
    EXPECT_EQ(timesSaid(lines, "planted_word"), 0) << "one key, however its letters are cased";
    EXPECT_EQ(found.configurationErrors.size(), 6u) << ::testing::PrintToString(found.configurationErrors);
    EXPECT_EQ(found.rewardFaults.size(), 4u) << ::testing::PrintToString(found.rewardFaults);
    EXPECT_FALSE(found.passed());
}

// Faults that stop the boot are all listed in that one run, each once, and counted truly.
TEST(ContentCheck, ABootThatFailsStillListsEveryFaultOnce) {
    const ContentCopy content;
    const char* const panels[] = {"ui/panels/CreditsBackButton.jsonc", "ui/panels/LanguageBackButton.jsonc",
                                  "ui/panels/PrizeBackButton.jsonc"};
    for (const char* panel : panels)
        content.replace(panel, "{\"type\": \"ExitButton\"}", "{\"type\": \"ExitButon\"}");
    const ContentFindings found = findContentFaults(on(content));
    EXPECT_FALSE(found.booted);
    const std::vector<std::string> lines = everyLine(found);
    for (const char* panel : panels)
        EXPECT_EQ(timesSaid(lines, content.file(panel) + ":"), 1) << panel << "\n"
                                                                  << ::testing::PrintToString(lines);
    EXPECT_EQ(timesSaid(lines, "unknown component type \"ExitButon\""), 3) << ::testing::PrintToString(lines);
    EXPECT_EQ(found.contentErrors.size(), 3u) << ::testing::PrintToString(found.contentErrors);
}

}  // namespace
}  // namespace playtest
