#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/platform/FileSystem.hpp"
#include "engine/scene/World.hpp"
#include "game/ShippedGame.hpp"

namespace zorbly {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

/// Puts `added` into the text of `file` just before `before`, which must be there.
void insertBefore(const fs::path& file, const std::string& before, const std::string& added) {
    std::string text = readFile(file);
    const auto at = text.find(before);
    ASSERT_NE(at, std::string::npos) << file << " lacks " << before;
    text.insert(at, added);
    writeFile(file, text);
}

/// A copy of the shipped content with the panel recipe of the content guide followed by hand: the
/// new screen's file, its place among the screens, its words and the options' button to it. The
/// game of the test reads it, as the environment names it while the copy lives.
class RecipeContent {
protected:
    RecipeContent() {
        const char* shipped = std::getenv("ZORBLY_CONTENT");
        previous_ = shipped ? shipped : "";
        fs::copy(previous_, folder_.path(), fs::copy_options::recursive);
        const fs::path content = folder_.path();
        writeFile(content / "ui/panels/TipsPanel.jsonc", R"(
{ "name": "TipsPanel", "extends": "ui/kit/dialog", "with": { "title": "TIPS" },
  "children": [{ "name": "Card", "children": [
    { "name": "Tip", "extends": "ui/kit/note", "with": { "text": "TIP_MISSILES" } } ] }] })");
        insertBefore(content / "ui/menus.jsonc", R"({"extends": "ui/panels/OptionsPanel"})",
                     R"({ "extends": "ui/panels/TipsPanel" }, )");
        insertBefore(content / "ui/panels/OptionsPanel.jsonc", R"({
              "name": "Credits",)",
                     R"({ "name": "Tips", "extends": "ui/kit/screenbutton",
  "with": { "label": "TIPS", "screen": "TipsPanel", "back": ["/Menus:MenuController.reopenOptions"] } },
)");
        for (const char* language : {"english", "spanish", "japanese", "arabic"})
            insertBefore(content / "languages" / (std::string(language) + ".json"), "\"",
                         R"("TIPS": "TIPS", "TIP_MISSILES": "Missiles home in on the nearest enemy.", )");
        ::setenv("ZORBLY_CONTENT", content.c_str(), 1);
    }
    ~RecipeContent() { ::setenv("ZORBLY_CONTENT", previous_.c_str(), 1); }

private:
    engine::TemporaryFolder folder_;
    std::string previous_;
};

class PanelRecipeTest : public RecipeContent, public ShippedGame {
protected:
    void SetUp() override {
        ASSERT_TRUE(game) << errors();
        claimTheDailyReward();
        ASSERT_TRUE(inHangar()) << errors() << showingText();
    }
    void TearDown() override { EXPECT_EQ(world->caughtFailures(), 0) << errors(); }

    bool open(Hands hands, const std::string& button, const char* panel) {
        if (!press(hands, find(button))) return false;
        const bool came = stepUntil([this, panel] { return showing(panel); }, 240);
        steps(30);
        return came;
    }
};

// The new screen comes in over the options' backdrop with the shared back button in front; its
// back button, Escape and a pad's cancel each close it and bring the options in again, with their
// own back button to the hangar, not past them.
TEST_F(PanelRecipeTest, TheScreenOpensFromTheOptionsAndEveryWayBackLandsOnThem) {
    const std::string options = "/Menus/Screens/OptionsPanel/Card/Buttons/";
    for (Hands hands : {Hands::mouse, Hands::keyboard, Hands::gamepad}) {
        SCOPED_TRACE(nameOf(hands));
        ASSERT_TRUE(open(hands, "/Menus/Play/FitoutTopButtons/Row/Options", "OptionsPanel")) << showingText();
        ASSERT_TRUE(open(hands, options + "Tips", "TipsPanel")) << walked << showingText();
        EXPECT_TRUE(showing("PinkBackdrop")) << showingText();
        EXPECT_TRUE(showing("ScreenBackButton")) << showingText();
        EXPECT_FALSE(showing("OptionsPanel")) << showingText();
        EXPECT_FALSE(showing("OptionsBackButtonToFitout")) << showingText();

        back(hands);
        EXPECT_TRUE(stepUntil([this] { return showing("OptionsPanel") && !showing("TipsPanel"); }, 240))
            << showingText();
        steps(60);
        EXPECT_TRUE(showing("OptionsBackButtonToFitout")) << showingText();
        EXPECT_FALSE(showing("ScreenBackButton")) << showingText();
        EXPECT_TRUE(showing("PinkBackdrop")) << showingText();

        back(hands);
        EXPECT_TRUE(stepUntil([this] { return inHangar(); }, 240)) << showingText();
        steps(30);
    }
}

}  // namespace
}  // namespace zorbly
