// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/kingdom_resources.h"

#include "format/kingdoms.h"

namespace oskelin {

namespace L = resource_layout;

// The block moves with its kingdom entry, so a campaign save's shift is already included: for
// player 2 of a regular save this gives 706 + 207 + 142 = 1055. Players count from 1, and the
// number is not checked here.
FileOffset ResourceBlockOffset(int playerNumber, FileKind kind) {
    return KingdomOffset(playerNumber, kind) + L::kInKingdomEntry;
}

ByteRange ResourceBlockSpan(int playerNumber, FileKind kind) {
    return {ResourceBlockOffset(playerNumber, kind), L::kBlockSize};
}

bool ResourceBlockFits(const SavedGame& game, int playerNumber) {
    const ByteRange span = ResourceBlockSpan(playerNumber, game.Kind());
    return game.Contains(span.First, span.Length);
}

KingdomResources ReadKingdomResources(const SavedGame& game, int playerNumber) {
    return ReadMembers<KingdomResources>(game, ResourceBlockOffset(playerNumber, game.Kind()), kResourceFields);
}

void WriteKingdomResources(SavedGame& game, int playerNumber, const KingdomResources& values) {
    const ByteRange span = ResourceBlockSpan(playerNumber, game.Kind());
    // The check spans the whole 28-byte block, not just the bytes that hold values, and comes
    // before the first field is written.
    game.RequireInside(span.First, span.Length, QT_TRANSLATE_NOOP("FileError", "the player's resources"));
    WriteMembers<KingdomResources>(game, span.First, kResourceFields, values);
}

}  // namespace oskelin
