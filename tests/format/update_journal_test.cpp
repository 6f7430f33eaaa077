// SPDX-License-Identifier: GPL-3.0-or-later
// The journal of Updates in the file layer: what an Update's writes record, Undo and Redo writing
// exactly the bytes back and again, newest first, the check for bytes another program changed,
// and a failing disk part-way through an Update, an Undo or a Redo.

#include "format/update_journal.h"

#include <cerrno>
#include <functional>
#include <stdexcept>

#include "file_fixture.h"
#include "format/castle_record.h"
#include "format/hero_record.h"
#include "format/kingdom_resources.h"
#include "format/kingdoms.h"
#include "support/case_names.h"
#include "support/file_access_doubles.h"

namespace oskelin::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Checks that recorded writes can be reversed and repeated byte for byte, by comparing whole-file
// snapshots taken around each step. A Journaled fixture keeps a save in memory and puts a disk
// that can fail between it and the game. Update runs a lambda while a RecordedUpdate is alive,
// TakeStep then writes the old or new bytes through the same disk, and Now reads the result from
// the memory underneath. Failures are armed after the setup writes, so that they hit the step
// under test. The last test leaves the fixture out and drives UpdateJournal directly over a
// six-byte vector.
constexpr const char* kPath = "SAVE1.GM1";

// A regular save of random bytes in memory, opened through a disk that a test can make fail.
struct Journaled {
    Journaled() : disk(memory) {
        memory.Put(kPath, SaveBuilder(FileKind::Regular, SaveBuilder::kDefaultSize, 11).Bytes());
        // The disk has to be in place before Open, so that the open file is reached through it and
        // the failures armed later take effect.
        game.UseFileAccess(disk);
        game.Open(kPath);
    }
    // Reads the memory directly and not through `disk`, so taking a snapshot neither trips an
    // armed failure nor adds to the call counts a test checks.
    Bytes Now() const { return memory.Bytes(kPath); }
    // Runs `write` as one recorded Update.
    void Update(const std::string& what, const std::function<void(SavedGame&)>& write,
                const std::vector<ByteRange>& context = {}) {
        // The object needs a name: a temporary would be gone before `write` runs, and nothing
        // would be recorded. When `write` throws, unwinding destroys it too, which ends the Update
        // on that path as well.
        const RecordedUpdate update(game, what, context);
        write(game);
    }
    std::vector<std::string> Whats() const {
        std::vector<std::string> whats;
        // Entries holds undone Updates as well as those still in force, so this list alone does
        // not tell where the journal stands; Next does.
        for (const JournalEntry& entry : game.Journal().Entries()) {
            whats.push_back(entry.What);
        }
        return whats;
    }
    std::string Next(JournalStep step) const {
        const JournalEntry* entry = game.Journal().Next(step);
        // A null entry means there is no step to take that way. "none" stands for it, so no test
        // may give an Update that name.
        return entry == nullptr ? "none" : entry->What;
    }

    // Declaration order matters: `disk` is built on `memory`, and `game` uses `disk`. Members are
    // destroyed in reverse, so the game goes while the disk it has open is still there.
    MemoryFileAccess memory;
    FailingFileAccess disk;
    SavedGame game;
};

const FileOffset kHero = HeroRecordOffset(3, FileKind::Regular);
const FileOffset kCastle = CastleRecordOffset(2, FileKind::Regular);

// --- One Update, taken back and done again, for what each editor writes ------------------------

struct WriteCase {
    std::string Name;
    std::function<void(SavedGame&)> Write;
};

class UndoRedoTest : public ::testing::TestWithParam<WriteCase> {};

// Writes that overlap inside one Update (the skills zeroed, then set; an artifact's bonus added
// to an attribute just written) come back exactly too.
TEST_P(UndoRedoTest, UndoLeavesTheBytesAsBeforeAndRedoAsAfter) {
    Journaled j;
    const Bytes before = j.Now();
    j.Update("the update", GetParam().Write);
    const Bytes after = j.Now();
    // Without this check, an Update that changed nothing would let every comparison below pass.
    ASSERT_NE(after, before);

    j.game.TakeStep(JournalStep::Undo);
    EXPECT_EQ(j.Now(), before);
    EXPECT_EQ(j.Next(JournalStep::Undo), "none");
    EXPECT_EQ(j.Next(JournalStep::Redo), "the update");
    j.game.TakeStep(JournalStep::Redo);
    EXPECT_EQ(j.Now(), after);
    EXPECT_EQ(j.Next(JournalStep::Undo), "the update");
    // After one Undo and one Redo the entry must be back on the Undo side, or the next Undo would
    // skip it.
    EXPECT_EQ(j.Next(JournalStep::Redo), "none");
    // Undo and Redo are no Updates of their own.
    EXPECT_THAT(j.Whats(), ElementsAre("the update"));
}

