// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStatusBar>
#include <vector>

class QFontMetrics;
class QLabel;
class QLocale;
class QTime;
class QTimer;

namespace oskelin {

// A status bar of fixed-width panels. Date and time panels keep themselves current; text
// panels show what the window sets. Panels are numbered from 1, left to right, and are named
// "Panel1", "Panel2", ... so that tests can find them. A time panel is widened when the
// locale's longest time does not fit its width; the panel after it gives up that room, so that
// every other panel keeps its place.
//
// A text panel shows its text whole: when the text is wider than the panel, the panel borrows
// the room the nearest other text panels leave beside their own texts (the next one first, then
// the one before, and so on outwards), so that the bar keeps its width and the window its size.
// While every text fits, every panel keeps its given width. A text too wide even then is cut in
// its middle, so that both its ends show, and the panel's tool tip holds it whole.
//
// Each window lays out its own panels (the
// main window has four, the editors five), so the same fact can sit in a differently numbered or
// shaped panel from window to window; only the file is panel 4 everywhere.
class StatusPanels : public QStatusBar {
    Q_OBJECT
public:
    enum class Kind { Date, Time, Text, CentredText };
    struct Panel {
        Kind kind;
        int widthTwips;
    };

    StatusPanels(const std::vector<Panel>& panels, int heightTwips, QWidget* parent = nullptr);

    void SetText(int panel, const QString& text);
    // The panel's text as the window set it, whole (the panel may show it cut in the middle).
    QString Text(int panel) const;

private:
    void FitTimePanels();
    // Gives every text panel its given width, or the room its text needs from its neighbours.
    void FitTextPanels();
    // The width a panel needs to show a text whole.
    int NeededWidth(const QLabel* label, const QString& text) const;
    void Tick();

    std::vector<Kind> kinds_;
    std::vector<QLabel*> labels_;
    std::vector<QString> texts_;  // the text panels' whole texts
    std::vector<int> widths_;     // each panel's width before any text borrowed room
    QTimer* timer_;
};

// The time as the locale writes it in full: to the second, with the AM/PM marker where the
// locale has one, but without the time zone that the locale's long form adds.
QString TimeText(const QLocale& locale, const QTime& time);

// The width of the widest text TimeText gives over a day, in the given font.
int WidestTimeText(const QLocale& locale, const QFontMetrics& metrics);

}  // namespace oskelin
