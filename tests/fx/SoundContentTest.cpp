/*
 * Checks the shipped sounds as content: one test compares the library asset's entries with the
 * event enum, the other puts the controller's template into the world and plays from it. The
 * fixture's constructor adds the audio loaders to the world's content before either test asks for
 * an asset.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/assets/Content.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioLoaders.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "fx/SoundController.hpp"
#include "fx/SoundLibrary.hpp"
#include "support/WorldFixture.hpp"

namespace zorbly {
namespace {

class SoundContentTest : public testing_support::WorldFixture {
protected:
    SoundContentTest() { engine::addAudioLoaders(world().content()); }
};

TEST_F(SoundContentTest, EveryEventHasOneSoundAndEveryClipLoads) {
    const auto& library = world().content().asset<SoundLibrary>("fx/library");
    std::set<int> defined;
    for (const SoundEventSound& entry : library.events) {
        // insert reports false in second for an event already in the set, so a repeated entry
        // fails here.
        EXPECT_TRUE(defined.insert(static_cast<int>(entry.event)).second)
            << soundEventName(entry.event) << " twice";
        for (const auto& clip : entry.sound.clips)
            EXPECT_TRUE(clip && clip->length() > 0) << soundEventName(entry.event);
        EXPECT_LE(entry.sound.volume, 1.0f);
    }
    // An enum entry with the value 0 may go without a sound; all others need one.
    for (const engine::EnumName& name : enumNames(SoundEventType{}))
        if (name.value != 0) {
            EXPECT_TRUE(defined.contains(name.value)) << name.name << " has no sound";
        }
    // ASSERT, because front() on an empty vector in the lines below would be undefined.
    ASSERT_FALSE(library.terrainMusic.empty());
    EXPECT_TRUE(library.terrainMusic.front().sound.clips.front()->loops());
    EXPECT_TRUE(library.fitoutLoop.clips.front()->loops());
}

TEST_F(SoundContentTest, TheShippedControllerPlaysFromTheShippedLibrary) {
    world().instantiate(world().content().templateAt("fx/sound"));
    step();
    EXPECT_TRUE(SoundController::playSoundEvent(SoundEventType::playerShot).isPlaying());
    EXPECT_TRUE(SoundController::instance()->playTerrainLoopEvent("plain_terrain_table").isPlaying());
}

}  // namespace
}  // namespace zorbly
