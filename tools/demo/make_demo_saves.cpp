// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the demo saves DEMO.GM1 (regular) and DEMO.GMC (campaign) into the folder named on the
// command line. Both hold the same small game: four players with heroes of every class and
// castles of every type, written through the same file layer the editor uses.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "format/castle_record.h"
#include "format/hero_record.h"
#include "format/kingdom_resources.h"
#include "format/kingdoms.h"
#include "format/saved_game.h"

namespace {

using namespace oskelin;

// Large enough for every record the editor reads in a campaign save, the later layout.
constexpr std::size_t kDemoSaveSize = 20000;

// Hero ids come in runs of nine per class, Knight first, as the hero name table lists them.
constexpr int kHeroesPerClass = 9;

struct DemoHero {
    int Id;
    HeroAttributes Attributes;
    std::vector<std::pair<int, std::uint8_t>> Skills;           // skill code and level, slot 1 first
    std::vector<std::pair<std::uint8_t, std::int16_t>> Troops;  // creature code and count
    std::vector<std::uint8_t> Artifacts;                        // codes, slot 1 first
    std::vector<int> CombatSpells;
    std::vector<int> NonCombatSpells;
};

struct DemoPlayer {
    std::string Name;  // no spaces: a space ends a player name
    std::vector<DemoHero> Heroes;
    KingdomResources Resources;
};

struct DemoCastle {
    std::string Name;  // at most 12 bytes
    int Owner;         // player number, 0 for none
    std::uint8_t Type;
    std::vector<std::pair<std::uint8_t, std::int16_t>> Garrison;
    CastleBuildings Buildings;
};

// Creature codes.
constexpr std::uint8_t kPeasant = 0, kArcher = 1, kSwordsman = 5, kCavalry = 7, kPaladin = 9;
constexpr std::uint8_t kGoblin = 11, kOrc = 12, kOgre = 15, kTroll = 17, kCyclops = 19;
constexpr std::uint8_t kSprite = 20, kDwarf = 21, kElf = 23, kDruid = 25, kUnicorn = 27, kPhoenix = 28;
constexpr std::uint8_t kCentaur = 29, kGargoyle = 30, kGriffin = 31, kMinotaur = 32, kHydra = 34, kRedDragon = 36;
constexpr std::uint8_t kHalfling = 38, kBoar = 39, kIronGolem = 40, kRoc = 42, kMage = 43, kTitan = 46;
constexpr std::uint8_t kSkeleton = 47, kZombie = 48, kMummy = 50, kVampire = 52, kLich = 54, kBoneDragon = 56;
constexpr std::uint8_t kGenie = 60;

// Building bits (first word) and dwelling bits (second word) of a castle record.
constexpr std::uint16_t kMageGuild = 0x0001, kThievesGuild = 0x0002, kTavern = 0x0004, kShipyard = 0x0008;
constexpr std::uint16_t kWell = 0x0010, kStatue = 0x0080, kLeftTurret = 0x0100, kRightTurret = 0x0200;
constexpr std::uint16_t kMarketplace = 0x0400, kFirstOwn = 0x0800, kMoat = 0x1000, kSecondOwn = 0x2000;
constexpr std::uint16_t kCaptain = 0x8000;
constexpr std::uint16_t kDwelling1 = 0x0008, kDwelling2 = 0x0010, kDwelling3 = 0x0020, kDwelling4 = 0x0040;
constexpr std::uint16_t kDwelling5 = 0x0080, kDwelling6 = 0x0100, kDwelling2Up = 0x0200, kDwelling3Up = 0x0400;
constexpr std::uint16_t kDwelling4Up = 0x0800, kDwelling6Up = 0x2000, kDwelling6UpTwice = 0x4000;

std::vector<DemoPlayer> DemoPlayers() {
    return {
        {"Aldric",
         {{0,
           {5, 4, 2, 3, 12500, 30},
           {{7, 3}, {1, 2}, {2, 1}},
           {{kPaladin, 6}, {kCavalry, 14}, {kArcher, 40}},
           {23, 19, 36},
           {5, 14, 9},
           {0, 7}},
          {12,
           {6, 2, 1, 1, 4200, 10},
           {{1, 1}, {10, 2}},
           {{kOgre, 12}, {kOrc, 25}, {kGoblin, 60}, {kTroll, 4}},
           {24, 65},
           {25},
           {}}},
         {12, 5, 10, 4, 6, 3, 22500}},
        {"Brenna",
         {{19,
           {1, 2, 3, 4, 8800, 40},
           {{8, 2}, {6, 3}, {5, 1}},
           {{kSprite, 50}, {kDwarf, 20}, {kElf, 18}, {kUnicorn, 5}},
           {9, 26, 52},
           {5, 14, 16, 41},
           {0, 1, 7}},
          {29,
           {2, 1, 4, 3, 23000, 30},
           {{12, 2}, {11, 1}},
           {{kCentaur, 30}, {kGargoyle, 16}, {kHydra, 3}, {kRedDragon, 1}},
           {8, 11},
           {0, 2, 11, 25, 31},
           {8}}},
         {20, 20, 20, 20, 20, 20, 75000}},
        {"Corvin",
         {{36,
           {1, 1, 5, 6, 41000, 60},
           {{9, 3}, {8, 3}, {4, 2}, {13, 1}},
           {{kHalfling, 45}, {kBoar, 20}, {kIronGolem, 10}, {kRoc, 6}, {kMage, 4}},
           {0, 79, 66},
           {1, 3, 12, 28, 33, 47},
           {3, 4, 9, 10}},
          {52,
           {1, 0, 5, 4, 19000, 40},
           {{13, 3}, {8, 1}},
           {{kSkeleton, 80}, {kZombie, 30}, {kMummy, 12}, {kVampire, 6}, {kLich, 3}},
           {80},
           {18, 25, 35, 39},
           {12}}},
         {8, 15, 3, 0, 9, 12, 18200}},
        {"Delphine",
         {{5, {3, 3, 1, 1, 900, 10}, {{3, 1}}, {{kPeasant, 120}, {kSwordsman, 8}}, {}, {5}, {}}},
         {2, 0, 2, 0, 0, 0, 5000}},
    };
}

// Every castle holds only upgrades its own type allows (and a Necromancer castle no tavern), so
// that the castle editor shows each one as stored and an Update without changes writes it back
// byte for byte.
std::vector<DemoCastle> DemoCastles() {
    return {
        {"Highmoor",
         1,
         0,
         {{kPaladin, 4}, {kCavalry, 10}},
         {kMageGuild | kTavern | kWell | kStatue | kLeftTurret | kRightTurret | kMarketplace | kFirstOwn | kMoat |
              kSecondOwn | kCaptain,
          kDwelling1 | kDwelling2Up | kDwelling3Up | kDwelling4 | kDwelling5 | kDwelling6, 3}},
        {"Stonewatch",
         1,
         1,
         {{kCyclops, 2}, {kOgre, 9}, {kGoblin, 30}},
         {kThievesGuild | kTavern | kMarketplace | kFirstOwn | kCaptain, kDwelling1 | kDwelling2 | kDwelling3, {}}},
        {"Silverglade",
         2,
         2,
         {{kPhoenix, 1}, {kDruid, 7}, {kElf, 12}},
         {kMageGuild | kShipyard | kWell | kFirstOwn | kSecondOwn,
          kDwelling1 | kDwelling2 | kDwelling3 | kDwelling4Up | kDwelling5 | kDwelling6, 5}},
        {"Gloomspire",
         2,
         3,
         {{kMinotaur, 8}, {kGriffin, 10}, {kCentaur, 40}},
         {kMageGuild | kMoat | kLeftTurret | kRightTurret,
          kDwelling1 | kDwelling2 | kDwelling3 | kDwelling4 | kDwelling5 | kDwelling6UpTwice, 2}},
        {"Starfall",
         3,
         4,
         {{kTitan, 2}, {kGenie, 3}, {kMage, 6}},
         {kMageGuild | kStatue | kMarketplace | kSecondOwn | kCaptain,
          kDwelling1 | kDwelling2 | kDwelling3 | kDwelling4 | kDwelling5 | kDwelling6Up, 4}},
        {"Ashen Vale",
         3,
         5,
         {{kBoneDragon, 1}, {kVampire, 5}, {kSkeleton, 50}},
         {kMageGuild | kThievesGuild | kFirstOwn, kDwelling1 | kDwelling2Up | kDwelling3 | kDwelling6, 1}},
        {"Fort Delmar", 4, 0, {{kArcher, 15}, {kPeasant, 90}}, {kTavern | kWell, kDwelling1 | kDwelling2, {}}},
        {"Lonely Keep", 0, 1, {{kGoblin, 10}}, {kTavern, kDwelling1, {}}},
    };
}

void WriteText(SavedGame& game, FileOffset place, const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        game.WriteByte(place + static_cast<FileOffset>(i), static_cast<std::uint8_t>(text[i]));
    }
    game.WriteByte(place + static_cast<FileOffset>(text.size()), 0);
}

