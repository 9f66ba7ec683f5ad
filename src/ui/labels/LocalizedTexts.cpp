/*
 * Fills texts from the language table and gives them the interface font. Nothing looked up is
 * kept: each updateText asks LocalizationController again, so a label changes language only when
 * its updateText runs, on enabling, from the scene or, for the currency label, on
 * "LanguageDidChange". LocalizedUIText alone also swaps marks in the string for glyphs and colour
 * tags. The device language and a fixed language are the fallback of LocalizedUIDemoText and the
 * choice of LanguageUIText.
 */
#include "ui/labels/LocalizedTexts.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "config/LocalizationController.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/text/Text.hpp"
#include "fmt/format.h"
#include "foundation/events/NotificationServer.hpp"
#include "game/GameController.hpp"
#include "input/ControllerSupportManager.hpp"
#include "ui/labels/TextFormat.hpp"
#include "ui/navigation/InputLink.hpp"

namespace zorbly {

ENGINE_REGISTER(LocalizedUIText);
ENGINE_REGISTER(LocalizedUIFont);
ENGINE_REGISTER(LocalizedUICurrency);
ENGINE_REGISTER(LocalizedUIDemoText);
ENGINE_REGISTER(LanguageUIText);

namespace {

engine::ui::Text* textOn(engine::Component& component) { return component.getComponent<engine::ui::Text>(); }

void replaceAll(std::string& text, std::string_view mark, std::string_view with) {
    // The search goes on behind the inserted text, so a replacement that contains the mark is not
    // replaced again. The mark must not be empty, as an empty one is found at every position.
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size()))
        text.replace(at, mark.size(), with);
}

// Written into room of its own: the tag is longer than a short text, and texts show by the dozen.
std::string_view goldTag() {
    // The returned view points into this buffer, so it holds only until the next call on the same
    // thread; use it up before asking again.
    thread_local std::array<char, 32> tag;
    const engine::Color gold = GameController::goldUIElementColor;
    // Channels are expected from 0 to 1, which gives two hex digits each: 1 becomes FF, and 0.5
    // becomes 127.5, rounded to 128, or 80. The whole tag then takes 17 characters.
    auto byte = [](float c) { return static_cast<int>(std::lround(c * 255)); };
    const auto written = fmt::format_to_n(tag.data(), tag.size(), "<color=#{:02X}{:02X}{:02X}{:02X}>",
                                          byte(gold.r), byte(gold.g), byte(gold.b), byte(gold.a));
    // format_to_n reports the full length even when it had to cut, so the view is limited to the
    // buffer.
    return {tag.data(), std::min(written.size, tag.size())};
}

std::string keyForm(std::string key) {
    // "play again" becomes "PLAY_AGAIN". The cast to unsigned char is needed because toupper is
    // undefined for negative values, which bytes beyond ASCII can be in a plain char.
    for (char& c : key) c = c == ' ' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

// No font of its own draws in the engine's interface font, which is the fallback here too.
void applyCurrentFont(engine::ui::Text& text) {
    const LocalizationController* languages = LocalizationController::instance();
    text.font = languages ? languages->interfaceFont : nullptr;
}

}  // namespace

std::string fireButtonGlyph() {
    using InputType = ControllerSupportManager::InputType;
    const ControllerSupportManager* controls = controllerSupport();
    // Without a manager the input counts as mouse or touch.
    const InputType type = controls ? controls->LastInputType : InputType::MouseOrTouch;
    switch (type) {
        case InputType::MouseOrTouch:
            return "\uFB02";
        case InputType::Keyboard:
            return "\u00B7";
        case InputType::Controller: {
            const engine::Pad* pad = engine::Input::current().activePad();
            // The last input may have come from a pad that is no longer active; the glyph for
            // other pads then stands in.
            return pad && pad->style == engine::DeviceStyle::playStation ? "\u00B0" : "\u2021";
        }
    }
    return "\uFB02";
}

// ---- Keyed texts -------------------------------------------------------------------------------

void LocalizedUIText::describe(engine::Type<LocalizedUIText>& type) {
    type.field<&LocalizedUIText::key>("key")
        .field<&LocalizedUIText::substituteControllerFireIcon>("substituteControllerFireIcon")
        .operation<&LocalizedUIText::updateText>("updateText")
        .operation<&LocalizedUIText::UpdateWithKey>("UpdateWithKey");
}

