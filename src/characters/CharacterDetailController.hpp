#pragma once
#include <span>
#include <string>

#include "engine/scene/Component.hpp"
#include "engine/scene/FieldCodecs.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Routine.hpp"

namespace engine {
class SceneObject;
namespace ui {
class RawImage;
class Text;
}  // namespace ui
}  // namespace engine

namespace zorbly {

class CharacterMeta;

/// Where the pilot page goes back to.
enum class CharacterDetailBackOptions { carousel = 0, unlockDisplay = 1, none = 2 };
std::span<const engine::EnumName> enumNames(CharacterDetailBackOptions);

/// The pilot page: one pilot's head turning, its name and story, its level and experience, and the
/// abilities its levels bring, with a button to fly it and one back to where the page came from.
/// It lives on an object that is always there, and shows and hides the page's panel.
class CharacterDetailController : public engine::Component {
public:
    CharacterDetailBackOptions goBackContext = CharacterDetailBackOptions::carousel;
    engine::Ref<engine::ui::Text> nameLabel, infoLabel, levelLabel, abilitiesLabel;
    engine::Ref<engine::ui::RawImage> headImage;
    engine::Ref<engine::SceneObject> playButton;  // shown only for a pilot the player has

    std::string panelName = "CharacterDetailButtons";
    std::string itemID;  // the pilot on the page

    static void describe(engine::Type<CharacterDetailController>& type);
    void bootstrap();
    void show(std::string id);
    void hide();
    /// As the page's panel comes in: the page is filled in, for the player's own pilot when no
    /// other was asked for.
    void pageWillMoveIn();
    void playButtonWasPressed();
    void backButtonWasPressed();

    /// "LEVEL 3 · 40/150": the pilot's level and its experience towards the next.
    static std::string levelText(const CharacterMeta& pilot);
    /// One line an ability, in the order of their levels; the ones still to come say from which
    /// level on.
    static std::string abilitiesText(const CharacterMeta& pilot);

private:
    /// The page comes up once the hangar that the carousel went back to has finished loading, which
    /// would otherwise sweep it away.
    engine::Routine showWhenHangarIsReady();
    void fillIn();
    void showHead();
};

}  // namespace zorbly
