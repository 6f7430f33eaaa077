// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/slot_choice.h"

#include <algorithm>
#include <cstddef>

#include "records/shown_values.h"

namespace oskelin {

namespace {

// Works out which code, if any, the text of a list box stands for. ChoiceOf tries its readings in
// a fixed order and the first match wins; only its last search ignores case, by folding ASCII
// letters.
constexpr char FoldedLetter(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // Given both ends, std::equal finds texts of different lengths unequal without reading past
    // the shorter.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return FoldedLetter(x) == FoldedLetter(y); });
}

}  // namespace

std::string Folded(std::string_view text) {
    std::string folded(text);
    std::transform(folded.begin(), folded.end(), folded.begin(), FoldedLetter);
    return folded;
}

bool IsNoneText(std::string_view text) { return text == kNoneText || text == NoneText(); }

SlotChoice ChoiceOf(std::string_view text, int chosen, std::string_view shown, const NameTable& names) {
    using Kind = SlotChoice::Kind;
    if (IsNoneText(text)) {
        return {Kind::Empty};
    }
    const std::vector<std::string>& entries = names.Names();
    // Tried before the search by name, so that of two entries with the same name the picked one
    // counts.
    if (chosen >= 0 && static_cast<std::size_t>(chosen) < entries.size() &&
        text == entries[static_cast<std::size_t>(chosen)]) {
        return {Kind::Entry, names.FirstCode() + chosen};
    }
    if (text == shown) {
        return {Kind::AsRead};
    }
    const auto named = std::find_if(entries.begin(), entries.end(),
                                    [text](const std::string& name) { return SameIgnoringCase(name, text); });
    if (named != entries.end()) {
        // List positions start at 0 and codes at FirstCode: with a first code of 1, position 4 is
        // code 5.
        return {Kind::Entry, names.FirstCode() + static_cast<int>(named - entries.begin())};
    }
    return {Kind::NoEntry};
}

}  // namespace oskelin
