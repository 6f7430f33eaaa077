// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Number boxes hold text: the rule that reads it, for the editors' models and the windows alike.
namespace oskelin {

// A box's text read as a decimal number with an optional sign and fraction ("12", "-5", "12.5",
// ".5", "+3."); blanks (space, tab, line breaks) around it are allowed. Exponents, hexadecimal,
// "inf" and "nan" are not numbers, nor are empty text, a lone sign and any other character. A
// number too large for a double is none either; one too small to tell from 0 reads as 0.
std::optional<double> ReadNumber(std::string_view text);

// The shortest decimal text of a number, without an exponent ("13.5", "-4", "0.1").
std::string NumberText(double value);

// The whole number nearest to the value, a half going to the even neighbour (12.5 -> 12,
// 13.5 -> 14). Given only when it lies within [low, high], so that it fits its field.
std::optional<std::int64_t> RoundToField(double value, std::int64_t low, std::int64_t high);

}  // namespace oskelin
