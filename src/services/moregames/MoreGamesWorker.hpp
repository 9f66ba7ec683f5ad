#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Ref.hpp"
#include "engine/values/DateTime.hpp"

namespace engine {
class Component;
class Routine;
class Texture;
}  // namespace engine

namespace zorbly {

/// A timed text of a feed entry, as the feed writes it.
struct GameEventRaw {
    std::string title, start, end;
};

/// One entry of the cross-promotion feed, as the feed writes it.
struct GameEntityRaw {
    std::string appID, adType, desc, descColour, logo, banner, lastUpdate, hide, bgImg, bgColour,
        borderColour, mgButton;
    int bgTileCount = 0;
    float bgTileRotation = 0;
    std::string btnImg, btnText, btnLink;
    std::vector<GameEventRaw> events;
    std::string title;

    /// Its five image files, in the order they are looked up.
    std::vector<std::string> images() const { return {logo, banner, bgImg, mgButton, btnImg}; }
};

/// Unix seconds read from a text once: a text that is not a whole number reads as 1.
class LazyTimestamp {
public:
    std::int64_t unixTimestamp(const std::string& text) const;
    engine::DateTime dateTime(const std::string& text) const;

private:
    mutable std::int64_t unix_ = 0;
    mutable std::optional<engine::DateTime> dateTime_;
};

struct GameEvent {
    std::string title, start, end;
    LazyTimestamp _start, _end;

    std::int64_t startUnixTimestamp() const { return _start.unixTimestamp(start); }
    std::int64_t endUnixTimestamp() const { return _end.unixTimestamp(end); }
    engine::DateTime startDateTime() const { return _start.dateTime(start); }
    engine::DateTime endDateTime() const { return _end.dateTime(end); }
};
GameEvent GameEventRawToGameEvent(const GameEventRaw& raw);

class MoreGamesWorker;

/// An entry as shown: the feed's values with its images loaded. The banner picture is loaded
/// when asked for.
struct GameEntity {
    std::string appID, adType, desc, descColour;
    engine::Ref<engine::Texture> logo;
    std::string lastUpdate, hide;
    engine::Ref<engine::Texture> bgImg, mgButton;
    std::string bgColour, borderColour;
    int bgTileCount = 0;
    float bgTileRotation = 0;
    engine::Ref<engine::Texture> btnImg;
    std::string btnLink, btnText;
    std::vector<GameEvent> events;
    std::string title, bannerString;
    LazyTimestamp _lastUpdate;
    std::weak_ptr<MoreGamesWorker> worker;

    std::int64_t lastUpdateUnixTimestamp() const { return _lastUpdate.unixTimestamp(lastUpdate); }
    engine::DateTime lastUpdateDateTime() const { return _lastUpdate.dateTime(lastUpdate); }
    void GetBanner(std::function<void(engine::Ref<engine::Texture>)> callback) const;
};

struct MoreGamesJSONParser {
    /// The "games" list of a feed document; none when it is not one.
    static std::optional<std::vector<GameEntityRaw>> CreateFromJSON(const std::string& jsonString);
};

enum class FileState : std::int32_t { Missing = 0, Downloading = 1, OnDisk = 2 };

/// Fetches the feed at most once per cache period, backs off after failures, downloads each image
/// once into the data folder's "moregames" and hands back the entries whose images are all there.
/// Its routines run on the component that hosts it.
class MoreGamesWorker : public std::enable_shared_from_this<MoreGamesWorker> {
public:
    using Finished = std::function<void(bool)>;
    using SpriteAnswer = std::function<void(engine::Ref<engine::Texture>)>;

    bool verboseDebugLogging = false;
    std::string cacheTimeKey = "mgsctkey";
    std::string cacheValueKey = "mgscvkey";
    bool currentlyDownloading = false;
    float failedDownloadTimer = 0;
    float defaultFailedDownloadCooldown = 4;
    float failedDownloadCooldown = 4;
    int cacheDuration = 43200;
    std::string host, platform;
    std::optional<std::vector<GameEntity>> entityList;
    engine::Ref<engine::Component> routineHost;
    std::map<std::string, FileState> localFileState;
    engine::Ref<engine::Texture> moreGamesIcon;
    bool ignoreCache = false;
    double requestTimeoutSeconds = 30;

    void Init(std::string theHost, std::string thePlatform, engine::Component& host, Finished finishedLoaded);
    void load(Finished finishedLoaded);
    void getSprite(const std::string& fileName, SpriteAnswer callback);
    std::int64_t getSuccessCooldown() const;
    void setSuccessCooldown(const std::string& JSONToCach);
    /// Where a feed's image is kept; none for a name that would leave the folder.
    std::optional<std::string> localPath(const std::string& fileName) const;
    static std::int64_t getOfflineTimestamp();

private:
    struct Load;
    void finish(const Finished& finishedLoaded, bool result) const;
    void startBackOff();
    bool setEntityListFromJSONString(const std::string& text, const Finished& finishedLoaded);
    void discoverOrDownloadFile(const std::string& name, const std::function<void()>& completed);
    std::string cachedDocument() const;
    float gameTime() const;
    static engine::Routine GetNewData(std::shared_ptr<MoreGamesWorker> self, Finished finishedLoaded);
    static engine::Routine DownloadImage(std::shared_ptr<MoreGamesWorker> self, std::string name,
                                         std::function<void()> completed);
    static engine::Routine entityListFinishedLoading(std::shared_ptr<MoreGamesWorker> self,
                                                     std::vector<GameEntityRaw> entries,
                                                     Finished finishedLoaded);
    static engine::Routine getSpriteCoroutine(std::shared_ptr<MoreGamesWorker> self, std::string fileName,
                                              std::shared_ptr<engine::Ref<engine::Texture>> into);
};

}  // namespace zorbly
