// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocabulary/buildings.h"

#include <array>

namespace oskelin {

namespace {

// Names a castle's buildings by their bit number. Bits 11 and 13 depend on the castle type and are
// looked up in a table of pairs; the others come from one common list. BuildingName always gives
// some text, falling back to one that holds the bit number.
constexpr int kFirstOwnBit = 11;
constexpr int kSecondOwnBit = 13;

// By bit; the own buildings (11 and 13) and the unknown bit 14 are empty here.
constexpr std::array<std::string_view, kBuildingBits> kCommonBuildings = {
    "Mage",    "TGuild",  "Tavern",   "Shipyard", "Well", "Town", "Castle", "Statue",
    "LTurret", "RTurret", "MktPlace", "",         "Moat", "",     "",       "Captain"};

// By castle type code: Knight, Barbarian, Sorceress, Warlock, Wizard, Necromancer.
constexpr std::array<OwnBuildings, 6> kOwnBuildings = {{
    {"Farm", "Fortifications"},
    {"Garbage Heap", "Coliseum"},
    {"Crystal Garden", "Rainbow"},
    {"Waterfall", "Dungeon"},
    {"Orchard", "Library"},
    {"Skull Pie", "Storm"},
}};

}  // namespace

// The code indexes the table directly, so anything outside 0 to 5 gives no value.
std::optional<OwnBuildings> OwnBuildingsOf(int castleType) {
    if (castleType < 0 || castleType >= static_cast<int>(kOwnBuildings.size())) {
        return std::nullopt;
    }
    return kOwnBuildings[static_cast<std::size_t>(castleType)];
}

std::string BuildingName(int bit, int castleType) {
    if (bit == kFirstOwnBit || bit == kSecondOwnBit) {
        // An unknown castle type gets the typeless pair; with type 3, bit 11 gives "Waterfall" and
        // bit 13 "Dungeon".
        const OwnBuildings own = OwnBuildingsOf(castleType).value_or(kOwnBuildingsWithoutType);
        return std::string(bit == kFirstOwnBit ? own.First : own.Second);
    }
    // The range is tested before the lookup. Bit 14 is in range but empty, so it falls through to
    // "Unknown (bit 14)".
    if (bit >= 0 && bit < kBuildingBits && !kCommonBuildings[static_cast<std::size_t>(bit)].empty()) {
        return std::string(kCommonBuildings[static_cast<std::size_t>(bit)]);
    }
    return "Unknown (bit " + std::to_string(bit) + ")";
}

}  // namespace oskelin
