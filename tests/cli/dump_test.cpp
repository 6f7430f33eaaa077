// SPDX-License-Identifier: GPL-3.0-or-later
// The dump of a save: what it prints in both forms for known values, how it shows codes outside
// the tables and damaged files, the command's exit statuses, and that the file stays as it was.

#include "cli/dump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "format/castle_record.h"
#include "format/hero_record.h"
#include "format/kingdom_resources.h"
#include "format/kingdoms.h"
#include "records/record_tables.h"
#include "support/json_check.h"
#include "support/save_builder.h"

namespace oskelin {
namespace {

using testing::IsJson;
using testing::IsUtf8;
using testing::SaveBuilder;
using testing::TempSave;
using Bytes = std::vector<std::uint8_t>;

// ---------------------------------------------------------------------------------------------
// A regular save with known values. Player 1 ("Renée", with a Latin-1 é) owns hero 0, an id with
// no record (60), castle 0 and castle 2; player 2 owns nothing; castle 1 has no owner.

constexpr FileKind kKind = FileKind::Regular;

void SetHero0(SaveBuilder& b) {
    namespace L = hero_layout;
    const FileOffset h = HeroRecordOffset(0, kKind);
    b.Byte(h + L::kClass, 0);
    b.Byte(h + L::kAttack, 1).Byte(h + L::kDefense, 2).Byte(h + L::kSpellPower, 3).Byte(h + L::kKnowledge, 4);
    b.Dword(h + L::kExperience, 1000000).Word(h + L::kSpellPoints, 40);
    for (int code = 1; code <= kSkillCodes; ++code) {
        b.Byte(h + L::kSkillSlots + code - 1, 0).Byte(h + L::kSkillLevels + code - 1, 0);
    }
    b.Byte(h + L::kSkillSlots + 1, 1).Byte(h + L::kSkillLevels + 1, 2);  // Archery (2) in slot 1, level 2
    b.Byte(h + L::kSkillSlots + 7, 3).Byte(h + L::kSkillLevels + 7, 3);  // Wisdom (8) in slot 3, level 3
    // Troops: 10 Archers, an empty slot with a stray code, creature code 99 (outside the table) x 4,
    // a negative count (empty), an empty slot.
    const std::uint8_t codes[] = {1, 7, 99, 5, 0};
    const std::int16_t counts[] = {10, 0, 4, -3, 0};
    for (int n = 0; n < kHeroTroopSlots; ++n) {
        b.Byte(h + L::kTroopCodes + n, codes[n]).Word(h + L::kTroopCounts + 2 * n, counts[n]);
    }
    for (int n = 0; n < kHeroArtifactSlots; ++n) {
        b.Byte(h + L::kArtifacts + n, kEmptyArtifactSlot);
    }
    b.Byte(h + L::kArtifacts, 81).Byte(h + L::kArtifacts + 4, 200);  // Spell Book in 1, code 200 in 5
    for (int s = 0; s < kNonCombatSpells; ++s) {
        b.Byte(h + L::kNonCombatSpells + s, s == 0 ? 1 : 0);
    }
    for (int s = 0; s < kCombatSpells; ++s) {
        b.Byte(h + L::kCombatSpells + s, s == 47 ? 1 : 0);
    }
}

void SetCastle(SaveBuilder& b, int id, std::uint16_t buildings, std::uint16_t dwellings, std::uint8_t level,
               const std::vector<std::pair<std::uint8_t, std::int16_t>>& garrison) {
    namespace L = castle_layout;
    const FileOffset s = CastleRecordOffset(id, kKind);
    for (int n = 0; n < kGarrisonSlots; ++n) {
        const auto slot = n < static_cast<int>(garrison.size()) ? garrison[static_cast<std::size_t>(n)]
                                                                : std::pair<std::uint8_t, std::int16_t>{0, 0};
        b.Byte(s + L::kGarrisonCodes + n, slot.first).Word(s + L::kGarrisonCounts + 2 * n, slot.second);
    }
    b.Word(s + L::kBuildingFlags, static_cast<std::int16_t>(buildings));
    b.Word(s + L::kDwellingFlags, static_cast<std::int16_t>(dwellings));
    b.Byte(s + L::kMageGuildLevel, level);
}

Bytes KnownSave() {
    SaveBuilder b(kKind);
    b.Player(
        "Ren\xE9"
        "e",
        {0, 60});
    b.Player("Bob");
    b.Castle("Stone", 0, 0);             // Knight
    b.Castle("Wild \"Q\\\x01", 255, 1);  // no owner; a quote, a backslash and a control byte
    b.Castle("Keep", 0, 9);              // a type outside the table
    SetHero0(b);
    // Castle 0: mage guild level 2, tavern, farm; dwellings 1 and 2, dwelling 3 upgraded (0x0418);
    // 5 Pikemen in slot 1 and creature code 200 x 7 in slot 3.
    SetCastle(b, 0, 0x0805, 0x0418, 2, {{3, 5}, {0, 0}, {200, 7}});
    // Castle 1: bit 14 (no known building) and captain; dwelling 6 upgraded twice.
    SetCastle(b, 1, 0xC000, 0x4000, 9, {});
    // Castle 2: own buildings of an unknown type; a negative garrison count shows as it is.
    SetCastle(b, 2, 0x2800, 0x0000, 0, {{1, -2}});
    const FileOffset r = ResourceBlockOffset(1, kKind);
    namespace R = resource_layout;
    b.Word(r + R::kLumber, 10).Word(r + R::kMercury, 2).Word(r + R::kOre, 30).Word(r + R::kSulfur, 4);
    b.Word(r + R::kCrystal, 5).Word(r + R::kGems, 6).Dword(r + R::kGold, 7500);
    return b.Bytes();
}

const Vocabulary& Tables() {
    static const Vocabulary tables;
    return tables;
}

// The dump of the file as it lies on disk.
std::string Dump(const std::string& path, DumpFormat format) {
    SavedGame game;
    game.OpenReadOnly(path);
    std::ostringstream out;
    DumpSave(game, Tables(), out, format);
    return out.str();
}

class KnownSaveDump : public ::testing::Test {
protected:
    TempSave file{KnownSave(), "KNOWN.GM1"};
};

TEST_F(KnownSaveDump, TextShowsEveryFieldOfAHero) {
    const std::string text = Dump(file.Path(), DumpFormat::Text);
    EXPECT_NE(text.find("\nPlayer 1 - Ren\xC3\xA9"
                        "e\n  Heroes:\n"
                        "    Hero 0: Lord Kilburn\n"
                        "      Class: Knight (0)\n"
                        "      Attack: 1\n"
                        "      Defense: 2\n"
                        "      Spell power: 3\n"
                        "      Knowledge: 4\n"
                        "      Experience: 1000000\n"
                        "      Spell points: 40\n"
                        "      Skills:\n"
                        "        Slot 1: Archery (2), level 2\n"
                        "        Slot 3: Wisdom (8), level 3\n"
                        "      Troops:\n"
                        "        Slot 1: 10 Archer (1)\n"
                        "        Slot 3: 4 Unknown (code 99)\n"
                        "      Artifacts:\n"
                        "        Slot 1: Spell Book (81)\n"
                        "        Slot 5: Unknown (code 200)\n"
                        "      Non-combat spells: View Mines (0)\n"
                        "      Combat spells: Earthquake (47)\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("    Hero 60: Unknown (code 60) - no record in the file\n"), std::string::npos) << text;
}

TEST_F(KnownSaveDump, TextShowsCastlesResourcesAndCastlesWithoutAPlayer) {
    const std::string text = Dump(file.Path(), DumpFormat::Text);
    EXPECT_NE(text.find("  Castles:\n"
                        "    Castle 0: Stone\n"
                        "      Type: Knight (0)\n"
                        "      Garrison:\n"
                        "        Slot 1: 5 Pikemen (3)\n"
                        "        Slot 3: 7 Unknown (code 200)\n"
                        "      Buildings (0x0805): Mage, Tavern, Farm\n"
                        "      Mage guild level: 2\n"
                        "      Dwellings (0x0418): Troop 1; Troop 2; Troop 3, upgraded\n"
                        "    Castle 2: Keep\n"
                        "      Type: Unknown (code 9)\n"
                        "      Garrison:\n"
                        "        Slot 1: -2 Archer (1)\n"
                        "      Buildings (0x2800): Garbage Heap, Fortifications\n"
                        "      Mage guild level: no mage guild\n"
                        "      Dwellings (0x0000): none\n"
                        "  Resources:\n"
                        "    Lumber: 10\n"
                        "    Mercury: 2\n"
                        "    Ore: 30\n"
                        "    Sulfur: 4\n"
                        "    Crystal: 5\n"
                        "    Gems: 6\n"
                        "    Gold: 7500\n"
                        "\nPlayer 2 - Bob\n  Heroes: none\n  Castles: none\n"),
              std::string::npos)
        << text;
    // The control byte in a name never reaches the terminal.
    EXPECT_NE(text.find("\nCastles without a listed player:\n"
                        "    Castle 1: Wild \"Q\\?\n"
                        "      Owner: none (255)\n"
                        "      Type: Barbarian (1)\n"
                        "      Garrison: none\n"
                        "      Buildings (0xC000): Unknown (bit 14), Captain\n"
                        "      Mage guild level: no mage guild\n"
                        "      Dwellings (0x4000): Troop 6, upgraded twice\n"),
              std::string::npos)
        << text;
}

// The tables: a header of the dump's keys, a row per record with a list field in one cell, the
// hero with no record with empty cells, the castle without a listed player last with no player,
// and a cell with a comma or a quote quoted. Player 2's resources hold the builder's filler.
TEST_F(KnownSaveDump, CsvHoldsATablePerKindOfRecordWithTheKeysAsHeader) {
    const std::string csv = Dump(file.Path(), DumpFormat::Csv);
    const std::string expected =
        "player,id,name,class,attack,defense,spell_power,knowledge,experience,spell_points,skills,troops,artifacts,"
        "non_combat,combat\n"
        "1,0,Lord Kilburn,Knight,1,2,3,4,1000000,40,\"1: Archery, level 2; 3: Wisdom, level 3\","
        "1: 10 Archer; 3: 4 Unknown (code 99),1: Spell Book; 5: Unknown (code 200),View Mines,Earthquake\n"
        "1,60,Unknown (code 60),,,,,,,,,,,,\n"
        "\n"
        "player,id,name,type,garrison,buildings,mage_guild_level,dwellings\n"
        "1,0,Stone,Knight,1: 5 Pikemen; 3: 7 Unknown (code 200),Mage; Tavern; Farm,2,"
        "\"Troop 1; Troop 2; Troop 3, upgraded\"\n"
        "1,2,Keep,Unknown (code 9),1: -2 Archer,Garbage Heap; Fortifications,,\n"
        ",1,\"Wild \"\"Q\\?\",Barbarian,,Unknown (bit 14); Captain,,\"Troop 6, upgraded twice\"\n"
        "\n"
        "player,name,lumber,mercury,ore,sulfur,crystal,gems,gold\n"
        "1,Ren\xC3\xA9"
        "e,10,2,30,4,5,6,7500\n"
        "2,Bob,";
    EXPECT_EQ(csv.substr(0, expected.size()), expected) << csv;
    EXPECT_EQ(std::count(csv.begin() + static_cast<std::ptrdiff_t>(expected.size()), csv.end(), '\n'), 1) << csv;
}

TEST_F(KnownSaveDump, HtmlHoldsTheSameTablesInOneTableUnderTheirCaptions) {
    const std::string html = Dump(file.Path(), DumpFormat::Html);
    EXPECT_EQ(html.rfind("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\" />\n<title>", 0), 0U) << html;
    for (const char* part : {
             "<body>\n<table>\n<tr><th>Heroes</th></tr>\n<tr><th>player</th><th>id</th><th>name</th><th>class</th>",
             "<tr><td>1</td><td>60</td><td>Unknown (code 60)</td><td></td>",
             "</tr>\n<tr><td></td></tr>\n<tr><th>Castles</th></tr>\n<tr><th>player</th><th>id</th><th>name</"
             "th><th>type</th>"
             "<th>garrison</th><th>buildings</th><th>mage_guild_level</th><th>dwellings</th></tr>\n"
             "<tr><td>1</td><td>0</td><td>Stone</td><td>Knight</td><td>1: 5 Pikemen; 3: 7 Unknown (code 200)</td>"
             "<td>Mage; Tavern; Farm</td><td>2</td><td>Troop 1; Troop 2; Troop 3, upgraded</td></tr>\n",
             "<tr><td></td><td>1</td><td>Wild &quot;Q\\?</td><td>Barbarian</td>",
             "<tr><td></td></tr>\n<tr><th>Resources</th></tr>\n<tr><th>player</th><th>name</th><th>lumber</th>",
             "<tr><td>1</td><td>Ren\xC3\xA9"
             "e</td><td>10</td><td>2</td><td>30</td><td>4</td><td>5</td><td>6</td><td>7500</td></tr>\n",
         }) {
        EXPECT_NE(html.find(part), std::string::npos) << part << "\n" << html;
    }
    EXPECT_EQ(html.substr(html.size() - 25), "</table>\n</body>\n</html>\n");
}

// What would end or split a cell is escaped; anything else stays as it is.
TEST(RecordTableCells, CsvQuotesAndHtmlEscapesWhatWouldBreakACell) {
    const struct {
        const char* Cell;
        const char* Csv;
        const char* Html;
    } cases[] = {
        {"Plain name", "Plain name", "Plain name"},     {"", "", ""},
        {"Smith, Jr", "\"Smith, Jr\"", "Smith, Jr"},    {"Say \"hi\"", "\"Say \"\"hi\"\"\"", "Say &quot;hi&quot;"},
        {"two\nlines", "\"two\nlines\"", "two\nlines"}, {"cr\rhere", "\"cr\rhere\"", "cr\rhere"},
        {"A & <B>", "A & <B>", "A &amp; &lt;B&gt;"},    {"'single'; semi", "'single'; semi", "'single'; semi"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dump::CsvCell(c.Cell), c.Csv) << c.Cell;
        EXPECT_EQ(dump::HtmlText(c.Cell), c.Html) << c.Cell;
    }
}

TEST_F(KnownSaveDump, JsonHoldsEveryCodeBesideItsName) {
    const std::string json = Dump(file.Path(), DumpFormat::Json);
    ASSERT_TRUE(IsJson(json)) << json;
    ASSERT_TRUE(IsUtf8(json));
    // Small pieces of the stable shape; the README documents the whole.
    const std::vector<std::string> pieces = {
        "{\n  \"format\": 1,\n  \"file\": {\n    \"path\": ",
        "\"kind\": \"regular\",\n    \"size\": 20000\n  },\n  \"players\": [\n    {\n      \"number\": 1,\n"
        "      \"name\": \"Ren\xC3\xA9"
        "e\",\n      \"heroes\": [\n        {\n          \"id\": 0,\n          \"name\": \"Lord Kilburn\",\n"
        "          \"record\": 1958,\n          \"inside_file\": true,\n"
        "          \"class\": {\"code\": 0, \"name\": \"Knight\"},\n"
        "          \"attack\": 1,\n          \"defense\": 2,\n          \"spell_power\": 3,\n"
        "          \"knowledge\": 4,\n          \"experience\": 1000000,\n          \"spell_points\": 40,\n"
        "          \"skills\": [\n"
        "            {\"slot\": 1, \"code\": 2, \"name\": \"Archery\", \"level\": 2},\n"
        "            {\"slot\": 3, \"code\": 8, \"name\": \"Wisdom\", \"level\": 3}\n"
        "          ],\n"
        "          \"troops\": [\n"
        "            {\"slot\": 1, \"code\": 1, \"name\": \"Archer\", \"count\": 10},\n"
        "            {\"slot\": 3, \"code\": 99, \"name\": \"Unknown (code 99)\", \"count\": 4}\n"
        "          ],\n"
        "          \"artifacts\": [\n"
        "            {\"slot\": 1, \"code\": 81, \"name\": \"Spell Book\"},\n"
        "            {\"slot\": 5, \"code\": 200, \"name\": \"Unknown (code 200)\"}\n"
        "          ],\n"
        "          \"spells\": {\n            \"non_combat\": [\n              {\"code\": 0, \"name\": \"View "
        "Mines\"}\n"
        "            ],\n            \"combat\": [\n              {\"code\": 47, \"name\": \"Earthquake\"}\n"
        "            ]\n          }\n        },",
        "\"id\": 60,\n          \"name\": \"Unknown (code 60)\",\n          \"record\": null,\n"
        "          \"inside_file\": false,\n          \"class\": null,\n          \"attack\": null,",
        "\"spell_points\": null,\n          \"skills\": null,\n          \"troops\": null,\n"
        "          \"artifacts\": null,\n          \"spells\": null\n        }",
        "\"owner\": 0,\n          \"type\": {\"code\": 9, \"name\": \"Unknown (code 9)\"},\n"
        "          \"garrison\": [\n            {\"slot\": 1, \"code\": 1, \"name\": \"Archer\", \"count\": -2}\n"
        "          ],\n"
        "          \"buildings\": {\n            \"flags\": 10240,\n            \"built\": [\n"
        "              {\"bit\": 11, \"name\": \"Garbage Heap\"},\n"
        "              {\"bit\": 13, \"name\": \"Fortifications\"}\n            ]\n          },\n"
        "          \"mage_guild_level\": null,\n"
        "          \"dwellings\": {\n            \"flags\": 0,\n            \"built\": []\n          }\n        }",
        "\"mage_guild_level\": 2,\n          \"dwellings\": {\n            \"flags\": 1048,\n            \"built\": [\n"
        "              {\"dwelling\": 1, \"upgrades\": 0},\n              {\"dwelling\": 2, \"upgrades\": 0},\n"
        "              {\"dwelling\": 3, \"upgrades\": 1}\n            ]\n",
        "\"gems\": 6,\n        \"gold\": 7500\n      }\n    },",
        "\"castles_without_player\": [\n    {\n      \"id\": 1,\n      \"name\": \"Wild \\\"Q\\\\\\u0001\",\n"
        "      \"record\": 14845,\n      \"inside_file\": true,\n      \"owner\": 255,",
    };
    for (const std::string& piece : pieces) {
        EXPECT_NE(json.find(piece), std::string::npos) << piece << "\n---\n" << json;
    }
}

// Names from the file are Latin-1: a JSON string escapes quotes, backslashes and every control
// character (C0, DEL, C1), and the text form shows each control character as "?", so that no name
// can move a terminal's cursor. Other characters pass as UTF-8, those from U+00A0 on too.
TEST(NameDump, ControlCharactersAreEscapedInJsonAndShownAsQuestionMarksInText) {
    const struct {
        std::string Name;  // Latin-1, as in the file
        std::string Json;  // between the quotes
        std::string Text;
    } cases[] = {
        {"A\tB", "A\\u0009B", "A?B"},
        {"\x7F"
         "x",
         "\\u007Fx", "?x"},
        {"\x85"
         "y",
         "\\u0085y", "?y"},
        {"\x9F\xA0\xA9"
         "z",
         "\\u009F\xC2\xA0\xC2\xA9z", "?\xC2\xA0\xC2\xA9z"},
        {"\xE9\n", "\xC3\xA9\\n", "\xC3\xA9?"},
        {"a\"b\\c", "a\\\"b\\\\c", "a\"b\\c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        const TempSave file(SaveBuilder(kKind).Castle(c.Name, kNoOwner, 0).Bytes(), "NAMES.GM1");
        const std::string json = Dump(file.Path(), DumpFormat::Json);
        EXPECT_NE(json.find("\"id\": 0,\n      \"name\": \"" + c.Json + "\",\n"), std::string::npos) << json;
        EXPECT_TRUE(IsJson(json));
        const std::string text = Dump(file.Path(), DumpFormat::Text);
        EXPECT_NE(text.find("    Castle 0: " + c.Text + "\n"), std::string::npos) << text;
    }
}

// The dump reads a save into memory whole and prints from that copy; a file above the limit is
// printed where it lies. Either way the output is what the file on disk gives.
TEST_F(KnownSaveDump, DumpOfTheFileMatchesTheFileOnDiskWithAndWithoutACopyInMemory) {
    Bytes large = KnownSave();
    large.resize(static_cast<std::size_t>(kSnapshotLimit) + 1, 0);
    const TempSave largeFile(large, "LARGE.GM1");
    for (const std::string& path : {file.Path(), largeFile.Path()}) {
        for (const DumpFormat format : {DumpFormat::Text, DumpFormat::Json}) {
            std::ostringstream out;
            DumpFile(path, Tables(), out, format);
            EXPECT_EQ(out.str(), Dump(path, format)) << path;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Damaged files and files that are no saves: the dump never fails on what a file holds, its JSON
// stays well-formed, a record that does not lie whole inside the file shows no values, and a file
// shorter than any save of its kind is printed and then warned about with exit status 3.

struct DamagedCase {
    const char* Name;
    Bytes (*Make)();
    const char* FileName;
    int Status;                         // of the command
    std::vector<std::string> Text;      // pieces the text form shows
    std::vector<std::string> Json;      // pieces the JSON form shows
    std::vector<std::string> NotShown;  // pieces neither form shows
};

// The case's name in test names, instead of its bytes.
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.Name; }

Bytes Empty() { return {}; }

std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

// A text file named like a save: its words stand where the player names and kingdom entries lie.
Bytes TextFile() {
    const std::string text = Repeat("Notes for the next game: keep the gold for the castle walls.\n", 40);
    return Bytes(text.begin(), text.end());
}

// A small program named like a save: a header, then code bytes.
Bytes ProgramFile() {
    Bytes bytes(6000);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>((i * 131 + 7) & 0xFF);
    }
    const std::string header =
        "\x7F"
        "ELF\x02\x01\x01";
    std::copy(header.begin(), header.end(), bytes.begin());
    return bytes;
}

// Ends after the player names: one player, no kingdom entries, no records.
Bytes EndsAfterTheNames() {
    Bytes bytes(kingdom_layout::kPlayerNames + 30, 0);
    const std::string name = "Short";
    std::copy(name.begin(), name.end(), bytes.begin() + kingdom_layout::kPlayerNames);
    return bytes;
}

// Ends inside hero 0's record, after its class byte and before its artifacts, whose missing bytes
// would read as artifact 0.
Bytes EndsInsideAHero() {
    SaveBuilder b(kKind, 20000);
    b.Player("Cut", {0});
    b.Byte(HeroRecordOffset(0, kKind) + hero_layout::kClass, 3);
    Bytes bytes = b.Bytes();
    bytes.resize(static_cast<std::size_t>(HeroRecordOffset(0, kKind) + hero_layout::kAttack + 1));
    return bytes;
}

// Ends inside the name of castle 0 ("Tower"), the last bytes of its record: the scan finds the
// castle as "Tow", owned by player 1, and its record is not whole.
Bytes EndsInsideACastleName() {
    SaveBuilder b(kKind, 20000);
    b.Player("Cut").Castle("Tower", 0, 2);
    Bytes bytes = b.Bytes();
    bytes.resize(static_cast<std::size_t>(CastleRecordOffset(0, kKind) + castle_layout::kName + 3));
    return bytes;
}

// Exactly as long as the smallest save of its kind, and a byte shorter; a campaign file as long as
// the smallest regular save is short for its kind.
Bytes RegularSaveOfTheSmallestSize() {
    return SaveBuilder(kKind, static_cast<std::size_t>(SmallestSaveSize(kKind))).Player("Edge").Bytes();
}
Bytes RegularSaveOneByteShort() {
    return SaveBuilder(kKind, static_cast<std::size_t>(SmallestSaveSize(kKind) - 1)).Player("Edge").Bytes();
}
Bytes CampaignOfTheSmallestRegularSize() {
    return SaveBuilder(FileKind::Campaign, static_cast<std::size_t>(SmallestSaveSize(kKind))).Player("Edge").Bytes();
}

Bytes Garbage() { return SaveBuilder(kKind, 20000, 99).Bytes(); }

// Every byte 0xFF: six players named with 22 bytes of ÿ, eight hero ids of 255 each (a count of
// 255 over the limit of eight), castle names of twelve ÿ, owner 255, every code outside its table.
Bytes AllOnes() { return Bytes(20000, 0xFF); }

// Codes above every table: hero count 200, hero ids 54 and 255, class 6, castle type 6, owner 7.
Bytes CodesOutsideTheTables() {
    SaveBuilder b(kKind);
    b.Player("Odd", {54, 255, 1});
    b.Castle("Far", 7, 6);
    const FileOffset entry = KingdomOffset(1, kKind);
    b.Byte(entry + kingdom_layout::kEntryHeroCount, 200);
    b.Byte(HeroRecordOffset(1, kKind) + hero_layout::kClass, 6);
    return b.Bytes();
}

const std::string kNullResources =
    "\"lumber\": null,\n        \"mercury\": null,\n        \"ore\": null,\n        \"sulfur\": null,\n"
    "        \"crystal\": null,\n        \"gems\": null,\n        \"gold\": null\n      }";

const DamagedCase kDamagedCases[] = {
    {"ZeroLength", Empty, "EMPTY.GM1", kDumpShortFile, {"Kind: regular, 0 bytes\n\nNo players.\n"}, {}, {}},
    {"TextFile",
     TextFile,
     "NOTES.GM1",
     kDumpShortFile,
     {"Kind: regular, 2440 bytes\n", "    Hero 32: Kastore - its record lies past the end of the file\n"},
     {"\"id\": 32,\n          \"name\": \"Kastore\",\n          \"record\": 9510,\n          \"inside_file\": false,\n"
      "          \"class\": null,"},
     {"Class:"}},
    {"ProgramFile", ProgramFile, "PROGRAM.GMC", kDumpShortFile, {"Kind: campaign, 6000 bytes\n"}, {}, {}},
    {"EndsAfterTheNames",
     EndsAfterTheNames,
     "SHORT.GMC",
     kDumpShortFile,
     {"Kind: campaign, 530 bytes\n",
      "Player 1 - Short\n  Heroes: none\n  Castles: none\n"
      "  Resources - their block lies past the end of the file\n"},
     {"\"record\": 1175,\n        \"inside_file\": false,\n        " + kNullResources},
     {"Lumber"}},
    {"EndsInsideAHero",
     EndsInsideAHero,
     "CUT.GM1",
     kDumpShortFile,
     {"  Heroes:\n    Hero 0: Lord Kilburn - its record lies past the end of the file\n  Castles: none\n"},
     {"\"record\": 1958,\n          \"inside_file\": false,\n          \"class\": null,\n          \"attack\": null,\n"
      "          \"defense\": null,\n          \"spell_power\": null,\n          \"knowledge\": null,\n"
      "          \"experience\": null,\n          \"spell_points\": null,\n          \"skills\": null,\n"
      "          \"troops\": null,\n          \"artifacts\": null,\n          \"spells\": null\n        }"},
     {"Warlock", "Ultimate Book of Knowledge", "Class:", "Attack"}},
    {"EndsInsideACastleName",
     EndsInsideACastleName,
     "CASTLE.GM1",
     kDumpShortFile,
     {"  Castles:\n    Castle 0: Tow - its record lies past the end of the file\n  Resources:\n"},
     {"\"name\": \"Tow\",\n          \"record\": 14745,\n          \"inside_file\": false,\n          \"owner\": 0,\n"
      "          \"type\": null,\n          \"garrison\": null,\n          \"buildings\": null,\n"
      "          \"mage_guild_level\": null,\n          \"dwellings\": null\n        }"},
     {"Sorceress", "Type:", "Garrison"}},
    {"RegularSaveOfTheSmallestSize",
     RegularSaveOfTheSmallestSize,
     "EDGE.GM1",
     kDumpPrinted,
     {"Kind: regular, 18345 bytes\n", "Player 1 - Edge\n", "  Resources:\n    Lumber: "},
     {},
     {"past the end"}},
    {"RegularSaveOneByteShort",
     RegularSaveOneByteShort,
     "EDGE.GM1",
     kDumpShortFile,
     {"Kind: regular, 18344 bytes\n"},
     {},
     {}},
    {"CampaignOfTheSmallestRegularSize",
     CampaignOfTheSmallestRegularSize,
     "EDGE.GMC",
     kDumpShortFile,
     {"Kind: campaign, 18345 bytes\n"},
     {},
     {}},
    {"Garbage", Garbage, "GARBAGE.GM1", kDumpPrinted, {}, {}, {}},
    {"AllOnes",
     AllOnes,
     "ONES.GM1",
     kDumpPrinted,
     {"Player 6 - " + Repeat("\xC3\xBF", 22) + "\n", "    Hero 255: Unknown (code 255) - no record in the file\n"},
     {},
     {}},
    {"CodesOutsideTheTables",
     CodesOutsideTheTables,
     "ODD.GM1",
     kDumpPrinted,
     {"    Hero 54: Unknown (code 54) - no record in the file\n"
      "    Hero 255: Unknown (code 255) - no record in the file\n"
      "    Hero 1: Sir Gallant\n      Class: Unknown (code 6)\n",
      "Castles without a listed player:\n    Castle 0: Far\n      Owner: Unknown (code 7)\n"
      "      Type: Unknown (code 6)\n"},
     {},
     {}},
};

class DamagedSaveDump : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedSaveDump, PrintsWhatTheFileHoldsAndWellFormedJson) {
    const DamagedCase& c = GetParam();
    const TempSave file(c.Make(), c.FileName);
    std::string text;
    std::string json;
    ASSERT_NO_THROW(text = Dump(file.Path(), DumpFormat::Text));
    ASSERT_NO_THROW(json = Dump(file.Path(), DumpFormat::Json));
    EXPECT_TRUE(IsJson(json)) << json;
    EXPECT_TRUE(IsUtf8(text));
    EXPECT_TRUE(IsUtf8(json));
    for (const std::string& piece : c.Text) {
        EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n---\n" << text;
    }
    for (const std::string& piece : c.Json) {
        EXPECT_NE(json.find(piece), std::string::npos) << piece << "\n---\n" << json;
    }
    for (const std::string& piece : c.NotShown) {
        EXPECT_EQ(text.find(piece), std::string::npos) << piece << "\n---\n" << text;
        EXPECT_EQ(json.find(piece), std::string::npos) << piece << "\n---\n" << json;
    }
}

// The command prints the file whole in either form, then, for a file shorter than any save of its
// kind, one line on standard error that names the file's size and a save's, and exits 3.
TEST_P(DamagedSaveDump, TheCommandWarnsAboutAFileShorterThanASaveAfterPrintingIt) {
    const DamagedCase& c = GetParam();
    const Bytes bytes = c.Make();
    const TempSave file(bytes, c.FileName);
    const FileKind kind = SplitFileName(c.FileName).Kind;
    for (const DumpFormat format : {DumpFormat::Text, DumpFormat::Json}) {
        std::vector<std::string> args = {file.Path()};
        if (format == DumpFormat::Json) {
            args.insert(args.begin(), "--json");
        }
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunDump(args, out, err), c.Status);
        EXPECT_EQ(out.str(), Dump(file.Path(), format));
        if (c.Status == kDumpPrinted) {
            EXPECT_EQ(err.str(), "");
            continue;
        }
        EXPECT_EQ(err.str(), "oskelin-dump: warning: " + file.Path() + " has " + std::to_string(bytes.size()) +
                                 " bytes, fewer than the " + std::to_string(SmallestSaveSize(kind)) +
                                 " of the smallest " + (kind == FileKind::Regular ? "regular" : "campaign") +
                                 " save; what lies past its end is shown without values\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedSaveDump, ::testing::ValuesIn(kDamagedCases),
                         [](const ::testing::TestParamInfo<DamagedCase>& info) { return info.param.Name; });

// ---------------------------------------------------------------------------------------------
// The command: exit statuses, messages, and a file left exactly as it was.

struct CommandResult {
    int Status = -1;
    std::string Out;
    std::string Err;
};

CommandResult RunWith(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    CommandResult run;
    run.Status = RunDump(args, out, err);
    run.Out = out.str();
    run.Err = err.str();
    return run;
}

class DumpCommand : public ::testing::Test {
protected:
    TempSave file{KnownSave(), "KNOWN.GM1"};
};

TEST_F(DumpCommand, PrintsTextOrJsonAndExitsZero) {
    const CommandResult text = RunWith({file.Path()});
    EXPECT_EQ(text.Status, kDumpPrinted);
    EXPECT_NE(text.Out.find("Hero 0: Lord Kilburn"), std::string::npos);
    EXPECT_EQ(text.Err, "");
    // Options may stand after the file, and "--" ends them.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--json", file.Path()}, std::vector<std::string>{file.Path(), "--json"},
          std::vector<std::string>{"--json", "--", file.Path()}}) {
        const CommandResult json = RunWith(args);
        EXPECT_EQ(json.Status, kDumpPrinted);
        EXPECT_TRUE(IsJson(json.Out));
        EXPECT_EQ(json.Err, "");
    }
}

TEST_F(DumpCommand, FormatNamesEachFormAndTextAndJsonStayAsWithoutIt) {
    const std::string text = RunWith({file.Path()}).Out;
    const std::string json = RunWith({"--json", file.Path()}).Out;
    EXPECT_EQ(RunWith({"--format", "text", file.Path()}).Out, text);
    EXPECT_EQ(RunWith({"--format=json", file.Path()}).Out, json);
    EXPECT_EQ(RunWith({"--json", "--format", "json", file.Path()}).Out, json);
    const CommandResult csv = RunWith({"--format", "csv", file.Path()});
    EXPECT_EQ(csv.Status, kDumpPrinted);
    EXPECT_EQ(csv.Out, Dump(file.Path(), DumpFormat::Csv));
    EXPECT_EQ(RunWith({file.Path(), "--format=html"}).Out, Dump(file.Path(), DumpFormat::Html));
    // After "--" it is a file's name.
    const CommandResult named = RunWith({"--", "--format"});
    EXPECT_EQ(named.Status, kDumpUnreadable);
    EXPECT_NE(named.Err.find("--format"), std::string::npos) << named.Err;
}

TEST_F(DumpCommand, HelpAndVersionGoToStandardOutput) {
    const CommandResult help = RunWith({"--help"});
    EXPECT_EQ(help.Status, kDumpPrinted);
    EXPECT_EQ(help.Out.rfind("Usage: oskelin-dump [--json | --format FORM] FILE\n", 0), 0U) << help.Out;
    EXPECT_EQ(help.Err, "");
    const CommandResult version = RunWith({"--version", file.Path()});
    EXPECT_EQ(version.Status, kDumpPrinted);
    EXPECT_EQ(version.Out, "oskelin-dump " OSKELIN_PROJECT_VERSION "\n");
}

TEST_F(DumpCommand, UsageErrorsExitTwoWithTheUsage) {
    const struct {
        std::vector<std::string> Args;
        std::string Message;
    } cases[] = {
        {{}, "oskelin-dump: no file given\n"},
        {{"--json"}, "oskelin-dump: no file given\n"},
        {{file.Path(), file.Path()}, "oskelin-dump: one file at a time\n"},
        {{"--xml", file.Path()}, "oskelin-dump: unknown option --xml\n"},
        {{"--format", "xml", file.Path()}, "oskelin-dump: unknown form xml: text, json, csv or html\n"},
        {{file.Path(), "--format"}, "oskelin-dump: --format needs a form: text, json, csv or html\n"},
        {{"--format=csv", "--format", "html", file.Path()}, "oskelin-dump: one --format at a time\n"},
        {{"--json", "--format=csv", file.Path()}, "oskelin-dump: --json and --format ask for two forms\n"},
    };
    for (const auto& c : cases) {
        const CommandResult run = RunWith(c.Args);
        EXPECT_EQ(run.Status, kDumpUsageError) << c.Message;
        EXPECT_EQ(run.Out, "");
        EXPECT_EQ(run.Err.rfind(c.Message + "Usage: oskelin-dump [--json | --format FORM] FILE\n", 0), 0U) << run.Err;
    }
}

TEST_F(DumpCommand, AFileThatCannotBeReadExitsOneWithTheSystemsReason) {
    const std::filesystem::path folder = std::filesystem::path(file.Path()).parent_path();
    const std::string missing = (folder / "MISSING.GM1").string();
    const CommandResult gone = RunWith({missing});
    EXPECT_EQ(gone.Status, kDumpUnreadable);
    EXPECT_EQ(gone.Out, "");
    // The message is the file layer's own, which names the file and gives the system's reason.
    std::string reason;
    try {
        SavedGame game;
        game.OpenReadOnly(missing);
    } catch (const FileError& error) {
        reason = error.what();
    }
    ASSERT_NE(reason, "");
    EXPECT_EQ(gone.Err, "oskelin-dump: " + reason + "\n");
    EXPECT_NE(gone.Err.find(missing), std::string::npos) << gone.Err;
#ifndef _WIN32
    EXPECT_NE(gone.Err.find(std::make_error_code(std::errc::no_such_file_or_directory).message()), std::string::npos)
        << gone.Err;
#endif

    const CommandResult directory = RunWith({"--json", folder.string()});
    EXPECT_EQ(directory.Status, kDumpUnreadable);
    EXPECT_EQ(directory.Out, "");
    EXPECT_EQ(directory.Err.rfind("oskelin-dump: ", 0), 0U) << directory.Err;
}

TEST_F(DumpCommand, LeavesTheFileExactlyAsItWas) {
    const Bytes before = file.Read();
    // An old time, so that any write would move it visibly.
    std::filesystem::last_write_time(file.Path(),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 400));
    // Read back, as the file system keeps it: Windows keeps 100-nanosecond steps.
    const auto stamp = std::filesystem::last_write_time(file.Path());
    EXPECT_EQ(RunWith({file.Path()}).Status, kDumpPrinted);
    EXPECT_EQ(RunWith({"--json", file.Path()}).Status, kDumpPrinted);
    EXPECT_EQ(file.Read(), before);
    EXPECT_EQ(std::filesystem::last_write_time(file.Path()), stamp);
}

}  // namespace
}  // namespace oskelin
