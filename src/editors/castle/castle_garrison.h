// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "editing/check_result.h"
#include "editing/troop_rule.h"
#include "format/castle_record.h"
#include "vocabulary/creatures.h"

namespace oskelin {

// One garrison row as the window holds it: the combo box's text, the creature code of the list
// entry the user chose (or that activation selected), -1 when none is chosen, and the amount
// box's text.
struct GarrisonRow {
    QString TypeText;
    int ChosenCode = -1;
    QString AmountText;
};
using GarrisonRows = std::array<GarrisonRow, kGarrisonSlots>;

// How a slot read from the file is shown: the amount as plain decimal text, and "None" for a
// count of 0, else the creature's name ("Unknown (code N)" for a code the table lacks).
// `Chosen` tells whether the text names a list entry that is to be selected.
struct ShownSlot {
    QString TypeText;
    QString AmountText;
    bool Chosen = false;
};
ShownSlot ShowGarrisonRow(const GarrisonSlot& slot, const CreatureTable& creatures);

// The slots to write, or the message of the first row that cannot be written. Row by row, row 0 first, the first
// failing test ends the check:
//   - the amount is not a number: "Slot n Error - Amount Is Not A Number";
//   - "None" with an amount other than 0: "Slot n Error - No Troop Type";
//   - any other text with amount 0: "Slot n Error - No Troop Amount";
//   - the rounded amount does not fit a count: "Slot n Error - Amount Must Be From -32768 To 32767";
//   - no entry chosen, a count other than 0, and a stored creature code the table does not hold:
//     "Slot n Error - Unknown Troop Type". `storedCode(row)` reads the stored code byte; it is
//     asked only for such rows, since only they keep the stored code beside a new count.
// A row supplies a creature code only when an entry of its list is chosen. The tests are the
// troop rule the hero's troops share (editing/troop_rule.h), asked row by row.
CheckResult<Garrison> CheckGarrison(const GarrisonRows& rows, const CreatureTable& creatures,
                                    const std::function<std::uint8_t(int row)>& storedCode);

}  // namespace oskelin
