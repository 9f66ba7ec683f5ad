/*
 * Runs the difficulty chooser, the paged detail view and the entries of a scrolled difficulty
 * list. They hold no level setting of their own: the one in force is read from
 * DifficultyController, and a choice goes back there through changeTo. A level travels as an int,
 * which levelName turns into the enum's name, and that name builds the localization keys for
 * titles and descriptions. Opening and leaving the views goes through MenuController or
 * GameController by panel name. Controllers are looked up at each use and tested for null, so
 * without them a view still fills in what it can.
 */
#include "ui/menus/DifficultyPanels.hpp"

#include <algorithm>

#include "engine/render/Texture.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/layout/LayoutElement.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "foundation/logging/VDebug.hpp"
#include "game/GameController.hpp"
#include "game/playlist/DifficultyController.hpp"
#include "ui/labels/TextFormat.hpp"
#include "ui/menus/MenuController.hpp"
#include "ui/panels/PanelHelper.hpp"
#include "ui/panels/PanelMover.hpp"

namespace zorbly {

ENGINE_REGISTER(DifficultyPanel);
ENGINE_REGISTER(DifficultyDetailPanel);
ENGINE_REGISTER(DifficultyListing);

namespace {

// Bounds the detail pages to levels 0 to 3. The chooser does not use it; its loops and checks
// follow the sizes of its own button and icon lists.
constexpr int levelCount = 4;

// Searches the enum's name table by value, so the names need not be stored in level order. A value
// without an entry gives an empty name, which the callers append to their key prefix like any
// other.
std::string levelName(int level) {
    for (const engine::EnumName& name : enumNames(DifficultyLevel{}))
        if (name.value == level) return std::string(name.name);
    return {};
}

std::string upper(std::string text) {
    // The cast to unsigned char is needed because std::toupper is undefined for negative values,
    // which a plain char can hold. The text is taken by value, so the caller's string keeps its
    // case.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string title(int level) { return TextFormat::localized("DIFFICULTY_LABEL_" + upper(levelName(level))); }

// A level whose settings never loaded has no bonus to name.
std::string descriptionOf(int level) {
    const auto* difficulty = DifficultyController::instance();
    // Settings are looked up by the level's name as the enum spells it, while the text key below
    // uses the upper-case form. A missing controller and missing settings end the same way: the
    // text is returned without its number.
    const auto* settings = difficulty ? difficulty->getDifficultySettings(levelName(level)) : nullptr;
    const std::string text = TextFormat::localized("DIFFICULTY_DESCRIPTION_" + upper(levelName(level)));
    return settings ? TextFormat::withNumber(text, std::to_string(settings->bonusTickets)) : text;
}

// Level 2 stands in while no controller exists, the same value a detail panel's displayedLevel
// starts with.
int currentLevel() {
    const auto* difficulty = DifficultyController::instance();
    return difficulty ? static_cast<int>(difficulty->currentDifficulty) : 2;
}

// The cast checks nothing, so the caller must pass the value of a real level; the detail panel
// gets this from its clamp. The log line is written even when there is no controller to take the
// change.
void changeTo(int level) {
    Tarnwick::VDebug::Log("[DifficultyPanel] Changing difficulty to " + levelName(level));
    if (auto* difficulty = DifficultyController::instance())
        difficulty->changeDifficulty(static_cast<DifficultyLevel>(level));
}

MenuController* menus() { return MenuController::instance(); }

}  // namespace

// ---- Chooser -----------------------------------------------------------------------------------

bool& DifficultyPanel::isShowing() {
    struct Flag {
        bool on = false;
    };
    // The flag lives outside any panel instance, held per world, and is returned by reference so
    // that panelWillMoveIn and panelWillMoveOut can set it through the same call that reads it.
    static engine::PerWorld<Flag> flag;
    return flag->on;
}

void DifficultyPanel::describe(engine::Type<DifficultyPanel>& type) {
    type.field<&DifficultyPanel::headerText>("headerText")
        .field<&DifficultyPanel::difficultyButtons>("difficultyButtons")
        .field<&DifficultyPanel::difficultyIcons>("difficultyIcons")
        .field<&DifficultyPanel::difficultyNameLabel>("difficultyNameLabel")
        .field<&DifficultyPanel::description>("description")
        .operation<&DifficultyPanel::panelWillMoveIn>("panelWillMoveIn")
        .operation<&DifficultyPanel::panelWillMoveOut>("panelWillMoveOut")
        .operation<&DifficultyPanel::SelectNewDifficulty>("SelectNewDifficulty")
        .operation<&DifficultyPanel::showDetailForDifficulty>("showDetailForDifficulty")
        .operation<&DifficultyPanel::ShowInfo>("ShowInfo")
        .operation<&DifficultyPanel::hideInfo>("hideInfo")
        .operation<&DifficultyPanel::showDifficultyOptions>("showDifficultyOptions")
        .operation<&DifficultyPanel::hideDifficultyOptions>("hideDifficultyOptions")
        .operation<&DifficultyPanel::MoveToRandomDifficulty>("MoveToRandomDifficulty");
}

// Picks the button of the level in force, which relies on difficultyButtons being in level order.
// With three buttons and level 3 the bounds test fails and the result is null instead of a read
// past the end.
engine::ui::Selectable* DifficultyPanel::defaultSelectable() {
    const int level = currentLevel();
    return level >= 0 && level < static_cast<int>(difficultyButtons.size()) ? difficultyButtons[level].get()
                                                                            : nullptr;
}

void DifficultyPanel::panelWillMoveIn() {
    isShowing() = true;
    SetDetails();
}

// Redraws everything that depends on the level in force. It runs on each move-in and after each
// selection, because nothing here listens for changes made elsewhere.
void DifficultyPanel::SetDetails() {
    const int level = currentLevel();
    if (difficultyNameLabel) difficultyNameLabel->setText(title(level));
    if (description) description->setText(descriptionOf(level));
    // The icon whose index equals the level turns white and the rest opaque black: at level 2 of
    // four icons, 0, 1 and 3 are black. Empty slots are skipped but still count as an index.
    for (std::size_t i = 0; i < difficultyIcons.size(); ++i)
        if (difficultyIcons[i])
            difficultyIcons[i]->color =
                static_cast<int>(i) == level ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1};
}

void DifficultyPanel::SelectNewDifficulty(int level) {
    changeTo(level);
    // Must follow changeTo, since SetDetails reads the level back from the controller and would
    // otherwise redraw the old one.
    SetDetails();
}

void DifficultyPanel::showDetailForDifficulty(int level) {
    MenuController* hub = menus();
    if (!hub) return;
    hub->hidePanelWithName("DifficultyBackButton");
    auto* panels = PanelHelper::instance();
    // The page is filled before it is shown, so it does not appear with the level it displayed
    // last time. If the panel or its component is not found, the show calls below still run.
    if (PanelMover* detail = panels ? panels->panelWithName("DifficultyDetailPanel") : nullptr)
        if (auto* pages = detail->sceneObject().getComponentInChildren<DifficultyDetailPanel>(true))
            pages->ShowLevelDetails(level);
    hub->showPanelWithName("DifficultyDetailPanel", 0);
    hub->showPanelWithName("DifficultyDetailBackButton", 0.1f);
}

// Info and the chooser's back button trade places, and hideInfo reverses the trade. The header is
// switched outside the null test, so it changes even without a MenuController.
void DifficultyPanel::ShowInfo() {
    if (MenuController* hub = menus()) {
        hub->showPanelWithName("DifficultyInfoPanel", 0.1f);
        hub->hidePanelWithName("DifficultyBackButton");
    }
    if (headerText) headerText->setActive(false);
}

void DifficultyPanel::hideInfo() {
    if (MenuController* hub = menus()) {
        hub->showPanelWithName("DifficultyBackButton", 0.1f);
        hub->hidePanelWithName("DifficultyInfoPanel");
    }
    if (headerText) headerText->setActive(true);
}

void DifficultyPanel::showDifficultyOptions() {
    if (MenuController* hub = menus()) hub->showDifficulties();
}

// Leaving goes through GameController and names its destination, the options menu, instead of
// undoing what showDifficultyOptions did.
void DifficultyPanel::hideDifficultyOptions() {
    if (GameController* game = GameController::instance()) game->showOptionsMenu();
}

// ---- Detail pages ------------------------------------------------------------------------------

void DifficultyDetailPanel::describe(engine::Type<DifficultyDetailPanel>& type) {
    type.field<&DifficultyDetailPanel::prevButton>("prevButton")
        .field<&DifficultyDetailPanel::nextButton>("nextButton")
        .field<&DifficultyDetailPanel::setButton>("setButton")
        .field<&DifficultyDetailPanel::icons>("icons")
        .field<&DifficultyDetailPanel::difficultyNameLabel>("difficultyNameLabel")
        .field<&DifficultyDetailPanel::description>("description")
        .operation<&DifficultyDetailPanel::ShowLevelDetails>("ShowLevelDetails")
        .operation<&DifficultyDetailPanel::showPrevDifficulty>("showPrevDifficulty")
        .operation<&DifficultyDetailPanel::showNextDifficulty>("showNextDifficulty")
        .operation<&DifficultyDetailPanel::setDifficulty>("setDifficulty")
        .operation<&DifficultyDetailPanel::ShowInfo>("ShowInfo");
}

// The ends disable their own button, so the page never leaves the four levels.
void DifficultyDetailPanel::ShowLevelDetails(int level) {
    // Paging passes displayedLevel plus or minus one, unchecked, and relies on this clamp: from
    // page 3, next asks for 4 and gets 3. A direct caller passing -1 lands on page 0. The rest of
    // the method uses the clamped value, not the argument.
    displayedLevel = std::clamp(level, 0, levelCount - 1);
    for (std::size_t i = 0; i < icons.size(); ++i)
        if (icons[i]) icons[i]->setActive(static_cast<int>(i) == displayedLevel);
    if (prevButton) prevButton->setInteractable(displayedLevel > 0);
    if (nextButton) nextButton->setInteractable(displayedLevel < levelCount - 1);
    if (difficultyNameLabel) difficultyNameLabel->setText(title(displayedLevel));
    if (description) description->setText(descriptionOf(displayedLevel));
}

// Paging only changes displayedLevel; this is the step that hands the viewed level to the
// controller, and it then leaves the page.
void DifficultyDetailPanel::setDifficulty() {
    changeTo(displayedLevel);
    if (MenuController* hub = menus()) hub->backFromDifficulty();
}

void DifficultyDetailPanel::ShowInfo() {
    if (MenuController* hub = menus()) {
        hub->showPanelWithName("DifficultyInfoPanel", 0.1f);
        hub->hidePanelWithName("DifficultyDetailBackButton");
    }
    // The detail panel has no reference to the chooser's header, so it searches the world for
    // choosers and hides the header of each one found.
    std::vector<DifficultyPanel*> choosers;
    world().findObjectsOfType(choosers, true);
    for (DifficultyPanel* chooser : choosers)
        if (chooser->headerText) chooser->headerText->setActive(false);
}

// ---- List entry --------------------------------------------------------------------------------

void DifficultyLevelDisplay::describe(engine::Type<DifficultyLevelDisplay>& type) {
    type.field<&DifficultyLevelDisplay::difficulty>("difficulty")
        .field<&DifficultyLevelDisplay::icon>("icon")
        .field<&DifficultyLevelDisplay::description>("description");
}

void DifficultyListing::describe(engine::Type<DifficultyListing>& type) {
    type.field<&DifficultyListing::labelText>("labelText")
        .field<&DifficultyListing::numberText>("numberText")
        .field<&DifficultyListing::description>("description")
        .field<&DifficultyListing::normalTextSize>("normalTextSize")
        .field<&DifficultyListing::focusedTextSize>("focusedTextSize")
        .field<&DifficultyListing::focusImage>("focusImage")
        .field<&DifficultyListing::numberImage>("numberImage")
        .field<&DifficultyListing::bannerImage>("bannerImage")
        .field<&DifficultyListing::icon>("icon")
        .field<&DifficultyListing::difficultyDisplayInfo>("difficultyDisplayInfo")
        .operation<&DifficultyListing::revertFocus>("revertFocus");
}

// Caches the sibling components. rectTransform() returns this cached reference, so it has nothing
// to give before awake has run.
void DifficultyListing::awake() {
    layoutElement_ = getComponent<engine::ui::LayoutElement>();
    rectTransform_ = getComponent<engine::ui::RectTransform>();
}

// Fills the entry for one level. The parameter hides the free function levelName and is
// empty-handed after the move, so the code below reads diffLevel instead.
void DifficultyListing::setup(int number, std::string levelName) {
    diffLevel = std::move(levelName);
    level = DifficultyController::getDifficultyFromString(diffLevel);
    const int index = static_cast<int>(level);
    if (labelText) labelText->setText(title(index));
    // The list position counts from zero and the player sees it from one: number 0 is shown as
    // "1". It is separate from the level, which comes from the name alone.
    if (numberText) numberText->setText(std::to_string(number + 1));
    // Matches on the difficulty field, so the display entries may be in any order. A level without
    // an entry clears the icon, so a sprite from an earlier setup does not linger.
    auto display = std::ranges::find(difficultyDisplayInfo, level, &DifficultyLevelDisplay::difficulty);
    if (icon) icon->sprite = display == difficultyDisplayInfo.end() ? nullptr : display->icon;
    if (description) description->setText(descriptionOf(index));
}

// Sets the resting colours and records them as the ones revertFocus restores. A colour is recorded
// only if its image exists.
void DifficultyListing::setBannerColours(engine::Color banner, engine::Color number) {
    if (bannerImage) bannerImage->color = lastBannerColour = banner;
    if (numberImage) numberImage->color = lastNumberColour = number;
}

// Saves the colours on show before replacing them, so revertFocus can bring them back. Pair each
// call with a revert: a second focus in a row would save the focus colour as the one to restore.
void DifficultyListing::setFocusColours(engine::Color banner, engine::Color number) {
    if (bannerImage) {
        lastBannerColour = bannerImage->color;
        bannerImage->color = banner;
    }
    if (numberImage) {
        lastNumberColour = numberImage->color;
        numberImage->color = number;
    }
    setLargestTextSize(focusedTextSize);
    if (icon) icon->sceneObject().setActive(true);
}

// Undoes setFocusColours: the saved colours return, the text limit drops to normalTextSize and the
// icon is hidden, so an icon shows only while its entry has focus.
void DifficultyListing::revertFocus() {
    if (bannerImage) bannerImage->color = lastBannerColour;
    if (numberImage) numberImage->color = lastNumberColour;
    setLargestTextSize(normalTextSize);
    if (icon) icon->sceneObject().setActive(false);
}

// Changes the upper limit of the label and number only; the description keeps its own size.
void DifficultyListing::setLargestTextSize(int size) {
    for (engine::ui::Text* text : {labelText.get(), numberText.get()})
        if (text) text->resizeTextMaxSize = size;
}

}  // namespace zorbly
