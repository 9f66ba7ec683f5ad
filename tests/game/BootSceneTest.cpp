#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "characters/CharacterSelectionController.hpp"
#include "economy/PlayerStore.hpp"
#include "economy/player/PlayerCloud.hpp"
#include "engine/assets/Content.hpp"
#include "engine/audio/AudioLoaders.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/RenderLoaders.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "game/GameController.hpp"
#include "support/LoggedWorld.hpp"

namespace zorbly {
namespace {

/// A cloud store that never answers: it never counts as booted and delivers nothing.
class SilentCloud final : public PlayerCloud {
public:
    void bootstrap(std::function<void()>) override {}
    bool cloudHasFinishedBooting() const override { return false; }
    bool loadedFromCloud() const override { return false; }
    std::vector<std::string> cloudKeys() const override { return {}; }
    std::optional<std::string> stringForKey(std::string_view) const override { return std::nullopt; }
    void setString(std::string_view, std::optional<std::string>) override {}
    void removeAllCloudKeys() override {}
    void forceRefresh() override {}
};

/// The shipped boot scene and main scene, launched on a save that lives across launches.
class BootSceneTest : public ::testing::Test {
protected:
    struct Launch {
        testing_support::LoggedWorld logged;
        engine::World& world = logged.world();
        /// A player value as the game reads it: from the player model once it has installed itself.
        std::optional<std::string> value(std::string_view key) const {
            return PlayerStore::current().stringForKey(key);
        }
        GameController* game = nullptr;

        Launch(const engine::Platform& device, const std::shared_ptr<PlayerStore>& save,
               bool cloudAnswers = true)
            : logged(device) {
            if (!cloudAnswers) PlayerCloud::install(std::make_shared<SilentCloud>());
            world.setPlaying(true);
            engine::addRenderLoaders(world.content());
            engine::addAudioLoaders(world.content());
            PlayerStore::install(save);
            world.loadScene("scenes/boot");
        }
        /// Frames until the main scene's controller has started the game, at most `limit`.
        int bootToGameStart(int limit) {
            for (int frame = 0; frame < limit; ++frame) {
                world.step();
                game = world.findObjectOfType<GameController>();
                if (game && game->hasBooted) return frame;
                // Until the scene holds the pilot carousel, stand in for its announcement.
                if (game && game->gameIsLoaded && !carouselInScene())
                    Tarnwick::NotificationServer::instance().postNotification(
                        "spaceOutCharacterHeadBuildingDidComplete");
            }
            return -1;
        }
        std::string errors() const {
            std::string out;
            for (engine::LogKind kind : {engine::LogKind::error, engine::LogKind::exception})
                for (const std::string& line : logged.texts(kind)) out += line + "\n";
            return out;
        }
        bool carouselInScene() const {
            return world.findObjectOfType<CharacterSelectionController>() != nullptr;
        }
        void steps(int frames) {
            for (int i = 0; i < frames; ++i) world.step();
        }
    };

    // One device for both launches; the memory store stands in until the scene holds the player model.
    engine::Platform device = engine::Platform::forTests();
    std::shared_ptr<MapPlayerStore> save = std::make_shared<MapPlayerStore>();
};

TEST_F(BootSceneTest, ANewSaveBootsIntoTheTutorialAndTheNextLaunchIntoTheHangar) {
    {
        Launch first(device, save);
        // The logo for 3 s, the backdrop 0.25 s later, then the main scene and its boot.
        const int frames = first.bootToGameStart(2000);
        ASSERT_GT(frames, 195) << first.errors();
        EXPECT_EQ(first.world.sceneName(), "scenes/main");
        EXPECT_TRUE(first.game->hasBooted);
        EXPECT_EQ(first.value("hasSeenTutorial"), "NO");
        EXPECT_TRUE(first.game->playerIsActive);
        first.steps(60);
        // The tutorial quest posts this when it ends.
        Tarnwick::NotificationServer::instance().postNotification("TutorialDidCompleteNotification");
        EXPECT_EQ(first.value("hasSeenTutorial"), "YES");
    }
    Launch second(device, save);
    ASSERT_GT(second.bootToGameStart(2000), 0) << second.errors();
    EXPECT_FALSE(second.game->playerIsActive);
    second.steps(15);
    EXPECT_FALSE(second.game->needsLoading);  // the hangar waits for the first touch
    EXPECT_EQ(second.value("playerGameLoadCount"), "2");
}

// The cloud store may never answer: the boot waits its 600 frames for it and goes on with the local
// save, to the tutorial and, next time, to the hangar.
TEST_F(BootSceneTest, ACloudStoreThatNeverAnswersHoldsTheBootTenSecondsAndNoLonger) {
    int answered = 0;
    {
        Launch first(device, save, false);
        answered = first.bootToGameStart(2000);
        ASSERT_GT(answered, 0) << first.errors();
        EXPECT_EQ(first.value("hasSeenTutorial"), "NO");
        EXPECT_TRUE(first.game->playerIsActive) << "the tutorial flies";
        first.steps(60);
        Tarnwick::NotificationServer::instance().postNotification("TutorialDidCompleteNotification");
    }
    {
        Launch quick(engine::Platform::forTests(), std::make_shared<MapPlayerStore>());
        const int usual = quick.bootToGameStart(2000);
        ASSERT_GT(usual, 0) << quick.errors();
        EXPECT_GE(answered - usual, 590) << "the wait is the cloud's";
        EXPECT_LE(answered - usual, 610);
    }

    Launch second(device, save, false);
    ASSERT_GT(second.bootToGameStart(2000), 0) << second.errors();
    EXPECT_FALSE(second.game->playerIsActive) << "the hangar waits for the first touch";
    EXPECT_EQ(second.value("hasSeenTutorial"), "YES");
}

}  // namespace
}  // namespace zorbly
