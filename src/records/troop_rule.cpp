// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/troop_rule.h"

#include <limits>

#include "records/number_text.h"

namespace oskelin::troops {

// Tests a troop row in separate steps that share no state. The amount is compared unrounded here,
// so 0.3 beside a creature passes, and CountOf then makes it 0.
std::optional<Refusal::Rule> CheckTypeAndAmount(bool emptySlot, const std::optional<double>& amount) {
    if (!amount) {
        return Refusal::Rule::TroopAmountNotANumber;
    }
    if (emptySlot && *amount != 0) {
        return Refusal::Rule::NoTroopType;
    }
    if (!emptySlot && *amount == 0) {
        return Refusal::Rule::NoTroopAmount;
    }
    return std::nullopt;
}

std::optional<std::int16_t> CountOf(double amount) {
    const std::optional<std::int64_t> count =
        RoundToField(amount, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max());
    if (!count) {
        // Out of range gives no count, so the cast below cannot change the value.
        return std::nullopt;
    }
    return static_cast<std::int16_t>(*count);
}

bool LeavesUnknownTroop(const std::optional<std::uint8_t>& chosen, std::int16_t count, const CreatureTable& creatures,
                        std::uint8_t storedCode) {
    // A chosen creature replaces the stored code, and a count of 0 leaves no army, so neither
    // needs the table.
    return !chosen && count != 0 && !creatures.Holds(storedCode);
}

}  // namespace oskelin::troops
