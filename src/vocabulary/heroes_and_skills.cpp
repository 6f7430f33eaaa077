// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocabulary/heroes_and_skills.h"

#include <array>

namespace oskelin {

// Turns skill levels, hero ids and skill codes into names. Levels go through a small array with a
// fallback of their own, while the two tables hand their lists to NameTable::Store in their
// constructors and leave lookups to the inherited NameOf. Hero ids start at 0 and skill codes at
// 1, so a list position is the hero's id but one less than the skill's code.
std::string SkillLevelName(int level) {
    static constexpr std::array<std::string_view, 3> kLevels = {"Basic", "Advanced", "Expert"};
    // The range is tested before the subtraction, so the cast never sees a negative index: level 2
    // reads index 1, "Advanced", while 0 gives "Level 0" and 4 gives "Level 4".
    return level >= 1 && level <= 3 ? std::string(kLevels[static_cast<std::size_t>(level - 1)])
                                    : "Level " + std::to_string(level);
}

HeroNameTable::HeroNameTable() : NameTable(0) {
    // The order is the id: inserting a name would give each hero after it the next hero's id.
    static constexpr std::array<std::string_view, HeroNameTable::kSize> kHeroNames = {
        "Lord Kilburn",  // 0
        "Sir Gallant",   // 1
        "Ector",         // 2
        "Gwenneth",      // 3
        "Tyro",          // 4
        "Ambrose",       // 5
        "Ruby",          // 6
        "Maximus",       // 7
        "Dimitri",       // 8
        "Thundax",       // 9
        "Fineous",       // 10
        "Jojosh",        // 11
        "Crag Hack",     // 12
        "Jezebel",       // 13
        "Jaclyn",        // 14
        "Ergon",         // 15
        "Tsabu",         // 16
        "Atlas",         // 17
        "Astra",         // 18
        "Natasha",       // 19
        "Troyan",        // 20
        "Vatawna",       // 21
        "Rebecca",       // 22
        "Gem",           // 23
        "Ariel",         // 24
        "Carlawn",       // 25
        "Luna",          // 26
        "Arie",          // 27
        "Alamar",        // 28
        "Vesper",        // 29
        "Crodo",         // 30
        "Barok",         // 31
        "Kastore",       // 32
        "Agar",          // 33
        "Falagar",       // 34
        "Wrathmont",     // 35
        "Myra",          // 36
        "Flint",         // 37
        "Dawn",          // 38
        "Halon",         // 39
        "Myrini",        // 40
        "Wilfrey",       // 41
        "Sarakin",       // 42
        "Kalindra",      // 43
        "Mandigal",      // 44
        "Zom",           // 45
        "Darlana",       // 46
        "Zam",           // 47
        "Ranloo",        // 48
        "Charity",       // 49
        "Rialdo",        // 50
        "Roxana",        // 51
        "Sandro",        // 52
        "Celia",         // 53
    };
    Store(kHeroNames.data(), kHeroNames.size());
}

// With 1 as the first code, code 0 is outside the table and gives "Unknown (code 0)"; the last
// code is 1 + 14 - 1 = 14.
SkillTable::SkillTable() : NameTable(1) {
    // Code 8 reads index 8 - 1 = 7, "Wisdom"; a filler entry for code 0 would shift each skill by
    // one.
    static constexpr std::array<std::string_view, SkillTable::kSize> kSkills = {
        "Pathfinding",  // 1
        "Archery",      // 2
        "Logistics",    // 3
        "Scouting",     // 4
        "Diplomacy",    // 5
        "Navigation",   // 6
        "Leadership",   // 7
        "Wisdom",       // 8
        "Mysticism",    // 9
        "Luck",         // 10
        "Ballistics",   // 11
        "Eagle Eye",    // 12
        "Necromancy",   // 13
        "Estates",      // 14
    };
    Store(kSkills.data(), kSkills.size());
}

}  // namespace oskelin
