#include "ui/pixels.h"

#include <QRect>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

// Readable failure messages for pixel rectangles (internal, so another test file may
// have its own).
static void PrintTo(const QRect& r, std::ostream* os)
{
    *os << "{" << r.x() << ", " << r.y() << ", " << r.width() << ", " << r.height() << "}";
}

namespace {

using ui::clippedToPixels;
using ui::pixelEdge;
using ui::toPixels;
using ui::TwipRect;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kFloatMax = static_cast<double>(3.4e38f);

std::string describe(const TwipRect& r)
{
    return "{" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.width) + ", "
           + std::to_string(r.height) + "}";
}

// A place on a pixel edge, at 15 twips a pixel, converts to exactly that edge.
TEST(Pixels, PixelEdgeRoundTrip)
{
    for (const int pixel : {0, 1, 27, 737, -5, -1, 100000}) {
        SCOPED_TRACE(pixel);
        EXPECT_EQ(pixelEdge(pixel * 15.0), pixel);
    }
}

// A twip coordinate goes to the nearest pixel edge, halves upward, on both sides of zero.
TEST(Pixels, PixelEdgeRoundsToNearest)
{
    const struct
    {
        double twips;
        int pixel;
    } cases[] = {
        {0.0, 0},      {7.4, 0},      {7.5, 1},          {14.9, 1},         {22.4, 1},   {22.5, 2},
        {-7.4, 0},     {-7.5, 0},     {-7.6, -1},        {-22.5, -1},       {-22.6, -2}, {400.0, 27},
        {4735.0, 316}, {3615.0, 241}, {999997.4, 66666}, {999997.5, 66667},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.twips);
        EXPECT_EQ(pixelEdge(c.twips), c.pixel);
    }
}

// Snapping stays in floating point: a place lands on the nearest pixel edge in twips,
// and one beyond any screen's reach passes through to be clipped, not converted.
TEST(Pixels, SnappedToPixelKeepsTheRoundingInTwips)
{
    const struct
    {
        double twips;
        double snapped;
    } cases[] = {
        {0.0, 0.0},    {7.4, 0.0},       {7.5, 15.0},  {22.5, 30.0},   {-7.5, 0.0},
        {-7.6, -15.0}, {4735.0, 4740.0}, {kInf, kInf}, {-kInf, -kInf},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.twips);
        EXPECT_EQ(ui::snappedToPixel(c.twips), c.snapped);
        if (std::isfinite(c.twips)) {
            EXPECT_EQ(ui::snappedToPixel(c.twips), pixelEdge(c.twips) * 15.0);
        }
    }
    EXPECT_TRUE(std::isnan(ui::snappedToPixel(kNaN)));
}

