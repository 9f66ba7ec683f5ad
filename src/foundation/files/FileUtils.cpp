#include "foundation/files/FileUtils.hpp"

#include <fmt/format.h>

#include "engine/platform/Platform.hpp"
#include "engine/scene/World.hpp"
#include "foundation/files/FileErrorText.hpp"
#include "foundation/logging/EngineConsole.hpp"

namespace Tarnwick {
namespace {

engine::FileSystem& files() { return *engine::World::current().platform().files; }

std::string joined(const std::string& folder, const std::string& name) { return folder + "/" + name; }

bool copyBytes(const std::string& from, const std::string& to) {
    std::optional<std::string> bytes = files().read(from);
    engine::FileError error = bytes ? files().replace(to, *bytes) : engine::FileError::ioError;
    if (error == engine::FileError::none) return true;
    EngineConsole::error("Exception: " + describeFileError(error, bytes ? to : from));
    return false;
}

}  // namespace

std::string FileUtils::MakeSafeFileName(std::string_view filename) {
    std::string safe(filename);
    for (char& c : safe)
        if (std::string_view(" /?<>\\:*|\"").find(c) != std::string_view::npos) c = '_';
    return safe;
}

bool FileUtils::DoesDirectoryExists(const std::string& dirPath) { return files().isDirectory(dirPath); }

void FileUtils::EnsureDirectoryExists(const std::string& dirPath) {
    if (!files().isDirectory(dirPath)) CreateDirectoryAtPath(dirPath);
}

void FileUtils::EnsureDirectoryExists(std::span<const std::string> dirPath) {
    std::string prefix;
    for (const std::string& part : dirPath) EnsureDirectoryExists(prefix += part);
}

void FileUtils::CreateDirectoryAtPath(const std::string& path) {
    if (engine::FileError error = files().createDirectories(path); error != engine::FileError::none)
        EngineConsole::error("Exception: " + describeFileError(error, path));
}

void FileUtils::DeleteExistingDirectoryAtPath(const std::string& path) {
    if (!files().isDirectory(path)) return;
    for (const std::string& name : files().list(path)) files().removeAll(joined(path, name));
}

bool FileUtils::CopyFile(const std::string& srcFolder, const std::string& srcFile,
                         const std::string& targetFolder, bool overwrite) {
    std::string source = joined(srcFolder, srcFile), target = joined(targetFolder, srcFile);
    if (!files().exists(source)) {
        EngineConsole::error("File does not exist to copy: " + source);
        return false;
    }
    if (!files().isDirectory(targetFolder)) {
        EngineConsole::warning(
            fmt::format("Target directory does not exist: {}. Cannot copy file: {}", targetFolder, source));
        CreateDirectoryAtPath(targetFolder);
        return false;
    }
    if (!overwrite && files().exists(target)) {
        EngineConsole::error(fmt::format("Exception: The file '{}' already exists.", target));
        return false;
    }
    return copyBytes(source, target);
}

bool FileUtils::RenameFile(const std::string& srcFile, const std::string& targetFile) {
    if (!files().exists(srcFile)) return false;
    engine::FileError error =
        files().exists(targetFile) ? engine::FileError::accessDenied : files().rename(srcFile, targetFile);
    if (error == engine::FileError::none) return true;
    EngineConsole::error("Exception: " + describeFileError(error, targetFile));
    return false;
}

// Files first, then each sub-folder.
bool FileUtils::CopyAll(const std::string& source, const std::string& target) {
    EnsureDirectoryExists(target);
    std::vector<std::string> names = files().list(source);
    for (bool folders : {false, true}) {
        for (const std::string& name : names) {
            std::string from = joined(source, name), to = joined(target, name);
            if (files().isDirectory(from) != folders) continue;
            if (!(folders ? CopyAll(from, to) : copyBytes(from, to))) return false;
        }
    }
    return true;
}

}  // namespace Tarnwick