// An empty key names no text: the label keeps what it shows, as a picture-only button does.
// Right-to-left texts need no re-flow here: the text's own layout joins and orders them, line by
// line, from the logical text the lookup returns.
void LocalizedUIText::updateText() {
    stopAllRoutines();
    if (!myText_) myText_ = textOn(*this);
    if (!myText_ || key.empty()) return;
    std::string content = LocalizationController::stringForKey(key);
    // An empty translation counts as missing too. The fire glyph is not put into the notice, so a
    // key is shown as it was written.
    if (content.empty()) {
        content = "NOT FOUND: " + key;
    } else if (substituteControllerFireIcon) {
        replaceAll(content, "<1>", fireButtonGlyph());
    }
    applyCurrentFont(*myText_);
    // With a gold of (1, 0.5, 0, 1), "<goldopen>5<goldclose>" becomes
    // "<color=#FF8000FF>5</color>".
    replaceAll(content, "<goldopen>", goldTag());
    replaceAll(content, "<goldclose>", "</color>");
    myText_->setText(std::move(content));
}

void LocalizedUIText::UpdateWithKey(std::string newKey) {
    // Only keys given here are brought to this form; one set in the scene is looked up as it
    // stands.
    key = keyForm(std::move(newKey));
    // An inactive label just keeps the new key, and onEnable fills the text when it is next shown.
    if (sceneObject().isActiveInHierarchy()) updateText();
}

void LocalizedUIFont::describe(engine::Type<LocalizedUIFont>& type) {
    type.operation<&LocalizedUIFont::updateText>("updateText");
}

void LocalizedUIFont::updateText() {
    if (auto* text = textOn(*this)) applyCurrentFont(*text);
}

void LocalizedUICurrency::describe(engine::Type<LocalizedUICurrency>& type) {
    type.operation<&LocalizedUICurrency::setCurrencyValue>("setCurrencyValue")
        .operation<&LocalizedUICurrency::updateText>("updateText");
}

void LocalizedUICurrency::start() {
    // The notice tells of changes only, so the first font is taken directly afterwards.
    Tarnwick::NotificationServer::instance().addObserver(objectRef(), "LanguageDidChange",
                                                         [this] { updateText(); });
    updateText();
}

void LocalizedUICurrency::updateText() {
    if (auto* text = textOn(*this)) applyCurrentFont(*text);
}

// Writes plain digits without separators, 12500 as "12500", and leaves the font to updateText.
void LocalizedUICurrency::setCurrencyValue(int amount) {
    if (auto* text = textOn(*this)) text->setText(std::to_string(amount));
}

void LocalizedUIDemoText::describe(engine::Type<LocalizedUIDemoText>& type) {
    type.field<&LocalizedUIDemoText::key>("key").operation<&LocalizedUIDemoText::updateText>("updateText");
}

void LocalizedUIDemoText::updateText() {
    stopAllRoutines();
    auto* text = textOn(*this);
    if (!text) return;
    applyCurrentFont(*text);
    std::string content = LocalizationController::stringForKey(key);
    if (content.empty()) {
        const auto device =
            LocalizationController::systemLanguageFromString(world().platform().device.language);
        // The device's language may be one that the table does not know, or may lack the key;
        // either way the text ends up empty, with no notice of a missing key.
        if (device) content = LocalizationController::stringForKeyInLanguage(key, *device).value_or("");
    }
    text->setText(std::move(content));
}

void LanguageUIText::describe(engine::Type<LanguageUIText>& type) {
    type.field<&LanguageUIText::key>("key")
        .field<&LanguageUIText::language>("language")
        .field<&LanguageUIText::automaticUpdate>("automaticUpdate")
        .operation<&LanguageUIText::updateText>("updateText")
        .operation<&LanguageUIText::setTextContent>("setTextContent");
}

void LanguageUIText::onEnable() {
    if (automaticUpdate) updateText();
}

void LanguageUIText::start() {
    if (automaticUpdate) updateText();
}

void LanguageUIText::updateText() {
    // The game's current language plays no part here, and the font is left as set on the text.
    auto found = LocalizationController::stringForKeyInLanguage(key, language);
    setTextContent(found ? *found : "NOT FOUND: " + key);
}

void LanguageUIText::setTextContent(std::string content) {
    if (auto* text = textOn(*this)) text->setText(std::move(content));
}

}  // namespace zorbly
