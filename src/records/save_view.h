// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "format/hero_record.h"
#include "format/kingdom_resources.h"
#include "format/saved_game.h"
#include "vocabulary/vocabulary.h"

namespace oskelin::dump {

// What the dump shows of a save, read from the file once and then written in either form. Names
// are UTF-8: those from the file are single-byte Latin-1 text, converted as they are read. A
// record that does not lie whole inside the file has no values: bytes past the end would read as
// 0 and show names and numbers that nothing in the file holds.

struct Named {
    int Code = 0;
    std::string Name;     // UTF-8
    bool InTable = true;  // false: Name is the placeholder for a code outside the table
};

struct SlotEntry {
    int Slot = 0;
    Named What;
    int Amount = 0;  // troop count or skill level; unused for artifacts
};

// What a hero record holds; read only from a record that lies whole inside the file.
struct HeroValues {
    Named Class;
    HeroAttributes Attributes;
    std::vector<SlotEntry> Skills;
    std::vector<SlotEntry> Troops;
    std::vector<SlotEntry> Artifacts;
    std::vector<Named> NonCombatSpells;
    std::vector<Named> CombatSpells;
};

struct HeroView {
    int Id = 0;
    std::string Name;
    std::optional<FileOffset> Record;  // none for an id that has no record
    bool InsideFile = false;
    std::optional<HeroValues> Values;  // none without a record, or for one past the end of the file
};

struct DwellingView {
    int Number = 0;  // 1 to 6
    int Upgrades = 0;
};

// What a castle record holds besides the name and owner that the outline's scan reads; read only
// from a record that lies whole inside the file.
struct CastleValues {
    Named Type;
    std::vector<SlotEntry> Garrison;
    std::uint16_t BuildingFlags = 0;
    std::vector<Named> Buildings;  // Code is the bit
    std::optional<int> MageGuildLevel;
    std::uint16_t DwellingFlags = 0;
    std::vector<DwellingView> Dwellings;
};

struct CastleView {
    int Id = 0;
    std::string Name;
    FileOffset Record = 0;
    bool InsideFile = false;
    int Owner = 0;                       // the owner byte: player number - 1, 255 for none
    std::optional<CastleValues> Values;  // none for a record past the end of the file
};

struct PlayerView {
    int Number = 0;
    std::string Name;
    std::vector<HeroView> Heroes;
    std::vector<CastleView> Castles;
    FileOffset ResourceBlock = 0;
    bool ResourcesInsideFile = false;
    std::optional<KingdomResources> Resources;  // none for a block past the end of the file
};

struct SaveView {
    std::string Path;  // as the system gave it, in UTF-8
    FileKind Kind = FileKind::Regular;
    FileOffset Size = 0;
    std::vector<PlayerView> Players;
    std::vector<CastleView> CastlesWithoutPlayer;
};

// Reads everything the dump shows: every player with its heroes, castles and resources, and the
// castles that the outline files under no player. Only reads the file. The hero names must be
// filled. Throws FileError when a read fails.
SaveView ReadSave(const SavedGame& game, const Vocabulary& tables);

// "regular" or "campaign", as both forms name a save's kind.
const char* KindText(FileKind kind);

}  // namespace oskelin::dump
