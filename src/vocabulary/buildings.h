// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace oskelin {

// The names of the buildings a castle's building word holds, one per bit, as the castle editor
// captions its check boxes. Bits 11 and 13 are the castle type's own two buildings; bit 14 is no
// building the program knows.
inline constexpr int kBuildingBits = 16;

struct OwnBuildings {
    std::string_view First;   // bit 11
    std::string_view Second;  // bit 13
};

// The own buildings of a castle type code 0 to 5; nothing for any other code.
std::optional<OwnBuildings> OwnBuildingsOf(int castleType);

// What bits 11 and 13 are called before a castle type is known, and a type code that names none.
inline constexpr int kNoCastleType = -1;
inline constexpr OwnBuildings kOwnBuildingsWithoutType = {"Garbage Heap", "Fortifications"};

// The name of a building bit (0 to 15) in a castle of the given type; bits 11 and 13 take the
// names of kOwnBuildingsWithoutType for a type outside the table. Bit 14 and any bit outside the
// word give a placeholder such as "Unknown (bit 14)".
std::string BuildingName(int bit, int castleType);

}  // namespace oskelin
