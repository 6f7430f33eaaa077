// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "format/record_field.h"
#include "format/saved_game.h"

namespace oskelin {

inline constexpr int kHeroSkillSlots = 8;
inline constexpr int kSkillCodes = 14;  // codes 1 to 14
inline constexpr int kHeroTroopSlots = 5;
inline constexpr int kHeroArtifactSlots = 14;
inline constexpr int kCombatSpells = 48;
inline constexpr int kNonCombatSpells = 17;
inline constexpr std::uint8_t kEmptyArtifactSlot = 255;

// The fields of a hero record that the editor reads and writes, relative to the record start H.
// Records are 236 bytes apart; bytes not listed here are never read or written.
namespace hero_layout {
inline constexpr FileOffset kSpellPoints = -10;      // word; lies before the record start
inline constexpr FileOffset kClass = 13;             // byte: castle type code; read by the scans only
inline constexpr FileOffset kExperience = 47;        // dword, +47 to +50
inline constexpr FileOffset kAttack = 53;            // byte
inline constexpr FileOffset kDefense = 54;           // byte
inline constexpr FileOffset kSpellPower = 55;        // byte
inline constexpr FileOffset kKnowledge = 56;         // byte
inline constexpr FileOffset kTroopCodes = 91;        // 5 bytes: creature code of troop slot n at +90 + n
inline constexpr FileOffset kTroopCounts = 96;       // 5 words: count of troop slot n at +96 + 2 * (n - 1)
inline constexpr FileOffset kSkillLevels = 106;      // 14 bytes: level of skill code c at +105 + c
inline constexpr FileOffset kSkillSlots = 120;       // 14 bytes: slot (1 to 8) of skill code c at +119 + c
inline constexpr FileOffset kSkillCount = 134;       // byte: number of skills written by the last save
inline constexpr FileOffset kCombatSpells = 138;     // 48 flag bytes by combat spell code
inline constexpr FileOffset kNonCombatSpells = 186;  // 17 flag bytes by non-combat spell code
inline constexpr FileOffset kArtifacts = 203;        // 14 bytes: artifact slot n at +202 + n, 255 empty

// The span the editor touches, from the spell points to the last artifact slot (HeroRecordSpan).
inline constexpr FileOffset kFirstByte = kSpellPoints;
inline constexpr FileOffset kEndByte = kArtifacts + kHeroArtifactSlots;

// The hero record's fields in file order, with the names the windows show, the dump's keys, the
// editor's limits and the captions of its attribute boxes. A troop slot and a skill each span two rows, read together.
inline constexpr FieldLimits kByteLimits{0, 255};
inline constexpr FieldLimits kWordLimits{-32768, 32767};
// clang-format off
inline constexpr RecordField kFields[] = {
    {QT_TRANSLATE_NOOP("RecordField", "Spell Points"),  "spell_points", kSpellPoints,     2, 1, Holds::Signed, CodeTable::None, kWordLimits,
     {}, QT_TRANSLATE_NOOP("HeroTabs", "Spell Points:")},
    {QT_TRANSLATE_NOOP("RecordField", "Class"),         "class",        kClass,           1, 1, Holds::Code, CodeTable::CastleTypes},
    {QT_TRANSLATE_NOOP("RecordField", "Experience"),    "experience",   kExperience,      4, 1, Holds::Signed, CodeTable::None, FieldLimits{0, 1000000},
     QT_TRANSLATE_NOOP("RecordField", "Experience Points"), QT_TRANSLATE_NOOP("HeroTabs", "Experience Points:")},
    {QT_TRANSLATE_NOOP("RecordField", "Attack Skill"),  "attack",       kAttack,          1, 1, Holds::Unsigned, CodeTable::None, kByteLimits,
     {}, QT_TRANSLATE_NOOP("HeroTabs", "Attack Skill:")},
    {QT_TRANSLATE_NOOP("RecordField", "Defense Skill"), "defense",      kDefense,         1, 1, Holds::Unsigned, CodeTable::None, kByteLimits,
     {}, QT_TRANSLATE_NOOP("HeroTabs", "Defense Skill:")},
    {QT_TRANSLATE_NOOP("RecordField", "Spell Power"),   "spell_power",  kSpellPower,      1, 1, Holds::Unsigned, CodeTable::None, kByteLimits,
     {}, QT_TRANSLATE_NOOP("HeroTabs", "Spell Power:")},
    {QT_TRANSLATE_NOOP("RecordField", "Knowledge"),     "knowledge",    kKnowledge,       1, 1, Holds::Unsigned, CodeTable::None, kByteLimits,
     {}, QT_TRANSLATE_NOOP("HeroTabs", "Knowledge:")},
    {QT_TRANSLATE_NOOP("RecordField", "Troop slot"),    "troops",       kTroopCodes,      1, kHeroTroopSlots, Holds::Code, CodeTable::Creatures},
    {QT_TRANSLATE_NOOP("RecordField", "Troop slot"),    "troops",       kTroopCounts,     2, kHeroTroopSlots, Holds::Signed, CodeTable::None, kWordLimits},
    {QT_TRANSLATE_NOOP("RecordField", "Skill slot"),    "skills",       kSkillLevels,     1, kSkillCodes, Holds::Unsigned, CodeTable::Skills, kByteLimits},
    {QT_TRANSLATE_NOOP("RecordField", "Skill slot"),    "skills",       kSkillSlots,      1, kSkillCodes, Holds::Unsigned, CodeTable::Skills},
    {QT_TRANSLATE_NOOP("RecordField", "Skill count"),   "skill_count",  kSkillCount},
    {QT_TRANSLATE_NOOP("RecordField", "Spell"),         "combat",       kCombatSpells,    1, oskelin::kCombatSpells, Holds::Flags, CodeTable::CombatSpells},
    {QT_TRANSLATE_NOOP("RecordField", "Spell"),         "non_combat",   kNonCombatSpells, 1, oskelin::kNonCombatSpells, Holds::Flags,
     CodeTable::NonCombatSpells},
    {QT_TRANSLATE_NOOP("RecordField", "Artifact slot"), "artifacts",    kArtifacts,       1, kHeroArtifactSlots, Holds::Code, CodeTable::Artifacts},
};
// clang-format on
static_assert(InFileOrder(kFields));
}  // namespace hero_layout

// The attributes as numbers; each fits its field's width (HeroAttributeFields).
struct HeroAttributes {
    std::int32_t Attack = 0;
    std::int32_t Defense = 0;
    std::int32_t SpellPower = 0;
    std::int32_t Knowledge = 0;
    std::int32_t Experience = 0;
    std::int32_t SpellPoints = 0;

