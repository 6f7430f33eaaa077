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

// The panels of the program's status bars, by what they show.
enum class StatusPanel {
    Date,    // the date, kept current by the bar
    Time,    // the time, kept current by the bar
    Maker,   // the main window's: the name of the program's maker
    Player,  // an editor's: "Current Player: " and the player's kingdom name
    File,    // every window's: "Current File: " and the save's stem, or "None"
    Item,    // an editor's: the hero or the castle it edits; a blank in the resource editor
};

// Where each panel stands in a bar, counted from 1 at the left, and the object name by which
// tests and assistive technology find it: the one list of both. A window that has a panel has it
// at this place, so that the same fact has the same place and name in every window; the maker's
// name stands where an editor shows the player.
struct StatusPanelPlace {
    StatusPanel Panel;
    int Place;
    const char* ObjectName;
};
inline constexpr StatusPanelPlace kStatusPanelPlaces[] = {
    {StatusPanel::Date, 1, "Panel1"},   {StatusPanel::Time, 2, "Panel2"}, {StatusPanel::Maker, 3, "Panel3"},
    {StatusPanel::Player, 3, "Panel3"}, {StatusPanel::File, 4, "Panel4"}, {StatusPanel::Item, 5, "Panel5"},
};

// The panel's row of kStatusPanelPlaces.
const StatusPanelPlace& PlaceOf(StatusPanel panel);
// The panel's object name, as a QString for findChild.
QString StatusPanelName(StatusPanel panel);

// A status bar of fixed-width panels, each at its place of kStatusPanelPlaces. Date and time
// panels keep themselves current; text panels show what the window sets. A time panel is widened
// when the locale's longest time does not fit its width; the panel after it gives up that room,
// so that every other panel keeps its place.
//
// A text panel shows its text whole: when the text is wider than the panel, the panel borrows
// the room the nearest other text panels leave beside their own texts (the next one first, then
// the one before, and so on outwards), so that the bar keeps its width and the window its size.
// While every text fits, every panel keeps its given width. A text too wide even then is cut in
// its middle, so that both its ends show, and the panel's tool tip holds it whole.
//
// Each window lays out its own panels (the main window has four, the editors five) with their
// own widths and alignment.
class StatusPanels : public QStatusBar {
    Q_OBJECT
public:
    // How a text panel places its text; the date and the time are always centred.
    enum class Align { Left, Centred };
    struct Panel {
        StatusPanel shows;
        int widthTwips;
        Align align = Align::Left;
    };

    // Each panel given once; the bar puts each at its place, left to right.
    StatusPanels(std::vector<Panel> panels, int heightTwips, QWidget* parent = nullptr);

    // Whether the bar has the panel.
    bool Holds(StatusPanel panel) const;
    // Throws std::out_of_range for a panel the bar does not have.
    void SetText(StatusPanel panel, const QString& text);
    // The panel's text as the window set it, whole (the panel may show it cut in the middle).
    QString Text(StatusPanel panel) const;

private:
    enum class Kind { Date, Time, Text, CentredText };

    std::size_t IndexOf(StatusPanel panel) const;
    void FitTimePanels();
    // Gives every text panel its given width, or the room its text needs from its neighbours.
    void FitTextPanels();
    // The width a panel needs to show a text whole.
    int NeededWidth(const QLabel* label, const QString& text) const;
    void Tick();

    std::vector<StatusPanel> shows_;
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
