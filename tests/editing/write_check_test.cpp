// SPDX-License-Identifier: GPL-3.0-or-later
// The one check before every write, without a window: what it answers for an Update, an Undo and
// a Redo after each thing the game or another program may do to the save, and what a write it let
// through reports. The save lives in memory; "another program" is a second open of the same file.

#include "editing/write_check.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editing/status_texts.h"
#include "support/file_access_doubles.h"

namespace oskelin::testing {
namespace {

constexpr const char* kPath = "SAVE1.GM1";
constexpr std::size_t kFileSize = 400;
// The write's record: 100 to 127. It writes 110 and 111.
const std::vector<ByteRange> kRecord = {{100, 28}};
constexpr FileOffset kWritten = 110;

std::vector<std::uint8_t> Filler() {
    std::vector<std::uint8_t> bytes(kFileSize);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    }
    return bytes;
}

std::vector<std::uint8_t> With(std::vector<std::uint8_t> bytes, std::size_t at, std::uint8_t value) {
    bytes.at(at) = value;
    return bytes;
}

void WriteTheRecord(SavedGame& game) {
    game.WriteByte(kWritten, 0xAB);
    game.WriteByte(kWritten + 1, 0xCD);
}

// The save opened through `access` as the program opens it, and the record read as an editor reads
// it before its Update.
struct ReadRecord {
    explicit ReadRecord(FileAccess& access) : game(access) {
        game.Open(kPath);
        seen.Remember(game, kRecord);
    }
    GuardedWrite Update() {
        return GuardedWrite::Update("Castle1", seen, [this] { WriteTheRecord(game); });
    }

    SavedGame game;
    SeenOnDisk seen;
};

// Which write is checked: an Update of the record, or Undo or Redo of the Update the program
// made of it before.
enum class Write { Update, Undo, Redo };

// What the check's text must be.
enum class Said { Nothing, Gone, ReadOnly, ChangedSinceRead, ChangedWhereUndoWrites, ChangedWhereRedoWrites };

struct AnswerCase {
    const char* name;
    Write write;
    // What happens on disk between the program's read (or own write) and the check.
    std::function<void(MemoryFileAccess& disk, SavedGame& other)> happen;
    WriteAnswer::Kind answer;
    Said said;
};

void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }

class WriteCheckTest : public ::testing::TestWithParam<AnswerCase> {
protected:
    // The check of the case's write, after the program made (and for Redo took back) its Update.
    GuardedWrite Prepared(Write write) {
        if (write == Write::Update) {
            return read_.Update();
        }
        EXPECT_FALSE(read_.Update().Run(game_).Failed);
        if (write == Write::Undo) {
            return GuardedWrite::Step(JournalStep::Undo, QStringLiteral("Undo"));
        }
        game_.TakeStep(JournalStep::Undo);
        return GuardedWrite::Step(JournalStep::Redo, QStringLiteral("Redo"));
    }

    QString Expected(Said said) const {
        switch (said) {
            case Said::Nothing:
                return {};
            case Said::Gone:
                return SaveGoneText(game_, true);
            case Said::ReadOnly:
                return ReadOnlyText(game_);
            case Said::ChangedSinceRead:
                return ChangedOnDiskText(game_);
            case Said::ChangedWhereUndoWrites:
                return StepOverChangeText(game_, QStringLiteral("Undo"));
            case Said::ChangedWhereRedoWrites:
                return StepOverChangeText(game_, QStringLiteral("Redo"));
        }
        return {};
    }

    MemoryFileAccess disk_ = [] {
        MemoryFileAccess disk;
        disk.Put(kPath, Filler());
        return disk;
    }();
    ReadRecord read_{disk_};
    SavedGame& game_ = read_.game;
};

