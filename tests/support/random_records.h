// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Random content for the records of a synthetic save: the values the game writes most of the
// time, and now and then any bytes at all, for the tests that run the editors' models and the
// recipes over many records.

#include <array>
#include <cstdint>
#include <random>

#include "format/castle_record.h"
#include "format/hero_record.h"
#include "format/kingdom_resources.h"
#include "format/saved_game.h"

namespace oskelin::testing {

using Random = std::mt19937;

inline int Below(Random& random, int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); }
inline bool OneIn(Random& random, int n) { return Below(random, n) == 0; }

// Ticks or clears one box of an editor's check boxes (spells, buildings) at random.
template <std::size_t N>
void ToggleOneBox(Random& random, std::array<bool, N>& boxes) {
    const auto b = static_cast<std::size_t>(Below(random, static_cast<int>(N)));
    boxes[b] = !boxes[b];
}

inline void RandomHeroRecord(Random& random, SavedGame& game, FileOffset h) {
    namespace H = hero_layout;
    if (!OneIn(random, 5)) {
        HeroAttributes values{Below(random, 256), Below(random, 256),     Below(random, 256),
                              Below(random, 256), Below(random, 1000001), Below(random, 65536) - 32768};
        WriteHeroAttributes(game, h, values);
    }
    for (int n = 0; n < kHeroTroopSlots; ++n) {
        if (!OneIn(random, 4)) {
            game.WriteByte(h + H::kTroopCodes + n,
                           static_cast<std::uint8_t>(Below(random, OneIn(random, 8) ? 256 : 66)));
            game.WriteWord(h + H::kTroopCounts + 2 * n, static_cast<std::int16_t>(Below(random, 300) - 30));
        }
    }
    for (int c = 0; c < kSkillCodes; ++c) {
        if (!OneIn(random, 3)) {
            game.WriteByte(h + H::kSkillSlots + c,
                           static_cast<std::uint8_t>(Below(random, 3) == 0 ? Below(random, 10) : 0));
            game.WriteByte(h + H::kSkillLevels + c, static_cast<std::uint8_t>(Below(random, 4)));
        }
    }
    for (int n = 0; n < kHeroArtifactSlots; ++n) {
        if (!OneIn(random, 4)) {
            game.WriteByte(h + H::kArtifacts + n,
                           static_cast<std::uint8_t>(OneIn(random, 2) ? 255 : Below(random, 82)));
        }
    }
}

inline void RandomCastleRecord(Random& random, SavedGame& game, FileOffset s) {
    namespace C = castle_layout;
    if (!OneIn(random, 5)) {
        game.WriteByte(s + C::kType, static_cast<std::uint8_t>(Below(random, 6)));
    }
    if (OneIn(random, 3)) {
        // A mage guild of a level the game uses, where random bytes give any.
        game.WriteByte(s + C::kMageGuildLevel, static_cast<std::uint8_t>(Below(random, 6)));
    }
    for (int n = 0; n < kGarrisonSlots; ++n) {
        if (!OneIn(random, 4)) {
            game.WriteByte(s + C::kGarrisonCodes + n,
                           static_cast<std::uint8_t>(Below(random, OneIn(random, 8) ? 256 : 66)));
            game.WriteWord(s + C::kGarrisonCounts + 2 * n, static_cast<std::int16_t>(Below(random, 300) - 30));
        }
    }
}

inline void RandomResources(Random& random, SavedGame& game, int player) {
    if (!OneIn(random, 4)) {
        KingdomResources values;
        for (const ResourceField& field : kResourceFields) {
            values.*field.Member = Below(random, static_cast<int>(field.Field->Limits->High) + 1);
        }
        WriteKingdomResources(game, player, values);
    }
}

}  // namespace oskelin::testing
