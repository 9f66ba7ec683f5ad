#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "foundation/singletons/SingletonScript.hpp"
#include "services/moregames/MoreGamesWorker.hpp"
#include "ui/navigation/NavigationMarkers.hpp"

namespace engine {
class CanvasGroup;
class Texture;
namespace ui {
class Button;
class CanvasGroup;
class Image;
class RawImage;
class RectTransform;
class Selectable;
class Text;
}  // namespace ui
}  // namespace engine

namespace zorbly {

/// The scene's way to the cross-promotion feed: one worker, hosted here.
class MoreGamesInterface : public Tarnwick::SingletonScript<MoreGamesInterface> {
public:
    bool ignoreCache = false;
    std::shared_ptr<MoreGamesWorker> MoreGames;

    static void describe(engine::Type<MoreGamesInterface>& type);
    void Init(std::string host, std::string platform, MoreGamesWorker::Finished finishedLoaded);
    void Refresh(MoreGamesWorker::Finished finishedLoaded);
    const std::optional<std::vector<GameEntity>>* GetEntityList() const;
    engine::Ref<engine::Texture> GetMoreGamesIcon(engine::Ref<engine::Texture> defaultIcon) const;
};

/// Decides at boot whether the more-games button exists on this edition, starts the feed, fills
/// the panel and marks news with the button's badge.
class MoreGamesController : public Tarnwick::SingletonScript<MoreGamesController> {
public:
    std::vector<GameEntity> gameData;

    /// The cross-promotion hosts: the deployment settings "moreGamesProdHost" and "moreGamesTestHost".
    static std::string ProdHost();
    static std::string TestHost();

    static void describe(engine::Type<MoreGamesController>& type);
    void bootstrap();
    void onDestroy() override;
    void finishLoading(bool result);
    /// Whether news came since the last visit of the panel.
    static bool hasNews(const std::vector<GameEntity>& games, const engine::DateTime& lastVisit);

private:
    void start() override;
    void applyRemoteSwitch();
    int remoteToken_ = 0;
};

/// The panel of more games: one banner per promoted game.
class MoreGamesPanel : public Tarnwick::SingletonScript<MoreGamesPanel>, public IVariableDefaultSelectable {
public:
    engine::Ref<engine::SceneObject> bannerTemplate;
    engine::Ref<engine::SceneObject> bannerParent;
    engine::Ref<engine::ui::Selectable> firstSelectable;

    static void describe(engine::Type<MoreGamesPanel>& type);
    void Populate(const std::vector<GameEntity>& gameData);
    void panelWillMoveIn();
    engine::ui::Selectable* defaultSelectable() override { return firstSelectable.get(); }
};

/// One banner of the more-games panel, laid out for one game.
class MoreGamesAdBanner : public engine::Component {
public:
    engine::Ref<engine::ui::Image> icon, bannerImage, linkImage, linkIcon, backgroundImage, borderImage;
    engine::Ref<engine::ui::Text> label, linkText;
    engine::Ref<engine::ui::RectTransform> contentRect, backgroundRect;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    std::string linkURL;

    static void describe(engine::Type<MoreGamesAdBanner>& type);
    void Initialize(const GameEntity& game);
    void GoToLink();
    /// The text of the first event running now, strictly, or none.
    static const GameEvent* runningEvent(const GameEntity& game, const engine::DateTime& now);
};

/// On phone editions moves the second row of menu buttons to where the first row stands.
class PositionMoreGamesButton : public engine::Component {
public:
    engine::Ref<engine::SceneObject> secondRow, firstRow;

    static void describe(engine::Type<PositionMoreGamesButton>& type);
    void panelWillMoveIn();
};

}  // namespace zorbly
