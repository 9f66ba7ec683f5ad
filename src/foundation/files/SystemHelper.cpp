#include "foundation/files/SystemHelper.hpp"

#include <fmt/format.h>

#include "engine/platform/Platform.hpp"
#include "engine/scene/World.hpp"
#include "foundation/files/FileErrorText.hpp"
#include "foundation/logging/EngineConsole.hpp"
#include "foundation/text/AsciiCase.hpp"

namespace Tarnwick {
namespace {

engine::FileSystem& files() { return *engine::World::current().platform().files; }

std::string withSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

bool write(const std::string& path, std::string_view bytes, bool append, std::string_view operation) {
    std::string data(bytes);
    engine::FileError error = append ? files().writeNew(path, data, true) : files().replace(path, data);
    if (error == engine::FileError::none) return true;
    EngineConsole::info(fmt::format("Error: {} {}", operation, describeFileError(error, path)));
    return false;
}

}  // namespace

std::string SystemHelper::documentsDirectory() {
    return withSlash(engine::World::current().platform().dataFolder);
}

std::string SystemHelper::documentFilePath(std::string_view lastPathComponent) {
    return documentsDirectory().append(lastPathComponent);
}

std::string SystemHelper::streamingAssetsDirectory() {
    return withSlash(engine::World::current().platform().contentFolder) + "StreamingAssets/";
}

std::string SystemHelper::streamingAssetsDirectoryURL() { return "file://" + streamingAssetsDirectory(); }

bool SystemHelper::writeStringToFile(const std::string& filePath, std::string_view data, bool append) {
    return write(filePath, data, append, "writeStringToFile");
}

bool SystemHelper::writeBytesToFile(const std::string& filePath, std::span<const std::uint8_t> data,
                                    bool append) {
    std::string_view bytes(reinterpret_cast<const char*>(data.data()), data.size());
    return write(filePath, bytes, append, "writeDataToFile");
}

std::optional<std::string> SystemHelper::stringWithContentsOfFile(const std::string& filePath) {
    std::optional<std::string> text = files().read(filePath);
    if (!text && !files().exists(filePath)) {
        EngineConsole::info(fmt::format("Did not find file (This message is harmless). [{}]",
                                        describeFileError(engine::FileError::notFound, filePath)));
    } else if (!text) {
        EngineConsole::error(fmt::format("Could not read file. [{}]",
                                         describeFileError(engine::FileError::ioError, filePath)));
    }
    if (text && text->empty()) return std::nullopt;
    return text;
}

void SystemHelper::removeFileAtPath(const std::string& filePath) {
    if (files().exists(filePath)) files().remove(filePath);
}

bool SystemHelper::stringsMatch(std::optional<std::string_view> a, std::optional<std::string_view> b) {
    if (!a || !b) return !a && !b;
    return AsciiCase::equalsIgnoringCase(*a, *b);
}

void SystemHelper::setItemsFromLinesOfText(std::vector<std::string>& theList, std::string_view raw) {
    theList.clear();
    for (std::size_t start = 0; start <= raw.size();) {
        std::size_t end = std::min(raw.find('\n', start), raw.size());
        if (end > start) theList.push_back(AsciiCase::lowered(raw.substr(start, end - start)));
        start = end + 1;
    }
}

std::string SystemHelper::itemsAsText(const std::vector<std::string>& theList) {
    std::string out;
    for (const std::string& item : theList) out.append(item).append("\n");
    return out;
}

int SystemHelper::randomIndex(int count) { return engine::World::current().random().range(0, count); }

}  // namespace Tarnwick
