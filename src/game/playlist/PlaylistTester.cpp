/*
 * Registers the playlist tester as a scene type and binds its settings to the text names they are
 * known by; a renamed member keeps its old text name until the string is changed too.
 */
#include "game/playlist/PlaylistTester.hpp"

#include "engine/scene/Type.hpp"
#include "game/playlist/QuestDefinition.hpp"

namespace zorbly {

ENGINE_REGISTER(PlaylistTester);

void PlaylistTester::describe(engine::Type<PlaylistTester>& type) {
    type.field<&PlaylistTester::testActive>("testActive")
        .field<&PlaylistTester::repeatTestQuest>("repeatTestQuest")
        .field<&PlaylistTester::testQuest>("testQuest")
        .field<&PlaylistTester::initialChunkCountOffset>("initialChunkCountOffset")
        .field<&PlaylistTester::initialQuestCountOffset>("initialQuestCountOffset")
        .field<&PlaylistTester::startingScore>("startingScore");
}

}  // namespace zorbly