INSTANTIATE_TEST_SUITE_P(
    Writes, UndoRedoTest,
    ::testing::Values(WriteCase{"resources",
                                [](SavedGame& game) {
                                    // 999999 is above 65535, so the last value fills more than two
                                    // bytes of its four-byte field, and Undo has to bring back the
                                    // upper bytes too.
                                    WriteKingdomResources(game, 2, {1, 2, 3, 4, 5, 6, 999999});
                                }},
                      WriteCase{"castle type, garrison and buildings",
                                [](SavedGame& game) {
                                    WriteCastleTypeCode(game, kCastle, 4);
                                    Garrison slots{};
                                    slots[1] = {std::uint8_t{37}, 3};
                                    WriteCastleGarrison(game, kCastle, slots);
                                    WriteCastleBuildings(game, kCastle, {0x8005, 0x0400, std::uint8_t{3}});
                                }},
                      WriteCase{"hero attributes, skills and an artifact with a bonus",
                                [](SavedGame& game) {
                                    WriteHeroAttributes(game, kHero, {10, 2, 3, 4, 5000, 40});
                                    HeroSkills skills{};
                                    skills[0] = {1, 3};
                                    WriteHeroSkills(game, kHero, skills);
                                    WriteHeroArtifact(game, kHero, 1, 4);  // raises every attribute
                                }},
                      WriteCase{"the same bytes written twice",
                                [](SavedGame& game) {
                                    // The word at 900 becomes 01 00, then 02 00, and the last
                                    // write makes it 02 07. Undo has to work backwards: 02 00, 01
                                    // 00, then the original bytes. Putting the old bytes back
                                    // oldest first would end at 01 00.
                                    game.WriteWord(900, 1);
                                    game.WriteWord(900, 2);
                                    game.WriteByte(901, 7);
                                }}),
    [](const ::testing::TestParamInfo<WriteCase>& info) { return TextCaseName(info.param.Name); });

// --- Several Updates ---------------------------------------------------------------------------

TEST(Journal, SeveralUpdatesAreTakenBackNewestFirstAndDoneAgainOldestFirst) {
    Journaled j;
    const Bytes start = j.Now();
    j.Update("resources", [](SavedGame& game) { WriteKingdomResources(game, 1, {9, 9, 9, 9, 9, 9, 9}); });
    const Bytes afterFirst = j.Now();
    j.Update("castle", [](SavedGame& game) { WriteCastleTypeCode(game, kCastle, 5); });
    const Bytes afterSecond = j.Now();
    // The third Update writes over a byte of the first: only taking both back restores it.
    j.Update("hero", [](SavedGame& game) {
        WriteHeroAttributes(game, kHero, {1, 1, 1, 1, 1, 1});
        game.WriteByte(ResourceBlockOffset(1, FileKind::Regular), 77);
    });
    const Bytes afterThird = j.Now();

    EXPECT_EQ(j.Next(JournalStep::Undo), "hero");
    j.game.TakeStep(JournalStep::Undo);
    // Comparing with the snapshot after the second Update shows that the byte set to 77 got back
    // what stood there just before the third, not what the file held at the start.
    EXPECT_EQ(j.Now(), afterSecond);
    EXPECT_EQ(j.Next(JournalStep::Undo), "castle");
    j.game.TakeStep(JournalStep::Undo);
    EXPECT_EQ(j.Now(), afterFirst);
    j.game.TakeStep(JournalStep::Undo);
    EXPECT_EQ(j.Now(), start);
    EXPECT_EQ(j.Next(JournalStep::Undo), "none");
    j.game.TakeStep(JournalStep::Undo);  // nothing left: writes nothing
    EXPECT_EQ(j.Now(), start);

    EXPECT_EQ(j.Next(JournalStep::Redo), "resources");
    j.game.TakeStep(JournalStep::Redo);
    EXPECT_EQ(j.Now(), afterFirst);
    EXPECT_EQ(j.Next(JournalStep::Redo), "castle");
    j.game.TakeStep(JournalStep::Redo);
    j.game.TakeStep(JournalStep::Redo);
    EXPECT_EQ(j.Now(), afterThird);
    EXPECT_EQ(j.Next(JournalStep::Redo), "none");
}

