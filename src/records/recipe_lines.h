// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/recipe.h"
#include "records/recipe_conditions.h"
#include "records/recipe_syntax.h"
#include "records/record_identity.h"

// The parts of a recipe as read: each line's target, its conditions and its changes, every name
// resolved against the tables, each with the line and column it was read at, so that what goes
// wrong once a save is read (a target that names no record) can still say where.
namespace oskelin::recipe {

// Which records a line picks: one by id or name, or every listed one of a kind, of one player or
// of all.
struct Target {
    RecordIdentity::Kind What = RecordIdentity::Kind::Hero;
    bool Many = false;                      // "heroes", "castles", "resources", "resources of player 1"
    std::optional<int> Id;                  // "hero 3", "castle 3"
    std::optional<std::string> Name;        // "hero \"Lord Kilburn\"", "castle \"Highmoor\"": as typed
    std::optional<int> Player;              // "of player 2"
    std::optional<std::string> PlayerName;  // "of player \"Ironfist\"": as typed
    int Line = 1;
    int Column = 1;
    std::string Text;  // the target as typed, for a message that names it
};

// One change of a line, applied to what the record's editor shows.
struct Change {
    enum class Kind {
        Number,     // Field (a number box) set, raised or lowered, or set to its Max button's text
        AllMax,     // "all = max": every number box with a Max button
        Skill,      // "skill Luck = 3", "skill Luck = none"
        Troop,      // "troop 2 = Archer 40", "troop 2 = none"
        Garrison,   // "garrison 1 = Pikeman 20", "garrison 1 = none"
        Artifact,   // "artifact 3 = \"Thunder Mace\"", "artifact 3 = none"
        Spell,      // "spell Haste = on", "spell Haste = off"
        Spells,     // "spells = all", "spells combat = none", "spells non_combat = all"
        Type,       // "type = Warlock"
        Buildings,  // "buildings + Tavern Well", "buildings - Moat", "buildings = all", "buildings = none"
        Dwelling,   // "dwelling 2 = upgraded"
        Dwellings,  // "dwellings = all", "dwellings = none"
    };
    enum class Op { Set, Add, Subtract };
    Kind What = Kind::Number;
    Op How = Op::Set;
    const RecipeField* Field = nullptr;  // for a number, and the field an entry names
    std::int64_t Number = 0;             // a number set or moved; an amount; a skill level; a dwelling's state
    std::optional<std::int64_t> Amount;  // a troop's amount; nothing leaves the amount box as it is
    bool Max = false;                    // "= max"
    bool None = false;                   // "= none", "spell ... = off"
    bool All = false;                    // "= all"
    int Slot = 0;                        // a troop, garrison, artifact or dwelling slot, from 1
    NameList List = NameList::None;      // of the spells: which spells "spells" names
    ResolvedName Name;                   // a skill, creature, artifact, spell or castle type
    std::vector<ResolvedName> Names;     // the buildings
    int Line = 1;
    int Column = 1;
};

struct RecipeLine {
    Target Picks;
    std::vector<Condition> Where;
    std::vector<Change> Changes;
    int Line = 1;
};

struct Recipe {
    std::vector<RecipeLine> Lines;
};

}  // namespace oskelin::recipe
