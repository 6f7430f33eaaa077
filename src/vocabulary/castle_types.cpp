// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocabulary/castle_types.h"

#include <array>

namespace oskelin {

// Passes the six names to NameTable in code order from 0, so NameOf can index by code and gives
// UnknownCodeName for any code outside 0 to 5.
CastleTypeTable::CastleTypeTable() : NameTable(0) {
    static constexpr std::array<std::string_view, CastleTypeTable::kSize> kCastleTypes = {
        "Knight",       // 0
        "Barbarian",    // 1
        "Sorceress",    // 2
        "Warlock",      // 3
        "Wizard",       // 4
        "Necromancer",  // 5
    };
    Store(kCastleTypes.data(), kCastleTypes.size());
}

}  // namespace oskelin
