#include "sim/decimal_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace sim {
namespace {

constexpr int kSignificantDigits = 15;

// Reads a signed whole number the way the flags need it; anything unreadable is 0,
// which is also what an empty tag means.
std::int32_t parseInt32(std::string_view text)
{
    std::int32_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc{} ? value : 0;
}

} // namespace

std::string formatDecimal(double value, std::string_view separator)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";

    // to_chars ignores the C locale, which the platform may have set to one with a comma.
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::scientific, kSignificantDigits - 1);
    const std::string_view scientific(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));

    const bool negative = scientific.front() == '-';
    const auto mantissaEnd = scientific.find('e');
    std::string digits;
    for (char c : scientific.substr(negative ? 1 : 0, mantissaEnd - (negative ? 1 : 0)))
        if (c != '.')
            digits += c;
    const int exponent = std::atoi(std::string(scientific.substr(mantissaEnd + 1)).c_str());

    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    if (digits == "0")
        return "0"; // also for -0.0, which must not read "-0"

    std::string text = negative ? "-" : "";
    if (exponent < 0) {
        text += '0';
        text += separator;
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += digits;
        return text;
    }
    const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integerDigits) {
        text += digits;
        text.append(integerDigits - digits.size(), '0');
        return text;
    }
    text += digits.substr(0, integerDigits);
    text += separator;
    text += digits.substr(integerDigits);
    return text;
}

double parseDecimal(std::string_view text, std::string_view separator)
{
    // from_chars wants a point: put one in the locale's separator's place, and stop at
    // a point that the formatter, writing another separator, would not have written.
    std::string normalized;
    normalized.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (!separator.empty() && text.substr(i, separator.size()) == separator) {
            normalized += '.';
            i += separator.size();
        } else if (text[i] == '.') {
            break;
        } else {
            normalized += text[i++];
        }
    }
    double value = 0.0;
    const auto result =
        std::from_chars(normalized.data(), normalized.data() + normalized.size(), value, std::chars_format::general);
    return result.ec == std::errc{} ? value : 0.0;
}

double truncateTowardZero(double x)
{
    return std::trunc(x);
}

std::string toggleFlag(std::string_view flag)
{
    return std::to_string(~parseInt32(flag));
}

bool flagIsOn(std::string_view flag)
{
    return parseInt32(flag) != 0;
}

} // namespace sim
