// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/refusal_text.h"

#include "format/castle_record.h"
#include "format/hero_record.h"
#include "records/record_texts.h"

namespace oskelin {

namespace {

using Rule = Refusal::Rule;

std::string Number(std::int64_t value) { return std::to_string(value); }

std::string SkillSlotError(int slot, const std::string& what) {
    //: A skill row's fault: %1 is the slot's number, %2 the fault
    return WithArgs(RecordText("EditorMessages", "Skill Slot %1 Error - %2"), {Number(slot), what});
}

// "Slot n Error - " and a troop row's fault, the two windows that hold troops wording two of them
// their own way.
std::string TroopSlotError(const Refusal& refusal, RefusingEditor editor) {
    const bool castle = editor == RefusingEditor::Castle;
    std::string what;
    switch (refusal.What) {
        case Rule::TroopAmountNotANumber:
            what = castle ? RecordText("TroopRule", "Amount Is Not A Number")
                          : RecordText("TroopRule", "Amount Is Not a Number");
            break;
        case Rule::NoTroopType:
            what = RecordText("TroopRule", "No Troop Type");
            break;
        case Rule::NoTroopAmount:
            what = RecordText("TroopRule", "No Troop Amount");
            break;
        case Rule::TroopAmountOutOfRange:
            what = castle ? RecordText("TroopRule", "Amount Must Be From -32768 To 32767")
                          : RecordText("TroopRule", "Amount Out of Range (-32768 - 32767)");
            break;
        case Rule::TroopAmountBelowZero:
            //: A hero's troop amount below 0, which the game reads as an empty slot
            what = RecordText("TroopRule", "Amount Below 0");
            break;
        case Rule::UnknownTroopType:
            what = RecordText("TroopRule", "Unknown Troop Type");
            break;
        case Rule::NoSuchEntry:
            //: A troop row's creature text that names no creature of the list; %1 is the text
            what = WithArgs(RecordText("TroopRule", "No Creature Named \"%1\""), {refusal.Text});
            break;
        default:
            break;
    }
    //: A troop row's fault: %1 is the slot's number, %2 the fault ("No Troop Type")
    return WithArgs(RecordText("TroopRule", "Slot %1 Error - %2"), {Number(refusal.Slot), what});
}

}  // namespace

std::string RefusalMessage(const Refusal& refusal, RefusingEditor editor, const Vocabulary& tables) {
    const std::string name = refusal.Field != nullptr ? FieldText(refusal.Field->NameInMessages()) : std::string();
    switch (refusal.What) {
        case Rule::NotANumber:
            return WithArgs(RecordText("EditorMessages", "%1 Value Is Not a Number"), {name});
        case Rule::OutOfRange:
            if (editor == RefusingEditor::Resources) {
                return WithArgs(RecordText("EditorMessages", "%1 Value Out of Range (0 - %2)"),
                                {name, Number(refusal.High)});
            }
            return WithArgs(RecordText("EditorMessages", "%1 Value Out of Range (%2 - %3)"),
                            {name, Number(refusal.Low), Number(refusal.High)});
        case Rule::SkillLevelNotANumber:
            return SkillSlotError(refusal.Slot, RecordText("EditorMessages", "Level Is Not a Number"));
        case Rule::SkillLevelOutOfRange:
            return SkillSlotError(refusal.Slot, WithArgs(RecordText("EditorMessages", "Level Out of Range (0 - %1)"),
                                                         {Number(refusal.High)}));
        case Rule::SkillInTwoSlots:
            return SkillSlotError(refusal.Slot,
                                  WithArgs(RecordText("EditorMessages", "%1 Is Also in Skill Slot %2"),
                                           {tables.Skills.NameOf(refusal.Code), Number(refusal.OtherSlot)}));
        case Rule::MageLevelOutOfRange:
            return RecordText("oskelin::CastleEditor", "Mage Level Error - Enter A Number From 0 To 255");
        case Rule::NoSuchEntry:
            if (refusal.Field != nullptr && editor == RefusingEditor::Hero &&
                refusal.Field->Offset == hero_layout::kSkillSlots) {
                //: A skill row's text that names no skill of the list; %1 is the text
                return SkillSlotError(refusal.Slot,
                                      WithArgs(RecordText("EditorMessages", "No Skill Named \"%1\""), {refusal.Text}));
            }
            if (refusal.Field != nullptr && editor == RefusingEditor::Hero &&
                refusal.Field->Offset == hero_layout::kArtifacts) {
                //: An artifact box's text that names no artifact of the list; %1 the slot, %2 the text
                return WithArgs(RecordText("EditorMessages", "Artifact Slot %1 Error - No Artifact Named \"%2\""),
                                {Number(refusal.Slot), refusal.Text});
            }
            return TroopSlotError(refusal, editor);
        default:
            return TroopSlotError(refusal, editor);
    }
}

}  // namespace oskelin
