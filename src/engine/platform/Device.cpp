/*
 * Describes the machine the program runs on, from environment variables, system calls, kernel
 * files and SDL's power query. One function fills the whole description by calling a helper for
 * each harder fact, and facts that cannot be read get a stand-by value instead of an error.
 * Interpreting a locale or a processor speed works on text passed in, apart from the reading of
 * it. The installation's identifier is the one fact that is also written, so that later runs find
 * it again.
 */
#include "engine/platform/Device.hpp"

#include <SDL2/SDL_power.h>
#include <fmt/format.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/platform/FileSystem.hpp"
#include "engine/platform/PlainText.hpp"

namespace engine {

// There is no default case, so compilers that check enum switches can point out an enumerator
// without a name. A value outside the enum ends at "Unknown".
std::string platformName(DevicePlatform platform) {
    switch (platform) {
        case DevicePlatform::linuxPlayer:
            return "LinuxPlayer";
        case DevicePlatform::windowsPlayer:
            return "WindowsPlayer";
        case DevicePlatform::macPlayer:
            return "OSXPlayer";
        case DevicePlatform::android:
            return "Android";
        case DevicePlatform::iPhone:
            return "IPhonePlayer";
    }
    return "Unknown";
}

// The views refer to string literals, so they stay valid for the whole run.
std::string_view batteryStatusName(BatteryStatus status) {
    switch (status) {
        case BatteryStatus::charging:
            return "Charging";
        case BatteryStatus::discharging:
            return "Discharging";
        case BatteryStatus::notCharging:
            return "NotCharging";
        case BatteryStatus::full:
            return "Full";
        case BatteryStatus::unknown:
            break;
    }
    return "Unknown";
}

// Prefers the first text, a single number in kHz: "3600000" gives 3600. Failing that, it takes the
// highest "cpu MHz" line of the second, as cores can report different current speeds. With
// neither, the result is 0.
int processorFrequencyMHz(std::string_view maxFrequencyKHz, std::string_view processorList) {
    const std::string khz(plain_text::trimmed(maxFrequencyKHz));
    char* end = nullptr;
    const long long value = std::strtoll(khz.c_str(), &end, 10);
    // The number must fill the whole text. The upper limit keeps the result within an int and also
    // rejects the clamped value that strtoll returns on overflow.
    if (!khz.empty() && end && *end == '\0' && value > 0 && value < 100'000'000)
        return static_cast<int>(value / 1000);
    double highest = 0;
    for (std::string_view rest = processorList; !rest.empty();) {
        const std::size_t cut = rest.find('\n');
        const std::string_view line = rest.substr(0, cut);
        // The last line may lack a newline; `rest` then becomes empty, which ends the loop.
        rest = cut == std::string_view::npos ? std::string_view{} : rest.substr(cut + 1);
        if (!line.starts_with("cpu MHz")) continue;
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string number(plain_text::trimmed(line.substr(colon + 1)));
        const double mhz = std::strtod(number.c_str(), nullptr);
        // Text that is not a number reads as 0 and so never beats `highest`.
        if (std::isfinite(mhz) && mhz > highest && mhz < 100'000) highest = mhz;
    }
    return static_cast<int>(std::lround(highest));
}

namespace {

// A file that cannot be opened gives empty text, which the frequency parser takes as nothing
// known.
std::string fileText(const char* path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The power state needs none of SDL's subsystems started.
void readPower(DeviceInfo& device) {
    int percent = -1;
    switch (SDL_GetPowerInfo(nullptr, &percent)) {
        case SDL_POWERSTATE_ON_BATTERY:
            device.batteryStatus = BatteryStatus::discharging;
            break;
        case SDL_POWERSTATE_NO_BATTERY:
            device.batteryStatus = BatteryStatus::notCharging;
            break;
        case SDL_POWERSTATE_CHARGING:
            device.batteryStatus = BatteryStatus::charging;
            break;
        case SDL_POWERSTATE_CHARGED:
            device.batteryStatus = BatteryStatus::full;
            break;
        default:
            device.batteryStatus = BatteryStatus::unknown;
            break;
    }
    // A charge of 75 becomes 0.75. Anything outside 0 to 100, such as the -1 for an unknown
    // charge, becomes -1.
    device.batteryLevel = percent >= 0 && percent <= 100 ? static_cast<float>(percent) / 100.0f : -1.0f;
}

struct LanguageCode {
    std::string_view code;  // ISO 639-1, and the older codes some systems still report
    std::string_view name;
};

// Searched from the front, so the order is free, but a code listed twice would only find its first
// name.
constexpr LanguageCode languages[] = {
    {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},        {"be", "Belarusian"},
    {"bg", "Bulgarian"},     {"ca", "Catalan"},       {"zh", "Chinese"},       {"cs", "Czech"},
    {"da", "Danish"},        {"nl", "Dutch"},         {"en", "English"},       {"et", "Estonian"},
    {"fo", "Faroese"},       {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},
    {"el", "Greek"},         {"he", "Hebrew"},        {"iw", "Hebrew"},        {"hu", "Hungarian"},
    {"is", "Icelandic"},     {"id", "Indonesian"},    {"in", "Indonesian"},    {"it", "Italian"},
    {"ja", "Japanese"},      {"ko", "Korean"},        {"lv", "Latvian"},       {"lt", "Lithuanian"},
    {"nb", "Norwegian"},     {"nn", "Norwegian"},     {"no", "Norwegian"},     {"pl", "Polish"},
    {"pt", "Portuguese"},    {"ro", "Romanian"},      {"ru", "Russian"},       {"sh", "SerboCroatian"},
    {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"bs", "SerboCroatian"}, {"sk", "Slovak"},
    {"sl", "Slovenian"},     {"es", "Spanish"},       {"sv", "Swedish"},       {"th", "Thai"},
    {"tr", "Turkish"},       {"uk", "Ukrainian"},     {"vi", "Vietnamese"},
};

std::string_view chineseScript(std::string_view region) {
    // Matching by prefix accepts longer regions too: "zh-Hant-HK" arrives here as "Hant-HK".
    for (std::string_view traditional : {"TW", "HK", "MO", "Hant"}) {
        if (region.starts_with(traditional)) return "ChineseTraditional";
    }
    return region.empty() ? "Chinese" : "ChineseSimplified";
}

// getenv returns null for an unset name, and a std::string must not be made from null.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The order is the precedence POSIX gives these variables; one that is set but empty counts as
// unset.
std::string localeOfMessages() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (auto value = environment(name); !value.empty()) return value;
    }
    return "C";
}

std::string newIdentifier() {
    std::random_device entropy;
    std::string id;
    // Four draws of eight digits make the 32 characters that `isIdentifier` demands. The zero
    // padding matters: 0x1a2b must print as "00001a2b", or the stored id would be rejected on the
    // next run and replaced.
    for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", entropy());
    return id;
}

bool isIdentifier(std::string_view text) {
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// Keeps one id per data folder. Stored text that is not exactly an id, even by a trailing newline,
// is replaced by a new one. Without a folder each call makes a fresh id.
std::string installationIdentifier(FileSystem& files, const std::string& dataFolder) {
    if (dataFolder.empty()) return newIdentifier();
    const std::string path = dataFolder + "/.device-id";
    if (auto stored = files.read(path); stored && isIdentifier(*stored)) return *stored;
    std::string id = newIdentifier();
    files.replace(path, id);
    return id;
}

int megabytesOfMemory() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return DeviceInfo{}.systemMemoryMegabytes;
    // Widened before multiplying, as the byte count can exceed a 32-bit long: 4194304 pages of
    // 4096 bytes give 16384 megabytes.
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

}  // namespace

// Drops the encoding and modifier, then splits language from region: "de_DE.UTF-8" becomes
// "de_DE", then "de", then "German". An empty or "C" locale counts as English, a code missing from
// the table as "Unknown".
std::string languageOfLocale(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX") return "English";
    const auto separator = locale.find_first_of("_-");
    const std::string code = plain_text::lowerCased(locale.substr(0, separator));
    const auto region =
        separator == std::string_view::npos ? std::string_view{} : locale.substr(separator + 1);
    if (code == "zh") return std::string(chineseScript(region));
    const auto found = std::ranges::find(languages, std::string_view(code), &LanguageCode::code);
    return std::string(found == std::end(languages) ? "Unknown" : found->name);
}

DeviceInfo readThisDevice(std::vector<std::string> arguments, FileSystem& files,
                          const std::string& dataFolder) {
    DeviceInfo device;
    device.language = languageOfLocale(localeOfMessages());
    device.systemMemoryMegabytes = megabytesOfMemory();
    // sysconf returns -1 on failure, so the count is held to at least 1.
    device.processorCount = static_cast<int>(std::max(sysconf(_SC_NPROCESSORS_ONLN), 1L));
    device.processorFrequencyMHz = processorFrequencyMHz(
        fileText("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"), fileText("/proc/cpuinfo"));
    readPower(device);
    // A name that is cut short may come back without its terminator; the zeroed buffer with one
    // byte held back supplies it.
    if (char host[256] = {}; gethostname(host, sizeof host - 1) == 0 && host[0]) device.machineName = host;
    if (utsname system{}; uname(&system) == 0)
        device.operatingSystem = std::string(system.sysname) + " " + system.release;
    device.uniqueIdentifier = installationIdentifier(files, dataFolder);
    device.arguments = std::move(arguments);
    return device;
}

}  // namespace engine
