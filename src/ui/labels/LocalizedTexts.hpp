#pragma once
#include <string>

#include "config/Language.hpp"
#include "engine/scene/Component.hpp"

namespace engine::ui {
class Text;
}

namespace zorbly {

/// Fills its text from the language table by key, with the fire button's glyph for "<1>" and the
/// gold colour between "<goldopen>" and "<goldclose>"; a missing key shows plainly as missing.
class LocalizedUIText : public engine::Component {
public:
    std::string key = "game title";
    bool substituteControllerFireIcon = false;

    static void describe(engine::Type<LocalizedUIText>& type);
    void onEnable() override { updateText(); }
    void updateText();
    void UpdateWithKey(std::string newKey);

private:
    engine::Ref<engine::ui::Text> myText_;
};

/// Gives its text the interface font of the current language, leaving the words alone.
class LocalizedUIFont : public engine::Component {
public:
    static void describe(engine::Type<LocalizedUIFont>& type);
    void onEnable() override { updateText(); }
    void start() override { updateText(); }
    void updateText();
};

/// A number in the interface font, refreshed with each language change.
class LocalizedUICurrency : public engine::Component {
public:
    static void describe(engine::Type<LocalizedUICurrency>& type);
    void start() override;
    /// Takes the current language's interface font.
    void updateText();
    void setCurrencyValue(int amount);
};

/// A text of the exhibition announcements: the game's language, else the device's, else empty.
class LocalizedUIDemoText : public engine::Component {
public:
    std::string key = "game title";

    static void describe(engine::Type<LocalizedUIDemoText>& type);
    void onEnable() override { updateText(); }
    void updateText();
};

/// A text always shown in one language: the name of a language on its own button.
class LanguageUIText : public engine::Component {
public:
    std::string key = "game title";
    Language language = Language::English;
    bool automaticUpdate = true;

    static void describe(engine::Type<LanguageUIText>& type);
    void onEnable() override;
    void start() override;
    void updateText();
    void setTextContent(std::string content);
};

/// The glyph of the fire button for the kind of input used last.
std::string fireButtonGlyph();

}  // namespace zorbly
