// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/castle/castle_buildings.h"

#include "format/castle_flags.h"
#include "ui/number_text.h"
#include "vocabulary/castle_types.h"

namespace oskelin {

namespace {

namespace B = building_box;

namespace D = castle_bits;

constexpr std::uint16_t Bit(int bit) { return static_cast<std::uint16_t>(1U << bit); }

constexpr std::size_t Box(int b) { return static_cast<std::size_t>(b); }
// Dwellings count from 1, so k = 1 gives box 15 and k = 6 gives box 20.
constexpr int BaseBox(int k) { return B::kTroop1 + k - 1; }
// Valid from k = 2, which gives box 21, up to k = 6, which gives box 25. k = 1 would give box 20,
// the base box of dwelling 6, so callers test k > 1 first.
constexpr int UpgradeBox(int k) { return B::kUpgrade2 + k - 2; }

// Every bit of the building word has a box but the one that names no building known.
constexpr std::uint16_t kBuildingBoxBits = static_cast<std::uint16_t>(0xFFFF & ~Bit(D::kUnknownBuilding));

}  // namespace

BuildingView ShowCastleBuildings(const CastleBuildings& buildings) {
    BuildingView view;
    const std::uint16_t built = buildings.BuildingFlags;
    const std::uint16_t dwellings = buildings.DwellingFlags;

    view.Checked[Box(B::kMage)] = HasBit(built, D::kMageGuild);
    if (view.Checked[Box(B::kMage)]) {
        // A guild whose level is absent shows as "0", which the collecting side accepts again.
        view.MageLevelText = QString::number(buildings.MageGuildLevel.value_or(0));
    }
    // Starts at 1 because box 0 was set above together with its level text.
    for (std::size_t b = 1; b < kBuildingBitOfBox.size(); ++b) {
        view.Checked[b] = HasBit(built, kBuildingBitOfBox[b]);
    }

    for (int k = 1; k <= D::kDwellingCount; ++k) {
        const DwellingState dwelling = DwellingStateOf(dwellings, k);
        view.Checked[Box(BaseBox(k))] = dwelling.Built;
        if (k > 1) {
            view.Checked[Box(UpgradeBox(k))] = dwelling.Upgrades >= 1;
        }
    }
    // Two upgrades already checked box 25 through the >= 1 test in the loop; this adds box 26.
    view.Checked[Box(B::kSecondUpgrade6)] = DwellingStateOf(dwellings, D::kDwellingCount).Upgrades == 2;
    return view;
}

// On a failure the result is only partly filled, with the dwelling word not yet set, so look at
// Failure before using Buildings.
CollectedBuildings CollectCastleBuildings(const BuildingView& view, const CastleBuildings& read) {
    CollectedBuildings out;
    CastleBuildings& result = out.Buildings;

    // Clearing the boxed bits first is what lets an unchecked box remove a building. With 0x4001
    // read and only box 2 checked, 0x4000 is kept and bit 2 added, giving 0x4004.
    auto built = static_cast<std::uint16_t>(read.BuildingFlags & ~kBuildingBoxBits);
    for (std::size_t b = 0; b < kBuildingBitOfBox.size(); ++b) {
        if (view.Checked[b]) {
            built = static_cast<std::uint16_t>(built | Bit(kBuildingBitOfBox[b]));
        }
    }
    result.BuildingFlags = built;

    if (view.Checked[Box(B::kMage)]) {
        const std::optional<double> level = ParseNumber(view.MageLevelText);
        // Text that is no number and a number out of range both end as an empty value, so one test
        // covers them.
        const std::optional<std::int64_t> byte = level ? RoundToField(*level, 0, 255) : std::nullopt;
        if (!byte) {
            out.Failure = MageLevelError();
            return out;
        }
        result.MageGuildLevel = static_cast<std::uint8_t>(*byte);
    }

    // Each dwelling as its boxes stand, stored in one bit by the file's rule.
    std::array<DwellingState, D::kDwellingCount> states{};
    for (int k = 1; k <= D::kDwellingCount; ++k) {
        DwellingState& state = states[static_cast<std::size_t>(k - 1)];
        state.Built = view.Checked[Box(BaseBox(k))];
        // The second upgrade is tested first, so box 26 wins when box 25 is checked as well.
        if (k == D::kDwellingCount && view.Checked[Box(B::kSecondUpgrade6)]) {
            state.Upgrades = 2;
        } else if (k > 1 && view.Checked[Box(UpgradeBox(k))]) {
            state.Upgrades = 1;
        }
    }
    const std::uint16_t dwellings = DwellingWordOf(read.DwellingFlags, states);
    result.DwellingFlags = dwellings;
    return out;
}

std::optional<CastleTypeRule> CastleTypeRuleOf(int typeCode) {
    // The boxes the type rules follow the order of the file layer's TypeAllows; the own buildings'
    // names come from the building names.
    static_assert(kTypeRuledBoxes.size() == kTypeRuledCount);
    const std::optional<OwnBuildings> own = OwnBuildingsOf(typeCode);
    const std::optional<TypeAllows> allowed = TypeAllowsOf(typeCode);
    if (!own || !allowed) {
        return std::nullopt;
    }
    // The allowances are copied by position, and the assertion above compares only the counts: a
    // change of order in kTypeRuledBoxes needs the same change in TypeAllows.
    return CastleTypeRule{own->First, own->Second, *allowed};
}

}  // namespace oskelin
