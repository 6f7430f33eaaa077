// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocabulary/spells.h"

#include <array>

namespace oskelin {

// Fills two separate spell tables, each from code 0, by passing a list of literals to
// NameTable::Store in the constructor. The code ranges overlap, so a code means nothing without
// its table: 0 is "View Mines" in one and "Fireball" in the other. Lookups for both go through the
// inherited NameOf.
NonCombatSpellTable::NonCombatSpellTable() : NameTable(0) {
    // The position is the code, here and for the combat spells, so a name may be respelled but not
    // moved. The array would accept fewer than kSize names and leave empty ones at the end, which
    // Holds would still count as known codes.
    static constexpr std::array<std::string_view, NonCombatSpellTable::kSize> kSpells = {
        "View Mines",          // 0
        "View Resources",      // 1
        "View Artifacts",      // 2
        "View Towns",          // 3
        "View Heroes",         // 4
        "View All",            // 5
        "Identify Hero",       // 6
        "Summon Boat",         // 7
        "Dimension Door",      // 8
        "Town Gate",           // 9
        "Town Portal",         // 10
        "Visions",             // 11
        "Haunt",               // 12
        "Set Earth Guardian",  // 13
        "Set Air Guardian",    // 14
        "Set Fire Guardian",   // 15
        "Set Water Guardian",  // 16
    };
    // The views are copied into strings of the table, and the count makes Size() 17, so codes 0 to
    // 16 are held.
    Store(kSpells.data(), kSpells.size());
}

// The order is also tied to kFirstSummoning and kLastSummoning: "Summon Earth Elemental" must stay
// at 43 and "Summon Water Elemental" at 46. A name inserted before them would leave the two
// constants pointing one spell too early.
CombatSpellTable::CombatSpellTable() : NameTable(0) {
    // The game's own spellings, "Ressurect" and "Bezerker" included.
    static constexpr std::array<std::string_view, CombatSpellTable::kSize> kSpells = {
        "Fireball",                // 0
        "Fireblast",               // 1
        "Lightning Bolt",          // 2
        "Chain Lightning",         // 3
        "Teleport",                // 4
        "Cure",                    // 5
        "Mass Cure",               // 6
        "Ressurect",               // 7
        "Ressurect True",          // 8
        "Haste",                   // 9
        "Mass Haste",              // 10
        "Slow",                    // 11
        "Mass Slow",               // 12
        "Blind",                   // 13
        "Bless",                   // 14
        "Mass Bless",              // 15
        "Stoneskin",               // 16
        "Steelskin",               // 17
        "Curse",                   // 18
        "Mass Curse",              // 19
        "Holy Word",               // 20
        "Holy Shout",              // 21
        "Anti-Magic",              // 22
        "Dispel Magic",            // 23
        "Mass Dispel Magic",       // 24
        "Magic Arrow",             // 25
        "Bezerker",                // 26
        "Armageddon",              // 27
        "Elemental Storm",         // 28
        "Meteor Shower",           // 29
        "Paralyze",                // 30
        "Hypnotize",               // 31
        "Cold Ray",                // 32
        "Cold Ring",               // 33
        "Disrupting Ray",          // 34
        "Death Ripple",            // 35
        "Death Wave",              // 36
        "Dragon Slayer",           // 37
        "Blood Lust",              // 38
        "Animate Dead",            // 39
        "Mirror Image",            // 40
        "Shield",                  // 41
        "Mass Shield",             // 42
        "Summon Earth Elemental",  // 43
        "Summon Air Elemental",    // 44
        "Summon Fire Elemental",   // 45
        "Summon Water Elemental",  // 46
        "Earthquake",              // 47
    };
    // Size() becomes 48, so code 47 is "Earthquake" and 48 gives "Unknown (code 48)".
    Store(kSpells.data(), kSpells.size());
}

}  // namespace oskelin
