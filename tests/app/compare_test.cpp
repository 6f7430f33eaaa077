// SPDX-License-Identifier: GPL-3.0-or-later
// Tools > Compare With through the real windows: the open save compared with another on disk, the
// differences in the compare window's tree with both values, and neither file touched.

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>

#include "app/main_window.h"
#include "app/one_player_save.h"
#include "format/hero_record.h"
#include "format/kingdom_resources.h"
#include "support/app_driver.h"
#include "support/gui_driver.h"
#include "support/main_window_harness.h"
#include "support/save_builder.h"
#include "support/window_checks.h"
#include "ui/file_dialog.h"

namespace oskelin::testing {
namespace {

// The save the game left after a turn: more lumber for Ann, a higher attack for Lord Kilburn.
std::vector<std::uint8_t> AfterATurn() {
    std::vector<std::uint8_t> bytes = AnnKnightSave();
    // The offsets come from the format code for player 1 and hero 0, the records the tree later
    // shows as "Player 1 - Ann" and "Lord Kilburn".
    const auto lumber = static_cast<std::size_t>(ResourceBlockOffset(1, FileKind::Regular) + resource_layout::kLumber);
    // The amount is stored low byte first: 0x09 + 0x03 * 256 = 777. Bytes above these two keep
    // what AnnKnightSave() put there, so the whole number reads 777 only because the old value,
    // 10, leaves them zero.
    bytes[lumber] = 0x09;  // 777
    bytes[lumber + 1] = 0x03;
    bytes[static_cast<std::size_t>(HeroRecordOffset(0, FileKind::Regular) + hero_layout::kAttack)] = 42;
    return bytes;
}

// A file's bytes and modification time, to tell that nothing wrote to it.
struct FileState {
    std::vector<std::uint8_t> Bytes;
    // The time catches a rewrite that leaves the same bytes, which comparing the contents alone
    // would miss.
    std::filesystem::file_time_type Time;
    bool operator==(const FileState&) const = default;
};
// Reading a file leaves its modification time alone, so taking a state does not disturb the next
// one.
FileState StateOf(const TempSave& save) { return {save.Read(), std::filesystem::last_write_time(save.FilePath())}; }

}  // namespace

// Qt Test runs init() and cleanup() around each private slot, so every test starts with a main
// window of its own and no save open. The helpers look controls up by object name at each call and
// keep no pointer to a compare window between steps.
class CompareTest : public MainWindowHarness {
    Q_OBJECT

private:
    QAction* CompareAction() { return Child<QAction>(form_.get(), QStringLiteral("MenuToolsCompare")); }
    void Open(const TempSave& save) { OpenThroughMenu(*form_, QString::fromStdString(save.Path())); }
    // Tools > Compare With, the dialog answered with the other save's path.
    OpenDialogRequest CompareWith(const TempSave& other) {
        // The seam has to exist before the action is triggered and stay alive until Shown() is
        // read; it goes away when this method returns.
        FileDialogSeam dialog;
        dialog.SetNextFileName(QString::fromStdString(other.Path()));
        // Triggering a disabled action does nothing, so an empty request comes back and a caller
        // that checks the dialog's name fails there.
        if (!CompareAction()->isEnabled()) {
            return {};
        }
        // The handler runs inside trigger(), so by the next line the request is recorded. The
        // compare window stays on screen after the return, which lets the callers examine it; a
        // window run with exec() would hold the test here.
        CompareAction()->trigger();
        // front() on an empty list is undefined, hence the check.
        return dialog.Shown().empty() ? OpenDialogRequest{} : dialog.Shown().front();
    }
    QWidget* CompareWindow() { return TopLevel(QStringLiteral("CompareForm")); }
    QTreeWidget* List() { return Child<QTreeWidget>(CompareWindow(), QStringLiteral("CompareList")); }
    QString Summary() { return Child<QLabel>(CompareWindow(), QStringLiteral("CompareSummary"))->text(); }

private slots:
    void init() { ShowMainWindow(); }
    void cleanup() { CloseMainWindow(); }

