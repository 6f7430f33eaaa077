// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocabulary/artifacts.h"
#include "vocabulary/castle_types.h"
#include "vocabulary/creatures.h"
#include "vocabulary/heroes_and_skills.h"
#include "vocabulary/spells.h"

namespace oskelin {

// The game's fixed tables, one set for the whole program.
struct Vocabulary {
    ArtifactTable Artifacts;
    CreatureTable Creatures;
    SkillTable Skills;
    HeroNameTable HeroNames;
    CastleTypeTable CastleTypes;
    NonCombatSpellTable NonCombatSpells;
    CombatSpellTable CombatSpells;

    // The tables filled once at start-up, in the program's order; the hero names are filled
    // on every open of a saved game.
    void FillAtStartUp() {
        Artifacts.Fill();
        Creatures.Fill();
        Skills.Fill();
        CastleTypes.Fill();
        NonCombatSpells.Fill();
        CombatSpells.Fill();
    }
};

}  // namespace oskelin
