// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "format/layout_field.h"
#include "format/saved_game.h"

namespace oskelin {

// A player's 28-byte resource block, relative to its start B. The block lies inside the
// player's kingdom entry (848 for player 1 of a regular save). The six resources lie 4 bytes
// apart but only their low word is used; bytes +2..3, +6..7, ... +22..23 are never touched.
namespace resource_layout {
inline constexpr FileOffset kInKingdomEntry = 142;  // B is the kingdom entry + 142
inline constexpr FileOffset kLumber = 0;            // word
inline constexpr FileOffset kMercury = 4;           // word
inline constexpr FileOffset kOre = 8;               // word
inline constexpr FileOffset kSulfur = 12;           // word
inline constexpr FileOffset kCrystal = 16;          // word
inline constexpr FileOffset kGems = 20;             // word
inline constexpr FileOffset kGold = 24;             // dword, +24 to +27
inline constexpr FileOffset kBlockSize = 28;

// The seven resources in block order, named as the history of Updates shows them.
inline constexpr LayoutField kFields[] = {
    {"Lumber", kLumber, 2},   {"Mercury", kMercury, 2}, {"Ore", kOre, 2},   {"Sulfur", kSulfur, 2},
    {"Crystal", kCrystal, 2}, {"Gems", kGems, 2},       {"Gold", kGold, 4},
};
}  // namespace resource_layout

struct KingdomResources {
    std::int16_t Lumber = 0;
    std::int16_t Mercury = 0;
    std::int16_t Ore = 0;
    std::int16_t Sulfur = 0;
    std::int16_t Crystal = 0;
    std::int16_t Gems = 0;
    std::int32_t Gold = 0;

    bool operator==(const KingdomResources&) const = default;
};

FileOffset ResourceBlockOffset(int playerNumber, FileKind kind);
// Whether the player's whole block lies inside the file.
bool ResourceBlockFits(const SavedGame& game, int playerNumber);

KingdomResources ReadKingdomResources(const SavedGame& game, int playerNumber);
void WriteKingdomResources(SavedGame& game, int playerNumber, const KingdomResources& values);

}  // namespace oskelin
