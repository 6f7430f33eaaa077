// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/save_view.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <utility>

#include "format/castle_flags.h"
#include "format/castle_record.h"
#include "format/kingdoms.h"
#include "records/record_identity.h"
#include "records/shown_values.h"
#include "vocabulary/buildings.h"

namespace oskelin::dump {

namespace {

// The first byte of each character tells how many continuation bytes must follow, and each of
// those must have the form 10xxxxxx. Empty text counts as UTF-8.
bool IsUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // For example 0x41 needs none and 0xC3 needs one. The 9 marks a byte that cannot start a
        // character, such as a stray 0x85.
        const std::size_t more = b < 0x80             ? 0
                                 : (b & 0xE0) == 0xC0 ? 1
                                 : (b & 0xF0) == 0xE0 ? 2
                                 : (b & 0xF8) == 0xF0 ? 3
                                                      : 9;
        // Also refuses a character cut off by the end of the text: in 3 bytes, a two-byte
        // character starting at index 2 gives 2 + 1 >= 3. The loop below relies on this to stay
        // inside the text.
        if (more == 9 || i + more >= text.size()) {
            return false;
        }
        for (std::size_t k = 1; k <= more; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += more + 1;
    }
    return true;
}

// The path comes from the system, not from the save: kept as it is when it is UTF-8 already (as
// paths usually are), else taken as Latin-1 like the names, so that the output stays UTF-8.
std::string PathText(const std::string& path) { return IsUtf8(path) ? path : Latin1ToUtf8(path); }

// How many of a list of spell flags count as known.
template <typename Flags>
std::size_t KnownCount(const Flags& flags) {
    // The same test as in the loops of ReadHero that fill the lists, so the room reserved matches
    // what they add.
    return static_cast<std::size_t>(std::count_if(flags.begin(), flags.end(), IsKnownSpell));
}

// A code of a field, named by the table its row names.
Named Name(const Vocabulary& tables, const RecordField& field, int code) {
    // Whether the table holds the code is kept beside the name, because the text form prints the
    // code only for names that are in the table.
    const NameTable& table = CodeNames(tables, field);
    return Named{code, table.NameOf(code), table.Holds(code)};
}

namespace H = hero_layout;
namespace C = castle_layout;

// Fills the view in stages, and how far it gets tells the reader what was found: only id and name
// without a record, the offset as well when the record does not fit in the file, and Values only
// when it does. The id and the name are set first, so that the hero can be listed in every case.
HeroView ReadHero(const SavedGame& game, const Vocabulary& tables, const SaveScan& scan, const RecordIdentity& record) {
    const HeroDirectory& directory = scan.Heroes;
    const int id = record.Id;
    HeroView hero;
    hero.Id = id;
    hero.Name = RecordName(record, scan, tables);
    hero.Record = directory.OffsetOf(id);
    if (!hero.Record) {
        return hero;
    }
    const FileOffset h = *hero.Record;
    hero.InsideFile = HeroRecordFits(game, h);
    // Has to come before the reads below, which take the offset as given. Values is created only
    // after it, so a hero with Values has its record whole inside the file.
    if (!hero.InsideFile) {
        return hero;
    }
    HeroValues& values = hero.Values.emplace();
    // When the reader gives no class code, 0 is used and named like a stored 0.
    const int classCode = ReadHeroClassCode(game, directory, id).value_or(0);
    values.Class = Name(tables, FieldAt(H::kFields, H::kClass), classCode);
    values.Attributes = ReadHeroAttributes(game, h);

    // Each list gets room for every slot at once: a vector grown one entry at a time allocates
    // again at 1, 2 and 4 entries, and the dump reads every record of a save.
    values.Skills.reserve(kHeroSkillSlots);
    values.Troops.reserve(kHeroTroopSlots);
    values.Artifacts.reserve(kHeroArtifactSlots);
    const HeroSkills skills = ReadHeroSkills(game, h);
    // Slots count from 1 as shown and the arrays from 0. An empty slot is left out but the others
    // keep their numbers: with slots 1 and 3 filled, the list holds entries 1 and 3.
    for (int slot = 1; slot <= kHeroSkillSlots; ++slot) {
        const HeroSkillSlot& entry = skills[static_cast<std::size_t>(slot - 1)];
        if (entry.SkillCode) {
            values.Skills.push_back(
                {slot, Name(tables, FieldAt(H::kFields, H::kSkillLevels), *entry.SkillCode), entry.Level});
        }
    }
    // The slots the hero editor shows filled.
    const HeroTroops troops = ReadHeroTroops(game, h);
    // One field row serves both the test for an empty slot and the name, so both use the same
    // table. Code and count are then taken from the shown troop, not from the stored slot, to
    // agree with the editor.
    const RecordField& troopCodes = FieldAt(H::kFields, H::kTroopCodes);
    for (int slot = 1; slot <= kHeroTroopSlots; ++slot) {
        const ShownTroop shown =
            ShowHeroTroop(troops[static_cast<std::size_t>(slot - 1)], CodeNames(tables, troopCodes));
        if (!shown.Empty) {
            values.Troops.push_back({slot, Name(tables, troopCodes, shown.Code), shown.Count});
        }
    }
    const HeroArtifacts artifacts = ReadHeroArtifacts(game, h);
    for (int slot = 1; slot <= kHeroArtifactSlots; ++slot) {
        const std::uint8_t code = artifacts[static_cast<std::size_t>(slot - 1)];
        if (!IsEmptyArtifactSlot(code)) {
            // An artifact has no amount; the 0 only fills the place, and the text form does not
            // print it.
            values.Artifacts.push_back({slot, Name(tables, FieldAt(H::kFields, H::kArtifacts), code), 0});
        }
    }
    const HeroSpells spells = ReadHeroSpells(game, h);
    values.NonCombatSpells.reserve(KnownCount(spells.NonCombatSpells));
    values.CombatSpells.reserve(KnownCount(spells.CombatSpells));
    // The position of a flag is the spell's code: a known flag at position 4 becomes an entry with
    // code 4. Unknown spells leave no entry.
    for (int s = 0; s < kNonCombatSpells; ++s) {
        if (IsKnownSpell(spells.NonCombatSpells[static_cast<std::size_t>(s)])) {
            values.NonCombatSpells.push_back(Name(tables, FieldAt(H::kFields, H::kNonCombatSpells), s));
        }
    }
    for (int s = 0; s < kCombatSpells; ++s) {
        if (IsKnownSpell(spells.CombatSpells[static_cast<std::size_t>(s)])) {
            values.CombatSpells.push_back(Name(tables, FieldAt(H::kFields, H::kCombatSpells), s));
        }
    }
    return hero;
}

// A castle the outline lists under a player, or one under none (player 0).
CastleView ReadCastle(const SavedGame& game, const Vocabulary& tables, const SaveScan& scan, int id) {
    const CastleDirectory& directory = scan.Castles;
    // The id is used as an index without a check. Callers pass ids from the outline or ids below
    // the directory's CastleCount.
    const CastleDirectoryEntry& entry = directory.Entries[static_cast<std::size_t>(id)];
    CastleView castle;
    castle.Id = id;
    // The name is looked up with player 0 for every castle, also for one that the outline lists
    // under a player.
    castle.Name = RecordName({RecordIdentity::Kind::Castle, id, 0}, scan, tables);
    castle.Record = entry.Offset;
    castle.InsideFile = CastleRecordFits(game, entry.Offset);
    // Read before the check of the record, so that the view has an owner even for a castle whose
    // record does not fit in the file.
    castle.Owner = ReadCastleOwner(game, directory, id);
    if (!castle.InsideFile) {
        return castle;
    }
    CastleValues& values = castle.Values.emplace();
    // Kept in a variable because it is needed twice: for the castle's own type and below for the
    // building names, which depend on the type.
    const int type = ReadCastleTypeCode(game, entry.Offset);
    values.Type = Name(tables, FieldAt(C::kFields, C::kType), type);

    // The slots the castle editor shows filled, with a negative count too.
    values.Garrison.reserve(kGarrisonSlots);
    const Garrison garrison = ReadCastleGarrison(game, entry.Offset);
    const RecordField& garrisonCodes = FieldAt(C::kFields, C::kGarrisonCodes);
    // Counts from 0, unlike the hero's slots above, so the slot number stored is n + 1.
    for (int n = 0; n < kGarrisonSlots; ++n) {
        const ShownTroop shown =
            ShowGarrisonSlot(garrison[static_cast<std::size_t>(n)], CodeNames(tables, garrisonCodes));
        if (!shown.Empty) {
            values.Garrison.push_back({n + 1, Name(tables, garrisonCodes, shown.Code), shown.Count});
        }
    }

    const CastleBuildings buildings = ReadCastleBuildings(game, entry.Offset);
    values.BuildingFlags = buildings.BuildingFlags;
    // The number of set bits is the most that can be added: flags of binary 1011 make room for
    // three entries, with codes 0, 1 and 3. A set bit at kBuildingBits or above is counted here
    // but gets no entry.
    values.Buildings.reserve(static_cast<std::size_t>(std::popcount(buildings.BuildingFlags)));
    for (int bit = 0; bit < kBuildingBits; ++bit) {
        if (HasBit(buildings.BuildingFlags, bit)) {
            values.Buildings.push_back(Named{bit, BuildingName(bit, type)});
        }
    }
    if (buildings.MageGuildLevel) {
        values.MageGuildLevel = *buildings.MageGuildLevel;
    }
    values.DwellingFlags = buildings.DwellingFlags;
    values.Dwellings.reserve(castle_bits::kDwellingCount);
    // Dwellings are numbered from 1, and DwellingStateOf takes that number, not an index from 0.
    // Those not built are left out, so the numbers in the list can have gaps.
    for (int k = 1; k <= castle_bits::kDwellingCount; ++k) {
        const DwellingState state = DwellingStateOf(buildings.DwellingFlags, k);
        if (state.Built) {
            values.Dwellings.push_back({k, state.Upgrades});
        }
    }
    return castle;
}

}  // namespace

