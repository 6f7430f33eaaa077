// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocabulary/artifacts.h"
#include "vocabulary/castle_types.h"
#include "vocabulary/creatures.h"
#include "vocabulary/heroes_and_skills.h"
#include "vocabulary/spells.h"

namespace oskelin {

// The game's fixed tables, one set for the whole program, full from its construction. The tables are
// small: building them costs the program's start next to nothing.
struct Vocabulary {
    ArtifactTable Artifacts;
    CreatureTable Creatures;
    SkillTable Skills;
    HeroNameTable HeroNames;
    CastleTypeTable CastleTypes;
    NonCombatSpellTable NonCombatSpells;
    CombatSpellTable CombatSpells;
};

}  // namespace oskelin
