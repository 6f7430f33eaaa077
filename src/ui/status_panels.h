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
    QString Text(int panel) const;

private:
    void FitTimePanels();
    void Tick();

    std::vector<Kind> kinds_;
    std::vector<QLabel*> labels_;
    QTimer* timer_;
};

// The time as the locale writes it in full: to the second, with the AM/PM marker where the
// locale has one, but without the time zone that the locale's long form adds.
QString TimeText(const QLocale& locale, const QTime& time);

// The width of the widest text TimeText gives over a day, in the given font.
int WidestTimeText(const QLocale& locale, const QFontMetrics& metrics);

}  // namespace oskelin
