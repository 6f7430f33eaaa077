// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "editing/check_result.h"
#include "editing/troop_rule.h"
#include "format/hero_record.h"
#include "vocabulary/vocabulary.h"

// The hero editor's rules, free of widgets: what the boxes show for the values read from the
// hero record, and how the texts of the boxes are checked and turned into the values written
// back. The window only copies texts in and out of its controls.
namespace oskelin::hero {

// Attribute rows of the Attributes tab, in the order of the boxes Text(0) to Text(5), which is the
// order of kHeroAttributeFields.
enum AttributeRow { kAttackRow, kDefenseRow, kSpellPowerRow, kKnowledgeRow, kExperienceRow, kSpellPointsRow };
inline constexpr int kAttributeRows = 6;
inline constexpr int kSteppedAttributeRows = 5;
static_assert(std::size(kHeroAttributeFields) == kAttributeRows);
static_assert(kHeroAttributeFields[kExperienceRow].Member == &HeroAttributes::Experience);
static_assert(kHeroAttributeFields[kSpellPointsRow].Member ==
              &HeroAttributes::SpellPoints);  // Text(5) has no spin or MAX button

// The largest value of the byte fields the hero editor writes: the four skills of the Attributes
// tab and the skill levels.
inline constexpr int kMaxByteValue = static_cast<int>(hero_layout::kByteLimits.High);
// The largest experience the editor writes.
inline constexpr int kMaxExperience =
    static_cast<int>(FieldAt(hero_layout::kFields, hero_layout::kExperience).Limits->High);

// Spin arrows stop at 255 on every row of both tabs, experience and troop amounts included: the
// arrows are for the byte-sized skills, and the other rows keep the same arrows as they always had.
inline constexpr double kSpinLimit = kMaxByteValue;
// What a MAX button puts into its box: 100 for the four skills (a high value that stays clear of
// the byte's 255, so the up arrow can still raise it), kMaxExperience for experience.
QString AttributeMaxText(int row);

// The texts reading the hero puts into Text(0) to Text(5), in that order.
std::array<QString, kAttributeRows> AttributeTexts(const HeroAttributes& values);

// The spell points that the knowledge box implies (knowledge times 10), or nothing when the
// knowledge text holds no number, in which case the spell-points box keeps its text.
std::optional<QString> SpellPointsForKnowledge(const QString& knowledgeText);

// What a troop slot shows: a count below 0 shows as 0, and a slot showing 0 shows "None" for
// its type; otherwise the creature's name ("Unknown (code N)" outside the table).
struct TroopDisplay {
    QString Type;
    QString Amount;
};
TroopDisplay ShowTroop(const HeroTroopSlot& slot, const CreatureTable& creatures);

// An artifact slot holding 255 is empty; other codes show their table entry.
QString ArtifactText(std::uint8_t code, const ArtifactTable& artifacts);

// What the user left in one skill row.
struct SkillRowInput {
    QString Text;                   // the skill box's text
    int ChosenIndex = -1;           // the list position picked since the last read, or -1
    std::optional<int> Remembered;  // the skill code the last read put into this slot
    QString Level;                  // the level box's text
};

// What the user left in one troop row.
struct TroopRowInput {
    QString Type;                 // the type box's text
    int ChosenIndex = -1;         // the list position picked since the last read, or -1
    QString Amount;               // the amount box's text
    std::uint8_t StoredCode = 0;  // the creature code the file held at the last read
};

// What the user left in one artifact box.
struct ArtifactInput {
    QString Text;
    int ChosenIndex = -1;
};

// A spell box: the flag byte the file held at the last read and whether the box is checked now.
struct SpellInput {
    std::uint8_t Stored = 0;
    bool Checked = false;
};

// Everything the window holds between reading the hero and Update.
struct HeroInputs {
    std::array<QString, kAttributeRows> Attributes;
    std::array<SkillRowInput, kHeroSkillSlots> Skills;
    std::array<TroopRowInput, kHeroTroopSlots> Troops;
    std::array<ArtifactInput, kHeroArtifactSlots> Artifacts;
    std::array<SpellInput, kNonCombatSpells> NonCombatSpells;
    std::array<SpellInput, kCombatSpells> CombatSpells;
};

// The values Update writes, every one of them checked to fit its field.
struct HeroSavePlan {
    HeroAttributes Attributes;
    HeroSkills Skills;
    HeroTroops Troops;
    std::vector<std::pair<int, std::uint8_t>> Artifacts;  // (slot 1 to 14, code 0 to 81), slot order
    HeroSpells Spells;
};

// The attribute boxes' texts, each read as a number once (nothing when it holds none).
using AttributeNumbers = std::array<std::optional<double>, kAttributeRows>;

// The range test of the five stepped attribute boxes, in box order: the first failure's message,
// or every box's number. A box holding no number fails in its turn, named as such; the spell
// points are not tested here.
CheckResult<AttributeNumbers> CheckHeroAttributes(const std::array<QString, kAttributeRows>& texts);

// The type/amount consistency of the five troop slots, in slot order: the first failure's
// message, or every slot's amount. An amount holding no number fails in its turn, named as such.
CheckResult<std::array<double, kHeroTroopSlots>> CheckHeroTroops(
    const std::array<TroopRowInput, kHeroTroopSlots>& rows);

// The flag byte a spell box writes: the stored byte while the box shows what was read (so a
// stored value other than 0 and 1 survives), else 1 for checked and 0 for unchecked.
std::uint8_t SpellFlag(const SpellInput& box);

// Runs every check Update makes, in its order: CheckHeroAttributes, CheckHeroTroops, then
// the spell points, troop amounts that do not fit a word, skill levels, the same
// skill in two slots and troop slots left beside a creature code the table does not hold.
// Gives the values to write, or the message of the first failure.
CheckResult<HeroSavePlan> PlanHeroSave(const HeroInputs& inputs, const Vocabulary& tables);

// Writes a checked plan in Update's order: attributes, skills, troops, artifacts (whose bonuses
// land on the attributes just written), then the spells. Throws FileError from the file layer.
void WriteHeroSavePlan(SavedGame& game, FileOffset heroRecord, const HeroSavePlan& plan);

}  // namespace oskelin::hero
