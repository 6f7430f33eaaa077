// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "format/record_field.h"

namespace oskelin {

// Why an editor will not write what its boxes hold: the rule, and what it was about. The windows
// make their sentence of it in their language; the check and the companions name it their way.
struct Refusal {
    enum class Rule {
        NotANumber,             // Field's box holds no number
        OutOfRange,             // Field's box holds a number outside Low to High
        TroopAmountNotANumber,  // troop row Slot: the amount holds no number
        NoTroopType,            // troop row Slot: "None" beside an amount other than 0
        NoTroopAmount,          // troop row Slot: a creature beside an amount of 0
        TroopAmountOutOfRange,  // troop row Slot: the amount does not fit the count's word
        TroopAmountBelowZero,   // troop row Slot: a hero's count below 0, which reads as an empty slot
        UnknownTroopType,       // troop row Slot: a count beside a stored creature code no table holds
        SkillLevelNotANumber,   // skill row Slot: the level holds no number
        SkillLevelOutOfRange,   // skill row Slot: the level does not fit its byte, Low to High
        SkillInTwoSlots,        // skill row Slot holds Code, which row OtherSlot holds too
        MageLevelOutOfRange,    // the mage guild's level holds no number from Low to High
        NoSuchEntry,            // list box Slot of Field holds Text, which is no entry of its list
    };
    Rule What = Rule::NotANumber;
    const RecordField* Field = nullptr;  // the field whose bytes the box stands for
    int Slot = 0;                        // the row or slot, from 1; 0 for a field of one value
    int OtherSlot = 0;
    int Code = 0;
    std::int64_t Low = 0;
    std::int64_t High = 0;
    std::string Text = {};  // the box's text, UTF-8
};

// What an editor's model makes of what its boxes hold: the values an Update writes, and every
// refusal in the order the editor asks its questions. An Update writes only when there is none;
// the values are still worked out, each refused value as it was read, so that the check can tell
// what an Update would write once the refused values are corrected.
template <typename Values>
struct Planned {
    Values Write{};
    std::vector<Refusal> Refusals;

    explicit operator bool() const { return Refusals.empty(); }
    // The refusal an Update names: the first the editor comes to.
    const Refusal& First() const { return Refusals.front(); }
};

}  // namespace oskelin
