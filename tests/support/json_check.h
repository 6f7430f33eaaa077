// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Checks of what a program prints, shared by the tests and the fuzz targets: plain C++.

#include <cctype>
#include <cstddef>
#include <string>

namespace oskelin::testing {

// A strict check that a text is exactly one JSON value (RFC 8259, with whole numbers only, as the
// dump writes them), so that a missing comma, a stray bracket or an unescaped character in any
// output fails the test.
class JsonChecker {
public:
    explicit JsonChecker(const std::string& text) : s_(text) {}

    bool Valid() {
        Space();
        if (!Value()) {
            return false;
        }
        Space();
        return i_ == s_.size();
    }

private:
    bool Value() {
        if (i_ >= s_.size()) {
            return false;
        }
        switch (s_[i_]) {
            case '{':
                return Composite('}', true);
            case '[':
                return Composite(']', false);
            case '"':
                return String();
            case 't':
                return Word("true");
            case 'f':
                return Word("false");
            case 'n':
                return Word("null");
            default:
                return Number();
        }
    }
    bool Composite(char close, bool object) {
        ++i_;
        Space();
        if (Peek(close)) {
            ++i_;
            return true;
        }
        for (;;) {
            Space();
            if (object) {
                if (!String()) {
                    return false;
                }
                Space();
                if (!Peek(':')) {
                    return false;
                }
                ++i_;
                Space();
            }
            if (!Value()) {
                return false;
            }
            Space();
            if (Peek(',')) {
                ++i_;
                continue;
            }
            if (Peek(close)) {
                ++i_;
                return true;
            }
            return false;
        }
    }
    bool String() {
        if (!Peek('"')) {
            return false;
        }
        for (++i_; i_ < s_.size(); ++i_) {
            const auto c = static_cast<unsigned char>(s_[i_]);
            if (c == '"') {
                ++i_;
                return true;
            }
            if (c < 0x20) {
                return false;
            }
            if (c == '\\') {
                ++i_;
                if (i_ >= s_.size()) {
                    return false;
                }
                const char e = s_[i_];
                if (e == 'u') {
                    for (int k = 0; k < 4; ++k) {
                        if (++i_ >= s_.size() || !std::isxdigit(static_cast<unsigned char>(s_[i_]))) {
                            return false;
                        }
                    }
                } else if (std::string("\"\\/bfnrt").find(e) == std::string::npos) {
                    return false;
                }
            }
        }
        return false;
    }
    bool Number() {
        const std::size_t start = i_;
        if (Peek('-')) {
            ++i_;
        }
        if (i_ >= s_.size() || !std::isdigit(static_cast<unsigned char>(s_[i_]))) {
            return false;
        }
        if (s_[i_] == '0' && i_ + 1 < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_ + 1]))) {
            return false;  // no leading zeros
        }
        while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) {
            ++i_;
        }
        return i_ > start;
    }
    bool Word(const char* word) {
        const std::string w(word);
        if (s_.compare(i_, w.size(), w) != 0) {
            return false;
        }
        i_ += w.size();
        return true;
    }
    bool Peek(char c) const { return i_ < s_.size() && s_[i_] == c; }
    void Space() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\n' || s_[i_] == '\r' || s_[i_] == '\t')) {
            ++i_;
        }
    }

    const std::string& s_;
    std::size_t i_ = 0;
};

inline bool IsJson(const std::string& text) { return JsonChecker(text).Valid(); }

// Every byte value a UTF-8 text may hold in its place: a lead byte followed by the right number
// of continuation bytes, nothing else above 0x7F.
inline bool IsUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        const int more = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
        if (more < 0 || i + static_cast<std::size_t>(more) >= text.size()) {
            return false;
        }
        for (int k = 1; k <= more; ++k) {
            if ((static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += static_cast<std::size_t>(more) + 1;
    }
    return true;
}

}  // namespace oskelin::testing
