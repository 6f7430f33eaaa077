// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "format/castle_record.h"
#include "format/hero_record.h"
#include "format/kingdom_resources.h"
#include "format/kingdoms.h"
#include "format/saved_game.h"
#include "records/record_identity.h"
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

// The dump's keys of the record fields, as their rows give them: the JSON form's keys and the
// tables' header cells.
namespace keys {
namespace H = hero_layout;
namespace C = castle_layout;
inline constexpr std::string_view kClass = FieldAt(H::kFields, H::kClass).Key;
inline constexpr std::string_view kSkills = FieldAt(H::kFields, H::kSkillLevels).Key;
inline constexpr std::string_view kTroops = FieldAt(H::kFields, H::kTroopCodes).Key;
inline constexpr std::string_view kArtifacts = FieldAt(H::kFields, H::kArtifacts).Key;
inline constexpr std::string_view kNonCombat = FieldAt(H::kFields, H::kNonCombatSpells).Key;
inline constexpr std::string_view kCombat = FieldAt(H::kFields, H::kCombatSpells).Key;
inline constexpr std::string_view kPlayerName = kingdom_layout::kNameFields[0].Key;
inline constexpr std::string_view kCastleName = FieldAt(C::kFields, C::kName).Key;
inline constexpr std::string_view kOwner = FieldAt(C::kFields, C::kOwner).Key;
inline constexpr std::string_view kType = FieldAt(C::kFields, C::kType).Key;
inline constexpr std::string_view kGarrison = FieldAt(C::kFields, C::kGarrisonCodes).Key;
inline constexpr std::string_view kBuildings = FieldAt(C::kFields, C::kBuildingFlags).Key;
inline constexpr std::string_view kMageGuildLevel = FieldAt(C::kFields, C::kMageGuildLevel).Key;
inline constexpr std::string_view kDwellings = FieldAt(C::kFields, C::kDwellingFlags).Key;
}  // namespace keys

// Which records of a save a copy takes, as the outline's lines stand for them: the whole save
// (with the castles that no listed player owns), a player's line, the "Heroes" or "Castles"
// heading of a player, or the line of one record.
struct RecordPick {
    enum class Scope { Save, Player, Heroes, Castles, Record };
    Scope What = Scope::Save;
    int Player = 0;         // for Player, Heroes and Castles
    RecordIdentity Record;  // for Record
};

// Whether the pick takes a record: the identity a record of the view has, with player 0 for a
// castle that no listed player owns.
bool Takes(const RecordPick& pick, const RecordIdentity& record);
// Whether the pick can take records of the kind at all: a player's line takes all three kinds,
// a heading one.
bool TakesKind(const RecordPick& pick, RecordIdentity::Kind kind);

// Reads everything the dump shows: every player with its heroes, castles and resources, and the
// castles that the outline files under no player. Only reads the file. The hero names must be
// filled. Throws FileError when a read fails.
SaveView ReadSave(const SavedGame& game, const Vocabulary& tables);

// "regular" or "campaign", as both forms name a save's kind.
const char* KindText(FileKind kind);

}  // namespace oskelin::dump
