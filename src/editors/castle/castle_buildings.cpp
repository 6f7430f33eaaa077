#include "editors/castle/castle_buildings.h"

#include "ui/number_text.h"
#include "vocabulary/castle_types.h"

namespace oskelin {

namespace {

namespace B = building_box;

constexpr std::uint16_t Bit(int bit) { return static_cast<std::uint16_t>(1U << bit); }
constexpr bool Has(std::uint16_t word, int bit) { return (word & Bit(bit)) != 0; }

// Dwelling k (1 to 6) has its own bit 2 + k; dwellings 2 to 6 have an upgrade bit five places
// higher (the own bit times 32), and dwelling 6 a second upgrade at bit 14.
constexpr int DwellingBit(int k) { return 2 + k; }
constexpr int UpgradeBit(int k) { return DwellingBit(k) + 5; }
constexpr int kSecondUpgradeBit = 14;
constexpr int kDwellingCount = 6;

constexpr std::size_t Box(int b) { return static_cast<std::size_t>(b); }
constexpr int BaseBox(int k) { return B::kTroop1 + k - 1; }
constexpr int UpgradeBox(int k) { return B::kUpgrade2 + k - 2; }

// Bits 3 to 14 of the dwelling word belong to the boxes; 0, 1, 2 and 15 are kept as read.
constexpr std::uint16_t kDwellingBoxBits = 0x7FF8;
// Bit 14 of the building word has no box.
constexpr std::uint16_t kBuildingBoxBits = static_cast<std::uint16_t>(0xFFFF & ~0x4000);

constexpr int kMageGuildBit = 0;

}  // namespace

BuildingView ShowCastleBuildings(const CastleBuildings& buildings) {
    BuildingView view;
    const std::uint16_t built = buildings.BuildingFlags;
    const std::uint16_t dwellings = buildings.DwellingFlags;

    view.Checked[Box(B::kMage)] = Has(built, kMageGuildBit);
    if (view.Checked[Box(B::kMage)]) {
        view.MageLevelText = QString::number(buildings.MageGuildLevel.value_or(0));
    }
    for (std::size_t b = 1; b < kBuildingBitOfBox.size(); ++b) {
        view.Checked[b] = Has(built, kBuildingBitOfBox[b]);
    }

    view.Checked[Box(BaseBox(1))] = Has(dwellings, DwellingBit(1));
    for (int k = 2; k <= kDwellingCount; ++k) {
        const bool upgraded =
            Has(dwellings, UpgradeBit(k)) || (k == kDwellingCount && Has(dwellings, kSecondUpgradeBit));
        view.Checked[Box(UpgradeBox(k))] = upgraded;
        view.Checked[Box(BaseBox(k))] = upgraded || Has(dwellings, DwellingBit(k));
    }
    const bool twice = Has(dwellings, kSecondUpgradeBit);
    view.Checked[Box(B::kSecondUpgrade6)] = twice;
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
            out.Failure = QStringLiteral("Mage Level Error - Enter A Number From 0 To 255");
            return out;
        }
        result.MageGuildLevel = static_cast<std::uint8_t>(*byte);
    }

    auto dwellings = static_cast<std::uint16_t>(read.DwellingFlags & ~kDwellingBoxBits);
    auto store = [&dwellings](int bit) { dwellings = static_cast<std::uint16_t>(dwellings | Bit(bit)); };
    if (view.Checked[Box(BaseBox(1))]) {
        store(DwellingBit(1));
    }
    for (int k = 2; k <= kDwellingCount; ++k) {
        if (k == kDwellingCount && view.Checked[Box(B::kSecondUpgrade6)]) {
            store(kSecondUpgradeBit);
        } else if (view.Checked[Box(UpgradeBox(k))]) {
            store(UpgradeBit(k));
        } else if (view.Checked[Box(BaseBox(k))]) {
            store(DwellingBit(k));
        }
    }
    result.DwellingFlags = dwellings;
    return out;
}

std::optional<CastleTypeRule> CastleTypeRuleOf(int typeCode) {
    // One row per castle type code. Columns: tavern, then the upgrades of dwellings 2, 3, 4, 5, 6
    // and the second of dwelling 6.
    static constexpr std::array<CastleTypeRule, CastleTypeTable::kSize> kRules = {{
        {"Farm", "Fortifications", {true, true, true, true, true, true, false}},       // 0
        {"Garbage Heap", "Coliseum", {true, true, false, true, true, false, false}},   // 1
        {"Crystal Garden", "Rainbow", {true, true, true, true, false, false, false}},  // 2
        {"Waterfall", "Dungeon", {true, false, false, true, false, true, true}},       // 3
        {"Orchard", "Library", {true, false, true, false, true, true, false}},         // 4
        {"Skull Pie", "Storm", {false, true, true, true, true, false, false}},         // 5
    }};
    if (typeCode < 0 || typeCode >= static_cast<int>(kRules.size())) {
        return std::nullopt;
    }
    return kRules[static_cast<std::size_t>(typeCode)];
}

}  // namespace oskelin
