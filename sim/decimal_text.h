#pragma once

#include <string>
#include <string_view>

namespace sim {

/// Numbers that the handlers keep in texts and tags travel as decimal text: rounded
/// to 15 significant digits, trailing zeros and a bare separator dropped, "0" for
/// zero, no exponent and no grouping. The separator is the user's locale's, passed in
/// so that the model never asks the platform for it.
std::string formatDecimal(double value, std::string_view separator = ".");

/// The reading that matches formatDecimal. Only text the program wrote itself is ever
/// read, so a text that does not start with a number simply reads as 0; like any
/// lenient reader it takes the longest leading number and ignores what follows.
double parseDecimal(std::string_view text, std::string_view separator = ".");

/// Whole part of x, cut toward zero.
double truncateTowardZero(double x);

/// A button's on/off flag: "0" off, "-1" on. Toggling complements its 32-bit value,
/// so "0" becomes "-1" and back; any other whole number also toggles bitwise.
std::string toggleFlag(std::string_view flag);

/// A flag read as a truth value: any non-zero whole number is on.
bool flagIsOn(std::string_view flag);

} // namespace sim
