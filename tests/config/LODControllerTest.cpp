/*
 * Checks how a device is rated for graphics detail, what a boot stores and which editions it
 * reports, and when a screen counts as narrow. phone() builds the platform description, the
 * fixture hands it to its base, and only then is the LODController component created in that
 * world. The tests drive the controller directly, then read its getters, the platform's stored
 * settings and the current Screen.
 */
#include "config/LODController.hpp"

#include <gtest/gtest.h>

#include "config/ConfigTest.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/platform/StoredSettings.hpp"

namespace zorbly {
namespace {

using Level = DeviceQualityLevel;

engine::Platform phone(std::string model) {
    engine::Platform platform = engine::Platform::forTests();
    platform.device.platform = engine::DevicePlatform::android;
    platform.device.model = std::move(model);
    return platform;
}

class LODControllerTest : public testing::ConfigTest {
protected:
    explicit LODControllerTest(engine::Platform platform = phone("Pixel 7"))
        : ConfigTest(std::move(platform)) {}
    LODController& lod = world.createObject("LOD").addComponent<LODController>();
};

TEST_F(LODControllerTest, RatesGraphicsChipsByFamilyAndNumber) {
    struct Case {
        std::string_view chip;
        Level level;
    };
    // The number alone does not order the chips: Adreno 306 is Low while 305 is Medium, and
    // Mali-T628 is High while T830 is Medium. A family name without a number, "Adreno", rates Low.
    const Case cases[] = {
        {"Adreno (TM) 306", Level::Low},
        {"Adreno (TM) 305", Level::Medium},
        {"Adreno (TM) 330", Level::High},
        {"Adreno (TM) 640", Level::High},
        {"Adreno (TM) 130", Level::Low},
        {"Mali-G72", Level::High},
        {"Mali-G52", Level::Medium},
        {"Mali-T628", Level::High},
        {"Mali-T830", Level::Medium},
        {"Mali-T860 MP2", Level::High},
        {"Mali-400 MP", Level::Low},
        {"Mali-450", Level::Low},
        {"Mali-G31", Level::Low},
        {"NVIDIA Tegra 2", Level::Medium},
        {"NVIDIA Tegra 3", Level::High},
        {"PowerVR SGX 540", Level::Low},
        {"Mesa", Level::High},
        {"Adreno", Level::Low},
    };
    for (const Case& each : cases) EXPECT_EQ(lod.getQualityLevel(each.chip), each.level) << each.chip;
}

class WeakAmazonTest : public LODControllerTest {
protected:
    // An unrecognised chip is judged by the device model: "Mesa" rates High on the default Pixel
    // 7, while an unknown chip on this model rates Low.
    WeakAmazonTest() : LODControllerTest(phone("Amazon KFOT")) {}
};

TEST_F(WeakAmazonTest, AnUnknownChipOnAWeakDeviceIsLow) {
    EXPECT_EQ(lod.getQualityLevel("Unknown GPU"), Level::Low);
}

TEST_F(LODControllerTest, TheFirstBootStoresTheExplosionDetailAndLaterBootsKeepIt) {
    auto& settings = *world.platform().settings;
    lod.quality = Level::Medium;
    lod.setExplosionQuality();
    EXPECT_EQ(settings.getInt("ExplosionQuality"), 1);
    // Stands for a value kept from an earlier boot. The new High quality must not replace it, and
    // a stored 3 reads back as Off.
    settings.setInt("ExplosionQuality", 3);
    lod.quality = Level::High;
    lod.setExplosionQuality();
    EXPECT_EQ(lod.ExplosionQuality(), Level::Off);
}

TEST_F(LODControllerTest, BootSetsTheFrameRateAndTheStoreEditionFromTheBuildFlag) {
    auto& flags = world.createObject("Build").addComponent<BuildTimeConfig>();
    // The flag's value is the argument that follows its name.
    flags.commandLineArgs = {"-marketplaceForLinking", "google"};
    lod.buildTimeConfigTemplate = &flags;
    lod.bootstrap();
    EXPECT_TRUE(lod.IsGooglePlay());
    EXPECT_FALSE(lod.IsAmazon());
    EXPECT_FALSE(lod.IsIOS());
    EXPECT_FALSE(lod.IsAppleTV());
    EXPECT_EQ(engine::Screen::current().targetFrameRate, 60);
    EXPECT_EQ(lod.DeviceModelName, "Pixel 7");
    // The edition can be set for a session; nothing of it is stored.
    world.platform().settings->flush();
    // The flush above empties the writes left by the boot, so the last check speaks of these two
    // setters alone.
    lod.setIsAmazon(true);
    lod.setIsGooglePlay(false);
    EXPECT_TRUE(lod.IsAmazon());
    EXPECT_FALSE(lod.IsGooglePlay());
    EXPECT_FALSE(world.platform().settings->hasPendingChanges());
}

TEST_F(LODControllerTest, NamesLevelsAndMeasuresTheScreen) {
    EXPECT_EQ(LODController::getLODFromString("off"), Level::Off);
    EXPECT_EQ(LODController::getLODFromString("ultra"), Level::High);
    engine::Screen& screen = engine::Screen::current();
    // The ratio of the longer side to the shorter decides: 2340/1080 is about 2.17 and narrow,
    // 1920/1080 about 1.78 and not. 2200 by 1000 is 2.2 and narrow although it lies on its side.
    screen.width = 1080;
    screen.height = 2340;
    EXPECT_TRUE(lod.isNarrowPhone());
    screen.height = 1920;
    EXPECT_FALSE(lod.isNarrowPhone());
    screen.width = 2200;
    screen.height = 1000;
    EXPECT_TRUE(lod.isNarrowPhone());
}

}  // namespace
}  // namespace zorbly
