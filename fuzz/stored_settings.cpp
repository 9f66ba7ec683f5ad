// A settings file of any bytes: reading it never crashes, and whatever it gives writes and reads
// back the same.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/platform/FileSystem.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/StoredSettings.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::TemporaryFolder folder;
    static const auto files = engine::makeLocalFileSystem();
    static const auto log = std::make_shared<engine::Log>();
    const std::string path = folder / "settings";
    files->replace(path, std::string(reinterpret_cast<const char*>(data), size));
    {
        engine::StoredSettings settings(files, path, log);
        settings.setString("fuzz.marker", "written");
        if (!settings.flush()) std::abort();
    }
    engine::StoredSettings again(files, path, log);
    if (again.getString("fuzz.marker") != "written") std::abort();
    return 0;
}