// The window's controls land on the pixels they are drawn at.
TEST(Pixels, ControlsToPixels)
{
    const struct
    {
        TwipRect twips;
        QRect pixels;
    } cases[] = {
        {{400, 360, 4335, 3255}, {27, 24, 289, 217}},
        {{5520, 6280, 375, 375}, {368, 419, 25, 25}},
        {{9960, 7920, 1095, 495}, {664, 528, 73, 33}},
        {{120, 0, 10935, 8415}, {8, 0, 729, 561}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(describe(c.twips));
        EXPECT_EQ(toPixels(c.twips), c.pixels);
    }
}

// Neighbours that share an edge in twips share it in pixels, even where the edge and
// the widths fall between pixels.
TEST(Pixels, SharedEdgeStaysShared)
{
    for (const double edge : {7.5, 22.4, 37.6, 4735.0, -7.5, 1e6 + 7.5}) {
        for (const double width : {7.5, 8.0, 22.5, 300.0}) {
            SCOPED_TRACE(std::to_string(edge) + " / " + std::to_string(width));
            const QRect left = toPixels({edge - width, 0, width, 15});
            const QRect right = toPixels({edge, 0, width, 15});
            EXPECT_EQ(left.x() + left.width(), right.x());
        }
    }
}

// Cutting to a clip: inside is unchanged, a rectangle across an edge is cut at the edge,
// and one with no area inside gives nothing.
TEST(Pixels, ClippedToPixels)
{
    const TwipRect clip{0, 0, 4335, 3255};
    const struct
    {
        TwipRect rect;
        std::optional<QRect> pixels;
    } cases[] = {
        {{375, 300, 150, 150}, QRect{25, 20, 10, 10}},       // inside
        {{0, 0, 4335, 3255}, QRect{0, 0, 289, 217}},         // the clip itself
        {{4260, 300, 150, 150}, QRect{284, 20, 5, 10}},      // across the right edge
        {{300, 3180, 150, 150}, QRect{20, 212, 10, 5}},      // across the bottom edge
        {{-75, -75, 150, 150}, QRect{0, 0, 5, 5}},           // across the top-left corner
        {{-1000, -1000, 9000, 9000}, QRect{0, 0, 289, 217}}, // covers the clip
        {{300, 3255, 150, 75}, std::nullopt},                // touches the bottom from below
        {{300, -75, 150, 75}, std::nullopt},                 // touches the top from above
        {{4335, 300, 150, 150}, std::nullopt},               // touches the right from outside
        {{-150, 300, 150, 150}, std::nullopt},               // touches the left from outside
        {{5000, 4000, 150, 150}, std::nullopt},              // far outside
        {{300, 300, 0, 150}, std::nullopt},                  // no width
        {{300, 300, 150, 0}, std::nullopt},                  // no height
        {{300, 300, -150, 150}, std::nullopt},               // negative width
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(describe(c.rect));
        EXPECT_EQ(clippedToPixels(c.rect, clip), c.pixels);
    }

    // An inside rectangle gives exactly its own pixels.
    const TwipRect inside{1234.5, 987.6, 333.3, 444.4};
    EXPECT_EQ(clippedToPixels(inside, clip), toPixels(inside));

    // A clip away from the origin cuts at its own edges.
    EXPECT_EQ(clippedToPixels({0, 100, 300, 300}, {120, 0, 10935, 8415}), (QRect{8, 7, 12, 20}));
}

// Unbounded positions (a droplet that drifts forever) and non-finite ones are cut in
// floating point first, so nothing out of an int's reach is ever converted.
TEST(Pixels, ClippedToPixelsWithHugeValues)
{
    const TwipRect clip{0, 0, 4335, 3255};
    const std::optional<QRect> whole = QRect{0, 0, 289, 217};
    const struct
    {
        TwipRect rect;
        std::optional<QRect> pixels;
    } cases[] = {
        {{1e9, 300, 150, 150}, std::nullopt},
        {{300, 1e9, 150, 150}, std::nullopt},
        {{-1e9, 300, 150, 150}, std::nullopt},
        {{300, -1e9, 150, 150}, std::nullopt},
        {{1e30, 300, 150, 150}, std::nullopt},
        {{300, 1e30, 150, 150}, std::nullopt},
        {{-1e30, -1e30, 150, 150}, std::nullopt},
        {{kFloatMax, 300, 150, 150}, std::nullopt},
        {{300, kFloatMax, 150, 150}, std::nullopt},
        {{-kFloatMax, 300, 150, 150}, std::nullopt},
        {{kFloatMax, kFloatMax, kFloatMax, kFloatMax}, std::nullopt},
        {{kInf, 300, 150, 150}, std::nullopt},
        {{300, kInf, 150, 150}, std::nullopt},
        {{-kInf, 300, 150, 150}, std::nullopt},
        {{300, -kInf, 150, 150}, std::nullopt},
        {{kNaN, 300, 150, 150}, std::nullopt},
        {{300, kNaN, 150, 150}, std::nullopt},
        {{kNaN, kNaN, 150, 150}, std::nullopt},
        {{300, 300, kNaN, 150}, std::nullopt},
        {{300, 300, 150, kNaN}, std::nullopt},
        {{-kInf, 300, kInf, 150}, std::nullopt}, // its right edge is not a number
        // Huge rectangles that reach across the clip are cut down to it.
        {{-1e30, -1e30, 2e30, 2e30}, whole},
        {{-kFloatMax, -kFloatMax, 2 * kFloatMax, 2 * kFloatMax}, whole},
        {{0, 0, kInf, kInf}, whole},
        {{-1e9, 300, 1e9 + 450, 150}, QRect{0, 20, 30, 10}},
        {{4260, -1e30, 1e30, 2e30}, QRect{284, 0, 5, 217}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(describe(c.rect));
        EXPECT_EQ(clippedToPixels(c.rect, clip), c.pixels);
    }
}

} // namespace
