// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editing/seen_on_disk.h"
#include "format/saved_game.h"
#include "format/update_journal.h"

namespace oskelin {

// What the checks before a write answer.
struct WriteAnswer {
    enum class Kind {
        Proceed,  // nothing stands in the way: write
        Refuse,   // write nothing; the text says why
        Ask,      // the user decides; the text is the question, answered WriteAnywayText() or CancelText()
    };
    Kind Answer = Kind::Proceed;
    QString Text;
};

// What became of a write the checks let through.
struct WriteReport {
    bool Failed = false;
    // Some of its bytes reached the file before it failed: the record is part old and part new.
    bool PartlyWritten = false;
    // After a failure: the file, the system's reason and whether any of the write reached the file.
    QString Message;
};

// One write of the program into the open save, with the checks that come before it; no widgets.
// Every write the user starts goes through one: an editor's Update, Undo and Redo, and whatever
// else rewrites a record as an Update does. Before the first byte, Check answers:
// - refuse when no file stands at the save's path any more (removed, or renamed away): whatever
//   is written through the open handle would reach no file;
// - when another file stands at the path (renamed over the save, as programs that save through a
//   new file do), reopen that one and check it as below: it is the save the user means;
// - refuse when the save is read-only;
// - ask when the bytes the write would write over changed on disk since the program read them, or
//   since it last wrote them itself: the game or another program wrote there since;
// - proceed otherwise.
// Run then writes, and counts what reached the file, so that a failure says whether the write
// reached it in part. A window puts the answers to the user through WriteWithPrompt.
class GuardedWrite {
public:
    using StampsHeard = std::function<void(const FileStamp& before, const FileStamp& after)>;

    // An Update: `write` puts values into the bytes `seen` holds, which the program read and
    // remembered (SeenOnDisk::Remember) and which hold every byte `write` may write. A change there,
    // or in the file's size, since they were read makes Check ask. The writes are recorded in the
    // save's journal as the Update `name`, with those bytes as its context, for Undo, Redo and the
    // history; afterwards `seen` holds them as the write left them, so that the program's own
    // writes never count as a change.
    static GuardedWrite Update(std::string name, SeenOnDisk& seen, std::function<void()> write);
    // An Update that puts the runs into the file as they are, byte by byte: what Fix writes to a
    // record, as the check of the save worked the runs out. `seen` holds every byte of the runs.
    static GuardedWrite Runs(std::string name, SeenOnDisk& seen, SavedGame& game, std::vector<ByteSnapshot> runs);
    // Undo or Redo of the journal: Check asks when a byte the step would write no longer holds what
    // the program itself left there. `stepName` is the step as the question names it.
    static GuardedWrite Step(JournalStep step, QString stepName);

    // Hears the file's stamps just before and just after the writes, once they have begun, also
    // after a write that failed part-way; not when the stamp after them cannot be read.
    void HearOwnWrites(StampsHeard heard) { ownWrites_ = std::move(heard); }
    // Hears that the path was checked and names the open file, perhaps one just reopened there
    // (which may have opened read-only), before the file is checked any further.
    void HearPathFollowed(std::function<void()> heard) { pathFollowed_ = std::move(heard); }

    // The checks before the first write, as the class comment says. Reopens the file at the path
    // when another stands there. Throws FileError when the system cannot tell what stands at the
    // path, or the file cannot be reopened or read; nothing has been written then.
    WriteAnswer Check(SavedGame& game) const;
    // Writes, after a Check that proceeded or a question the user answered with Write Anyway.
    // Never throws: a failure is reported.
    WriteReport Run(SavedGame& game) const;

private:
    GuardedWrite() = default;

    std::optional<JournalStep> step_;  // set for Undo and Redo
    QString stepName_;
    SeenOnDisk* seen_ = nullptr;  // set for an Update
    std::string name_;
    std::function<void()> write_;
    StampsHeard ownWrites_;
    std::function<void()> pathFollowed_;
};

}  // namespace oskelin
