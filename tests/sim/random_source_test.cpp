#include "scripted_random.h"
#include "sim/random_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using sim::FixedSequenceRandom;
using simtest::ScriptedRandom;

constexpr double kTwoTo24 = 16777216.0;

// Every draw lies in [0, 1) on the 2^-24 grid, and the draws spread over the range.
TEST(FixedSequenceRandom, DrawsAreOnTheGridBelowOne)
{
    FixedSequenceRandom random;
    constexpr int kDraws = 1'000'000;
    float lowest = 1.0f;
    float highest = 0.0f;
    double sum = 0.0;
    int offGrid = 0;
    int outOfRange = 0;
    for (int i = 0; i < kDraws; ++i) {
        const float r = random.next();
        if (!(r >= 0.0f && r < 1.0f))
            ++outOfRange;
        const double scaled = static_cast<double>(r) * kTwoTo24;
        if (scaled != std::floor(scaled))
            ++offGrid;
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
        sum += r;
    }
    EXPECT_EQ(outOfRange, 0);
    EXPECT_EQ(offGrid, 0);
    // The sequence is fixed, so these bounds are not a matter of luck: they catch a
    // draw that uses too few bits or only part of the range.
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
    EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
}

// Every run starts from the same state, so two fresh sources give the same sequence,
// and that sequence is not a constant.
TEST(FixedSequenceRandom, SameSequenceEveryRun)
{
    FixedSequenceRandom first;
    FixedSequenceRandom second;
    std::vector<float> firstDraws;
    for (int i = 0; i < 1000; ++i) {
        firstDraws.push_back(first.next());
        ASSERT_EQ(second.next(), firstDraws.back()) << "draw " << i;
    }
    int repeats = 0;
    for (std::size_t i = 1; i < firstDraws.size(); ++i)
        repeats += firstDraws[i] == firstDraws[i - 1];
    EXPECT_LT(repeats, 5);
}

// A script plays back in order; each draw is counted, and a draw past the end gives 0
// and is counted as an overrun.
TEST(ScriptedRandom, PlaysBackThenCountsOverruns)
{
    ScriptedRandom random({0.25f, 0.0f, 0.75f});
    EXPECT_EQ(random.drawsTaken(), 0u);
    EXPECT_EQ(random.next(), 0.25f);
    EXPECT_EQ(random.next(), 0.0f);
    EXPECT_EQ(random.next(), 0.75f);
    EXPECT_EQ(random.drawsTaken(), 3u);
    EXPECT_EQ(random.overruns(), 0u);

    EXPECT_EQ(random.next(), 0.0f);
    EXPECT_EQ(random.next(), 0.0f);
    EXPECT_EQ(random.drawsTaken(), 3u);
    EXPECT_EQ(random.overruns(), 2u);

    // Appending lengthens the script; play resumes where it stopped.
    random.append(0.5f);
    EXPECT_EQ(random.next(), 0.5f);
    EXPECT_EQ(random.drawsTaken(), 4u);
    EXPECT_EQ(random.overruns(), 2u);
}

// An empty script overruns on its first draw.
TEST(ScriptedRandom, EmptyScriptOverrunsAtOnce)
{
    ScriptedRandom random;
    EXPECT_EQ(random.next(), 0.0f);
    EXPECT_EQ(random.drawsTaken(), 0u);
    EXPECT_EQ(random.overruns(), 1u);
}

} // namespace
