// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "format/hero_record.h"
#include "records/refusal.h"
#include "vocabulary/vocabulary.h"

// The hero editor's rules, free of widgets: what its boxes show for a hero record, and what an
// Update writes of what they hold. The window only copies texts in and out of its controls.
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

// The field of attribute box Text(row).
const RecordField& AttributeField(int row);

// What a MAX button puts into its box: 100 for the four skills (a high value that stays clear of
// the byte's 255, so the up arrow can still raise it), kMaxExperience for experience.
std::string AttributeMaxText(int row);

// The spell points that the knowledge box implies (knowledge times 10), or nothing when the
// knowledge text holds no number, in which case the spell-points box keeps its text.
std::optional<std::string> SpellPointsForKnowledge(std::string_view knowledgeText);

// What the editor reads of a hero record.
struct HeroRead {
    HeroArtifacts Artifacts{};
    HeroAttributes Attributes;
    HeroTroops Troops{};
    HeroSpells Spells;
    HeroSkills Skills{};
};
HeroRead ReadHero(const SavedGame& game, FileOffset heroRecord);

// A list box as the user leaves it: its text and the list position picked (-1 for none).
struct ChoiceForm {
    std::string Text;
    int Chosen = -1;

    bool operator==(const ChoiceForm&) const = default;
};
// A skill row: the skill box and the level box's text.
struct SkillRowForm {
    ChoiceForm Skill;
    std::string Level;

    bool operator==(const SkillRowForm&) const = default;
};
// A troop row: the creature box and the amount box's text.
struct TroopRowForm {
    ChoiceForm Type;
    std::string Amount;

    bool operator==(const TroopRowForm&) const = default;
};

// Everything the hero editor shows, on all six pages.
struct HeroForm {
    std::array<std::string, kAttributeRows> Attributes;
    std::array<SkillRowForm, kHeroSkillSlots> Skills;
    std::array<TroopRowForm, kHeroTroopSlots> Troops;
    std::array<ChoiceForm, kHeroArtifactSlots> Artifacts;
    std::array<bool, kNonCombatSpells> NonCombatSpells{};  // checked
    std::array<bool, kCombatSpells> CombatSpells{};

    bool operator==(const HeroForm&) const = default;
};

// What the editor shows for a hero as read: every attribute as its number; a skill slot's name
// and level, or "None" and an empty level; a troop's count, a count below 1 as 0 beside "None",
// else the creature's name ("Unknown (code N)" outside the table); an artifact's entry, or "None"
// for 255; a spell checked for a flag byte other than 0. Nothing is picked from a list.
HeroForm ShowHero(const HeroRead& read, const Vocabulary& tables);

// The values an Update writes, every one of them checked to fit its field.
struct HeroWrite {
    HeroAttributes Attributes;
    HeroSkills Skills{};
    HeroTroops Troops{};
    std::vector<std::pair<int, std::uint8_t>> Artifacts;  // (slot 1 to 14, code 0 to 81), slot order
    HeroSpells Spells;
};

// Every check Update makes, in its order: the five stepped attribute boxes (a number, within the
// field's limits before rounding), the troop rows' type and amount, the spell points, each troop
// count fitting its word and not below 0, the skill levels, the same skill in two slots, troop
// slots left beside a creature code the table does not hold, then every list box whose text names
// no entry (troops, skills, artifacts) and differs from what it showed.
//
// A spell box writes the stored flag byte while it shows what was read (so a stored value other
// than 0 and 1 survives), else 1 for checked and 0 for unchecked. An artifact is written only when
// the box names an entry other than what it showed, or one picked from the list, so an untouched
// slot adds no bonus again; "None" leaves a slot alone.
Planned<HeroWrite> PlanHero(const HeroRead& read, const HeroForm& form, const Vocabulary& tables);

// Writes a checked plan in Update's order: attributes, skills, troops, artifacts (whose bonuses
// land on the attributes just written), then the spells. Throws FileError from the file layer.
void WriteHeroPlan(SavedGame& game, FileOffset heroRecord, const HeroWrite& plan);

}  // namespace oskelin::hero