TEST_P(WriteCheckTest, AnswersProceedRefuseOrAsk) {
    const AnswerCase& c = GetParam();
    const GuardedWrite write = Prepared(c.write);
    SavedGame other(disk_);
    other.Open(kPath);
    c.happen(disk_, other);
    const std::vector<std::uint8_t> before = disk_.Bytes(kPath);
    const std::uint64_t written = game_.BytesWritten();

    const WriteAnswer answer = write.Check(game_);
    EXPECT_EQ(answer.Answer, c.answer);
    EXPECT_EQ(answer.Text, Expected(c.said));
    // The check itself writes nothing.
    EXPECT_EQ(disk_.Bytes(kPath), before);
    EXPECT_EQ(game_.BytesWritten(), written);
}

const auto kNothing = [](MemoryFileAccess&, SavedGame&) {};
const auto kOtherWritesInTheRecord = [](MemoryFileAccess&, SavedGame& other) { other.WriteByte(kWritten, 0x11); };
const auto kOtherWritesBesideTheRecord = [](MemoryFileAccess&, SavedGame& other) { other.WriteByte(300, 0x11); };
const auto kOtherWritesTheSameBytes = [](MemoryFileAccess&, SavedGame& other) {
    other.WriteByte(kWritten, other.ReadByte(kWritten));
};
const auto kRenamedOverByACopy = [](MemoryFileAccess& disk, SavedGame&) { disk.Replace(kPath, disk.Bytes(kPath)); };
const auto kRenamedOverByAChangedCopy = [](MemoryFileAccess& disk, SavedGame&) {
    disk.Replace(kPath, With(disk.Bytes(kPath), kWritten + 1, 0x22));
};
const auto kRenamedOverByAReadOnlyCopy = [](MemoryFileAccess& disk, SavedGame&) {
    disk.Replace(kPath, disk.Bytes(kPath), false);
};
const auto kRemoved = [](MemoryFileAccess& disk, SavedGame&) { disk.Remove(kPath); };
const auto kGrown = [](MemoryFileAccess& disk, SavedGame&) {
    std::vector<std::uint8_t> bytes = disk.Bytes(kPath);
    bytes.push_back(0);
    disk.Put(kPath, std::move(bytes));
};

using K = WriteAnswer::Kind;

INSTANTIATE_TEST_SUITE_P(
    Answers, WriteCheckTest,
    ::testing::Values(AnswerCase{"UpdateOfAnUnchangedSave", Write::Update, kNothing, K::Proceed, Said::Nothing},
                      AnswerCase{"UpdateAfterAWriteInTheRecord", Write::Update, kOtherWritesInTheRecord, K::Ask,
                                 Said::ChangedSinceRead},
                      AnswerCase{"UpdateAfterAWriteBesideTheRecord", Write::Update, kOtherWritesBesideTheRecord,
                                 K::Proceed, Said::Nothing},
                      AnswerCase{"UpdateAfterTheSameBytesWereWrittenAgain", Write::Update, kOtherWritesTheSameBytes,
                                 K::Proceed, Said::Nothing},
                      AnswerCase{"UpdateAfterTheFileGrew", Write::Update, kGrown, K::Ask, Said::ChangedSinceRead},
                      AnswerCase{"UpdateAfterACopyWasRenamedOverTheSave", Write::Update, kRenamedOverByACopy,
                                 K::Proceed, Said::Nothing},
                      AnswerCase{"UpdateAfterAChangedCopyWasRenamedOverTheSave", Write::Update,
                                 kRenamedOverByAChangedCopy, K::Ask, Said::ChangedSinceRead},
                      AnswerCase{"UpdateAfterAReadOnlyCopyWasRenamedOverTheSave", Write::Update,
                                 kRenamedOverByAReadOnlyCopy, K::Refuse, Said::ReadOnly},
                      AnswerCase{"UpdateOfARemovedSave", Write::Update, kRemoved, K::Refuse, Said::Gone},
                      AnswerCase{"UndoOfAnUnchangedSave", Write::Undo, kNothing, K::Proceed, Said::Nothing},
                      AnswerCase{"UndoAfterAWriteWhereTheUpdateWrote", Write::Undo, kOtherWritesInTheRecord, K::Ask,
                                 Said::ChangedWhereUndoWrites},
                      AnswerCase{"UndoAfterAWriteBesideTheUpdate", Write::Undo, kOtherWritesBesideTheRecord, K::Proceed,
                                 Said::Nothing},
                      AnswerCase{"UndoAfterTheFileGrew", Write::Undo, kGrown, K::Proceed, Said::Nothing},
                      AnswerCase{"UndoAfterAChangedCopyWasRenamedOverTheSave", Write::Undo, kRenamedOverByAChangedCopy,
                                 K::Ask, Said::ChangedWhereUndoWrites},
                      AnswerCase{"UndoAfterAReadOnlyCopyWasRenamedOverTheSave", Write::Undo,
                                 kRenamedOverByAReadOnlyCopy, K::Refuse, Said::ReadOnly},
                      AnswerCase{"UndoOfARemovedSave", Write::Undo, kRemoved, K::Refuse, Said::Gone},
                      AnswerCase{"RedoOfAnUnchangedSave", Write::Redo, kNothing, K::Proceed, Said::Nothing},
                      AnswerCase{"RedoAfterAWriteWhereTheUndoWrote", Write::Redo, kOtherWritesInTheRecord, K::Ask,
                                 Said::ChangedWhereRedoWrites},
                      AnswerCase{"RedoOfARemovedSave", Write::Redo, kRemoved, K::Refuse, Said::Gone}),
    [](const auto& info) { return std::string(info.param.name); });

