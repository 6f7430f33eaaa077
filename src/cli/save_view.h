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
// are UTF-8: those from the file are single-byte Latin-1 text, converted as they are read.

struct Named {
    int Code = 0;
    std::string Name;  // UTF-8
};

struct SlotEntry {
    int Slot = 0;
    Named What;
    int Amount = 0;  // troop count or skill level; unused for artifacts
};

struct HeroView {
    int Id = 0;
    std::string Name;
    std::optional<FileOffset> Record;  // none for an id that has no record
    bool InsideFile = false;
    Named Class;
    HeroAttributes Attributes;
    std::vector<SlotEntry> Skills;
    std::vector<SlotEntry> Troops;
    std::vector<SlotEntry> Artifacts;
    std::vector<Named> NonCombatSpells;
    std::vector<Named> CombatSpells;
};

struct DwellingView {
    int Number = 0;  // 1 to 6
    int Upgrades = 0;
};

struct CastleView {
    int Id = 0;
    std::string Name;
    FileOffset Record = 0;
    bool InsideFile = false;
    int Owner = 0;  // the owner byte: player number - 1, 255 for none
    Named Type;
    std::vector<SlotEntry> Garrison;
    std::uint16_t BuildingFlags = 0;
    std::vector<Named> Buildings;  // Code is the bit
    std::optional<int> MageGuildLevel;
    std::uint16_t DwellingFlags = 0;
    std::vector<DwellingView> Dwellings;
};

struct PlayerView {
    int Number = 0;
    std::string Name;
    std::vector<HeroView> Heroes;
    std::vector<CastleView> Castles;
    FileOffset ResourceBlock = 0;
    bool ResourcesInsideFile = false;
    KingdomResources Resources;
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
