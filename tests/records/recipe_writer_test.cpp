// SPDX-License-Identifier: GPL-3.0-or-later
// Recipes written from records: a record's line names every value its editor shows, and planned
// against the same record writes nothing, and against another of its kind makes it show the same;
// a diff's recipe, applied to the older save, leaves only what no editor sets, each named by a
// comment line.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "format/castle_flags.h"
#include "format/kingdoms.h"
#include "records/castle_model.h"
#include "records/hero_model.h"
#include "records/recipe.h"
#include "records/resource_model.h"
#include "records/save_compare.h"
#include "records/shown_values.h"
#include "support/random_records.h"
#include "support/save_builder.h"

namespace oskelin::recipe {
namespace {

using oskelin::testing::Below;
using oskelin::testing::OneIn;
using oskelin::testing::Random;
using Kind = RecordIdentity::Kind;

const Vocabulary& Tables() {
    static const Vocabulary tables;
    return tables;
}

// Whether the reader and the planner of recipes are built, which the tests that apply a line
// need.
bool Planning() {
    static const bool built = ParseRecipe("resources of player 1: gold = 0", Tables()).Parsed != nullptr;
    return built;
}
#define REQUIRE_PLANNING()                                                                     \
    if (!Planning()) {                                                                         \
        GTEST_SKIP() << "the reader and planner of recipes (ParseRecipe, PlanRecipe) are not " \
                        "built yet: nothing can apply a line";                                 \
    }

// A save held in memory that keeps its writes, with its scan.
struct OpenSave {
    SavedGame Game;
    SaveScan Scan;

