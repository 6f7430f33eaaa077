// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/castle/castle_garrison.h"

#include "editing/troop_rule.h"
#include "records/shown_values.h"

namespace oskelin {

// Converts garrison slots between their stored form and the text of the editor's rows. One
// direction turns a stored slot into a creature name, a decimal count and a selection flag. The
// other takes the rows in order, puts each through the shared troop rule and collects codes and
// counts, giving up at the first row that fails.
ShownSlot ShowGarrisonRow(const GarrisonSlot& slot, const CreatureTable& creatures) {
    const ShownTroop troop = ShowGarrisonSlot(slot, creatures);
    return {QString::fromStdString(troop.Creature), QString::number(troop.Count),
            !troop.Empty && creatures.Holds(troop.Code)};
}

CheckResult<Garrison> CheckGarrison(const GarrisonRows& rows, const CreatureTable& creatures,
                                    const std::function<std::uint8_t(int row)>& storedCode) {
    static constexpr troops::Wording kWording = {QT_TRANSLATE_NOOP("TroopRule", "Amount Is Not A Number"),
                                                 QT_TRANSLATE_NOOP("TroopRule", "Amount Must Be From -32768 To 32767")};
    Garrison garrison{};
    for (int n = 0; n < kGarrisonSlots; ++n) {
        const GarrisonRow& row = rows[static_cast<std::size_t>(n)];
        // Messages number slots from 1, so a fault in row 0 is reported for slot 1.
        const auto fail = [n](troops::Fault fault) {
            return CheckResult<Garrison>::Failure(troops::SlotMessage(n + 1, fault, kWording));
        };
        const bool empty = IsEmptySlotText(row.TypeText);
        const std::optional<double> amount = troops::AmountOf(row.AmountText);
        if (const std::optional<troops::Fault> fault = troops::CheckTypeAndAmount(empty, amount)) {
            return fail(*fault);
        }
        // The dereference relies on the check above having refused text that is not a number.
        const std::optional<std::int16_t> count = troops::CountOf(*amount);
        if (!count) {
            return fail(troops::Fault::AmountOutOfRange);
        }
        GarrisonSlot& slot = garrison[static_cast<std::size_t>(n)];
        slot.Count = *count;
        slot.CreatureCode = troops::ChosenCreature(empty, row.ChosenCode, creatures);
        // Needs the code and count set just above; the lambda defers reading the stored byte until
        // the rule asks for it.
        if (troops::LeavesUnknownTroop(slot.CreatureCode, slot.Count, creatures, [&] { return storedCode(n); })) {
            return fail(troops::Fault::UnknownTroopType);
        }
    }
    // Reached only when no row failed, so a partly filled garrison is never returned.
    return CheckResult<Garrison>::Success(garrison);
}

}  // namespace oskelin
