// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/number_text.h"

#include <QRegularExpression>
#include <charconv>
#include <cmath>

namespace oskelin {

std::optional<double> ParseNumber(const QString& text) {
    // Possessive quantifiers: a long run of digits followed by a stray character is refused in
    // one pass instead of backtracking through every split of the digits.
    static const QRegularExpression kDecimal(QStringLiteral(R"(^\s*+[+-]?+(?:\d++(?:\.\d*+)?+|\.\d++)\s*+$)"));
    if (!kDecimal.match(text).hasMatch()) {
        return std::nullopt;
    }
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

QString FormatNumber(double value) {
    if (value == 0.0) {
        return QStringLiteral("0");  // no "-0"
    }
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (result.ec != std::errc()) {
        return QString::number(value, 'g', 17);
    }
    return QString::fromLatin1(buffer, static_cast<qsizetype>(result.ptr - buffer));
}

std::optional<std::int64_t> RoundToField(double value, std::int64_t low, std::int64_t high) {
    // std::nearbyint rounds in the default mode, to nearest with ties to even.
    const double whole = std::nearbyint(value);
    if (!(whole >= static_cast<double>(low) && whole <= static_cast<double>(high))) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(whole);
}

std::optional<QString> StepUp(const QString& text, double limit) {
    const std::optional<double> value = ParseNumber(text);
    if (!value || !(*value < limit)) {
        return std::nullopt;
    }
    return FormatNumber(*value + 1);
}

std::optional<QString> StepDown(const QString& text) {
    const std::optional<double> value = ParseNumber(text);
    if (!value || !(*value > 0)) {
        return std::nullopt;
    }
    return FormatNumber(*value - 1);
}

}  // namespace oskelin
