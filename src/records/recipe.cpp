// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/recipe.h"

#include "format/text_marks.h"
#include "records/recipe_lines.h"

namespace oskelin::recipe {

namespace {
constexpr std::string_view kContext = "Recipe";

RecipeError NotBuilt() { return RecipeError{1, 1, RecordText(kContext, "Recipes are not built yet."), {}}; }
}  // namespace

ParsedRecipe ParseRecipe(std::string_view, const Vocabulary&) { return {nullptr, NotBuilt()}; }

PlannedRecipe PlanRecipe(const Recipe&, const SavedGame&, const SaveScan&, const Vocabulary&) {
    return {{}, NotBuilt()};
}

std::optional<RecordIdentity::Kind> SingleRecordKind(const Recipe&) { return std::nullopt; }

std::shared_ptr<const Recipe> RetargetedTo(const Recipe& recipe, const RecordIdentity&) {
    return std::make_shared<const Recipe>(recipe);
}

}  // namespace oskelin::recipe
