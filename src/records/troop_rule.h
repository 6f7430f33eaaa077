// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

#include "records/refusal.h"
#include "vocabulary/creatures.h"

// The rule a troop row obeys in both records that hold troops, the castle's garrison and the
// hero's troops: a creature box (where "None" marks an empty slot) beside an amount box. Each
// model asks the questions in its own order.
namespace oskelin::troops {

// What a troop row's "Max" button puts into its amount box.
inline constexpr int kMaxAmount = 32000;

// The amount must hold a number; an empty slot goes with an amount of 0, any other creature text
// with an amount other than 0 (compared before rounding). The first of these that fails.
std::optional<Refusal::Rule> CheckTypeAndAmount(bool emptySlot, const std::optional<double>& amount);

// The count an amount rounds to (half to even), or nothing when it does not fit the signed word
// the file keeps it in (-32768 to 32767).
std::optional<std::int16_t> CountOf(double amount);

// A row that supplies no creature keeps the stored code beside its new count; a count other than
// 0 beside a code the table does not hold would leave an army of a creature the game does not know.
bool LeavesUnknownTroop(const std::optional<std::uint8_t>& chosen, std::int16_t count, const CreatureTable& creatures,
                        std::uint8_t storedCode);

}  // namespace oskelin::troops
