// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/save_view.h"

// The records of a save as tables, one per kind of record, for a spreadsheet: the editor's Copy
// puts them on the clipboard and the dump prints them as CSV or HTML. UTF-8 text.
namespace oskelin::dump {

// The records of one kind that a pick takes: a header row of the dump's keys ("player", "id",
// "name", then the record's fields in the order the dump shows them) and a row per record, in
// the outline's order. A field that holds a list (troops, skills, spells, buildings) stands in
// one cell, its entries parted by "; " ("1: 10 Archer; 3: 4 Pikeman"), so that every table has
// one column per key whatever a record holds. A record with no values (none in the file, or one
// past its end) has empty cells for them. Control characters in names show as "?": a tab or a
// line break would split a cell.
struct RecordTable {
    std::string Caption;  // "Heroes", "Castles", "Resources", in the windows' language
    std::vector<std::string> Header;
    std::vector<std::vector<std::string>> Rows;
};

// The tables of the kinds the pick can take, heroes, castles and resources in that order, each
// also when it has no rows.
std::vector<RecordTable> RecordTables(const SaveView& view, const RecordPick& pick);

// The tables as tab-separated values: a line per row, a blank line between tables.
std::string TabSeparated(const std::vector<RecordTable>& tables);

// The tables as comma-separated values, laid out as TabSeparated; a cell with a comma, a quote or
// a line break is quoted, its quotes doubled.
std::string CommaSeparated(const std::vector<RecordTable>& tables);
std::string CsvCell(std::string_view cell);

// The tables as an HTML page titled `title`: one table element, each kind of record a row with
// its caption, a header row and its rows, an empty row between kinds, so that a spreadsheet pastes
// every kind under its own header. Well-formed XML too, so that any reader of either takes it.
std::string HtmlTables(const std::vector<RecordTable>& tables, std::string_view title);
// Text with &, <, > and " written as HTML's character references.
std::string HtmlText(std::string_view text);

}  // namespace oskelin::dump
