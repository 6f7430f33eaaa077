// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "format/castle_flags.h"
#include "format/castle_record.h"
#include "format/hero_record.h"
#include "format/record_field.h"
#include "vocabulary/vocabulary.h"

// How the program shows the values of a record, in one place: the editors, the history of
// Updates and the dump all ask here whether a slot is empty, a spell known or an artifact slot
// free, and what a slot reads. UTF-8 text.
namespace oskelin {

// What every window shows for an empty creature, artifact or skill slot, in English. It is never
// a name in a table. The texts below give it, as their other words, in the windows' language
// (records/record_texts.h), "None" under the context "ShownValues".
inline constexpr std::string_view kNoneText = "None";

// kNoneText in the windows' language.
std::string NoneText();

// The table that names a field's codes: the one its row names (RecordField::Codes). Throws
// std::invalid_argument for a row that names none.
const NameTable& CodeNames(const Vocabulary& tables, const RecordField& field);

// A troop slot as a window shows it: its creature and its amount.
struct ShownTroop {
    bool Empty = true;     // the creature shows as "None"
    std::string Creature;  // the creature's name, "Unknown (code N)" outside the table, or "None"
    int Code = 0;          // the creature code the slot names, when it is not empty
    std::int32_t Count = 0;

    // "None" for an empty slot, else the creature and the amount: "Archer 12".
    std::string Text() const;
};

// A hero's troop slot: a count of 0 or below shows as 0 and the slot as empty, which is what an
// Update of the hero writes back.
ShownTroop ShowHeroTroop(const HeroTroopSlot& slot, const NameTable& creatures);

// A castle's garrison slot: empty only for a count of 0. A negative count shows as it is, beside
// its creature, and an Update writes it back as it is.
ShownTroop ShowGarrisonSlot(const GarrisonSlot& slot, const NameTable& creatures);

// A skill slot: "None", or the skill and its level, "Pathfinding Basic".
std::string ShowSkill(const HeroSkillSlot& slot, const NameTable& skills);

// An artifact slot holding 255 is empty; other codes show their table entry.
constexpr bool IsEmptyArtifactSlot(std::uint8_t code) { return code == kEmptyArtifactSlot; }
std::string ShowArtifact(std::uint8_t code, const NameTable& artifacts);

// A spell flag byte other than 0 counts as known, as the spell boxes show it.
constexpr bool IsKnownSpell(std::uint8_t flag) { return flag != 0; }
// "known" or "not known".
std::string ShowSpellFlag(std::uint8_t flag);

// Names in the file are single-byte Latin-1 text: each byte is the code point of its character.
std::string Latin1ToUtf8(std::string_view latin1);

// A castle's owner byte: "Player 2" for 1, "None" for 255, "Unknown (code N)" for any other.
std::string ShowOwner(int ownerByte);

// A dwelling: "not built", "built", "upgraded" or "upgraded twice".
std::string ShowDwelling(const DwellingState& state);

// A flag word as a bit pattern of four hex digits: "0x0805". What shows a dwelling word whose
// unused bits changed.
std::string ShowFlagWord(std::uint16_t word);

// A castle's building word as its check boxes show it: the buildings built, in bit order, named
// for the castle's type ("Mage, Tavern, Farm"), or "none".
std::string ShowBuildings(std::uint16_t buildingFlags, int castleType);
// A castle's dwelling word as its check boxes show it: the dwellings built, with their upgrades
// ("Troop 1, Troop 3 upgraded, Troop 6 upgraded twice"), or "none".
std::string ShowDwellings(std::uint16_t dwellingFlags);

}  // namespace oskelin
