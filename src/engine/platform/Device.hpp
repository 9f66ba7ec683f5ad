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

enum class BatteryStatus : std::uint8_t { unknown, charging, discharging, notCharging, full };
/// "Unknown", "Charging", "Discharging", "NotCharging" or "Full".
std::string_view batteryStatusName(BatteryStatus status);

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
    int processorFrequencyMHz = 0;  // the processor's top clock; 0 when the system does not say
    float batteryLevel = -1;        // 0 to 1 as the system reports it at launch; -1 when it cannot
    BatteryStatus batteryStatus = BatteryStatus::unknown;
    std::string installMode = "Unknown";           // how the copy came onto the device, where it can tell
    std::string applicationIdentifier = "zorbly";  // the program's name on the system: its desktop entry
    std::string language = "English";              // the device language's English name
    std::string uniqueIdentifier;                  // stable per installation
    std::vector<std::string> arguments;            // the program's command line
    bool isEditor = false;
};

/// Reads the facts of this machine: the language from the locale (LC_ALL, LC_MESSAGES, then
/// LANG), memory, processors, and the installation's identifier, kept in the hidden file
/// ".device-id" of `dataFolder` (made on first use).
DeviceInfo readThisDevice(std::vector<std::string> arguments, FileSystem& files,
                          const std::string& dataFolder);

/// The top clock in megahertz from the kernel's processor files: the frequency file's kilohertz
/// when there is one, else the highest "cpu MHz" line of the processor list; 0 when neither says.
int processorFrequencyMHz(std::string_view maxFrequencyKHz, std::string_view processorList);

/// The English name of a locale's language ("fr_FR.UTF-8" gives "French", "zh_TW" gives
/// "ChineseTraditional", "C" gives "English"); "Unknown" for a language the game has no name for.
std::string languageOfLocale(std::string_view locale);

}  // namespace engine
