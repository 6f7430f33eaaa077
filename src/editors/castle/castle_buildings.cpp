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
constexpr int BaseBox(int k) { return B::kTroop1 + k - 1; }
constexpr int UpgradeBox(int k) { return B::kUpgrade2 + k - 2; }

// Bits 3 to 14 of the dwelling word belong to the boxes; 0, 1, 2 and 15 are kept as read.
constexpr std::uint16_t kDwellingBoxBits = D::kDwellingWordBits;
// Every bit of the building word has a box but the one that names no building known.
constexpr std::uint16_t kBuildingBoxBits = static_cast<std::uint16_t>(0xFFFF & ~Bit(D::kUnknownBuilding));

}  // namespace

BuildingView ShowCastleBuildings(const CastleBuildings& buildings) {
    BuildingView view;
    const std::uint16_t built = buildings.BuildingFlags;
    const std::uint16_t dwellings = buildings.DwellingFlags;

    view.Checked[Box(B::kMage)] = HasBit(built, D::kMageGuild);
    if (view.Checked[Box(B::kMage)]) {
        view.MageLevelText = QString::number(buildings.MageGuildLevel.value_or(0));
    }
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
    view.Checked[Box(B::kSecondUpgrade6)] = DwellingStateOf(dwellings, D::kDwellingCount).Upgrades == 2;
    return view;
}

CollectedBuildings CollectCastleBuildings(const BuildingView& view, const CastleBuildings& read) {
    CollectedBuildings out;
    CastleBuildings& result = out.Buildings;

    auto built = static_cast<std::uint16_t>(read.BuildingFlags & ~kBuildingBoxBits);
    for (std::size_t b = 0; b < kBuildingBitOfBox.size(); ++b) {
        if (view.Checked[b]) {
            built = static_cast<std::uint16_t>(built | Bit(kBuildingBitOfBox[b]));
        }
    }
    result.BuildingFlags = built;

    if (view.Checked[Box(B::kMage)]) {
        const std::optional<double> level = ParseNumber(view.MageLevelText);
        const std::optional<std::int64_t> byte = level ? RoundToField(*level, 0, 255) : std::nullopt;
        if (!byte) {
            out.Failure = MageLevelError();
            return out;
        }
        result.MageGuildLevel = static_cast<std::uint8_t>(*byte);
    }

    auto dwellings = static_cast<std::uint16_t>(read.DwellingFlags & ~kDwellingBoxBits);
    auto store = [&dwellings](int bit) { dwellings = static_cast<std::uint16_t>(dwellings | Bit(bit)); };
    if (view.Checked[Box(BaseBox(1))]) {
        store(D::DwellingBit(1));
    }
    for (int k = 2; k <= D::kDwellingCount; ++k) {
        if (k == D::kDwellingCount && view.Checked[Box(B::kSecondUpgrade6)]) {
            store(D::kSecondUpgrade);
        } else if (view.Checked[Box(UpgradeBox(k))]) {
            store(D::UpgradeBit(k));
        } else if (view.Checked[Box(BaseBox(k))]) {
            store(D::DwellingBit(k));
        }
    }
    result.DwellingFlags = dwellings;
    return out;
}

std::optional<CastleTypeRule> CastleTypeRuleOf(int typeCode) {
    // One row per castle type code. Columns: tavern, then the upgrades of dwellings 2, 3, 4, 5, 6
    // and the second of dwelling 6; the own buildings' names come from the building names.
    using Allowed = std::array<bool, kTypeRuledBoxes.size()>;
    static constexpr std::array<Allowed, CastleTypeTable::kSize> kAllowed = {{
        {true, true, true, true, true, true, false},    // 0
        {true, true, false, true, true, false, false},  // 1
        {true, true, true, true, false, false, false},  // 2
        {true, false, false, true, false, true, true},  // 3
        {true, false, true, false, true, true, false},  // 4
        {false, true, true, true, true, false, false},  // 5
    }};
    const std::optional<OwnBuildings> own = OwnBuildingsOf(typeCode);
    if (!own || typeCode >= static_cast<int>(kAllowed.size())) {
        return std::nullopt;
    }
    return CastleTypeRule{own->First, own->Second, kAllowed[static_cast<std::size_t>(typeCode)]};
}

}  // namespace oskelin
