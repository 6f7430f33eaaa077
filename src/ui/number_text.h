// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "records/number_text.h"

namespace oskelin {

// Number boxes hold text, read by the rule of records/number_text.h (ReadNumber): a decimal
// number with an optional sign and fraction, blanks around it allowed.
std::optional<double> ParseNumber(const QString& text);

// The shortest decimal text of a number, without an exponent ("13.5", "-4", "0.1").
QString FormatNumber(double value);

// RoundToField, for the boxes' numbers, comes with the rule above (records/number_text.h).

// The box's text after a spin arrow, or nothing when the arrow changes nothing: the up arrow
// adds 1 while the number is below `limit`, the down arrow subtracts 1 while it is above 0.
// Text that holds no number is left alone.
std::optional<QString> StepUp(const QString& text, double limit);
std::optional<QString> StepDown(const QString& text);

}  // namespace oskelin
