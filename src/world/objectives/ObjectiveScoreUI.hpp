#pragma once
#include <vector>

#include "ui/labels/ScoreLabels.hpp"

namespace engine {
template <class T>
class Type;
}

namespace zorbly {

/// The objective's score on the HUD, "score/goal", with the icon of the objective's kind.
class ObjectiveScoreUI : public GenericScoreUI {
public:
    std::vector<engine::Ref<engine::SceneObject>> icons;  // one per objective icon, by object name
    bool haveSetupObservers = false;
    int score = 0;

    static void describe(engine::Type<ObjectiveScoreUI>& type);
    void updateScoreLabel(const engine::Value& note) override;
    void setupObservers() override;
    void updateScoreNumber(const engine::Value& note);
    void UpdateIcon();
};

}  // namespace zorbly
