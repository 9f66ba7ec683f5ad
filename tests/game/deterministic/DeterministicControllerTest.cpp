/*
 * Pins down the random streams that make runs repeatable. A key, or a date with a key and extra
 * values, is turned into a seed, and the seed fixes the numbers a PRNG gives from then on.
 * DeterministicController keeps one PRNG for a key and restarts it in place, so the tests hold
 * references to streams and check seeds and draws after later calls.
 */
#include "game/deterministic/DeterministicController.hpp"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/scene/World.hpp"
#include "engine/values/DateTime.hpp"
#include "foundation/logging/VDebug.hpp"
#include "support/LoggedWorld.hpp"

namespace zorbly {
namespace {

// The expected numbers were worked out by hand from the generator's definition, once; they must
// hold on every machine and in every build.

std::vector<int> draws(PRNG& stream, int count, int max) {
    // The stream is passed by reference and moves on, so two calls in a row give consecutive
    // numbers, not the same ones twice.
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(stream.Range(0, max));
    return out;
}

TEST(PRNGTest, GivesTheGeneratorsOwnNumbersAndSeedZeroActsAsFour) {
    // Seed 0 is replaced when the stream is made: seed() already reports 4, and the numbers match
    // those of a stream seeded with 4.
    for (std::uint64_t seed : {0ULL, 4ULL}) {
        PRNG stream(seed, "x");
        EXPECT_EQ(stream.seed(), 4u);
        EXPECT_EQ(stream.Next(), 0xba957588b78e118fULL);
        EXPECT_EQ(stream.Next(), 0x309a1ee0d5731c21ULL);
        EXPECT_EQ(stream.Next(), 0xa6910252121ea8f5ULL);
    }
}

TEST(PRNGTest, ResetRepeatsTheStreamAndTheNarrowestIntRangeGivesItsMinimum) {
    PRNG stream(77, "x");
    const std::vector<int> first = draws(stream, 20, 1000);
    stream.Reset();
    EXPECT_EQ(draws(stream, 20, 1000), first);
    // The upper end of an int range is left out, so from -3 to -2 only -3 is possible. The float
    // form below has no such gap to rely on: callers must accept both ends.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(stream.Range(-3, -2), -3);
    for (int i = 0; i < 200; ++i) {
        const float drawn = stream.Range(2.0f, 4.0f);
        EXPECT_GE(drawn, 2.0f);
        EXPECT_LE(drawn, 4.0f);
    }
}

TEST(PRNGTest, KeyHashMatchesItsDefinition) {
    EXPECT_EQ(DeterministicController::StringUlongHash(""), 0x63E7A385E803ULL);
    EXPECT_EQ(DeterministicController::StringUlongHash("abc"), 0xD6272BACEC9BEE23ULL);
    // This hash is also the seed behind the draws expected for pilotFallback further down. A
    // change to the hash would change the numbers of the streams seeded from it.
    EXPECT_EQ(DeterministicController::StringUlongHash("pilotFallback"), 0x6091e56a21944839ULL);
    // Characters count as UTF-16 units, not as UTF-8 bytes.
    EXPECT_EQ(DeterministicController::StringUlongHash("\xC3\xA9"), 0x3257b96679e96aULL);
}

TEST(PRNGTest, SeedTextPadsTheDateAndTabsTheExtraValues) {
    // Padding and tabs keep different inputs apart. Unpadded, 11 January and 1 November 2018 would
    // both read 2018111; without tabs, the values 1, 11 and 11, 1 would both read 111.
    const std::array<int, 2> missionAndWave{0, 1};
    EXPECT_EQ(DeterministicController::ConcatValues(2018, 3, 5, "WaveSelection",
                                                    std::span(missionAndWave).first(1)),
              "20180305WaveSelection\t0");
    EXPECT_EQ(DeterministicController::ConcatValues(2018, 3, 5, "EnemySpawns", missionAndWave),
              "20180305EnemySpawns\t0\t1");
    EXPECT_EQ(DeterministicController::ConcatValues(987, 12, 31, ""), "09871231");
}

class DeterministicControllerTest : public ::testing::Test {
protected:
    // Must stay declared before controller, which is created in this world; members are
    // initialized in the order of declaration.
    testing_support::LoggedWorld logged;
    DeterministicController& controller =
        logged.world().createObject("Deterministic").addComponent<DeterministicController>();
    // The time of day does not enter the seed text, which takes year, month and day.
    engine::DateTime march5 = *engine::DateTime::make(2018, 3, 5, 17, 30);
};

TEST_F(DeterministicControllerTest, AKeysStreamIsMadeOnceFromItsHashSoEveryLaunchDrawsTheSame) {
    PRNG& stream = controller.RandomForKey("pilotFallback");
    EXPECT_EQ(&controller.RandomForKey("pilotFallback"), &stream);
    EXPECT_EQ(stream.name(), "pilotFallback");
    EXPECT_EQ(draws(stream, 8, 100), (std::vector<int>{52, 34, 9, 86, 96, 95, 60, 96}));
    // Starting the key again rewinds the stream object that already exists, so the reference taken
    // above stays good and the draws begin again at 52 and 34.
    controller.InitializeRandomForKeyWithFixedSeed("pilotFallback");
    EXPECT_EQ(draws(stream, 2, 100), (std::vector<int>{52, 34}));
}

TEST_F(DeterministicControllerTest, DatedStreamsRepeatForTheSameDateAndValues) {
    const std::array<int, 1> mission0{0};
    PRNG& waves = controller.InitializeRandomForKeyWithDate("WaveSelection", march5, true, mission0);
    EXPECT_EQ(waves.seed(), 0xc70626b84546eaf2ULL);
    EXPECT_EQ(draws(waves, 5, 1000), (std::vector<int>{913, 627, 282, 70, 176}));

    const std::array<int, 2> wave0{0, 0};
    const std::array<int, 2> wave1{0, 1};
    PRNG& enemies = controller.InitializeRandomForKeyWithDate("EnemySpawns", march5, true, wave0);
    EXPECT_EQ(enemies.seed(), 0xac57ab5a668d9e8cULL);
    // Ten draws out of 1048576 values make it practically impossible for two different streams to
    // agree by chance.
    const std::vector<int> firstWave = draws(enemies, 10, 1 << 20);
    // The returned reference is not needed: the stream is restarted in place, so enemies has the
    // new wave's seed at once. Going back to wave0 later must bring the first wave's numbers back.
    controller.InitializeRandomForKeyWithDate("EnemySpawns", march5, true, wave1);
    EXPECT_EQ(enemies.seed(), 0x8ac84ca06cb88e4dULL);
    EXPECT_NE(draws(enemies, 10, 1 << 20), firstWave);
    controller.InitializeRandomForKeyWithDate("EnemySpawns", march5, true, wave0);
    EXPECT_EQ(draws(enemies, 10, 1 << 20), firstWave);

    controller.InitializeRandomForKeyWithDate("EnemySpawns", march5, false);
    EXPECT_EQ(enemies.seed(), 0x994c85d808547e56ULL);
}

TEST_F(DeterministicControllerTest, TheDefaultStreamStandsApartFromTheKeyDefault) {
    controller.InitializeDefaultRandomWithDate(march5);
    EXPECT_FLOAT_EQ(controller.value(), 0.0613790825009346f);
    EXPECT_FLOAT_EQ(controller.value(), 0.4997234344482422f);
    EXPECT_EQ(controller.defaultRandom().seed(), 0x627b7070228bddULL);
    // Code that asks for the key named default gets a stream of its own, so its draws do not move
    // value() along.
    EXPECT_NE(&controller.RandomForKey("default"), &controller.defaultRandom());
}

TEST_F(DeterministicControllerTest, ListedKeysStartUnpredictably) {
    // The list has to be filled before the key is first asked for, because a stream gets its
    // starting seed when it is made.
    controller.keysToDefaultToUnknownSeed = {"PowerupChoice"};
    // Seeding the world's random source keeps the outcome of this test from changing between runs.
    logged.world().random().setSeed(12345);
    EXPECT_NE(controller.RandomForKey("PowerupChoice").seed(),
              DeterministicController::StringUlongHash("PowerupChoice"));
    // The key default starts unpredictably although it is not in the list, while an unlisted key
    // such as MissionSelection keeps its hash as seed.
    EXPECT_NE(controller.RandomForKey("default").seed(), DeterministicController::StringUlongHash("default"));
    EXPECT_EQ(controller.RandomForKey("MissionSelection").seed(),
              DeterministicController::StringUlongHash("MissionSelection"));
}

TEST(DeterministicControllerLookUp, AMissingControllerIsLoggedAndAnsweredWithNone) {
    testing_support::LoggedWorld logged;
    Tarnwick::VDebug::SetLogLevel(Tarnwick::LogLevel::All);
    // This lookup writes the error read below, so it has to come before the log is collected.
    // Callers must be ready for the null it returns.
    EXPECT_EQ(DeterministicController::instance(), nullptr);
    const std::vector<std::string> errors = logged.texts(engine::LogKind::error);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("You have to have exactly one DeterministicController in the scene."),
              std::string::npos);
}

}  // namespace
}  // namespace zorbly
