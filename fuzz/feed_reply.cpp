// The cross-promotion feed's answer of any bytes, fetched by the worker as the game does; the same
// bytes answer each image download. The load always finishes, every entry's dates read, and an
// image is only ever kept as a plain name inside the feed's own folder.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "FuzzWorld.hpp"
#include "engine/scene/SceneObject.hpp"
#include "services/moregames/MoreGames.hpp"
#include "services/moregames/MoreGamesWorker.hpp"

namespace {

/// A kept image must be the folder, one slash and a name that climbs nowhere.
void checkPlace(const zorbly::MoreGamesWorker& worker, const std::string& folder, const std::string& image) {
    const std::optional<std::string> path = worker.localPath(image);
    if (!path) return;
    if (!path->starts_with(folder + "/")) std::abort();
    const std::string name = path->substr(folder.size() + 1);
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
        name.find('\\') != std::string::npos || name.find('\0') != std::string::npos)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string answer(reinterpret_cast<const char*>(data), size);
    fuzzing::FuzzWorld fuzzed([&answer](engine::Platform& platform) {
        platform.web = std::make_shared<fuzzing::AnsweringWebClient>(answer);
    });
    engine::World& world = fuzzed.world();
    auto& feed = world.createObject("MoreGamesInterface").addComponent<zorbly::MoreGamesInterface>();
    std::optional<bool> loaded;
    feed.Init("http://127.0.0.1:9", "googlePlay", [&loaded](bool result) { loaded = result; });
    if (!fuzzed.stepUntil([&loaded] { return loaded.has_value(); })) std::abort();  // never finished

    const std::string folder = world.platform().dataFolder + "/moregames";
    if (const auto entries = zorbly::MoreGamesJSONParser::CreateFromJSON(answer))
        for (const zorbly::GameEntityRaw& entry : *entries)
            for (const std::string& image : entry.images()) checkPlace(*feed.MoreGames, folder, image);
    if (const auto* list = feed.GetEntityList(); list && *list) {
        for (const zorbly::GameEntity& game : **list) {
            (void)game.lastUpdateDateTime();
            for (const zorbly::GameEvent& event : game.events) {
                (void)event.startDateTime();
                (void)event.endDateTime();
            }
        }
        (void)zorbly::MoreGamesController::hasNews(**list, engine::DateTime::fromUnixSeconds(0));
    }
    return 0;
}
