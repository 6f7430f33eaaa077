// SPDX-License-Identifier: GPL-3.0-or-later
// The byte-level access to the open saved game: opening, the stem and kind taken from the
// name, the value widths, reads and writes at the end of the file and the failures.

#include "format/saved_game.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <climits>
#include <filesystem>
#include <fstream>

#include "file_fixture.h"
#include "support/case_names.h"
#include "support/file_access_doubles.h"

namespace oskelin::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// --- Stem and kind ---------------------------------------------------------------------------

struct NameCase {
    std::string FileName;
    std::string Stem;
    FileKind Kind;
};

class FileNameTest : public ::testing::TestWithParam<NameCase> {};

// Opens a real file of that name, so the directory is stripped as well as the name split.
TEST_P(FileNameTest, OpenDerivesStemAndKindFromTheName) {
    const NameCase& c = GetParam();
    TempSave file(Bytes(64, 0), c.FileName);
    SavedGame game;
    game.Open(file.Path());
    EXPECT_TRUE(game.IsOpen());
    EXPECT_EQ(game.Path(), file.Path());
    EXPECT_EQ(game.FileStem(), c.Stem);
    EXPECT_EQ(game.Kind(), c.Kind);
}

INSTANTIATE_TEST_SUITE_P(Names, FileNameTest,
                         ::testing::Values(NameCase{"SAVE1.GM1", "SAVE1", FileKind::Regular},
                                           NameCase{"save1.gm1", "save1", FileKind::Regular},
                                           NameCase{"Save1.Gm1", "Save1", FileKind::Regular},
                                           NameCase{"SAVE1.GMC", "SAVE1", FileKind::Campaign},
                                           NameCase{"SAVE1.SAV", "SAVE1", FileKind::Campaign},
                                           // Only the first dot counts: the extension is "B.G" and "SAV".
                                           NameCase{"A.B.GM1", "A", FileKind::Campaign},
                                           NameCase{"OLD.SAVE.GM1", "OLD", FileKind::Campaign},
                                           // Only three characters count.
                                           NameCase{"SAVE.GM1X", "SAVE", FileKind::Regular},
                                           // A shorter extension is not GM1.
                                           NameCase{"SAVE.GM", "SAVE", FileKind::Campaign},
                                           // No dot: all of the name is the stem, and the kind is Campaign.
                                           NameCase{"NODOT", "NODOT", FileKind::Campaign}),
                         [](const auto& info) {
                             std::string name = info.param.FileName;
                             for (char& ch : name) {
                                 if (ch == '.') ch = '_';
                             }
                             return name;
                         });

TEST(FileName, ADotInTheFolderDoesNotCount) {
    TempSave anchor(Bytes{}, "anchor");
    const auto folder = std::filesystem::path(anchor.Path()).parent_path() / "GAMES.GM1";
    std::filesystem::create_directory(folder);
    const std::string path = (folder / "NODOT").string();
    std::ofstream(path, std::ios::binary) << "x";

    SavedGame game;
    game.Open(path);
    EXPECT_EQ(game.FileStem(), "NODOT");
    EXPECT_EQ(game.Kind(), FileKind::Campaign);
}

// --- A copy held in memory ------------------------------------------------------------------

// A copy has no file name of its own to tell its kind: it takes the kind it is given, whatever the
// name it shows would say, and its stem from that name.
TEST(HeldCopy, TakesTheKindItIsGivenAndNotTheOneItsNameWouldTell) {
    struct Case {
        FileKind Given;
        std::string ShownPath;
        std::string Stem;
    };
    for (const Case& c :
         {Case{FileKind::Campaign, "saves/SAVE1.GM1", "SAVE1"}, Case{FileKind::Regular, "saves/SAVE2.GMC", "SAVE2"},
          Case{FileKind::Regular, "NODOT", "NODOT"}, Case{FileKind::Campaign, "", ""}}) {
        SavedGame game;
        game.OpenCopy(Bytes(8, 0), c.Given, c.ShownPath);
        EXPECT_EQ(game.Kind(), c.Given) << c.ShownPath;
        EXPECT_EQ(game.Path(), c.ShownPath);
        EXPECT_EQ(game.FileStem(), c.Stem) << c.ShownPath;
    }
}