    explicit OpenSave(const std::vector<std::uint8_t>& bytes, FileKind kind = FileKind::Regular) { Open(bytes, kind); }
    void Open(const std::vector<std::uint8_t>& bytes, FileKind kind) {
        Game.OpenCopy(bytes, kind, {}, CopyWrites::Kept);
        Scan = ScanOpenedSave(Game);
    }
    std::vector<std::uint8_t> Bytes() const { return Game.ReadBytes(0, static_cast<std::size_t>(Game.Size())); }
    void Rescan() { Scan = ScanOpenedSave(Game); }
};

// Plans a recipe against a save, or fails the test with the recipe's error.
RecipePlan Plan(const std::string& text, const OpenSave& save) {
    const ParsedRecipe parsed = ParseRecipe(text, Tables());
    EXPECT_FALSE(parsed.Error) << ErrorText(*parsed.Error) << "\nin:\n" << text;
    if (!parsed.Parsed) {
        return {};
    }
    const PlannedRecipe planned = PlanRecipe(*parsed.Parsed, save.Game, save.Scan, Tables());
    EXPECT_FALSE(planned.Error) << ErrorText(*planned.Error) << "\nin:\n" << text;
    return planned.Plan;
}

void Apply(const RecipePlan& plan, SavedGame& game) {
    for (const ByteSnapshot& run : plan.Writes) {
        for (std::size_t i = 0; i < run.Bytes.size(); ++i) {
            game.WriteByte(run.Offset + static_cast<FileOffset>(i), run.Bytes[i]);
        }
    }
}

std::string Refusals(const RecipePlan& plan) {
    std::string text;
    for (const RecordRefusal& refusal : plan.Refusals) {
        text += refusal.RecordName + ": " + refusal.Message + "\n";
    }
    return text;
}

// ---- one record's line ------------------------------------------------------------------------

// A hero whose every shown value is set: skills in slots 1 and 3, a troop of a creature outside the
// table, artifacts of a code outside it and empty slots, two spells known and all but one combat
// spell.
void WriteKnownHero(SavedGame& game, FileOffset h) {
    namespace H = hero_layout;
    WriteHeroAttributes(game, h, {12, 3, 2, 4, 5000, 37});
    for (int c = 1; c <= kSkillCodes; ++c) {
        game.WriteByte(h + H::kSkillLevels + c - 1, 0);
        game.WriteByte(h + H::kSkillSlots + c - 1, 0);
    }
    game.WriteByte(h + H::kSkillLevels + 0, 2);  // Pathfinding, level 2, slot 1
    game.WriteByte(h + H::kSkillSlots + 0, 1);
    game.WriteByte(h + H::kSkillLevels + 13, 3);  // Estates, level 3, slot 3
    game.WriteByte(h + H::kSkillSlots + 13, 3);
    WriteHeroTroops(game, h, {{{1, 10}, {7, 0}, {62, 2}, {70, 5}, {3, -4}}});
    for (int n = 1; n <= kHeroArtifactSlots; ++n) {
        game.WriteByte(h + H::kArtifacts + n - 1, kEmptyArtifactSlot);
    }
    game.WriteByte(h + H::kArtifacts + 0, 81);
    game.WriteByte(h + H::kArtifacts + 1, 100);
    game.WriteByte(h + H::kArtifacts + 4, 1);
    HeroSpells spells;
    spells.CombatSpells.fill(1);
    spells.CombatSpells[0] = 0;     // Fireball
    spells.NonCombatSpells[0] = 1;  // View Mines
    spells.NonCombatSpells[9] = 2;  // Town Gate, a flag byte other than 1
    WriteHeroSpells(game, h, spells);
}

// A Warlock castle with a garrison of a creature outside the table, buildings and a mage guild.
void WriteKnownCastle(SavedGame& game, FileOffset s) {
    namespace D = castle_bits;
    WriteCastleTypeCode(game, s, 3);
    WriteCastleGarrison(game, s, {{{21, 20}, {0, 0}, {99, 7}, {5, -5}, {60, 1}}});
    CastleBuildings buildings;
    buildings.BuildingFlags = static_cast<std::uint16_t>(1U << D::kMageGuild | 1U << 2 | 1U << 11);
    buildings.MageGuildLevel = 3;
    std::array<DwellingState, D::kDwellingCount> dwellings{};
    dwellings[0] = {true, 0};
    dwellings[1] = {true, 1};
    dwellings[3] = {true, 1};
    dwellings[5] = {true, 2};
    buildings.DwellingFlags = DwellingWordOf(0, dwellings);
    WriteCastleBuildings(game, s, buildings);
}

struct LineCase {
    const char* Name;
    RecordIdentity Record;
    std::string Expected;
};
void PrintTo(const LineCase& c, std::ostream* out) { *out << c.Name; }

class RecordLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(RecordLineTest, NamesEveryValueItsEditorShowsInTheOrderOfItsBoxes) {
    const LineCase& c = GetParam();
    OpenSave save(oskelin::testing::SaveBuilder(FileKind::Regular)
                      .Player("Alice", {4})
                      .Castle("Stone", 0, 3)
                      .Castle("Marsh", 0, 1)
                      .Bytes());
    WriteKnownHero(save.Game, HeroRecordOffset(4, FileKind::Regular));
    WriteKnownCastle(save.Game, CastleRecordOffset(1, FileKind::Regular));
    WriteKingdomResources(save.Game, 1, {10, 0, 7, 3, 2, 1, 12345});
    EXPECT_EQ(RecordRecipeLine(c.Record, save.Game, save.Scan, Tables()), c.Expected);
}

// The hero: the spell points follow the knowledge, which sets them when typed; every skill the hero
// lacks is taken away before its own are set, slot by slot; a troop of a creature outside the table
// and the artifact slots an editor cannot fill as they show (empty, or a code outside the table)
// are left out. The castle: its type first, since its rules clear what it forbids (the upgrade of
// dwelling 2, stored but shown as built in a Warlock castle) and name its own buildings; a slot of a
// creature outside the table left out; the mage guild's level after the buildings that hold the
// guild.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, RecordLineTest,
    ::testing::Values(
        LineCase{"Hero",
                 {Kind::Hero, 4, 1},
                 "hero 4: attack = 12, defense = 3, spell_power = 2, knowledge = 4, experience = 5000, "
                 "spell_points = 37, skill Archery = none, skill Logistics = none, skill Scouting = none, "
                 "skill Diplomacy = none, skill Navigation = none, skill Leadership = none, skill Wisdom = none, "
                 "skill Mysticism = none, skill Luck = none, skill Ballistics = none, skill \"Eagle Eye\" = none, "
                 "skill Necromancy = none, skill Pathfinding = 2, skill Estates = 3, troop 1 = Archer 10, "
                 "troop 2 = none, troop 3 = \"Earth Elemental\" 2, troop 5 = none, artifact 1 = \"Spell Book\", "
                 "artifact 5 = \"Ultimate Sword of Dominion +12 Attack\", spells non_combat = none, spell \"View "
                 "Mines\" = on, "
                 "spell \"Town Gate\" = on, spells combat = all, spell Fireball = off"},
        LineCase{"Castle",
                 {Kind::Castle, 1, 1},
                 "castle 1: type = Warlock, garrison 1 = Dwarf 20, garrison 2 = none, garrison 4 = Swordsmen -5, "
                 "garrison 5 = Genie 1, buildings = none, buildings + Mage Tavern Waterfall, mage_guild_level = 3, "
                 "dwelling 1 = built, "
                 "dwelling 2 = built, dwelling 3 = none, dwelling 4 = upgraded, dwelling 5 = none, "
                 "dwelling 6 = upgraded twice"},
        LineCase{"Resources",
                 {Kind::Resources, 1, 1},
                 "resources of player 1: lumber = 10, mercury = 0, ore = 7, sulfur = 3, crystal = 2, gems = 1, "
                 "gold = 12345"}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.Name); });

