// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/outline.h"
#include "records/save_view.h"

class QMimeData;
class QTreeWidgetItem;

namespace oskelin {

struct ProgramState;

// The records Edit > Copy takes for the selected outline line (none: the whole save): a record's
// line its record, a player's line every record of the player, a heading the records under it. A
// hero line that opens nothing takes the heroes of its heading.
dump::RecordPick PickOfLine(const QTreeWidgetItem* line, const OutlineTags& tags);

// What Edit > Copy puts on the clipboard for the picked records, read from the file as it is now:
// as plain text the dump's text of the records; as tab-separated values and as an HTML page (which
// spreadsheets take on paste) their tables, one per kind of record. Throws FileError when a read
// fails. The caller owns the data.
QMimeData* RecordsMimeData(const ProgramState& state, const dump::RecordPick& pick);

}  // namespace oskelin
