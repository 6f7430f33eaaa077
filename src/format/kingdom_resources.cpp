// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/kingdom_resources.h"

#include "format/kingdoms.h"

namespace oskelin {

namespace L = resource_layout;

FileOffset ResourceBlockOffset(int playerNumber, FileKind kind) {
    return KingdomOffset(playerNumber, kind) + L::kInKingdomEntry;
}

bool ResourceBlockFits(const SavedGame& game, int playerNumber) {
    return game.Contains(ResourceBlockOffset(playerNumber, game.Kind()), L::kBlockSize);
}

KingdomResources ReadKingdomResources(const SavedGame& game, int playerNumber) {
    return ReadMembers<KingdomResources>(game, ResourceBlockOffset(playerNumber, game.Kind()), kResourceFields);
}

void WriteKingdomResources(SavedGame& game, int playerNumber, const KingdomResources& values) {
    const FileOffset b = ResourceBlockOffset(playerNumber, game.Kind());
    game.RequireInside(b, L::kBlockSize, QT_TRANSLATE_NOOP("FileError", "the player's resources"));
    WriteMembers<KingdomResources>(game, b, kResourceFields, values);
}

}  // namespace oskelin