    bool operator==(const HeroAttributes&) const = default;
};

// The attributes with the fields that keep them, in the order of the editor's boxes, which the history and the dump
// follow too.
using HeroAttributeField = MemberField<HeroAttributes>;
inline constexpr HeroAttributeField kHeroAttributeFields[] = {
    {&HeroAttributes::Attack, &FieldAt(hero_layout::kFields, hero_layout::kAttack)},
    {&HeroAttributes::Defense, &FieldAt(hero_layout::kFields, hero_layout::kDefense)},
    {&HeroAttributes::SpellPower, &FieldAt(hero_layout::kFields, hero_layout::kSpellPower)},
    {&HeroAttributes::Knowledge, &FieldAt(hero_layout::kFields, hero_layout::kKnowledge)},
    {&HeroAttributes::Experience, &FieldAt(hero_layout::kFields, hero_layout::kExperience)},
    {&HeroAttributes::SpellPoints, &FieldAt(hero_layout::kFields, hero_layout::kSpellPoints)},
};

struct HeroSkillSlot {
    std::optional<int> SkillCode;  // 1 to 14, or none for an empty slot
    std::uint8_t Level = 0;

    bool operator==(const HeroSkillSlot&) const = default;
};
using HeroSkills = std::array<HeroSkillSlot, kHeroSkillSlots>;  // slot 1 first

struct HeroTroopSlot {
    std::optional<std::uint8_t> CreatureCode;  // none: the stored code is left as it is
    std::int16_t Count = 0;

    bool operator==(const HeroTroopSlot&) const = default;
};
using HeroTroops = std::array<HeroTroopSlot, kHeroTroopSlots>;  // slot 1 first

using HeroArtifacts = std::array<std::uint8_t, kHeroArtifactSlots>;  // slot 1 first

// Spell flags as stored: 1 known, 0 not known; other values are kept as the file holds them.
struct HeroSpells {
    std::array<std::uint8_t, kCombatSpells> CombatSpells{};
    std::array<std::uint8_t, kNonCombatSpells> NonCombatSpells{};

    bool operator==(const HeroSpells&) const = default;
};

// The bytes of a hero record the editor may touch, from the spell points before the record start
// to the last artifact slot: what an Update of the hero rewrites and the comparison reads.
constexpr ByteRange HeroRecordSpan(FileOffset heroRecord) {
    return {heroRecord + hero_layout::kFirstByte, hero_layout::kEndByte - hero_layout::kFirstByte};
}

// Whether every byte the hero editor may touch lies inside the file.
bool HeroRecordFits(const SavedGame& game, FileOffset heroRecord);

HeroAttributes ReadHeroAttributes(const SavedGame& game, FileOffset heroRecord);
void WriteHeroAttributes(SavedGame& game, FileOffset heroRecord, const HeroAttributes& values);

// Skills are stored by skill code; a slot-number byte above 8 names no slot and is not shown.
HeroSkills ReadHeroSkills(const SavedGame& game, FileOffset heroRecord);
void WriteHeroSkills(SavedGame& game, FileOffset heroRecord, const HeroSkills& entries);

HeroTroops ReadHeroTroops(const SavedGame& game, FileOffset heroRecord);
void WriteHeroTroops(SavedGame& game, FileOffset heroRecord, const HeroTroops& entries);

HeroArtifacts ReadHeroArtifacts(const SavedGame& game, FileOffset heroRecord);
// Writes the code (0 to 81) into slot n (1 to 14), then adds the artifact's attribute bonus.
void WriteHeroArtifact(SavedGame& game, FileOffset heroRecord, int slot, std::uint8_t code);
// What writing an artifact adds to attack, defense, spell power and knowledge, in that order (each
// byte stopping at 255): nothing for an artifact without a bonus.
std::array<int, 4> ArtifactBonusOf(std::uint8_t code);
// Raises the attribute bytes in the file for the artifacts that carry a bonus; a byte stops at 255.
void ApplyArtifactBonus(SavedGame& game, FileOffset heroRecord, std::uint8_t code);

HeroSpells ReadHeroSpells(const SavedGame& game, FileOffset heroRecord);
void WriteHeroSpells(SavedGame& game, FileOffset heroRecord, const HeroSpells& spells);

}  // namespace oskelin