// It reads as the file it was copied from, never changes, and no file on disk stands behind it:
// its path always names it, even a path where no file is. A file opened after it is checked at
// its path again.
TEST(HeldCopy, ReadsItsBytesRefusesEveryWriteAndNeedsNoFileOnDisk) {
    SavedGame game;
    game.OpenCopy(Bytes{0x01, 0x02, 0x03, 0x04}, FileKind::Regular, "/nowhere/SAVE1.GM1");
    EXPECT_TRUE(game.IsOpen());
    EXPECT_TRUE(game.IsReadOnly());
    EXPECT_EQ(game.Size(), 4);
    EXPECT_EQ(game.ReadDword(0), 0x04030201);
    EXPECT_EQ(game.ReadWord(3), 0x0004);  // the byte past the end reads as 0
    EXPECT_THROW(game.WriteByte(0, 0x55), FileError);
    EXPECT_THROW(game.RequireInside(0, 1, "the record"), FileError);
    EXPECT_EQ(game.ReadByte(0), 0x01);
    EXPECT_EQ(game.BytesWritten(), 0U);
    EXPECT_EQ(game.CheckPath(), PathState::Same);
    game.Reopen();
    EXPECT_EQ(game.ReadByte(1), 0x02);

    const TempSave file(Bytes(16, 0x22), "SAVE2.GM1");
    game.Open(file.Path());
    EXPECT_FALSE(game.IsReadOnly());
    EXPECT_EQ(game.ReadByte(0), 0x22);
    if (!RemoveOpenFile(file.FilePath())) {
        GTEST_SKIP() << kOpenFileKept;
    }
    EXPECT_EQ(game.CheckPath(), PathState::Removed);
}

// --- Open and Close --------------------------------------------------------------------------

// Files the process holds open: its descriptors on Linux. Elsewhere the files opened through
// the counting access below, the only way these tests open a save.
FailingFileAccess& CountingAccess() {
    static FailingFileAccess access;
    return access;
}

int OpenDescriptors() {
#ifdef __linux__
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        ++n;
    }
    return n;
#else
    return CountingAccess().OpenFiles();
#endif
}

TEST(OpenClose, OpeningASecondFileClosesTheFirst) {
    TempSave first(Bytes(16, 0x11), "FIRST.GM1");
    TempSave second(Bytes(16, 0x22), "SECOND.GMC");
    SavedGame game(CountingAccess());
    const int baseline = OpenDescriptors();

    game.Open(first.Path());
    EXPECT_EQ(OpenDescriptors(), baseline + 1);
    game.Open(second.Path());
    EXPECT_EQ(OpenDescriptors(), baseline + 1) << "the first file's handle was not closed";
    EXPECT_EQ(game.ReadByte(0), 0x22);
    EXPECT_EQ(game.FileStem(), "SECOND");
    EXPECT_EQ(game.Kind(), FileKind::Campaign);

    game.Close();
    EXPECT_EQ(OpenDescriptors(), baseline);
    EXPECT_FALSE(game.IsOpen());
    EXPECT_EQ(game.FileStem(), "");
    game.Close();  // closing again does nothing
    EXPECT_FALSE(game.IsOpen());
}

TEST(OpenClose, TheDestructorClosesTheFile) {
    TempSave file(Bytes(16, 0), "SAVE1.GM1");
    const int baseline = OpenDescriptors();
    {
        SavedGame game(CountingAccess());
        game.Open(file.Path());
    }
    EXPECT_EQ(OpenDescriptors(), baseline);
}

struct OpenFailure {
    std::string Name;
    std::string Reason;
    // Makes the path that cannot be opened inside the given folder.
    void (*Make)(const std::filesystem::path&);
};

class OpenFailureTest : public ::testing::TestWithParam<OpenFailure> {};

