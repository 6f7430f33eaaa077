// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "records/castle_model.h"

namespace oskelin {

// The objectName of the mage guild's level box, which takes the focus after its refusal.
inline const QString kMageLevelBox = QStringLiteral("MageLevelTextBox");

// The castle editor's message for a refusal of its model, in the windows' language.
QString CastleRefusalMessage(const Refusal& refusal);

// The control the user is to correct after the refusal: the level box for the mage level, else
// none (empty).
QString CastleRefusalFocus(const Refusal& refusal);

// The objectName of the box a refusal is about: a garrison row's type box Slot(n - 1) or amount
// box SlotAmt(n - 1), or the mage guild's level box.
QString CastleRefusalBox(const Refusal& refusal);

}  // namespace oskelin
