// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRect>

class QWidget;

namespace oskelin {

// Window layouts are given in twips, 1440 to the inch: 15 twips to a pixel at 96 dpi, scaled
// with the screen's logical resolution.
int TwipsToPixels(int twips);
QRect TwipsRect(int left, int top, int width, int height);
// Places a control at a layout position given in twips, relative to its parent.
void PlaceTwips(QWidget* widget, int left, int top, int width, int height);

// The windows are drawn in "MS Sans Serif"; InstallFontSubstitutes maps that name to a close
// font that Debian ships. SansSerif installs the mapping the first time a window asks for a font.
void InstallFontSubstitutes();
QFont SansSerif(double points, bool bold, bool underline = false);

// The light grey (C0C0C0) background every window of the program has.
void UseGreyBackground(QWidget* window);

}  // namespace oskelin
