// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/castle_model.h"

#include "format/castle_flags.h"
#include "format/kingdoms.h"
#include "records/number_text.h"
#include "records/shown_values.h"
#include "records/slot_choice.h"
#include "records/troop_rule.h"
#include "vocabulary/buildings.h"
#include "vocabulary/castle_types.h"

namespace oskelin {

namespace {

namespace B = building_box;
namespace C = castle_layout;
namespace D = castle_bits;

constexpr std::uint16_t Bit(int bit) { return static_cast<std::uint16_t>(1U << bit); }

constexpr std::size_t Box(int b) { return static_cast<std::size_t>(b); }
// Dwellings count from 1: dwelling 1 has box 15, dwelling 6 box 20.
constexpr int BaseBox(int k) { return B::kTroop1 + k - 1; }
// For dwellings 2 to 6 only, giving boxes 21 to 25. For dwelling 1 it would give 20, the base box
// of dwelling 6, so callers test k > 1 first.
constexpr int UpgradeBox(int k) { return B::kUpgrade2 + k - 2; }

// Every bit of the building word has a box but the one that names no building known.
constexpr std::uint16_t kBuildingBoxBits = static_cast<std::uint16_t>(0xFFFF & ~Bit(D::kUnknownBuilding));

const RecordField& GarrisonCodes() { return FieldAt(C::kFields, C::kGarrisonCodes); }

}  // namespace

BuildingView ShowCastleBuildings(const CastleBuildings& buildings) {
    BuildingView view;
    const std::uint16_t built = buildings.BuildingFlags;
    const std::uint16_t dwellings = buildings.DwellingFlags;

    view.Checked[Box(B::kMage)] = HasBit(built, D::kMageGuild);
    if (view.Checked[Box(B::kMage)]) {
        view.MageLevelText = std::to_string(buildings.MageGuildLevel.value_or(0));
    }
    // Starts at 1 because the guild's box was set above, together with its level text.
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
    // A second upgrade also passes the >= 1 test in the loop, so boxes 25 and 26 are then both
    // checked.
    view.Checked[Box(B::kSecondUpgrade6)] = DwellingStateOf(dwellings, D::kDwellingCount).Upgrades == 2;
    return view;
}

std::optional<CastleBuildings> CollectCastleBuildings(const BuildingView& view, const CastleBuildings& read) {
    CastleBuildings result;

    // Keeps only the bit without a box from the word read. The loop sets the others anew, so a box
    // that is no longer checked loses its bit.
    auto built = static_cast<std::uint16_t>(read.BuildingFlags & ~kBuildingBoxBits);
    for (std::size_t b = 0; b < kBuildingBitOfBox.size(); ++b) {
        if (view.Checked[b]) {
            built = static_cast<std::uint16_t>(built | Bit(kBuildingBitOfBox[b]));
        }
    }
    result.BuildingFlags = built;

    // Without the guild the level stays empty, and whatever text is left in its box is neither
    // read nor refused.
    if (view.Checked[Box(B::kMage)]) {
        const std::optional<double> level = ReadNumber(view.MageLevelText);
        const std::optional<std::int64_t> byte = level ? RoundToField(*level, 0, 255) : std::nullopt;
        // Tests whether there is a value, not whether it is 0: level 0 passes, while text that is
        // no number and a number that does not fit both end here.
        if (!byte) {
            return std::nullopt;
        }
        result.MageGuildLevel = static_cast<std::uint8_t>(*byte);
    }

    // Each dwelling as its boxes stand, stored in one bit by the file's rule.
    std::array<DwellingState, D::kDwellingCount> states{};
    for (int k = 1; k <= D::kDwellingCount; ++k) {
        DwellingState& state = states[static_cast<std::size_t>(k - 1)];
        state.Built = view.Checked[Box(BaseBox(k))];
        // The second upgrade is tested first, so it wins when boxes 25 and 26 are both checked. An
        // upgrade box counts even when the base box is clear: box 26 alone gives Built false and
        // Upgrades 2.
        if (k == D::kDwellingCount && view.Checked[Box(B::kSecondUpgrade6)]) {
            state.Upgrades = 2;
        } else if (k > 1 && view.Checked[Box(UpgradeBox(k))]) {
            state.Upgrades = 1;
        }
    }
    result.DwellingFlags = DwellingWordOf(read.DwellingFlags, states);
    return result;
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
    return CastleTypeRule{own->First, own->Second, *allowed};
}

void ApplyCastleTypeRule(BuildingBoxes& boxes, std::optional<int> typeCode) {
    const std::optional<CastleTypeRule> rule = typeCode ? CastleTypeRuleOf(*typeCode) : std::nullopt;
    if (!rule) {
        return;
    }
    // The rule only takes away: an allowed box is passed over and never checked here, so applying
    // the rule twice gives the same boxes as applying it once.
    for (std::size_t i = 0; i < kTypeRuledBoxes.size(); ++i) {
        if (!rule->Allowed[i]) {
            boxes[Box(kTypeRuledBoxes[i])] = false;
        }
    }
}

CastleRead ReadCastle(const SavedGame& game, FileOffset s) {
    CastleRead read;
    read.TypeCode = ReadCastleTypeCode(game, s);
    read.Slots = ReadCastleGarrison(game, s);
    for (int n = 0; n < kGarrisonSlots; ++n) {
        // Read beside the garrison because PlanCastle needs the byte that stays in the record when
        // a row names no new creature.
        read.StoredCodes[static_cast<std::size_t>(n)] =
            static_cast<std::uint8_t>(game.ReadByte(s + GarrisonCodes().At(n)));
    }
    read.Buildings = ReadCastleBuildings(game, s);
    return read;
}

CastleForm ShowCastle(const CastleRead& read, const CreatureTable& creatures) {
    CastleForm form;
    for (std::size_t n = 0; n < form.Garrison.size(); ++n) {
        const ShownTroop troop = ShowGarrisonSlot(read.Slots[n], creatures);
        // The list position is the creature code itself, or -1 for an empty slot and for a code
        // the table lacks. The code is looked up only when the slot is not empty.
        form.Garrison[n] = {troop.Creature, !troop.Empty && creatures.Holds(troop.Code) ? troop.Code : -1,
                            std::to_string(troop.Count)};
    }
    form.Buildings = ShowCastleBuildings(read.Buildings);
    // The byte comes from the file and may be any value. Outside the table the form has no type,
    // so the rule below changes no box and a plan made from the form writes no type.
    if (read.TypeCode >= 0 && read.TypeCode < CastleTypeTable::kSize) {
        form.TypeCode = read.TypeCode;
    }
    // Must follow the filling of the panel, which would otherwise check again what the type
    // forbids.
    ApplyCastleTypeRule(form.Buildings.Checked, form.TypeCode);
    return form;
}

// Goes through the whole form and collects every refusal instead of stopping at the first, so the
// result can hold values and refusals together. Each part that is refused carries the values read.
Planned<CastleWrite> PlanCastle(const CastleRead& read, const CastleForm& form, const CreatureTable& creatures) {
    Planned<CastleWrite> planned;
    CastleWrite& write = planned.Write;
    if (form.TypeCode) {
        write.TypeCode = static_cast<std::uint8_t>(*form.TypeCode);
    }
    std::vector<Refusal> names;
    for (int n = 0; n < kGarrisonSlots; ++n) {
        const auto i = static_cast<std::size_t>(n);
        const GarrisonRowForm& row = form.Garrison[i];
        GarrisonSlot& slot = write.Slots[i];
        // A refused row is planned as it was read.
        slot = read.Slots[i];
        const auto refuse = [&](Refusal::Rule rule) {
            planned.Refusals.push_back({.What = rule, .Field = &GarrisonCodes(), .Slot = n + 1});
        };
        const bool empty = IsNoneText(row.Type);
        const std::optional<double> amount = ReadNumber(row.Amount);
        if (const std::optional<Refusal::Rule> fault = troops::CheckTypeAndAmount(empty, amount)) {
            refuse(*fault);
            continue;
        }
        // The amount can be dereferenced only because the check above has already refused a row
        // without a number.
        const std::optional<std::int16_t> count = troops::CountOf(*amount);
        if (!count) {
            refuse(Refusal::Rule::TroopAmountOutOfRange);
            continue;
        }
        const ShownTroop shown = ShowGarrisonSlot(read.Slots[i], creatures);
        const SlotChoice choice = ChoiceOf(row.Type, row.Chosen, shown.Creature, creatures);
        // Only a picked or named entry gives a code. For the other choices the slot carries its
        // count without a creature.
        const std::optional<std::uint8_t> creature =
            choice.What == SlotChoice::Kind::Entry ? std::optional<std::uint8_t>(static_cast<std::uint8_t>(choice.Code))
                                                   : std::nullopt;
        if (troops::LeavesUnknownTroop(creature, *count, creatures, read.StoredCodes[i])) {
            refuse(Refusal::Rule::UnknownTroopType);
            continue;
        }
        if (choice.What == SlotChoice::Kind::NoEntry) {
            // Held back in a list of its own so that it can follow the mage level's refusal. A row
            // that already failed the unknown-troop test does not get here, so it has one refusal,
            // not two.
            names.push_back(
                {.What = Refusal::Rule::NoSuchEntry, .Field = &GarrisonCodes(), .Slot = n + 1, .Text = row.Type});
            continue;
        }
        slot = {creature, *count};
    }
    // The panel as the window holds it once the selected type's rules have cleared what it forbids.
    BuildingView view = form.Buildings;
    // Works on a copy, as the form is const: a forbidden box that is still checked in the form
    // does not reach the words to write.
    ApplyCastleTypeRule(view.Checked, form.TypeCode);
    if (const std::optional<CastleBuildings> buildings = CollectCastleBuildings(view, read.Buildings)) {
        write.Buildings = *buildings;
    } else {
        // One bad level holds back the whole panel: the building and dwelling words are planned as
        // read too, even where their boxes were changed.
        write.Buildings = read.Buildings;
        planned.Refusals.push_back({.What = Refusal::Rule::MageLevelOutOfRange,
                                    .Field = &FieldAt(C::kFields, C::kMageGuildLevel),
                                    .High = 255,
                                    .Text = view.MageLevelText});
    }
    planned.Refusals.insert(planned.Refusals.end(), names.begin(), names.end());
    return planned;
}

// Gets the values without the refusals, so whether a refusal stops the Update is decided by the
// caller. Without a type the stored type byte is left alone, while garrison and buildings are
// written each time, from the values read where they were refused.
void WriteCastlePlan(SavedGame& game, FileOffset s, const CastleWrite& plan) {
    if (plan.TypeCode) {
        WriteCastleTypeCode(game, s, *plan.TypeCode);
    }
    WriteCastleGarrison(game, s, plan.Slots);
    WriteCastleBuildings(game, s, plan.Buildings);
}

}  // namespace oskelin