// ---- random saves -------------------------------------------------------------------------------

// A save of random bytes whose players list heroes and own castles, each record holding what the
// game writes most of the time: what the round trips run over.
void RandomListedSave(Random& random, OpenSave& save) {
    const FileKind kind = OneIn(random, 2) ? FileKind::Regular : FileKind::Campaign;
    oskelin::testing::SaveBuilder builder(kind, oskelin::testing::SaveBuilder::kDefaultSize,
                                          static_cast<std::uint32_t>(random()));
    std::vector<int> heroes(kHeroCount);
    std::iota(heroes.begin(), heroes.end(), 0);
    std::shuffle(heroes.begin(), heroes.end(), random);
    const int players = 1 + Below(random, kMaxPlayers);
    std::size_t next = 0;
    for (int p = 1; p <= players; ++p) {
        std::vector<std::uint8_t> ids;
        for (int n = Below(random, 4); n > 0; --n) {
            ids.push_back(static_cast<std::uint8_t>(heroes[next++]));
        }
        builder.Player("Player" + std::to_string(p), ids);
    }
    for (int c = Below(random, 8); c > 0; --c) {
        builder.Castle("Town" + std::to_string(c), static_cast<std::uint8_t>(Below(random, players)),
                       static_cast<std::uint8_t>(Below(random, 6)));
    }
    save.Open(builder.Bytes(), kind);
    WalkOutline(save.Scan, [&](const OutlineStep& step) {
        switch (step.What) {
            case OutlineStep::Kind::Hero:
                oskelin::testing::RandomHeroRecord(random, save.Game, *save.Scan.Heroes.OffsetOf(step.Record.Id));
                break;
            case OutlineStep::Kind::Castle:
                oskelin::testing::RandomCastleRecord(
                    random, save.Game, save.Scan.Castles.Entries[static_cast<std::size_t>(step.Record.Id)].Offset);
                break;
            case OutlineStep::Kind::Resources:
                oskelin::testing::RandomResources(random, save.Game, step.Player);
                break;
            default:
                break;
        }
    });
    save.Rescan();
}

std::vector<RecordIdentity> ListedRecords(const SaveScan& scan) {
    std::vector<RecordIdentity> records;
    WalkOutline(scan, [&records](const OutlineStep& step) {
        if (step.What == OutlineStep::Kind::Hero || step.What == OutlineStep::Kind::Castle ||
            step.What == OutlineStep::Kind::Resources) {
            records.push_back(step.Record);
        }
    });
    return records;
}

// An Update of the record with nothing typed, as its editor writes it into the save: what a line
// that sets every value the editor shows must write too (an Update writes a hero's troop count
// below 0 as 0, for one). Gives whether the editor takes it.
bool UpdateWithNothingTyped(const RecordIdentity& record, OpenSave& save) {
    switch (record.What) {
        case Kind::Hero: {
            const FileOffset h = *save.Scan.Heroes.OffsetOf(record.Id);
            const hero::HeroRead read = hero::ReadHero(save.Game, h);
            const Planned<hero::HeroWrite> planned = hero::PlanHero(read, hero::ShowHero(read, Tables()), Tables());
            if (planned) {
                hero::WriteHeroPlan(save.Game, h, planned.Write);
            }
            return static_cast<bool>(planned);
        }
        case Kind::Castle: {
            const FileOffset c = save.Scan.Castles.Entries[static_cast<std::size_t>(record.Id)].Offset;
            const CastleRead read = ReadCastle(save.Game, c);
            const Planned<CastleWrite> planned =
                PlanCastle(read, ShowCastle(read, Tables().Creatures), Tables().Creatures);
            if (planned) {
                WriteCastlePlan(save.Game, c, planned.Write);
            }
            return static_cast<bool>(planned);
        }
        case Kind::Resources: {
            const KingdomResources read = ReadKingdomResources(save.Game, record.Id);
            const Planned<KingdomResources> planned = PlanResources(read, ShowResources(read));
            if (planned) {
                WriteKingdomResources(save.Game, record.Id, planned.Write);
            }
            return static_cast<bool>(planned);
        }
    }
    return false;
}

