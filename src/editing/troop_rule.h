// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "records/shown_values.h"
#include "vocabulary/creatures.h"

namespace oskelin {

// The text a list box shows for an empty slot: a troop row's creature box, and the hero's
// artifact and skill boxes alike, in English. It is never a list entry.
inline const QString kEmptySlotText = QString::fromLatin1(kNoneText.data(), static_cast<qsizetype>(kNoneText.size()));

// The same text in the windows' language: what the boxes show for an empty slot.
QString EmptySlotText();

// Whether a box's text marks an empty slot: only the exact spelling, in the windows' language or
// in English (a translation takes nothing from the player who types the English word).
bool IsEmptySlotText(const QString& text);

}  // namespace oskelin

// The rule a troop row obeys in both windows that hold troops, the castle's garrison and the
// hero's troops: a creature box (where kEmptySlotText marks an empty slot) beside an amount box.
// Each window asks the questions in its own order and words two of the messages its own way.
namespace oskelin::troops {

// What a troop row's "Max" button puts into its amount box.
inline constexpr int kMaxAmount = 32000;
inline QString MaxAmountText() { return QString::number(kMaxAmount); }

enum class Fault { AmountNotANumber, NoTroopType, NoTroopAmount, AmountOutOfRange, UnknownTroopType };

// How a window words the two faults the windows name differently.
struct Wording {
    const char* AmountNotANumber;
    const char* AmountOutOfRange;
};

// The amount box's text as a number, or nothing when it holds none. Each window parses the text
// once and hands the number to the checks below.
std::optional<double> AmountOf(const QString& amountText);

// The amount must hold a number; an empty slot goes with an amount of 0, any other creature text
// with an amount other than 0 (compared before rounding). The first of these that fails.
std::optional<Fault> CheckTypeAndAmount(bool emptySlot, const std::optional<double>& amount);

// The count an amount rounds to (half to even), or nothing when it does not fit the signed word
// the file keeps it in (-32768 to 32767).
std::optional<std::int16_t> CountOf(double amount);

// The creature a row supplies: the chosen list entry, unless the slot shows "None" or the entry
// is not in the table.
std::optional<std::uint8_t> ChosenCreature(bool emptySlot, int chosenIndex, const CreatureTable& creatures);

// A row that supplies no creature keeps the stored code beside its new count; a count other than
// 0 beside a code the table does not hold would leave an army of a creature the game does not
// know. `storedCode` is asked only for such rows.
bool LeavesUnknownTroop(const std::optional<std::uint8_t>& chosen, std::int16_t count, const CreatureTable& creatures,
                        const std::function<std::uint8_t()>& storedCode);

// "Slot n Error - " and the fault in the window's wording.
QString SlotMessage(int slot, Fault fault, const Wording& wording);

}  // namespace oskelin::troops