void WriteHero(SavedGame& game, const HeroDirectory& heroes, const DemoHero& hero) {
    const FileOffset record = heroes.OffsetOf(hero.Id).value();
    // Artifacts first: each one adds its bonus, and the attributes written next are the ones shown.
    for (std::size_t slot = 0; slot < hero.Artifacts.size(); ++slot) {
        WriteHeroArtifact(game, record, static_cast<int>(slot) + 1, hero.Artifacts[slot]);
    }
    WriteHeroAttributes(game, record, hero.Attributes);

    HeroSkills skills{};
    for (std::size_t slot = 0; slot < hero.Skills.size(); ++slot) {
        skills.at(slot) = {hero.Skills[slot].first, hero.Skills[slot].second};
    }
    WriteHeroSkills(game, record, skills);

    HeroTroops troops{};
    for (std::size_t slot = 0; slot < hero.Troops.size(); ++slot) {
        troops.at(slot) = {hero.Troops[slot].first, hero.Troops[slot].second};
    }
    WriteHeroTroops(game, record, troops);

    HeroSpells spells{};
    for (int code : hero.CombatSpells) {
        spells.CombatSpells.at(static_cast<std::size_t>(code)) = 1;
    }
    for (int code : hero.NonCombatSpells) {
        spells.NonCombatSpells.at(static_cast<std::size_t>(code)) = 1;
    }
    WriteHeroSpells(game, record, spells);
}

