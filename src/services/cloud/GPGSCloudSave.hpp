#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/json/JsonValue.hpp"
#include "services/outside/OnlineGameService.hpp"

namespace zorbly {

/// The cloud store's backend on the online game service: one saved game holding a JSON object of
/// texts, read once signed in and committed when asked; values written since are kept until then.
class GPGSCloudSave {
public:
    using Store = std::map<std::string, Tarnwick::JsonValue>;
    using StoreDidChange = std::function<void(const std::optional<Store>&)>;
    static constexpr const char* saveGameName = "gpgs_save_zorbly";

    explicit GPGSCloudSave(StoreDidChange theStoreDidChangeAction);

    StoreDidChange storeDidChangeAction;
    Store cloudStoreCache;
    OnlineGameService::Handle theSaveGame;

    bool playerIsAuthenticated() const;
    void loginSuccess();
    void loginFail();
    void requestCloudStore();
    void setCloudString(const std::optional<std::string>& cloudKey,
                        const std::optional<std::string>& cloudString);
    void saveCloudStore();
    void clearCloudStore() { cloudStoreCache.clear(); }

private:
    void openGame(std::function<void(SavedGameStatus, OnlineGameService::Handle)> callback);
    void SaveGame(const OnlineGameService::Handle& game);
    void OnSavedGameWritten(SavedGameStatus status);
    void LoadGameData(const OnlineGameService::Handle& game);
    void OnSavedGameDataRead(SavedGameStatus status, const std::vector<std::uint8_t>& bytes);
    void cloudStoreDidOpenForReading(SavedGameStatus status, const OnlineGameService::Handle& game);
    void cloudStoreDidOpenForWriting(SavedGameStatus status, const OnlineGameService::Handle& game);
    void deliverEmpty();
};

}  // namespace zorbly
