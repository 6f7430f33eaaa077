// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program_style.h"

namespace oskelin {

// Takes the two toolbar extension arrows from the base style's standard pixmap, wrapped in an
// icon, and leaves other icons to QProxyStyle.
QIcon ProgramStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const {
    if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton) {
        return QIcon(baseStyle()->standardPixmap(which, option, widget));
    }
    return QProxyStyle::standardIcon(which, option, widget);
}

}  // namespace oskelin
