// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace oskelin {

// The program keeps no settings between runs and creates no file besides the save it edits.
// Qt's own file dialog does not follow that on its own; call this once, right after the
// application object is made and before any window, to keep it from doing so.
void KeepNoSettings();

}  // namespace oskelin
