// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocabulary/artifacts.h"

#include <array>

namespace oskelin {

// Fills the base name table with the artifacts' texts, one for each code. The base starts out with
// size 0, and the constructor then hands it the whole list in a single Store call, so the table
// has its entries by the time construction ends. The place of a text in the list is its code, and
// nothing else here ties the two together. The effect notes are part of the text: nothing here
// reads the numbers in them, so changing a note changes only what is shown, not what an artifact
// does.
ArtifactTable::ArtifactTable() : NameTable(0) {
    // Order is the rule to keep: a text added or removed in the middle shifts the code of every
    // later one. Were the entry at 7 taken out, "Arcane Necklace of Magic" would answer to 7
    // instead of 8. The numbers at the line ends are comments, which the compiler does not check.
    // The array's size is fixed by kSize: one text too many fails to compile, but one too few
    // compiles and leaves an empty text at the end, at code 81. A new artifact therefore needs
    // both a line at the end and a larger kSize.
    static constexpr std::array<std::string_view, ArtifactTable::kSize> kArtifacts = {
        "Ultimate Book of Knowledge +12 Knowledge",      // 0
        "Ultimate Sword of Dominion +12 Attack",         // 1
        "Ultimate Cloak of Protection +12 Defense",      // 2
        "Ultimate Wand of Magic +12 Spell Power",        // 3
        "Ultimate Shield +6 Attack +6 Defense",          // 4
        "Ultimate Staff +6 Spell Power +6 Knowledge",    // 5
        "Ultimate Crown +4 All Skills",                  // 6
        "Golden Goose +10,000 Gold/Day",                 // 7
        "Arcane Necklace of Magic +4 Spell Power",       // 8
        "Casters Bracelet of Magic +2 Spell Power",      // 9
        "Mages Ring of Power +2 Spell Power",            // 10
        "Witches Broach of Magic +3 Spell Power",        // 11
        "Medal of Valor +Morale",                        // 12
        "Medal of Courage +Morale",                      // 13
        "Medal of Honor +Morale",                        // 14
        "Medal of Distinction + Morale",                 // 15
        "Fizbin of Misfortune -Morale",                  // 16
        "Thunder Mace of Dominion +1 Attack",            // 17
        "Armored Gauntlet of Protection +1 Defense",     // 18
        "Defender Helm of Protection +1 Defense",        // 19
        "Giant Flail of Dominion +1 Attack",             // 20
        "Ballista of Quickness +2 Catapult",             // 21
        "Stealth Shield of Protection +2 Defense",       // 22
        "Dragon Sword of Dominion +3 Attack",            // 23
        "Power Axe of Dominion +2 Attack",               // 24
        "Divine Breastplate of Protection +3 Defense",   // 25
        "Minor Scroll of Knowledge +2 Knowledge",        // 26
        "Major Scroll of Knowledge +3 Knowledge",        // 27
        "Superior Scroll of Knowledge +4 Knowledge",     // 28
        "Foremost Scroll of Knowledge +5 Knowledge",     // 29
        "Endless Sack of Gold +1000 Gold/Day",           // 30
        "Endless Bag of Gold +750 Gold/Day",             // 31
        "Endless Purse of Gold +500 Gold/Day",           // 32
        "Nomad Boots of Mobility +Land Movement",        // 33
        "Travellers Boots of Mobility +Land Movement",   // 34
        "Lucky Rabbits Foot +Luck",                      // 35
        "Golden Horseshoe +Luck",                        // 36
        "Gamblers Lucky Coin +Luck",                     // 37
        "Four-Leaf Clover +Luck",                        // 38
        "True Compass of Mobility +Land&Sea Movement",   // 39
        "Sailors Astrolabe of Mobility +Sea Movement",   // 40
        "Evil Eye -Cost Curse Spells",                   // 41
        "Enchanted Hourglass +2Turns/Spell",             // 42
        "Gold Watch +2 Hypnotize Spells",                // 43
        "Skullcap -Cost Mind Spells",                    // 44
        "Ice Cloak -Damage Cold Spells",                 // 45
        "Fire Cloak -Damage Fire Spells",                // 46
        "Lightning Helm -Damage Lightning Spells",       // 47
        "Evercold Icicle +Damage Cold Spells",           // 48
        "Everhot Lava Rock +Damage Fire Spells",         // 49
        "Lightning Rod +Damage Lightning Spells",        // 50
        "Snake Ring -Cost Bless Spells",                 // 51
        "Ankh +Resurrect Spells",                        // 52
        "Book of Elements +Summoning Spells",            // 53
        "Elemental Ring -Cost Summoning Spells",         // 54
        "Holy Pendant Immune Curse Spells",              // 55
        "Pendant of Free Will Immune Hypnotize Spells",  // 56
        "Pendant of Life Immune Deatch Spells",          // 57
        "Serenity Pendant Immune Beserk Spells",         // 58
        "Seeing-Eye Pendant Immune Blind Spells",        // 59
        "Kinetic Pendant Immune Paralyze Spells",        // 60
        "Pendant of Death Immune Holy Spells",           // 61
        "Wand of Negation Immune Dispel Magic",          // 62
        "Golden Bow +Ranged Attack",                     // 63
        "Telescope +View",                               // 64
        "Statesmans Quill +Diplomacy",                   // 65
        "Wizards Hat +10Turns/Spell",                    // 66
        "Power Ring +2Spell Points/Turn",                // 67
        "Ammo Cart Endless Ammunition",                  // 68
        "Tax Lien -250 Gold/Day",                        // 69
        "Hideous Mask -Join Armies",                     // 70
        "Endless Pouch of Sulfur",                       // 71
        "Endless Vial of Mercury",                       // 72
        "Endless Pouch of Gems",                         // 73
        "Endless Cord of Wood",                          // 74
        "Endless Cart of Ore",                           // 75
        "Endless Pouch of Crystal",                      // 76
        "Spiked Helm +1 Attack +1 Defense",              // 77
        "Spiked Shield +2 Attack +2 Defense",            // 78
        "White Pearl +1 Spell Power +1 Knowledge",       // 79
        "Black Pearl +2 Spell Power +2 Knowledge",       // 80
        "Spell Book",                                    // 81
    };
    // The count passed is the array's own size, so it equals kSize, 82, and the last code is 81.
    // The array is static, and its views point to string literals, so both the pointer given here
    // and the texts behind it stay valid until the program ends, long after this constructor has
    // returned. A local array without static would be gone by then.
    Store(kArtifacts.data(), kArtifacts.size());
}

}  // namespace oskelin
