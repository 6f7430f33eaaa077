// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/twips.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace oskelin {

// Converts layout measures from twips to pixels at the primary screen's logical resolution, places
// widgets by them, and supplies the windows' font and background. Without a screen it assumes 96
// dpi, where 100 twips round to 7 pixels.
int TwipsToPixels(int twips) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen != nullptr ? screen->logicalDotsPerInch() : 96.0;
    return static_cast<int>(std::lround(twips * dpi / 1440.0));
}

QRect TwipsRect(int left, int top, int width, int height) {
    // Each value is rounded by itself, so equal twips give equal pixels, whether as a position or
    // as a size.
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

void PlaceTwips(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(TwipsRect(left, top, width, height));
}

void InstallFontSubstitutes() {
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "Arial", "DejaVu Sans"});
}

QFont SansSerif(double points, bool bold, bool underline) {
    static const bool installed = (InstallFontSubstitutes(), true);
    (void)installed;
    QFont font("MS Sans Serif");
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

void UseGreyBackground(QWidget* window) {
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    window->setPalette(palette);
    // Without this, a child widget would not fill itself with the palette's colour.
    window->setAutoFillBackground(true);
}

}  // namespace oskelin
