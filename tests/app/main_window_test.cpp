// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QTreeWidget>
#include <memory>

#include "app/program_state.h"
#include "editing/editor_window.h"
#include "support/app_driver.h"
#include "support/gui_driver.h"
#include "support/main_window_harness.h"
#include "support/save_builder.h"
#include "support/window_checks.h"
#include "ui/status_panels.h"
#include "ui/version.h"

namespace oskelin::testing {
namespace {

// Two players: the first with heroes 0 and 5 and castles 2 and 9, the second with nothing.
std::vector<std::uint8_t> TwoPlayerSave(FileKind kind) {
    SaveBuilder builder(kind);
    builder.Player("Ann", {0, 5}).Player("Bob");
    for (int c = 0; c < 10; ++c) {
        // The second argument sets the owner, counted from 0: castles 2 and 9 get 0 and so belong
        // to Ann, whom the outline numbers as player 1. The other eight get 255 and are listed
        // under neither player.
        builder.Castle("Castle" + std::to_string(c), c == 2 || c == 9 ? 0 : 255, 0);
    }
    // Byte 13 of a hero record decides the class shown after the name: 0 makes hero 0 read "Lord
    // Kilburn - Knight" and 1 makes hero 5 read "Ambrose - Barbarian". The outline comparison
    // depends on both values.
    builder.Byte(HeroRecordOffset(0, kind) + 13, 0).Byte(HeroRecordOffset(5, kind) + 13, 1);
    return builder.Bytes();
}

}  // namespace

// Drives the main window as a user would, through menu, toolbar, mouse and keys, then checks the
// window together with the program state and the bytes on disk. Outline lines are addressed by
// their index from top to bottom, counted from 0 and including lines inside closed branches;
// form_->Tags() uses the same index to say what a line opens.
class MainWindowTest : public MainWindowHarness {
    Q_OBJECT

private:
    QAction* Action(const char* name) { return Child<QAction>(form_.get(), QString::fromLatin1(name)); }
    QString HelpText(const char* name) { return Child<QLabel>(form_.get(), QString::fromLatin1(name))->text(); }
    // What the main window handed to the editor window of that objectName.
    static const EditTarget& HandedOver(const QString& editor) {
        // The result of the cast is dereferenced at once, so the editor must already exist: the
        // tests wait until it is visible before they ask for its target.
        return qobject_cast<EditorWindow*>(TopLevel(editor))->Target();
    }
    // The state shared by a failed open and a close. A failing check here returns from this helper
    // only, not from the test, so callers make it their last statement.
    void ExpectNoFileState() {
        QVERIFY(!state_->Game.IsOpen());
        // Once a file has been closed or failed to open, the panel says "None"; before the first
        // command it is empty, as the start-up test checks.
        QCOMPARE(Status()->Text(StatusPanel::File), QStringLiteral("Current File: None"));
        QVERIFY(!Action("MenuFileClose")->isEnabled());
        QCOMPARE(Outline()->topLevelItemCount(), 0);
        QVERIFY(form_->Tags().empty());
        QCOMPARE(HelpText("HelpText1"), QString());
        QCOMPARE(HelpText("HelpText2"), QString());
    }

private slots:
    // Qt Test calls init and cleanup around every test function and every data row, so a file
    // opened or a line expanded in one case cannot leak into the next.
    void init() { ShowMainWindow(); }
    void cleanup() { CloseMainWindow(); }

    void startsWithNoFileAndTheToolbarCloseSaysNone() {
        QCOMPARE(form_->windowTitle(),
                 QStringLiteral("            Oskelin - Ver %1    Main Screen").arg(QLatin1String(kVersionText)));
        QVERIFY(!Action("MenuFileClose")->isEnabled());
        QCOMPARE(Status()->Text(StatusPanel::Maker), QStringLiteral("Tarnwell"));
        QCOMPARE(Status()->Text(StatusPanel::File), QString());
        QCOMPARE(Outline()->topLevelItemCount(), 0);
        QCOMPARE(state_->Tables.Creatures.Size(), 66);  // filled at start-up
        QCOMPARE(state_->Tables.Artifacts.Size(), 82);
        QCOMPARE(state_->Tables.Skills.Size(), 14);

        auto* toolbar = Child<QToolBar>(form_.get(), QStringLiteral("MainToolbar"));
        QStringList tips;
        for (QAction* action : toolbar->actions()) {
            // Separators are actions of the toolbar too and would otherwise add entries to the
            // list of tips.
            if (!action->isSeparator()) {
                tips << action->toolTip();
            }
        }
        QCOMPARE(tips, (QStringList{"Open File", "Close File", "Help", "Exit Program"}));
        // The number in a button's name is not its place in the list above: Close File comes
        // second but is MainToolbarButton(3). It acts even while the menu's Close is disabled, and
        // with no file open it turns the empty panel into "Current File: None".
        Action("MainToolbarButton(3)")->trigger();
        QCOMPARE(Status()->Text(StatusPanel::File), QStringLiteral("Current File: None"));
        QVERIFY(form_->isVisible());
    }

