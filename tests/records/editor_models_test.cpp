// SPDX-License-Identifier: GPL-3.0-or-later
// The editors' models over random records and random boxes: whatever a user can leave in an
// editor, an Update writes only inside the record, and reads back as it showed, so that an Update
// of what the editor then shows writes nothing and refuses nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "format/kingdoms.h"
#include "records/castle_model.h"
#include "records/hero_model.h"
#include "records/resource_model.h"
#include "records/shown_values.h"
#include "support/random_records.h"
#include "support/save_builder.h"

namespace oskelin {
namespace {

using testing::Below;
using testing::OneIn;
using testing::Random;

// A text a user may leave in a number box: mostly numbers near the fields' limits, now and then
// a fraction, a sign, blanks or no number at all.
std::string NumberBoxText(Random& random) {
    static const std::vector<std::string> kOdd = {
        "",      "-",   "+3.", " 12 ", "1e3",     "abc",      "0x10",      ".5",         "-0",
        "255.5", "256", "-1",  "-0.4", "32767.5", "-32768.6", "1000000.5", "2147483648", "99999999999999999999"};
    switch (Below(random, 4)) {
        case 0:
            return kOdd[static_cast<std::size_t>(Below(random, static_cast<int>(kOdd.size())))];
        case 1:
            return std::to_string(Below(random, 256));
        case 2:
            return std::to_string(Below(random, 70000) - 35000);
        default:
            return std::to_string(Below(random, 2000)) + "." + std::to_string(Below(random, 10));
    }
}

// A text a user may leave in a list box, with the list position a box reports for it: an entry
// picked or typed exactly (the box counts it as chosen), a name in another case, "None" in either
// spelling, the box's text as read, or any other text.
struct BoxText {
    std::string Text;
    int Chosen = -1;
};
BoxText ListBoxText(Random& random, const NameTable& names, const std::string& shown) {
    const auto& entries = names.Names();
    const int position = Below(random, static_cast<int>(entries.size()));
    std::string name = entries[static_cast<std::size_t>(position)];
    switch (Below(random, 7)) {
        case 0:
        case 1:
            return {name, position};
        case 2:
            for (char& c : name) {
                c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
            }
            return {name};
        case 3:
            return {OneIn(random, 3) ? "none" : std::string(kNoneText)};
        case 4:
            return {shown};
        case 5:
            return {"Unknown (code " + std::to_string(Below(random, 256)) + ")"};
        default:
            return {"Dragon " + std::to_string(Below(random, 100))};
    }
}

std::string Folded(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return text;
}

// A list box reads back as it showed: the entry it named, in any case, or "None" where the slot was
// emptied (`empty`); a box left as it showed at the read shows the same again.
void ExpectReadBack(const std::string& left, const std::string& shownAfter, bool empty, const char* what) {
    if (empty) {
        EXPECT_EQ(shownAfter, kNoneText) << what << " left as \"" << left << "\"";
    } else {
        EXPECT_EQ(Folded(shownAfter), Folded(left)) << what;
    }
}

// A synthetic save of random bytes; the records the models read lie in it.
std::vector<std::uint8_t> RandomSave(Random& random, FileKind kind) {
    return testing::SaveBuilder(kind, testing::SaveBuilder::kDefaultSize, static_cast<std::uint32_t>(random())).Bytes();
}

// One record kind: lays random content into its record, reads it, changes the editor's boxes at
// random, and plans and writes through its model.
struct ModelCase {
    const char* Name;
    int Records;
    // Lays random content into a record (its span given back), changes the boxes at random and
    // writes what the model plans, giving false after a refusal; and, once written, Updates what
    // the editor then shows, giving whether the model planned it without a refusal.
    std::function<bool(Random&, SavedGame&, FileKind, ByteRange&)> UpdateOnce;
    std::function<bool(SavedGame&, const ByteRange&)> UpdateUnchanged;
};

void PrintTo(const ModelCase& c, std::ostream* out) { *out << c.Name; }

const Vocabulary& Tables() {
    static const Vocabulary tables;
    return tables;
}

// ---- the hero ------------------------------------------------------------------------------

bool UpdateHeroOnce(Random& random, SavedGame& game, FileKind kind, ByteRange& span) {
    using namespace hero;
    const FileOffset h = HeroRecordOffset(Below(random, kHeroCount), kind);
    span = {h + hero_layout::kFirstByte, hero_layout::kEndByte - hero_layout::kFirstByte};
    testing::RandomHeroRecord(random, game, h);
    const HeroRead read = ReadHero(game, h);
    const Vocabulary& tables = Tables();
    HeroForm form = ShowHero(read, tables);
    for (int changes = Below(random, 6); changes > 0; --changes) {
        switch (Below(random, 7)) {
            case 0:
                form.Attributes[static_cast<std::size_t>(Below(random, kAttributeRows))] = NumberBoxText(random);
                break;
            case 1: {
                SkillRowForm& row = form.Skills[static_cast<std::size_t>(Below(random, kHeroSkillSlots))];
                const BoxText text = ListBoxText(random, tables.Skills, row.Skill.Text);
                row.Skill = {text.Text, text.Chosen};
                row.Level = OneIn(random, 2) ? std::to_string(Below(random, 4)) : NumberBoxText(random);
                break;
            }
            case 2:
            case 3: {
                TroopRowForm& row = form.Troops[static_cast<std::size_t>(Below(random, kHeroTroopSlots))];
                const BoxText text = ListBoxText(random, tables.Creatures, row.Type.Text);
                row.Type = {text.Text, text.Chosen};
                row.Amount = OneIn(random, 2) ? std::to_string(Below(random, 100)) : NumberBoxText(random);
                break;
            }
            case 4: {
                ChoiceForm& box = form.Artifacts[static_cast<std::size_t>(Below(random, kHeroArtifactSlots))];
                const BoxText text = ListBoxText(random, tables.Artifacts, box.Text);
                box = {text.Text, text.Chosen};
                break;
            }
            case 5:
                oskelin::testing::ToggleOneBox(random, form.CombatSpells);
                break;
            default:
                oskelin::testing::ToggleOneBox(random, form.NonCombatSpells);
                break;
        }
    }
    const Planned<HeroWrite> planned = PlanHero(read, form, tables);
    if (!planned) {
        return false;
    }
    WriteHeroPlan(game, h, planned.Write);
    const HeroForm after = ShowHero(ReadHero(game, h), tables);
    for (std::size_t r = 0; r < form.Troops.size(); ++r) {
        ExpectReadBack(form.Troops[r].Type.Text, after.Troops[r].Type.Text, after.Troops[r].Amount == "0", "a troop");
    }
    for (std::size_t i = 0; i < form.Skills.size(); ++i) {
        ExpectReadBack(form.Skills[i].Skill.Text, after.Skills[i].Skill.Text, form.Skills[i].Skill.Text == kNoneText,
                       "a skill");
    }
    for (std::size_t n = 0; n < form.Artifacts.size(); ++n) {
        // "None" leaves an artifact slot as it was.
        const bool none = form.Artifacts[n].Text == kNoneText;
        ExpectReadBack(none ? ShowHero(read, tables).Artifacts[n].Text : form.Artifacts[n].Text,
                       after.Artifacts[n].Text, false, "an artifact");
    }
    return true;
}

bool UpdateHeroUnchanged(SavedGame& game, const ByteRange& span) {
    using namespace hero;
    const FileOffset h = span.First - hero_layout::kFirstByte;
    const HeroRead read = ReadHero(game, h);
    const Planned<HeroWrite> planned = PlanHero(read, ShowHero(read, Tables()), Tables());
    WriteHeroPlan(game, h, planned.Write);
    return static_cast<bool>(planned);
}

// ---- the castle ----------------------------------------------------------------------------

bool UpdateCastleOnce(Random& random, SavedGame& game, FileKind kind, ByteRange& span) {
    namespace C = castle_layout;
    const FileOffset s = CastleRecordOffset(Below(random, kCastleCount), kind);
    span = {s, C::kRecordSize};
    testing::RandomCastleRecord(random, game, s);
    const CreatureTable& creatures = Tables().Creatures;
    const CastleRead read = ReadCastle(game, s);
    CastleForm form = ShowCastle(read, creatures);
    for (int changes = Below(random, 6); changes > 0; --changes) {
        switch (Below(random, 4)) {
            case 0: {
                GarrisonRowForm& row = form.Garrison[static_cast<std::size_t>(Below(random, kGarrisonSlots))];
                const BoxText text = ListBoxText(random, creatures, row.Type);
                row.Type = text.Text;
                row.Chosen = text.Chosen;
                row.Amount = OneIn(random, 2) ? std::to_string(Below(random, 100) - 10) : NumberBoxText(random);
                break;
            }
            case 1:
                oskelin::testing::ToggleOneBox(random, form.Buildings.Checked);
                break;
            case 2:
                form.Buildings.MageLevelText =
                    OneIn(random, 2) ? std::to_string(Below(random, 6)) : NumberBoxText(random);
                break;
            default:
                // An option can be selected, never cleared: a castle shows none only for a type
                // code without one.
                form.TypeCode = Below(random, 6);
                break;
        }
    }
    const Planned<CastleWrite> planned = PlanCastle(read, form, creatures);
    if (!planned) {
        return false;
    }
    WriteCastlePlan(game, s, planned.Write);
    const CastleForm after = ShowCastle(ReadCastle(game, s), creatures);
    for (std::size_t n = 0; n < form.Garrison.size(); ++n) {
        ExpectReadBack(form.Garrison[n].Type, after.Garrison[n].Type, after.Garrison[n].Amount == "0",
                       "a garrison row");
    }
    return true;
}

bool UpdateCastleUnchanged(SavedGame& game, const ByteRange& span) {
    const CastleRead read = ReadCastle(game, span.First);
    const Planned<CastleWrite> planned = PlanCastle(read, ShowCastle(read, Tables().Creatures), Tables().Creatures);
    WriteCastlePlan(game, span.First, planned.Write);
    return static_cast<bool>(planned);
}

// ---- the resources -------------------------------------------------------------------------

bool UpdateResourcesOnce(Random& random, SavedGame& game, FileKind kind, ByteRange& span) {
    const int player = 1 + Below(random, kMaxPlayers);
    span = {ResourceBlockOffset(player, kind), resource_layout::kBlockSize};
    testing::RandomResources(random, game, player);
    const KingdomResources read = ReadKingdomResources(game, player);
    ResourceForm form = ShowResources(read);
    for (int changes = Below(random, 4); changes > 0; --changes) {
        form[static_cast<std::size_t>(Below(random, static_cast<int>(kResourceCount)))] = NumberBoxText(random);
    }
    const Planned<KingdomResources> planned = PlanResources(read, form);
    if (!planned) {
        return false;
    }
    WriteKingdomResources(game, player, planned.Write);
    return true;
}

bool UpdateResourcesUnchanged(SavedGame& game, const ByteRange& span) {
    for (int player = 1; player <= kMaxPlayers; ++player) {
        if (ResourceBlockOffset(player, game.Kind()) == span.First) {
            const KingdomResources read = ReadKingdomResources(game, player);
            const Planned<KingdomResources> planned = PlanResources(read, ShowResources(read));
            WriteKingdomResources(game, player, planned.Write);
            return static_cast<bool>(planned);
        }
    }
    return false;
}

class EditorModelTest : public ::testing::TestWithParam<ModelCase> {};

TEST_P(EditorModelTest, AnUpdateWritesOnlyItsRecordAndReadsBackAsItShowed) {
    const ModelCase& c = GetParam();
    Random random(20270104);
    int written = 0;
    for (int i = 0; i < c.Records; ++i) {
        const FileKind kind = OneIn(random, 2) ? FileKind::Regular : FileKind::Campaign;
        SavedGame game;
        game.OpenCopy(RandomSave(random, kind), kind, {}, CopyWrites::Kept);
        ByteRange span;
        const std::vector<std::uint8_t> untouched = game.ReadBytes(0, static_cast<std::size_t>(game.Size()));
        if (!c.UpdateOnce(random, game, kind, span)) {
            continue;
        }
        ++written;
        const std::vector<std::uint8_t> after = game.ReadBytes(0, static_cast<std::size_t>(game.Size()));
        ASSERT_EQ(after.size(), untouched.size()) << c.Name << " record " << i;
        for (std::size_t at = 0; at < after.size(); ++at) {
            const auto offset = static_cast<FileOffset>(at);
            if (offset < span.First || offset >= span.First + span.Length) {
                ASSERT_EQ(after[at], untouched[at]) << c.Name << " record " << i << " wrote outside it at " << at;
            }
        }
        ASSERT_TRUE(c.UpdateUnchanged(game, span)) << c.Name << " record " << i << ": refused after its own Update";
        const std::vector<std::uint8_t> again = game.ReadBytes(0, after.size());
        const auto differs = std::mismatch(again.begin(), again.end(), after.begin()).first;
        ASSERT_TRUE(differs == again.end())
            << c.Name << " record " << i << ": an Update of what the editor showed after an Update wrote again, at +"
            << (static_cast<FileOffset>(differs - again.begin()) - span.First) << " in the record";
    }
    // The random boxes reach the write often enough for the property to mean something.
    EXPECT_GT(written, c.Records / 10) << c.Name;
}

INSTANTIATE_TEST_SUITE_P(EveryEditor, EditorModelTest,
                         ::testing::Values(ModelCase{"Hero", 6000, UpdateHeroOnce, UpdateHeroUnchanged},
                                           ModelCase{"Castle", 4000, UpdateCastleOnce, UpdateCastleUnchanged},
                                           ModelCase{"Resources", 2000, UpdateResourcesOnce, UpdateResourcesUnchanged}),
                         [](const ::testing::TestParamInfo<ModelCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace oskelin
