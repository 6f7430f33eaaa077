// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "format/file_access.h"

namespace oskelin {

// One run of bytes that a write of an Update put into the file: where, what the file held there
// before, and what was written (as long as Before).
struct ByteChange {
    FileOffset Offset = 0;
    std::vector<std::uint8_t> Before;
    std::vector<std::uint8_t> After;
};

// Bytes of the file as they stood at one moment, from an offset on.
struct ByteSnapshot {
    FileOffset Offset = 0;
    std::vector<std::uint8_t> Bytes;

    bool operator==(const ByteSnapshot&) const = default;
};

// One Update as the journal keeps it.
struct JournalEntry {
    std::string What;  // what the Update was, as the caller names it ("Highcastle - Knight")
    std::chrono::system_clock::time_point When;
    // The bytes of the record the Update wrote into, as they were just before its first write, so
    // that a value the Update changed only in part (a count beside a creature code it left) can be
    // described whole. Never written back.
    std::vector<ByteSnapshot> Context;
    std::vector<ByteChange> Changes;  // in the order they reached the file
    // Changes[0, Applied) are in the file, the others have been taken back. An Undo or a Redo
    // that a failing disk stopped part-way leaves the entry in between.
    std::size_t Applied = 0;

    bool Done() const { return Applied == Changes.size(); }
    bool Undone() const { return Applied == 0; }
};

enum class JournalStep { Undo, Redo };

// The Updates written into the open file since it was opened, oldest first, in memory only: the
// program keeps no other file. Each entry holds, for every run of bytes its writes reached, the
// bytes before and after, so that Undo writes back exactly what the Update replaced and Redo
// writes the Update again. The entries stay true to the file: a write that failed records the
// bytes that reached the file before it failed, and an Undo or Redo that failed records how far
// it came. Entries that could be done again are dropped when a new Update writes.
class UpdateJournal {
public:
    void Clear();
    const std::vector<JournalEntry>& Entries() const { return entries_; }

    // The entry Undo takes back (the newest with a change in the file) or Redo writes again (the
    // oldest with a change taken back); nullptr when there is none. Entries before the one Redo
    // writes are all in the file and entries after the one Undo takes back all taken back, so
    // for an entry left part-way by a failing disk both name the same entry.
    const JournalEntry* Next(JournalStep step) const;

    // Recording an Update: Begin, a Record for every write that reached the file, End. An Update
    // that writes nothing leaves no entry and keeps what could be done again.
    void Begin(std::string what, std::chrono::system_clock::time_point when, std::vector<ByteSnapshot> context);
    bool Recording() const { return recording_; }
    void Record(FileOffset offset, std::vector<std::uint8_t> before, std::vector<std::uint8_t> after);
    void End();

    // At every offset the step would write, the byte the program itself left there: for a change
    // that is in the file the byte it wrote, for one taken back the byte it replaced (the last
    // change in the file and the first taken back over an offset win). Runs of adjacent offsets,
    // in offset order; nothing when there is no such step.
    std::vector<ByteSnapshot> OwnBytes(JournalStep step) const;

    // Writes `length` bytes at `offset`; on failure throws, with `done` telling how many of the
    // bytes, from the first on, reached the file.
    using RunWriter =
        std::function<void(FileOffset offset, const std::uint8_t* bytes, std::size_t length, std::size_t& done)>;
    // Takes the step through `write`: Undo writes the Before bytes of the entry's changes newest
    // first, Redo their After bytes oldest first. When `write` throws, the entry keeps how far the
    // step came, down to the byte, and the exception goes on.
    void Take(JournalStep step, const RunWriter& write);

private:
    std::optional<std::size_t> IndexOf(JournalStep step) const;
    void DropRedoable();

    std::vector<JournalEntry> entries_;
    bool recording_ = false;
    JournalEntry pending_;   // the entry being recorded, until its first write reaches the file
    bool appended_ = false;  // from then on it is entries_.back()
};

}  // namespace oskelin
