#include "foundation/files/KWZipHelper.hpp"

#include <zip.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/platform/Platform.hpp"
#include "engine/scene/World.hpp"
#include "foundation/files/FileErrorText.hpp"
#include "foundation/logging/EngineConsole.hpp"

namespace Tarnwick {
namespace {

engine::FileSystem& files() { return *engine::World::current().platform().files; }

struct Closer {
    void operator()(zip_t* archive) const { zip_discard(archive); }
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using Archive = std::unique_ptr<zip_t, Closer>;
using Entry = std::unique_ptr<zip_file_t, Closer>;

[[noreturn]] void fail(zip_t* archive) { throw std::runtime_error(zip_strerror(archive)); }

Archive open(std::span<const std::uint8_t> bytes, const std::string& password) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!archive) {
        if (source) zip_source_free(source);
        std::string why = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw std::runtime_error(why);
    }
    if (!password.empty()) zip_set_default_password(archive, password.c_str());
    return Archive(archive);
}

// The entry's path under the folder, or empty when the name leads out of it.
std::string destination(const std::string& outFolder, const std::string& name) {
    namespace fs = std::filesystem;
    fs::path folder = fs::path(outFolder).lexically_normal();
    fs::path target = (folder / name).lexically_normal();
    fs::path relative = target.lexically_relative(folder);
    if (relative.empty() || *relative.begin() == ".." || relative == ".") return {};
    return target.string();
}

std::string contents(zip_t* archive, zip_uint64_t index) {
    Entry entry(zip_fopen_index(archive, index, 0));
    if (!entry) fail(archive);
    std::string out;
    char buffer[4096];
    for (zip_int64_t n; (n = zip_fread(entry.get(), buffer, sizeof buffer)) != 0;) {
        if (n < 0) throw std::runtime_error(zip_file_strerror(entry.get()));
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return out;
}

void writeEntry(const std::string& path, const std::string& bytes) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    if (!folder.empty()) files().createDirectories(folder);
    if (engine::FileError error = files().writeNew(path, bytes); error != engine::FileError::none)
        throw std::runtime_error(describeFileError(error, path));
}

std::vector<std::string> extract(zip_t* archive, const std::string& outFolder, bool logNames) {
    std::vector<std::string> written;
    zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
        if (!name) fail(archive);
        if (logNames) EngineConsole::info(fmt::format("zipentry from bytes: {}", name));
        std::string entryName = name;
        if (entryName.empty() || entryName.back() == '/') continue;  // a folder
        std::string path = destination(outFolder, entryName);
        if (path.empty()) continue;
        written.push_back(path);
        writeEntry(path, contents(archive, static_cast<zip_uint64_t>(i)));
    }
    return written;
}

}  // namespace

std::vector<std::string> KWZipHelper::extractZipFile(const std::string& archiveFilenameIn,
                                                     const std::string& password,
                                                     const std::string& outFolder) {
    std::optional<std::string> bytes = files().read(archiveFilenameIn);
    if (!bytes) throw std::runtime_error(describeFileError(engine::FileError::notFound, archiveFilenameIn));
    EngineConsole::info(fmt::format("FILESTREAM: {}", bytes->size()));
    auto data = reinterpret_cast<const std::uint8_t*>(bytes->data());
    Archive archive = open({data, bytes->size()}, password);
    return extract(archive.get(), outFolder, false);
}

std::vector<std::string> KWZipHelper::extractZipFileFromBytes(std::span<const std::uint8_t> bytes,
                                                              const std::string& password,
                                                              const std::string& outFolder) {
    Archive archive = open(bytes, password);
    return extract(archive.get(), outFolder, true);
}

std::optional<std::string> KWZipHelper::readEntryFromBytes(std::span<const std::uint8_t> bytes,
                                                           const std::string& entryName) {
    Archive archive = open(bytes, "");
    zip_int64_t index = zip_name_locate(archive.get(), entryName.c_str(), 0);
    if (index < 0) return std::nullopt;
    return contents(archive.get(), static_cast<zip_uint64_t>(index));
}

}  // namespace Tarnwick
