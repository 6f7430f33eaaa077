// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/json_writer.h"

#include <array>
#include <charconv>
#include <cstdio>

namespace oskelin::dump {

void JsonWriter::Key(std::string_view key) {
    Separate();
    String(key);
    out_ += ": ";
    afterKey_ = true;
}

void JsonWriter::Value(std::int64_t number) {
    Separate();
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    out_.append(digits, end);
}

void JsonWriter::Value(bool flag) {
    Separate();
    out_ += flag ? "true" : "false";
}

void JsonWriter::Value(std::string_view text) {
    Separate();
    String(text);
}

void JsonWriter::Null() {
    Separate();
    out_ += "null";
}

void JsonWriter::Open(char bracket, bool oneLine) {
    Separate();
    out_ += bracket;
    // An object inside a one-line object stays on that line too.
    levels_.push_back({oneLine || (!levels_.empty() && levels_.back().OneLine), true});
}

void JsonWriter::Close(char bracket) {
    const Level level = levels_.back();
    levels_.pop_back();
    if (!level.Empty && !level.OneLine) {
        Newline();
    }
    out_ += bracket;
}

// Before a key, or a value that is not a key's: a comma after the previous item, then a new line
// (or a blank on a one-line object).
void JsonWriter::Separate() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (levels_.empty()) {
        return;
    }
    Level& level = levels_.back();
    if (!level.Empty) {
        out_ += ',';
    }
    if (level.OneLine) {
        if (!level.Empty) {
            out_ += ' ';
        }
    } else {
        Newline();
    }
    level.Empty = false;
}

void JsonWriter::Newline() {
    out_ += '\n';
    out_.append(2 * levels_.size(), ' ');
}

namespace {

// The bytes a string cannot hold as they are, or may not: quote, backslash, the C0 controls, DEL,
// and 0xC2, the first byte of the C1 controls U+0080 to U+009F in UTF-8.
constexpr std::array<bool, 256> kNotPlain = [] {
    std::array<bool, 256> table{};
    for (std::size_t b = 0; b < 0x20; ++b) {
        table[b] = true;
    }
    table['"'] = table['\\'] = table[0x7F] = table[0xC2] = true;
    return table;
}();

}  // namespace

// Runs of plain bytes are copied whole; only the rest is looked at one by one.
void JsonWriter::String(std::string_view text) {
    out_ += '"';
    std::size_t plainFrom = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (!kNotPlain[b]) {
            continue;
        }
        const bool c1 = b == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0;
        if (b == 0xC2 && !c1) {
            continue;  // a character from U+00A0 on
        }
        out_.append(text.data() + plainFrom, i - plainFrom);
        if (b == '"' || b == '\\') {
            out_ += '\\';
            out_ += text[i];
        } else if (b == '\n') {
            out_ += "\\n";
        } else if (c1) {
            Escape(static_cast<unsigned char>(text[++i]));
        } else {
            Escape(b);
        }
        plainFrom = i + 1;
    }
    out_.append(text.data() + plainFrom, text.size() - plainFrom);
    out_ += '"';
}

void JsonWriter::Escape(unsigned codePoint) {
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\u%04X", codePoint);
    out_ += escaped;
}

}  // namespace oskelin::dump
