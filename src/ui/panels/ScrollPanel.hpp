#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Routine.hpp"
#include "engine/scene/Type.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/layout/LayoutElement.hpp"
#include "engine/ui/widgets/ScrollRect.hpp"
#include "engine/values/Color.hpp"
#include "foundation/logging/VDebug.hpp"
#include "foundation/scheduling/AnimationHelper.hpp"
#include "foundation/singletons/SingletonScript.hpp"
#include "input/ControllerSupportManager.hpp"
#include "ui/navigation/ScrollPanel.hpp"

namespace zorbly {

/// The arithmetic of a banner list, apart from any list. Banner space puts entry i at position i,
/// 0 at the top; the view's vertical position runs from 1 (top) to 0 (bottom).
namespace scrolling {

/// The nearest whole position, halves to the even one, within [0, count - 1]; 0 for an empty list.
int nearestEntry(float bannerSpacePos, int count);
/// The view position that shows entry `index` of a list whose last entry sits at `span`; the top
/// for a list of one entry (span 0). Past the list's ends it lies outside [0, 1].
float viewPositionForEntry(int index, float span);
/// The banner-space position a view position shows.
inline float bannerSpacePosition(float viewPosition, float span) { return (1 - viewPosition) * span; }
/// The view position of a coast at eased time `t` from `start` with velocity `velocity` towards
/// `target`: it goes on with a share of the velocity and is pulled onto the target quadratically.
float coastPosition(float start, float velocity, float target, float t, float duration);
/// The stick's scroll speed: the larger of this frame's velocity and the mean of the recent ones.
float stickSpeed(float velocity, const std::vector<float>& recent);

}  // namespace scrolling

/// The base of the game's vertical banner lists: the focused entry is taller than the others;
/// when scrolling stops the list coasts and snaps so that an entry sits exactly in focus; the
/// stick scrolls it and the navigation steps it entry by entry. Each derived list is a scene
/// singleton over `TPanel`; its entries are `TListingBanner` components (`IScrollListing`s).
template <class TListingBanner, class TPanel>
class ScrollPanel : public Tarnwick::SingletonScript<TPanel>, public IScrollPanel {
public:
    engine::Ref<engine::ui::ScrollRect> scrollRect;
    float bannerHeight = 100;   // an entry without focus
    float focusedHeight = 150;  // the focused entry
    float bannerSpacing = 0;    // taken from both heights when sizing entries
    float snapAtVelocity = 50;  // below this vertical speed the list starts coasting
    float snapDuration = 0.25f;
    float snapProjection = 1;  // how far ahead a coast projects the velocity
    float scrollbarWidth = 50;
    engine::Color bannerGrey{0.5f, 0.5f, 0.5f, 1};
    engine::Color focusColor{1, 1, 1, 1};
    /// The layout element of the view's vertical scrollbar, when it has one.
    engine::Ref<engine::ui::LayoutElement> scrollbar;

    bool inSetup = false;
    bool suppressSnap = false;
    bool sizesInitialised = false;
    float paddingHeight = 0;
    float focusedSizeRatio = 1;
    float focusedSizeDifference = 0;
    float lastVertNormPos = 1;
    engine::Ref<engine::ui::LayoutElement> scrollbarElement;
    std::vector<engine::Ref<TListingBanner>> listEntries;
    std::vector<engine::Ref<TListingBanner>> activeListings;
    engine::Ref<TListingBanner> focusedEntry;
    engine::RoutineHandle snapRoutine;
    std::int64_t lastExternalScrollFrame = 0;
    int currentEntryIndex = 0;
    std::vector<float> recentVelocities;

