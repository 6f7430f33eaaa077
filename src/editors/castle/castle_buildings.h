// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "format/castle_record.h"
#include "vocabulary/buildings.h"

namespace oskelin {

// The building panel of the castle editor: 27 check boxes Bld(0) to Bld(26) and the mage
// guild's level box. Boxes 0 to 14 show bits of the building word, boxes 15 to 26 the six troop
// dwellings and their upgrades in the dwelling word. These functions hold the mapping between
// the two words and the boxes, and the rules that a castle type puts on the boxes; the window
// only binds them to its controls.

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
    QString MageLevelText;

    bool operator==(const BuildingView&) const = default;
};

// The boxes and level text for the words read from a castle. An upgrade bit checks its base
// box too, whatever the base bit says; bit 14 of the dwellings checks all three boxes of
// dwelling 6.
BuildingView ShowCastleBuildings(const CastleBuildings& buildings);

// The words to write, or the reason they cannot be written (Failure not empty). Each word
// starts from the one read at activation, so bits without a box keep their stored value.
// A dwelling is stored by one bit only: the highest upgrade whose box is checked, else its
// base bit. The level text is read only while "Mage" is checked, and must round to 0 to 255.
struct CollectedBuildings {
    QString Failure;
    CastleBuildings Buildings;
};
CollectedBuildings CollectCastleBuildings(const BuildingView& view, const CastleBuildings& read);
// The failure of a level text that does not fit, and the objectName of the level box, which takes
// the focus after it.
inline QString MageLevelError() {
    return QCoreApplication::translate("oskelin::CastleEditor", "Mage Level Error - Enter A Number From 0 To 255");
}
inline const QString kMageLevelBox = QStringLiteral("MageLevelTextBox");

// What a castle type does to the panel: the captions of its two own buildings, and which of
// the rule-bound boxes (tavern and the six upgrades) it allows. A box it does not allow is
// cleared and disabled; an allowed one is enabled and keeps its check state.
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

}  // namespace oskelin
