/*
 * Checks that the booter draws the characters of its FontsToCache entries into the current glyph
 * atlas and draws them again after a loss of focus. The tests compare the glyph count before and
 * after a step, so they need characters or sizes that the atlas does not hold yet. The second
 * drawing depends on an order of notifications: AppLostFocus prepares it, the next
 * UnpauseGameNotification asks for it, and the following world step carries it out.
 */
#include "config/FontBooter.hpp"

#include <gtest/gtest.h>

#include "config/ConfigTest.hpp"
#include "engine/ui/text/Font.hpp"
#include "engine/ui/text/GlyphAtlas.hpp"
#include "foundation/events/NotificationServer.hpp"

namespace zorbly {
namespace {

using engine::ui::GlyphAtlas;

class FontBooterTest : public testing::ConfigTest {
protected:
    FontBooterTest() { font.families = {"DejaVu Sans"}; }

    void cache(std::string glyphs, int minSize, int maxSize, bool bold = false) {
        // The entry holds the address of the fixture's font and does not own it.
        booter.FontsToCache.push_back({&font, std::move(glyphs), minSize, maxSize, bold});
    }
    static std::size_t glyphs() { return GlyphAtlas::current().glyphCount(); }
    static void post(std::string_view name) {
        Tarnwick::NotificationServer::instance().postNotification(name);
    }

    /// New characters show whether a later pass ran.
    void watch(std::string glyphs) {
        // Changes the first entry in place, so a test has to call cache before watch.
        booter.FontsToCache[0].FontGlyphsToCache = std::move(glyphs);
        // The parameter hides the function of the same name, hence the class name in front.
        watched_ = FontBooterTest::glyphs();
    }
    std::size_t added() const { return glyphs() - watched_; }

    engine::ui::Font font;
    FontBooter& booter = world.createObject("Booter").addComponent<FontBooter>();

private:
    std::size_t watched_ = 0;
};

TEST_F(FontBooterTest, DrawsEveryCharacterAtEverySizeOfTheRange) {
    struct Case {
        int minSize, maxSize;
        bool bold;
        std::size_t glyphs;
    };
    // Both ends of a range count: 30 to 32 is 3 sizes of 3 characters, 9 glyphs. 42 to 40 is empty
    // and draws none. Bold doubles the number, so 50 to 51 gives 2 * 3 * 2 = 12. No size occurs in
    // two cases, so none finds its glyphs already drawn.
    const Case cases[] = {{20, 20, false, 3}, {30, 32, false, 9}, {42, 40, false, 0}, {50, 51, true, 12}};
    for (const Case& each : cases) {
        booter.FontsToCache.clear();
        cache("abc", each.minSize, each.maxSize, each.bold);
        std::size_t before = glyphs();
        booter.CacheFonts();
        EXPECT_EQ(glyphs() - before, each.glyphs) << each.minSize << ".." << each.maxSize;
    }
}

TEST_F(FontBooterTest, ADefaultEntryDrawsItsAlphabetAtOneSize) {
    CacheFont entry;
    EXPECT_EQ(entry.MinSizeToCache, 100);
    EXPECT_EQ(entry.MaxSizeToCache, 100);
    EXPECT_FALSE(entry.AlsoCacheBoldStyle);
    entry.TheFont = &font;
    booter.FontsToCache = {entry, CacheFont{}};  // the second has no font and is passed over
    std::size_t before = glyphs();
    booter.CacheFonts();
    // One size and no bold style, so the count equals the number of characters in the default
    // alphabet.
    EXPECT_EQ(glyphs() - before, 62u);
}

TEST_F(FontBooterTest, RecachesOneFrameAfterTheUnpauseThatFollowsAFocusLoss) {
    cache("xyz", 31, 31);
    booter.bootstrap();
    // bootstrap draws at once, before any notification. This is the total of the atlas and not a
    // difference, so it is only a lower bound.
    EXPECT_GE(glyphs(), 3u);
    watch("a");
    post("UnpauseGameNotification");  // no focus was lost: nothing to redo
    world.step();
    EXPECT_EQ(added(), 0u);

    watch("b");
    post("AppLostFocus");
    // A second loss before the unpause adds nothing: one redraw follows, and the next unpause on
    // its own does none.
    post("AppLostFocus");
    post("UnpauseGameNotification");
    EXPECT_EQ(added(), 0u) << "waits a frame";
    world.step();
    EXPECT_EQ(added(), 1u);

    watch("c");
    post("UnpauseGameNotification");  // the next one waits for another focus loss
    world.step();
    EXPECT_EQ(added(), 0u);
    // A new loss makes the booter ready again, so the redraw is not limited to the first time.
    post("AppLostFocus");
    post("UnpauseGameNotification");
    world.step();
    EXPECT_EQ(added(), 1u);
}

}  // namespace
}  // namespace zorbly
