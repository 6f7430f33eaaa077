// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/seen_on_disk.h"

#include <utility>

namespace oskelin {

// Compares the save's size and chosen bytes with an earlier reading, and separately joins an
// editor's consecutive writes into one span of file stamps.
SeenOnDisk::Seen SeenOnDisk::ReadNow(const SavedGame& game) const {
    Seen now;
    now.Size = game.Size();
    now.Bytes.reserve(ranges_.size());
    for (const ByteRange& range : ranges_) {
        now.Bytes.push_back(game.ReadBytes(range.First, static_cast<std::size_t>(range.Length)));
    }
    return now;
}

void SeenOnDisk::Remember(const SavedGame& game, std::vector<ByteRange> ranges) {
    ranges_ = std::move(ranges);
    // Emptied first, so that a read that throws does not leave the old bytes beside the new
    // ranges.
    seen_ = {};
    seen_ = ReadNow(game);
}

void SeenOnDisk::RememberAgain(const SavedGame& game) { seen_ = ReadNow(game); }

bool SeenOnDisk::ChangedOnDisk(const SavedGame& game) const {
    const Seen now = ReadNow(game);
    return now.Size != seen_.Size || now.Bytes != seen_.Bytes;
}

void OwnWrites::Add(const FileStamp& before, const FileStamp& after) {
    if (span_ && span_->After == before) {
        span_->After = after;
    } else {
        // Starting afresh drops the earlier span: after A to B, a write from C to D makes
        // Follow(A) return A.
        span_ = Span{before, after};
    }
}

FileStamp OwnWrites::Follow(const FileStamp& known) const {
    return span_ && span_->Before == known ? span_->After : known;
}

}  // namespace oskelin
