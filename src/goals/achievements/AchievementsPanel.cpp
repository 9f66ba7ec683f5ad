#include "goals/achievements/AchievementsPanel.hpp"

#include "economy/player/EconomyNeighbours.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "goals/achievements/AchievementController.hpp"
#include "services/segments/SegmentController.hpp"
#include "ui/labels/TextFormat.hpp"

ENGINE_REGISTER(zorbly::AchievementListing);
ENGINE_REGISTER(zorbly::AchievementsPanel);

namespace zorbly {

namespace {
const engine::PerWorld<bool> payingOut;

constexpr engine::Color claimableColour{1.0f, 0.93f, 0.62f, 1.0f};
constexpr engine::Color plainColour{1.0f, 1.0f, 1.0f, 1.0f};

std::string levelText(const AchievementGroup& group) {
    return TextFormat::withValues(TextFormat::localized("ACHIEVEMENT_PROGRESS"),
                                  {std::to_string(group.progress()), std::to_string(group.nextTarget())});
}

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

void AchievementListing::showGroup(const AchievementGroup& group) {
    groupID = group.id;
    if (title) title->setText(TextFormat::localizedOr(group.titleKey(), group.id));
    if (description)
        description->setText(TextFormat::withNumber(TextFormat::localized(group.descriptionKey()),
                                                    std::to_string(group.nextTarget())));
    if (progress) progress->setText(levelText(group));
    if (claimLabel) claimLabel->setText(claimText(group));
    if (claimButton) claimButton->interactable = group.hasRewardToClaim();
    if (background) background->color = group.hasRewardToClaim() ? claimableColour : plainColour;
}

void AchievementsPanel::describe(engine::Type<AchievementsPanel>& type) {
    type.field<&AchievementsPanel::listRoot>("listRoot", engine::required)
        .field<&AchievementsPanel::listingTemplate>("listingTemplate", engine::required)
        .operation<&AchievementsPanel::panelWillMoveIn>("panelWillMoveIn")
        .operation<&AchievementsPanel::claim>("claim")
        .operation<&AchievementsPanel::refresh>("refresh");
}

bool AchievementsPanel::showingRewards() { return *payingOut; }

void AchievementsPanel::panelWillMoveIn() {
    SegmentController::openedAchievementScreen();
    refresh();
}

void AchievementsPanel::refresh() {
    AchievementController* achievements = AchievementController::ifPresent();
    const int count = achievements ? static_cast<int>(achievements->achievementGroups.size()) : 0;
    makeListings(count);
    for (int i = 0; i < static_cast<int>(activeListings.size()); ++i) {
        engine::SceneObject& row = activeListings[static_cast<std::size_t>(i)]->sceneObject();
        row.setActive(i < count);
        if (i < count)
            activeListings[static_cast<std::size_t>(i)]->showGroup(
                achievements->achievementGroups[static_cast<std::size_t>(i)]);
    }
}

// Rows are made once and kept; the claim button of each asks for its own group.
void AchievementsPanel::makeListings(int count) {
    engine::Ref<AchievementsPanel> self(this);
    while (static_cast<int>(activeListings.size()) < count) {
        engine::SceneObject& row = world().instantiate(*listingTemplate, &listRoot->transform());
        auto* listing = row.getComponent<AchievementListing>();
        if (!listing) return;
        engine::Ref<AchievementListing> ref(listing);
        activeListings.push_back(ref);
        if (listing->claimButton)
            listing->claimButton->onClick.addListener(engine::Ref<engine::Object>(this),
                                                      [self, ref](const engine::Value&) {
                                                          if (self && ref) self->claim(ref->groupID);
                                                      });
    }
}

void AchievementsPanel::claim(std::string groupID) {
    AchievementController* achievements = AchievementController::ifPresent();
    if (*payingOut || !achievements) return;
    const int tickets = achievements->claimReward(groupID);
    refresh();
    if (tickets <= 0) return;
    *payingOut = true;
    engine::Ref<AchievementsPanel> self(this);
    auto done = [self] {
        *payingOut = false;
        if (self) self->refresh();
    };
    const auto& burst = EconomyNeighbours::current().showTicketExplosion;
    if (!burst || !burst(tickets, done)) done();
}

}  // namespace zorbly