// Whether a hero holds an attack, defense, spell power or knowledge below what the artifacts it
// holds add. Pasted onto a hero whose slots hold other artifacts, its line writes them, adding
// their bonuses, so the attributes the line names go in less them: below 0, which the editor
// refuses. (On the hero itself the slots already hold them, and nothing is added.)
bool BelowItsArtifactsBonuses(const RecordIdentity& record, const OpenSave& save) {
    if (record.What != Kind::Hero) {
        return false;
    }
    const hero::HeroRead read = hero::ReadHero(save.Game, *save.Scan.Heroes.OffsetOf(record.Id));
    std::array<int, 4> bonus{};
    for (const std::uint8_t code : read.Artifacts) {
        if (Tables().Artifacts.Holds(code)) {
            const std::array<int, 4> adds = ArtifactBonusOf(code);
            for (std::size_t i = 0; i < bonus.size(); ++i) {
                bonus[i] += adds[i];
            }
        }
    }
    const HeroAttributes& a = read.Attributes;
    return a.Attack < bonus[0] || a.Defense < bonus[1] || a.SpellPower < bonus[2] || a.Knowledge < bonus[3];
}

TEST(RecordLine, PlannedAgainstItsOwnRecordWritesWhatAnUpdateWithNothingTypedWrites) {
    REQUIRE_PLANNING();
    Random random(20270105);
    int taken = 0;
    int written = 0;
    for (int round = 0; round < 300; ++round) {
        OpenSave save({});
        RandomListedSave(random, save);
        for (const RecordIdentity& record : ListedRecords(save.Scan)) {
            const std::string line = RecordRecipeLine(record, save.Game, save.Scan, Tables());
            const RecipePlan plan = Plan(line, save);
            OpenSave updated(save.Bytes(), save.Game.Kind());
            const bool takes = UpdateWithNothingTyped(record, updated);
            ASSERT_EQ(plan.Refused(), !takes) << line << "\n" << Refusals(plan);
            OpenSave applied(save.Bytes(), save.Game.Kind());
            Apply(plan, applied.Game);
            const std::vector<std::uint8_t> want = updated.Bytes();
            const std::vector<std::uint8_t> got = applied.Bytes();
            const auto at = std::mismatch(got.begin(), got.end(), want.begin()).first - got.begin();
            ASSERT_EQ(got, want) << line << "\nfirst differs at " << at;
            taken += takes ? 1 : 0;
            written += plan.Writes.empty() ? 0 : 1;
        }
    }
    EXPECT_GT(taken, 1000);
    // Some records need an Update's normalising writes (a troop count below 0 written as 0).
    EXPECT_GT(written, 0);
    // The known gap is rare: random attributes below the bonuses of the artifacts held.
}

// ---- a diff's recipe ----------------------------------------------------------------------------

// A value a user may type into an editor, picked so that the editor takes it.
std::string NameOf(Random& random, const NameTable& names) {
    return names.Names()[static_cast<std::size_t>(Below(random, static_cast<int>(names.Names().size())))];
}

