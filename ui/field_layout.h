#pragma once

#include "sim/controls.h"
#include "ui/classic_colours.h"

#include <QRgb>
#include <array>
#include <cstddef>
#include <cstdint>

namespace ui {

/// The arrays of Frame1's children; theDrop is an array of one.
enum class FieldArray : std::uint8_t { tier, range, theDrop, Float };

/// One child of Frame1: a member of one of its arrays.
struct FieldChild
{
    FieldArray array{};
    std::uint8_t index = 0;
};

inline constexpr std::size_t kFieldChildCount = sim::kTierCount + sim::kRangeCount + 1 + sim::kFloatCount;

/// Frame1's children in stored order, which only the screen cares about: each is
/// drawn above every one that follows it. Where they stand is the model's business.
inline constexpr std::array<FieldChild, kFieldChildCount> kFieldStoredOrder{{
    {FieldArray::tier, 9},   {FieldArray::Float, 16}, {FieldArray::Float, 15}, {FieldArray::Float, 14},
    {FieldArray::Float, 13}, {FieldArray::Float, 12}, {FieldArray::Float, 11}, {FieldArray::Float, 10},
    {FieldArray::Float, 9},  {FieldArray::Float, 8},  {FieldArray::Float, 7},  {FieldArray::Float, 6},
    {FieldArray::Float, 5},  {FieldArray::Float, 4},  {FieldArray::Float, 3},  {FieldArray::Float, 2},
    {FieldArray::Float, 1},  {FieldArray::Float, 0},  {FieldArray::range, 7},  {FieldArray::range, 6},
    {FieldArray::tier, 8},   {FieldArray::tier, 7},   {FieldArray::tier, 3},   {FieldArray::theDrop, 0},
    {FieldArray::tier, 6},   {FieldArray::tier, 5},   {FieldArray::tier, 4},   {FieldArray::tier, 10},
    {FieldArray::tier, 2},   {FieldArray::tier, 1},   {FieldArray::tier, 0},   {FieldArray::range, 5},
    {FieldArray::range, 4},  {FieldArray::range, 3},  {FieldArray::range, 2},  {FieldArray::range, 1},
    {FieldArray::range, 0},
}};

/// How many members an array has.
constexpr std::size_t memberCount(FieldArray array)
{
    switch (array) {
    case FieldArray::tier: return sim::kTierCount;
    case FieldArray::range: return sim::kRangeCount;
    case FieldArray::theDrop: return 1;
    case FieldArray::Float: return sim::kFloatCount;
    }
    return 0;
}

// Every child is stored exactly once: a slip in the table would otherwise show only as
// a line or a particle that is never drawn.
static_assert([] {
    for (const FieldArray array : {FieldArray::tier, FieldArray::range, FieldArray::theDrop, FieldArray::Float}) {
        for (std::size_t i = 0; i < memberCount(array); ++i) {
            int seen = 0;
            for (const FieldChild& child : kFieldStoredOrder)
                seen += child.array == array && child.index == i;
            if (seen != 1)
                return false;
        }
    }
    return true;
}());

/// The grid's BorderColor.
inline constexpr QRgb kGridColour = qRgb(128, 64, 0);
/// theDrop's FillColor, a system colour that follows the colour scheme (FieldView
/// draws the droplet in the text colour where this one hardly shows on the field).
inline constexpr SystemColour kDropColour = SystemColour::WindowBackground;
/// The mist's FillColor.
inline constexpr QRgb kMistColour = qRgb(255, 255, 255);

} // namespace ui
