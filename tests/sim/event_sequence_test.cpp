#include "event_sequence.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// The runs are split in shards that ctest can run side by side; every seed is fixed,
// so a failure names the seed that replays it.
constexpr std::uint64_t kFirstSeed = 1;
constexpr int kShards = 8;
constexpr int kRunsPerShard = 250;
constexpr int kFailuresToReport = 3;

class EventSequences : public ::testing::TestWithParam<int>
{};

} // namespace

// Any sequence of clicks, slider moves and ticks keeps every rule that holds between
// handlers, and the generator reaches the situations where those rules are delicate.
TEST_P(EventSequences, KeepTheWindowSound)
{
    eventseq::Coverage coverage;
    int failures = 0;
    const std::uint64_t first = kFirstSeed + static_cast<std::uint64_t>(GetParam()) * kRunsPerShard;
    for (std::uint64_t seed = first; seed < first + kRunsPerShard && failures < kFailuresToReport; ++seed) {
        const eventseq::Scenario scenario = eventseq::generate(seed);
        if (const auto failure = eventseq::run(scenario, &coverage)) {
            ADD_FAILURE() << eventseq::report(scenario, *failure);
            ++failures;
        }
    }
    if (failures > 0)
        return;
    EXPECT_GT(coverage.spraysOntoTheSameVoltage, 0u);
    EXPECT_GT(coverage.spraysWhileDrifting, 0u);
    EXPECT_GT(coverage.spraysWhileZeroed, 0u);
    EXPECT_GT(coverage.slidesWhileZeroed, 0u);
    EXPECT_GT(coverage.burstsEnded, 0u);
    EXPECT_GT(coverage.ticksWithEveryMotion, 0u);
    EXPECT_GT(coverage.clicksOfDisabledButtons, 0u);
    EXPECT_GT(coverage.movesOfTheDisabledSlider, 0u);
    EXPECT_GT(coverage.exits, 0u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, EventSequences, ::testing::Range(0, kShards));

// Two hours of unattended fall and drift carry the droplet past 2^24 twips, where
// single precision no longer holds every whole number; nothing breaks on the way,
// and a spray brings it back.
TEST(EventSequencesUnattended, DropPassesSinglePrecisionAndComesBack)
{
    eventseq::Coverage coverage;
    const eventseq::Scenario scenario = eventseq::unattended();
    const auto failure = eventseq::run(scenario, &coverage);
    ASSERT_FALSE(failure) << eventseq::report(scenario, *failure);
    EXPECT_EQ(coverage.dropsBeyondSinglePrecision, 1u);
}
