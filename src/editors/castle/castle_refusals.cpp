// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/castle/castle_refusals.h"

#include <QCoreApplication>

#include "editing/troop_rule.h"

namespace oskelin {

QString CastleRefusalMessage(const Refusal& refusal) {
    static constexpr troops::Wording kWording = {QT_TRANSLATE_NOOP("TroopRule", "Amount Is Not A Number"),
                                                 QT_TRANSLATE_NOOP("TroopRule", "Amount Must Be From -32768 To 32767")};
    if (refusal.What == Refusal::Rule::MageLevelOutOfRange) {
        return QCoreApplication::translate("oskelin::CastleEditor", "Mage Level Error - Enter A Number From 0 To 255");
    }
    return troops::SlotMessage(refusal, kWording);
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
