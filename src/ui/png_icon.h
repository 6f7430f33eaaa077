// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QStringList>

namespace oskelin {

// An icon of the program's own PNG pictures, one for each size it comes in. On a screen of
// more than standard resolution each picture's twice-as-large version, "NAME@2x.png" beside it,
// is added as well (as QIcon does for a file). The pictures are read by Qt's own PNG reader
// alone, without asking the image plugins installed on the system, so that showing them loads
// no plugin; no icon theme is searched. A picture that cannot be read is left out.
QIcon PngIcon(const QStringList& paths);

}  // namespace oskelin
