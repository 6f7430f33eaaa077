// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/record_identity.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace oskelin {

struct ProgramState;

// What an outline line stands for. Hero and castle lines carry the item's id and owner, the
// resources line the player number; every other line carries no tag and opens nothing.
struct OutlineTag {
    enum class Kind { None, Hero, Castle, Resources };
    Kind Tag = Kind::None;
    int ItemId = 0;       // hero id, castle id, or player number for resources
    int OwnerPlayer = 0;  // for hero and castle lines

    bool operator==(const OutlineTag&) const = default;
};

struct OutlineLine {
    std::string Text;  // UTF-8: the file's single-byte names converted, the headings translated
    int Level = 1;     // 1 player, 2 heading, 3 hero or castle
    OutlineTag Tag;
};

// The record a line's tag stands for; none for a line that opens nothing.
std::optional<RecordIdentity> RecordOfTag(const OutlineTag& tag);

// One tag per outline line, by the line's index in the order of adding.
using OutlineTags = std::vector<OutlineTag>;

// The lines for the players that the kingdom table holds, in order: per player its line,
// "Heroes" and the heroes, "Castles" and the castles, then "Resources". Reads the hero classes
// and castle types from the file; runs no scan.
std::vector<OutlineLine> OutlineLinesFor(const ProgramState& state);

// The text of each outline line, by the line's index in the order of adding, as the outline
// showed it last: what names a line's record without reading the file again.
using OutlineNames = std::vector<std::string>;

// Replaces every line of the outline, its tags and its names with the lines for the scanned save.
void BuildOutline(const ProgramState& state, QTreeWidget& outline, OutlineTags& tags, OutlineNames& names);
// Removes every line, tag and name.
void ClearOutline(QTreeWidget& outline, OutlineTags& tags, OutlineNames& names);

// The index (order of adding) of a line of the outline.
int OutlineLineIndex(const QTreeWidgetItem* item);

}  // namespace oskelin