    void theToolsMenuSitsBetweenEditAndHelpAndComparesOnlyWhileASaveIsOpen() {
        QStringList titles;
        for (QAction* action : form_->menuBar()->actions()) {
            titles.append(action->text());
        }
        // The whole list is compared, so a moved or added menu fails as well. The parentheses keep
        // the macro from splitting the braced list at its commas.
        QCOMPARE(titles, (QStringList{QStringLiteral("&File"), QStringLiteral("&Edit"), QStringLiteral("&Tools"),
                                      QStringLiteral("Help")}));
        auto* tools = Child<QMenu>(form_.get(), QStringLiteral("MenuTools"));
        QVERIFY(tools->actions().contains(CompareAction()));
        QCOMPARE(CompareAction()->text(), QStringLiteral("Co&mpare With..."));
        QVERIFY(!CompareAction()->isEnabled());
        const TempSave save(AnnKnightSave(), "SAVE1.GM1");
        Open(save);
        QVERIFY(CompareAction()->isEnabled());
        form_->CloseFile();
        QVERIFY(!CompareAction()->isEnabled());
    }

    // The case: the open save compared with a copy the game changed.
    void showsEachChangedFieldWithBothValuesAndWritesNeitherFile() {
        const TempSave save(AnnKnightSave(), "SAVE1.GM1");
        const TempSave turned(AfterATurn(), "SAVE2.GM1");
        Open(save);
        // Both states are taken after the open and before the compare, so a difference found later
        // comes from comparing.
        const FileState openBefore = StateOf(save);
        const FileState otherBefore = StateOf(turned);

        MessageCatcher messages;
        const OpenDialogRequest dialog = CompareWith(turned);
        QCOMPARE(dialog.ObjectName, QStringLiteral("CompareOpenDlog"));
        QCOMPARE(dialog.Title, QStringLiteral("Compare With Saved Game"));
        // value(0) gives an empty string for an empty list, so a dialog without filters fails the
        // comparison and does not crash.
        QCOMPARE(dialog.Filters.value(0), QStringLiteral("Regular (*.GM1)"));
        QVERIFY(Visible(QStringLiteral("CompareForm")));
        QVERIFY(CompareWindow()->isModal());
        QCOMPARE(messages.Messages(), QStringList{});
        // Three bytes were changed, but the count is by value: lumber went from 0A 00 to 09 03,
        // two bytes in one field, and attack is one byte. Both fields are known, so no other bytes
        // are left over.
        QCOMPARE(Summary(), QStringLiteral("Values that differ: 2. Other bytes that differ: 0."));
        // Each line is its depth, then its columns parted by bars: "3:Lumber|10|777" lies under
        // Resources, which lies under the player. Unchanged fields and records have no line.
        QCOMPARE(ReportTreeLines(*List()),
                 (QStringList{QStringLiteral("1:Player 1 - Ann"), QStringLiteral("2:Lord Kilburn"),
                              QStringLiteral("3:Attack Skill|10|42"), QStringLiteral("2:Resources"),
                              QStringLiteral("3:Lumber|10|777")}));
        // Column 1 holds the open save's values and column 2 the other's, the order of 10 and 777
        // above.
        QCOMPARE(List()->headerItem()->text(1), QStringLiteral("Open save SAVE1.GM1"));
        QCOMPARE(List()->headerItem()->text(2), QStringLiteral("Other save SAVE2.GM1"));
        QCOMPARE(StateOf(save), openBefore);
        QCOMPARE(StateOf(turned), otherBefore);

        SaveScreenshot(CompareWindow(), QStringLiteral("CompareForm"));
        QTest::mouseClick(Child<QPushButton>(CompareWindow(), QStringLiteral("CompareClose")), Qt::LeftButton);
        // Closing may need the event loop to run, so the check is repeated until it holds or times
        // out.
        QTRY_VERIFY(!Visible(QStringLiteral("CompareForm")));
        QVERIFY(form_->isVisible());
    }

    void aSaveComparedWithItsCopyIsTheSame() {
        const TempSave save(AnnKnightSave(), "SAVE1.GM1");
        const TempSave copy(AnnKnightSave(), "COPY.GM1");
        Open(save);
        CompareWith(copy);
        QVERIFY(Visible(QStringLiteral("CompareForm")));
        QCOMPARE(Summary(), QStringLiteral("The saves are the same."));
        // Not even a player's line is made when nothing under it differs.
        QCOMPARE(List()->topLevelItemCount(), 0);
    }

