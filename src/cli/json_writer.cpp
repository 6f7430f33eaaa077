// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/json_writer.h"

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

void JsonWriter::String(std::string_view text) {
    out_ += '"';
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b == '"' || b == '\\') {
            out_ += '\\';
            out_ += text[i];
        } else if (b == '\n') {
            out_ += "\\n";
        } else if (b < 0x20 || b == 0x7F) {
            Escape(b);
        } else if (b == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
            Escape(static_cast<unsigned char>(text[++i]));  // U+0080 to U+009F
        } else {
            out_ += text[i];
        }
    }
    out_ += '"';
}

void JsonWriter::Escape(unsigned codePoint) {
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\u%04X", codePoint);
    out_ += escaped;
}

}  // namespace oskelin::dump
