// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editing/write_check.h"

class QWidget;

namespace oskelin {

// What became of a write that went to the user's checks.
enum class WriteOutcome {
    Refused,        // the save may not be written, or the user would not write over a change on disk
    Failed,         // a read or write failed before any of it reached the file
    FailedPartway,  // a write failed after some of it had reached the file
    Written,
};

// Where a guarded write meets the user, over `parent`: runs its checks, tells a refusal in a
// message box, asks the question with "Write Anyway" and "Cancel" (Cancel the default) and writes
// nothing on Cancel, then writes and tells a failure. A check that cannot read the file is told as
// a write that wrote nothing. No exception escapes.
WriteOutcome WriteWithPrompt(QWidget* parent, SavedGame& game, const GuardedWrite& write);

}  // namespace oskelin
