// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "format/kingdoms.h"
#include "format/saved_game.h"
#include "records/record_identity.h"
#include "vocabulary/vocabulary.h"

// The recipes the windows make from what the user picks: Paste of one record's line onto another
// record, and Take of differences from a compare. Plain C++ on the records layer, UTF-8 text.
namespace oskelin {

// What Paste shows for a recipe pasted with `selected` the selected outline line's record: one
// record's line with its target replaced by the selected record's when both are of one kind (its
// changes as they were), any other recipe as it is.
std::string PastedRecipe(const std::string& text, const std::optional<RecordIdentity>& selected,
                         const Vocabulary& tables);

// A part of a comparison that Take copies from the other save: a record whole, or one of its
// fields, named as the compare window names it ("Attack Skill", "Troop slot 2").
struct TakenPart {
    RecordIdentity Record;
    std::optional<std::string> Field;

    bool operator==(const TakenPart&) const = default;
};

// The recipe that makes the parts of the open save what they are in `other`, from the recipe of
// the whole difference (DiffRecipe): the lines of the records taken whole, and of a record whose
// fields are taken, the changes that change one of those fields. What no editor can set is left
// out. Empty when nothing of the parts can be set. Reads both saves, writes neither.
std::string TakenRecipe(const std::vector<TakenPart>& parts, const SavedGame& open, const SaveScan& scan,
                        const SavedGame& other, const Vocabulary& tables);

}  // namespace oskelin