// A save that could be read but not written when it was opened refuses every write.
TEST(WriteCheck, ASaveOpenedReadOnlyRefusesAnUpdate) {
    MemoryFileAccess disk;
    disk.Put(kPath, Filler(), false);
    ReadRecord read(disk);
    const WriteAnswer answer = read.Update().Check(read.game);
    EXPECT_EQ(answer.Answer, WriteAnswer::Kind::Refuse);
    EXPECT_EQ(answer.Text, ReadOnlyText(read.game));
}

// The file a copy was renamed over is left alone: the check reopens the save at the path and tells
// its caller so before it looks any further, and the write then lands in the new file.
TEST(WriteCheck, FollowsACopyRenamedOverTheSaveAndSaysSo) {
    MemoryFileAccess disk;
    disk.Put(kPath, Filler());
    ReadRecord read(disk);
    SavedGame& game = read.game;
    const FileIdentity old = game.Identity();
    disk.Replace(kPath, Filler(), false);
    GuardedWrite update = read.Update();
    bool readOnlyWhenFollowed = false;
    update.HearPathFollowed([&] { readOnlyWhenFollowed = game.IsReadOnly(); });
    EXPECT_EQ(update.Check(game).Answer, WriteAnswer::Kind::Refuse);
    EXPECT_TRUE(readOnlyWhenFollowed);
    EXPECT_NE(game.Identity(), old);

    disk.Replace(kPath, Filler());
    EXPECT_EQ(update.Check(game).Answer, WriteAnswer::Kind::Proceed);
    EXPECT_FALSE(update.Run(game).Failed);
    EXPECT_EQ(disk.Bytes(kPath), With(With(Filler(), kWritten, 0xAB), kWritten + 1, 0xCD));
}

// A check that cannot tell what stands at the path throws, and nothing is written.
TEST(WriteCheck, ACheckThatCannotReachTheDiskThrows) {
    MemoryFileAccess memory;
    memory.Put(kPath, Filler());
    FailingFileAccess disk(memory);
    ReadRecord read(disk);
    disk.FailCall(FileCall::Identify, 1, EIO, true);
    EXPECT_THROW(read.Update().Check(read.game), FileError);
    EXPECT_EQ(memory.Bytes(kPath), Filler());
}

// --- What a write reports ---------------------------------------------------------------------

struct RunCase {
    const char* name;
    std::uint64_t failingWrite;  // the n-th write of the Update fails; 0: none
    bool failed;
    bool partly;
    std::vector<std::uint8_t> file;  // the file afterwards
};

void PrintTo(const RunCase& c, std::ostream* out) { *out << c.name; }