void WriteCastle(SavedGame& game, const CastleDirectory& castles, int id, const DemoCastle& castle) {
    const FileOffset record = castles.Entries.at(static_cast<std::size_t>(id)).Offset;
    game.WriteByte(record + castle_layout::kOwner,
                   castle.Owner == 0 ? kNoOwner : static_cast<std::uint8_t>(castle.Owner - 1));
    WriteText(game, record + castle_layout::kName, castle.Name);
    WriteCastleTypeCode(game, record, castle.Type);
    Garrison garrison{};
    for (std::size_t slot = 0; slot < castle.Garrison.size(); ++slot) {
        garrison.at(slot) = {castle.Garrison[slot].first, castle.Garrison[slot].second};
    }
    WriteCastleGarrison(game, record, garrison);
    WriteCastleBuildings(game, record, castle.Buildings);
}

void WriteDemoSave(const std::filesystem::path& path) {
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        const std::vector<char> zeros(kDemoSaveSize, 0);
        out.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
        if (!out) {
            throw FileError("cannot write " + path.string());
        }
    }
    SavedGame game;
    game.Open(path.string());  // the name's extension decides the layout
    HeroDirectory heroes;
    BuildHeroDirectory(game, heroes);
    CastleDirectory castles;
    BuildCastleDirectory(game, castles);

    // Every hero gets the class of its id and empty artifact slots, as a fresh game has them.
    for (int id = 0; id < kHeroCount; ++id) {
        const FileOffset record = heroes.OffsetOf(id).value();
        game.WriteByte(record + hero_layout::kClass, static_cast<std::uint8_t>(id / kHeroesPerClass));
        for (int slot = 0; slot < kHeroArtifactSlots; ++slot) {
            game.WriteByte(record + hero_layout::kArtifacts + slot, kEmptyArtifactSlot);
        }
    }

    namespace L = kingdom_layout;
    const std::vector<DemoPlayer> players = DemoPlayers();
    for (std::size_t i = 0; i < players.size(); ++i) {
        const DemoPlayer& player = players[i];
        const int number = static_cast<int>(i) + 1;
        WriteText(game, PlayerNamePlace(number).First, player.Name);
        const FileOffset entry = KingdomOffset(number, game.Kind());
        game.WriteByte(entry + L::kEntryHeroCount, static_cast<std::uint8_t>(player.Heroes.size()));
        for (std::size_t h = 0; h < player.Heroes.size(); ++h) {
            game.WriteByte(entry + L::kEntryHeroIds + static_cast<FileOffset>(h),
                           static_cast<std::uint8_t>(player.Heroes[h].Id));
            WriteHero(game, heroes, player.Heroes[h]);
        }
        WriteKingdomResources(game, number, player.Resources);
    }

    const std::vector<DemoCastle> demoCastles = DemoCastles();
    for (std::size_t c = 0; c < demoCastles.size(); ++c) {
        WriteCastle(game, castles, static_cast<int>(c), demoCastles[c]);
    }
    // The zero bytes after the last player name and the last castle name end both lists.
    game.Close();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    try {
        WriteDemoSave(folder / "DEMO.GM1");
        WriteDemoSave(folder / "DEMO.GMC");
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
