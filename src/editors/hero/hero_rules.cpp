#include "editors/hero/hero_rules.h"

#include "ui/number_text.h"

namespace oskelin::hero {

namespace {

// The names the messages give the attribute boxes, Text(0) to Text(5).
constexpr std::array<const char*, kAttributeRows> kAttributeNames = {
    "Attack Skill", "Defense Skill", "Spell Power", "Knowledge", "Experience Points", "Spell Points"};

constexpr double kMaxExperience = 1000000;
constexpr std::int64_t kWordLow = -32768;
constexpr std::int64_t kWordHigh = 32767;

QString AttributeName(int row) { return QString::fromLatin1(kAttributeNames[static_cast<std::size_t>(row)]); }

double AttributeHigh(int row) { return row == kExperienceRow ? kMaxExperience : 255; }

QString TroopSlotError(int slot, const char* what) {
    return QStringLiteral("Slot %1 Error - %2").arg(slot).arg(QString::fromLatin1(what));
}

QString SkillSlotError(int slot, const QString& what) {
    return QStringLiteral("Skill Slot %1 Error - %2").arg(slot).arg(what);
}

// Every attribute box as its whole number; the range test has passed and every box holds a
// number, so only the spell points can still fail (a knowledge rule result beyond the word).
std::optional<HeroAttributes> RoundAttributes(const std::array<QString, kAttributeRows>& texts, QString& message) {
    std::array<std::int64_t, kAttributeRows> whole{};
    for (int row = 0; row < kAttributeRows; ++row) {
        const double value = ParseNumber(texts[static_cast<std::size_t>(row)]).value_or(0);
        const std::int64_t low = row == kSpellPointsRow ? kWordLow : 0;
        const auto high = row == kSpellPointsRow ? kWordHigh : static_cast<std::int64_t>(AttributeHigh(row));
        const std::optional<std::int64_t> rounded = RoundToField(value, low, high);
        if (!rounded) {
            message = QStringLiteral("%1 Value Out of Range (%2 - %3)").arg(AttributeName(row)).arg(low).arg(high);
            return std::nullopt;
        }
        whole[static_cast<std::size_t>(row)] = *rounded;
    }
    HeroAttributes values;
    values.Attack = static_cast<std::uint8_t>(whole[kAttackRow]);
    values.Defense = static_cast<std::uint8_t>(whole[kDefenseRow]);
    values.SpellPower = static_cast<std::uint8_t>(whole[kSpellPowerRow]);
    values.Knowledge = static_cast<std::uint8_t>(whole[kKnowledgeRow]);
    values.Experience = static_cast<std::int32_t>(whole[kExperienceRow]);
    values.SpellPoints = static_cast<std::int16_t>(whole[kSpellPointsRow]);
    return values;
}

// The skill a row holds: none for "None"; else the picked entry, or failing that the skill the
// last read put there (a text typed over it does not change the skill).
std::optional<int> SkillOfRow(const SkillRowInput& row) {
    if (row.Text == kNone) {
        return std::nullopt;
    }
    const std::optional<int> code = row.ChosenIndex >= 0 ? std::optional<int>(row.ChosenIndex + 1) : row.Remembered;
    if (!code || *code < 1 || *code > kSkillCodes) {
        return std::nullopt;
    }
    return code;
}

std::optional<HeroSkills> BuildSkills(const std::array<SkillRowInput, kHeroSkillSlots>& rows, const SkillTable& names,
                                      QString& message) {
    HeroSkills held{};
    for (int i = 0; i < kHeroSkillSlots; ++i) {
        const SkillRowInput& row = rows[static_cast<std::size_t>(i)];
        const std::optional<int> code = SkillOfRow(row);
        if (!code) {
            continue;
        }
        const std::optional<double> level = ParseNumber(row.Level);
        if (!level) {
            message = SkillSlotError(i + 1, QStringLiteral("Level Is Not a Number"));
            return std::nullopt;
        }
        const std::optional<std::int64_t> byte = RoundToField(*level, 0, 255);
        if (!byte) {
            message = SkillSlotError(i + 1, QStringLiteral("Level Out of Range (0 - 255)"));
            return std::nullopt;
        }
        held[static_cast<std::size_t>(i)] = HeroSkillSlot{code, static_cast<std::uint8_t>(*byte)};
    }
    // The record keeps one slot number per skill, so a skill can stand in one slot only.
    for (int i = 0; i < kHeroSkillSlots; ++i) {
        for (int j = 0; j < i; ++j) {
            const auto& later = held[static_cast<std::size_t>(i)].SkillCode;
            if (later && later == held[static_cast<std::size_t>(j)].SkillCode) {
                message = SkillSlotError(i + 1, QStringLiteral("%1 Is Also in Skill Slot %2")
                                                    .arg(QString::fromStdString(names.NameOf(*later)))
                                                    .arg(j + 1));
                return std::nullopt;
            }
        }
    }
    return held;
}

std::optional<HeroTroops> BuildTroops(const std::array<TroopRowInput, kHeroTroopSlots>& rows,
                                      const CreatureTable& creatures, QString& message) {
    HeroTroops held{};
    for (int n = 1; n <= kHeroTroopSlots; ++n) {
        const TroopRowInput& row = rows[static_cast<std::size_t>(n - 1)];
        const std::optional<std::int64_t> count =
            RoundToField(ParseNumber(row.Amount).value_or(0), kWordLow, kWordHigh);
        if (!count) {
            message = TroopSlotError(n, "Amount Out of Range (-32768 - 32767)");
            return std::nullopt;
        }
        HeroTroopSlot& slot = held[static_cast<std::size_t>(n - 1)];
        slot.Count = static_cast<std::int16_t>(*count);
        if (row.Type != kNone && row.ChosenIndex >= 0 && creatures.Holds(row.ChosenIndex)) {
            slot.CreatureCode = static_cast<std::uint8_t>(row.ChosenIndex);
        }
    }
    return held;
}

// A slot that supplies no creature keeps the stored code; a count beside a code the table does
// not hold would leave the hero an army of a creature the game does not know.
std::optional<QString> CheckUnknownTroops(const HeroTroops& held,
                                          const std::array<TroopRowInput, kHeroTroopSlots>& rows,
                                          const CreatureTable& creatures) {
    for (int n = 1; n <= kHeroTroopSlots; ++n) {
        const HeroTroopSlot& slot = held[static_cast<std::size_t>(n - 1)];
        if (!slot.CreatureCode && slot.Count != 0 &&
            !creatures.Holds(rows[static_cast<std::size_t>(n - 1)].StoredCode)) {
            return TroopSlotError(n, "Unknown Troop Type");
        }
    }
    return std::nullopt;
}

// The spell-points box, which no range check reads, must still hold a number to be written.
// The other attribute boxes and the troop amounts are named by the two checks, in their turn;
// skill levels are tested with their slots.
std::optional<QString> FindNonNumber(const HeroInputs& inputs) {
    if (!ParseNumber(inputs.Attributes[kSpellPointsRow])) {
        return QStringLiteral("%1 Value Is Not a Number").arg(AttributeName(kSpellPointsRow));
    }
    return std::nullopt;
}

}  // namespace

QString AttributeMaxText(int row) { return row == kExperienceRow ? QStringLiteral("1000000") : QStringLiteral("100"); }

std::array<QString, kAttributeRows> AttributeTexts(const HeroAttributes& values) {
    return {QString::number(values.Attack),    QString::number(values.Defense),    QString::number(values.SpellPower),
            QString::number(values.Knowledge), QString::number(values.Experience), QString::number(values.SpellPoints)};
}

std::optional<QString> SpellPointsForKnowledge(const QString& knowledgeText) {
    const std::optional<double> knowledge = ParseNumber(knowledgeText);
    if (!knowledge) {
        return std::nullopt;
    }
    return FormatNumber(*knowledge * 10);
}

TroopDisplay ShowTroop(const HeroTroopSlot& slot, const CreatureTable& creatures) {
    const int count = slot.Count < 0 ? 0 : slot.Count;
    if (count == 0) {
        return {kNone, QStringLiteral("0")};
    }
    return {QString::fromStdString(creatures.NameOf(slot.CreatureCode.value_or(0))), QString::number(count)};
}

QString ShowArtifact(std::uint8_t code, const ArtifactTable& artifacts) {
    if (code == kEmptyArtifactSlot) {
        return kNone;
    }
    return QString::fromStdString(artifacts.NameOf(code));
}

std::optional<QString> CheckHeroAttributes(const std::array<QString, kAttributeRows>& texts) {
    for (int row = 0; row < kSteppedAttributeRows; ++row) {
        const std::optional<double> value = ParseNumber(texts[static_cast<std::size_t>(row)]);
        if (!value) {
            return QStringLiteral("%1 Value Is Not a Number").arg(AttributeName(row));
        }
        if (*value < 0 || *value > AttributeHigh(row)) {
            return QStringLiteral("%1 Value Out of Range (0 - %2)")
                .arg(AttributeName(row))
                .arg(static_cast<std::int64_t>(AttributeHigh(row)));
        }
    }
    return std::nullopt;
}

std::optional<QString> CheckHeroTroops(const std::array<TroopRowInput, kHeroTroopSlots>& rows) {
    for (int n = 1; n <= kHeroTroopSlots; ++n) {
        const TroopRowInput& row = rows[static_cast<std::size_t>(n - 1)];
        const std::optional<double> amount = ParseNumber(row.Amount);
        if (!amount) {
            return TroopSlotError(n, "Amount Is Not a Number");
        }
        if (row.Type == kNone && *amount != 0) {
            return QStringLiteral("Slot %1 Error - No Troop Type").arg(n);
        }
        if (row.Type != kNone && *amount == 0) {
            return QStringLiteral("Slot %1 Error - No Troop Amount").arg(n);
        }
    }
    return std::nullopt;
}

std::uint8_t SpellFlag(const SpellInput& box) {
    if (box.Checked == (box.Stored != 0)) {
        return box.Stored;
    }
    return box.Checked ? 1 : 0;
}

HeroSaveCheck PlanHeroSave(const HeroInputs& inputs, const Vocabulary& tables) {
    HeroSaveCheck result;
    if (std::optional<QString> failure = CheckHeroAttributes(inputs.Attributes)) {
        result.Message = *failure;
        return result;
    }
    if (std::optional<QString> failure = CheckHeroTroops(inputs.Troops)) {
        result.Message = *failure;
        return result;
    }
    if (std::optional<QString> failure = FindNonNumber(inputs)) {
        result.Message = *failure;
        return result;
    }
    HeroSavePlan plan;
    std::optional<HeroAttributes> attributes = RoundAttributes(inputs.Attributes, result.Message);
    if (!attributes) {
        return result;
    }
    plan.Attributes = *attributes;
    std::optional<HeroTroops> troops = BuildTroops(inputs.Troops, tables.Creatures, result.Message);
    if (!troops) {
        return result;
    }
    std::optional<HeroSkills> skills = BuildSkills(inputs.Skills, tables.Skills, result.Message);
    if (!skills) {
        return result;
    }
    if (std::optional<QString> failure = CheckUnknownTroops(*troops, inputs.Troops, tables.Creatures)) {
        result.Message = *failure;
        return result;
    }
    plan.Skills = *skills;
    plan.Troops = *troops;
    for (int n = 1; n <= kHeroArtifactSlots; ++n) {
        const ArtifactInput& box = inputs.Artifacts[static_cast<std::size_t>(n - 1)];
        // Only a newly picked entry is written, so an untouched slot adds no bonus again.
        if (box.Text != kNone && box.ChosenIndex >= 0 && tables.Artifacts.Holds(box.ChosenIndex)) {
            plan.Artifacts.emplace_back(n, static_cast<std::uint8_t>(box.ChosenIndex));
        }
    }
    for (std::size_t s = 0; s < inputs.NonCombatSpells.size(); ++s) {
        plan.Spells.NonCombatSpells[s] = SpellFlag(inputs.NonCombatSpells[s]);
    }
    for (std::size_t s = 0; s < inputs.CombatSpells.size(); ++s) {
        plan.Spells.CombatSpells[s] = SpellFlag(inputs.CombatSpells[s]);
    }
    result.Plan = std::move(plan);
    return result;
}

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
