// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The save the main-window tests open on disk: one player whose every line opens an editor whose
// Update, without typing, passes its checks and writes.

#include <cstdint>
#include <string>
#include <vector>

#include "editors/castle/castle_session.h"
#include "editors/hero/hero_session.h"
#include "format/kingdom_resources.h"
#include "format/kingdoms.h"
#include "support/save_builder.h"

namespace oskelin::testing {

inline constexpr FileKind kKind = FileKind::Regular;

// One player, Ann, with heroes 0 and 5 and castles 2 and 9, whose values all pass the editors'
// checks, so that an Update without typing writes.
inline std::vector<std::uint8_t> OnePlayerSave() {
    SaveBuilder builder(kKind);
    builder.Player("Ann", {0, 5});
    for (int c = 0; c < 10; ++c) {
        builder.Castle("Castle" + std::to_string(c), c == 2 || c == 9 ? 0 : 255, 0);
    }
    for (const int c : {2, 9}) {
        CastleFields castle;
        castle.Codes = {11, 48, 7, 200, 0};  // Goblins and Zombies; the empty rows hold leftovers
        castle.Counts = {12, 500, 0, 0, 0};
        castle.Buildings = 0x0805;
        castle.Dwellings = 0x0018;
        castle.Level = 2;
        WriteCastleFields(builder, c, castle);
    }
    for (const int h : {0, 5}) {
        WriteHeroFields(builder, HeroRecordOffset(h, kKind), HeroFields{});
    }
    const FileOffset b = ResourceBlockOffset(1, kKind);
    for (int i = 0; i < 6; ++i) {
        builder.Word(b + 4 * i, 10);
    }
    builder.Dword(b + resource_layout::kGold, 1000);
    builder.Byte(HeroRecordOffset(0, kKind) + 13, 0).Byte(HeroRecordOffset(5, kKind) + 13, 1);
    return builder.Bytes();
}

// One player, "Ann", with hero 0 (a Knight) and the Knight's castle "Castle0", all of known
// content so that each editor's Update passes its checks; the castle's first garrison slot holds
// five of creature 1, the player's resources are 10 to 60 and 5000 gold.
inline std::vector<std::uint8_t> AnnKnightSave() {
    SaveBuilder save(FileKind::Regular);
    save.Player("Ann", {0}).Castle("Castle0", 0, 0);
    CastleFields castle;
    castle.Codes[0] = 1;
    castle.Counts[0] = 5;
    WriteCastleFields(save, 0, castle);
    const FileOffset hero = HeroRecordOffset(0, FileKind::Regular);
    WriteHeroFields(save, hero, HeroFields{});
    save.Byte(hero + hero_layout::kClass, 0);
    const FileOffset resources = ResourceBlockOffset(1, FileKind::Regular);
    for (int i = 0; i < 6; ++i) {
        save.Word(resources + 4 * i, static_cast<std::int16_t>(10 * (i + 1)));
    }
    save.Dword(resources + resource_layout::kGold, 5000);
    return save.Bytes();
}

}  // namespace oskelin::testing
