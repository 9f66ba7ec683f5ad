/*
 * Fetches ranked entries in a chain of callbacks and lays them out as scrolling banners.
 * RequestEntries asks for the player's own entry, onPlayerEntry turns its rank into the ranges to
 * fetch, and PopulateList fills a fixed pool of banners and scrolls to the player. The geometry
 * methods then work in banner space, where one unit is one banner height and the gap between the
 * two blocks counts as a fraction of it. They depend on the activeListings, spacerIndex and spacer
 * state left by the last PopulateList. The score button of the menus, also here, opens either this
 * panel or the platform's own boards.
 */
#include "services/leaderboards/LeaderboardPanel.hpp"

#include <cmath>

#include "config/ConfigurationController.hpp"
#include "config/EnvironmentController.hpp"
#include "config/LocalizationController.hpp"
#include "economy/player/EconomyController.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/PerWorld.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/MeshEffects.hpp"
#include "engine/ui/RawImage.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "math/MathfExtensions.hpp"
#include "services/leaderboards/LeaderboardController.hpp"
#include "services/outside/GameSurroundings.hpp"
#include "ui/menus/MenuController.hpp"
#include "ui/panels/ItemIconCache.hpp"

namespace zorbly {

ENGINE_REGISTER(LeaderboardListing);
ENGINE_REGISTER(LeaderboardPanel);
ENGINE_REGISTER(ScoreButtonController);

using Tarnwick::AnimationHelper;

namespace {
// Set by panelWillMoveIn and cleared by panelWillMoveOut; isShowing() reads it without needing a
// panel object.
const engine::PerWorld<bool> showing;
const engine::PerWorld<LeaderboardPanel::Source> sources;
// Each board or scope change starts a new chain; the chain's number goes with its answers.
const engine::PerWorld<int> chains;
// Stands in for an entry without a pilot key, for both the name and the icon.
constexpr const char* randomPilot = "goodguy_random";

std::string localized(std::string_view key) { return LocalizationController::stringForKey(key); }

// Callers disable the button of the current choice, so "not interactable" here means "selected":
// its words turn white and get their outline, while the others are black without one.
void setInteractable(engine::ui::Button* button, bool interactable) {
    if (!button) return;
    button->interactable = interactable;
    std::vector<engine::ui::Graphic*> graphics;
    button->sceneObject().getComponentsInChildren(graphics, true);
    // The button's own background must keep its colour, so it is found first and skipped below.
    // Without a target graphic, the graphic on the button's object is taken as the background.
    const engine::ui::Graphic* own = button->targetGraphic.get();
    if (!own) own = button->getComponent<engine::ui::Graphic>();
    for (engine::ui::Graphic* graphic : graphics) {
        if (graphic == own) continue;
        graphic->color = interactable ? engine::Color{0, 0, 0, 1} : engine::Color{1, 1, 1, 1};
        // A dark rim sets off the white words; round black ones it only blurs them.
        if (auto* ring = graphic->getComponent<engine::ui::Outline>()) ring->setEnabled(!interactable);
    }
}
}  // namespace

// ---- A banner ----------------------------------------------------------------------------------

void LeaderboardListing::describe(engine::Type<LeaderboardListing>& type) {
    // leaderboardEntry, lastBannerColour and rectTransform_ are not registered: setup, the colour
    // methods and awake fill them at run time.
    type.field<&LeaderboardListing::nameText>("nameText")
        .field<&LeaderboardListing::rankText>("rankText")
        .field<&LeaderboardListing::scoreText>("scoreText")
        .field<&LeaderboardListing::pilotText>("pilotText")
        .field<&LeaderboardListing::boostText>("boostText")
        .field<&LeaderboardListing::normalTextSize>("normalTextSize")
        .field<&LeaderboardListing::focusedTextSize>("focusedTextSize")
        .field<&LeaderboardListing::selfImage>("selfImage")
        .field<&LeaderboardListing::friendImage>("friendImage")
        .field<&LeaderboardListing::focusImage>("focusImage")
        .field<&LeaderboardListing::bannerImage>("bannerImage")
        .field<&LeaderboardListing::icon>("icon")
        .field<&LeaderboardListing::boostIcon>("boostIcon")
        .field<&LeaderboardListing::layoutElement>("layoutElement");
}

void LeaderboardListing::awake() {
    // An element assigned beforehand wins; the banner's own component is only the fallback.
    if (!layoutElement) layoutElement = getComponent<engine::ui::LayoutElement>();
    rectTransform_ = getComponent<engine::ui::RectTransform>();
}

void LeaderboardListing::setup(const LeaderboardEntry& entry) {
    // Kept as a copy because UpdateInfo reads the pilot key long after the request's lists are
    // gone.
    leaderboardEntry = entry;
    const std::string pilot = entry.pilotKey.value_or(randomPilot);
    if (nameText) nameText->text = entry.displayName;
    if (rankText) rankText->text = std::to_string(entry.rank);
    if (scoreText) scoreText->text = std::to_string(entry.score);
    if (pilotText) pilotText->text = localized(pilot);
    if (boostText) boostText->text = localized(entry.boostKey);
    constexpr int iconSize = 128;
    // The flag parts the two kinds of icon: pilots are looked up as ordinary items, boosts as slot
    // items.
    auto iconOf = [](const std::string& id, bool isSlotItem) -> engine::TextureSource* {
        return ItemIconCache::IconForItem(id, isSlotItem, true, false, iconSize);
    };
    if (icon) icon->texture = iconOf(pilot, false);
    if (boostIcon) boostIcon->texture = iconOf(entry.boostKey, true);
    if (selfImage) selfImage->setActive(entry.isCurrentPlayer);
    if (friendImage) friendImage->setActive(entry.isFriend);
}

void LeaderboardListing::setBannerColours(engine::Color colour) {
    if (bannerImage) bannerImage->color = colour;
    // Remembered as well as shown, so a later revertFocus keeps this colour.
    lastBannerColour = colour;
}

// Saves the colour on show before covering it, which is what revertFocus puts back. Focusing the
// same banner twice without a revert between would save the focus colour itself.
void LeaderboardListing::setFocusColours(engine::Color colour) {
    if (bannerImage) {
        lastBannerColour = bannerImage->color;
        bannerImage->color = colour;
    }
    // Only rank and name grow. This raises the upper limit of their automatic sizing, by default
    // from 40 to 52, so long names can still shrink to fit.
    for (auto* text : {rankText.get(), nameText.get()})
        if (text) text->resizeTextMaxSize = focusedTextSize;
}

void LeaderboardListing::revertFocus() {
    if (bannerImage) bannerImage->color = lastBannerColour;
    for (auto* text : {rankText.get(), nameText.get()})
        if (text) text->resizeTextMaxSize = normalTextSize;
}

// ---- The panel ---------------------------------------------------------------------------------

bool LeaderboardPanel::isShowing() { return *showing; }

// Fills in the bridge-backed defaults on first use, with `entries` as the marker. Whoever sets
// `entries` beforehand must supply currentPlayerEntry and both board IDs too, since none of the
// defaults are then installed; calling an empty std::function throws.
LeaderboardPanel::Source& LeaderboardPanel::source() {
    Source& chosen = *sources;
    if (!chosen.entries) {
        chosen.currentPlayerEntry = [](const std::string& board, SteamController::EntriesLoaded answer) {
            // The bridge is looked up at each request rather than captured. Without one the
            // request is still answered, as a failure, so the panel can lower its wait overlay and
            // show the error panel.
            if (SteamController* bridge = SteamController::instance().get())
                bridge->GetCurrentPlayerLeaderboardEntry(board, answer);
            else
                answer({}, false);
        };
        chosen.entries = [](const std::string& board, SteamController::EntriesLoaded answer, bool global,
                            int first, int last) {
            if (SteamController* bridge = SteamController::instance().get())
                bridge->GetLeaderboardEntries(board, answer, global, first, last);
            else
                answer({}, false);
        };
        if (SteamController* bridge = SteamController::instance().get()) {
            chosen.highScoresBoardID = bridge->highScoresBoardID;
            chosen.ballScoresBoardID = bridge->ballScoresBoardID;
        }
    }
    return chosen;
}

void LeaderboardPanel::describe(engine::Type<LeaderboardPanel>& type) {
    describeScrollPanel(type);
    // The scope flags and spacerIndex are not registered; panelWillMoveIn, the Set methods and
    // PopulateList keep them.
    type.field<&LeaderboardPanel::bannerSelfTint>("bannerSelfTint")
        .field<&LeaderboardPanel::descriptionText>("descriptionText")
        .field<&LeaderboardPanel::currRank>("currRank")
        .field<&LeaderboardPanel::boardHeader>("boardHeader")
        .field<&LeaderboardPanel::listParent>("listParent")
        .field<&LeaderboardPanel::waitOverlay>("waitOverlay")
        .field<&LeaderboardPanel::headerText>("headerText")
        .field<&LeaderboardPanel::sectionSpacer>("sectionSpacer")
        .field<&LeaderboardPanel::numTopEntries>("numTopEntries")
        .field<&LeaderboardPanel::numEntriesNearPlayer>("numEntriesNearPlayer")
        .field<&LeaderboardPanel::globalButton>("globalButton")
        .field<&LeaderboardPanel::friendsButton>("friendsButton")
        .field<&LeaderboardPanel::normalModeButton>("normalModeButton")
        .field<&LeaderboardPanel::ballModeButton>("ballModeButton")
        .operation<&LeaderboardPanel::panelWillMoveIn>("panelWillMoveIn")
        .operation<&LeaderboardPanel::panelWillMoveOut>("panelWillMoveOut")
        .operation<&LeaderboardPanel::SetGlobal>("SetGlobal")
        .operation<&LeaderboardPanel::SetFriends>("SetFriends")
        .operation<&LeaderboardPanel::SetHighScoreBoard>("SetHighScoreBoard")
        .operation<&LeaderboardPanel::SetBallModeBoard>("SetBallModeBoard")
        .operation<&LeaderboardPanel::ShowInfo>("ShowInfo")
        .operation<&LeaderboardPanel::hideInfo>("hideInfo");
}

void LeaderboardPanel::panelWillMoveIn() {
    // While this is set, the four Set methods change their flag and nothing else. A choice made
    // before afterSetup runs is picked up by the request it sends.
    inSetup = true;
    *showing = true;
    if (waitOverlay) waitOverlay->setActive(true);
    // Collects the banners already placed under listParent into the pool that PopulateList reuses;
    // the panel creates none itself. The block is skipped once sizesInitialised is set, so a
    // reopened panel keeps the board and scope last chosen.
    if (!sizesInitialised) {
        InitialiseSizes();
        listEntries.clear();
        if (listParent)
            for (std::size_t i = 0; i < listParent->transform().childCount(); ++i)
                if (auto* banner =
                        listParent->transform().child(i).sceneObject().getComponent<LeaderboardListing>())
                    listEntries.push_back(banner);
        showingGlobalScores = true;
        showingBallScores = false;
        UpdateButtonStates();
    }
    // The delayed calls hold a Ref and test it, because the panel may be gone when their frame
    // comes.
    engine::Ref<LeaderboardPanel> self(this);
    AnimationHelper::playOnNextFrame(*this, [self] {
        if (self) self->afterSetup();
    });
    AnimationHelper::playAfterFrames(*this, 4, [self] {
        if (self) self->inSetup = false;
    });
    // The flag is stored as text and written only if it does not already read as true, so later
    // openings cause no further write.
    if (!Tarnwick::MathfExtensions::parseBool(
            EconomyController::playerStringForKey("hasViewedLeaderboard", "false")))
        EconomyController::setPlayerStringForKey("hasViewedLeaderboard", "true");
    if (const auto* input = world().findObjectOfType<ControllerSupportManager>())
        UpdateScrollbarVisibility(input->LastInputType);
}

void LeaderboardPanel::afterSetup() {
    // Half a viewport of padding above the first banner lets it sit in the middle of the view. A
    // viewport 600 high gives 300. This must be known before the banners are placed.
    if (scrollRect && scrollRect->viewport) paddingHeight = scrollRect->viewport->rect().height / 2;
    RequestEntries();
}

void LeaderboardPanel::panelWillMoveOut() {
    *showing = false;
    // An error panel raised by a failed request would otherwise outlive the leaderboard.
    GameSurroundings::hidePanel("LeaderboardErrorPanel");
}

// This and the next three methods each change one flag, so scope and board combine freely. Outside
// setup they request the entries anew and then refresh the buttons and header.
void LeaderboardPanel::SetGlobal() {
    showingGlobalScores = true;
    if (!inSetup) RequestEntries(), UpdateButtonStates();
}
void LeaderboardPanel::SetFriends() {
    showingGlobalScores = false;
    if (!inSetup) RequestEntries(), UpdateButtonStates();
}
void LeaderboardPanel::SetHighScoreBoard() {
    showingBallScores = false;
    if (!inSetup) RequestEntries(), UpdateButtonStates();
}
void LeaderboardPanel::SetBallModeBoard() {
    showingBallScores = true;
    if (!inSetup) RequestEntries(), UpdateButtonStates();
}

// In each pair the button of the current choice is disabled, leaving the other as the one that can
// be pressed. The two flags together pick one of four headers: friends with ball mode gives
// friendsBallModeScoresHeaderKey.
void LeaderboardPanel::UpdateButtonStates() {
    setInteractable(globalButton.get(), !showingGlobalScores);
    setInteractable(friendsButton.get(), showingGlobalScores);
    setInteractable(normalModeButton.get(), showingBallScores);
    setInteractable(ballModeButton.get(), !showingBallScores);
    const char* key = showingGlobalScores
                          ? (showingBallScores ? globalBallModeScoresHeaderKey : globalHighScoresHeaderKey)
                          : (showingBallScores ? friendsBallModeScoresHeaderKey : friendsHighScoresHeaderKey);
    if (boardHeader) boardHeader->text = localized(key);
}

bool LeaderboardPanel::HandleRequestFailure(bool success) {
    if (success) return false;
    // The chain stops on a failure, so PopulateList will not come to lower the overlay. The true
    // result tells the caller to return.
    if (waitOverlay) waitOverlay->setActive(false);
    if (MenuController* menu = MenuController::instance())
        menu->showPanelWithName("LeaderboardErrorPanel", 0.05f);
    return true;
}

// Swaps the back button and header for the info panel; hideInfo is the exact reverse, so the two
// must stay in step.
void LeaderboardPanel::ShowInfo() {
    if (MenuController* menu = MenuController::instance())
        menu->showPanelWithName("LeaderboardInfoPanel", 0.1f);
    GameSurroundings::hidePanel("LeaderboardBackButton");
    if (headerText) headerText->setActive(false);
}

void LeaderboardPanel::hideInfo() {
    if (MenuController* menu = MenuController::instance())
        menu->showPanelWithName("LeaderboardBackButton", 0.1f);
    GameSurroundings::hidePanel("LeaderboardInfoPanel");
    if (headerText) headerText->setActive(true);
}

void LeaderboardPanel::UpdateInfo() {
    // The focused banner may have been switched off by a shorter list; its old entry must not be
    // described.
    if (!focusedEntry || !focusedEntry->sceneObject().isActiveInHierarchy()) return;
    if (descriptionText && focusedEntry->leaderboardEntry.pilotKey)
        descriptionText->text = localized(*focusedEntry->leaderboardEntry.pilotKey);
}

void LeaderboardPanel::SetEntryFocus(LeaderboardListing& banner) { banner.setFocusColours(focusColor); }

// ---- Requests ----------------------------------------------------------------------------------

void LeaderboardPanel::RequestEntries() {
    // Stays up until PopulateList or HandleRequestFailure takes it down, so every path of the
    // chain has to end in one of them.
    if (waitOverlay) waitOverlay->setActive(true);
    const int chain = ++*chains;
    Source& from = source();
    const std::string board = showingBallScores ? from.ballScoresBoardID : from.highScoresBoardID;
    engine::Ref<LeaderboardPanel> self(this);
    // The player's entry comes first because the ranges to fetch depend on its rank.
    from.currentPlayerEntry(board, [self, chain](std::vector<LeaderboardEntry> player, bool success) {
        if (self) self->onPlayerEntry(std::move(player), success, chain);
    });
}

void LeaderboardPanel::onPlayerEntry(std::vector<LeaderboardEntry> player, bool success, int chain) {
    (void)chain;  // answers of an older chain are not discarded
    if (HandleRequestFailure(success)) return;
    // A successful but empty answer means no entry of the player's: rank 0, so only the top block
    // is fetched.
    const int rank = player.empty() ? 0 : player.front().rank;
    int last = numTopEntries;
    // When the top block and the player's neighbourhood touch or overlap, one longer range covers
    // both. With 3 top entries and 2 neighbours, rank 6 gives 3 + 2 + 1 >= 6 and ranks 1 to 8 are
    // fetched. Rank 7 would need 5 to 9, which leaves rank 4 out, so the top block stays at 3.
    if (rank > 0 && numTopEntries + numEntriesNearPlayer + 1 >= rank)
        last = std::max(rank + numEntriesNearPlayer, numTopEntries);
    Source& from = source();
    const std::string board = showingBallScores ? from.ballScoresBoardID : from.highScoresBoardID;
    engine::Ref<LeaderboardPanel> self(this);
    // Board and scope are captured, so the second range is asked of the same list as the first
    // even if the flags change meanwhile.
    const bool global = showingGlobalScores;
    from.entries(
        board,
        [self, rank, board, global](std::vector<LeaderboardEntry> top, bool topSuccess) {
            if (!self || self->HandleRequestFailure(topSuccess)) return;
            // Tests against the number of entries received. Rank 6 with 8 entries is already
            // covered and needs no gap; rank 10 with 3 entries goes on to fetch ranks 8 to 12. The
            // friends scope is always a single block.
            if (!global || rank <= 0 || self->numEntriesNearPlayer + static_cast<int>(top.size()) + 1 >= rank)
                return self->PopulateList(top, nullptr);
            source().entries(
                board,
                [self, top](std::vector<LeaderboardEntry> near, bool) {
                    // `near` belongs to this callback; the pointer is good only during the call,
                    // and setup copies what a banner keeps.
                    if (self) self->PopulateList(top, &near);
                },
                global, rank - self->numEntriesNearPlayer, rank + self->numEntriesNearPlayer);
        },
        global, 1, last);
}

void LeaderboardPanel::PopulateList(const std::vector<LeaderboardEntry>& topEntries,
                                    const std::vector<LeaderboardEntry>* entriesNearPlayer) {
    if (waitOverlay) waitOverlay->setActive(false);
    if (sectionSpacer) {
        // A null pointer, not an empty list, is what hides the gap.
        sectionSpacer->sceneObject().setActive(entriesNearPlayer != nullptr);
        // Puts the gap right after the top block among its siblings; spacerIndex below says the
        // same for the geometry methods.
        sectionSpacer->sceneObject().transform().setSiblingIndex(topEntries.size());
    }
    spacerIndex = static_cast<int>(topEntries.size());
    // 0 covers both "the player is first" and "the player is not listed"; either way the first
    // banner gets the focus.
    currentEntryIndex = 0;
    std::size_t used = 0;
    const auto fill = [&](const std::vector<LeaderboardEntry>& entries) {
        for (const LeaderboardEntry& entry : entries) {
            // Entries beyond the pool are dropped. The default settings need at most 8 banners: 3
            // + (2 + 1 + 2) with a gap, or ranks 1 to 8 without one.
            if (used >= listEntries.size()) return;
            LeaderboardListing* banner = listEntries[used].get();
            if (!banner) continue;
            banner->sceneObject().setActive(true);
            banner->setup(entry);
            if (entry.isCurrentPlayer) currentEntryIndex = static_cast<int>(used);
            ++used;
        }
    };
    fill(topEntries);
    if (entriesNearPlayer) fill(*entriesNearPlayer);
    activeListings.clear();
    // Switches off banners left over from a longer list and rebuilds activeListings in display
    // order, which is the order all entry indexes refer to.
    for (std::size_t i = 0; i < listEntries.size(); ++i) {
        if (!listEntries[i]) continue;
        listEntries[i]->sceneObject().setActive(i < used);
        if (i < used) activeListings.push_back(listEntries[i]);
    }
    if (scrollRect && scrollRect->content) {
        const float viewport = scrollRect->viewport ? scrollRect->viewport->rect().height : 0;
        // Needs activeListings and the gap's state from above. The added viewport leaves room to
        // centre the first and last banners: 8 banners 100 high, a gap of 50 and a viewport of 600
        // give 7.5 * 100 + 600 = 1350.
        scrollRect->content->sizeDelta.y = totalBannerSpaceHeight() * bannerHeight + viewport;
    }
    if (currentEntryIndex != 0) {
        engine::Ref<LeaderboardPanel> self(this);
        const int index = currentEntryIndex;
        // The scroll waits a frame after the content's new size; the index is copied so that it
        // belongs to this list.
        AnimationHelper::playOnNextFrame(*this, [self, index] {
            if (self) self->ScrollToEntry(index);
        });
    } else if (!activeListings.empty()) {
        FocusOnEntry(activeListings.front().get());
    }
}

// ---- Banner space ------------------------------------------------------------------------------

bool LeaderboardPanel::spacerShown() const {
    return sectionSpacer && sectionSpacer->sceneObject().isActive();
}

float LeaderboardPanel::spacerHeight() const {
    // A gap of 50 between banners 100 high is 0.5. A hidden gap counts as 0, which also spares the
    // callers a test, and the zero check avoids a division by zero.
    return spacerShown() && bannerHeight != 0 ? sectionSpacer->sizeDelta.y / bannerHeight : 0;
}

float LeaderboardPanel::totalBannerSpaceHeight() const {
    // Measures from the first banner's centre to the last one's, hence one less than the count. An
    // empty list gives -1, which TargetScrollPosForEntry catches.
    return static_cast<float>(activeListings.size()) - 1 + spacerHeight();
}

float LeaderboardPanel::BannerSpacePosForEntry(int index) const {
    // With a gap of 0.5 before index 3, entry 2 lies at 2 and entry 3 at 3.5.
    return static_cast<float>(index) + (index >= spacerIndex ? spacerHeight() : 0);
}

int LeaderboardPanel::EntryForBannerSpacePos(float position) const {
    const float h = spacerHeight();
    // Undoes BannerSpacePosForEntry. The gap's middle is the dividing line: with spacerIndex 3 and
    // a gap of 0.5, position 3.5 is past 3.25 and becomes 3, while 3.1 is left alone.
    if (spacerShown() && position >= static_cast<float>(spacerIndex) + h / 2) position -= h;
    return scrolling::nearestEntry(position, static_cast<int>(activeListings.size()));
}

float LeaderboardPanel::TargetScrollPosForEntry(int index) const {
    const float total = totalBannerSpaceHeight();
    // One entry or none leaves nothing to scroll, and the division below needs a positive total.
    if (total <= 0) return 1;
    // Scroll positions run from 1 at the first entry to 0 at the last. With a total of 7.5 and a
    // gap of 0.5, entry 7 gets 1 - 7/7.5 - 0.5/7.5 = 0.
    float target = 1 - static_cast<float>(index) / total;
    if (spacerShown() && index >= spacerIndex) target -= spacerHeight() / total;
    return target;
}

void LeaderboardPanel::SetBannerPositions() {
    const float spacer = spacerShown() ? sectionSpacer->sizeDelta.y : 0;
    const float half = 0.5f * focusedSizeDifference * bannerHeight;
    // y is the centre of the next banner, going down. Starting half the focus growth higher
    // cancels the half step taken at the focused banner, so that one lands exactly at its scroll
    // position. With height 100, growth 0.4 and padding 300, y starts at -280 and a focused first
    // banner sits at -300, the next at -420.
    float y = bannerHeight * 0.5f * focusedSizeDifference - paddingHeight;
    for (std::size_t i = 0; i < activeListings.size(); ++i) {
        LeaderboardListing* listing = activeListings[i].get();
        if (static_cast<int>(i) == spacerIndex && spacerShown()) {
            // Moves from the next banner's centre to its top edge and then half a gap down, where
            // the spacer's centre belongs. From y = -580 with height 100 and a gap of 50, the
            // spacer sits at -555 and the next banner at -630, so the net shift is the gap.
            y += (bannerHeight - spacer) / 2;
            sectionSpacer->setAnchoredPosition({0, y});
            y -= bannerHeight / 2 + spacer / 2;
        }
        const bool focused = listing && listing == focusedEntry.get();
        if (focused) y -= half;
        if (listing && listing->rectTransform()) listing->rectTransform()->setAnchoredPosition({0, y});
        if (focused) y -= half;
        y -= bannerHeight;
    }
}

// ---- The score button --------------------------------------------------------------------------

void ScoreButtonController::describe(engine::Type<ScoreButtonController>& type) {
    type.field<&ScoreButtonController::activeButton>("activeButton")
        .field<&ScoreButtonController::inactiveButton>("inactiveButton")
        .operation<&ScoreButtonController::panelWillMoveIn>("panelWillMoveIn")
        .operation<&ScoreButtonController::showScores>("showScores");
}

void ScoreButtonController::panelWillMoveIn() {
    // In this mode both objects keep whatever state they have.
    if (ConfigurationController::DazMode()) return;
    const auto set = [](const engine::Ref<engine::SceneObject>& object, bool active) {
        if (object) object->setActive(active);
    };
    // This store shows neither form of the button, whether or not its boards are available.
    if (EnvironmentController::marketplace() == EnvironmentMarketplace::amazon) {
        set(activeButton, false);
        set(inactiveButton, false);
        return;
    }
    // False until the controller has booted, so the inactive form shows until then; the state is
    // read again at each move in.
    const bool available = LeaderboardController::instance().leaderboardsAreAvailable();
    set(activeButton, available);
    set(inactiveButton, !available);
}

void ScoreButtonController::showScores() {
    LeaderboardController& boards = LeaderboardController::instance();
    // Also false before the boot, in which case showLeaderboards does nothing.
    if (!boards.usingInGameLeaderboard()) return boards.showLeaderboards();
    if (MenuController* menu = MenuController::instance()) menu->showInGameLeaderboardFromGameOver();
}

}  // namespace zorbly
