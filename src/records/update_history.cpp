// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/update_history.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <span>

#include "format/castle_record.h"
#include "format/hero_record.h"
#include "format/kingdom_resources.h"
#include "format/kingdoms.h"
#include "records/record_changes.h"
#include "records/record_texts.h"

namespace oskelin {

namespace {

const std::string kArrow = " \u2192 ";  // →

// The record as it was before the Update or as the Update left it: the entry's context with its
// changes laid over it, in a copy of the save held in memory, so that the record readers the
// editors use read it. Bytes neither kept nor written read as 0.
class RecordImage {
public:
    RecordImage(const JournalEntry& entry, FileKind kind, bool after) {
        FileOffset end = 0;
        for (const ByteSnapshot& kept : entry.Context) {
            end = std::max(end, kept.Offset + static_cast<FileOffset>(kept.Bytes.size()));
        }
        for (const ByteChange& change : entry.Changes) {
            end = std::max(end, change.Offset + static_cast<FileOffset>(change.After.size()));
        }
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(end), 0);
        const auto lay = [&bytes](FileOffset offset, const std::vector<std::uint8_t>& run) {
            if (offset >= 0) {
                std::copy(run.begin(), run.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
            }
        };
        for (const ByteSnapshot& kept : entry.Context) {
            lay(kept.Offset, kept.Bytes);
        }
        if (after) {
            for (const ByteChange& change : entry.Changes) {
                lay(change.Offset, change.After);
            }
        } else {
            // Newest first, so that a byte written twice shows what it held before the first write.
            for (auto change = entry.Changes.rbegin(); change != entry.Changes.rend(); ++change) {
                lay(change->Offset, change->Before);
            }
        }
        game_.OpenCopy(std::move(bytes), kind);
    }
    const SavedGame& Game() const { return game_; }

private:
    SavedGame game_;
};

struct Images {
    RecordImage Before;
    RecordImage After;
};

// The offsets whose byte the Update changed.
std::set<FileOffset> ChangedOffsets(const JournalEntry& entry, const Images& images) {
    std::set<FileOffset> changed;
    for (const ByteChange& change : entry.Changes) {
        for (std::size_t k = 0; k < change.After.size(); ++k) {
            const FileOffset at = change.Offset + static_cast<FileOffset>(k);
            if (images.Before.Game().ReadByte(at) != images.After.Game().ReadByte(at)) {
                changed.insert(at);
            }
        }
    }
    return changed;
}

// Removes from `changed` the offsets that the fields of a record starting at `start` cover, and
// tells whether there were any.
bool TakeCovered(std::set<FileOffset>& changed, FileOffset start, std::span<const RecordField> fields) {
    bool any = false;
    for (const RecordField& field : fields) {
        const auto first = changed.lower_bound(start + field.Offset);
        const auto last = changed.lower_bound(start + field.Offset + field.Length());
        any = any || first != last;
        changed.erase(first, last);
    }
    return any;
}

std::string HexByte(std::uint8_t byte) {
    char text[3];
    std::snprintf(text, sizeof text, "%02X", static_cast<unsigned>(byte));
    return text;
}

// Bytes no named field covers, by offset, in runs of adjacent offsets.
void DescribeUnnamed(const std::set<FileOffset>& changed, const Images& images, std::vector<std::string>& lines) {
    auto at = changed.begin();
    while (at != changed.end()) {
        const FileOffset first = *at;
        std::string before;
        std::string after;
        FileOffset next = first;
        for (; at != changed.end() && *at == next; ++at, ++next) {
            before += (before.empty() ? "" : " ") + HexByte(images.Before.Game().ReadByte(*at));
            after += (after.empty() ? "" : " ") + HexByte(images.After.Game().ReadByte(*at));
        }
        //: Bytes of a record that no named field covers; %1 is their offset in the file
        lines.push_back(WithArg(RecordText("History", "Offset %1"), std::to_string(first)) + ": " + before + kArrow +
                        after);
    }
}

void Add(std::vector<std::string>& lines, const std::vector<FieldChange>& changes) {
    for (const FieldChange& change : changes) {
        lines.push_back(change.Text());
    }
}

}  // namespace

std::vector<std::string> DescribeUpdate(const JournalEntry& entry, FileKind kind, const Vocabulary& tables) {
    const Images images{{entry, kind, false}, {entry, kind, true}};
    std::set<FileOffset> changed = ChangedOffsets(entry, images);
    const SavedGame& was = images.Before.Game();
    const SavedGame& is = images.After.Game();
    std::vector<std::string> lines;
    for (int player = 1; player <= kMaxPlayers; ++player) {
        if (TakeCovered(changed, ResourceBlockOffset(player, kind), resource_layout::kFields)) {
            Add(lines, ResourceChanges(was, is, player));
        }
    }
    for (int hero = 0; hero < kHeroCount; ++hero) {
        const FileOffset start = HeroRecordOffset(hero, kind);
        if (TakeCovered(changed, start, hero_layout::kFields)) {
            Add(lines, HeroChanges(was, is, start, tables));
        }
    }
    for (int castle = 0; castle < kCastleCount; ++castle) {
        const FileOffset start = CastleRecordOffset(castle, kind);
        if (TakeCovered(changed, start, castle_layout::kFields)) {
            Add(lines, CastleChanges(was, is, start, tables));
        }
    }
    DescribeUnnamed(changed, images, lines);
    return lines;
}

}  // namespace oskelin
