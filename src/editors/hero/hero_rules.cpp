// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/hero/hero_rules.h"

#include <QCoreApplication>

#include "editing/troop_rule.h"
#include "records/shown_values.h"
#include "ui/number_text.h"

namespace oskelin::hero {

namespace {

// The field of attribute box Text(row): the boxes follow the order of kHeroAttributeFields.
const RecordField& AttributeField(int row) { return *kHeroAttributeFields[static_cast<std::size_t>(row)].Field; }

QString AttributeName(int row) {
    // The name as the record's table marks it for translation.
    const std::string name(AttributeField(row).NameInMessages());
    // translate takes a C string, so the name is first copied into a terminated std::string that
    // outlives the call.
    return QCoreApplication::translate("RecordField", name.c_str());
}

// Limits is read without a null test, and RoundAttributes asks for it on every row, so each field
// in kHeroAttributeFields needs limits, the spell points included.
std::int64_t AttributeLow(int row) { return AttributeField(row).Limits->Low; }
std::int64_t AttributeHigh(int row) { return AttributeField(row).Limits->High; }

// The macros only mark these texts for translation. The range is written out and matches the
// 16-bit count that BuildTroops stores, so the two must change together.
constexpr troops::Wording kTroopWording = {QT_TRANSLATE_NOOP("TroopRule", "Amount Is Not a Number"),
                                           QT_TRANSLATE_NOOP("TroopRule", "Amount Out of Range (-32768 - 32767)")};

QString TroopSlotError(int slot, troops::Fault fault) { return troops::SlotMessage(slot, fault, kTroopWording); }

// The slot number is filled in before the fault text, so a percent marker inside that text is not
// replaced. Slot 3 gives "Skill Slot 3 Error - " and then the fault.
QString SkillSlotError(int slot, const QString& what) {
    //: A skill row's fault: %1 is the slot's number, %2 the fault
    return QCoreApplication::translate("EditorMessages", "Skill Slot %1 Error - %2").arg(slot).arg(what);
}

// Every attribute box as its whole number; the range test has passed and every box holds a
// number, so only the spell points can still fail (a knowledge rule result beyond the word).
std::optional<HeroAttributes> RoundAttributes(const AttributeNumbers& numbers, QString& message) {
    HeroAttributes values;
    for (int row = 0; row < kAttributeRows; ++row) {
        // The 0 is only a fallback: CheckHeroAttributes and PlanHeroSave have already refused
        // boxes without a number.
        const double value = numbers[static_cast<std::size_t>(row)].value_or(0);
        const std::optional<std::int64_t> rounded = RoundToField(value, AttributeLow(row), AttributeHigh(row));
        if (!rounded) {
            message = QCoreApplication::translate("EditorMessages", "%1 Value Out of Range (%2 - %3)")
                          .arg(AttributeName(row))
                          .arg(AttributeLow(row))
                          .arg(AttributeHigh(row));
            return std::nullopt;
        }
        // The row's member pointer selects where the value goes. The cast keeps the value only
        // while the field's limits lie within 32 bits.
        values.*kHeroAttributeFields[static_cast<std::size_t>(row)].Member = static_cast<std::int32_t>(*rounded);
    }
    return values;
}

// The skill a row holds: none for "None"; else the picked entry, or failing that the skill the
// last read put there (a text typed over it does not change the skill).
std::optional<int> SkillOfRow(const SkillRowInput& row) {
    if (IsEmptySlotText(row.Text)) {
        return std::nullopt;
    }
    // List indexes start at 0 and skill codes at 1, so picking index 4 gives code 5. A negative
    // index means that nothing was picked.
    const std::optional<int> code = row.ChosenIndex >= 0 ? std::optional<int>(row.ChosenIndex + 1) : row.Remembered;
    // A code outside 1 to kSkillCodes counts as an empty slot and is not refused.
    if (!code || *code < 1 || *code > kSkillCodes) {
        return std::nullopt;
    }
    return code;
}

// Works in two passes, first each row's skill and level, then duplicates between slots. The first
// fault sets message and returns nothing, so message has meaning only when the result is empty.
std::optional<HeroSkills> BuildSkills(const std::array<SkillRowInput, kHeroSkillSlots>& rows, const SkillTable& names,
                                      QString& message) {
    HeroSkills held{};
    for (int i = 0; i < kHeroSkillSlots; ++i) {
        const SkillRowInput& row = rows[static_cast<std::size_t>(i)];
        const std::optional<int> code = SkillOfRow(row);
        if (!code) {
            // The slot stays empty and its level box is not read, so leftover text there cannot
            // cause a refusal.
            continue;
        }
        const std::optional<double> level = ParseNumber(row.Level);
        if (!level) {
            message = SkillSlotError(i + 1, QCoreApplication::translate("EditorMessages", "Level Is Not a Number"));
            return std::nullopt;
        }
        const std::optional<std::int64_t> byte = RoundToField(*level, 0, kMaxByteValue);
        if (!byte) {
            message = SkillSlotError(
                i + 1, QCoreApplication::translate("EditorMessages", "Level Out of Range (0 - %1)").arg(kMaxByteValue));
            return std::nullopt;
        }
        held[static_cast<std::size_t>(i)] = HeroSkillSlot{code, static_cast<std::uint8_t>(*byte)};
    }
    // The record keeps one slot number per skill, so a skill can stand in one slot only.
    for (int i = 0; i < kHeroSkillSlots; ++i) {
        // Each pair is compared once with the earlier slot as j, so the later one is blamed: the
        // same skill in slots 2 and 5 reports slot 5 and names slot 2.
        for (int j = 0; j < i; ++j) {
            const auto& later = held[static_cast<std::size_t>(i)].SkillCode;
            // The test of later comes first because two empty optionals compare equal, and two
            // empty slots would otherwise count as duplicates.
            if (later && later == held[static_cast<std::size_t>(j)].SkillCode) {
                message =
                    SkillSlotError(i + 1, QCoreApplication::translate("EditorMessages", "%1 Is Also in Skill Slot %2")
                                              .arg(QString::fromStdString(names.NameOf(*later)))
                                              .arg(j + 1));
                return std::nullopt;
            }
        }
    }
    return held;
}

// The amounts must come from CheckHeroTroops for these same rows, as both arrays are read by the
// same slot index.
std::optional<HeroTroops> BuildTroops(const std::array<TroopRowInput, kHeroTroopSlots>& rows,
                                      const std::array<double, kHeroTroopSlots>& amounts,
                                      const CreatureTable& creatures, QString& message) {
    HeroTroops held{};
    for (int n = 1; n <= kHeroTroopSlots; ++n) {
        const TroopRowInput& row = rows[static_cast<std::size_t>(n - 1)];
        // CheckHeroTroops passes amounts on as doubles; here each must become a 16-bit count, and
        // one that cannot is reported as out of range.
        const std::optional<std::int16_t> count = troops::CountOf(amounts[static_cast<std::size_t>(n - 1)]);
        if (!count) {
            message = TroopSlotError(n, troops::Fault::AmountOutOfRange);
            return std::nullopt;
        }
        HeroTroopSlot& slot = held[static_cast<std::size_t>(n - 1)];
        slot.Count = *count;
        slot.CreatureCode = troops::ChosenCreature(IsEmptySlotText(row.Type), row.ChosenIndex, creatures);
    }
    return held;
}

// A slot that supplies no creature keeps the stored code (see troops::LeavesUnknownTroop).
std::optional<QString> CheckUnknownTroops(const HeroTroops& held,
                                          const std::array<TroopRowInput, kHeroTroopSlots>& rows,
                                          const CreatureTable& creatures) {
    for (int n = 1; n <= kHeroTroopSlots; ++n) {
        const HeroTroopSlot& slot = held[static_cast<std::size_t>(n - 1)];
        const std::uint8_t stored = rows[static_cast<std::size_t>(n - 1)].StoredCode;
        // The stored code matters when the row supplies no creature, so it is handed over as a
        // callable that holds its own copy.
        if (troops::LeavesUnknownTroop(slot.CreatureCode, slot.Count, creatures, [stored] { return stored; })) {
            return TroopSlotError(n, troops::Fault::UnknownTroopType);
        }
    }
    return std::nullopt;
}

}  // namespace

// Only the experience row has a maximum of its own. The 100 of the other rows is set here and does
// not follow the limits of their fields.
QString AttributeMaxText(int row) {
    return row == kExperienceRow ? QString::number(kMaxExperience) : QStringLiteral("100");
}

// Uses the same member pointers as RoundAttributes, so a text and the value later read from its
// box belong to the same row.
std::array<QString, kAttributeRows> AttributeTexts(const HeroAttributes& values) {
    std::array<QString, kAttributeRows> texts;
    for (int row = 0; row < kAttributeRows; ++row) {
        texts[static_cast<std::size_t>(row)] =
            QString::number(values.*kHeroAttributeFields[static_cast<std::size_t>(row)].Member);
    }
    return texts;
}

// Without a number the result is empty, and the caller then leaves the spell points as they are.
std::optional<QString> SpellPointsForKnowledge(const QString& knowledgeText) {
    const std::optional<double> knowledge = ParseNumber(knowledgeText);
    if (!knowledge) {
        return std::nullopt;
    }
    // The product is taken before any rounding, so 2.5 gives 25. It is not limited here;
    // RoundAttributes tests it when a save is planned.
    return FormatNumber(*knowledge * 10);
}

TroopDisplay ShowTroop(const HeroTroopSlot& slot, const CreatureTable& creatures) {
    const ShownTroop shown = ShowHeroTroop(slot, creatures);
    return {QString::fromStdString(shown.Creature), QString::number(shown.Count)};
}

QString ArtifactText(std::uint8_t code, const ArtifactTable& artifacts) {
    return QString::fromStdString(ShowArtifact(code, artifacts));
}

// Parses every row but refuses only the first kSteppedAttributeRows. A spell-points text that is
// no number therefore passes as an empty entry, which PlanHeroSave must test.
CheckResult<AttributeNumbers> CheckHeroAttributes(const std::array<QString, kAttributeRows>& texts) {
    AttributeNumbers numbers;
    for (int row = 0; row < kAttributeRows; ++row) {
        numbers[static_cast<std::size_t>(row)] = ParseNumber(texts[static_cast<std::size_t>(row)]);
    }
    for (int row = 0; row < kSteppedAttributeRows; ++row) {
        const std::optional<double> value = numbers[static_cast<std::size_t>(row)];
        if (!value) {
            return CheckResult<AttributeNumbers>::Failure(
                QCoreApplication::translate("EditorMessages", "%1 Value Is Not a Number").arg(AttributeName(row)));
        }
        // The value is compared before rounding, so with a high limit of 99 an entry of 99.4 is
        // refused although it would round to 99.
        if (*value < static_cast<double>(AttributeLow(row)) || *value > static_cast<double>(AttributeHigh(row))) {
            return CheckResult<AttributeNumbers>::Failure(
                QCoreApplication::translate("EditorMessages", "%1 Value Out of Range (%2 - %3)")
                    .arg(AttributeName(row))
                    .arg(AttributeLow(row))
                    .arg(AttributeHigh(row)));
        }
    }
    return CheckResult<AttributeNumbers>::Success(numbers);
}

CheckResult<std::array<double, kHeroTroopSlots>> CheckHeroTroops(
    const std::array<TroopRowInput, kHeroTroopSlots>& rows) {
    using Result = CheckResult<std::array<double, kHeroTroopSlots>>;
    std::array<double, kHeroTroopSlots> amounts{};
    for (int n = 1; n <= kHeroTroopSlots; ++n) {
        const TroopRowInput& row = rows[static_cast<std::size_t>(n - 1)];
        const std::optional<double> amount = troops::AmountOf(row.Amount);
        if (const std::optional<troops::Fault> fault = troops::CheckTypeAndAmount(IsEmptySlotText(row.Type), amount)) {
            return Result::Failure(TroopSlotError(n, *fault));
        }
        // Reading amount here relies on CheckTypeAndAmount reporting a fault whenever the amount
        // is empty.
        amounts[static_cast<std::size_t>(n - 1)] = *amount;
    }
    return Result::Success(amounts);
}

// Keeps the stored byte while the box still agrees with it, so a stored 3 stays 3 if checked and
// becomes 0 if cleared. A stored 0 becomes 1 when checked.
std::uint8_t SpellFlag(const SpellInput& box) {
    if (box.Checked == (box.Stored != 0)) {
        return box.Stored;
    }
    return box.Checked ? 1 : 0;
}

// Builds the whole plan without writing to the save. The tests run in a fixed order and the first
// fault ends them, so moving a step changes which message the user sees when several boxes are
// wrong.
CheckResult<HeroSavePlan> PlanHeroSave(const HeroInputs& inputs, const Vocabulary& tables) {
    using Result = CheckResult<HeroSavePlan>;
    QString message;
    const CheckResult<AttributeNumbers> numbers = CheckHeroAttributes(inputs.Attributes);
    if (!numbers) {
        return Result::Failure(numbers.Message);
    }
    const CheckResult<std::array<double, kHeroTroopSlots>> amounts = CheckHeroTroops(inputs.Troops);
    if (!amounts) {
        return Result::Failure(amounts.Message);
    }
    // The spell-points box, which no range check reads, must still hold a number to be written.
    // The other attribute boxes and the troop amounts are named by the two checks, in their turn;
    // skill levels are tested with their slots.
    if (!(*numbers.Passed)[kSpellPointsRow]) {
        return Result::Failure(QCoreApplication::translate("EditorMessages", "%1 Value Is Not a Number")
                                   .arg(AttributeName(kSpellPointsRow)));
    }
    HeroSavePlan plan;
    // Must follow the spell-points test above, as RoundAttributes would turn an empty entry into
    // 0.
    std::optional<HeroAttributes> attributes = RoundAttributes(*numbers.Passed, message);
    if (!attributes) {
        return Result::Failure(message);
    }
    plan.Attributes = *attributes;
    std::optional<HeroTroops> troops = BuildTroops(inputs.Troops, *amounts.Passed, tables.Creatures, message);
    if (!troops) {
        return Result::Failure(message);
    }
    std::optional<HeroSkills> skills = BuildSkills(inputs.Skills, tables.Skills, message);
    if (!skills) {
        return Result::Failure(message);
    }
    // Needs the counts and creature codes from BuildTroops. It runs after the skills, so a skill
    // fault is reported before an unknown troop.
    if (std::optional<QString> failure = CheckUnknownTroops(*troops, inputs.Troops, tables.Creatures)) {
        return Result::Failure(*failure);
    }
    plan.Skills = *skills;
    plan.Troops = *troops;
    for (int n = 1; n <= kHeroArtifactSlots; ++n) {
        const ArtifactInput& box = inputs.Artifacts[static_cast<std::size_t>(n - 1)];
        // Only a newly picked entry is written, so an untouched slot adds no bonus again.
        if (!IsEmptySlotText(box.Text) && box.ChosenIndex >= 0 && tables.Artifacts.Holds(box.ChosenIndex)) {
            // The slot number counts from 1, while the artifact code is the list index itself,
            // without the added 1 that skills need.
            plan.Artifacts.emplace_back(n, static_cast<std::uint8_t>(box.ChosenIndex));
        }
    }
    // From here on nothing can fail: each box gives a flag for the same position in the plan.
    for (std::size_t s = 0; s < inputs.NonCombatSpells.size(); ++s) {
        plan.Spells.NonCombatSpells[s] = SpellFlag(inputs.NonCombatSpells[s]);
    }
    for (std::size_t s = 0; s < inputs.CombatSpells.size(); ++s) {
        plan.Spells.CombatSpells[s] = SpellFlag(inputs.CombatSpells[s]);
    }
    return Result::Success(std::move(plan));
}

// Makes no checks of its own, so the plan should come from a successful PlanHeroSave. Attributes,
// skills, troops and spells are written as whole groups, artifacts one picked slot at a time.
void WriteHeroSavePlan(SavedGame& game, FileOffset heroRecord, const HeroSavePlan& plan) {
    WriteHeroAttributes(game, heroRecord, plan.Attributes);
    WriteHeroSkills(game, heroRecord, plan.Skills);
    WriteHeroTroops(game, heroRecord, plan.Troops);
    for (const auto& [slot, code] : plan.Artifacts) {
        WriteHeroArtifact(game, heroRecord, slot, code);
    }
    WriteHeroSpells(game, heroRecord, plan.Spells);
}

}  // namespace oskelin::hero
