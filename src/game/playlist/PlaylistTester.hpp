#pragma once
#include "engine/scene/Component.hpp"

namespace engine {
template <class T>
class Type;
}

namespace zorbly {

class QuestDefinitionHolder;

/// Settings for trying one quest from an authoring tool; the game itself reads none of them.
class PlaylistTester : public engine::Component {
public:
    bool testActive = false;
    bool repeatTestQuest = true;
    engine::Ref<QuestDefinitionHolder> testQuest;
    int initialChunkCountOffset = 0;
    int initialQuestCountOffset = 0;
    int startingScore = 0;

    static void describe(engine::Type<PlaylistTester>& type);
};

}  // namespace zorbly
