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
    const FileOffset b = ResourceBlockOffset(playerNumber, game.Kind());
    KingdomResources values;
    values.Lumber = game.ReadWord(b + L::kLumber);
    values.Mercury = game.ReadWord(b + L::kMercury);
    values.Ore = game.ReadWord(b + L::kOre);
    values.Sulfur = game.ReadWord(b + L::kSulfur);
    values.Crystal = game.ReadWord(b + L::kCrystal);
    values.Gems = game.ReadWord(b + L::kGems);
    values.Gold = game.ReadDword(b + L::kGold);
    return values;
}

void WriteKingdomResources(SavedGame& game, int playerNumber, const KingdomResources& values) {
    const FileOffset b = ResourceBlockOffset(playerNumber, game.Kind());
    game.RequireInside(b, L::kBlockSize, "the player's resources");
    game.WriteWord(b + L::kLumber, values.Lumber);
    game.WriteWord(b + L::kMercury, values.Mercury);
    game.WriteWord(b + L::kOre, values.Ore);
    game.WriteWord(b + L::kSulfur, values.Sulfur);
    game.WriteWord(b + L::kCrystal, values.Crystal);
    game.WriteWord(b + L::kGems, values.Gems);
    game.WriteDword(b + L::kGold, values.Gold);
}

}  // namespace oskelin
