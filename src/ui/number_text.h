// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace oskelin {

// Number boxes hold text. A box's text is read as a decimal number with an optional sign and
// fraction ("12", "-5", "12.5", ".5", "+3."); blanks around it are allowed. Exponents,
// hexadecimal, "inf" and "nan" are not numbers, nor are empty text and a lone sign.
std::optional<double> ParseNumber(const QString& text);

// The shortest decimal text of a number, without an exponent ("13.5", "-4", "0.1").
QString FormatNumber(double value);

// The whole number nearest to the value, a half going to the even neighbour (12.5 -> 12,
// 13.5 -> 14). Given only when it lies within [low, high], so that it fits its field.
std::optional<std::int64_t> RoundToField(double value, std::int64_t low, std::int64_t high);

// The box's text after a spin arrow, or nothing when the arrow changes nothing: the up arrow
// adds 1 while the number is below `limit`, the down arrow subtracts 1 while it is above 0.
// Text that holds no number is left alone.
std::optional<QString> StepUp(const QString& text, double limit);
std::optional<QString> StepDown(const QString& text);

}  // namespace oskelin
