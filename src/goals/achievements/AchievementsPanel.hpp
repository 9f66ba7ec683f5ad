#pragma once
#include <string>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "ui/navigation/ScrollPanel.hpp"
#include "ui/panels/ScrollPanel.hpp"

namespace engine {
class SceneObject;
template <class T>
class Type;
}  // namespace engine

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace zorbly {

class AchievementGroup;

/// One banner of the trophies list: an achievement, its progress and its claim button.
class AchievementListing : public engine::Component, public IScrollListing {
public:
    engine::Ref<engine::ui::Text> title, description, progress, claimLabel;
    engine::Ref<engine::ui::Button> claimButton;
    engine::Ref<engine::ui::Image> background;
    std::string groupID;

    static void describe(engine::Type<AchievementListing>& type);
    void showGroup(const AchievementGroup& group);
    void setLook(bool focused);

    void revertFocus() override { setLook(false); }
    engine::ui::RectTransform* rectTransform() override;

private:
    bool claimable_ = false;
};

/// The trophies screen: a scrolled banner for every achievement, whose reached levels are claimed
/// with the banner's button or by selecting the banner in focus.
class AchievementsPanel : public ScrollPanel<AchievementListing, AchievementsPanel> {
public:
    engine::Ref<engine::SceneObject> listRoot;
    engine::Ref<engine::SceneObject> listingTemplate;
    engine::Ref<engine::ui::Text> infoLabel;  // what the banner in focus pays

    static void describe(engine::Type<AchievementsPanel>& type);
    /// True while claimed tickets are being paid out; the way back waits for it.
    static bool showingRewards();

    void panelWillMoveIn();
    void claim(std::string groupID);
    void refresh();

    void SetEntryFocus(AchievementListing& entry) override { entry.setLook(true); }
    void UpdateInfo() override;
    /// Selecting the banner in focus claims it.
    void Select() override { ShowInfo(); }
    void ShowInfo() override;

private:
    void makeListings(int count);
    int firstClaimable() const;
};

}  // namespace zorbly
