// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/troop_rule.h"

#include <QCoreApplication>

#include "records/slot_choice.h"

namespace oskelin {

QString EmptySlotText() {
    //: What a box shows for an empty creature, artifact or skill slot
    return QCoreApplication::translate("ShownValues", "None");
}

bool IsEmptySlotText(const QString& text) { return IsNoneText(text.toStdString()); }

}  // namespace oskelin

namespace oskelin::troops {

QString SlotMessage(const Refusal& refusal, const Wording& wording) {
    using Rule = Refusal::Rule;
    QString what;
    switch (refusal.What) {
        case Rule::TroopAmountNotANumber:
            what = QCoreApplication::translate("TroopRule", wording.AmountNotANumber);
            break;
        case Rule::NoTroopType:
            what = QCoreApplication::translate("TroopRule", "No Troop Type");
            break;
        case Rule::NoTroopAmount:
            what = QCoreApplication::translate("TroopRule", "No Troop Amount");
            break;
        case Rule::TroopAmountOutOfRange:
            what = QCoreApplication::translate("TroopRule", wording.AmountOutOfRange);
            break;
        case Rule::TroopAmountBelowZero:
            //: A hero's troop amount below 0, which the game reads as an empty slot
            what = QCoreApplication::translate("TroopRule", "Amount Below 0");
            break;
        case Rule::UnknownTroopType:
            what = QCoreApplication::translate("TroopRule", "Unknown Troop Type");
            break;
        case Rule::NoSuchEntry:
            //: A troop row's creature text that names no creature of the list; %1 is the text
            what = QCoreApplication::translate("TroopRule", "No Creature Named \"%1\"")
                       .arg(QString::fromStdString(refusal.Text));
            break;
        default:
            break;
    }
    //: A troop row's fault: %1 is the slot's number, %2 the fault ("No Troop Type")
    return QCoreApplication::translate("TroopRule", "Slot %1 Error - %2").arg(QString::number(refusal.Slot), what);
}

}  // namespace oskelin::troops