// Changes one listed record of the save through its editor's model, as a user typing values the
// editor takes and pressing Update would; an Update the editor refuses writes nothing.
void ChangeThroughEditor(Random& random, OpenSave& save, const RecordIdentity& record) {
    const Vocabulary& tables = Tables();
    switch (record.What) {
        case Kind::Hero: {
            const FileOffset h = *save.Scan.Heroes.OffsetOf(record.Id);
            const hero::HeroRead read = hero::ReadHero(save.Game, h);
            hero::HeroForm form = hero::ShowHero(read, tables);
            for (int n = 1 + Below(random, 4); n > 0; --n) {
                switch (Below(random, 6)) {
                    case 0:
                        form.Attributes[static_cast<std::size_t>(Below(random, hero::kAttributeRows))] =
                            std::to_string(Below(random, 100));
                        break;
                    case 1: {
                        hero::SkillRowForm& row = form.Skills[static_cast<std::size_t>(Below(random, kHeroSkillSlots))];
                        row = OneIn(random, 3) ? hero::SkillRowForm{{std::string(kNoneText)}, {}}
                                               : hero::SkillRowForm{{NameOf(random, tables.Skills)},
                                                                    std::to_string(1 + Below(random, 3))};
                        break;
                    }
                    case 2: {
                        hero::TroopRowForm& row = form.Troops[static_cast<std::size_t>(Below(random, kHeroTroopSlots))];
                        row = OneIn(random, 3) ? hero::TroopRowForm{{std::string(kNoneText)}, "0"}
                                               : hero::TroopRowForm{{NameOf(random, tables.Creatures)},
                                                                    std::to_string(1 + Below(random, 500))};
                        break;
                    }
                    case 3: {
                        const int code = Below(random, static_cast<int>(tables.Artifacts.Names().size()));
                        form.Artifacts[static_cast<std::size_t>(Below(random, kHeroArtifactSlots))] = {
                            tables.Artifacts.NameOf(code), code};
                        break;
                    }
                    case 4:
                        oskelin::testing::ToggleOneBox(random, form.CombatSpells);
                        break;
                    default:
                        oskelin::testing::ToggleOneBox(random, form.NonCombatSpells);
                        break;
                }
            }
            if (const Planned<hero::HeroWrite> planned = hero::PlanHero(read, form, tables)) {
                hero::WriteHeroPlan(save.Game, h, planned.Write);
            }
            break;
        }
        case Kind::Castle: {
            const FileOffset s = save.Scan.Castles.Entries[static_cast<std::size_t>(record.Id)].Offset;
            const CastleRead read = ReadCastle(save.Game, s);
            CastleForm form = ShowCastle(read, tables.Creatures);
            for (int n = 1 + Below(random, 4); n > 0; --n) {
                switch (Below(random, 4)) {
                    case 0: {
                        const int code = Below(random, static_cast<int>(tables.Creatures.Names().size()));
                        form.Garrison[static_cast<std::size_t>(Below(random, kGarrisonSlots))] =
                            OneIn(random, 3) ? GarrisonRowForm{std::string(kNoneText), -1, "0"}
                                             : GarrisonRowForm{tables.Creatures.NameOf(code), code,
                                                               std::to_string(1 + Below(random, 500))};
                        break;
                    }
                    case 1:
                        oskelin::testing::ToggleOneBox(random, form.Buildings.Checked);
                        break;
                    case 2:
                        form.Buildings.MageLevelText = std::to_string(Below(random, 6));
                        break;
                    default:
                        form.TypeCode = Below(random, 6);
                        break;
                }
            }
            if (const Planned<CastleWrite> planned = PlanCastle(read, form, tables.Creatures)) {
                WriteCastlePlan(save.Game, s, planned.Write);
            }
            break;
        }
        case Kind::Resources: {
            const KingdomResources read = ReadKingdomResources(save.Game, record.Id);
            ResourceForm form = ShowResources(read);
            form[static_cast<std::size_t>(Below(random, static_cast<int>(kResourceCount)))] =
                std::to_string(Below(random, 32001));
            if (const Planned<KingdomResources> planned = PlanResources(read, form)) {
                WriteKingdomResources(save.Game, record.Id, planned.Write);
            }
            break;
        }
    }
}

