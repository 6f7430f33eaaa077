// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the number boxes' text, where every typed character goes. Each input is
// taken as UTF-8 text typed into a box; the target parses it, compares the number with the
// ranges of the file's fields, rounds it, writes it back as text and steps it with the spin
// arrows, and checks what must hold for any text:
// - plain ASCII text is a number exactly when it is a decimal with an optional sign and
//   fraction between blanks, and then has the value the C library reads from it;
// - a number is finite, and the text written back for it reads back as the same number;
// - a number inside a field's range rounds to a whole number inside it; a rounded number lies
//   within one half of the typed one, and a half goes to the even neighbour;
// - a spin arrow adds or takes one only where its limit allows it.
// The first eight bytes, as a double, are also written back and read again.

#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "ui/number_text.h"

namespace {

using namespace oskelin;

void Require(bool holds, const char* what, const QString& text) {
    if (!holds) {
        std::fprintf(stderr, "number_text_fuzz: %s: \"%s\"\n", what, text.toUtf8().constData());
        std::abort();
    }
}

bool IsAsciiBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r'; }

// The grammar of a number box, written out by hand for ASCII text: blanks, an optional sign,
// digits with an optional fraction (or a fraction alone), blanks. Gives the C library's value.
std::optional<double> Reference(const QString& text) {
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && IsAsciiBlank(text[first])) ++first;
    while (end > first && IsAsciiBlank(text[end - 1])) --end;
    qsizetype at = first;
    if (at < end && (text[at] == u'+' || text[at] == u'-')) ++at;
    qsizetype whole = 0;
    while (at < end && text[at].isDigit()) ++at, ++whole;
    qsizetype fraction = 0;
    if (at < end && text[at] == u'.') {
        ++at;
        while (at < end && text[at].isDigit()) ++at, ++fraction;
    }
    if (at != end || (whole == 0 && fraction == 0)) {
        return std::nullopt;
    }
    const std::string number = text.mid(first, end - first).toStdString();
    const double value = std::strtod(number.c_str(), nullptr);
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

bool IsAscii(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() > 0x7F) return false;
    }
    return true;
}

struct Field {
    std::int64_t Low;
    std::int64_t High;
};

// The ranges the editors' fields use: a byte, a word, a resource, the three bytes of a dword
// that count, a full dword.
constexpr Field kFields[] = {{0, 255}, {-32768, 32767}, {0, 32767}, {0, 16777215}, {0, 2147483647}};

void CheckNumber(double value, const QString& text) {
    Require(std::isfinite(value), "a number is not finite", text);
    const QString shown = FormatNumber(value);
    Require(!shown.contains(u'e') && !shown.contains(u'E'), "a number was written with an exponent", text);
    const std::optional<double> again = ParseNumber(shown);
    Require(again.has_value() && *again == value, "a number does not read back from its own text", text);

    for (const Field& field : kFields) {
        const bool inside = value >= static_cast<double>(field.Low) && value <= static_cast<double>(field.High);
        const std::optional<std::int64_t> rounded = RoundToField(value, field.Low, field.High);
        if (inside) {
            Require(rounded.has_value(), "a number inside the range does not round into it", text);
        }
        if (rounded) {
            Require(*rounded >= field.Low && *rounded <= field.High, "a rounded number left its range", text);
            const double off = std::fabs(static_cast<double>(*rounded) - value);
            Require(off <= 0.5, "a number rounded to a far whole number", text);
            if (off == 0.5) {
                Require(*rounded % 2 == 0, "a half did not go to the even neighbour", text);
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<double> value = ParseNumber(text);
    if (IsAscii(text)) {
        const std::optional<double> expected = Reference(text);
        Require(value.has_value() == expected.has_value(), "the box and the grammar disagree on a number", text);
        if (value) {
            Require(*value == *expected, "the box reads another value than the C library", text);
        }
    }
    if (value) {
        CheckNumber(*value, text);
        for (const double limit : {0.0, 255.0, 32767.0}) {
            const std::optional<QString> up = StepUp(text, limit);
            Require(up.has_value() == (*value < limit), "the up arrow ignored its limit", text);
            if (up) {
                Require(ParseNumber(*up) == *value + 1, "the up arrow did not add one", text);
            }
        }
        const std::optional<QString> down = StepDown(text);
        Require(down.has_value() == (*value > 0), "the down arrow went below 0", text);
        if (down) {
            Require(ParseNumber(*down) == *value - 1, "the down arrow did not take one", text);
        }
    } else {
        Require(!StepUp(text, 1e9) && !StepDown(text), "a spin arrow changed text that holds no number", text);
    }

    if (size >= sizeof(double)) {
        double bits = 0;
        std::memcpy(&bits, data, sizeof bits);
        if (std::isfinite(bits)) {
            const QString shown = FormatNumber(bits);
            const std::optional<double> again = ParseNumber(shown);
            Require(again.has_value() && *again == bits, "a double does not read back from its own text", shown);
        }
    }
    return 0;
}