// A failed open reports the system's reason, and leaves nothing open: not even the file that
// was open before.
TEST_P(OpenFailureTest, ReportsTheReasonAndLeavesNoFileOpen) {
    const OpenFailure& c = GetParam();
    TempSave previous(Bytes(16, 0), "PREVIOUS.GM1");
    const auto folder = std::filesystem::path(previous.Path()).parent_path();
    const std::string path = (folder / "BAD.GM1").string();
    c.Make(path);

    SavedGame game(CountingAccess());
    game.Open(previous.Path());
    const int withPrevious = OpenDescriptors();
    try {
        game.Open(path);
        FAIL() << "opening " << path << " did not fail";
    } catch (const FileError& e) {
        EXPECT_THAT(e.what(), HasSubstr(path + ": "));
#ifndef _WIN32
        EXPECT_THAT(e.what(), HasSubstr(c.Reason));  // Windows words its reasons its own way
#endif
    }
    EXPECT_FALSE(game.IsOpen());
    EXPECT_EQ(game.FileStem(), "");
    EXPECT_EQ(game.Path(), "");
    EXPECT_EQ(OpenDescriptors(), withPrevious - 1);
    EXPECT_THROW(game.ReadByte(0), FileError);
}

const OpenFailure kOpenFailures[] = {
    {"Missing", "No such file or directory", [](const std::filesystem::path&) {}},
    {"Directory", "Is a directory", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
#ifndef _WIN32
    // O_NONBLOCK keeps this from hanging; a FIFO is not a regular file.
    {"Fifo", "not a regular file", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
#endif
};

INSTANTIATE_TEST_SUITE_P(Reasons, OpenFailureTest, ::testing::ValuesIn(kOpenFailures),
                         [](const auto& info) { return info.param.Name; });

TEST(OpenClose, WithNoFileOpenEveryAccessFailsAndNothingIsContained) {
    SavedGame game;
    EXPECT_EQ(game.Size(), 0);
    EXPECT_FALSE(game.Contains(0, 0));
    EXPECT_THROW(game.ReadByte(0), FileError);
    EXPECT_THROW(game.ReadWord(0), FileError);
    EXPECT_THROW(game.ReadDword(0), FileError);
    EXPECT_THROW(game.ReadBytes(0, 4), FileError);
    EXPECT_THROW(game.WriteByte(0, 1), FileError);
    EXPECT_THROW(game.WriteWord(0, 1), FileError);
    EXPECT_THROW(game.WriteDword(0, 1), FileError);
}

// --- Value widths ----------------------------------------------------------------------------

struct ReadCase {
    Bytes Stored;
    int Byte0;
    std::int16_t Word;
    std::int32_t Dword;
};

class ReadWidthTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadWidthTest, ReadsLittleEndianSignedValues) {
    const ReadCase& c = GetParam();
    OpenedSave save(c.Stored, "SAVE1.GM1");
    EXPECT_EQ(save.game.ReadByte(0), c.Byte0);
    EXPECT_EQ(save.game.ReadWord(0), c.Word);
    EXPECT_EQ(save.game.ReadDword(0), c.Dword);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ReadWidthTest,
    ::testing::Values(
        // All four dword bytes count: 0x04030201.
        ReadCase{{0x01, 0x02, 0x03, 0x04}, 1, 0x0201, 67305985}, ReadCase{{0xFF, 0xFF, 0xFF, 0xFF}, 255, -1, -1},
        ReadCase{{0x00, 0x80, 0x00, 0x00}, 0, -32768, 32768}, ReadCase{{0x40, 0x9C, 0x00, 0x00}, 0x40, -25536, 40000},
        ReadCase{{0x40, 0x42, 0x0F, 0x00}, 0x40, 0x4240, 1000000},
        ReadCase{{0xFF, 0xFF, 0xFF, 0x7F}, 255, -1, INT32_MAX}, ReadCase{{0x00, 0x00, 0x00, 0x01}, 0, 0, 16777216},
        ReadCase{{0x00, 0x00, 0x00, 0x80}, 0, 0, INT32_MIN}),
    [](const auto& info) { return BytesCaseName(info.param.Stored); });

TEST(ValueWidths, EveryValueWrittenReadsBackTheSame) {
    OpenedSave save(Bytes(16, 0xAA), "SAVE1.GM1");
    for (const std::int32_t v : {0, 1, 255, 65535, 16777215, 16777216, 1000000, INT32_MAX, INT32_MIN, -1}) {
        save.game.WriteDword(4, v);
        EXPECT_EQ(save.game.ReadDword(4), v);
    }
    for (const std::int16_t v :
         {std::int16_t{0}, std::int16_t{32000}, std::int16_t{32767}, std::int16_t{-32768}, std::int16_t{-1}}) {
        save.game.WriteWord(4, v);
        EXPECT_EQ(save.game.ReadWord(4), v);
    }
    for (const int v : {0, 127, 128, 255}) {
        save.game.WriteByte(4, static_cast<std::uint8_t>(v));
        EXPECT_EQ(save.game.ReadByte(4), v);
    }
}

TEST(ValueWidths, WritesStoreLowByteFirst) {
    OpenedSave save(Bytes(12, 0xAA), "SAVE1.GM1");
    save.game.WriteWord(0, -25536);
    save.game.WriteDword(2, 16777216);
    save.game.WriteDword(6, -2);
    save.game.WriteByte(10, 0x7D);
    EXPECT_EQ(save.file.Read(), (Bytes{0x40, 0x9C, 0x00, 0x00, 0x00, 0x01, 0xFE, 0xFF, 0xFF, 0xFF, 0x7D, 0xAA}));
}

// Each write lands in the file at once (another reader sees it without a close) and touches
// exactly its own bytes of a random-filled file.
TEST(ValueWidths, EachWriteChangesOnlyItsOwnBytesAtOnce) {
    auto save = OpenRandomSave(FileKind::Regular);
    SavedGame& game = save->game;
    const FileOffset at = 5000;

    game.WriteByte(at, Other(game.ReadByte(at)));
    EXPECT_THAT(save->Changes(), ElementsAre(at));

    game.WriteWord(at + 100, static_cast<std::int16_t>(~game.ReadWord(at + 100)));
    EXPECT_THAT(save->Changes(), ElementsAre(at, at + 100, at + 101));

    game.WriteDword(at + 200, ~game.ReadDword(at + 200));
    EXPECT_THAT(save->Changes(), ElementsAreArray(Join({{at, at + 100, at + 101}, Span(at + 200, 4)})));
}

// --- The end of the file ---------------------------------------------------------------------

TEST(EndOfFile, ReadsPastTheEndGiveZeroForEachMissingByte) {
    OpenedSave save(Bytes{0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAB}, "SAVE1.GM1");
    SavedGame& game = save.game;
    EXPECT_EQ(game.ReadWord(9), 0x00AB);
    EXPECT_EQ(game.ReadDword(8), 0x0000AB99);
    EXPECT_EQ(game.ReadDword(7), 0x00AB9988);
    EXPECT_EQ(game.ReadByte(10), 0);
    EXPECT_EQ(game.ReadDword(10), 0);
    EXPECT_EQ(game.ReadByte(INT32_MAX), 0);
    EXPECT_EQ(game.ReadBytes(8, 5), (Bytes{0x99, 0xAB, 0, 0, 0}));
    EXPECT_THAT(game.ReadBytes(100, 3), ElementsAre(0, 0, 0));
}

TEST(EndOfFile, AnEmptyFileReadsAsZeros) {
    OpenedSave save(Bytes{}, "SAVE1.GM1");
    EXPECT_EQ(save.game.Size(), 0);
    EXPECT_EQ(save.game.ReadDword(0), 0);
    EXPECT_THROW(save.game.WriteByte(0, 1), FileError);
    EXPECT_TRUE(save.file.Read().empty());
}

struct WriteCase {
    const char* Name;
    FileOffset Offset;  // relative to the file's size when FromEnd
    bool FromEnd;
    int Width;
    bool Fits;
};

class WriteAtEndTest : public ::testing::TestWithParam<WriteCase> {};

// A write that would reach past the end (or before the start) is refused whole: nothing is
// written and the size never changes. One that just fits is done.
TEST_P(WriteAtEndTest, RefusesWritesThatDoNotFitWhole) {
    const WriteCase& c = GetParam();
    Bytes bytes(32);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i + 1);
    OpenedSave save(bytes, "SAVE1.GM1");
    const FileOffset at = c.FromEnd ? save.game.Size() + c.Offset : c.Offset;

    auto write = [&] {
        switch (c.Width) {
            case 1:
                save.game.WriteByte(at, 0xEE);
                break;
            case 2:
                save.game.WriteWord(at, -1);
                break;
            default:
                save.game.WriteDword(at, -1);
        }
    };
    EXPECT_EQ(save.game.Contains(at, c.Width), c.Fits);
    if (c.Fits) {
        EXPECT_NO_THROW(write());
        EXPECT_EQ(save.Changes(), Span(at, c.Width));
    } else {
        EXPECT_THROW(write(), FileError);
        EXPECT_THAT(save.Changes(), IsEmpty());
    }
    EXPECT_EQ(save.game.Size(), 32);
    EXPECT_EQ(std::filesystem::file_size(save.file.Path()), 32u);
}

