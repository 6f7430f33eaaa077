// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace oskelin::dump {

// Writes one JSON value into a string as its parts are named, in the dump's layout: two spaces of
// indent per level, ": " after a key, and objects of plain values on one line. Strings must be
// UTF-8; quotes, backslashes and every control character (C0, DEL and C1) are escaped, so that
// nothing in a name can move a terminal's cursor when the JSON is shown.
//
// Hand-made rather than a JSON library's writer, because the layout is part of the dump's stable
// output: a library writes either every member on its own line or all on one, escapes some
// control characters by their short forms (\t) with lower-case digits, and leaves DEL and C1 as
// they are.
class JsonWriter {
public:
    explicit JsonWriter(std::string& out) : out_(out) {}

    // `oneLine` keeps the object's members on its own line, separated by ", ".
    void BeginObject(bool oneLine = false) { Open('{', oneLine); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('[', false); }
    void EndArray() { Close(']'); }

    void Key(std::string_view key);
    void Value(std::int64_t number);
    void Value(bool flag);
    void Value(std::string_view text);
    void Null();

    template <typename T>
    void Field(std::string_view key, const T& value) {
        Key(key);
        if constexpr (std::is_same_v<T, bool>) {
            Value(value);
        } else if constexpr (std::is_integral_v<T>) {
            Value(static_cast<std::int64_t>(value));
        } else {
            Value(std::string_view(value));
        }
    }

    // Ends the text with a line break, once the outermost value is closed.
    void Finish() { out_ += '\n'; }

private:
    struct Level {
        bool OneLine = false;
        bool Empty = true;
    };

    void Open(char bracket, bool oneLine);
    void Close(char bracket);
    void Separate();
    void Newline();
    void String(std::string_view text);
    void Escape(unsigned codePoint);

    std::string& out_;
    std::vector<Level> levels_;
    bool afterKey_ = false;
};

}  // namespace oskelin::dump
