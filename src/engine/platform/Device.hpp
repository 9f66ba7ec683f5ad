#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FileSystem;

enum class DevicePlatform : std::uint8_t { linuxPlayer, windowsPlayer, macPlayer, android, iPhone };
/// The platform's name as logs write it: "LinuxPlayer", "WindowsPlayer", "OSXPlayer", "Android",
/// "IPhonePlayer".
std::string platformName(DevicePlatform platform);

/// Facts about the device, handed to the world so that tests can be any device.
struct DeviceInfo {
    DevicePlatform platform = DevicePlatform::linuxPlayer;
    bool isMobile = false;
    std::string model = "PC";
    std::string machineName = "localhost";  // the device's name on the network
    std::string graphicsDeviceName = "Mesa";
    std::string operatingSystem = "Linux";  // the system's name and release, as "Linux 6.1.0"
    int systemMemoryMegabytes = 8192;
    int graphicsMemoryMegabytes = 1024;
    int processorCount = 4;
    std::string language = "English";    // the device language's English name
    std::string uniqueIdentifier;        // stable per installation
    std::vector<std::string> arguments;  // the program's command line
    bool isEditor = false;
};

/// Reads the facts of this machine: the language from the locale (LC_ALL, LC_MESSAGES, then
/// LANG), memory, processors, and the installation's identifier, kept in the hidden file
/// ".device-id" of `dataFolder` (made on first use).
DeviceInfo readThisDevice(std::vector<std::string> arguments, FileSystem& files,
                          const std::string& dataFolder);

/// The English name of a locale's language ("fr_FR.UTF-8" gives "French", "zh_TW" gives
/// "ChineseTraditional", "C" gives "English"); "Unknown" for a language the game has no name for.
std::string languageOfLocale(std::string_view locale);

}  // namespace engine
