/*
 * Checks how facts about the machine are derived. The locale and processor tests pass plain text
 * to the functions, so their results do not depend on the machine. The tests of the whole device
 * description use real temporary folders, because the identifier is kept in a file there and must
 * survive from one reading to the next. Values that differ between machines are checked only for
 * their range.
 */
#include "engine/platform/Device.hpp"

#include <gtest/gtest.h>

#include "engine/platform/FileSystem.hpp"

namespace engine {
namespace {

TEST(LanguageOfLocale, NamesTheLanguageAsTheLocalisationDoes) {
    // The encoding and the modifier after '@' do not change the language, and the region does so
    // only for Chinese: CN is simplified, TW and HK are traditional, and no region gives plain
    // Chinese. The C and POSIX locales count as English, while a language without a name of its
    // own gives Unknown.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"en_GB.UTF-8", "English"},
        {"fr_FR.UTF-8@euro", "French"},
        {"de", "German"},
        {"ja_JP.eucJP", "Japanese"},
        {"ar_EG", "Arabic"},
        {"pt_BR.UTF-8", "Portuguese"},
        {"nb_NO.UTF-8", "Norwegian"},
        {"sr_RS@latin", "SerboCroatian"},
        {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh_TW.UTF-8", "ChineseTraditional"},
        {"zh_HK", "ChineseTraditional"},
        {"zh", "Chinese"},
        {"vi_VN", "Vietnamese"},
        {"C", "English"},
        {"POSIX", "English"},
        {"C.UTF-8", "English"},
        {"", "English"},
        {"kl_GL.UTF-8", "Unknown"},
    };
    // The locale is added to the message, since all rows fail on the same line.
    for (const auto& [locale, language] : cases) EXPECT_EQ(languageOfLocale(locale), language) << locale;
}

TEST(ProcessorFrequency, PrefersTheKernelsTopClockAndElseTheFastestListedCore) {
    // The faster core lists 3593.6 MHz, which rounds to 3594; cutting off the fraction would give
    // 3593.
    const std::string list = "processor\t: 0\ncpu MHz\t\t: 1800.000\nprocessor\t: 1\ncpu MHz\t\t: 3593.6\n";
    struct Case {
        std::string topClockKHz;
        std::string processorList;
        int megahertz;
    };
    // The top clock is in kHz, so 4200000 becomes 4200 and outranks the list. Text that is no
    // number falls back to the list, and a list without a usable clock, including nan and negative
    // values, gives 0.
    const Case cases[] = {{"4200000\n", list, 4200},
                          {"", list, 3594},
                          {"not a number", list, 3594},
                          {"", "processor\t: 0\nBogoMIPS\t: 50.00\n", 0},  // some systems list no clock
                          {"", "cpu MHz : nan\ncpu MHz : -5\n", 0},
                          {"", "", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(processorFrequencyMHz(c.topClockKHz, c.processorList), c.megahertz)
            << c.topClockKHz << "|" << c.processorList;
}

TEST(ReadThisDevice, KeepsOneIdentifierPerDataFolder) {
    TemporaryFolder folder, other;
    const auto files = makeLocalFileSystem();

    // The first reading creates the identifier and stores it in the folder; the second finds it
    // there, although its arguments differ.
    const auto first = readThisDevice({"zorbly", "--windowed"}, *files, folder.path());
    const auto again = readThisDevice({}, *files, folder.path());
    const auto elsewhere = readThisDevice({}, *files, other.path());

    EXPECT_EQ(first.uniqueIdentifier.size(), 32u);
    EXPECT_EQ(first.uniqueIdentifier, again.uniqueIdentifier);
    EXPECT_NE(first.uniqueIdentifier, elsewhere.uniqueIdentifier);
    EXPECT_EQ(files->read(folder / ".device-id"), first.uniqueIdentifier);
    EXPECT_EQ(first.arguments, (std::vector<std::string>{"zorbly", "--windowed"}));
    EXPECT_GT(first.systemMemoryMegabytes, 0);
    EXPECT_GE(first.processorCount, 1);
    EXPECT_GE(first.processorFrequencyMHz, 0);
    // Either the special value -1 or a fraction from 0 to 1, as the test cannot know what power
    // supply its machine has.
    EXPECT_TRUE(first.batteryLevel == -1 || (first.batteryLevel >= 0 && first.batteryLevel <= 1));
    EXPECT_EQ(first.platform, DevicePlatform::linuxPlayer);
    EXPECT_FALSE(first.isMobile);
    EXPECT_FALSE(first.isEditor);
}

TEST(ReadThisDevice, ReplacesADamagedIdentifier) {
    TemporaryFolder folder;
    const auto files = makeLocalFileSystem();
    // Nine characters instead of the 32 of an identifier, so the content cannot be taken over.
    files->writeNew(folder / ".device-id", "not an id");
    const auto device = readThisDevice({}, *files, folder.path());
    EXPECT_EQ(device.uniqueIdentifier.size(), 32u);
    // The new identifier must also reach the file, or each launch would see the damaged one and
    // make another.
    EXPECT_EQ(files->read(folder / ".device-id"), device.uniqueIdentifier);
}

}  // namespace
}  // namespace engine
