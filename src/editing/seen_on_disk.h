// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "format/saved_game.h"

namespace oskelin {

// What an editor saw of the save when it read it: the file's size and the bytes of the record it
// shows, which hold every byte its Update may write. Players keep the game running while they
// edit, and the game rewrites the save whenever it saves; comparing these with the file as it is
// now, before the first write, keeps an editor from writing over a save it has not seen. A new
// modification time over the same bytes is no change.
class SeenOnDisk {
public:
    // Reads and remembers the file's size and the bytes of the ranges. Throws FileError.
    void Remember(const SavedGame& game, std::vector<ByteRange> ranges);
    // Reads the same ranges again, after the editor's own write, so that what the editor wrote
    // itself never counts as a change. Throws FileError, and then remembers what it had.
    void RememberAgain(const SavedGame& game);
    // Whether the file's size or any remembered byte differs from the file as it is now.
    // Throws FileError.
    bool ChangedOnDisk(const SavedGame& game) const;
    // The ranges remembered.
    const std::vector<ByteRange>& Ranges() const { return ranges_; }

private:
    struct Seen {
        FileOffset Size = 0;
        std::vector<std::vector<std::uint8_t>> Bytes;  // one per range
    };
    Seen ReadNow(const SavedGame& game) const;

    std::vector<ByteRange> ranges_;
    Seen seen_;
};

// The file's stamp just before and just after an editor's own writes. The main window remembers
// the stamp the outline was built from; when the file still had that stamp as the editor began
// to write, the stamp after the writes is the editor's own doing and no reason to read the save
// again. Writes that follow each other (a second Update after one that failed part-way) join up
// while each begins where the last ended.
class OwnWrites {
public:
    void Clear() { span_.reset(); }
    void Add(const FileStamp& before, const FileStamp& after);
    // The stamp to keep in place of `known`: the stamp after the own writes when they began at
    // `known`, `known` itself otherwise.
    FileStamp Follow(const FileStamp& known) const;

private:
    struct Span {
        FileStamp Before;
        FileStamp After;
    };
    std::optional<Span> span_;
};

}  // namespace oskelin