class WriteRunTest : public ::testing::TestWithParam<RunCase> {};

// The bytes that reached the file are counted: a failure says whether any of the Update did, and
// what did is the program's own, recorded for Undo and never taken for another program's change.
TEST_P(WriteRunTest, CountsWhatReachedTheFile) {
    const RunCase& c = GetParam();
    MemoryFileAccess memory;
    memory.Put(kPath, Filler());
    FailingFileAccess disk(memory);
    ReadRecord read(disk);
    SavedGame& game = read.game;
    if (c.failingWrite != 0) {
        disk.FailCall(FileCall::Write, c.failingWrite, ENOSPC);
    }
    std::optional<FileStamp> stampBefore;
    std::optional<FileStamp> stampAfter;
    GuardedWrite update = read.Update();
    update.HearOwnWrites([&](const FileStamp& before, const FileStamp& after) {
        stampBefore = before;
        stampAfter = after;
    });
    const FileStamp atStart = game.Stamp();

    const WriteReport report = update.Run(game);
    EXPECT_EQ(report.Failed, c.failed);
    EXPECT_EQ(report.PartlyWritten, c.partly);
    EXPECT_EQ(memory.Bytes(kPath), c.file);
    if (c.failed) {
        EXPECT_TRUE(report.Message.startsWith(QStringLiteral("Cannot write ")));
        EXPECT_TRUE(report.Message.endsWith(FailedUpdateText(QString(), c.partly)));
    } else {
        EXPECT_TRUE(report.Message.isEmpty());
    }
    ASSERT_TRUE(stampBefore.has_value());
    EXPECT_EQ(*stampBefore, atStart);
    EXPECT_EQ(*stampAfter, game.Stamp());
    // The journal keeps what reached the file, for Undo.
    const bool reached = !c.failed || c.partly;
    ASSERT_EQ(game.Journal().Entries().size(), reached ? 1U : 0U);
    if (reached) {
        EXPECT_EQ(game.Journal().Entries()[0].What, "Castle1");
    }
    // What the program wrote itself is no change: the next Update goes ahead.
    disk.Heal();
    EXPECT_EQ(update.Check(game).Answer, WriteAnswer::Kind::Proceed);
}

INSTANTIATE_TEST_SUITE_P(
    Writes, WriteRunTest,
    ::testing::Values(RunCase{"Whole", 0, false, false, With(With(Filler(), kWritten, 0xAB), kWritten + 1, 0xCD)},
                      RunCase{"FailingAtItsFirstWrite", 1, true, false, Filler()},
                      RunCase{"FailingAtItsSecondWrite", 2, true, true, With(Filler(), kWritten, 0xAB)}),
    [](const auto& info) { return std::string(info.param.name); });

// Undo writes back the bytes the Update replaced, and its own writes are counted as an Update's.
TEST(WriteRun, UndoAndRedoWriteBackAndForth) {
    MemoryFileAccess disk;
    disk.Put(kPath, Filler());
    ReadRecord read(disk);
    SavedGame& game = read.game;
    ASSERT_FALSE(read.Update().Run(game).Failed);
    const std::vector<std::uint8_t> updated = disk.Bytes(kPath);

    const GuardedWrite undo = GuardedWrite::Step(JournalStep::Undo, QStringLiteral("Undo"));
    EXPECT_EQ(undo.Check(game).Answer, WriteAnswer::Kind::Proceed);
    EXPECT_FALSE(undo.Run(game).Failed);
    EXPECT_EQ(disk.Bytes(kPath), Filler());
    EXPECT_EQ(game.BytesWritten(), 4U);

    const GuardedWrite redo = GuardedWrite::Step(JournalStep::Redo, QStringLiteral("Redo"));
    EXPECT_EQ(redo.Check(game).Answer, WriteAnswer::Kind::Proceed);
    EXPECT_FALSE(redo.Run(game).Failed);
    EXPECT_EQ(disk.Bytes(kPath), updated);
}

}  // namespace
}  // namespace oskelin::testing
