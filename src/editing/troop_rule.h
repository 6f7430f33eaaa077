// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "records/shown_values.h"
#include "records/troop_rule.h"

namespace oskelin {

// The text a list box shows for an empty slot: a troop row's creature box, and the hero's
// artifact and skill boxes alike, in English. It is never a list entry.
inline const QString kEmptySlotText = QString::fromLatin1(kNoneText.data(), static_cast<qsizetype>(kNoneText.size()));

// The same text in the windows' language: what the boxes show for an empty slot.
QString EmptySlotText();

// Whether a box's text marks an empty slot (records/slot_choice.h).
bool IsEmptySlotText(const QString& text);

}  // namespace oskelin

namespace oskelin::troops {

// What a troop row's "Max" button puts into its amount box.
inline QString MaxAmountText() { return QString::number(kMaxAmount); }

}  // namespace oskelin::troops
