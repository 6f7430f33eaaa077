// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace oskelin {

// What the program sets once for all its windows, after the application object is made and
// before the first window is built: that it keeps no settings, its style, its window icon and
// the name of its desktop entry. Nothing here searches an icon theme or loads an image plugin.
void SetUpProgram();

}  // namespace oskelin