TEST(Journal, ANewUpdateAfterAnUndoDropsWhatCouldBeDoneAgainUnlessItWritesNothing) {
    Journaled j;
    j.Update("first", [](SavedGame& game) { game.WriteByte(900, 1); });
    j.Update("second", [](SavedGame& game) { game.WriteByte(901, 2); });
    j.game.TakeStep(JournalStep::Undo);

    // An Update refused before its first write leaves the journal as it was.
    EXPECT_THROW(j.Update("refused", [](SavedGame& game) { game.WriteByte(-1, 0); }), FileError);
    // "second" is still listed although it was undone: it stays in the journal for as long as it
    // can be redone.
    EXPECT_THAT(j.Whats(), ElementsAre("first", "second"));
    EXPECT_EQ(j.Next(JournalStep::Redo), "second");

    j.Update("third", [](SavedGame& game) { game.WriteByte(902, 3); });
    // The first Update that does write replaces the undone tail. Redoing "second" after "third"
    // would put back bytes recorded against a different state of the file.
    EXPECT_THAT(j.Whats(), ElementsAre("first", "third"));
    EXPECT_EQ(j.Next(JournalStep::Redo), "none");
    EXPECT_EQ(j.Next(JournalStep::Undo), "third");
}

TEST(Journal, OnlyWritesInsideAnUpdateAreRecordedAndEachKeepsItsTimeAndRecord) {
    Journaled j;
    j.game.WriteByte(900, 1);
    EXPECT_THAT(j.Whats(), IsEmpty());

    const auto before = std::chrono::system_clock::now();
    const FileOffset block = ResourceBlockOffset(1, FileKind::Regular);
    const Bytes now = j.Now();
    // Copied before the Update runs: the entry's Context must hold the record as it was before the
    // write, not after it.
    const Bytes record(now.begin() + block, now.begin() + block + resource_layout::kBlockSize);
    j.Update("resources", [](SavedGame& game) { game.WriteWord(ResourceBlockOffset(1, FileKind::Regular), 5); },
             {{block, resource_layout::kBlockSize}});
    const JournalEntry& entry = j.game.Journal().Entries().at(0);
    EXPECT_GE(entry.When, before);
    EXPECT_LE(entry.When, std::chrono::system_clock::now());
    EXPECT_THAT(entry.Context, ElementsAre(ByteSnapshot{block, record}));
    // Context covers the whole block, but the change covers just the two bytes written. The word 5
    // is stored low byte first, as 5, 0.
    ASSERT_EQ(entry.Changes.size(), 1U);
    EXPECT_EQ(entry.Changes[0].Offset, block);
    EXPECT_EQ(entry.Changes[0].Before, Bytes(record.begin(), record.begin() + 2));
    EXPECT_EQ(entry.Changes[0].After, (Bytes{5, 0}));
}

// --- The journal belongs to the open file ------------------------------------------------------

TEST(Journal, OpenAndCloseLeaveNothingToUndo) {
    for (const bool reopen : {false, true}) {
        Journaled j;
        j.Update("first", [](SavedGame& game) { game.WriteByte(900, 1); });
        if (reopen) {
            // Opening the same path again clears the journal too, even though the bytes on disk
            // have not changed.
            j.game.Open(kPath);
        } else {
            j.game.Close();
        }
        EXPECT_THAT(j.Whats(), IsEmpty()) << (reopen ? "open" : "close");
        EXPECT_EQ(j.Next(JournalStep::Undo), "none");
    }
}

TEST(Journal, AReadOnlySaveKeepsNoEntry) {
    Journaled j;
    j.memory.Put("READONLY.GM1", j.Now(), false);
    j.game.Open("READONLY.GM1");
    ASSERT_TRUE(j.game.IsReadOnly());
    // The write is refused before its first byte, so the Update ends with no changes and leaves no
    // entry.
    EXPECT_THROW(j.Update("refused", [](SavedGame& game) { WriteKingdomResources(game, 1, {}); }), FileError);
    EXPECT_THAT(j.Whats(), IsEmpty());
}

// --- Bytes another program wrote ---------------------------------------------------------------

