// SPDX-License-Identifier: GPL-3.0-or-later
// What an editor remembers of the save when it reads it, and how its own writes are told from
// another program's, without a window. The save lives in memory; "another program" is a second
// open of the same file, as the game is while the player edits.

#include "editing/seen_on_disk.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>

#include "support/file_access_doubles.h"

namespace oskelin {
namespace {

using testing::FailingFileAccess;
using testing::FileCall;
using testing::MemoryFileAccess;

// The editor and the other program open this one name, so both work on the same bytes in the
// memory disk.
constexpr const char* kPath = "SAVE1.GM1";
// Leaves 90 bytes after the second run, which ends at 309, so the file can grow without touching a
// shown byte.
constexpr std::size_t kFileSize = 400;
// The editor shows two runs: 100 to 127 and 300 to 309.
const std::vector<ByteRange> kShown = {{100, 28}, {300, 10}};

// A case acts through either argument: disk replaces the whole contents, while other writes single
// bytes into the open file.
struct ChangeCase {
    const char* name;
    std::function<void(MemoryFileAccess& disk, SavedGame& other)> change;
    bool changed;
};

// GoogleTest finds this overload through the argument's namespace and prints the name; without it
// a failure would show the raw bytes of the struct.
void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.name; }

// Two calls give equal contents, so a case can rewrite the file without changing it. The bytes the
// cases overwrite with 0 are not 0 here: offset 100 holds 703 mod 256 = 191.
std::vector<std::uint8_t> Filler() {
    std::vector<std::uint8_t> bytes(kFileSize);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    }
    return bytes;
}

class SeenOnDiskTest : public ::testing::TestWithParam<ChangeCase> {
protected:
    // The file has to be on the disk before the two saves open it.
    void SetUp() override {
        disk_.Put(kPath, Filler());
        editor_.Open(kPath);
        other_.Open(kPath);
    }

    // Declared before the two saves because they are built from it, and members are built in this
    // order and destroyed in reverse.
    MemoryFileAccess disk_;
    SavedGame editor_{disk_};
    SavedGame other_{disk_};
};

TEST_P(SeenOnDiskTest, TellsAChangeBySizeOrShownBytesAlone) {
    SeenOnDisk seen;
    seen.Remember(editor_, kShown);
    // Taken after Remember and before the change, so the comparison at the end covers just what
    // the case did.
    const FileStamp before = editor_.Stamp();
    GetParam().change(disk_, other_);
    EXPECT_EQ(seen.ChangedOnDisk(editor_), GetParam().changed);
    // Each case but the first moves the modification time, which alone is no change.
    if (std::string(GetParam().name) != "NothingWritten") {
        // Proves that the case moved the stamp. Otherwise an answer of "not changed" could come
        // from an equal stamp and not from comparing the bytes.
        EXPECT_NE(editor_.Stamp(), before);
    }
}

