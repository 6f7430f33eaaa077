// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "records/castle_model.h"
#include "records/hero_model.h"
#include "records/recipe_syntax.h"
#include "records/record_identity.h"
#include "records/resource_model.h"

// A recipe's conditions, "skill Luck and attack >= 10", which keep the records that match every one:
// what a "where" of a recipe picks and what the outline's filter shows. A condition sees a record
// as its editor shows it, through the editors' own Read and Show rules.
namespace oskelin::recipe {

struct Condition {
    enum class Compare { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual, Holds };
    const RecipeField* Field = nullptr;
    Compare How = Compare::Holds;  // Holds: a slot or a box holds the name ("skill Luck")
    std::int64_t Number = 0;       // for a number field
    ResolvedName Name;             // for an entry or a choice

    bool operator==(const Condition&) const = default;
};

// Conditions joined by "and", or the first error.
struct ParsedConditions {
    std::vector<Condition> Conditions;
    std::optional<RecipeError> Error;
};

// Reads conditions from the cursor up to the end of the line or a colon, which it leaves for the
// reader of the line's changes. Every name is resolved here.
ParsedConditions ReadConditions(TokenCursor& tokens, const Vocabulary& tables);

// A line that holds nothing but conditions, as the outline's filter takes it.
ParsedConditions ParseConditions(std::string_view text, const Vocabulary& tables, int lineNumber = 1);

// What a record's editor shows of it, read once, that every condition is checked against: the
// form of its editor, and of a hero its class (which the outline shows beside its name).
struct RecordFacts {
    RecordIdentity Record;
    std::optional<hero::HeroForm> Hero;
    int HeroClass = -1;
    std::optional<CastleForm> Castle;
    int CastleType = -1;  // as stored, for the captions of the castle's own buildings
    std::optional<ResourceForm> Resources;
};

// Reads the record through its editor's Read and Show; a hero id without a record, or a record
// that does not lie inside the file, gives facts that no condition matches. Throws FileError.
RecordFacts ReadFacts(const RecordIdentity& record, const SavedGame& game, const SaveScan& scan,
                      const Vocabulary& tables);

// Whether the record matches the condition; a condition on a field of another kind of record
// matches none.
bool Matches(const Condition& condition, const RecordFacts& facts, const Vocabulary& tables);
// Whether the record matches every condition.
bool MatchesAll(const std::vector<Condition>& conditions, const RecordFacts& facts, const Vocabulary& tables);

}  // namespace oskelin::recipe
