// SPDX-License-Identifier: GPL-3.0-or-later
// A player's resource block: where it lies for every player of both kinds, the signed words,
// the gold dword, and the bytes between the words that no save touches.

#include "format/kingdom_resources.h"

#include "file_fixture.h"
#include "format/kingdoms.h"

namespace oskelin::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct BlockCase {
    int Player;
    FileOffset Regular;
    FileOffset Campaign;
};

class ResourceBlockTest : public ::testing::TestWithParam<BlockCase> {};

TEST_P(ResourceBlockTest, LiesAtTheDocumentedOffsetAndAfterTheKingdomEntry) {
    const BlockCase& c = GetParam();
    EXPECT_EQ(ResourceBlockOffset(c.Player, FileKind::Regular), c.Regular);
    EXPECT_EQ(ResourceBlockOffset(c.Player, FileKind::Campaign), c.Campaign);
    EXPECT_EQ(ResourceBlockOffset(c.Player, FileKind::Regular), KingdomOffset(c.Player, FileKind::Regular) + 142);
}

INSTANTIATE_TEST_SUITE_P(Players, ResourceBlockTest,
                         ::testing::Values(BlockCase{1, 848, 1175}, BlockCase{2, 1055, 1382}, BlockCase{3, 1262, 1589},
                                           BlockCase{4, 1469, 1796}, BlockCase{5, 1676, 2003},
                                           BlockCase{6, 1883, 2210}),
                         [](const auto& info) { return "Player" + std::to_string(info.param.Player); });

// Player 1 of a regular game: lumber 848, mercury 852, ore 856, sulfur 860, crystal 864, gems
// 868, gold 872 to 875. The words are signed and the gold dword uses all four bytes.
TEST(KingdomResourcesTest, ReadsSignedWordsAndTheGoldDword) {
    Bytes image = SaveBuilder(FileKind::Regular).Bytes();
    Put(image, 848, {0x00, 0x7D});
    Put(image, 852, {0x40, 0x9C});
    Put(image, 856, {0x01, 0x00});
    Put(image, 860, {0xFF, 0xFF});
    Put(image, 864, {0x00, 0x80});
    Put(image, 868, {0xFF, 0x7F});
    Put(image, 872, {0x40, 0x42, 0x0F, 0x01});
    OpenedSave save(image, "SAVE1.GM1");
    EXPECT_EQ(ReadKingdomResources(save.game, 1), (KingdomResources{32000, -25536, 1, -1, -32768, 32767, 0x010F4240}));
}

// Player 3 of a campaign game: lumber at 1589, gold at 1613 to 1616; lumber 32000 is 00 7D,
// gold 1000000 is 40 42 0F 00, and the bytes between the words stay as they were.
TEST(KingdomResourcesTest, WriteStoresTheDocumentedBytesAndNothingElse) {
    const FileOffset b = 1589;
    // Stored bytes that differ from every value written, so that each written byte shows.
    Bytes image = SaveBuilder(FileKind::Campaign).Bytes();
    Put(image, b, {0x11, 0x11});
    Put(image, b + 24, {0x11, 0x11, 0x11, 0x11});
    for (int k = 1; k < 6; ++k) Put(image, b + 4 * k, {0x11, 0x11});
    OpenedSave fresh(image, "SAVE1.GMC");

    WriteKingdomResources(fresh.game, 3, KingdomResources{32000, 2, 3, 4, 5, 6, 1000000});
    const Bytes after = fresh.file.Read();
    EXPECT_THAT(Bytes(after.begin() + b, after.begin() + b + 2), ElementsAre(0x00, 0x7D));
    EXPECT_THAT(Bytes(after.begin() + b + 24, after.begin() + b + 28), ElementsAre(0x40, 0x42, 0x0F, 0x00));
    EXPECT_EQ(fresh.Changes(), Join({Span(b, 2), Span(b + 4, 2), Span(b + 8, 2), Span(b + 12, 2), Span(b + 16, 2),
                                     Span(b + 20, 2), Span(b + 24, 4)}));
    EXPECT_EQ(ReadKingdomResources(fresh.game, 3), (KingdomResources{32000, 2, 3, 4, 5, 6, 1000000}));
}

// Whatever the block holds, reading it and writing it back changes no byte: the gold dword is
// read whole, so even a fourth byte that is not 0 survives.
TEST(KingdomResourcesTest, ReadAndWriteBackLeavesEveryBlockAsItWas) {
    for (const FileKind kind : {FileKind::Regular, FileKind::Campaign}) {
        for (const std::uint32_t seed : {1u, 2u, 3u}) {
            auto save = OpenRandomSave(kind, seed);
            for (int p = 1; p <= 6; ++p) {
                WriteKingdomResources(save->game, p, ReadKingdomResources(save->game, p));
            }
            EXPECT_THAT(save->Changes(), IsEmpty()) << "seed " << seed;
        }
    }
}

TEST(KingdomResourcesTest, AShortFileReadsZerosAndRefusesTheWrite) {
    const FileOffset b = 1883;  // player 6, regular
    for (const FileOffset size : {b + 27, b + 20, b}) {
        Bytes image = SaveBuilder(FileKind::Regular).Bytes();
        image.resize(static_cast<std::size_t>(size));
        OpenedSave save(image, "SAVE1.GM1");
        EXPECT_FALSE(ResourceBlockFits(save.game, 6)) << size;
        EXPECT_TRUE(ResourceBlockFits(save.game, 5)) << size;
        const KingdomResources read = ReadKingdomResources(save.game, 6);
        if (size <= b + 20) {
            EXPECT_EQ(read.Gems, 0);
        }
        EXPECT_EQ(static_cast<std::uint32_t>(read.Gold) >> 24, 0u) << size;  // the fourth gold byte is missing
        EXPECT_THROW(WriteKingdomResources(save.game, 6, KingdomResources{}), FileError);
        EXPECT_EQ(std::filesystem::file_size(save.file.Path()), static_cast<std::uintmax_t>(size));
    }
}

}  // namespace
}  // namespace oskelin::testing
