// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/castle/castle_refusals.h"

#include "records/refusal_text.h"

namespace oskelin {

QString CastleRefusalMessage(const Refusal& refusal) {
    // The castle's words need no table: no refusal of the castle names a skill.
    static const Vocabulary tables;
    return QString::fromStdString(RefusalMessage(refusal, RefusingEditor::Castle, tables));
}

QString CastleRefusalFocus(const Refusal& refusal) {
    return refusal.What == Refusal::Rule::MageLevelOutOfRange ? kMageLevelBox : QString();
}

QString CastleRefusalBox(const Refusal& refusal) {
    using Rule = Refusal::Rule;
    switch (refusal.What) {
        case Rule::MageLevelOutOfRange:
            return kMageLevelBox;
        case Rule::UnknownTroopType:
        case Rule::NoSuchEntry:
            return QStringLiteral("Slot(%1)").arg(refusal.Slot - 1);
        default:
            return QStringLiteral("SlotAmt(%1)").arg(refusal.Slot - 1);
    }
}

}  // namespace oskelin
