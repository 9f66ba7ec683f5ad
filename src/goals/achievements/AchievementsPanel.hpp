#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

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

/// One row of the trophies screen: an achievement, its progress and its claim button.
class AchievementListing : public engine::Component {
public:
    engine::Ref<engine::ui::Text> title, description, progress, claimLabel;
    engine::Ref<engine::ui::Button> claimButton;
    engine::Ref<engine::ui::Image> background;
    std::string groupID;

    static void describe(engine::Type<AchievementListing>& type);
    void showGroup(const AchievementGroup& group);
};

/// The trophies screen: a listing for every achievement, whose reached levels are claimed here.
class AchievementsPanel : public engine::Component {
public:
    engine::Ref<engine::SceneObject> listRoot;
    engine::Ref<engine::SceneObject> listingTemplate;
    std::vector<engine::Ref<AchievementListing>> activeListings;

    static void describe(engine::Type<AchievementsPanel>& type);
    /// True while claimed tickets are being paid out; the way back waits for it.
    static bool showingRewards();

    void panelWillMoveIn();
    void claim(std::string groupID);
    void refresh();

private:
    void makeListings(int count);
};

}  // namespace zorbly
