// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start: its window icon and toolbar show its own PNG pictures, at the screen's
// resolution, and nothing before the first frame searches an icon theme or loads an image plugin
// (the SVG one, or any other a format detection would load).
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTest>
#include <QToolBar>

#include "app/main_window.h"
#include "app/program_setup.h"
#include "app/program_state.h"
#include "support/gui_driver.h"

namespace oskelin::testing {

class StartUpTest : public QObject {
    Q_OBJECT

private:
    // Each picture in its size and, on a screen of twice the resolution, in twice that.
    static QList<QSize> Expected(const QList<int>& sizes) {
        QList<QSize> expected;
        for (const int size : sizes) {
            expected << QSize(size, size);
            if (qApp->devicePixelRatio() > 1) {
                expected << QSize(2 * size, 2 * size);
            }
        }
        return expected;
    }

private slots:
    void initTestCase() { SetUpProgram(); }

    void theWindowIconAndTheToolbarShowTheProgramsOwnPictures() {
        QCOMPARE(QApplication::windowIcon().availableSizes(), Expected({16, 32, 48}));

        ProgramState state;
        MainForm form(state);
        auto* toolbar = Child<QToolBar>(&form, QStringLiteral("MainToolbar"));
        int buttons = 0;
        for (QAction* action : toolbar->actions()) {
            if (action->isSeparator()) {
                continue;
            }
            ++buttons;
            QVERIFY2(action->icon().availableSizes() == Expected({20}), qPrintable(action->toolTip()));
            // A picture, not a blank.
            const QImage picture = action->icon().pixmap(QSize(20, 20)).toImage();
            QVERIFY2(picture.pixelColor(10, 10).alpha() > 0, qPrintable(action->toolTip()));
        }
        QCOMPARE(buttons, 4);
    }

    void nothingBeforeTheFirstFrameLoadsAnImagePluginOrSearchesAnIconTheme() {
        ProgramState state;
        MainForm form(state);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        (void)form.grab();  // the first frame, drawn
        QFile maps(QStringLiteral("/proc/self/maps"));
        if (!maps.open(QIODevice::ReadOnly)) {
            QSKIP("this system does not list what a process has mapped");
        }
        const QString mapped = QString::fromLocal8Bit(maps.readAll());
        for (const char* sign : {"/imageformats/", "/iconengines/", "Qt6Svg", "/share/icons/"}) {
            QVERIFY2(!mapped.contains(QLatin1String(sign)), sign);
        }
    }
};

}  // namespace oskelin::testing

QTEST_MAIN(oskelin::testing::StartUpTest)
#include "start_up_test.moc"
