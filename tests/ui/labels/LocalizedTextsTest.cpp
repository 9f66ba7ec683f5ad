/*
 * Checks that texts found by key reach the screen in the right language, order and font. The
 * fixture loads an English and an Arabic table into the localization controller and makes Arabic
 * current, so every lookup in the tests reads the Arabic one. One test follows a string from the
 * lookup through its component into the placed glyphs. The other follows the interface font into
 * four kinds of text, then changes it and announces a new language.
 */
#include "ui/labels/LocalizedTexts.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/LocalizationController.hpp"
#include "engine/assets/Content.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/text/Font.hpp"
#include "engine/ui/text/FontFace.hpp"
#include "engine/ui/text/Text.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "ui/PanelFixture.hpp"

namespace zorbly::testing {
namespace {

// Five letters of two UTF-8 bytes each, so size() is 10, not 5; the glyph check below relies on
// sizes in bytes.
const std::string hello = "\u0645\u0631\u062d\u0628\u0627";  // the first letter, meem, joins to the next

class LocalizedTextsTest : public PanelFixture {
protected:
    // Tables and supported languages are filled in before the language is chosen, so that the
    // choice finds its table. The Arabic entry mixes colour marks, a numbered placeholder and a
    // line break to exercise the markup conversion.
    LocalizedTextsTest() {
        localization.englishJSON = &textAsset(R"({"greeting": "HELLO <1>"})");
        localization.jsonFiles = {
            {Language::Arabic, &textAsset(R"({"greeting": ")" + hello + R"( <goldopen><1><goldclose><br>)" +
                                          hello + " " + hello + " " + hello + R"("})")}};
        localization.supportedLanguages = {Language::English, Language::Arabic};
        localization.setLanguage(Language::Arabic);
    }

    // The reference is taken before the asset moves into the content store. Moving the unique_ptr
    // hands over ownership without relocating the asset, so the reference stays good while the
    // store keeps it. The counter gives each asset a path of its own.
    engine::TextAsset& textAsset(std::string text) {
        auto asset = std::make_unique<engine::TextAsset>();
        asset->setText(std::move(text));
        engine::TextAsset& made = *asset;
        world.content().add("test/language" + std::to_string(++texts_), std::move(asset));
        return made;
    }
    // The rectangle is added before the text, and its width sets how soon lines wrap.
    engine::ui::Text& textObject(const char* name, float width) {
        engine::SceneObject& object = world.createObject(name, &root.transform());
        object.addComponent<engine::ui::RectTransform>().sizeDelta = {width, 400};
        return object.addComponent<engine::ui::Text>();
    }

    LocalizationController& localization =
        world.createObject("Localization").addComponent<LocalizationController>();

private:
    int texts_ = 0;
};

// The lookup hands right-to-left texts over in logical order, markup converted as for any other
// language; the text's layout joins the letters and draws each line from right to left, so the
// lines stay in reading order and nothing re-flows them afterwards.
TEST_F(LocalizedTextsTest, ArabicIsShapedByTheTextsLayoutFromLogicalText) {
    // The two gold marks vanish, <br> becomes a newline and <1> survives for a caller to fill. The
    // words keep their logical order; nothing is reversed at this stage.
    const std::string found = LocalizationController::stringForKey("greeting");
    EXPECT_EQ(found, hello + " <1>\n" + hello + " " + hello + " " + hello)
        << "placeholder kept, gold dropped";

    // A width of 2000 leaves room for the three words of the second line, so the two lines counted
    // below come from the newline and not from wrapping.
    engine::ui::Text& text = textObject("Label", 2000);
    auto& label = text.sceneObject().addComponent<LocalizedUIText>();
    label.key = "greeting";
    label.updateText();
    // A copy, so that the comparison after a quarter second of frames would notice a later rewrite
    // of the text.
    const std::string shown = text.text;
    ASSERT_TRUE(shown.starts_with(hello)) << shown;
    stepSeconds(0.25);
    EXPECT_EQ(text.text, shown) << "a laid-out text is not re-flowed";

    const engine::ui::TextLayout& layout = text.layout();
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_EQ(layout.lines[0].start, 0u) << "the first line read stays on top";
    // The first word's letters are drawn right to left: the first letter, in its initial form, last.
    std::vector<engine::ui::PlacedGlyph> word;
    // A glyph's source is its byte offset in the text, so offsets below 10 belong to the first
    // word. Its five letters must give exactly five glyphs.
    for (const engine::ui::PlacedGlyph& glyph : layout.glyphs)
        if (glyph.source < hello.size()) word.push_back(glyph);
    ASSERT_EQ(word.size(), 5u);
    // Glyphs are listed from left to right, so x grows from one to the next while the source
    // offset falls.
    for (std::size_t i = 0; i + 1 < word.size(); ++i) {
        EXPECT_GT(word[i].source, word[i + 1].source);
        EXPECT_LT(word[i].origin.x, word[i + 1].origin.x);
    }
    // U+FEE3 is the initial form of meem. Its index is looked up in the glyph's own face, because
    // indices mean nothing in another font.
    const engine::ui::PlacedGlyph& meem = word.back();
    EXPECT_EQ(meem.glyph, meem.face->glyphIndex(U'\uFEE3'));
}

// A refresh, on enable or by hand, also gives the text the interface font of the language.
TEST_F(LocalizedTextsTest, KeyedTextsAndNumbersTakeTheCurrentFont) {
    engine::ui::Font first, second;
    // Set before the texts are refreshed, as a refresh copies whichever font is current at that
    // moment.
    localization.interfaceFont = &first;
    engine::ui::Text& keyed = textObject("Keyed", 400);
    keyed.sceneObject().addComponent<LocalizedUIText>().UpdateWithKey("greeting");
    engine::ui::Text& missing = textObject("Missing", 400);
    missing.sceneObject().addComponent<LocalizedUIText>().UpdateWithKey("no such key");
    engine::ui::Text& demo = textObject("Demo", 400);
    auto& demoText = demo.sceneObject().addComponent<LocalizedUIDemoText>();
    demoText.key = "greeting";
    demoText.updateText();
    engine::ui::Text& number = textObject("Number", 400);
    auto& currency = number.sceneObject().addComponent<LocalizedUICurrency>();
    // The currency text has had no refresh by hand, so this frame gives it the chance to take its
    // font before the loop looks.
    step();
    for (const engine::ui::Text* text : {&keyed, &missing, &demo, &number})
        EXPECT_EQ(text->font.get(), &first) << text->sceneObject().name();
    // An unknown key is shown in capitals with underscores for spaces, and its text still takes
    // the font.
    EXPECT_EQ(missing.text, "NOT FOUND: NO_SUCH_KEY");
    EXPECT_EQ(demo.text, keyed.text) << "the demo text reads the same table";

    // Digits are written without grouping, and a negative amount keeps its sign.
    currency.setCurrencyValue(1200);
    EXPECT_EQ(number.text, "1200");
    currency.setCurrencyValue(-5);
    EXPECT_EQ(number.text, "-5");
    // Changing the field alone announces nothing; the notification makes the number fetch the new
    // font. It must keep its last value, -5, through that refresh.
    localization.interfaceFont = &second;
    Tarnwick::NotificationServer::instance().postNotification("LanguageDidChange");
    EXPECT_EQ(number.font.get(), &second) << "the number follows each language change";
    EXPECT_EQ(number.text, "-5");
}

}  // namespace
}  // namespace zorbly::testing
