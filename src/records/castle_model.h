// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "format/castle_record.h"
#include "records/refusal.h"
#include "vocabulary/creatures.h"

// The castle editor's rules, free of widgets: what its garrison rows, its building panel and its
// type options show for a castle record, and what an Update writes of what they hold.
namespace oskelin {

// The building panel: 27 check boxes Bld(0) to Bld(26) and the mage guild's level box. Boxes 0 to
// 14 show bits of the building word, boxes 15 to 26 the six troop dwellings and their upgrades in
// the dwelling word.
inline constexpr int kBuildingBoxCount = 27;
using BuildingBoxes = std::array<bool, kBuildingBoxCount>;

// Box numbers the rules and the dwelling mapping refer to.
namespace building_box {
inline constexpr int kMage = 0;
inline constexpr int kTavern = 2;              // the castle type rules whether it may be built
inline constexpr int kFirstOwnBuilding = 12;   // caption follows the castle type
inline constexpr int kSecondOwnBuilding = 13;  // caption follows the castle type
inline constexpr int kTroop1 = 15;             // Troop 1 to Troop 6 are boxes 15 to 20
inline constexpr int kUpgrade2 = 21;           // the upgrades of dwellings 2 to 6 are boxes 21 to 25
inline constexpr int kSecondUpgrade6 = 26;     // dwelling 6 upgraded twice
}  // namespace building_box

// The building-word bit that box b (0 to 14) shows. The boxes do not follow the bit order:
// bits 8, 9, 10 go to boxes 9, 10, 8, bits 11 and 12 to boxes 12 and 11, and bit 14 has no box.
inline constexpr std::array<int, 15> kBuildingBitOfBox = {0, 1, 2, 3, 4, 5, 6, 7, 10, 8, 9, 12, 11, 13, 15};

// What the panel shows: which boxes are checked and the mage level text ("" without a guild).
struct BuildingView {
    BuildingBoxes Checked{};
    std::string MageLevelText;

    bool operator==(const BuildingView&) const = default;
};

// The boxes and level text for the words read from a castle. An upgrade bit checks its base
// box too, whatever the base bit says; bit 14 of the dwellings checks all three boxes of
// dwelling 6.
BuildingView ShowCastleBuildings(const CastleBuildings& buildings);

// The words to write, or nothing when the level does not fit. Each word starts from the one read,
// so bits without a box keep their stored value. A dwelling is stored by one bit only: the highest
// upgrade whose box is checked, else its base bit. The level text is read only while "Mage" is
// checked, and must round to 0 to 255.
std::optional<CastleBuildings> CollectCastleBuildings(const BuildingView& view, const CastleBuildings& read);

// What a castle type does to the panel: the captions of its two own buildings, and which of the
// rule-bound boxes (tavern and the six upgrades) it allows. A box it does not allow is cleared and
// disabled; an allowed one is enabled and keeps its check state.
inline constexpr std::array<int, 7> kTypeRuledBoxes = {
    building_box::kTavern,       building_box::kUpgrade2,     building_box::kUpgrade2 + 1,  building_box::kUpgrade2 + 2,
    building_box::kUpgrade2 + 3, building_box::kUpgrade2 + 4, building_box::kSecondUpgrade6};
struct CastleTypeRule {
    std::string_view FirstOwnBuilding;
    std::string_view SecondOwnBuilding;
    std::array<bool, kTypeRuledBoxes.size()> Allowed{};  // in the order of kTypeRuledBoxes
};

// The rule of a castle type code 0 to 5; nothing for any other code, which the panel takes as
// "no type selected" and leaves as it is.
std::optional<CastleTypeRule> CastleTypeRuleOf(int typeCode);

// Clears the boxes the type does not allow; a type without a rule leaves them as they are.
void ApplyCastleTypeRule(BuildingBoxes& boxes, std::optional<int> typeCode);

// What the editor reads of a castle record.
struct CastleRead {
    int TypeCode = 0;
    Garrison Slots{};
    std::array<std::uint8_t, kGarrisonSlots> StoredCodes{};  // every slot's creature byte, empty or not
    CastleBuildings Buildings;
};
CastleRead ReadCastle(const SavedGame& game, FileOffset castleRecord);

// One garrison row as the user leaves it: the creature box's text, the list position picked (-1
// for none) and the amount box's text.
struct GarrisonRowForm {
    std::string Type;
    int Chosen = -1;
    std::string Amount;

    bool operator==(const GarrisonRowForm&) const = default;
};

// Everything the castle editor shows: the garrison rows, the building panel and the selected type
// option (nothing when none is selected).
struct CastleForm {
    std::array<GarrisonRowForm, kGarrisonSlots> Garrison;
    BuildingView Buildings;
    std::optional<int> TypeCode;

    bool operator==(const CastleForm&) const = default;
};

// What the editor shows for a castle as read: a slot's amount as it is (a negative count too),
// "None" for a count of 0, else the creature's name, its entry picked when the table holds it
// ("Unknown (code N)" otherwise); the building panel after the type's rules; the type's option,
// or none for a code without one.
CastleForm ShowCastle(const CastleRead& read, const CreatureTable& creatures);

// The values an Update writes, in the castle record's order: type (only when an option is
// selected), garrison, buildings.
struct CastleWrite {
    std::optional<std::uint8_t> TypeCode;
    Garrison Slots{};
    CastleBuildings Buildings;
};

// The garrison row by row (amount a number, type and amount agreeing, the count fitting its word,
// no count left beside a stored creature the table lacks), then the mage level, then a creature
// text that names no entry. The type's rules apply to the panel first, as they do in the window.
Planned<CastleWrite> PlanCastle(const CastleRead& read, const CastleForm& form, const CreatureTable& creatures);

// Writes a plan in the record's order.
void WriteCastlePlan(SavedGame& game, FileOffset castleRecord, const CastleWrite& plan);

}  // namespace oskelin
