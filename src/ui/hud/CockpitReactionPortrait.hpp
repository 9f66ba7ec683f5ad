#pragma once
#include <array>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Routine.hpp"
#include "engine/scene/Value.hpp"

namespace engine {
class TextureSource;
namespace ui {
class Image;
class RawImage;
}  // namespace ui
}  // namespace engine

namespace zorbly {

class EnemyController;

/// The pilot's face in the cockpit: calm, or alert while dangerous enemies are about or something
/// flew close, with a small bubble icon at events.
class CockpitReactionPortrait : public engine::Component {
public:
    engine::Ref<engine::ui::Image> neutralImage, alertImage;
    engine::Ref<engine::SceneObject> bluePowerUp, orangePowerUp, exclamation, happyFace, explosion, boss,
        achievement, trophy;
    float bubbleIconDuration = 1.5f;                          // seconds
    float minAlertSwitchInterval = 1.0f;                      // seconds
    std::vector<engine::Ref<engine::TextureSource>> sprites;  // named by pilot
    /// The rendered head of the current pilot, drawn under both faces.
    engine::Ref<engine::ui::RawImage> headImage;
    std::vector<std::string> matchTags1{"rare", "hard"};

    std::set<const EnemyController*> alertingEnemies;
    bool hostileNear = false;

    static void describe(engine::Type<CockpitReactionPortrait>& type);
    static CockpitReactionPortrait* instance();
    void awake() override;
    void update() override;

    void Reset();
    void SetNeutral();
    void SetAlert();
    void CheckState();
    void HostileApproach();
    void EnemySpawn(const engine::Value& enemy);
    void EnemyLeave(const engine::Value& enemy);
    void ShowIcon(engine::SceneObject* icon);
    bool isAlert() const;
    engine::SceneObject* shownIcon() const;

private:
    void observe();
    std::array<const engine::Ref<engine::SceneObject>*, 8> icons() const;
    void takeFaces(const std::string& pilot);
    void showHead(const std::string& pilot);
    engine::SceneObject* bubbleFor(const EnemyController& enemy, const std::vector<std::string>& tags) const;
    engine::RoutineHandle hideIconRoutine;
};

}  // namespace zorbly
