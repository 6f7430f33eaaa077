// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/hero/hero_refusals.h"

#include "records/refusal_text.h"

namespace oskelin::hero {

// Passes RefusingEditor::Hero to the shared wording function and turns its std::string into a
// QString. The oskelin:: qualifier selects that three-argument function instead of this one of the
// same name.
QString RefusalMessage(const Refusal& refusal, const Vocabulary& tables) {
    return QString::fromStdString(oskelin::RefusalMessage(refusal, RefusingEditor::Hero, tables));
}

// Picks the box by the field's offset, then by the rule, so refusal.Field must not be null. Slots
// count from 1: troop slot 1 gives Slot(14) or SlotAmt(14), and skill slot 1 gives Skills(0) or
// SkillLvl(0).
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
                // Attribute fields are matched by address, not by value. A field that is in no
                // attribute row gives an empty name.
                if (&AttributeField(row) == refusal.Field) {
                    return indexed("Text", row);
                }
            }
            return {};
    }
}

}  // namespace oskelin::hero
