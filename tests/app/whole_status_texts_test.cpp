// SPDX-License-Identifier: GPL-3.0-or-later
// The status bars of the main window and of every editor with a save that opened read-only, whose
// file panel says so: every panel shows its text whole, and no other caption is cut off.

#include <QTest>
#include <QTreeWidget>
#include <cerrno>
#include <memory>

#include "app/main_window.h"
#include "app/program_state.h"
#include "one_player_save.h"
#include "support/app_driver.h"
#include "support/file_access_doubles.h"
#include "support/gui_driver.h"
#include "support/window_checks.h"
#include "ui/status_panels.h"

namespace oskelin::testing {

class WholeStatusTextsTest : public QObject {
    Q_OBJECT

private slots:
    void theReadOnlyFilePanelShowsWholeInEveryWindow_data() {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("form");
        QTest::newRow("resource editor") << QString() << "Resources"
                                         << "HResForm";
        QTest::newRow("castle editor") << "Castles"
                                       << "Castle2"
                                       << "CastleEditForm";
        QTest::newRow("hero editor") << "Heroes"
                                     << "Lord Kilburn"
                                     << "HeroTabForm";
    }
    void theReadOnlyFilePanelShowsWholeInEveryWindow() {
        QFETCH(QString, heading);
        QFETCH(QString, line);
        QFETCH(QString, form);
        const TempSave save(OnePlayerSave(), "SAVE1.GM1");
        // Tests run as root, whom a missing write permission does not stop: the system's refusal
        // comes through the file-access seam.
        FailingFileAccess disk;
        disk.FailCall(FileCall::OpenReadWrite, 1, EACCES, true);
        ProgramState state;
        state.Game.UseFileAccess(disk);
        MainForm main(state);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        OpenThroughMenu(main, QString::fromStdString(save.Path()));
        QVERIFY(state.Game.IsReadOnly());

        const QString expected = QStringLiteral("Current File: SAVE1 (read-only)");
        QCOMPARE(Child<StatusPanels>(&main, QStringLiteral("StatusBar1"))->Text(StatusPanel::File), expected);
        {
            const QStringList cut = CutOffTexts(&main);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
        }

        OpenEditorFor(*Child<QTreeWidget>(&main, QStringLiteral("Outline1")), 1, heading, line);
        QWidget* editor = TopLevel(form);
        QTRY_VERIFY(editor != nullptr && editor->isVisible());
        QCOMPARE(Child<StatusPanels>(editor, QStringLiteral("StatusBar1"))->Text(StatusPanel::File), expected);
        SaveScreenshot(editor, QStringLiteral("read_only_whole_%1").arg(form));
        const QStringList cut = CutOffTexts(editor);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
        editor->close();  // counts as Cancel; the editor belongs to the main window
    }
};

}  // namespace oskelin::testing

QTEST_MAIN(oskelin::testing::WholeStatusTextsTest)
#include "whole_status_texts_test.moc"