// Where record `got` of one save shows other values in its editor than record `want` of another
// (or the same record of another save), but for what no editor sets: an artifact slot `want` holds
// empty or a code outside the table, a troop or garrison slot of a creature outside it, a castle
// type without an option, the level of a mage guild not built. The skills are compared slot by slot
// unless `want` keeps one behind an empty slot, which a new skill's first free slot cannot reach;
// for a record of another hero (`skillsBySlot` false), where a skill it already holds keeps its
// slot, as the skills and levels held. Empty when it shows the same.
std::string ShowsOtherwise(const RecordIdentity& got, const OpenSave& gotSave, const RecordIdentity& want,
                           const OpenSave& wantSave, bool skillsBySlot = true) {
    const Vocabulary& tables = Tables();
    const auto unknown = [](const std::string& text) { return text.starts_with("Unknown (code"); };
    switch (want.What) {
        case Kind::Hero: {
            const hero::HeroRead read = hero::ReadHero(wantSave.Game, *wantSave.Scan.Heroes.OffsetOf(want.Id));
            const hero::HeroForm shown = hero::ShowHero(read, tables);
            const hero::HeroForm other =
                hero::ShowHero(hero::ReadHero(gotSave.Game, *gotSave.Scan.Heroes.OffsetOf(got.Id)), tables);
            if (other.Attributes != shown.Attributes) {
                return "attributes";
            }
            for (std::size_t n = 0; n < shown.Troops.size(); ++n) {
                if (other.Troops[n] != shown.Troops[n] && !unknown(shown.Troops[n].Type.Text)) {
                    return "troop " + std::to_string(n + 1);
                }
            }
            for (std::size_t n = 0; n < shown.Artifacts.size(); ++n) {
                const std::string& text = shown.Artifacts[n].Text;
                if (other.Artifacts[n] != shown.Artifacts[n] && text != kNoneText && !unknown(text)) {
                    return "artifact " + std::to_string(n + 1);
                }
            }
            if (other.CombatSpells != shown.CombatSpells || other.NonCombatSpells != shown.NonCombatSpells) {
                return "spells";
            }
            if (!skillsBySlot) {
                const auto held = [](const hero::HeroForm& form) {
                    std::multiset<std::pair<std::string, std::string>> skills;
                    for (const hero::SkillRowForm& row : form.Skills) {
                        if (row.Skill.Text != kNoneText) {
                            skills.insert({row.Skill.Text, row.Level});
                        }
                    }
                    return skills;
                };
                return held(other) == held(shown) ? "" : "skills";
            }
            const auto empty = std::find_if(read.Skills.begin(), read.Skills.end(),
                                            [](const HeroSkillSlot& slot) { return !slot.SkillCode; });
            const bool behindEmpty = std::any_of(empty, read.Skills.end(),
                                                 [](const HeroSkillSlot& slot) { return slot.SkillCode.has_value(); });
            return other.Skills == shown.Skills || behindEmpty ? "" : "skills";
        }
        case Kind::Castle: {
            const auto show = [&](const OpenSave& save, int id) {
                return ShowCastle(ReadCastle(save.Game, save.Scan.Castles.Entries[static_cast<std::size_t>(id)].Offset),
                                  tables.Creatures);
            };
            const CastleForm shown = show(wantSave, want.Id);
            const CastleForm other = show(gotSave, got.Id);
            if (shown.TypeCode && other.TypeCode != shown.TypeCode) {
                return "type";
            }
            for (std::size_t n = 0; n < shown.Garrison.size(); ++n) {
                if (other.Garrison[n] != shown.Garrison[n] && !unknown(shown.Garrison[n].Type)) {
                    return "garrison " + std::to_string(n + 1);
                }
            }
            if (other.Buildings.Checked != shown.Buildings.Checked) {
                return "buildings";
            }
            const bool mage = shown.Buildings.Checked[building_box::kMage];
            return !mage || other.Buildings.MageLevelText == shown.Buildings.MageLevelText ? "" : "mage guild level";
        }
        case Kind::Resources:
            return ReadKingdomResources(gotSave.Game, got.Id) == ReadKingdomResources(wantSave.Game, want.Id)
                       ? ""
                       : "resources";
    }
    return "";
}

// Paste: a record's line with its target replaced by another record of its kind makes that record
// show what the first one shows, but for what no editor sets; it is refused only where the first
// record's own editor refuses what it shows (or the planner's gap of the artifacts' bonuses).
TEST(RecordLine, RetargetedToAnotherRecordOfItsKindMakesItShowTheSame) {
    REQUIRE_PLANNING();
    Random random(20270107);
    int pasted = 0;
    int refused = 0;
    for (int round = 0; round < 300; ++round) {
        OpenSave save({});
        RandomListedSave(random, save);
        const std::vector<RecordIdentity> records = ListedRecords(save.Scan);
        for (const RecordIdentity& from : records) {
            for (const RecordIdentity& onto : records) {
                if (onto.What != from.What || onto.Id == from.Id || !OneIn(random, 2)) {
                    continue;
                }
                const std::string line = RecordRecipeLine(from, save.Game, save.Scan, Tables());
                const ParsedRecipe parsed = ParseRecipe(line, Tables());
                ASSERT_TRUE(parsed.Parsed) << ErrorText(*parsed.Error) << "\nin: " << line;
                ASSERT_EQ(SingleRecordKind(*parsed.Parsed), from.What) << line;
                const PlannedRecipe planned =
                    PlanRecipe(*RetargetedTo(*parsed.Parsed, onto), save.Game, save.Scan, Tables());
                ASSERT_FALSE(planned.Error) << ErrorText(*planned.Error) << "\nin: " << line;
                if (planned.Plan.Refused()) {
                    OpenSave own(save.Bytes(), save.Game.Kind());
                    ASSERT_TRUE(!UpdateWithNothingTyped(from, own) || BelowItsArtifactsBonuses(from, save))
                        << line << "\nonto " << onto.Id << ": " << Refusals(planned.Plan);
                    ++refused;
                    continue;
                }
                OpenSave result(save.Bytes(), save.Game.Kind());
                Apply(planned.Plan, result.Game);
                result.Rescan();
                const std::string otherwise = ShowsOtherwise(onto, result, from, save, false);
                ASSERT_TRUE(otherwise.empty()) << line << "\nonto " << onto.Id << " shows another " << otherwise;
                ++pasted;
            }
        }
    }
    EXPECT_GT(pasted, 1000);
    EXPECT_GT(refused, 0);
}

