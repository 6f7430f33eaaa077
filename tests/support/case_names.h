// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace oskelin::testing {

// Parameterised cases are named from their values so that the names read well and stay the
// same from build to build. A test name holds only letters, digits and underscores, so the
// other characters of a typed text are spelt out.
inline std::string TextCaseName(std::string_view text) {
    if (text.empty()) {
        return "Empty";
    }
    std::string name;
    for (const char ch : text) {
        const bool plain = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9');
        switch (ch) {
            case ' ':
                name += "Space";
                break;
            case '-':
                name += "Minus";
                break;
            case '+':
                name += "Plus";
                break;
            case '.':
                name += "Dot";
                break;
            case ',':
                name += "Comma";
                break;
            default:
                name += plain ? std::string(1, ch) : "Char" + std::to_string(static_cast<unsigned char>(ch));
        }
    }
    return name;
}

// Several texts of one case, joined by underscores.
inline std::string TextsCaseName(std::initializer_list<std::string_view> texts) {
    std::string name;
    for (const std::string_view text : texts) {
        name += (name.empty() ? "" : "_") + TextCaseName(text);
    }
    return name;
}

// Bytes as upper-case hex digits, in file order.
inline std::string BytesCaseName(const std::vector<std::uint8_t>& bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string name = "Bytes";
    for (const std::uint8_t b : bytes) {
        name += kDigits[b >> 4];
        name += kDigits[b & 0x0F];
    }
    return name;
}

}  // namespace oskelin::testing
