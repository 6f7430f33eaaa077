// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/status_panels.h"

#include <QLabel>
#include <QLocale>
#include <QTest>
#include <QTime>
#include <memory>
#include <stdexcept>

#include "ui/twips.h"

namespace oskelin {

namespace {

// A window as wide as the main window with its status bar: date, time and two text panels.
struct StatusWindow {
    // The window is declared before the bar because members are built in this order, and the bar's
    // initialiser passes the window's address. The bar is a plain pointer, since the window
    // deletes its child widgets.
    QWidget window;
    StatusPanels* bar;

    // The four widths add up to 8900 twips and the window is 9300 wide, so the listed widths fit
    // with 400 twips to spare. Maker is the one panel given an alignment here.
    StatusWindow()
        : bar(new StatusPanels({{StatusPanel::Date, 1000},
                                {StatusPanel::Time, 1000},
                                {StatusPanel::Maker, 4700, StatusPanels::Align::Centred},
                                {StatusPanel::File, 2200}},
                               405, &window)) {
        // The height comes from the bar itself, so the bar must exist before the window is sized.
        window.resize(TwipsToPixels(9300), bar->height());
        bar->setGeometry(0, 0, window.width(), bar->height());
        window.show();
    }
    // The lookup goes by object name and gives null for a panel not in the list above. Callers use
    // the result unchecked, so ask for those four panels only.
    QLabel* Panel(StatusPanel panel) const { return Child(StatusPanelName(panel)); }
    QLabel* Child(const QString& name) const { return bar->findChild<QLabel*>(name); }
};

}  // namespace

class StatusPanelsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after every test function and every data row, also after a failure, so a
    // default locale set by one test does not reach the next.
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    // Midnight and noon are the edge cases of a 12-hour clock: hour 0 must show as 12 AM and hour
    // 12 as 12 PM. The evening time 21:05:07 recurs across locales, so differences there come from
    // the locale alone.
    void theTimeShowsWholeTheLocalesWayWithoutTheZone_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("text");
        QTest::newRow("12-hour, evening") << "en_US" << QTime(21, 5, 7) << "9:05:07 PM";
        QTest::newRow("12-hour, midnight") << "en_US" << QTime(0, 0, 0) << "12:00:00 AM";
        QTest::newRow("12-hour, noon") << "en_US" << QTime(12, 30, 59) << "12:30:59 PM";
        // The blank inside the marker is a no-break space. The comparison is exact, so an ordinary
        // blank there would fail.
        QTest::newRow("12-hour, a marker with blanks")
            << "es_CO" << QTime(21, 5, 7) << QString::fromUtf8("9:05:07 P.\u00a0M.");
        QTest::newRow("12-hour, the marker first")
            << "ko_KR" << QTime(21, 5, 7) << QString::fromUtf8("오후 9시 5분 7초");
        QTest::newRow("24-hour") << "de_DE" << QTime(21, 5, 7) << "21:05:07";
        QTest::newRow("24-hour, the zone first") << "zh_CN" << QTime(9, 5, 7) << "09:05:07";
        // The expected digits are Persian ones: the locale decides the digits as well as their
        // order.
        QTest::newRow("24-hour, the zone in brackets") << "fa_IR" << QTime(21, 5, 7) << QString::fromUtf8("۲۱:۰۵:۰۷");
        QTest::newRow("24-hour, a quoted letter t stays")
            << "bg_BG" << QTime(21, 5, 7) << QString::fromUtf8("21:05:07 ч.");
    }
    void theTimeShowsWholeTheLocalesWayWithoutTheZone() {
        QFETCH(QString, locale);
        QFETCH(QTime, time);
        QFETCH(QString, text);
        // The locale is passed in explicitly, so the result is checked without changing the
        // default locale.
        QCOMPARE(TimeText(QLocale(locale), time), text);
    }

    void everyTimeOfTheDayFitsItsPanelAndTheOtherPanelsKeepTheirPlaces_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("12-hour") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("24-hour") << QLocale(QLocale::German, QLocale::Germany);
    }
    void everyTimeOfTheDayFitsItsPanelAndTheOtherPanelsKeepTheirPlaces() {
        // The plain window is the yardstick, laid out under the C locale. Each default must be set
        // before its window is built, or both windows would start under the same locale.
        QLocale::setDefault(QLocale::c());
        StatusWindow plain;
        QVERIFY(QTest::qWaitForWindowExposed(&plain.window));

        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        StatusWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));

        // The panel shows the time now, in that locale's way.
        const QString shown = w.Panel(StatusPanel::Time)->text();
        // The clock is read after the panel's text, so a second may have passed between them. If
        // the panel says 21:05:07 and the clock now says 21:05:08, the text for one second earlier
        // still counts.
        const QTime now = QTime::currentTime();
        QVERIFY2(shown == TimeText(locale, now) || shown == TimeText(locale, now.addSecs(-1)), qPrintable(shown));

        QLabel* panel = w.Panel(StatusPanel::Time);
        const int room = panel->contentsRect().width();
        // All 86400 seconds are measured, because digits and markers may differ in width and the
        // latest time need not be the widest. The first text that does not fit ends the test and
        // is named in the message.
        for (int second = 0; second < 24 * 3600; ++second) {
            const QString text = TimeText(locale, QTime(0, 0).addSecs(second));
            if (panel->fontMetrics().horizontalAdvance(text) > room) {
                QFAIL(qPrintable(text + QStringLiteral(" does not fit the time panel")));
            }
        }
        // The time panel may grow beyond its 1000 twips but not shrink below them. Date and File
        // must match the plain window fully, while Maker is held only by its right edge, so its
        // left edge is free to give way.
        QVERIFY(panel->width() >= TwipsToPixels(1000));
        QCOMPARE(w.Panel(StatusPanel::Date)->geometry(), plain.Panel(StatusPanel::Date)->geometry());
        QCOMPARE(w.Panel(StatusPanel::Maker)->geometry().right(), plain.Panel(StatusPanel::Maker)->geometry().right());
        QCOMPARE(w.Panel(StatusPanel::File)->geometry(), plain.Panel(StatusPanel::File)->geometry());
    }

    // However a window lists its panels, each stands at its place, left to right, under the name
    // the one table gives it; a panel the bar does not have is refused.
    void eachPanelStandsAtItsPlaceUnderItsName() {
        QWidget window;
        auto* bar = new StatusPanels({{StatusPanel::Item, 2000},
                                      {StatusPanel::File, 2200},
                                      {StatusPanel::Date, 1000},
                                      {StatusPanel::Player, 2200, StatusPanels::Align::Centred},
                                      {StatusPanel::Time, 1000}},
                                     405, &window);
        window.resize(TwipsToPixels(9300), bar->height());
        bar->setGeometry(0, 0, window.width(), bar->height());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Starting at -1 lets a first panel at x = 0 pass. The strict comparison then refuses two
        // panels with the same left edge.
        int left = -1;
        for (const char* name : {"Panel1", "Panel2", "Panel3", "Panel4", "Panel5"}) {
            auto* label = bar->findChild<QLabel*>(QString::fromLatin1(name));
            QVERIFY2(label != nullptr, name);
            QVERIFY2(label->geometry().left() > left, name);
            left = label->geometry().left();
        }
        bar->SetText(StatusPanel::Player, QStringLiteral("Current Player: Ann"));
        bar->SetText(StatusPanel::Item, QStringLiteral("Current Hero: Ector"));
        // Player is fourth in the list above but answers to Panel3, so the name follows the panel
        // and not its position in the list.
        QCOMPARE(bar->findChild<QLabel*>(QStringLiteral("Panel3"))->text(), QStringLiteral("Current Player: Ann"));
        QCOMPARE(bar->Text(StatusPanel::Item), QStringLiteral("Current Hero: Ector"));
        QVERIFY(bar->findChild<QLabel*>(QStringLiteral("Panel3"))->alignment().testFlag(Qt::AlignHCenter));
        QVERIFY(bar->findChild<QLabel*>(QStringLiteral("Panel4"))->alignment().testFlag(Qt::AlignLeft));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, bar->SetText(StatusPanel::Maker, QStringLiteral("Tarnwell")));
    }

    void aTextPanelTooNarrowForItsTextBorrowsRoomFromItsNeighboursOnlyThen() {
        QLocale::setDefault(QLocale::c());
        StatusWindow plain;
        StatusWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        // Both conditions are needed: a shortened text would pass the width check alone, so the
        // label must also show the full text the bar holds.
        const auto fits = [&w](StatusPanel panel) {
            QLabel* label = w.Panel(panel);
            return label->text() == w.bar->Text(panel) &&
                   label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width();
        };
        // This returns a plain bool so that QTRY_VERIFY can call it repeatedly while the event
        // loop applies layout changes.
        const auto samePlaces = [&w, &plain] {
            for (const StatusPanel p : {StatusPanel::Date, StatusPanel::Time, StatusPanel::Maker, StatusPanel::File}) {
                if (w.Panel(p)->geometry() != plain.Panel(p)->geometry()) {
                    return false;
                }
            }
            return true;
        };

        w.bar->SetText(StatusPanel::Maker, QStringLiteral("Tarnwell"));
        w.bar->SetText(StatusPanel::File, QStringLiteral("Current File: SAVE1"));
        QVERIFY(fits(StatusPanel::File));
        QTRY_VERIFY(samePlaces());

        // Too wide for its 2200 twips: the panel before gives up room, the bar keeps its width.
        w.bar->SetText(StatusPanel::File, QStringLiteral("Current File: SAVE1 (read-only)"));
        // Waiting for the wider panel first means the direct checks below read the geometry after
        // the change.
        QTRY_VERIFY(w.Panel(StatusPanel::File)->width() > plain.Panel(StatusPanel::File)->width());
        QVERIFY(fits(StatusPanel::File));
        QVERIFY(fits(StatusPanel::Maker));
        QCOMPARE(w.Panel(StatusPanel::Time)->geometry(), plain.Panel(StatusPanel::Time)->geometry());
        // Maker keeps its left edge and Time does not move, so the borrowed room comes off Maker's
        // right side.
        QCOMPARE(w.Panel(StatusPanel::Maker)->geometry().left(), plain.Panel(StatusPanel::Maker)->geometry().left());
        QVERIFY(w.Panel(StatusPanel::File)->geometry().right() <= w.window.width());

        // Fitting again, every panel is back in its place.
        w.bar->SetText(StatusPanel::File, QStringLiteral("Current File: SAVE2"));
        QTRY_VERIFY(samePlaces());

        // Too wide for all the room there is: cut in the middle, both ends shown, whole in the tip.
        const QString name =
            QStringLiteral("Current File: ") + QString(120, QLatin1Char('W')) + QStringLiteral(" (read-only)");
        w.bar->SetText(StatusPanel::File, name);
        // The bar still returns the whole name although the label shows a cut one, so callers
        // should read the text from the bar.
        QCOMPARE(w.bar->Text(StatusPanel::File), name);
        QVERIFY(w.Panel(StatusPanel::File)->text().startsWith(QStringLiteral("Current File: W")));
        QVERIFY(w.Panel(StatusPanel::File)->text().endsWith(QStringLiteral("W (read-only)")));
        // This is the single ellipsis character, not three full stops.
        QVERIFY(w.Panel(StatusPanel::File)->text().contains(QChar(0x2026)));
        QCOMPARE(w.Panel(StatusPanel::File)->toolTip(), name);
        // However long the file name, it may not take the room that Maker's own text needs.
        QVERIFY(fits(StatusPanel::Maker));
    }
};

}  // namespace oskelin

QTEST_MAIN(oskelin::StatusPanelsTest)
#include "status_panels_test.moc"
