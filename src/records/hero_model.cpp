// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/hero_model.h"

#include "records/number_text.h"
#include "records/shown_values.h"
#include "records/slot_choice.h"
#include "records/troop_rule.h"

namespace oskelin::hero {

namespace {

namespace H = hero_layout;

using Rule = Refusal::Rule;

const RecordField& TroopCodes() { return FieldAt(H::kFields, H::kTroopCodes); }
const RecordField& SkillSlots() { return FieldAt(H::kFields, H::kSkillSlots); }
const RecordField& ArtifactSlots() { return FieldAt(H::kFields, H::kArtifacts); }

// Reads Limits without a test, so each attribute row's field must have limits, the spell points
// included.
std::int64_t Low(int row) { return AttributeField(row).Limits->Low; }
std::int64_t High(int row) { return AttributeField(row).Limits->High; }

std::int32_t& AttributeOf(HeroAttributes& values, int row) {
    // The table holds a pointer to member for each row, so the row number picks the value here and
    // the field in AttributeField from the same entry.
    return values.*kHeroAttributeFields[static_cast<std::size_t>(row)].Member;
}

std::uint8_t SpellFlag(std::uint8_t stored, bool checked) {
    // A byte that already agrees with the box is kept as it is, so saving an untouched box does
    // not turn another value that counts as known into 1.
    if (checked == IsKnownSpell(stored)) {
        return stored;
    }
    return checked ? 1 : 0;
}

// The attributes: the five stepped boxes' range test, then the spell points, which no range test
// reads but which must hold a number that fits its word. A refused box is planned as read.
void PlanAttributes(const HeroRead& read, const HeroForm& form, Planned<HeroWrite>& planned,
                    std::vector<Refusal>& spellPoints) {
    planned.Write.Attributes = read.Attributes;
    for (int row = 0; row < kAttributeRows; ++row) {
        const RecordField& field = AttributeField(row);
        const std::optional<double> value = ReadNumber(form.Attributes[static_cast<std::size_t>(row)]);
        // The spell points' refusals go into a list of their own, which PlanHero puts behind those
        // of the troop rows.
        std::vector<Refusal>& refusals = row < kSteppedAttributeRows ? planned.Refusals : spellPoints;
        if (!value) {
            refusals.push_back({.What = Rule::NotANumber, .Field = &field});
            continue;
        }
        const bool stepped = row < kSteppedAttributeRows;
        // The range is tested before rounding: with a High of 100, an entry of 100.4 is refused
        // although it would round to 100. Rows after the stepped ones skip this test, and only
        // RoundToField checks them against the limits.
        const bool inRange =
            !stepped || (*value >= static_cast<double>(Low(row)) && *value <= static_cast<double>(High(row)));
        const std::optional<std::int64_t> rounded = inRange ? RoundToField(*value, Low(row), High(row)) : std::nullopt;
        if (!rounded) {
            refusals.push_back({.What = Rule::OutOfRange, .Field = &field, .Low = Low(row), .High = High(row)});
            continue;
        }
        AttributeOf(planned.Write.Attributes, row) = static_cast<std::int32_t>(*rounded);
    }
}

}  // namespace

const RecordField& AttributeField(int row) { return *kHeroAttributeFields[static_cast<std::size_t>(row)].Field; }

std::string AttributeMaxText(int row) { return row == kExperienceRow ? std::to_string(kMaxExperience) : "100"; }

std::optional<std::string> SpellPointsForKnowledge(std::string_view knowledgeText) {
    const std::optional<double> knowledge = ReadNumber(knowledgeText);
    if (!knowledge) {
        return std::nullopt;
    }
    // Ten spell points for each point of knowledge, computed before any rounding: "7" gives 70 and
    // "2.5" gives 25.
    return NumberText(*knowledge * 10);
}

HeroRead ReadHero(const SavedGame& game, FileOffset h) {
    // The values are matched to the members of HeroRead by position, so this order has to change
    // together with the struct.
    return {ReadHeroArtifacts(game, h), ReadHeroAttributes(game, h), ReadHeroTroops(game, h), ReadHeroSpells(game, h),
            ReadHeroSkills(game, h)};
}

HeroForm ShowHero(const HeroRead& read, const Vocabulary& tables) {
    HeroForm form;
    for (int row = 0; row < kAttributeRows; ++row) {
        form.Attributes[static_cast<std::size_t>(row)] =
            std::to_string(read.Attributes.*kHeroAttributeFields[static_cast<std::size_t>(row)].Member);
    }
    for (std::size_t i = 0; i < form.Skills.size(); ++i) {
        const HeroSkillSlot& slot = read.Skills[i];
        // A slot without a skill shows an empty level. PlanHero does not read the level of such a
        // row, so the empty text causes no refusal.
        form.Skills[i] = slot.SkillCode
                             ? SkillRowForm{{tables.Skills.NameOf(*slot.SkillCode)}, std::to_string(slot.Level)}
                             : SkillRowForm{{NoneText()}, {}};
    }
    for (std::size_t r = 0; r < form.Troops.size(); ++r) {
        const ShownTroop shown = ShowHeroTroop(read.Troops[r], tables.Creatures);
        form.Troops[r] = {{shown.Creature}, std::to_string(shown.Count)};
    }
    for (std::size_t n = 0; n < form.Artifacts.size(); ++n) {
        form.Artifacts[n] = {ShowArtifact(read.Artifacts[n], tables.Artifacts)};
    }
    for (std::size_t s = 0; s < form.NonCombatSpells.size(); ++s) {
        form.NonCombatSpells[s] = IsKnownSpell(read.Spells.NonCombatSpells[s]);
    }
    for (std::size_t s = 0; s < form.CombatSpells.size(); ++s) {
        form.CombatSpells[s] = IsKnownSpell(read.Spells.CombatSpells[s]);
    }
    return form;
}

// Checks the form in passes and collects every refusal. Their order is: stepped attributes, troop
// type and amount, spell points, troop counts, skill levels and doubled skills, unknown troops,
// creature names, skill names, artifact names. The separate lists exist to keep that order, so
// moving an insert changes which refusal comes first.
Planned<HeroWrite> PlanHero(const HeroRead& read, const HeroForm& form, const Vocabulary& tables) {
    Planned<HeroWrite> planned;
    HeroWrite& write = planned.Write;
    std::vector<Refusal> spellPoints;
    std::vector<Refusal> names;
    PlanAttributes(read, form, planned, spellPoints);

    // The troop rows' type and amount; a refused row is planned as read.
    write.Troops = read.Troops;
    // An entry stays empty when its row was refused in the first pass. The second pass skips it,
    // so a row is not refused twice.
    std::array<std::optional<double>, kHeroTroopSlots> amounts{};
    for (int n = 1; n <= kHeroTroopSlots; ++n) {
        const TroopRowForm& row = form.Troops[static_cast<std::size_t>(n - 1)];
        const std::optional<double> amount = ReadNumber(row.Amount);
        if (const std::optional<Rule> fault = troops::CheckTypeAndAmount(IsNoneText(row.Type.Text), amount)) {
            planned.Refusals.push_back({.What = *fault, .Field = &TroopCodes(), .Slot = n});
        } else {
            amounts[static_cast<std::size_t>(n - 1)] = amount;
        }
    }
    // Inserted between the two troop passes, before the first refusal about a count can be added.
    planned.Refusals.insert(planned.Refusals.end(), spellPoints.begin(), spellPoints.end());

    // Each count fits its word, and is not below 0: the slot would read as empty, and the army gone.
    std::vector<Refusal> unknown;
    for (int n = 1; n <= kHeroTroopSlots; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        if (!amounts[i]) {
            continue;
        }
        const std::optional<std::int16_t> count = troops::CountOf(*amounts[i]);
        if (!count) {
            planned.Refusals.push_back({.What = Rule::TroopAmountOutOfRange, .Field = &TroopCodes(), .Slot = n});
            continue;
        }
        if (*count < 0) {
            planned.Refusals.push_back({.What = Rule::TroopAmountBelowZero, .Field = &TroopCodes(), .Slot = n});
            continue;
        }
        const TroopRowForm& row = form.Troops[i];
        const ShownTroop shown = ShowHeroTroop(read.Troops[i], tables.Creatures);
        // Compares the row with the text shown for the slot as read, so that a row left alone can
        // be told from one where another creature was picked or typed.
        const SlotChoice choice = ChoiceOf(row.Type.Text, row.Type.Chosen, shown.Creature, tables.Creatures);
        const std::optional<std::uint8_t> creature =
            choice.What == SlotChoice::Kind::Entry ? std::optional<std::uint8_t>(static_cast<std::uint8_t>(choice.Code))
                                                   : std::nullopt;
        // A slot read without a creature code passes 0 as the code it holds.
        if (troops::LeavesUnknownTroop(creature, *count, tables.Creatures, read.Troops[i].CreatureCode.value_or(0))) {
            unknown.push_back({.What = Rule::UnknownTroopType, .Field = &TroopCodes(), .Slot = n});
            continue;
        }
        if (choice.What == SlotChoice::Kind::NoEntry) {
            names.push_back({.What = Rule::NoSuchEntry, .Field = &TroopCodes(), .Slot = n, .Text = row.Type.Text});
            continue;
        }
        // Reached only when every test has passed. Each continue above leaves the troop as read,
        // which was copied in before the passes.
        write.Troops[i] = {creature, *count};
    }

    // The skills: each row's skill, its level fitting a byte, and no skill in two slots.
    HeroSkills held{};
    std::vector<Refusal> skillNames;
    // Marks where the skills' own refusals begin, so that a refused attribute or troop does not
    // throw away the skills.
    const std::size_t skillRefusals = planned.Refusals.size();
    for (int n = 1; n <= kHeroSkillSlots; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        const SkillRowForm& row = form.Skills[i];
        const std::optional<int> remembered = read.Skills[i].SkillCode;
        const std::string shown = remembered ? tables.Skills.NameOf(*remembered) : NoneText();
        const SlotChoice choice = ChoiceOf(row.Skill.Text, row.Skill.Chosen, shown, tables.Skills);
        std::optional<int> code;
        switch (choice.What) {
            case SlotChoice::Kind::Empty:
                break;
            case SlotChoice::Kind::Entry:
                code = choice.Code;
                break;
            case SlotChoice::Kind::NoEntry:
                // The name is refused, yet the row goes on with the skill it held, so its level
                // and a doubled skill are still reported in the same run.
                skillNames.push_back(
                    {.What = Rule::NoSuchEntry, .Field = &SkillSlots(), .Slot = n, .Text = row.Skill.Text});
                [[fallthrough]];
            case SlotChoice::Kind::AsRead:
                code = remembered;
                break;
        }
        // A row set to none leaves its slot in `held` empty, which clears the skill. Its level
        // text is not looked at.
        if (!code) {
            continue;
        }
        const std::optional<double> level = ReadNumber(row.Level);
        if (!level) {
            planned.Refusals.push_back({.What = Rule::SkillLevelNotANumber, .Field = &SkillSlots(), .Slot = n});
            continue;
        }
        const std::optional<std::int64_t> byte = RoundToField(*level, 0, kMaxByteValue);
        if (!byte) {
            planned.Refusals.push_back(
                {.What = Rule::SkillLevelOutOfRange, .Field = &SkillSlots(), .Slot = n, .High = kMaxByteValue});
            continue;
        }
        // A row whose level was refused stays empty in `held`, so it takes no part in the search
        // for doubled skills below.
        held[i] = HeroSkillSlot{code, static_cast<std::uint8_t>(*byte)};
    }
    // The record keeps one slot number per skill, so a skill can stand in one slot only.
    for (int n = 1; n <= kHeroSkillSlots; ++n) {
        for (int other = 1; other < n; ++other) {
            const std::optional<int>& later = held[static_cast<std::size_t>(n - 1)].SkillCode;
            // Two empty slots do not count as a pair, since the later one must hold a skill. The
            // search ends at the first earlier match: one skill in slots 1, 2 and 3 gives two
            // refusals, slot 2 with 1 and slot 3 with 1.
            if (later && later == held[static_cast<std::size_t>(other - 1)].SkillCode) {
                planned.Refusals.push_back({.What = Rule::SkillInTwoSlots,
                                            .Field = &SkillSlots(),
                                            .Slot = n,
                                            .OtherSlot = other,
                                            .Code = *later});
                break;
            }
        }
    }
    const bool skillsRefused = planned.Refusals.size() != skillRefusals || !skillNames.empty();
    // The skills are planned all or none. Falling back row by row could double a skill: with A and
    // B swapped between slots 1 and 2 and the level in slot 2 refused, slot 1 would get B while
    // slot 2 kept B.
    write.Skills = skillsRefused ? read.Skills : held;

    planned.Refusals.insert(planned.Refusals.end(), unknown.begin(), unknown.end());
    planned.Refusals.insert(planned.Refusals.end(), names.begin(), names.end());
    planned.Refusals.insert(planned.Refusals.end(), skillNames.begin(), skillNames.end());

    for (int n = 1; n <= kHeroArtifactSlots; ++n) {
        const ChoiceForm& box = form.Artifacts[static_cast<std::size_t>(n - 1)];
        const std::string shown = ShowArtifact(read.Artifacts[static_cast<std::size_t>(n - 1)], tables.Artifacts);
        const SlotChoice choice = ChoiceOf(box.Text, box.Chosen, shown, tables.Artifacts);
        // Artifacts are planned as a list of slot and code, with no copy of the slots read. A box
        // that still shows what was read adds nothing, so its stored byte is not rewritten.
        if (choice.What == SlotChoice::Kind::Entry) {
            write.Artifacts.emplace_back(n, static_cast<std::uint8_t>(choice.Code));
        } else if (choice.What == SlotChoice::Kind::NoEntry) {
            planned.Refusals.push_back(
                {.What = Rule::NoSuchEntry, .Field = &ArtifactSlots(), .Slot = n, .Text = box.Text});
        }
    }

    for (std::size_t s = 0; s < form.NonCombatSpells.size(); ++s) {
        // Each flag is worked out from its stored byte and its box, so these loops can refuse
        // nothing.
        write.Spells.NonCombatSpells[s] = SpellFlag(read.Spells.NonCombatSpells[s], form.NonCombatSpells[s]);
    }
    for (std::size_t s = 0; s < form.CombatSpells.size(); ++s) {
        write.Spells.CombatSpells[s] = SpellFlag(read.Spells.CombatSpells[s], form.CombatSpells[s]);
    }
    return planned;
}

void WriteHeroPlan(SavedGame& game, FileOffset heroRecord, const HeroWrite& plan) {
    WriteHeroAttributes(game, heroRecord, plan.Attributes);
    WriteHeroSkills(game, heroRecord, plan.Skills);
    WriteHeroTroops(game, heroRecord, plan.Troops);
    // The slot numbers count from 1, as PlanHero stored them. Slots missing from the list are not
    // touched, whereas the other groups are written whole, with the values read where they were
    // refused.
    for (const auto& [slot, code] : plan.Artifacts) {
        WriteHeroArtifact(game, heroRecord, slot, code);
    }
    WriteHeroSpells(game, heroRecord, plan.Spells);
}

}  // namespace oskelin::hero