    /// The authored fields, for the derived list's own description.
    template <class D>
    static void describeScrollPanel(engine::Type<D>& type) {
        type.template field<&ScrollPanel::scrollRect>("scrollRect")
            .template field<&ScrollPanel::bannerHeight>("bannerHeight")
            .template field<&ScrollPanel::focusedHeight>("focusedHeight")
            .template field<&ScrollPanel::bannerSpacing>("bannerSpacing")
            .template field<&ScrollPanel::snapAtVelocity>("snapAtVelocity")
            .template field<&ScrollPanel::snapDuration>("snapDuration")
            .template field<&ScrollPanel::snapProjection>("snapProjection")
            .template field<&ScrollPanel::scrollbarWidth>("scrollbarWidth")
            .template field<&ScrollPanel::bannerGrey>("bannerGrey")
            .template field<&ScrollPanel::focusColor>("focusColor")
            .template field<&ScrollPanel::scrollbar>("scrollbar")
            .template field<&ScrollPanel::paddingHeight>("paddingHeight");
    }

    // ---- Banner space ------------------------------------------------------------------------------

    virtual float totalBannerSpaceHeight() const { return static_cast<float>(activeListings.size()) - 1; }
    virtual int EntryForBannerSpacePos(float position) const {
        return scrolling::nearestEntry(position, static_cast<int>(activeListings.size()));
    }
    virtual float BannerSpacePosForEntry(int index) const { return static_cast<float>(index); }
    virtual float TargetScrollPosForEntry(int index) const {
        return scrolling::viewPositionForEntry(index, totalBannerSpaceHeight());
    }

    // ---- Focus and layout ----------------------------------------------------------------------------

    /// Gives the entry its focused look.
    virtual void SetEntryFocus(TListingBanner& entry) = 0;

    virtual void FocusOnEntry(TListingBanner* entry) {
        if (entry == focusedEntry.get() && !inSetup) return;
        if (TListingBanner* previous = focusedEntry.get()) {
            previous->revertFocus();
            setHeight(*previous, bannerHeight - bannerSpacing);
        }
        focusedEntry = entry;
        if (!entry) return;
        SetEntryFocus(*entry);
        setHeight(*entry, focusedHeight - bannerSpacing);
        UpdateInfo();
        SetBannerPositions();
    }

    virtual void UpdateInfo() {}

    /// The focused entry pushes the ones below it down by its extra height, half above its centre
    /// line and half below.
    virtual void SetBannerPositions() {
        const float half = 0.5f * focusedSizeDifference * bannerHeight;
        float y = 0.5f * bannerHeight * focusedSizeDifference - paddingHeight;
        for (const engine::Ref<TListingBanner>& listing : activeListings) {
            const bool focused = listing && listing == focusedEntry;
            if (focused) y -= half;
            if (listing)
                if (engine::ui::RectTransform* rect = listing->rectTransform())
                    rect->setAnchoredPosition({0, y});
            if (focused) y -= half;
            y -= bannerHeight;
        }
    }

    // ---- What the navigation drives ------------------------------------------------------------------

    void ShowInfo() override {}
    void ShowPreviousList() override {}
    void ShowNextList() override {}
    void Select() override {}
    void GoToPreviousItem() override { stepLater(-1); }
    void GoToNextItem() override { stepLater(+1); }

    void Scroll(float velocity) override {
        recentVelocities.push_back(velocity);
        while (recentVelocities.size() > 2) recentVelocities.erase(recentVelocities.begin());
        const float speed = scrolling::stickSpeed(velocity, recentVelocities);
        // Marked first, so that the move it makes reads as a manual one.
        lastExternalScrollFrame = this->world().frameCount();
        if (scrollRect && activeListings.size() > 1)
            setViewPosition(viewPosition() + speed * this->world().deltaTime() / span());
    }

    void EndScroll() override {
        lastExternalScrollFrame = 0;
        float largest = 0;
        if (!recentVelocities.empty()) largest = *std::ranges::max_element(recentVelocities);
        StartCoasting(largest / span());
        recentVelocities.clear();
    }

    // ---- Set-up, jumps and coasting ------------------------------------------------------------------

    void InitialiseSizes() {
        sizesInitialised = true;
        focusedSizeRatio = bannerHeight != 0 ? focusedHeight / bannerHeight : 1;
        focusedSizeDifference = focusedSizeRatio - 1;
        if (scrollRect && !valueListener_)
            valueListener_ = scrollRect->onValueChanged.connect([this](engine::Vector2) {
                if (TPanel* self = alive_.get()) self->UpdateFocus(viewPosition());
            });
        alive_ = static_cast<TPanel*>(this);
        scrollbarElement = scrollbar;
    }