    // Checks one known control by its exact name, then expects the lists of unnamed controls and
    // of cut-off texts to be empty. On failure the joined list becomes the message, so the log
    // tells which control to look at.
    void assistiveTechnologyReadsEveryControlsNameAndNoCaptionIsCut() {
        const auto names = FocusableControlNames(form_.get());
        QVERIFY(names.contains(qMakePair(QStringLiteral("Outline1"), QStringLiteral("List of All Players"))));
        const QStringList unnamed = UnnamedControls(form_.get());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("; "))));
        const QStringList cut = CutOffTexts(form_.get());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    void opensThroughTheDialogAndListsPlayers_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("stem");
        QTest::addColumn<bool>("typed");
        // The file kind travels through the table as an int and is cast back in the test. The stem
        // is the file name without its extension and with its case kept: "save1.gm1" must show as
        // "save1".
        QTest::newRow("regular, typed into the real dialog") << static_cast<int>(FileKind::Regular) << "SAVE1.GM1"
                                                             << "SAVE1" << true;
        QTest::newRow("regular, lower case") << static_cast<int>(FileKind::Regular) << "save1.gm1"
                                             << "save1" << false;
        QTest::newRow("campaign") << static_cast<int>(FileKind::Campaign) << "SAVE1.GMC"
                                  << "SAVE1" << false;
    }
    void opensThroughTheDialogAndListsPlayers() {
        QFETCH(int, kind);
        QFETCH(QString, fileName);
        QFETCH(QString, stem);
        QFETCH(bool, typed);
        const TempSave save(TwoPlayerSave(static_cast<FileKind>(kind)), fileName.toStdString());

        const QString path = QString::fromStdString(save.Path());
        // Only one row types the path into the real dialog; the others go through OpenThroughMenu.
        // Both ways report the title and filters they saw, so the same checks serve all rows.
        const DialogSeen seen = typed ? OpenThroughRealDialog(*form_, path) : OpenThroughMenu(*form_, path);
        QCOMPARE(seen.Title, QStringLiteral("Open Saved Game For Editing"));
        QCOMPARE(seen.Filters, (QStringList{"Regular (*.GM1)", "CAMPAIGN (*.GMC)"}));

        QVERIFY(state_->Game.IsOpen());
        QCOMPARE(static_cast<int>(state_->Game.Kind()), kind);
        QCOMPARE(Status()->Text(StatusPanel::File), QStringLiteral("Current File: ") + stem);
        QVERIFY(Action("MenuFileClose")->isEnabled());
        QCOMPARE(HelpText("HelpText1"), QStringLiteral("Use Plus and Minus signs to Expand and Contract List"));
        QCOMPARE(HelpText("HelpText2"), QStringLiteral("Double Click on Hero, Castle or Resource to Edit"));
        // The digit before the colon is the depth of a line: 1 for a player, 2 for a heading or
        // Resources, 3 for a hero or castle. Bob has no heroes or castles but still gets both
        // headings.
        QCOMPARE(OutlineLines(*Outline()),
                 (QStringList{"1:Player  1 - Ann", "2:Heroes", "3:Lord Kilburn - Knight", "3:Ambrose - Barbarian",
                              "2:Castles", "3:Castle2 - Knight", "3:Castle9 - Knight", "2:Resources",
                              "1:Player  2 - Bob", "2:Heroes", "2:Castles", "2:Resources"}));
        // Only Ann's line is opened for the picture; Bob's must stay closed for the check that
        // follows.
        ExpandLine(*Outline(), Outline()->topLevelItem(0));
        SaveScreenshot(form_.get(), QStringLiteral("main-window"));
        // Only the player lines show at first.
        QVERIFY(!Outline()->topLevelItem(1)->isExpanded());
        QCOMPARE(form_->Tags().at(7).Tag, OutlineTag::Kind::Resources);
        QCOMPARE(form_->Tags().at(11).ItemId, 2);
    }

    void secondOpenRebuildsTheOutlineAndClearsOldTags() {
        const TempSave first(TwoPlayerSave(FileKind::Regular), "FIRST.GM1");
        OpenThroughMenu(*form_, QString::fromStdString(first.Path()));
        // The empty heading means that the line sits directly below the player, as Resources does.
        // The editor is opened once so that the first save's tags have been in use before the
        // second save replaces them.
        OpenEditorFor(*Outline(), 1, QString(), QStringLiteral("Resources"));
        QTRY_VERIFY(Visible(QStringLiteral("HResForm")));
        Child<QWidget>(TopLevel(QStringLiteral("HResForm")), QStringLiteral("CancelButtonR"))->setFocus();
        QTest::mouseClick(Child<QWidget>(TopLevel(QStringLiteral("HResForm")), QStringLiteral("CancelButtonR")),
                          Qt::LeftButton);
        // The main window is hidden while an editor is open, so the second open has to wait until
        // Cancel has brought it back.
        QTRY_VERIFY(form_->isVisible());

        // The second save has one player without heroes: line 2 is now "Castles", where the
        // first save had a hero line.
        SaveBuilder builder(FileKind::Regular, SaveBuilder::kDefaultSize, 99);
        builder.Player("Cyd");
        const TempSave second(builder.Bytes(), "SECOND.GM1");
        OpenThroughMenu(*form_, QString::fromStdString(second.Path()));

        QCOMPARE(Status()->Text(StatusPanel::File), QStringLiteral("Current File: SECOND"));
        QCOMPARE(state_->Game.Path(), second.Path());
        QCOMPARE(OutlineLines(*Outline()), (QStringList{"1:Player  1 - Cyd", "2:Heroes", "2:Castles", "2:Resources"}));
        // There is one tag for each outline line. The first save gave 12 and this one gives 4;
        // tags that were added without clearing the old ones would number 16.
        QCOMPARE(form_->Tags().size(), std::size_t{4});
        QCOMPARE(form_->Tags().at(2).Tag, OutlineTag::Kind::None);

        ExpandLine(*Outline(), Outline()->topLevelItem(0));
        DoubleClickLine(*Outline(), OutlineLine(*Outline(), 2));
        // Something that must not happen cannot be waited for, and QTRY_VERIFY would pass at once.
        // The events run for a fixed time instead, so that an editor opened by mistake could show
        // itself before the checks.
        QTest::qWait(50);
        QVERIFY(form_->isVisible());
        QVERIFY(!Visible(QStringLiteral("HResForm")));
    }

    // A good file is opened first, so that the final checks prove that the failed open also
    // dropped the earlier file and its outline.
    void failedOpenNamesTheFileAndLeavesNoFileOpen() {
        const TempSave save(TwoPlayerSave(FileKind::Regular), "GOOD.GM1");
        OpenThroughMenu(*form_, QString::fromStdString(save.Path()));
        QVERIFY(state_->Game.IsOpen());

        const QString missing =
            QFileInfo(QString::fromStdString(save.Path())).absolutePath() + QStringLiteral("/ABSENT.GM1");
        // The catcher has to be in place before the open that raises the message.
        MessageCatcher messages;
        OpenThroughMenu(*form_, missing);
        QTRY_COMPARE(messages.Messages().size(), 1);
        // Named as the system writes paths.
        QVERIFY2(messages.Messages().constFirst().contains(QDir::toNativeSeparators(missing)),
                 qPrintable(messages.Messages().constFirst()));
        // The system's own reason.
#ifdef Q_OS_WIN
        QVERIFY(messages.Messages().constFirst().contains(QStringLiteral("File not found.")));
#else
        QVERIFY(messages.Messages().constFirst().contains(QStringLiteral("No such file or directory")));
#endif
        QCOMPARE(messages.Captions().constFirst(), QStringLiteral("Oskelin"));
        QVERIFY(messages.AllPlain());
        ExpectNoFileState();
    }

    // Unlike a failed open, a cancelled one changes nothing: file, panel text and both player
    // lines stay.
    void cancelledOpenKeepsTheOpenFile() {
        const TempSave save(TwoPlayerSave(FileKind::Regular), "KEEP.GM1");
        OpenThroughMenu(*form_, QString::fromStdString(save.Path()));
        OpenThroughMenu(*form_, QString());  // the user cancels the dialog
        QVERIFY(state_->Game.IsOpen());
        QCOMPARE(Status()->Text(StatusPanel::File), QStringLiteral("Current File: KEEP"));
        QCOMPARE(Outline()->topLevelItemCount(), 2);
    }

    void closeFromTheMenuEmptiesEverything() {
        const TempSave save(TwoPlayerSave(FileKind::Regular), "SAVE1.GM1");
        OpenThroughMenu(*form_, QString::fromStdString(save.Path()));
        // Triggering a disabled action does nothing in Qt, so this works only because the open
        // before it enabled Close.
        Action("MenuFileClose")->trigger();
        ExpectNoFileState();
    }

    void exitClosesTheFileAndTheWindow_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("menu Exit") << "MenuFileExit";
        QTest::newRow("toolbar Exit Program") << "MainToolbarButton(7)";
        QTest::newRow("close box") << QString();
    }
    void exitClosesTheFileAndTheWindow() {
        QFETCH(QString, command);
        const TempSave save(TwoPlayerSave(FileKind::Regular), "SAVE1.GM1");
        OpenThroughMenu(*form_, QString::fromStdString(save.Path()));
        if (command.isEmpty()) {
            // The empty command stands for the window's close box, which has no action to trigger;
            // close() sends the same close event.
            form_->close();
        } else {
            Action(command.toLatin1().constData())->trigger();
        }
        QVERIFY(!state_->Game.IsOpen());
        QVERIFY(!form_->isVisible());
        // TwoPlayerSave builds the same bytes on every call, so a second call gives the expected
        // content without keeping a copy.
        QCOMPARE(save.Read(), TwoPlayerSave(FileKind::Regular));  // nothing written
    }

    void headingsOpenNothingAndOpeningALineSelectsIt() {
        const TempSave save(TwoPlayerSave(FileKind::Regular), "SAVE1.GM1");
        OpenThroughMenu(*form_, QString::fromStdString(save.Path()));
        QTreeWidget* outline = Outline();
        QTreeWidgetItem* player2 = outline->topLevelItem(1);
        outline->setCurrentItem(outline->topLevelItem(0));
        // Opening a line with its plus sign makes it the selected line.
        const QRect row = outline->visualItemRect(player2);
        // The rectangle of an item starts to the right of its indentation, so 8 pixels left of it
        // lies the plus sign. The position is relative to the viewport, which is why the click
        // goes there and not to the tree itself.
        QTest::mouseClick(outline->viewport(), Qt::LeftButton, {}, QPoint(row.left() - 8, row.center().y()));
        QTRY_VERIFY(player2->isExpanded());
        QCOMPARE(outline->currentItem(), player2);

        for (const int index : {8, 9, 10}) {  // player line, "Heroes", "Castles"
            DoubleClickLine(*outline, OutlineLine(*outline, index));
            QTest::qWait(20);
            QVERIFY2(form_->isVisible(), qPrintable(QString::number(index)));
        }
        QCOMPARE(save.Read(), TwoPlayerSave(FileKind::Regular));
    }

    void enterOnTheSelectedLineOpensItsEditor() {
        const TempSave save(TwoPlayerSave(FileKind::Regular), "SAVE1.GM1");
        OpenThroughMenu(*form_, QString::fromStdString(save.Path()));
        QTreeWidget* outline = Outline();
        ExpandLine(*outline, outline->topLevelItem(1));
        outline->setFocus();
        QTest::keyClick(outline, Qt::Key_End);
        QCOMPARE(OutlineLineIndex(outline->currentItem()), 11);
        QTest::keyClick(outline, Qt::Key_Return);
        QTRY_VERIFY(Visible(QStringLiteral("HResForm")));
        QVERIFY(!form_->isVisible());
        QCOMPARE(HandedOver(QStringLiteral("HResForm")).PlayerNumber, 2);
    }

    void eachTaggedLineOpensItsEditorWithTheHandOver_data() {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("cancel");
        // The hero and castle are named without the class that the outline adds, as in "Ambrose -
        // Barbarian". The last column is the object name of the button that leaves that editor.
        QTest::newRow("hero") << "Heroes"
                              << "Ambrose"
                              << "HeroTabForm"
                              << "CancelHeroTabButton";
        QTest::newRow("castle") << "Castles"
                                << "Castle9"
                                << "CastleEditForm"
                                << "CancelButtonT";
        QTest::newRow("resources") << QString() << "Resources"
                                   << "HResForm"
                                   << "CancelButtonR";
    }
    void eachTaggedLineOpensItsEditorWithTheHandOver() {
        QFETCH(QString, heading);
        QFETCH(QString, line);
        QFETCH(QString, editor);
        QFETCH(QString, cancel);
        const TempSave save(TwoPlayerSave(FileKind::Campaign), "SAVE1.GMC");
        OpenThroughMenu(*form_, QString::fromStdString(save.Path()));
        OpenEditorFor(*Outline(), 1, heading, line);
        QTRY_VERIFY(Visible(editor));
        QVERIFY(!form_->isVisible());
        const EditTarget& target = HandedOver(editor);
        QCOMPARE(target.PlayerNumber, 1);
        // The editor is handed the player's name for its status bar.
        QCOMPARE(Child<StatusPanels>(TopLevel(editor), QStringLiteral("StatusBar1"))->Text(StatusPanel::Player),
                 QStringLiteral("Current Player: Ann"));
        if (editor == QLatin1String("HeroTabForm")) {
            QCOMPARE(target.ItemName, std::string("Ambrose"));
            // Hero 5's record in a campaign save starts at 2285 + 236 * 5 = 3465. The sum is
            // written out instead of calling HeroRecordOffset, so a mistake in that function would
            // show here.
            QCOMPARE(target.RecordOffset, FileOffset{2285 + 236 * 5});
        } else if (editor == QLatin1String("CastleEditForm")) {
            QCOMPARE(target.ItemName, std::string("Castle9"));
            // The same sum for castle 9: 15072 + 100 * 9 = 15972.
            QCOMPARE(target.RecordOffset, FileOffset{15072 + 100 * 9});
        } else {
            // Resources belong to the player and not to a hero or castle, so there is no item name
            // to hand over.
            QCOMPARE(target.ItemName, std::string());
        }
        QTest::mouseClick(Child<QWidget>(TopLevel(editor), cancel), Qt::LeftButton);
        QTRY_VERIFY(form_->isVisible());
        QVERIFY(!Visible(editor));
        // Returning neither rebuilds nor reselects the outline.
        QVERIFY(Outline()->currentItem() != nullptr);
        QVERIFY(Outline()->topLevelItem(0)->isExpanded());
        QCOMPARE(save.Read(), TwoPlayerSave(FileKind::Campaign));
    }

    void helpOpensBesideTheMainWindow() {
        Action("MenuHelp")->trigger();
        auto* help = qobject_cast<QTextBrowser*>(TopLevel(QStringLiteral("HelpWindow")));
        QVERIFY(help != nullptr);
        QVERIFY(help->isVisible());
        QVERIFY(form_->isVisible());
        // Help must not be modal, or it would block the main window beside it.
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(help->toPlainText().contains(QStringLiteral("backup copy")));
        // The demo saves' folder as the install prefix makes it, not a fixed one.
        QVERIFY2(help->toPlainText().contains(QStringLiteral("(in " OSKELIN_DEMO_INSTALL_FULL_DIR " once installed)")),
                 qPrintable(help->toPlainText()));
        help->close();
        // The pointer from before the close is used again, so closing may only hide the help
        // window, and the toolbar button must show that same object.
        Action("MainToolbarButton(5)")->trigger();
        QVERIFY(help->isVisible());
    }
};

}  // namespace oskelin::testing

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included here,
// after the class.
QTEST_MAIN(oskelin::testing::MainWindowTest)
#include "main_window_test.moc"