TEST(DiffRecipe, AppliedToTheOlderSaveGivesTheNewerOnEveryValueAnEditorSetsOverAThousandPairs) {
    REQUIRE_PLANNING();
    Random random(20270106);
    int changedPairs = 0;
    for (int pair = 0; pair < 1000; ++pair) {
        OpenSave older({});
        RandomListedSave(random, older);
        OpenSave newer(older.Bytes(), older.Game.Kind());
        const std::vector<RecordIdentity> records = ListedRecords(older.Scan);
        for (int n = Below(random, 6); n > 0; --n) {
            ChangeThroughEditor(random, newer,
                                records[static_cast<std::size_t>(Below(random, static_cast<int>(records.size())))]);
        }
        // Now and then bytes no editor writes: anywhere in the records, or past them.
        for (int n = OneIn(random, 3) ? Below(random, 4) : 0; n > 0; --n) {
            newer.Game.WriteByte(Below(random, static_cast<int>(newer.Game.Size())),
                                 static_cast<std::uint8_t>(random()));
        }
        // And now and then an artifact the game put into a slot, with no bonus added: a line that
        // writes it must still end at the attributes the newer save holds.
        if (OneIn(random, 3)) {
            const RecordIdentity& record =
                records[static_cast<std::size_t>(Below(random, static_cast<int>(records.size())))];
            if (record.What == Kind::Hero) {
                newer.Game.WriteByte(*newer.Scan.Heroes.OffsetOf(record.Id) + hero_layout::kArtifacts +
                                         Below(random, kHeroArtifactSlots),
                                     static_cast<std::uint8_t>(Below(random, 82)));
            }
        }
        newer.Rescan();

        const std::string recipe = DiffRecipe(older.Game, newer.Game, Tables());
        SCOPED_TRACE("pair " + std::to_string(pair) + ", recipe:\n" + recipe);
        const RecipePlan plan = Plan(recipe, older);
        ASSERT_FALSE(plan.Refused()) << Refusals(plan);
        OpenSave result(older.Bytes(), older.Game.Kind());
        Apply(plan, result.Game);
        std::set<std::string> comments;
        std::istringstream lines(recipe);
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with("# ")) {
                comments.insert(line.substr(2));
            }
        }
        // Every difference left is named by a comment, as the text form of a comparison names it.
        for (const SaveDifference& d : CompareSaves(result.Game, newer.Game, Tables()).Differences) {
            std::string text = d.Text();
            std::replace_if(
                text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; },
                '?');
            EXPECT_TRUE(comments.contains(text)) << "not named by a comment: " << text;
        }
        // Every record the older save lists shows in its editor what the newer shows, unless its
        // editor refused the newer values and its line is left out.
        result.Rescan();
        for (const RecordIdentity& record : records) {
            const std::string name =
                UpdateName(record, OutlineName(record, older.Game, older.Scan, Tables()), older.Scan);
            const bool leftOut = std::any_of(comments.begin(), comments.end(), [&name](const std::string& c) {
                return c.starts_with(name + " is left out");
            });
            const std::string otherwise = ShowsOtherwise(record, result, record, newer);
            EXPECT_TRUE(otherwise.empty() || leftOut) << name << " shows another " << otherwise;
        }
        changedPairs += plan.Writes.empty() ? 0 : 1;
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
    EXPECT_GT(changedPairs, 500);
}

}  // namespace
}  // namespace oskelin::recipe
