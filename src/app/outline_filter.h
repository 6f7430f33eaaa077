// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "app/outline.h"
#include "records/recipe_conditions.h"

class QTreeWidget;

namespace oskelin {

struct ProgramState;

// The outline's filter: which lines a text keeps, and the outline shown with those lines alone.
// A text that reads as a recipe's conditions ("skill Luck and attack >= 10") keeps the records
// that match them; any other text keeps the lines whose text holds each of its words, without
// regard to case. What the conditions need of each record is read once per read of the save, at
// the first text typed (so that an open reads no more than the outline needs), and a keystroke
// after it reads nothing of the file.
class OutlineFilter {
public:
    // Takes the lines of the outline, after it was built or emptied, their records to be read
    // again; forgets the expansions kept from before a filter, which belonged to the lines gone.
    void Take(const ProgramState& state, const OutlineTags& tags, const OutlineNames& names);
    // Takes a line's text and reads its record again, after the program wrote it.
    void TakeLine(std::size_t line, const std::string& name);

    // The lines the text itself matches, by index; nothing for a text of blanks, which keeps every line.
    std::optional<std::vector<bool>> Matching(const QString& text, const Vocabulary& tables) const;

    // Shows the lines the text keeps, with the lines above them, those above a match expanded;
    // the others are hidden. A line whose own text matches keeps the lines below it. The first
    // filter keeps each line's expansion, and an empty text shows every line with it again.
    void Show(QTreeWidget& outline, const QString& text, const Vocabulary& tables);

    bool Filtering() const { return filtering_; }

private:
    void ReadRecords();
    void ReadRecord(std::size_t line);

    const ProgramState* state_ = nullptr;
    OutlineTags tags_;
    bool read_ = false;                                      // facts_ holds what the file holds
    std::vector<std::optional<recipe::RecordFacts>> facts_;  // by line index; none for a line of no record
    std::vector<QString> folded_;                            // each line's text, case-folded
    std::vector<bool> expandedBefore_;                       // by line index, before the filter
    bool filtering_ = false;
};

}  // namespace oskelin
