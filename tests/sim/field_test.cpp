#include "sim/controls.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The grid is the scale the student times against and the spray's placement bounds,
// so every end of every line matters.
TEST(StoredField, GridLines)
{
    const sim::Form1State s = sim::storedState();
    for (std::size_t k = 0; k < sim::kTierCount; ++k) {
        SCOPED_TRACE("tier " + std::to_string(k));
        const sim::Line& l = s.tier[k];
        const float x = 360.0f * static_cast<float>(k + 1);
        EXPECT_EQ(l.X1, x);
        EXPECT_EQ(l.X2, x);
        EXPECT_EQ(l.Y1, 0.0f);
        EXPECT_EQ(l.Y2, 3240.0f); // 15 twips short of the field's bottom edge
    }
    for (std::size_t k = 0; k < sim::kRangeCount; ++k) {
        SCOPED_TRACE("range " + std::to_string(k));
        const sim::Line& l = s.range[k];
        const float y = 360.0f * static_cast<float>(k + 1);
        EXPECT_EQ(l.Y1, y);
        EXPECT_EQ(l.Y2, y);
        EXPECT_EQ(l.X1, 0.0f);
        EXPECT_EQ(l.X2, 4440.0f); // past the right edge, where the frame cuts it
    }
    // The bounds a spray reads.
    EXPECT_EQ(s.tier[1].X1, 720.0f);
    EXPECT_EQ(s.tier[2].X1, 1080.0f);
    EXPECT_EQ(s.tier[8].X1, 3240.0f);
    EXPECT_EQ(s.range[1].Y1, 720.0f);
    EXPECT_EQ(s.range[2].Y1, 1080.0f);
    EXPECT_EQ(s.range[5].Y1, 2160.0f);
    EXPECT_EQ(s.range[6].Y1, 2520.0f);
}

// The droplet and the mist start hidden; the droplet's fall step reads "0" and the
// particles carry no tag at all.
TEST(StoredField, DropletAndMist)
{
    const sim::Form1State s = sim::storedState();
    EXPECT_EQ(s.theDrop.Left, 2040.0f);
    EXPECT_EQ(s.theDrop.Top, 1680.0f);
    EXPECT_EQ(s.theDrop.Width, 75.0f);
    EXPECT_EQ(s.theDrop.Height, 75.0f);
    EXPECT_FALSE(s.theDrop.Visible);
    EXPECT_EQ(s.theDrop.Tag, "0");

    struct Place
    {
        float left, top;
    };
    const Place places[sim::kFloatCount] = {
        {480, 2640}, {120, 2640}, {840, 2280}, {480, 2280}, {120, 2280}, {480, 1920},
        {120, 1920}, {840, 2640}, {120, 1560}, {480, 1200}, {120, 1200}, {840, 840},
        {480, 840},  {120, 840},  {840, 480},  {480, 480},  {120, 480},
    };
    for (std::size_t i = 0; i < sim::kFloatCount; ++i) {
        SCOPED_TRACE("Float " + std::to_string(i));
        const sim::Shape& p = s.Float[i];
        EXPECT_EQ(p.Left, places[i].left);
        EXPECT_EQ(p.Top, places[i].top);
        EXPECT_EQ(p.Width, 135.0f);
        EXPECT_EQ(p.Height, 135.0f);
        EXPECT_FALSE(p.Visible);
        EXPECT_EQ(p.Tag, "");
    }
}

} // namespace
