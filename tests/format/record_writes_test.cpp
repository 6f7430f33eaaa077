// SPDX-License-Identifier: GPL-3.0-or-later
// A record that runs past the end of the file is written whole or not at all: every record
// write checks the whole record before its first byte, so a damaged or short save is never left
// half-updated.

#include <functional>
#include <stdexcept>

#include "file_fixture.h"
#include "format/castle_record.h"
#include "format/hero_record.h"
#include "format/kingdom_resources.h"
#include "format/kingdoms.h"

namespace oskelin::testing {
namespace {

struct ShortRecordCase {
    std::string Name;
    FileOffset FileSize;  // ends inside the record
    std::function<void(SavedGame&)> Write;
};

class ShortRecordTest : public ::testing::TestWithParam<ShortRecordCase> {};

TEST_P(ShortRecordTest, RefusesBeforeTheFirstByte) {
    const ShortRecordCase& c = GetParam();
    OpenedSave save(SaveBuilder(FileKind::Regular, static_cast<std::size_t>(c.FileSize)).Bytes(), "SHORT.GM1");
    EXPECT_THROW(c.Write(save.game), FileError);
    EXPECT_THAT(save.Changes(), ::testing::IsEmpty());
}

const FileOffset kHero = HeroRecordOffset(0, FileKind::Regular);
const FileOffset kCastle = CastleRecordOffset(0, FileKind::Regular);
const FileOffset kBlock = ResourceBlockOffset(1, FileKind::Regular);

INSTANTIATE_TEST_SUITE_P(
    Records, ShortRecordTest,
    ::testing::Values(
        // Gold is the last field: the six words would fit, the gold dword would not.
        ShortRecordCase{"Resources", kBlock + 27,
                        [](SavedGame& g) {
                            WriteKingdomResources(g, 1, KingdomResources{1, 2, 3, 4, 5, 6, 7});
                        }},
        ShortRecordCase{"CastleType", kCastle + 50, [](SavedGame& g) { WriteCastleTypeCode(g, kCastle, 3); }},
        ShortRecordCase{"CastleGarrison", kCastle + 30,
                        [](SavedGame& g) { WriteCastleGarrison(g, kCastle, Garrison{}); }},
        ShortRecordCase{"CastleBuildings", kCastle + 28,
                        [](SavedGame& g) {
                            WriteCastleBuildings(g, kCastle, CastleBuildings{1, 2, 3});
                        }},
        ShortRecordCase{"HeroAttributes", kHero + 60,
                        [](SavedGame& g) {
                            WriteHeroAttributes(g, kHero, HeroAttributes{1, 2, 3, 4, 5, 6});
                        }},
        // The skill bytes are cleared first: a short file would lose them before the failure.
        ShortRecordCase{"HeroSkills", kHero + 120, [](SavedGame& g) { WriteHeroSkills(g, kHero, HeroSkills{}); }},
        ShortRecordCase{"HeroTroops", kHero + 100, [](SavedGame& g) { WriteHeroTroops(g, kHero, HeroTroops{}); }},
        ShortRecordCase{"HeroArtifact", kHero + 210, [](SavedGame& g) { WriteHeroArtifact(g, kHero, 1, 6); }},
        ShortRecordCase{"HeroSpells", kHero + 200, [](SavedGame& g) { WriteHeroSpells(g, kHero, HeroSpells{}); }}),
    [](const auto& info) { return info.param.Name; });

// A value the field's width cannot hold is refused before the record's first byte, whichever
// field of the record it is in: the windows check their limits first, and this is the last guard.
struct UnfitValueCase {
    std::string Name;
    std::function<void(SavedGame&)> Write;
};

class UnfitValueTest : public ::testing::TestWithParam<UnfitValueCase> {};

TEST_P(UnfitValueTest, IsRefusedAndWritesNothing) {
    auto save = OpenRandomSave(FileKind::Regular);
    EXPECT_THROW(GetParam().Write(save->game), std::out_of_range);
    EXPECT_THAT(save->Changes(), ::testing::IsEmpty());
}

KingdomResources Resources(std::int32_t KingdomResources::*member, std::int32_t value) {
    KingdomResources values;
    values.*member = value;
    return values;
}

HeroAttributes Attributes(std::int32_t HeroAttributes::*member, std::int32_t value) {
    HeroAttributes values;
    values.*member = value;
    return values;
}

INSTANTIATE_TEST_SUITE_P(
    Fields, UnfitValueTest,
    ::testing::Values(UnfitValueCase{"GemsAboveAWord",
                                     [](SavedGame& game) {
                                         WriteKingdomResources(game, 1, Resources(&KingdomResources::Gems, 70000));
                                     }},
                      UnfitValueCase{"LumberBelowAWord",
                                     [](SavedGame& game) {
                                         WriteKingdomResources(game, 1, Resources(&KingdomResources::Lumber, -40000));
                                     }},
                      UnfitValueCase{"AttackAboveAByte",
                                     [](SavedGame& game) {
                                         WriteHeroAttributes(game, kHero, Attributes(&HeroAttributes::Attack, 256));
                                     }},
                      UnfitValueCase{"SpellPointsAboveASignedWord",
                                     [](SavedGame& game) {
                                         WriteHeroAttributes(game, kHero,
                                                             Attributes(&HeroAttributes::SpellPoints, 40000));
                                     }}),
    [](const auto& info) { return info.param.Name; });

// The dump's text names a field by its key: the key with a capital, "_" read as " ".
TEST(RecordFieldTest, KeyLabelReadsTheKeyAsWords) {
    EXPECT_EQ(KeyLabel(FieldAt(hero_layout::kFields, hero_layout::kSpellPoints)), "Spell points");
    EXPECT_EQ(KeyLabel(FieldAt(resource_layout::kFields, resource_layout::kGems)), "Gems");
}

}  // namespace
}  // namespace oskelin::testing
