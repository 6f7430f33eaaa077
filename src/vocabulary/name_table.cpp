// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocabulary/name_table.h"

namespace oskelin {

// Finds a name by its code's distance from the first code, after a range check that keeps the
// index inside the list Store has filled.
std::string UnknownCodeName(int code) { return "Unknown (code " + std::to_string(code) + ")"; }

std::string NameTable::NameOf(int code) const {
    if (!Holds(code)) {
        return UnknownCodeName(code);
    }
    // With firstCode_ 1, code 14 reads index 13.
    return names_[static_cast<std::size_t>(code - firstCode_)];
}

void NameTable::Store(const std::string_view* names, std::size_t count) { names_.assign(names, names + count); }

}  // namespace oskelin
