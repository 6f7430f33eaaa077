// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/number_text.h"

namespace oskelin {

std::optional<double> ParseNumber(const QString& text) { return ReadNumber(text.toStdString()); }

QString FormatNumber(double value) { return QString::fromStdString(NumberText(value)); }

std::optional<QString> StepUp(const QString& text, double limit) {
    const std::optional<double> value = ParseNumber(text);
    // Only the number before the step is compared, so a fraction can end above the limit: with
    // limit 10, "9.5" gives "10.5", while "10" gives nothing.
    if (!value || !(*value < limit)) {
        return std::nullopt;
    }
    return FormatNumber(*value + 1);
}

std::optional<QString> StepDown(const QString& text) {
    const std::optional<double> value = ParseNumber(text);
    // Tested before subtracting, so "0.5" becomes "-0.5", while zero and negative numbers give
    // nothing.
    if (!value || !(*value > 0)) {
        return std::nullopt;
    }
    return FormatNumber(*value - 1);
}

}  // namespace oskelin
