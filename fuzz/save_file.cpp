// A save file of any bytes, as the newest of the rotation: loading never crashes, and whatever it
// accepts saves and loads back the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "config/PersistentStorage.hpp"
#include "engine/platform/FileSystem.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::TemporaryFolder folder;
    static const auto files = engine::makeLocalFileSystem();
    const std::string base = folder / "core.dmp";
    files->replace(base + ".2.1", std::string(reinterpret_cast<const char*>(data), size));
    zorbly::PersistentStorage store(files, base, zorbly::SaveScrambleKeys::defaults());
    const auto loaded = store.entries();
    if (!store.saveToDiskVersion2()) std::abort();
    zorbly::PersistentStorage again(files, base, zorbly::SaveScrambleKeys::defaults());
    if (again.entries() != loaded) std::abort();
    files->removeAll(folder.path());
    files->createDirectories(folder.path());
    return 0;
}