    void aCampaignSaveIsNotComparedWithARegularOne() {
        const TempSave save(AnnKnightSave(), "SAVE1.GM1");
        // The bytes are those of the regular save; only the .GMC ending makes this a campaign
        // save, so the refusal rests on the file's name.
        const TempSave campaign(AnnKnightSave(), "SAVE1.GMC");
        Open(save);
        const FileState before = StateOf(campaign);
        MessageCatcher messages;
        CompareWith(campaign);
        QCOMPARE(messages.Messages(), QStringList{QStringLiteral(
                                          "SAVE1.GM1 is a regular save and SAVE1.GMC a campaign save. A regular and a "
                                          "campaign save are not compared: their records lie at other places.")});
        QVERIFY(messages.AllPlain());
        QVERIFY(!Visible(QStringLiteral("CompareForm")));
        QCOMPARE(StateOf(campaign), before);
    }

    void aFileThatCannotBeReadIsToldAndNothingShown() {
        const TempSave save(AnnKnightSave(), "SAVE1.GM1");
        Open(save);
        // The folder exists and only the file is absent. CompareWith() takes a TempSave, a file
        // that is there, so this test answers the dialog itself.
        const std::filesystem::path missing = save.FilePath().parent_path() / "MISSING.GM1";
        MessageCatcher messages;
        FileDialogSeam dialog;
        dialog.SetNextFileName(QString::fromStdString(missing.string()));
        CompareAction()->trigger();
        // A failed QCOMPARE leaves the test, so front() below is not reached with an empty list.
        QCOMPARE(messages.Messages().size(), 1);
        QVERIFY2(messages.Messages().front().contains(QStringLiteral("MISSING.GM1")),
                 qPrintable(messages.Messages().front()));
        QVERIFY(!Visible(QStringLiteral("CompareForm")));
    }

    // Run at the usual scale and, by a test of its own, at twice it.
    void theCompareWindowIsReachedByKeyboardAndShowsEveryTextWhole() {
        const TempSave save(AnnKnightSave(), "SAVE1.GM1");
        std::vector<std::uint8_t> bytes = AfterATurn();
        bytes.resize(bytes.size() + 123456, 0);  // the longest summary: the sizes differ too
        const TempSave turned(bytes, "SAVE2.GM1");
        Open(save);
        CompareWith(turned);
        QVERIFY(Visible(QStringLiteral("CompareForm")));
        QVERIFY(Summary().contains(QStringLiteral("sizes differ")));
        // Open waits for a record's line; the player's line is selected.
        QCOMPARE(TabOrderFrom(List(), 3), (QStringList{QStringLiteral("CompareList"), QStringLiteral("CompareTake"),
                                                       QStringLiteral("CompareClose"), QStringLiteral("CompareList")}));
        // The pair is the object name and the name a screen reader is given, which is the label's
        // text without its ampersand and colon.
        QVERIFY(FocusableControlNames(CompareWindow())
                    .contains(
                        qMakePair(QStringLiteral("CompareList"), QStringLiteral("Differences, by player and record"))));
        const QStringList unnamed = UnnamedControls(CompareWindow());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("; "))));
        const QStringList cut = CutOffTexts(CompareWindow());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
        SaveScreenshot(CompareWindow(), QStringLiteral("CompareFormSizesDiffer"));
        // The label above the tree gives it its access key, Alt+D; Escape closes the window.
        auto* label = Child<QLabel>(CompareWindow(), QStringLiteral("Label1"));
        // The cast gives both sides the one type QCOMPARE needs, as buddy() returns a QWidget
        // pointer.
        QCOMPARE(label->buddy(), static_cast<QWidget*>(List()));
        QCOMPARE(label->text(), QStringLiteral("&Differences, by player and record:"));
        QTest::keyClick(CompareWindow(), Qt::Key_Escape);
        QTRY_VERIFY(!Visible(QStringLiteral("CompareForm")));
    }
};

}  // namespace oskelin::testing

QTEST_MAIN(oskelin::testing::CompareTest)
#include "compare_test.moc"