TEST(Journal, TheFileHoldsTheProgramsOwnBytesUntilAnotherProgramWritesOverOne) {
    Journaled j;
    // Low byte first, this puts 02 at 900 and 01 at 901; the second Update puts 04 at 910 and 03
    // at 911.
    j.Update("first", [](SavedGame& game) { game.WriteWord(900, 0x0102); });
    j.Update("second", [](SavedGame& game) { game.WriteWord(910, 0x0304); });
    EXPECT_TRUE(j.game.HoldsOwnBytesFor(JournalStep::Undo));

    // Another program writes beside the Update's bytes, then over the second byte of the first.
    Bytes bytes = j.Now();
    // XOR with 0xFF changes a byte whatever its value, so the test does not depend on the random
    // contents. 902 lies just past the first Update's word and belongs to neither entry.
    bytes[902] ^= 0xFF;
    j.memory.Put(kPath, bytes);
    EXPECT_TRUE(j.game.HoldsOwnBytesFor(JournalStep::Undo));
    j.game.TakeStep(JournalStep::Undo);
    EXPECT_TRUE(j.game.HoldsOwnBytesFor(JournalStep::Undo));
    EXPECT_TRUE(j.game.HoldsOwnBytesFor(JournalStep::Redo));
    // The copy is taken again because the Undo has rewritten 910 and 911. Putting the older copy
    // back would bring the second Update's bytes back with it.
    bytes = j.Now();
    bytes[901] ^= 0xFF;
    bytes[911] ^= 0xFF;
    j.memory.Put(kPath, bytes);
    EXPECT_FALSE(j.game.HoldsOwnBytesFor(JournalStep::Undo));  // 901 is the first's
    EXPECT_FALSE(j.game.HoldsOwnBytesFor(JournalStep::Redo));  // 911 was given back by the second's Undo
}

// --- A failing disk ------------------------------------------------------------------------------

TEST(FailingDisk, AnUpdateThatFailsPartWayRecordsWhatReachedTheFile) {
    Journaled j;
    const Bytes before = j.Now();
    // Each resource field is one write, so failing the fourth leaves three in the file, and the
    // entry must hold exactly those three changes.
    j.disk.FailCall(FileCall::Write, 4, EIO);
    EXPECT_THROW(j.Update("resources",
                          [](SavedGame& game) {
                              WriteKingdomResources(game, 1, {1, 2, 3, 4, 5, 6, 7});
                          }),
                 FileError);
    const JournalEntry& entry = j.game.Journal().Entries().at(0);
    EXPECT_EQ(entry.Changes.size(), 3U);
    EXPECT_NE(j.Now(), before);
    // No Heal comes first, so the armed failure must hit the fourth write alone and let these
    // later ones through.
    j.game.TakeStep(JournalStep::Undo);
    EXPECT_EQ(j.Now(), before);
}

TEST(FailingDisk, AWriteWhoseBytesCannotBeReadFirstWritesNothing) {
    Journaled j;
    const Bytes before = j.Now();
    // A recorded write first reads the bytes it is about to replace. If that read fails there
    // would be nothing to undo with, so the write must not even be tried.
    j.disk.FailCall(FileCall::Read, 1, EIO);
    EXPECT_THROW(j.Update("resources", [](SavedGame& game) { game.WriteWord(900, 5); }), FileError);
    EXPECT_EQ(j.Now(), before);
    EXPECT_THAT(j.Whats(), IsEmpty());
    EXPECT_EQ(j.disk.Calls(FileCall::Write), 0U);
}

