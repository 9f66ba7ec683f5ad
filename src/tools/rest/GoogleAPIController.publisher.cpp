#include <initializer_list>
#include <stdexcept>

#include "engine/platform/FileSystem.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/World.hpp"
#include "foundation/logging/VDebug.hpp"
#include "tools/rest/GoogleAPIController.hpp"

namespace zorbly {

using Tarnwick::VDebug;

namespace {

constexpr const char* gpgsAchievementsList = "games/v1configuration/applications/{0}/achievements";
constexpr const char* gpgsAchievementsUpdate = "games/v1configuration/achievements/{0}";
constexpr const char* gpgsImageUpload =
    "upload/games/v1configuration/images/{0}/imageType/{1}?uploadType=media";
constexpr const char* gpEditInsert = "androidpublisher/v2/applications/{0}/edits";
constexpr const char* gpEditCommit = "androidpublisher/v2/applications/{0}/edits/{1}:commit";
constexpr const char* gpImageDeleteAll = "androidpublisher/v2/applications/{0}/edits/{1}/listings/{2}/{3}";
constexpr const char* gpImageUpload =
    "upload/androidpublisher/v2/applications/{0}/edits/{1}/listings/{2}/{3}?uploadType=media";
constexpr const char* gpAPKUpload =
    "upload/androidpublisher/v2/applications/{0}/edits/{1}/apks?uploadType=media";
constexpr const char* gpAPKListingUpdate =
    "androidpublisher/v2/applications/{0}/edits/{1}/apks/{2}/listings/{3}";
constexpr const char* gpTrackUpdate = "androidpublisher/v2/applications/{0}/edits/{1}/tracks/{2}";

constexpr const char* json = "application/json";
constexpr const char* png = "image/png";

/// The template with "{0}", "{1}"... replaced by the arguments in that order.
std::string filled(std::string_view pattern, std::initializer_list<std::string> arguments) {
    std::string path(pattern);
    std::size_t index = 0;
    for (const std::string& argument : arguments) {
        const std::string mark = "{" + std::to_string(index++) + "}";
        for (std::size_t at = path.find(mark); at != std::string::npos;
             at = path.find(mark, at + argument.size()))
            path.replace(at, mark.size(), argument);
    }
    return path;
}

std::string fileBytes(const std::string& path) {
    std::optional<std::string> bytes = engine::World::current().platform().files->read(path);
    if (!bytes) throw std::runtime_error("could not read the file " + path);
    return std::move(*bytes);
}

void logError(const std::exception& failure) {
    VDebug::LogError(std::string("[GoogleAPIController] Error: ") + failure.what());
}

}  // namespace

void GoogleAPIController::runOperation(std::function<Operation()> build, TextCallback callback,
                                       std::function<void(const std::string&)> onReply) {
    const auto step = [build, callback, onReply] {
        try {
            GoogleAPIController* api = Instance();
            if (!api) throw std::runtime_error("there is no GoogleAPIController");
            Operation operation = build();
            const auto replied = [callback, onReply](const std::string& data, bool, GoogleAPIRequest::Ptr) {
                if (onReply) onReply(data);
                if (callback) callback(data);
            };
            GoogleAPIRequest::Ptr request =
                GoogleAPIRequest::make(googleGenericAPIHost() + operation.path, replied);
            request->method = operation.method;
            if (!operation.contentType.empty()) request->headers = {{"Content-Type", operation.contentType}};
            request->bodyData = operation.bodyFile.empty() ? operation.body : fileBytes(operation.bodyFile);
            api->makeRequest(std::move(request));
        } catch (const std::exception& failure) {
            logError(failure);
        }
    };
    try {
        GoogleAPIController* api = Instance();
        if (!api) throw std::runtime_error("there is no GoogleAPIController");
        api->whenReady(step);
    } catch (const std::exception& failure) {
        logError(failure);
    }
}

void GoogleAPIController::requestAllAchievements(const std::string& applicationId, TextCallback callback) {
    engine::Log& log = *engine::World::current().platform().log;
    log.info("[GoogleAPI] requestAllAchievements() mlah; applicationID: " + applicationId);
    runOperation([applicationId] { return Operation{filled(gpgsAchievementsList, {applicationId})}; },
                 std::move(callback),
                 [](const std::string& reply) {
                     engine::World::current().platform().log->info("Got data:\n" + reply);
                 });
}

void GoogleAPIController::insertAchievement(const std::string& applicationId,
                                            const std::string& achievementJson, TextCallback callback) {
    runOperation(
        [=] {
            return Operation{filled(gpgsAchievementsList, {applicationId}), HttpMethod::POST, json,
                             achievementJson};
        },
        std::move(callback));
}

void GoogleAPIController::updateAchievement(const std::string& achievementId,
                                            const std::string& achievementJson, TextCallback callback) {
    runOperation(
        [=] {
            return Operation{filled(gpgsAchievementsUpdate, {achievementId}), HttpMethod::PUT, json,
                             achievementJson};
        },
        std::move(callback));
}

void GoogleAPIController::uploadAchievementIcon(const std::string& achievementId,
                                                const std::string& imagePath, TextCallback callback) {
    runOperation(
        [=] {
            return Operation{filled(gpgsImageUpload, {achievementId, "ACHIEVEMENT_ICON"}),
                             HttpMethod::POST,
                             png,
                             {},
                             imagePath};
        },
        std::move(callback));
}

void GoogleAPIController::createGooglePlayEdit(const std::string& packageName, TextCallback callback) {
    runOperation(
        [=] {
            return Operation{filled(gpEditInsert, {packageName}), HttpMethod::POST, json, "{}"};
        },
        std::move(callback));
}

void GoogleAPIController::deleteGooglePlayImages(const std::string& packageName, const std::string& editId,
                                                 const std::string& language, const std::string& imageType,
                                                 TextCallback callback) {
    runOperation(
        [=] {
            return Operation{filled(gpImageDeleteAll, {packageName, editId, language, imageType}),
                             HttpMethod::DELETE, json, "{}"};
        },
        std::move(callback));
}

void GoogleAPIController::uploadGooglePlayImage(const std::string& packageName, const std::string& editId,
                                                const std::string& language, const std::string& imageType,
                                                const std::string& imagePath, TextCallback callback) {
    runOperation(
        [=] {
            return Operation{filled(gpImageUpload, {packageName, editId, language, imageType}),
                             HttpMethod::POST,
                             png,
                             {},
                             imagePath};
        },
        std::move(callback));
}

void GoogleAPIController::uploadGooglePlayAPK(const std::string& packageName, const std::string& editId,
                                              const std::string& apkPath, TextCallback callback) {
    runOperation(
        [=] {
            return Operation{filled(gpAPKUpload, {packageName, editId}),
                             HttpMethod::POST,
                             "application/octet-stream",
                             {},
                             apkPath};
        },
        std::move(callback));
}

void GoogleAPIController::updateGooglePlayAPKListing(const std::string& packageName,
                                                     const std::string& editId, int versionCode,
                                                     const std::string& language,
                                                     const std::string& listingJson, TextCallback callback) {
    runOperation(
        [=] {
            return Operation{
                filled(gpAPKListingUpdate, {packageName, editId, std::to_string(versionCode), language}),
                HttpMethod::PUT, json, listingJson};
        },
        std::move(callback));
}

void GoogleAPIController::updateGooglePlayTrack(const std::string& packageName, const std::string& editId,
                                                const std::string& track, const std::string& trackJson,
                                                TextCallback callback) {
    runOperation(
        [=] {
            return Operation{filled(gpTrackUpdate, {packageName, editId, track}), HttpMethod::PUT, json,
                             trackJson};
        },
        std::move(callback));
}

void GoogleAPIController::commitGooglePlayEdit(const std::string& packageName, const std::string& editId,
                                               TextCallback callback) {
    runOperation(
        [=] {
            return Operation{filled(gpEditCommit, {packageName, editId}), HttpMethod::POST, json, "{}"};
        },
        std::move(callback));
}

}  // namespace zorbly
