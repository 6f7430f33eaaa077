#include "editors/castle/castle_garrison.h"

#include <limits>

#include "ui/number_text.h"

namespace oskelin {

ShownSlot ShowGarrisonSlot(const GarrisonSlot& slot, const CreatureTable& creatures) {
    ShownSlot shown;
    shown.AmountText = QString::number(slot.Count);
    if (slot.Count == 0) {
        shown.TypeText = kEmptySlotText;
        return shown;
    }
    const int code = slot.CreatureCode.value_or(0);
    shown.TypeText = QString::fromStdString(creatures.NameOf(code));
    shown.Chosen = creatures.Holds(code);
    return shown;
}

CheckedGarrison CheckGarrison(const GarrisonRows& rows, const CreatureTable& creatures,
                              const std::function<std::uint8_t(int row)>& storedCode) {
    CheckedGarrison out;
    for (int n = 0; n < kGarrisonSlots; ++n) {
        const GarrisonRow& row = rows[static_cast<std::size_t>(n)];
        const QString label = QStringLiteral("Slot %1").arg(n + 1);
        auto fail = [&out, &label](const char* reason) {
            out.Failure = label + QString::fromLatin1(reason);
            return out;
        };

        const std::optional<double> amount = ParseNumber(row.AmountText);
        if (!amount) {
            return fail(" Error - Amount Is Not A Number");
        }
        const bool empty = row.TypeText == kEmptySlotText;
        if (empty && *amount != 0) {
            return fail(" Error - No Troop Type");
        }
        if (!empty && *amount == 0) {
            return fail(" Error - No Troop Amount");
        }
        const std::optional<std::int64_t> count =
            RoundToField(*amount, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max());
        if (!count) {
            return fail(" Error - Amount Must Be From -32768 To 32767");
        }

        GarrisonSlot& slot = out.Slots[static_cast<std::size_t>(n)];
        slot.Count = static_cast<std::int16_t>(*count);
        const bool chosen = !empty && creatures.Holds(row.ChosenCode);
        if (chosen) {
            slot.CreatureCode = static_cast<std::uint8_t>(row.ChosenCode);
        } else if (slot.Count != 0 && !creatures.Holds(storedCode(n))) {
            return fail(" Error - Unknown Troop Type");
        }
    }
    return out;
}

}  // namespace oskelin
