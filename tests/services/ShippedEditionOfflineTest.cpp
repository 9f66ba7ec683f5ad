#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "characters/CharacterSelectionController.hpp"
#include "config/EnvironmentController.hpp"
#include "economy/PlayerStore.hpp"
#include "engine/assets/Content.hpp"
#include "engine/audio/AudioLoaders.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/Web.hpp"
#include "engine/render/RenderLoaders.hpp"
#include "engine/scene/World.hpp"
#include "foundation/events/NotificationServer.hpp"
#include "game/GameController.hpp"
#include "services/fakes/SocketTally.hpp"
#include "support/Eventually.hpp"
#include "support/LoggedWorld.hpp"

namespace zorbly {
namespace {

using testing::internetSocketsOpened;

// The tally sees a socket that a library opens: here the HTTP client's, on a port of loopback.
TEST(ShippedEditionOfflineTest, TheSocketTallyCountsWhatLibrariesOpen) {
    engine::Platform device = engine::Platform::forTests();
    const std::shared_ptr<engine::WebClient> web = engine::makeHttpClient(device.clock);
    const int before = internetSocketsOpened();
    engine::WebRequestSpec request;
    request.url = "http://127.0.0.1:9/";
    const std::shared_ptr<engine::WebRequest> sent = web->send(std::move(request));
    ASSERT_TRUE(testing_support::eventually([&] { return sent->isDone(); }, testing_support::patience,
                                            [&] { web->poll(); }));
    EXPECT_GT(internetSocketsOpened(), before);
}

// The shipped desktop edition, on a machine whose network works, with the robot player playing
// from boot: nothing in the whole run may open a connection, nor a socket to make one.
TEST(ShippedEditionOfflineTest, AnAutoplayedRunOpensNoNetworkConnection) {
    const int socketsBefore = internetSocketsOpened();
    engine::Platform device = engine::Platform::forTests();
    const std::shared_ptr<engine::WebClient> web = engine::makeHttpClient(device.clock);
    device.web = web;
    device.device.arguments = {"-startAutoPlayerAutomatically", "YES"};
    testing_support::LoggedWorld logged(device);
    engine::World& world = logged.world();
    world.setPlaying(true);
    engine::addRenderLoaders(world.content());
    engine::addAudioLoaders(world.content());
    PlayerStore::install(std::make_shared<MapPlayerStore>());
    world.loadScene("scenes/boot");

    int deaths = 0;
    bool observing = false;
    // To the end of the first run, and half a minute of the screens after it.
    int afterwards = 0;
    for (int frame = 0; frame < 60 * 60 * 5 && afterwards < 60 * 30; ++frame) {
        world.step();
        if (deaths > 0) ++afterwards;
        // The robot flies well; three minutes in, the run is ended for it, as a crash would.
        GameController* playing = world.findObjectOfType<GameController>();
        if (observing && deaths == 0 && frame == 60 * 60 * 3 && playing && playing->playerIsActive)
            playing->playerDidDie();
        GameController* game = world.findObjectOfType<GameController>();
        // Until the scene holds the pilot carousel, stand in for its announcement.
        if (game && game->gameIsLoaded && !game->hasBooted &&
            !world.findObjectOfType<CharacterSelectionController>())
            Tarnwick::NotificationServer::instance().postNotification(
                "spaceOutCharacterHeadBuildingDidComplete");
        if (!observing && game && game->hasBooted) {
            observing = true;
            Tarnwick::NotificationServer::instance().addObserver(game->objectRef(), "GameOverNotification",
                                                                 [&deaths] { ++deaths; });
        }
    }
    ASSERT_TRUE(observing) << "the game booted";
    EXPECT_GT(deaths, 0) << "the run ended";
    for (const std::string& line : logged.texts(engine::LogKind::exception)) ADD_FAILURE() << line;
    EXPECT_TRUE(EnvironmentController::boolForKey("disableinternet"));
    EXPECT_EQ(web->networkRequests(), 0);
    EXPECT_EQ(internetSocketsOpened(), socketsBefore) << "no socket of the internet's kinds was opened";
    for (const char* server : {"CloudTimeNTPServer1", "CloudTimeNTPServer2", "CloudTimeNTPServer3"})
        EXPECT_EQ(EnvironmentController::stringForKey(server).value_or(""), "") << "no time server is asked";
}

}  // namespace
}  // namespace zorbly
