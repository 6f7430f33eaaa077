// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/hero/hero_refusals.h"

#include <QCoreApplication>

#include "editing/field_names.h"
#include "editing/troop_rule.h"

namespace oskelin::hero {

namespace {

constexpr troops::Wording kTroopWording = {QT_TRANSLATE_NOOP("TroopRule", "Amount Is Not a Number"),
                                           QT_TRANSLATE_NOOP("TroopRule", "Amount Out of Range (-32768 - 32767)")};

QString SkillSlotError(int slot, const QString& what) {
    //: A skill row's fault: %1 is the slot's number, %2 the fault
    return QCoreApplication::translate("EditorMessages", "Skill Slot %1 Error - %2").arg(QString::number(slot), what);
}

}  // namespace

QString RefusalMessage(const Refusal& refusal, const Vocabulary& tables) {
    using Rule = Refusal::Rule;
    switch (refusal.What) {
        case Rule::NotANumber:
            return QCoreApplication::translate("EditorMessages", "%1 Value Is Not a Number")
                .arg(FieldNameInMessages(*refusal.Field));
        case Rule::OutOfRange:
            return QCoreApplication::translate("EditorMessages", "%1 Value Out of Range (%2 - %3)")
                .arg(FieldNameInMessages(*refusal.Field), QString::number(refusal.Low), QString::number(refusal.High));
        case Rule::SkillLevelNotANumber:
            return SkillSlotError(refusal.Slot, QCoreApplication::translate("EditorMessages", "Level Is Not a Number"));
        case Rule::SkillLevelOutOfRange:
            return SkillSlotError(
                refusal.Slot,
                QCoreApplication::translate("EditorMessages", "Level Out of Range (0 - %1)").arg(refusal.High));
        case Rule::SkillInTwoSlots:
            return SkillSlotError(refusal.Slot,
                                  QCoreApplication::translate("EditorMessages", "%1 Is Also in Skill Slot %2")
                                      .arg(QString::fromStdString(tables.Skills.NameOf(refusal.Code)),
                                           QString::number(refusal.OtherSlot)));
        case Rule::NoSuchEntry:
            if (refusal.Field->Offset == hero_layout::kSkillSlots) {
                //: A skill row's text that names no skill of the list; %1 is the text
                return SkillSlotError(refusal.Slot,
                                      QCoreApplication::translate("EditorMessages", "No Skill Named \"%1\"")
                                          .arg(QString::fromStdString(refusal.Text)));
            }
            if (refusal.Field->Offset == hero_layout::kArtifacts) {
                //: An artifact box's text that names no artifact of the list; %1 the slot, %2 the text
                return QCoreApplication::translate("EditorMessages",
                                                   "Artifact Slot %1 Error - No Artifact Named \"%2\"")
                    .arg(QString::number(refusal.Slot), QString::fromStdString(refusal.Text));
            }
            return troops::SlotMessage(refusal, kTroopWording);
        default:
            return troops::SlotMessage(refusal, kTroopWording);
    }
}

QString RefusalBox(const Refusal& refusal) {
    using Rule = Refusal::Rule;
    const auto indexed = [](const char* name, int index) {
        return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
    };
    switch (refusal.Field->Offset) {
        case hero_layout::kTroopCodes:
            return refusal.What == Rule::UnknownTroopType || refusal.What == Rule::NoSuchEntry
                       ? indexed("Slot", 13 + refusal.Slot)
                       : indexed("SlotAmt", 13 + refusal.Slot);
        case hero_layout::kSkillSlots:
            return refusal.What == Rule::SkillLevelNotANumber || refusal.What == Rule::SkillLevelOutOfRange
                       ? indexed("SkillLvl", refusal.Slot - 1)
                       : indexed("Skills", refusal.Slot - 1);
        case hero_layout::kArtifacts:
            return indexed("Slot", refusal.Slot - 1);
        default:
            for (int row = 0; row < kAttributeRows; ++row) {
                if (&AttributeField(row) == refusal.Field) {
                    return indexed("Text", row);
                }
            }
            return {};
    }
}

}  // namespace oskelin::hero