    void UpdateScrollbarVisibility(ControllerSupportManager::InputType inputType) {
        if (!scrollbarElement) return;
        Tarnwick::VDebug::Log("[AchievementsPanel] Updating scrollbar visibility for input type: " +
                              std::string(inputTypeName(inputType)));
        const bool showBar = inputType == ControllerSupportManager::InputType::MouseOrTouch &&
                             !this->world().platform().device.isMobile;
        scrollbarElement->minWidth = showBar ? scrollbarWidth : 0;
    }

    void PickerSelectItem(engine::SceneObject& picked) {
        FocusOnEntry(picked.getComponent<TListingBanner>());
    }

    void SnapToEntry(int index) {
        if (index < 0 || index >= static_cast<int>(activeListings.size())) return;
        inSetup = true;
        currentEntryIndex = index;
        CancelSnap();
        setViewPosition(TargetScrollPosForEntry(index));
        FocusOnEntry(activeListings[static_cast<std::size_t>(index)].get());
        Tarnwick::AnimationHelper::playAfterFrames(*this, 2, [this] { inSetup = false; });
    }

    void ScrollToEntry(int index) {
        CancelSnap();
        suppressSnap = true;
        currentEntryIndex = index;
        if (activeListings.empty() || !scrollRect) return;
        const float start = viewPosition();
        const float target = TargetScrollPosForEntry(index);
        const engine::AnimationCurve easeOut = sharedCurve(&Tarnwick::AnimationHelper::easeOut);
        snapRoutine = Tarnwick::AnimationHelper::lerpMe(
            this, snapDuration, easeOut,
            [this, start, target](float c) {
                setViewPosition(start + (target - start) * std::clamp(c, 0.0f, 1.0f));
            },
            [this] {
                Tarnwick::AnimationHelper::playOnNextFrame(*this, [this] {
                    CancelSnap();
                    UpdateFocus(viewPosition());
                });
            });
    }

    virtual void StartCoasting(std::optional<float> velocity = std::nullopt) {
        const int count = static_cast<int>(activeListings.size());
        if (count < 2 || !scrollRect) return;
        const float b = viewPosition();
        const float h = totalBannerSpaceHeight();
        const float dt = this->world().deltaTime();
        const float w = velocity ? *velocity : (dt > 0 ? (b - lastVertNormPos) / dt : 0);
        const float p = scrolling::bannerSpacePosition(b, h);
        const float projected = p - static_cast<float>(count - 1) * w * snapDuration * snapProjection;
        const float a = BannerSpacePosForEntry(EntryForBannerSpacePos(projected));
        if (std::abs(p - a) <= 0.001f) return;
        const float target = (p - a) / static_cast<float>(count - 1) + b;
        scrollRect->stopMovement();
        const float duration = snapDuration;
        startingTween_ = true;  // the tween's first step runs inside the call
        snapRoutine = Tarnwick::AnimationHelper::lerpMe(
            this, duration, sharedCurve(&Tarnwick::AnimationHelper::linear),
            [this, b, w, target, duration](float t) {
                setViewPosition(scrolling::coastPosition(b, w, target, t, duration));
            },
            [this] { snapRoutine = {}; });
        startingTween_ = false;
    }

    void CancelSnap() {
        suppressSnap = false;
        if (snapRoutine) this->stopRoutine(snapRoutine);
        snapRoutine = {};
    }

    /// Follows every change of the view's position: the entry in focus, and a coast once the
    /// finger lets go.
    void UpdateFocus(float position) {
        if (inSetup || activeListings.empty()) return;
        const int index =
            EntryForBannerSpacePos(scrolling::bannerSpacePosition(position, totalBannerSpaceHeight()));
        currentEntryIndex = index;
        FocusOnEntry(activeListings[static_cast<std::size_t>(index)].get());
        if (!suppressSnap) {
            const bool manual = isManualScrolling();
            const bool running = snapRoutine || startingTween_;
            if (running && manual) {
                CancelSnap();
            } else if (!manual && !running && scrollRect &&
                       std::abs(scrollRect->velocity().y) < snapAtVelocity) {
                StartCoasting();
            }
        }
        lastVertNormPos = viewPosition();
    }

