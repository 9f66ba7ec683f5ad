#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Value.hpp"
#include "engine/values/Color.hpp"
#include "engine/values/Gradient.hpp"

namespace engine::ui {
class Image;
}

namespace zorbly {

/// The bar of the boss now fighting: it follows the boss's health and flashes when it heals.
class BossHealthBanner : public engine::Component {
public:
    engine::Ref<engine::ui::Image> thermometer;
    engine::Color normalColor{1, 1, 1, 1};
    engine::Gradient healFlashGradient;
    float healFlashTime = 0.3f;  // seconds

    static void describe(engine::Type<BossHealthBanner>& type);
    void panelWillMoveIn();
    void panelWillMoveOut();
    void updateHealthBar(const engine::Value& fraction);
    void FlashHealing();
    void hideBanner(const engine::Value& = {});

private:
    engine::RoutineHandle flash_;
};

/// The bar of the current quest's progress; the cockpit shows its own instead.
class QuestProgressBanner : public engine::Component {
public:
    engine::Ref<engine::ui::Image> thermometer;

    static void describe(engine::Type<QuestProgressBanner>& type);
    void panelWillMoveIn();
    void panelWillMoveOut();
    void updateHealthBar();
    void hideBanner(const engine::Value& = {});
};

}  // namespace zorbly
