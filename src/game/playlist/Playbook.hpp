#pragma once
#include <vector>

#include "engine/scene/Component.hpp"

namespace engine {
template <class T>
class Type;
}

namespace zorbly {

class QuestDefinitionHolder;
class MissionDefinitionHolder;
class WaveDefinitionHolder;

/// The scene's catalogue of quests, waves and missions, as the playlist loads them.
class Playbook : public engine::Component {
public:
    std::vector<engine::Ref<QuestDefinitionHolder>> questHolders;
    std::vector<engine::Ref<WaveDefinitionHolder>> waveHolders;
    std::vector<engine::Ref<MissionDefinitionHolder>> missionHolders;  // of every theme
    std::vector<engine::Ref<MissionDefinitionHolder>> animalMissions;
    std::vector<engine::Ref<MissionDefinitionHolder>> foodMissions;
    std::vector<engine::Ref<MissionDefinitionHolder>> robotMissions;

    static void describe(engine::Type<Playbook>& type);
};

}  // namespace zorbly
