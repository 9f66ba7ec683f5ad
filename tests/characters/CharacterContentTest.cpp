/*
 * Sets up the shipped character template by hand, without booting the whole game, and checks the
 * roster, the carousel slots and the starting locks that come out of it. The single test depends
 * on its order: loaders and random source, template, bootstrap messages, configuration text, the
 * finishing message, then two frames before anything is read.
 */
#include <gtest/gtest.h>

#include "characters/CharacterMeta.hpp"
#include "characters/CharacterSelectionController.hpp"
#include "characters/SpecialCharacterController.hpp"
#include "characters/carousel/CarouselItemSlot.hpp"
#include "config/CommandDispatch.hpp"
#include "config/ScriptFixture.hpp"
#include "config/SharedCommands.hpp"
#include "engine/assets/Content.hpp"
#include "engine/render/RenderLoaders.hpp"
#include "engine/scene/SceneObject.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "game/deterministic/DeterministicController.hpp"

namespace zorbly {
namespace {

using CharacterContentTest = testing::ScriptFixture;

TEST_F(CharacterContentTest, TheShippedRosterFillsTheCarouselAndTheNewPlayersPilotIsUnlocked) {
    engine::addRenderLoaders(world.content());
    world.createObject("Random").addComponent<DeterministicController>();
    auto& characters = world.instantiate(world.content().templateAt("characters/characters"));
    int announced = 0;
    // Subscribed before the first bootstrap message, so the count of 1 below covers the whole
    // set-up and would also show a second announcement.
    Tarnwick::NotificationServer::instance().addObserver(
        &characters, "spaceOutCharacterHeadBuildingDidComplete", [&] { ++announced; });
    SharedCommands::registerSharedCommands();
    characters.sendMessage("bootstrap");
    characters.broadcastMessage("bootstrap");
    configure(world.content().text("config").text());
    CommandDispatch::run("charactersDefaults");
    characters.broadcastMessage("bootstrapDidComplete");
    world.step();
    world.step();
    const SpecialCharacterController& roster = *SpecialCharacterController::instance();
    EXPECT_GE(roster.totalCharacters(), 3);
    EXPECT_EQ(announced, 1);
    auto* carousel = CharacterSelectionController::instance();
    ASSERT_TRUE(carousel);
    EXPECT_EQ(carousel->allItems.size(), static_cast<std::size_t>(roster.totalCharacters()));
    const auto* fallback = carousel->defaultHeadTemplate.get();
    for (const auto& slot : carousel->allItems) {
        // The mystery pilot is left out of the check; each other slot must show a head whose name
        // differs from the default template's, or its own head was not found.
        if (slot->itemIdKey == "goodguy_random") continue;
        EXPECT_NE(slot->geometry->name(), fallback->name()) << slot->itemIdKey << " has its own head";
    }
    EXPECT_TRUE(carousel->slotForID("goodguy_cat_zorbly")->isUnlocked());
    EXPECT_FALSE(carousel->slotForID("goodguy_piggy")->isUnlocked());
    EXPECT_TRUE(carousel->slotForID("goodguy_piggy")->geometry) << "its own head";
}

}  // namespace
}  // namespace zorbly
