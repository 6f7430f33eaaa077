// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocabulary/creatures.h"

#include <array>

namespace oskelin {

// Fills the inherited table once, with 0 as the first code, by handing a list of literals to
// Store. From then on NameOf checks the range and indexes by code, and nothing here changes the
// names again.
CreatureTable::CreatureTable() : NameTable(0) {
    // A name's position is its code: code 47 reads index 47 - 0, "Skeleton". The numbers beside
    // the names are not checked, so adding, removing or moving a name shifts the code of each one
    // after it. The array type does not compile with more than kSize names, but with fewer it
    // fills the rest with empty views, and NameOf would return empty text for them.
    static constexpr std::array<std::string_view, CreatureTable::kSize> kCreatures = {
        "Peasant",           // 0
        "Archer",            // 1
        "Ranger",            // 2
        "Pikemen",           // 3
        "Veteran Pikeman",   // 4
        "Swordsmen",         // 5
        "Master Swordsman",  // 6
        "Cavalry",           // 7
        "Champion",          // 8
        "Paladin",           // 9
        "Crusader",          // 10
        "Goblin",            // 11
        "Orc",               // 12
        "Orc Chief",         // 13
        "Wolf",              // 14
        "Ogre",              // 15
        "Ogre Lord",         // 16
        "Troll",             // 17
        "War Troll",         // 18
        "Cyclops",           // 19
        "Sprite",            // 20
        "Dwarf",             // 21
        "Battle Dwarf",      // 22
        "Elf",               // 23
        "Grand Elf",         // 24
        "Druid",             // 25
        "Greater Druid",     // 26
        "Unicorn",           // 27
        "Phoenix",           // 28
        "Centaur",           // 29
        "Gargoyle",          // 30
        "Griffin",           // 31
        "Minotaur",          // 32
        "Minotaur King",     // 33
        "Hydra",             // 34
        "Green Dragon",      // 35
        "Red Dragon",        // 36
        "Black Dragon",      // 37
        "Halfling",          // 38
        "Boar",              // 39
        "Iron Golem",        // 40
        "Steel Golem",       // 41
        "Roc",               // 42
        "Mage",              // 43
        "Archmage",          // 44
        "Giant",             // 45
        "Titan",             // 46
        "Skeleton",          // 47
        "Zombies",           // 48
        "Mutant Zombies",    // 49
        "Mummy",             // 50
        "Royal Mummy",       // 51
        "Vampire",           // 52
        "Vampire Lord",      // 53
        "Lich",              // 54
        "Power Lich",        // 55
        "Bone Dragon",       // 56
        "Rogue",             // 57
        "Nomad",             // 58
        "Ghost",             // 59
        "Genie",             // 60
        "Medusa",            // 61
        "Earth Elemental",   // 62
        "Air Elemental",     // 63
        "Fire Elemental",    // 64
        "Water Elemental",   // 65
    };
    // Store copies each view into a string the table owns. The count is kSize by the array's type,
    // so Size() is 66 and Holds takes 0 to 65.
    Store(kCreatures.data(), kCreatures.size());
}

}  // namespace oskelin
