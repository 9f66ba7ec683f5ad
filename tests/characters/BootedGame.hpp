#pragma once
#include <memory>

#include "economy/PlayerStore.hpp"
#include "engine/audio/AudioLoaders.hpp"
#include "engine/render/RenderLoaders.hpp"
#include "engine/scene/World.hpp"
#include "game/GameController.hpp"

namespace zorbly {

/// Boots the shipped game from its boot scene on a fresh save past the tutorial and steps until
/// the run controller reports it booted (at most 2,500 frames); the run controller, or null.
inline GameController* bootPastTutorial(engine::World& world) {
    auto save = std::make_shared<MapPlayerStore>();
    PlayerStore::install(save);
    save->setStringForKey("hasSeenTutorial", "YES");
    world.setPlaying(true);
    engine::addRenderLoaders(world.content());
    engine::addAudioLoaders(world.content());
    world.loadScene("scenes/boot");
    GameController* game = nullptr;
    for (int frame = 0; frame < 2500 && !(game && game->hasBooted); ++frame) {
        world.step();
        game = world.findObjectOfType<GameController>();
    }
    return game;
}

}  // namespace zorbly