// An Undo or a Redo that fails at any of its writes leaves the journal true to the file: the same
// step, once the disk is mended, ends where it would have, and so does the opposite step.
TEST(FailingDisk, AStepThatFailsAtAnyWriteCanBeFinishedOrTurnedBack) {
    for (const JournalStep step : {JournalStep::Undo, JournalStep::Redo}) {
        // Seven fields give seven writes in a step, so each of them takes its turn to fail.
        for (std::uint64_t failing = 1; failing <= 7; ++failing) {
            for (const bool finish : {true, false}) {
                Journaled j;
                const Bytes before = j.Now();
                j.Update("resources", [](SavedGame& game) { WriteKingdomResources(game, 1, {1, 2, 3, 4, 5, 6, 7}); });
                const Bytes after = j.Now();
                if (step == JournalStep::Redo) {
                    // A Redo needs an undone entry, so the Update is taken back before the failure
                    // is armed.
                    j.game.TakeStep(JournalStep::Undo);
                }
                const JournalStep other = step == JournalStep::Undo ? JournalStep::Redo : JournalStep::Undo;
                const std::string where = std::to_string(failing) + (finish ? " finished" : " turned back");
                // The count starts here, not when the disk was made: the setup has already done
                // seven writes or more, yet a `failing` of 1 must stop the step at its first.
                j.disk.FailCall(FileCall::Write, failing, EIO);
                EXPECT_THROW(j.game.TakeStep(step), FileError) << where;
                j.disk.Heal();
                // A stopped step leaves the entry part done, and both directions must match the
                // file. If an Undo fails at its third write, two fields hold old bytes and five
                // hold new ones: finishing writes the five, turning back rewrites the two.
                EXPECT_TRUE(j.game.HoldsOwnBytesFor(step)) << where;
                EXPECT_TRUE(j.game.HoldsOwnBytesFor(other)) << where;
                j.game.TakeStep(finish ? step : other);
                // True for an Undo that was finished and for a Redo that was turned back; the
                // other two pairs end with the Update in force.
                const bool endsUndone = (step == JournalStep::Undo) == finish;
                EXPECT_EQ(j.Now(), endsUndone ? before : after) << where;
                EXPECT_EQ(j.Next(endsUndone ? JournalStep::Undo : JournalStep::Redo), "none") << where;
            }
        }
    }
}

// A disk may take part of a run before it fails: the journal splits the run at the byte where
// the step stopped.
TEST(FailingDisk, AStepStoppedInsideARunKeepsTheBytesThatReachedTheFile) {
    for (const JournalStep step : {JournalStep::Undo, JournalStep::Redo}) {
        // The two runs are 3 and 4 bytes long, 7 to write in all, so each budget from 0 to 6 stops
        // the step before its end.
        for (std::size_t budget = 0; budget <= 6; ++budget) {
            Bytes file = {0, 0, 0, 0, 0, 0};
            UpdateJournal journal;
            journal.Begin("two runs", {}, {});
            journal.Record(0, {0, 0, 0}, {1, 2, 3});
            // The runs overlap at offset 2. The old byte there is 3, left by the first run, and
            // not the file's original 0.
            journal.Record(2, {3, 0, 0, 0}, {4, 5, 6, 7});
            journal.End();
            // Record only notes the bytes and writes nothing, so the file is brought by hand to
            // the state after both runs.
            file = {1, 2, 4, 5, 6, 7};
            const Bytes after = file;
            const Bytes before = {0, 0, 0, 0, 0, 0};
            if (step == JournalStep::Redo) {
                journal.Take(JournalStep::Undo,
                             [&](FileOffset at, const std::uint8_t* bytes, std::size_t n, std::size_t& done) {
                                 for (done = 0; done < n; ++done) {
                                     file[static_cast<std::size_t>(at) + done] = bytes[done];
                                 }
                             });
                ASSERT_EQ(file, before);
            }
            std::size_t left = budget;
            // `done` must be right at the moment of the throw, since it tells the journal where to
            // split the run. An Undo with a budget of 5 writes the second run's four bytes and one
            // of the first's, then throws with `done` at 1 and the file at 0, 2, 3, 0, 0, 0.
            const auto disk = [&](FileOffset at, const std::uint8_t* bytes, std::size_t n, std::size_t& done) {
                for (done = 0; done < n; ++done) {
                    if (left == 0) {
                        throw std::runtime_error("disk full");
                    }
                    --left;
                    file[static_cast<std::size_t>(at) + done] = bytes[done];
                }
            };
            const std::string where = std::to_string(budget) + " bytes";
            EXPECT_ANY_THROW(journal.Take(step, disk)) << where;
            // What the journal says the program left is what the file holds.
            for (const JournalStep either : {JournalStep::Undo, JournalStep::Redo}) {
                // The overlap counts here as well: before anything is undone, the byte at offset 2
                // must be reported as 4, from the later run, and not as the first run's 3.
                for (const ByteSnapshot& own : journal.OwnBytes(either)) {
                    for (std::size_t k = 0; k < own.Bytes.size(); ++k) {
                        EXPECT_EQ(file[static_cast<std::size_t>(own.Offset) + k], own.Bytes[k]) << where;
                    }
                }
            }
            // The lambda holds `left` by reference, so this refills the same disk with more than
            // the 7 bytes a whole step could need.
            left = 100;
            journal.Take(step, disk);
            EXPECT_EQ(file, step == JournalStep::Undo ? before : after) << where;
        }
    }
}

}  // namespace
}  // namespace oskelin::testing
