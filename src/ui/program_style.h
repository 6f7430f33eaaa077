// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace oskelin {

// The program's style: the platform's own, except for the arrow of the extension button that
// every menu bar and toolbar builds (and shows only when its items overflow, which in these
// fixed-size windows they never do). The base style reads that arrow from PNG files through
// format detection, which loads every image plugin installed, the SVG one among them, before
// the first window shows; here it is the style's built-in picture of the same arrow.
class ProgramStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override;
};

}  // namespace oskelin
