// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/troop_rule.h"

#include <QCoreApplication>
#include <limits>

#include "ui/number_text.h"

namespace oskelin {

QString EmptySlotText() {
    //: What a box shows for an empty creature, artifact or skill slot
    return QCoreApplication::translate("ShownValues", "None");
}

bool IsEmptySlotText(const QString& text) { return text == kEmptySlotText || text == EmptySlotText(); }

}  // namespace oskelin

namespace oskelin::troops {

std::optional<double> AmountOf(const QString& amountText) { return ParseNumber(amountText); }

std::optional<Fault> CheckTypeAndAmount(bool emptySlot, const std::optional<double>& amount) {
    if (!amount) {
        return Fault::AmountNotANumber;
    }
    if (emptySlot && *amount != 0) {
        return Fault::NoTroopType;
    }
    if (!emptySlot && *amount == 0) {
        return Fault::NoTroopAmount;
    }
    return std::nullopt;
}

std::optional<std::int16_t> CountOf(double amount) {
    const std::optional<std::int64_t> count =
        RoundToField(amount, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max());
    if (!count) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(*count);
}

std::optional<std::uint8_t> ChosenCreature(bool emptySlot, int chosenIndex, const CreatureTable& creatures) {
    if (emptySlot || chosenIndex < 0 || !creatures.Holds(chosenIndex)) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(chosenIndex);
}

bool LeavesUnknownTroop(const std::optional<std::uint8_t>& chosen, std::int16_t count, const CreatureTable& creatures,
                        const std::function<std::uint8_t()>& storedCode) {
    return !chosen && count != 0 && !creatures.Holds(storedCode());
}

QString SlotMessage(int slot, Fault fault, const Wording& wording) {
    const char* what = "";
    switch (fault) {
        case Fault::AmountNotANumber:
            what = wording.AmountNotANumber;
            break;
        case Fault::NoTroopType:
            what = QT_TRANSLATE_NOOP("TroopRule", "No Troop Type");
            break;
        case Fault::NoTroopAmount:
            what = QT_TRANSLATE_NOOP("TroopRule", "No Troop Amount");
            break;
        case Fault::AmountOutOfRange:
            what = wording.AmountOutOfRange;
            break;
        case Fault::UnknownTroopType:
            what = QT_TRANSLATE_NOOP("TroopRule", "Unknown Troop Type");
            break;
    }
    //: A troop row's fault: %1 is the slot's number, %2 the fault ("No Troop Type")
    return QCoreApplication::translate("TroopRule", "Slot %1 Error - %2")
        .arg(slot)
        .arg(QCoreApplication::translate("TroopRule", what));
}

}  // namespace oskelin::troops
