/*
 * Fetches a JSON feed of games, keeps its text in the stored settings and its images on disk, and
 * builds the entity list from both. Init calls load, which refuses, reuses the stored document or
 * starts GetNewData. Both document paths meet in setEntityListFromJSONString, which asks for each
 * image of each entry and counts the completions. The last completion starts
 * entityListFinishedLoading, which reads localFileState, loads textures and reports through the
 * caller's callback. Routines take the worker as a shared_ptr, so it outlives their waits and must
 * itself be owned by one.
 */
#include "services/moregames/MoreGamesWorker.hpp"

#include <charconv>

#include "engine/assets/Content.hpp"
#include "engine/platform/Clock.hpp"
#include "engine/platform/FileSystem.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/platform/Web.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/World.hpp"
#include "foundation/json/GenericsJSONParser.hpp"
#include "foundation/logging/VDebug.hpp"

namespace zorbly {

using Tarnwick::JsonObject;
using Tarnwick::JsonValue;
using Tarnwick::VDebug;

namespace {
// Upper bound in seconds for the doubling wait in startBackOff.
constexpr float longestCooldown = 256;
// Body limits in bytes: 1,048,576 for the document here, 4,194,304 for one image below.
constexpr std::size_t documentLimit = 1 << 20;
constexpr std::size_t imageLimit = 4 << 20;
// Makes each texture's content key unique, so loading the same file twice yields two separate
// entries.
int texturesMade = 0;

engine::World& world() { return engine::World::current(); }
engine::StoredSettings& stored() { return *world().platform().settings; }
engine::FileSystem& files() { return *world().platform().files; }
std::string folder() { return world().platform().dataFolder + "/moregames"; }

// A missing member reads as an empty string, which later steps take as "no image" or "no value"
// and not as an error.
std::string text(const JsonObject& entry, std::string_view name) {
    const JsonValue* value = entry.find(name);
    return value ? value->asText() : std::string();
}
double number(const JsonObject& entry, std::string_view name) {
    const JsonValue* value = entry.find(name);
    return value ? value->asNumber() : 0;
}

// The braces fill the first twelve strings of GameEntityRaw by position, so their order must
// follow the declaration there.
GameEntityRaw entryFrom(const JsonObject& entry) {
    GameEntityRaw raw{text(entry, "appID"),      text(entry, "adType"),       text(entry, "desc"),
                      text(entry, "descColour"), text(entry, "logo"),         text(entry, "banner"),
                      text(entry, "lastUpdate"), text(entry, "hide"),         text(entry, "bgImg"),
                      text(entry, "bgColour"),   text(entry, "borderColour"), text(entry, "mgButton")};
    // The range is checked before the cast, because converting a double that does not fit an int
    // is undefined. 12.7 becomes 12, while -1, 1e6 and NaN become 0.
    const double tiles = number(entry, "bgTileCount");
    raw.bgTileCount = tiles >= 0 && tiles < 1e6 ? static_cast<int>(tiles) : 0;
    raw.bgTileRotation = static_cast<float>(number(entry, "bgTileRotation"));
    raw.btnImg = text(entry, "btnImg");
    raw.btnText = text(entry, "btnText");
    raw.btnLink = text(entry, "btnLink");
    raw.title = text(entry, "title");
    if (const JsonValue* events = entry.find("events"))
        for (const JsonValue& event : events->asArray()) {
            const JsonObject& fields = event.asObject();
            raw.events.push_back({text(fields, "title"), text(fields, "start"), text(fields, "end")});
        }
    return raw;
}
}  // namespace

// ---- Records -----------------------------------------------------------------------------------

std::int64_t LazyTimestamp::unixTimestamp(const std::string& value) const {
    // Zero means "not read yet". Once another value is kept, the argument is ignored, so one
    // LazyTimestamp must always be given the same text.
    if (unix_ != 0) return unix_;
    std::int32_t parsed = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
    // The whole text must be a number that fits 32 bits: "1700000000" is kept as it is, while "",
    // "12a" and "3000000000" all give 1.
    unix_ = error == std::errc() && end == value.data() + value.size() && !value.empty() ? parsed : 1;
    return unix_;
}

engine::DateTime LazyTimestamp::dateTime(const std::string& value) const {
    if (!dateTime_) dateTime_ = engine::DateTime::fromUnixSeconds(unixTimestamp(value));
    return *dateTime_;
}

// The two empty timestamps are parsed from start and end when first asked for.
GameEvent GameEventRawToGameEvent(const GameEventRaw& raw) { return {raw.title, raw.start, raw.end, {}, {}}; }

// Loads the banner on demand through the worker, which the entity holds only weakly. With the
// worker gone the callback gets null at once; otherwise it is answered from a routine.
void GameEntity::GetBanner(std::function<void(engine::Ref<engine::Texture>)> callback) const {
    const std::shared_ptr<MoreGamesWorker> owner = worker.lock();
    if (!owner) return callback(nullptr);
    owner->getSprite(bannerString, std::move(callback));
}

// Tells "not a feed" from "an empty feed": a failed parse, or a "games" member that is absent or
// no array, gives none, while an empty array gives an empty list. The caller treats the two
// differently.
std::optional<std::vector<GameEntityRaw>> MoreGamesJSONParser::CreateFromJSON(const std::string& jsonString) {
    bool success = false;
    const JsonValue document = Tarnwick::GenericsJSONParser::JsonDecode(jsonString, success);
    const JsonValue* games = success ? document.asObject().find("games") : nullptr;
    if (!games || games->kind() != JsonValue::Kind::array) return std::nullopt;
    std::vector<GameEntityRaw> entries;
    for (const JsonValue& entry : games->asArray()) entries.push_back(entryFrom(entry.asObject()));
    return entries;
}

// ---- The worker --------------------------------------------------------------------------------

std::int64_t MoreGamesWorker::getOfflineTimestamp() {
    return world().platform().clock->utcNow().toUnixSeconds();
}

float MoreGamesWorker::gameTime() const { return static_cast<float>(world().time()); }

// Sets the address parts and the routine host, forgets the known file states so that images are
// looked up on disk again, and goes on to load. The failure wait returns to its default length,
// but a wait already running stays in force.
void MoreGamesWorker::Init(std::string theHost, std::string thePlatform, engine::Component& host,
                           Finished finishedLoaded) {
    this->host = std::move(theHost);
    platform = thePlatform;
    // The edition becomes part of the document's address in lower case. The cast to unsigned char
    // is needed because tolower is undefined for negative values.
    for (char& c : platform) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    routineHost = &host;
    localFileState.clear();
    failedDownloadCooldown = defaultFailedDownloadCooldown;
    // A deadline further away than one full period means the clock went back. Stored at 100000,
    // the deadline is 143200; with the clock now at 50000, 93200 seconds would remain, so it is
    // reset to 50000 + 43200 = 93200.
    if (getSuccessCooldown() > cacheDuration) {
        VDebug::Log("[MoreGamesWorker] Time change detected, clamped success cooldown to 12 hours.");
        stored().setInt(cacheTimeKey, static_cast<int>(getOfflineTimestamp() + cacheDuration));
    }
    load(std::move(finishedLoaded));
}

// Seconds until the stored document counts as old; zero or less means it is due. Without a stored
// deadline the 0 makes this far below zero, so the first run downloads.
std::int64_t MoreGamesWorker::getSuccessCooldown() const {
    return stored().getInt(cacheTimeKey, 0) - getOfflineTimestamp();
}

// Stores deadline and document together, since load needs both to answer from the cache. They are
// kept in the settings under the two keys, and the failure wait starts small again.
void MoreGamesWorker::setSuccessCooldown(const std::string& JSONToCach) {
    stored().setInt(cacheTimeKey, static_cast<int>(getOfflineTimestamp() + cacheDuration));
    stored().setString(cacheValueKey, JSONToCach);
    failedDownloadCooldown = defaultFailedDownloadCooldown;
}

std::string MoreGamesWorker::cachedDocument() const { return stored().getString(cacheValueKey); }

// Reports a result to the caller. The copy keeps the function object alive during the call, even
// if the callback leads to the original being replaced or destroyed.
void MoreGamesWorker::finish(const Finished& finishedLoaded, bool result) const {
    if (!finishedLoaded)
        return VDebug::Log("[MoreGamesWorker] Init or Refresh was used with a null callback.");
    const Finished copy = finishedLoaded;
    copy(result);
}

// Waits grow 4, 8, 16 and so on up to 256 seconds with the default start. They count in world time
// and are held only in this object, unlike the success deadline, which uses the UTC clock and is
// stored.
void MoreGamesWorker::startBackOff() {
    failedDownloadTimer = gameTime() + failedDownloadCooldown;
    failedDownloadCooldown = std::min(2 * failedDownloadCooldown, longestCooldown);
}

// The checks run in order: a download under way, a failure wait, a fresh cache, missing settings.
// ignoreCache skips only the third, so even a forced refresh respects the failure wait.
void MoreGamesWorker::load(Finished finishedLoaded) {
    if (currentlyDownloading) {
        VDebug::Log("[MoreGamesWorker] Tried to refresh while already downloading. Give it some time!");
        return finish(finishedLoaded, false);
    }
    if (failedDownloadTimer > gameTime()) {
        VDebug::Log("[MoreGamesWorker] On fail cooldown.");
        return finish(finishedLoaded, false);
    }
    if (getSuccessCooldown() > 0 && !ignoreCache) {
        VDebug::Log("[MoreGamesWorker] Returning cached version as it is still fresh enough.");
        // An empty stored document falls through to a download, even while its deadline still
        // runs.
        if (const std::string cached = cachedDocument(); !cached.empty()) {
            setEntityListFromJSONString(cached, finishedLoaded);
            return;
        }
    }
    if (host.empty() || platform.empty() || !routineHost) {
        VDebug::LogError("[MoreGamesWorker] The host, the edition or the routine host is missing.");
        return finish(finishedLoaded, false);
    }
    // Set before the routine starts, so a second load is turned away while the request is out.
    currentlyDownloading = true;
    routineHost->startRoutine(GetNewData(shared_from_this(), std::move(finishedLoaded)));
}

// Requests host/platform.json and hands the body on. Its parameters are taken by value because
// they must live in the routine's frame across the wait.
engine::Routine MoreGamesWorker::GetNewData(std::shared_ptr<MoreGamesWorker> self, Finished finishedLoaded) {
    engine::WebRequestSpec spec;
    spec.url = self->host + "/" + self->platform + ".json";
    spec.timeoutSeconds = self->requestTimeoutSeconds;
    spec.maxBodyBytes = documentLimit;
    // Copied for the log, since spec is moved into the request.
    const std::string url = spec.url;
    const std::shared_ptr<engine::WebRequest> request = world().platform().web->send(std::move(spec));
    co_await engine::request(request);
    const engine::WebResult& result = request->result();
    if (!result.ok()) {
        VDebug::Log("[MoreGamesWorker] Error requesting " + url);
        VDebug::LogError("[MoreGamesWorker] " + std::to_string(result.status) + " " + result.error +
                         " isNetworkError: " + (result.connectionFailed ? "True" : "False") +
                         " isHttpError: " + (result.connectionFailed ? "False" : "True"));
        // The wait begins before the caller hears of the failure, so a callback that calls load at
        // once is held back by it.
        self->startBackOff();
        self->currentlyDownloading = false;
        // After a failed request the stored document is used whatever its age; the caller gets
        // false here only when there is none.
        if (const std::string cached = self->cachedDocument(); !cached.empty())
            self->setEntityListFromJSONString(cached, finishedLoaded);
        else
            self->finish(finishedLoaded, false);
        co_return;
    }
    self->currentlyDownloading = false;
    // The body is stored only after it has parsed, so a broken answer never replaces the last good
    // document. The images may still be downloading at that point.
    if (self->setEntityListFromJSONString(result.body, finishedLoaded)) {
        self->setSuccessCooldown(result.body);
        VDebug::Log("[MoreGamesWorker] Downloaded new JSON.");
    } else {
        self->startBackOff();
    }
}

/// The image completions one load is waiting for.
struct MoreGamesWorker::Load {
    // Shared by all completions of one load: the counter must reach five times the number of
    // entries before finished can be called.
    std::vector<GameEntityRaw> entries;
    std::size_t completed = 0;
    MoreGamesWorker::Finished finished;
};

// Returns whether the text was a feed document, not whether games can be shown. That second answer
// goes to finishedLoaded, at once on failure or after the last image otherwise.
bool MoreGamesWorker::setEntityListFromJSONString(const std::string& text, const Finished& finishedLoaded) {
    std::optional<std::vector<GameEntityRaw>> entries = MoreGamesJSONParser::CreateFromJSON(text);
    if (!entries) {
        VDebug::LogError("[MoreGamesWorker] Exception thrown while parsing JSON.\nnot a feed document");
        VDebug::LogError("[MoreGamesWorker] Failed to parse JSON: " + text.substr(0, 2000));
        entityList.reset();
        finish(finishedLoaded, false);
        return false;
    }
    if (entries->empty()) {
        VDebug::Log("[MoreGamesWorker] Server responded with 0 entities: " + text);
        entityList.reset();
        finish(finishedLoaded, false);
        // An empty feed is still a valid answer: true makes GetNewData store it and start the
        // success period instead of a failure wait.
        return true;
    }
    auto load = std::make_shared<Load>(Load{std::move(*entries), 0, finishedLoaded});
    std::weak_ptr<MoreGamesWorker> weak = weak_from_this();
    // The 5 must match the number of names images() returns. Three entries need 15 completions;
    // with a higher figure the list would never be built, with a lower one it would be built too
    // early.
    const std::size_t expected = 5 * load->entries.size();
    // Holds the worker weakly and the load strongly. The exact comparison lets the list be built
    // once, on the last completion.
    const auto completed = [weak, load, expected] {
        const std::shared_ptr<MoreGamesWorker> self = weak.lock();
        if (!self || ++load->completed != expected || !self->routineHost) return;
        self->routineHost->startRoutine(entityListFinishedLoading(self, load->entries, load->finished));
    };
    // Empty names and files already on disk complete inside this loop, which works because the
    // expected total was fixed before it.
    for (const GameEntityRaw& entry : std::vector<GameEntityRaw>(load->entries))
        for (const std::string& image : entry.images()) discoverOrDownloadFile(image, completed);
    return true;
}

// Keeps the part after the last slash: "a/b.png" becomes b.png in the folder, and "a/" leaves an
// empty name and so gives none.
std::optional<std::string> MoreGamesWorker::localPath(const std::string& fileName) const {
    const std::size_t slash = fileName.rfind('/');
    const std::string name = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    // Only a plain name inside the folder: no way up, and no separator of another platform.
    if (name.empty() || name == "." || name == ".." || name.find('\\') != std::string::npos ||
        name.find('\0') != std::string::npos)
        return std::nullopt;
    return folder() + "/" + name;
}

// Must lead to exactly one completed call on every path, failures included, or the count of the
// load would never come out.
void MoreGamesWorker::discoverOrDownloadFile(const std::string& name,
                                             const std::function<void()>& completed) {
    if (name.empty()) {
        if (verboseDebugLogging) VDebug::Log("Skipping empty string.");
        return completed();
    }
    FileState& state = localFileState.try_emplace(name, FileState::Missing).first->second;
    // A name already being downloaded completes at once. If two entries of one load share a logo,
    // the second does not wait, but the first still holds back the list until the file has
    // arrived.
    if (state != FileState::Missing) return completed();
    const std::optional<std::string> path = localPath(name);
    if (path && files().exists(*path)) {
        state = FileState::OnDisk;
        if (verboseDebugLogging) VDebug::Log("[MoreGamesWorker] Found file on disk: " + name);
        return completed();
    }
    // The state stays Missing here, so a later load tries the name again.
    if (!path || !routineHost) {
        VDebug::LogError("[MoreGamesWorker] Not a name to keep: " + name);
        return completed();
    }
    state = FileState::Downloading;
    if (verboseDebugLogging) VDebug::Log("[MoreGamesWorker] Download: " + name);
    routineHost->startRoutine(DownloadImage(shared_from_this(), name, completed));
}

// Downloads one image and writes it to the folder. A failed request or write puts the name back to
// Missing, which keeps its entry out of this list and lets a later load retry.
engine::Routine MoreGamesWorker::DownloadImage(std::shared_ptr<MoreGamesWorker> self, std::string name,
                                               std::function<void()> completed) {
    engine::WebRequestSpec spec;
    spec.url = self->host + "/img/" + name;
    spec.timeoutSeconds = self->requestTimeoutSeconds;
    spec.maxBodyBytes = imageLimit;
    const std::shared_ptr<engine::WebRequest> request = world().platform().web->send(std::move(spec));
    co_await engine::request(request);
    const engine::WebResult& result = request->result();
    FileState state = FileState::Missing;
    if (!result.ok()) {
        VDebug::LogError("[MoreGamesWorker] " + result.error + " " + self->host + "/img/" + name);
    } else {
        // The path can be taken without a check because discoverOrDownloadFile starts this routine
        // only for names that have one.
        const std::string path = *self->localPath(name);
        // A plain file in the folder's place would stop the directory from being created, so it is
        // removed first.
        if (files().exists(folder()) && !files().isDirectory(folder())) {
            VDebug::LogError(
                "[MoreGamesWorker] Somehow the save folder is a file instead of a directory. What? Deleting "
                "the "
                "file now with path: " +
                folder());
            files().remove(folder());
        }
        const bool written = files().createDirectories(folder()) == engine::FileError::none &&
                             files().replace(path, result.body) == engine::FileError::none;
        if (written) {
            state = FileState::OnDisk;
            VDebug::Log("[MoreGamesWorker] Downloaded and saved " + name + " to " + path);
        } else {
            VDebug::LogError("[MoreGamesWorker] Error: writeDataToFile " + path);
        }
    }
    // Must be written before completed(), because the last completion starts the routine that
    // reads these states.
    self->localFileState[name] = state;
    self->currentlyDownloading = false;
    completed();
}

// Turns the raw entries into entities one at a time and sets entityList only at the end, so
// readers see the previous list until then.
engine::Routine MoreGamesWorker::entityListFinishedLoading(std::shared_ptr<MoreGamesWorker> self,
                                                           std::vector<GameEntityRaw> entries,
                                                           Finished finishedLoaded) {
    VDebug::Log("[MoreGamesWorker] Init or Refresh has finished discoverOrDownloadFiles.");
    std::vector<GameEntity> list;
    const std::string ownApp = world().platform().deployment.get("storeApplicationID");
    for (const GameEntityRaw& raw : entries) {
        bool ready = true;
        for (const std::string& image : raw.images()) {
            const auto found = self->localFileState.find(image);
            // An empty name counts as present, so an entry may leave out images; one named image
            // that is not on disk drops the whole entry.
            ready = ready && (image.empty() ||
                              (found != self->localFileState.end() && found->second == FileState::OnDisk));
        }
        if (!ready) continue;
        // The entry for the running app itself is not listed; its mgButton picture becomes
        // moreGamesIcon. The check for an empty ID keeps entries without an appID from matching
        // when the setting is empty.
        if (!ownApp.empty() && raw.appID == ownApp) {
            auto icon = std::make_shared<engine::Ref<engine::Texture>>();
            co_await getSpriteCoroutine(self, raw.mgButton, icon);
            self->moreGamesIcon = *icon;
            continue;
        }
        std::vector<std::shared_ptr<engine::Ref<engine::Texture>>> sprites;
        // This order gives the indexes 0 to 3 used below. The banner is not loaded here; only its
        // name is kept, for GetBanner.
        for (const std::string* image : {&raw.logo, &raw.bgImg, &raw.mgButton, &raw.btnImg}) {
            sprites.push_back(std::make_shared<engine::Ref<engine::Texture>>());
            co_await getSpriteCoroutine(self, *image, sprites.back());
        }
        // Filled by position, so a field added to or moved in GameEntity must be matched here.
        GameEntity entity{raw.appID,
                          raw.adType,
                          raw.desc,
                          raw.descColour,
                          *sprites[0],
                          raw.lastUpdate,
                          raw.hide,
                          *sprites[1],
                          *sprites[2],
                          raw.bgColour,
                          raw.borderColour,
                          raw.bgTileCount,
                          raw.bgTileRotation,
                          *sprites[3],
                          raw.btnLink,
                          raw.btnText,
                          {},
                          raw.title,
                          raw.banner,
                          {},
                          self};
        for (const GameEventRaw& event : raw.events) entity.events.push_back(GameEventRawToGameEvent(event));
        list.push_back(std::move(entity));
    }
    self->entityList = std::move(list);
    // The result is false when no entry was left, for instance when the feed held only the running
    // app, although the icon may then be set.
    self->finish(finishedLoaded, !self->entityList->empty());
}

// Answers later with the texture, or with null if the file is not on disk or cannot be decoded.
void MoreGamesWorker::getSprite(const std::string& fileName, SpriteAnswer callback) {
    if (!routineHost) return callback(nullptr);
    auto slot = std::make_shared<engine::Ref<engine::Texture>>();
    // A static function with value parameters keeps everything the routine needs in its own frame,
    // whereas the captures of a lambda would end with the lambda object.
    struct Hand {
        static engine::Routine over(std::shared_ptr<MoreGamesWorker> self, std::string name,
                                    std::shared_ptr<engine::Ref<engine::Texture>> into, SpriteAnswer answer) {
            co_await getSpriteCoroutine(std::move(self), std::move(name), into);
            answer(*into);
        }
    };
    routineHost->startRoutine(Hand::over(shared_from_this(), fileName, slot, std::move(callback)));
}

// Has no return value, so the texture is passed out through the shared slot. Each early exit
// leaves the slot as it was, which is null for the callers here.
engine::Routine MoreGamesWorker::getSpriteCoroutine(std::shared_ptr<MoreGamesWorker> self,
                                                    std::string fileName,
                                                    std::shared_ptr<engine::Ref<engine::Texture>> into) {
    if (fileName.empty()) co_return;
    const auto found = self->localFileState.find(fileName);
    if (found == self->localFileState.end() || found->second != FileState::OnDisk) {
        if (self->verboseDebugLogging)
            VDebug::Log("[MoreGamesWorker] getSprite " + fileName +
                        (found == self->localFileState.end()
                             ? " Key not found"
                             : " invalid state: " + std::to_string(static_cast<int>(found->second))));
        co_return;
    }
    // Puts each read and decode in a later frame, so a long list does not load in one. The
    // iterator found is not used after this wait, as Init may have cleared the map meanwhile.
    co_await engine::nextFrame();
    const std::optional<std::string> path = self->localPath(fileName);
    const std::optional<std::string> bytes = path ? files().read(*path) : std::nullopt;
    std::optional<engine::Image> image = bytes ? engine::decodeImage(*bytes) : std::nullopt;
    if (!image) {
        VDebug::LogError("[MoreGamesWorker] Failed to load " + fileName + " from disk.");
        co_return;
    }
    // The slot takes the plain pointer before ownership moves to the world's content below; after
    // the move texture would be null.
    auto texture = std::make_unique<engine::Texture>(std::move(*image));
    *into = texture.get();
    world().content().add("moregames/" + std::to_string(++texturesMade) + "/MoreGames-" + fileName,
                          std::move(texture));
}

}  // namespace zorbly
