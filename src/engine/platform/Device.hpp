#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class DevicePlatform : std::uint8_t { linuxPlayer, windowsPlayer, macPlayer, android, iPhone };

/// Facts about the device, handed to the world so that tests can be any device.
struct DeviceInfo {
    DevicePlatform platform = DevicePlatform::linuxPlayer;
    bool isMobile = false;
    std::string model = "PC";
    std::string graphicsDeviceName = "Mesa";
    int systemMemoryMegabytes = 8192;
    int graphicsMemoryMegabytes = 1024;
    int processorCount = 4;
    std::string language = "English";   // the device language's English name
    std::string uniqueIdentifier;        // stable per installation
    std::vector<std::string> arguments;  // the program's command line
    bool isEditor = false;
};

/// Reads the facts of this machine (language from the locale, memory, processors).
DeviceInfo readThisDevice(std::vector<std::string> arguments);

}  // namespace engine