INSTANTIATE_TEST_SUITE_P(
    Offsets, WriteAtEndTest,
    ::testing::Values(WriteCase{"LastByte", -1, true, 1, true}, WriteCase{"ByteAtSize", 0, true, 1, false},
                      WriteCase{"FarByte", 1000, true, 1, false}, WriteCase{"LastWord", -2, true, 2, true},
                      WriteCase{"WordOverTheEnd", -1, true, 2, false}, WriteCase{"LastDword", -4, true, 4, true},
                      WriteCase{"DwordOverTheEnd", -3, true, 4, false},
                      WriteCase{"DwordOneByteOver", -1, true, 4, false},
                      WriteCase{"ByteBeforeStart", -1, false, 1, false},
                      WriteCase{"WordBeforeStart", -1, false, 2, false}, WriteCase{"FirstDword", 0, false, 4, true}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(EndOfFile, ContainsTellsWhetherAWholeRangeLiesInside) {
    OpenedSave save(Bytes(100, 0), "SAVE1.GM1");
    const SavedGame& game = save.game;
    EXPECT_TRUE(game.Contains(0, 100));
    EXPECT_TRUE(game.Contains(99, 1));
    EXPECT_TRUE(game.Contains(100, 0));
    EXPECT_FALSE(game.Contains(0, 101));
    EXPECT_FALSE(game.Contains(99, 2));
    EXPECT_FALSE(game.Contains(-1, 1));
    EXPECT_FALSE(game.Contains(0, -1));
    EXPECT_FALSE(game.Contains(INT64_MAX, 1));
    EXPECT_FALSE(game.Contains(1, INT64_MAX));
}

// The file is read anew on every access: a change made by someone else shows at once.
TEST(EndOfFile, NothingOfTheFileIsCached) {
    OpenedSave save(Bytes(8, 0), "SAVE1.GM1");
    EXPECT_EQ(save.game.ReadByte(3), 0);
    {
        std::fstream other(save.file.Path(), std::ios::in | std::ios::out | std::ios::binary);
        other.seekp(3);
        other.put('\x5A');
    }
    EXPECT_EQ(save.game.ReadByte(3), 0x5A);
}

TEST(AccessCount, CountsPositionedAccessesSinceTheLastOpen) {
    OpenedSave save(Bytes(8, 0), "SAVE1.GM1");
    EXPECT_EQ(save.game.AccessCount(), 0u);
    save.game.ReadDword(0);
    save.game.WriteWord(0, 1);
    EXPECT_EQ(save.game.AccessCount(), 2u);
    save.game.Open(save.file.Path());
    EXPECT_EQ(save.game.AccessCount(), 0u);
}

}  // namespace
}  // namespace oskelin::testing