// Takes the bytes by value, so the caller's vector stays as it was; at() throws if the offset is
// past the end.
std::vector<std::uint8_t> With(std::vector<std::uint8_t> bytes, std::size_t at, std::uint8_t value) {
    bytes.at(at) = value;
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SeenOnDiskTest,
    ::testing::Values(
        ChangeCase{"NothingWritten", [](MemoryFileAccess&, SavedGame&) {}, false},
        ChangeCase{"SameBytesWrittenAgainWithANewTime",
                   [](MemoryFileAccess&, SavedGame& other) { other.WriteByte(110, other.ReadByte(110)); }, false},
        ChangeCase{"WholeFileRewrittenTheSame", [](MemoryFileAccess& disk, SavedGame&) { disk.Put(kPath, Filler()); },
                   false},
        ChangeCase{"FirstShownByte", [](MemoryFileAccess&, SavedGame& other) { other.WriteByte(100, 0); }, true},
        ChangeCase{"LastByteOfTheFirstRun", [](MemoryFileAccess&, SavedGame& other) { other.WriteByte(127, 0); }, true},
        ChangeCase{"ByteOfTheSecondRun", [](MemoryFileAccess&, SavedGame& other) { other.WriteByte(305, 0); }, true},
        ChangeCase{"ByteJustBeforeTheFirstRun", [](MemoryFileAccess&, SavedGame& other) { other.WriteByte(99, 0); },
                   false},
        ChangeCase{"ByteJustAfterTheFirstRun", [](MemoryFileAccess&, SavedGame& other) { other.WriteByte(128, 0); },
                   false},
        ChangeCase{"FileGrownByAByte",
                   [](MemoryFileAccess& disk, SavedGame&) {
                       std::vector<std::uint8_t> bytes = Filler();
                       // The shown bytes stay equal here, so the change has to be told from the
                       // size, 401 against 400.
                       bytes.push_back(0);
                       disk.Put(kPath, bytes);
                   },
                   true},
        ChangeCase{"FileCutInsideTheSecondRun",
                   [](MemoryFileAccess& disk, SavedGame&) {
                       std::vector<std::uint8_t> bytes = Filler();
                       // Offsets 305 to 309 of the second run no longer exist, so the check has to
                       // cope with a shown run that reaches past the end.
                       bytes.resize(305);
                       disk.Put(kPath, bytes);
                   },
                   true},
        ChangeCase{"ShownByteChangedAndChangedBack",
                   [](MemoryFileAccess& disk, SavedGame&) {
                       // Offset 120 goes from 75 to 0 and back to 75. The answer depends on what
                       // stands there at the check, not on how many writes came between.
                       disk.Put(kPath, With(Filler(), 120, 0));
                       disk.Put(kPath, Filler());
                   },
                   false}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

TEST(SeenOnDiskAfterOwnWrite, RememberingAgainTakesTheEditorsOwnBytesButNotLaterOnes) {
    MemoryFileAccess disk;
    disk.Put(kPath, Filler());
    SavedGame editor(disk);
    SavedGame other(disk);
    editor.Open(kPath);
    other.Open(kPath);
    SeenOnDisk seen;
    seen.Remember(editor, kShown);

    // 1234 is 0x04D2, which differs from the filler at 100 and 101 (0xBF, 0xC6), so the write is a
    // real change to shown bytes.
    editor.WriteWord(100, 1234);
    EXPECT_TRUE(seen.ChangedOnDisk(editor));  // until the editor says the write was its own
    seen.RememberAgain(editor);
    EXPECT_FALSE(seen.ChangedOnDisk(editor));

    // Lies in the second run, so this also shows that RememberAgain, which is given no ranges,
    // still covers both runs.
    other.WriteByte(301, 0xEE);
    EXPECT_TRUE(seen.ChangedOnDisk(editor));
}

TEST(SeenOnDiskAfterOwnWrite, AFailedReadLeavesTheOldBytesRemembered) {
    MemoryFileAccess memory;
    memory.Put(kPath, Filler());
    FailingFileAccess disk(memory);
    SavedGame editor(disk);
    editor.Open(kPath);
    SeenOnDisk seen;
    seen.Remember(editor, kShown);
    editor.WriteByte(100, 0);

    // Armed after the open, the first Remember and the write, so that the read inside
    // RememberAgain is the one that fails.
    disk.FailCall(FileCall::Read, 1, EIO, true);
    EXPECT_THROW(seen.RememberAgain(editor), FileError);
    // Lets reads through again, since ChangedOnDisk has to read the file to compare it with the
    // old bytes.
    disk.Heal();
    EXPECT_TRUE(seen.ChangedOnDisk(editor));  // so the next Update asks rather than writes blind
}

struct FollowCase {
    const char* name;
    std::vector<std::pair<FileStamp, FileStamp>> writes;  // before and after each own write
    FileStamp known;
    FileStamp expected;
};

void PrintTo(const FollowCase& c, std::ostream* out) { *out << c.name; }

class OwnWritesTest : public ::testing::TestWithParam<FollowCase> {};

TEST_P(OwnWritesTest, FollowsTheOwnWritesOnlyFromTheKnownStamp) {
    OwnWrites own;
    for (const auto& [before, after] : GetParam().writes) {
        own.Add(before, after);
    }
    // Follows a chain from the known stamp: A to B and B to C give C. With A to B and then C to D
    // the chain is broken, and the answer is A itself, not B, so the other program's write in
    // between still shows.
    EXPECT_EQ(own.Follow(GetParam().known), GetParam().expected);
}

// The four differ in their second value alone, which is enough to make them unequal.
constexpr FileStamp kA{100, 1}, kB{100, 2}, kC{100, 3}, kD{100, 4};

INSTANTIATE_TEST_SUITE_P(
    Cases, OwnWritesTest,
    ::testing::Values(FollowCase{"NoWrite", {}, kA, kA}, FollowCase{"OneWriteFromTheKnownStamp", {{kA, kB}}, kA, kB},
                      FollowCase{"OneWriteAfterAnotherProgramWrote", {{kB, kC}}, kA, kA},
                      FollowCase{"TwoWritesInARow", {{kA, kB}, {kB, kC}}, kA, kC},
                      FollowCase{"AnotherProgramWroteBetweenTwoWrites", {{kA, kB}, {kC, kD}}, kA, kA}),
    [](const ::testing::TestParamInfo<FollowCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace oskelin
