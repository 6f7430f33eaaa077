// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/update_journal.h"

#include <map>
#include <stdexcept>
#include <utility>

namespace oskelin {

namespace {

// The part [from, to) of a change.
ByteChange Part(const ByteChange& change, std::size_t from, std::size_t to) {
    // Both sides are cut alike and the offset moves along: the part [2, 5) of a 5-byte change at
    // 100 starts at 102 and holds 3 bytes of each side.
    const auto first = static_cast<std::ptrdiff_t>(from);
    const auto last = static_cast<std::ptrdiff_t>(to);
    return {change.Offset + first,
            {change.Before.begin() + first, change.Before.begin() + last},
            {change.After.begin() + first, change.After.begin() + last}};
}

}  // namespace

void UpdateJournal::Clear() {
    entries_.clear();
    // This also ends a recording in progress; a Record that comes later is ignored.
    recording_ = false;
    pending_ = {};
    appended_ = false;
}

std::optional<std::size_t> UpdateJournal::IndexOf(JournalStep step) const {
    if (step == JournalStep::Undo) {
        // The test comes before the decrement, so the unsigned index stops after 0 without
        // wrapping. With 2 of 2, 1 of 3 and 0 of 1 changes applied, both directions return index
        // 1.
        for (std::size_t i = entries_.size(); i-- > 0;) {
            if (!entries_[i].Undone()) {
                return i;
            }
        }
    } else {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (!entries_[i].Done()) {
                return i;
            }
        }
    }
    return std::nullopt;
}

const JournalEntry* UpdateJournal::Next(JournalStep step) const {
    const std::optional<std::size_t> index = IndexOf(step);
    // The pointer leads into entries_, so it must not be kept across a Record or Clear.
    return index ? &entries_[*index] : nullptr;
}

void UpdateJournal::Begin(std::string what, std::chrono::system_clock::time_point when,
                          std::vector<ByteSnapshot> context) {
    pending_ = {};
    pending_.What = std::move(what);
    pending_.When = when;
    pending_.Context = std::move(context);
    recording_ = true;
    appended_ = false;
}

void UpdateJournal::DropRedoable() {
    const std::optional<std::size_t> first = IndexOf(JournalStep::Redo);
    if (!first) {
        return;
    }
    // An entry left part-way keeps the changes that are in the file.
    JournalEntry& partial = entries_[*first];
    // With 2 of 2, 1 of 3 and 0 of 1 changes applied, the middle entry shrinks to its one applied
    // change and the last is erased. Had the middle one been at 0, it would be erased too.
    partial.Changes.resize(partial.Applied);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(partial.Changes.empty() ? *first : *first + 1),
                   entries_.end());
}

void UpdateJournal::Record(FileOffset offset, std::vector<std::uint8_t> before, std::vector<std::uint8_t> after) {
    if (!recording_ || before.empty()) {
        return;
    }
    if (!appended_) {
        // This must come before the push: the new entry would otherwise stand behind the redoable
        // ones and be erased with them.
        DropRedoable();
        entries_.push_back(std::move(pending_));
        pending_ = {};
        appended_ = true;
    }
    JournalEntry& entry = entries_.back();
    entry.Changes.push_back({offset, std::move(before), std::move(after)});
    entry.Applied = entry.Changes.size();
}

void UpdateJournal::End() {
    recording_ = false;
    // An entry that had a write was already moved into entries_ and stays there; one without a
    // write is discarded here.
    pending_ = {};
    appended_ = false;
}

std::vector<ByteSnapshot> UpdateJournal::OwnBytes(JournalStep step) const {
    const JournalEntry* entry = Next(step);
    if (entry == nullptr) {
        return {};
    }
    std::map<FileOffset, std::uint8_t> own;
    for (std::size_t i = 0; i < entry->Applied; ++i) {
        const ByteChange& change = entry->Changes[i];
        for (std::size_t k = 0; k < change.After.size(); ++k) {
            own[change.Offset + static_cast<FileOffset>(k)] = change.After[k];
        }
    }
    // Walking backwards lets the first change taken back overwrite later ones. If one byte went
    // from 1 to 2 and then from 2 to 3, with both taken back, the map gets 2 and then 1, which is
    // what the file holds.
    for (std::size_t i = entry->Changes.size(); i-- > entry->Applied;) {
        const ByteChange& change = entry->Changes[i];
        for (std::size_t k = 0; k < change.Before.size(); ++k) {
            own[change.Offset + static_cast<FileOffset>(k)] = change.Before[k];
        }
    }
    std::vector<ByteSnapshot> runs;
    for (const auto& [offset, byte] : own) {
        // The map yields offsets in ascending order, so a gap starts a new run: 10, 11 and 15 make
        // two runs.
        if (runs.empty() || runs.back().Offset + static_cast<FileOffset>(runs.back().Bytes.size()) != offset) {
            runs.push_back({offset, {}});
        }
        runs.back().Bytes.push_back(byte);
    }
    return runs;
}

void UpdateJournal::Take(JournalStep step, const RunWriter& write) {
    if (recording_) {
        throw std::logic_error("an Update is being recorded");
    }
    const std::optional<std::size_t> index = IndexOf(step);
    if (!index) {
        return;
    }
    JournalEntry& entry = entries_[*index];
    auto& changes = entry.Changes;
    const bool undo = step == JournalStep::Undo;
    while (undo ? !entry.Undone() : !entry.Done()) {
        // Applied is the border between changes in the file and changes taken back. Undo works on
        // the one just below it and Redo on the one at it.
        const std::size_t at = undo ? entry.Applied - 1 : entry.Applied;
        const ByteChange& change = changes[at];
        const std::vector<std::uint8_t>& bytes = undo ? change.Before : change.After;
        std::size_t done = 0;
        try {
            write(change.Offset, bytes.data(), bytes.size(), done);
        } catch (...) {
            if (done > 0 && done < bytes.size()) {
                // The first `done` bytes took the step, the rest did not: split the change so that
                // the part in the file comes first among the changes in the file.
                const ByteChange stepped = Part(change, 0, done);
                // Both parts are copied before the list changes, because `change` refers to the
                // element that is about to be overwritten.
                const ByteChange rest = Part(change, done, bytes.size());
                const auto position = changes.begin() + static_cast<std::ptrdiff_t>(at);
                if (undo) {
                    *position = rest;
                    // Say an undo of 5 bytes at 100 stopped after 2. The 3 bytes from 102 are
                    // still in the file and keep position `at`, while the 2 restored ones follow.
                    // Applied stays at + 1, so it still counts the first part and not the second.
                    changes.insert(position + 1, stepped);
                } else {
                    *position = stepped;
                    changes.insert(position + 1, rest);
                    ++entry.Applied;
                }
            } else if (done == bytes.size()) {
                // The write threw after its last byte had landed, so the change counts as stepped.
                // With `done` at 0 neither branch runs and the entry stays as it was.
                entry.Applied = undo ? at : at + 1;
            }
            throw;
        }
        // Moved after each change, so a failure in a later one keeps those already finished.
        entry.Applied = undo ? at : at + 1;
    }
}

}  // namespace oskelin
