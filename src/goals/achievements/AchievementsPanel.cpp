/*
 * Shows a scrolling list with a banner for each achievement and pays out the tickets of reached
 * levels. Moving in goes through refresh, which makes missing banners, copies each group's state
 * into its banner and sets the list's height; the view then snaps to the first waiting reward. The
 * banner's button and selecting the banner in focus both end in claim, which asks the controller
 * for the tickets, redraws and hands the number to the ticket burst. One flag per world marks a
 * payout under way and holds off further claims until the burst calls back.
 */
#include "goals/achievements/AchievementsPanel.hpp"

#include <algorithm>

#include "economy/player/EconomyNeighbours.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/MeshEffects.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "goals/achievements/AchievementController.hpp"
#include "input/ControllerSupportManager.hpp"
#include "services/segments/SegmentController.hpp"
#include "ui/labels/TextFormat.hpp"

ENGINE_REGISTER(zorbly::AchievementListing);
ENGINE_REGISTER(zorbly::AchievementsPanel);

namespace zorbly {

namespace {
// Kept per world, not per panel, because the static showingRewards reads it without a panel and
// the burst's callback must clear it even when the panel has gone.
const engine::PerWorld<bool> payingOut;

constexpr engine::Color claimableColour{1.0f, 0.93f, 0.62f, 1.0f};
constexpr engine::Color plainColour{0.94f, 0.94f, 0.94f, 1.0f};
constexpr engine::Color focusColour{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color statusColour{0.42f, 0.30f, 0.58f, 1.0f};  // as the line's progress

// The target stays on the reached level while its reward waits. With targets 10 and 50, progress
// 12 and nothing claimed this gives 12 and 10; after the claim it gives 12 and 50.
std::string levelText(const AchievementGroup& group) {
    return TextFormat::withValues(TextFormat::localized("ACHIEVEMENT_PROGRESS"),
                                  {std::to_string(group.progress()), std::to_string(group.shownTarget())});
}

// A waiting reward is tested first and names the tickets of all reached, unclaimed levels
// together: two levels paying 1 and 2 show 3. Without one, the words tell whether every level is
// claimed or the next is still out of reach.
std::string claimText(const AchievementGroup& group) {
    if (group.hasRewardToClaim())
        return TextFormat::withNumber(TextFormat::localized("ACHIEVEMENT_CLAIM"),
                                      std::to_string(group.ticketsToClaim()));
    return TextFormat::localized(group.isComplete() ? "ACHIEVEMENT_DONE" : "ACHIEVEMENT_LOCKED");
}
}  // namespace

void AchievementListing::describe(engine::Type<AchievementListing>& type) {
    type.field<&AchievementListing::title>("title")
        .field<&AchievementListing::description>("description")
        .field<&AchievementListing::progress>("progress")
        .field<&AchievementListing::claimLabel>("claimLabel")
        .field<&AchievementListing::claimButton>("claimButton")
        .field<&AchievementListing::background>("background");
}

engine::ui::RectTransform* AchievementListing::rectTransform() {
    return getComponent<engine::ui::RectTransform>();
}

// Copies the group's state into the banner and keeps no reference to the group, so it has to be
// called again after progress or claims change. Widgets that are not set are skipped.
void AchievementListing::showGroup(const AchievementGroup& group) {
    groupID = group.id;
    claimable_ = group.hasRewardToClaim();
    if (title) title->setText(TextFormat::localizedOr(group.titleKey(), group.id));
    if (description)
        description->setText(TextFormat::withNumber(TextFormat::localized(group.descriptionKey()),
                                                    std::to_string(group.shownTarget())));
    if (progress) progress->setText(levelText(group));
    if (claimLabel) claimLabel->setText(claimText(group));
    if (claimButton) claimButton->interactable = claimable_;
    // With nothing to claim the line's state is words, not a button that cannot be pressed.
    if (claimButton)
        if (auto* plate = claimButton->sceneObject().getComponent<engine::ui::Image>())
            plate->setEnabled(claimable_);
    if (claimLabel) claimLabel->color = claimable_ ? engine::Color{1, 1, 1, 1} : statusColour;
    // The button's rim sets off white words on its plate; round the state's words on the card it
    // only blurs them.
    if (auto* ring = claimLabel ? claimLabel->getComponent<engine::ui::Outline>() : nullptr)
        ring->setEnabled(claimable_);
    // Uses claimable_ as set above and drops any focus look; refresh gives that back to the
    // focused banner afterwards.
    setLook(false);
}

// A waiting reward outranks focus, so a claimable banner has the same colour in and out of focus.
void AchievementListing::setLook(bool focused) {
    if (background) background->color = claimable_ ? claimableColour : focused ? focusColour : plainColour;
}

void AchievementsPanel::describe(engine::Type<AchievementsPanel>& type) {
    describeScrollPanel(type);
    type.field<&AchievementsPanel::listRoot>("listRoot", engine::required)
        .field<&AchievementsPanel::listingTemplate>("listingTemplate", engine::required)
        .field<&AchievementsPanel::infoLabel>("infoLabel")
        .operation<&AchievementsPanel::panelWillMoveIn>("panelWillMoveIn")
        .operation<&AchievementsPanel::claim>("claim")
        .operation<&AchievementsPanel::refresh>("refresh");
}

bool AchievementsPanel::showingRewards() { return *payingOut; }

// The list opens on the first banner with a reward waiting.
void AchievementsPanel::panelWillMoveIn() {
    SegmentController::openedAchievementScreen();
    // Sizes come before refresh, which works out the list's height from the banner and padding
    // heights.
    if (!sizesInitialised) InitialiseSizes();
    refresh();
    const ControllerSupportManager* controls = world().findObjectOfType<ControllerSupportManager>();
    UpdateScrollbarVisibility(controls ? controls->LastInputType
                                       : ControllerSupportManager::InputType::MouseOrTouch);
    // Comes last, since the index refers to the rows that refresh has just filled.
    SnapToEntry(firstClaimable());
}

// Row i shows group i, so a group's index also serves as a row's. Without a controller the count
// is 0 and every row is hidden. The height covers the steps between banner centres: five banners
// take four banner heights plus two paddings, and an empty list just the paddings.
void AchievementsPanel::refresh() {
    AchievementController* achievements = AchievementController::ifPresent();
    const int count = achievements ? static_cast<int>(achievements->achievementGroups.size()) : 0;
    makeListings(count);
    activeListings.clear();
    for (int i = 0; i < static_cast<int>(listEntries.size()); ++i) {
        AchievementListing& row = *listEntries[static_cast<std::size_t>(i)];
        // Rows left over from a longer list are switched off and kept for later use, and stay out
        // of activeListings.
        row.sceneObject().setActive(i < count);
        if (i >= count) continue;
        row.showGroup(achievements->achievementGroups[static_cast<std::size_t>(i)]);
        activeListings.push_back(&row);
    }
    // The view's centre is the focus: the first and the last banner each stop there.
    if (auto* rows = listRoot->getComponent<engine::ui::RectTransform>())
        rows->sizeDelta.y = bannerHeight * static_cast<float>(std::max(0, count - 1)) + 2 * paddingHeight;
    // showGroup has just reset every banner's look, so the one in focus is marked again.
    if (focusedEntry) SetEntryFocus(*focusedEntry);
    SetBannerPositions();
    UpdateInfo();
}

// Answers 0 both when the first group has a reward and when none has, so the list then opens at
// its top.
int AchievementsPanel::firstClaimable() const {
    const AchievementController* achievements = AchievementController::ifPresent();
    if (!achievements) return 0;
    for (std::size_t i = 0; i < achievements->achievementGroups.size(); ++i)
        if (achievements->achievementGroups[i].hasRewardToClaim()) return static_cast<int>(i);
    return 0;
}

// Banners are made once and kept; the claim button of each asks for its own group.
void AchievementsPanel::makeListings(int count) {
    engine::Ref<AchievementsPanel> self(this);
    // Makes only the shortfall: with three banners kept and five wanted, two are added. Repeated
    // refreshes therefore never add a second listener to a banner.
    while (static_cast<int>(listEntries.size()) < count) {
        engine::SceneObject& made = world().instantiate(*listingTemplate, &listRoot->transform());
        auto* listing = made.getComponent<AchievementListing>();
        // Without this return a template lacking the component would keep the loop running, as
        // listEntries would not grow.
        if (!listing) return;
        engine::Ref<AchievementListing> ref(listing);
        listEntries.push_back(ref);
        if (listing->claimButton)
            listing->claimButton->onClick.addListener(engine::Ref<engine::Object>(this),
                                                      [self, ref](const engine::Value&) {
                                                          // The id is read at the press and not when the
                                                          // listener is made, so a banner that has since been
                                                          // given another group claims that one.
                                                          if (self && ref) self->claim(ref->groupID);
                                                      });
    }
}

void AchievementsPanel::UpdateInfo() {
    if (!infoLabel) return;
    AchievementController* achievements = AchievementController::ifPresent();
    const AchievementGroup* group =
        achievements && focusedEntry ? achievements->group(focusedEntry->groupID) : nullptr;
    infoLabel->setText(group
                           ? TextFormat::localizedOr(group->titleKey(), group->id) + ": " + claimText(*group)
                           : std::string());
}

// Select leads here too, so this claims the focused banner's reward instead of opening a text.
void AchievementsPanel::ShowInfo() {
    if (focusedEntry) claim(focusedEntry->groupID);
}

// The id is taken by value because callers pass a banner's own groupID, which refresh writes again
// during the call.
void AchievementsPanel::claim(std::string groupID) {
    AchievementController* achievements = AchievementController::ifPresent();
    // A press during a payout is ignored; the reward stays unclaimed and can be taken afterwards.
    if (*payingOut || !achievements) return;
    const int tickets = achievements->claimReward(groupID);
    // Redraws before the burst starts, so the banner stops offering levels that are already
    // claimed.
    refresh();
    if (tickets <= 0) return;
    *payingOut = true;
    // The burst may finish after the panel is gone: the flag is still cleared then, and only the
    // redraw is left out.
    engine::Ref<AchievementsPanel> self(this);
    auto done = [self] {
        *payingOut = false;
        if (self) self->refresh();
    };
    const auto& burst = EconomyNeighbours::current().showTicketExplosion;
    // With no burst installed, or one that answers false, done runs at once; otherwise the flag
    // would stay set and block every later claim.
    if (!burst || !burst(tickets, done)) done();
}

}  // namespace zorbly
