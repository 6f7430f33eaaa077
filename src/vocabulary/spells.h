// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocabulary/name_table.h"

namespace oskelin {

// The 17 adventure spells by non-combat spell code, 0 to 16; a hero record holds one flag
// byte per code.
class NonCombatSpellTable : public NameTable {
public:
    static constexpr int kSize = 17;
    NonCombatSpellTable();
};

// The 48 battle spells by combat spell code, 0 to 47; a hero record holds one flag byte per
// code.
class CombatSpellTable : public NameTable {
public:
    static constexpr int kSize = 48;
    // The summoning spells, codes 43 to 46, whose names are the longest of the table.
    static constexpr int kFirstSummoning = 43;
    static constexpr int kLastSummoning = 46;
    CombatSpellTable();
};

}  // namespace oskelin
