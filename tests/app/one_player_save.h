// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "editors/castle/castle_session.h"
#include "editors/hero/hero_session.h"
#include "format/kingdom_resources.h"
#include "support/save_builder.h"

namespace oskelin::testing {

// One player, "Ann", with hero 0 (a Knight) and the Knight's castle "Castle0", all of known
// content so that each editor's Update passes its checks; the castle's first garrison slot holds
// five of creature 1, the player's resources are 10 to 60 and 5000 gold.
inline std::vector<std::uint8_t> OnePlayerSave() {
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