// Scans the save once and hands that scan to every reader, so names, offsets and owners agree. The
// walk over the outline then builds the players with their records, and a last pass collects the
// castles the walk did not reach.
SaveView ReadSave(const SavedGame& game, const Vocabulary& tables) {
    const SaveScan scan = ScanOpenedSave(game);
    const KingdomTable& kingdoms = scan.Kingdoms;
    const CastleDirectory& castles = scan.Castles;

    SaveView view;
    view.Path = PathText(game.Path());
    view.Kind = game.Kind();
    view.Size = game.Size();
    // Marks by castle id what the walk has placed under a player; the loop after the walk reads
    // it.
    std::vector<bool> shown(kCastleCount, false);
    view.Players.reserve(static_cast<std::size_t>(kingdoms.PlayerCount));
    // The players and their records in the outline's order.
    WalkOutline(scan, [&](const OutlineStep& step) {
        const int p = step.Player;
        switch (step.What) {
            // Has to be the first step of a player: the steps for heroes, castles and resources
            // add to view.Players.back(), which would be the player before, or nothing at all, if
            // this one came later.
            case OutlineStep::Kind::Player: {
                const KingdomRow& row = kingdoms.Player(p);
                PlayerView& player = view.Players.emplace_back();
                player.Number = p;
                player.Name = Latin1ToUtf8(row.KingdomName);
                player.Heroes.reserve(row.HeroIds.size());
                player.Castles.reserve(row.CastleIds.size());
                break;
            }
            case OutlineStep::Kind::Hero:
                view.Players.back().Heroes.push_back(ReadHero(game, tables, scan, step.Record));
                break;
            case OutlineStep::Kind::Castle:
                view.Players.back().Castles.push_back(ReadCastle(game, tables, scan, step.Record.Id));
                shown[static_cast<std::size_t>(step.Record.Id)] = true;
                break;
            case OutlineStep::Kind::Resources: {
                PlayerView& player = view.Players.back();
                // The offset is kept even when the block does not fit. Resources then stays empty,
                // which the text form reports in place of numbers.
                player.ResourceBlock = ResourceBlockOffset(p, game.Kind());
                player.ResourcesInsideFile = ResourceBlockFits(game, p);
                if (player.ResourcesInsideFile) {
                    player.Resources = ReadKingdomResources(game, p);
                }
                break;
            }
            // Headings carry no record, and the view has no entry for them. They are named here so
            // that the switch covers them openly.
            case OutlineStep::Kind::Heroes:
            case OutlineStep::Kind::Castles:
                break;
        }
    });
    // Castles without an owner, or with an owner byte that names no listed player.
    for (int id = 0; id < castles.CastleCount; ++id) {
        if (!shown[static_cast<std::size_t>(id)]) {
            view.CastlesWithoutPlayer.push_back(ReadCastle(game, tables, scan, id));
        }
    }
    return view;
}

