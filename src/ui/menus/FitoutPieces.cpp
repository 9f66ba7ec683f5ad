/*
 * Drives the hangar screen through four separate components: a camera that slides between two
 * views, a bottom row of buttons, a daily-reward prompt and the text for a new pilot pack. They
 * share no state with one another and meet only through the game's controllers. The camera and the
 * reward prompt finish their work later, in callbacks run by AnimationHelper. The pack text is
 * built in one go from a localized template whose numbered placeholders are replaced by pilot
 * names.
 */
#include "ui/menus/FitoutPieces.hpp"

#include "characters/CharacterMeta.hpp"
#include "characters/SpecialCharacterController.hpp"
#include "config/EnvironmentController.hpp"
#include "config/LocalizationController.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/text/Text.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "goals/rewards/DailyRewardCalendar.hpp"
#include "player/MovementTouchControl.hpp"
#include "ui/menus/MenuController.hpp"
#include "ui/panels/PanelHelper.hpp"

namespace zorbly {

using Tarnwick::AnimationHelper;

ENGINE_REGISTER(FitOutScreenCamera);
ENGINE_REGISTER(FitoutPanelBottomButtons);
ENGINE_REGISTER(FitoutDailyRewardButton);
ENGINE_REGISTER(NewPilotInfoPanel);

// ---- Hangar camera -----------------------------------------------------------------------------

void FitOutScreenCamera::describe(engine::Type<FitOutScreenCamera>& type) {
    type.field<&FitOutScreenCamera::mainCameraTransform>("mainCameraTransform", engine::required)
        .operation<&FitOutScreenCamera::slewToFitOutPosition>("slewToFitOutPosition")
        .operation<&FitOutScreenCamera::slewToPlayPosition>("slewToPlayPosition");
}

// The pose the camera has in the scene becomes the hangar view, so it must be read before any slew
// moves the transform. Both slews use it as one of their ends.
void FitOutScreenCamera::awake() {
    startPosition = transform().position();
    startRotation = transform().rotation();
    inFitoutPosition = true;
    enableCamera(true);
}

void FitOutScreenCamera::enableCamera(bool on) {
    if (auto* camera = getComponent<engine::Camera>()) camera->setEnabled(on);
}

// Slides back to the recorded hangar pose. The camera is switched on first, because a finished
// slew to the play position leaves it off.
void FitOutScreenCamera::slewToFitOutPosition() {
    stopAllRoutines();
    if (inFitoutPosition) return;
    enableCamera(true);
    inFitoutPosition = true;
    engine::Ref<FitOutScreenCamera> self = this;
    // The slide starts from wherever the camera is now, so cutting short the slide to the play
    // position causes no jump. The two values are copied because the transform changes on every
    // step.
    const engine::Vector3 from = transform().position();
    const engine::Quaternion turn = transform().rotation();
    AnimationHelper::lerpMe(
        this, 1.5f, AnimationHelper::Instance()->linear,
        [self, from, turn](float p) {
            if (!self) return;
            self->transform().setPosition(AnimationHelper::lerpNoClamp(from, self->startPosition, p));
            self->transform().setRotation(engine::Quaternion::slerp(turn, self->startRotation, p));
        },
        nullptr);
}

void FitOutScreenCamera::slewToPlayPosition() {
    stopAllRoutines();
    // Without a play object there is nowhere to go, so inFitoutPosition stays true and the camera
    // stays on.
    if (!inFitoutPosition || !mainCameraTransform) return;
    inFitoutPosition = false;
    engine::Ref<FitOutScreenCamera> self = this;
    engine::Ref<engine::SceneObject> play = mainCameraTransform;
    AnimationHelper::lerpMe(
        this, 1.5f, AnimationHelper::Instance()->easeInEaseOut,
        [self, play](float p) {
            if (!self || !play) return;
            // The target pose is read on every step, unlike the fixed ends of the way back, so the
            // slide still arrives correctly if the play object moves during its 1.5 seconds.
            self->transform().setPosition(
                AnimationHelper::lerpNoClamp(self->startPosition, play->transform().position(), p));
            self->transform().setRotation(
                engine::Quaternion::slerp(self->startRotation, play->transform().rotation(), p));
        },
        [self] {
            // The camera goes off only when the slide is done and its pose matches the play
            // object's; doing it earlier would cut the movement short on screen.
            if (self) self->enableCamera(false);
        });
}

// ---- Bottom row --------------------------------------------------------------------------------

void FitoutPanelBottomButtons::describe(engine::Type<FitoutPanelBottomButtons>& type) {
    type.field<&FitoutPanelBottomButtons::ticketMachineButton>("ticketMachineButton")
        .field<&FitoutPanelBottomButtons::ticketMachineButtonPlaceholder>("ticketMachineButtonPlaceholder")
        .field<&FitoutPanelBottomButtons::achievementsButton>("achievementsButton")
        .field<&FitoutPanelBottomButtons::achievementsButtonPlaceholder>("achievementsButtonPlaceholder")
        .operation<&FitoutPanelBottomButtons::panelWillMoveIn>("panelWillMoveIn")
        .operation<&FitoutPanelBottomButtons::PlayButtonWasPressed>("PlayButtonWasPressed");
}

void FitoutPanelBottomButtons::panelWillMoveIn() {
    const bool unlocked = EconomyController::goldenTicketsUnlocked();
    // Each pair has exactly one half active, and both pairs follow the same unlock flag,
    // achievements included. The flag is read on every move-in, so an unlock shows the next time
    // the row appears.
    for (const auto& [button, placeholder] : {std::pair{ticketMachineButton, ticketMachineButtonPlaceholder},
                                              std::pair{achievementsButton, achievementsButtonPlaceholder}}) {
        if (button) button->setActive(unlocked);
        if (placeholder) placeholder->setActive(!unlocked);
    }
}

// The notification goes out before the flight control is asked to start. If the world has no such
// control, the notification is all that happens.
void FitoutPanelBottomButtons::PlayButtonWasPressed() {
    Tarnwick::NotificationServer::instance().postNotification("FirstPlayerInputNotification");
    if (auto* flight = world().findObjectOfType<MovementTouchControl>()) flight->dailyMissionStart();
}

void FitoutPanelBottomButtons::update() {
    if (!engine::Input::current().keyDown(engine::Key::Escape)) return;
    auto* panels = PanelHelper::instance();
    MenuController* menus = MenuController::instance();
    // Escape is passed on only while the quit panel is showing; at other times this component
    // leaves the key alone.
    if (panels && menus && panels->panelIsShowing("QuitPanel")) menus->exitButtonWasPressed();
}

// ---- Daily reward ------------------------------------------------------------------------------

void FitoutDailyRewardButton::describe(engine::Type<FitoutDailyRewardButton>& type) {
    type.field<&FitoutDailyRewardButton::dailyRewrdButton>("dailyRewrdButton");
}

// Runs on each enable, so the button's visibility is settled again whenever the object comes back.
void FitoutDailyRewardButton::onEnable() {
    const bool due = EconomyController::dailyRewardAvailable();
    if (dailyRewrdButton) dailyRewrdButton->setActive(due);
    // Once the player has gone back from the calendar, the button alone opens it again.
    if (!due || DailyRewardCalendar::wasPutOff()) return;
    // The callback captures nothing and finds the MenuController when the half second is over, so
    // it holds no pointer that could go stale in between.
    AnimationHelper::playAfterDelay(*this, 0.5f, [] {
        if (MenuController* menus = MenuController::instance()) menus->showDailyRewards();
    });
}

// ---- New pilot pack --------------------------------------------------------------------------------

void NewPilotInfoPanel::describe(engine::Type<NewPilotInfoPanel>& type) {
    type.field<&NewPilotInfoPanel::infoLabel>("infoLabel")
        .field<&NewPilotInfoPanel::packID>("packID")
        .operation<&NewPilotInfoPanel::panelWillMoveIn>("panelWillMoveIn");
}

void NewPilotInfoPanel::panelWillMoveIn() {
    // Read from the configuration at every move-in, so a packID set beforehand does not survive.
    packID = std::string(EnvironmentController::stringForKey("CarouselHeadPackItemID").value_or(""));
    if (infoLabel) infoLabel->setText(localizedDescription(packID, std::nullopt, false));
}

namespace {
// A named language without an entry yields the key itself. Without a language, the lookup is left
// to the current one.
std::string textFor(std::string_view key, std::optional<Language> language) {
    if (!language) return LocalizationController::stringForKey(key);
    return LocalizationController::stringForKeyInLanguage(key, *language).value_or(std::string(key));
}

// Replaces the first match only, and leaves the text as it is when there is none.
void replaceFirst(std::string& text, std::string_view from, std::string_view to) {
    if (const std::size_t at = text.find(from); at != std::string::npos) text.replace(at, from.size(), to);
}
}  // namespace

// Builds the text in a fixed order: choose the template, fit its placeholders to the pack size,
// then fill them in. The verbose flag adds progress logging and does not affect the result.
std::string NewPilotInfoPanel::localizedDescription(std::string_view packId, std::optional<Language> language,
                                                    bool verbose) {
    using Tarnwick::VDebug;
    std::string text = textFor("NEW_PILOT_INFO", language);
    const EconomyController* model = EconomyController::instance();
    const std::vector<std::string> items = model ? model->itemsInPack(packId) : std::vector<std::string>{};
    if (verbose)
        VDebug::Log("Getting localized desc for pack: " + std::string(packId) +
                    "; num items: " + std::to_string(items.size()));
    const SpecialCharacterController* roster = SpecialCharacterController::instance();
    for (const std::string& id : items) {
        const CharacterMeta* pilot = roster ? roster->getCharacterInfo(id) : nullptr;
        if (!pilot) {
            VDebug::Log("No character meta found for: " + id);
            continue;
        }
        if (verbose) VDebug::Log("Character in pack: " + id);
        if (pilot->isSecret()) {
            // One secret pilot is enough to switch templates, so the search stops there. This
            // replaces the whole text and therefore has to come before any placeholder is filled.
            text = textFor("NEW_PILOT_INFO_INC_SECRET", language);
            break;
        }
    }
    // The template has five slots. With six items " + <5>" grows to " + <5> + <6>"; with four it
    // is cut, so no bare "<5>" is left over.
    if (items.size() == 6) replaceFirst(text, " + <5>", " + <5> + <6>");
    if (items.size() == 4) replaceFirst(text, " + <5>", "");
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string& id = items[i];
        // Slots count from one, so items[0] fills "<1>". An item without character data was
        // skipped above but is still named here. One id has its name stored under a different key.
        replaceFirst(text, "<" + std::to_string(i + 1) + ">",
                     textFor(id == "goodguy_piggy_gold" ? "goodguy_missions_goldpiggy" : id, language));
        if (verbose) VDebug::Log("Adding desc for item: " + id);
    }
    return text;
}

}  // namespace zorbly
