// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "format/kingdoms.h"
#include "format/saved_game.h"
#include "format/update_journal.h"
#include "records/recipe_syntax.h"
#include "records/record_identity.h"
#include "vocabulary/vocabulary.h"

// Recipes: text that changes many records at once ("resources of player 1: gold = max"), read,
// resolved and planned without Qt, so that Copy and Paste, Change Many, Take in the Compare window
// and the command-line companions speak it alike. A recipe changes a record exactly as a user
// typing the same values into its editor and pressing Update would: each change is applied to what
// the record's editor shows, and the record's own Plan decides (records/*_model.h).
namespace oskelin::recipe {

// The lines of a recipe as read, every name resolved (recipe_lines.h holds its parts).
struct Recipe;

// A recipe as read: the lines, or the first error (its line and column, and the candidates of a
// name that fits several entries or none); nothing is read from a save to read a recipe.
struct ParsedRecipe {
    std::shared_ptr<const Recipe> Parsed;
    std::optional<RecipeError> Error;
};
ParsedRecipe ParseRecipe(std::string_view text, const Vocabulary& tables);

// One value a recipe changes, as the Compare window lists a difference: the record as the outline
// names it, the field as the windows name it, and the value before and after as the editor shows
// it. UTF-8, in the windows' language (English in the companions).
struct ValueChange {
    RecordIdentity Record;
    std::string RecordName;
    std::string Field;
    std::string Old;
    std::string New;
};

// A record the recipe changes whose editor refuses the result, with the editor's own message.
struct RecordRefusal {
    RecordIdentity Record;
    std::string RecordName;
    std::string Message;
};

// What a recipe does to a save: the records its targets pick (in the outline's order, each once),
// every value that changes, every refusal, and the bytes to write. When any record is refused,
// nothing is to be written: `Writes` is empty. Otherwise `Writes` holds only bytes that differ
// from the save's, each run inside the record it belongs to, in file order.
struct RecipePlan {
    std::vector<RecordIdentity> Records;
    std::vector<ValueChange> Changes;
    std::vector<RecordRefusal> Refusals;
    std::vector<ByteSnapshot> Writes;

    bool Refused() const { return !Refusals.empty(); }
};
// Reads the save, never writes it. A target that names no record of this save ("hero \"Nobody\"",
// "castles of player 5" in a save of two players) is an error of the recipe, with its line and
// column, and plans nothing.
struct PlannedRecipe {
    RecipePlan Plan;
    std::optional<RecipeError> Error;
};
PlannedRecipe PlanRecipe(const Recipe& recipe, const SavedGame& game, const SaveScan& scan, const Vocabulary& tables);

// The kind of the one record a recipe of one line names by its target ("hero 3", "castle
// \"Highmoor\"", "resources of player 2"): what Paste onto a selected record of that kind takes.
// Nothing for any other recipe (several lines, a target of many records, a "where").
std::optional<RecordIdentity::Kind> SingleRecordKind(const Recipe& recipe);
// That recipe with its target replaced by `record` (of the same kind), its changes kept.
std::shared_ptr<const Recipe> RetargetedTo(const Recipe& recipe, const RecordIdentity& record);

// The target a recipe names one record by: "hero 3", "castle 5", "resources of player 2".
std::string RecipeTarget(const RecordIdentity& record);

// The recipe line that sets every value the record's editor shows ("hero 3: attack = 12, ..."),
// what Copy puts on the clipboard as text; applied to the same record it changes nothing.
std::string RecordRecipeLine(const RecordIdentity& record, const SavedGame& game, const SaveScan& scan,
                             const Vocabulary& tables);

// The recipe that makes the editable values of `older` those of `newer` (two saves of one kind),
// record by record in the outline's order, with a comment line ("# ...") for each difference no
// editor can set. Applying it to `older` gives `newer` on every value an editor can set.
std::string DiffRecipe(const SavedGame& older, const SavedGame& newer, const Vocabulary& tables);

}  // namespace oskelin::recipe
