/*
 * Keeps a cache of cloud values and moves it to and from one saved game on the online game
 * service. Construction leads, signed in or not, to requestCloudStore, which opens the game, reads
 * its bytes, merges them into the cache and reports through storeDidChangeAction. Writes touch
 * just the cache until saveCloudStore commits it whole, reusing the open handle in theSaveGame or
 * opening the game again. The service callbacks capture this object, so it must outlive the
 * requests it has started.
 */
#include "services/cloud/GPGSCloudSave.hpp"

#include <fmt/format.h>

#include "config/EnvironmentController.hpp"
#include "engine/platform/Clock.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/World.hpp"
#include "foundation/json/GenericsJSONParser.hpp"
#include "foundation/logging/VDebug.hpp"
#include "services/outside/OutsideServices.hpp"

namespace zorbly {

using Tarnwick::JsonValue;
using Tarnwick::VDebug;

namespace {
constexpr double playedTimeSeconds = 97;  // the saved game's played time is not tracked

OnlineGameService& service() { return *OutsideServices::current().gameService; }

std::string localDateTime() {
    const engine::SystemClock& clock = *engine::World::current().platform().clock;
    const engine::DateTime utc = clock.utcNow();
    // The offset is asked for this very instant, so a zone with summer time gets the one in force:
    // 12:00 UTC at two hours ahead is written as 14:00.
    return (utc + clock.localOffset(utc)).toString();
}

int code(SavedGameStatus status) { return static_cast<int>(status); }
}  // namespace

GPGSCloudSave::GPGSCloudSave(StoreDidChange theStoreDidChangeAction)
    : storeDidChangeAction(std::move(theStoreDidChangeAction)) {
    VDebug::Log("[GPGS CLOUD] booting!");
    if (EnvironmentController::boolForKey("verboseLogging")) service().setDebugLog(true);
    // A player who is signed in already needs no second initialisation or sign-in and goes
    // straight to loading.
    if (playerIsAuthenticated()) {
        VDebug::Log("[GPGS CLOUD] player already authenticated!");
        loginSuccess();
        return;
    }
    VDebug::Log("[GPGS CLOUD] config!");
    VDebug::Log("[GPGS CLOUD] InitializeInstance!");
    service().initialize(true);
    VDebug::Log("[GPGS CLOUD] Activate!");
    service().activate();
    VDebug::Log("[GPGS CLOUD] Authenticate!");
    service().authenticate([this](bool success) { success ? loginSuccess() : loginFail(); });
}

bool GPGSCloudSave::playerIsAuthenticated() const { return service().isAuthenticated(); }

void GPGSCloudSave::loginSuccess() {
    VDebug::Log("[GPGS CLOUD] user is authenticated");
    requestCloudStore();
}

void GPGSCloudSave::loginFail() {
    VDebug::Log("[GPGS CLOUD] user is NOT authenticated");
    // Asking after a failed login is deliberate: requestCloudStore finds no signed-in player and
    // delivers an empty store, so the owner gets an answer instead of waiting.
    requestCloudStore();
}

void GPGSCloudSave::deliverEmpty() {
    // Reports an empty store but leaves cloudStoreCache as it is, so values set earlier are still
    // there for the next save.
    if (storeDidChangeAction) storeDidChangeAction(Store{});
}

void GPGSCloudSave::requestCloudStore() {
    if (!playerIsAuthenticated()) return deliverEmpty();
    VDebug::Log("[GPGS CLOUD] requestCloudStore");
    openGame([this](SavedGameStatus status, OnlineGameService::Handle game) {
        cloudStoreDidOpenForReading(status, game);
    });
}

void GPGSCloudSave::openGame(std::function<void(SavedGameStatus, OnlineGameService::Handle)> callback) {
    service().openSavedGame(saveGameName, std::move(callback));
}

void GPGSCloudSave::setCloudString(const std::optional<std::string>& cloudKey,
                                   const std::optional<std::string>& cloudString) {
    if (!playerIsAuthenticated() || !cloudKey) return;
    // A missing text is stored as an empty one; the key stays in the cache and is not removed.
    // Without a key or a signed-in player the write is dropped.
    cloudStoreCache[*cloudKey] = cloudString.value_or("");
}

void GPGSCloudSave::saveCloudStore() {
    VDebug::Log("[GPGS CLOUD] saveCloudStore");
    // A handle left by an earlier read or write serves again while it is open. Otherwise the save
    // continues in cloudStoreDidOpenForWriting once the game has been opened.
    if (theSaveGame && theSaveGame->isOpen) {
        VDebug::Log("[GPGS CLOUD] saveCloudStore: theSaveGame.IsOpen");
        return SaveGame(theSaveGame);
    }
    VDebug::Log(theSaveGame ? "[GPGS CLOUD] saveCloudStore:  save game is not null, and not open"
                            : "[GPGS CLOUD] saveCloudStore: openGame(cloudStoreDidOpenForWriting)");
    openGame([this](SavedGameStatus status, OnlineGameService::Handle game) {
        cloudStoreDidOpenForWriting(status, game);
    });
}

void GPGSCloudSave::SaveGame(const OnlineGameService::Handle& game) {
    if (!game || !game->isOpen) {
        VDebug::Log("[GPGS CLOUD] trying to save null or closed game.");
        return;
    }
    Tarnwick::JsonObject json;
    // The whole cache goes into every commit, not just the keys changed since the last one.
    for (const auto& [key, value] : cloudStoreCache) json.set(key, value);
    const std::string text = Tarnwick::GenericsJSONParser::JsonEncode(JsonValue(std::move(json)));
    VDebug::Log(fmt::format("[GPGS CLOUD] save game! KEYS:{}", cloudStoreCache.size()));
    service().commit(
        game, {.playedTimeSeconds = playedTimeSeconds, .description = localDateTime()},
        std::vector<std::uint8_t>(text.begin(), text.end()),
        [this](SavedGameStatus status, OnlineGameService::Handle) { OnSavedGameWritten(status); });
}

void GPGSCloudSave::OnSavedGameWritten(SavedGameStatus status) {
    if (status == SavedGameStatus::Success)
        VDebug::Log("[GPGS CLOUD] Save Game Success");
    else
        VDebug::Log(fmt::format("[GPGS CLOUD] Save Game FAIL: {}", code(status)));
}

void GPGSCloudSave::LoadGameData(const OnlineGameService::Handle& game) {
    // Kept before the read starts, so that a later saveCloudStore can use this handle without
    // opening the game again.
    theSaveGame = game;
    service().readData(game, [this](SavedGameStatus status, std::vector<std::uint8_t> bytes) {
        OnSavedGameDataRead(status, bytes);
    });
}

void GPGSCloudSave::OnSavedGameDataRead(SavedGameStatus status, const std::vector<std::uint8_t>& bytes) {
    VDebug::Log(fmt::format("[GPGS CLOUD] OnSavedGameDataRead: {}", code(status)));
    bool decoded = false;
    const JsonValue json =
        status == SavedGameStatus::Success
            ? Tarnwick::GenericsJSONParser::JsonDecode(
                  std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), decoded)
            : JsonValue();
    // After a failed read nothing is decoded and the flag stays false, so this one test covers a
    // failed read, broken JSON and JSON that is not an object.
    if (!decoded || json.kind() != JsonValue::Kind::object) return deliverEmpty();
    // Values read win over cached ones, and cached keys absent from the file survive: a cache of
    // a=1, b=2 and a file with a=5 give a=5, b=2. The merged cache is what gets reported.
    for (const auto& [key, value] : json.asObject()) cloudStoreCache[key] = value;
    if (storeDidChangeAction) storeDidChangeAction(cloudStoreCache);
}

void GPGSCloudSave::cloudStoreDidOpenForReading(SavedGameStatus status,
                                                const OnlineGameService::Handle& game) {
    if (status == SavedGameStatus::Success) {
        VDebug::Log(fmt::format("[GPGS CLOUD] opened cloud file for reading:{}", code(status)));
        return LoadGameData(game);
    }
    VDebug::Log(fmt::format("[GPGS CLOUD] cannot open save game...{}", code(status)));
    // With the handle gone, the next save opens the game afresh.
    theSaveGame = nullptr;
    deliverEmpty();
}

void GPGSCloudSave::cloudStoreDidOpenForWriting(SavedGameStatus status,
                                                const OnlineGameService::Handle& game) {
    if (status == SavedGameStatus::Success) {
        VDebug::Log(fmt::format("[GPGS CLOUD] opened cloud file for writing:{}", code(status)));
        theSaveGame = game;
        return SaveGame(game);
    }
    VDebug::Log(fmt::format("[GPGS CLOUD] cannot open game for writing.{}", code(status)));
    // The cache is untouched, so calling saveCloudStore again retries with the same values. Unlike
    // a failed open for reading, this one is not reported to the owner.
    theSaveGame = nullptr;
}

}  // namespace zorbly
