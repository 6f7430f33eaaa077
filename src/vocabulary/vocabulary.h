#pragma once

#include "vocabulary/artifacts.h"
#include "vocabulary/creatures.h"
#include "vocabulary/heroes_and_skills.h"

namespace oskelin {

// The game's fixed tables, one set for the whole program.
struct Vocabulary {
    ArtifactTable Artifacts;
    CreatureTable Creatures;
    SkillTable Skills;
    HeroNameTable HeroNames;

    // The tables filled once at start-up, in the program's order; the hero names are filled
    // on every open of a saved game.
    void FillAtStartUp() {
        Artifacts.Fill();
        Creatures.Fill();
        Skills.Fill();
    }
};

}  // namespace oskelin