// Decides for one record by its full identity. The scopes for heroes and castles need both the
// kind and the player to match, while the scope for a player takes every kind.
bool Takes(const RecordPick& pick, const RecordIdentity& record) {
    using Scope = RecordPick::Scope;
    using Kind = RecordIdentity::Kind;
    switch (pick.What) {
        case Scope::Save:
            return true;
        case Scope::Player:
            return record.Player == pick.Player;
        case Scope::Heroes:
            return record.What == Kind::Hero && record.Player == pick.Player;
        case Scope::Castles:
            return record.What == Kind::Castle && record.Player == pick.Player;
        case Scope::Record:
            return record == pick.Record;
    }
    // Reached only by a value outside the enum, since every scope returns above; such a pick takes
    // nothing.
    return false;
}

// A coarser test than Takes, without a player: true means that records of this kind can be in the
// pick, not that a given one is. A pick of player 2's heroes gives true for the hero kind and
// false for castles and resources.
bool TakesKind(const RecordPick& pick, RecordIdentity::Kind kind) {
    switch (pick.What) {
        case RecordPick::Scope::Heroes:
            return kind == RecordIdentity::Kind::Hero;
        case RecordPick::Scope::Castles:
            return kind == RecordIdentity::Kind::Castle;
        case RecordPick::Scope::Record:
            return kind == pick.Record.What;
        case RecordPick::Scope::Save:
        case RecordPick::Scope::Player:
            break;
    }
    // A whole save or a whole player can hold records of every kind.
    return true;
}

// Every kind other than Regular reads as "campaign", so a new kind would need its own case here.
const char* KindText(FileKind kind) { return kind == FileKind::Regular ? "regular" : "campaign"; }

}  // namespace oskelin::dump