    bool isManualScrolling() const {
        if (engine::Input::current().mouseButton(engine::MouseButton::left)) return true;
        if (lastExternalScrollFrame != 0 && lastExternalScrollFrame >= this->world().frameCount() - 1)
            return true;
        const ControllerSupportManager* controls =
            this->world().template findObjectOfType<ControllerSupportManager>();
        return controls && controls->usingScrollWheel();
    }

    void onDestroy() override {
        if (scrollRect && valueListener_) scrollRect->onValueChanged.disconnect(valueListener_);
        valueListener_ = 0;
    }

protected:
    float viewPosition() const { return scrollRect ? scrollRect->verticalNormalizedPosition() : 1; }
    void setViewPosition(float value) {
        if (scrollRect) scrollRect->setVerticalNormalizedPosition(value);
    }

private:
    float span() const { return std::max(1.0f, static_cast<float>(activeListings.size()) - 1); }

    void stepLater(int step) {
        Tarnwick::AnimationHelper::playOnNextFrame(*this,
                                                   [this, step] { ScrollToEntry(currentEntryIndex + step); });
    }

    static engine::AnimationCurve sharedCurve(engine::AnimationCurve Tarnwick::AnimationHelper::*curve) {
        const auto helper = Tarnwick::AnimationHelper::instance();
        return helper ? (*helper).*curve : engine::AnimationCurve::linear(0, 0, 1, 1);
    }

    static void setHeight(TListingBanner& entry, float height) {
        if (engine::ui::RectTransform* rect = entry.rectTransform()) rect->sizeDelta.y = height;
    }

    static std::string_view inputTypeName(ControllerSupportManager::InputType type) {
        switch (type) {
            case ControllerSupportManager::InputType::MouseOrTouch:
                return "MouseOrTouch";
            case ControllerSupportManager::InputType::Keyboard:
                return "Keyboard";
            case ControllerSupportManager::InputType::Controller:
                return "Controller";
        }
        return "MouseOrTouch";
    }

    engine::Signal<engine::Vector2>::Connection valueListener_ = 0;
    bool startingTween_ = false;
    engine::Ref<TPanel> alive_;
};

/// A list of listing objects made from a template on demand and reused by index.
template <class T>
class DynamicListController : public engine::Component {
public:
    std::vector<engine::Ref<T>> allListObjects;
    engine::Ref<engine::SceneObject> listingTemplate;
    engine::Ref<engine::SceneObject> listingParent;
    float offset = 125;  // world height between listings

    template <class D>
    static void describeList(engine::Type<D>& type) {
        type.template field<&DynamicListController::listingTemplate>("listingTemplate")
            .template field<&DynamicListController::listingParent>("listingParent")
            .template field<&DynamicListController::offset>("offset");
    }

    /// Listing `index`, or one new listing when the list is shorter.
    T* getListObjAtIndex(std::size_t index) {
        if (index < allListObjects.size()) return allListObjects[index].get();
        return addListObject();
    }

    T* addListObject() {
        if (!listingTemplate) return nullptr;
        engine::Transform* parent = listingParent ? &listingParent->transform() : nullptr;
        engine::SceneObject& made = this->world().instantiate(*listingTemplate, parent);
        made.transform().setLocalScale({1, 1, 1});
        made.setActive(true);
        engine::Vector3 at = made.transform().position();
        at.y -= offset * static_cast<float>(allListObjects.size());
        made.transform().setPosition(at);
        T* listing = made.getComponent<T>();
        allListObjects.push_back(listing);
        return listing;
    }

    /// Deactivates every listing; they stay in the list for reuse.
    void clearAllListings() {
        for (const engine::Ref<T>& listing : allListObjects)
            if (listing) listing->sceneObject().setActive(false);
    }
};

}  // namespace zorbly
