// SPDX-License-Identifier: GPL-3.0-or-later
// Undo, Redo and the history of Updates through the real windows on a save on disk: the user
// opens the save, updates through the editors and takes the Updates back and does them again from
// the Edit menu, and the file's bytes are compared with what they were.

#include <QAbstractButton>
#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/main_window.h"
#include "app/one_player_save.h"
#include "app/program_state.h"
#include "format/castle_record.h"
#include "format/kingdom_resources.h"
#include "support/app_driver.h"
#include "support/file_access_doubles.h"
#include "support/gui_driver.h"
#include "support/main_window_harness.h"
#include "support/save_builder.h"
#include "support/window_checks.h"

namespace oskelin::testing {
namespace {

const QString kArrow = QStringLiteral(" \u2192 ");

// An Update through one editor: where its line is, what to change and how the journal names it.
struct EditorUpdate {
    QString Heading;  // empty for the resources, which lie directly under the player
    QString Line;
    QString Editor;
    QString Update;
    QString What;
    std::function<void(QWidget* editor)> Change;
    QString Changed;  // the history's text for the change
};

EditorUpdate ResourcesUpdate() {
    return {QString(),
            QStringLiteral("Resources"),
            QStringLiteral("HResForm"),
            QStringLiteral("UpdateButtonR"),
            QStringLiteral("Resources of Player 1 - Ann"),
            [](QWidget* editor) { TypeAsUser(editor, QStringLiteral("GoldText"), QStringLiteral("9999")); },
            QStringLiteral("Gold: 5000") + kArrow + QStringLiteral("9999")};
}
EditorUpdate CastleUpdate() {
    return {QStringLiteral("Castles"),
            QStringLiteral("Castle0"),
            QStringLiteral("CastleEditForm"),
            QStringLiteral("UpdateButtonT"),
            QStringLiteral("Castle0 - Knight"),
            [](QWidget* editor) {
                QTest::mouseClick(Child<QAbstractButton>(editor, QStringLiteral("CastleType(4)")), Qt::LeftButton);
            },
            QStringLiteral("Castle type: Knight") + kArrow + QStringLiteral("Wizard")};
}
EditorUpdate HeroUpdate() {
    return {QStringLiteral("Heroes"),
            QStringLiteral("Lord Kilburn"),
            QStringLiteral("HeroTabForm"),
            QStringLiteral("UpdateHeroTabButton"),
            QStringLiteral("Lord Kilburn - Knight"),
            [](QWidget* editor) { TypeAsUser(editor, QStringLiteral("Text(0)"), QStringLiteral("42")); },
            QStringLiteral("Attack Skill: 10") + kArrow + QStringLiteral("42")};
}
EditorUpdate UpdateFor(const QString& editor) {
    return editor == QLatin1String("HResForm")         ? ResourcesUpdate()
           : editor == QLatin1String("CastleEditForm") ? CastleUpdate()
                                                       : HeroUpdate();
}

// Writes a byte into the file on disk as another program does, behind the program's back; the
// file's time moves on by an hour, so that the change shows however coarse the clock.
void WriteBehindTheProgram(const TempSave& save, FileOffset offset, std::uint8_t byte) {
    {
        std::fstream file(save.FilePath(), std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(offset);
        file.put(static_cast<char>(byte));
    }
    std::filesystem::last_write_time(save.FilePath(),
                                     std::filesystem::last_write_time(save.FilePath()) + std::chrono::hours(1));
}

}  // namespace

class UndoHistoryTest : public MainWindowHarness {
    Q_OBJECT

private:
    QAction* Action(const char* name) { return Child<QAction>(form_.get(), QString::fromLatin1(name)); }
    void Open(const TempSave& save) { OpenThroughMenu(*form_, QString::fromStdString(save.Path())); }
    // Opens the editor's line, makes the change and presses Update; back at the main window.
    void UpdateThrough(const EditorUpdate& u) {
        OpenEditorFor(*Outline(), 1, u.Heading, u.Line);
        QTRY_VERIFY(Visible(u.Editor));
        u.Change(TopLevel(u.Editor));
        QTest::mouseClick(Child<QAbstractButton>(TopLevel(u.Editor), u.Update), Qt::LeftButton);
        QTRY_VERIFY(form_->isVisible());
        QVERIFY(!Visible(u.Editor));
    }
    // The Edit menu says what Undo and Redo would do, and can be used only when they would.
    void ExpectEditMenu(const QString& undo, const QString& redo) {
        QCOMPARE(Action("MenuEditUndo")->text(), undo.isEmpty() ? QStringLiteral("&Undo") : "&Undo " + undo);
        QCOMPARE(Action("MenuEditUndo")->isEnabled(), !undo.isEmpty());
        QCOMPARE(Action("MenuEditRedo")->text(), redo.isEmpty() ? QStringLiteral("&Redo") : "&Redo " + redo);
        QCOMPARE(Action("MenuEditRedo")->isEnabled(), !redo.isEmpty());
    }
    // Presses a shortcut on the main window as a user does.
    void Press(const QKeySequence& keys) {
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QTest::keySequence(form_.get(), keys);
    }
    QStringList HistoryLines() {
        Action("MenuEditHistory")->trigger();
        // The window shows at once: it is modal, but does not hold up the caller.
        if (!Visible(QStringLiteral("HistoryForm"))) {
            return {QStringLiteral("no history window")};
        }
        QWidget* history = TopLevel(QStringLiteral("HistoryForm"));
        auto* list = Child<QListWidget>(history, QStringLiteral("HistoryList"));
        QStringList lines;
        for (int i = 0; i < list->count(); ++i) {
            lines.append(list->item(i)->text());
        }
        return lines;
    }

private slots:
    void init() { ShowMainWindow(Disk::FailingWhenTold); }
    void cleanup() { CloseMainWindow(); }

    void theEditMenuSitsBetweenFileAndHelp() {
        QStringList titles;
        for (QAction* action : form_->menuBar()->actions()) {
            titles.append(action->text());
        }
        QCOMPARE(titles, (QStringList{QStringLiteral("&File"), QStringLiteral("&Edit"), QStringLiteral("&Tools"),
                                      QStringLiteral("Help")}));
        auto* edit = Child<QMenu>(form_.get(), QStringLiteral("MenuEditMain"));
        QCOMPARE(edit->title(), QStringLiteral("&Edit"));
        const QList<QAction*> items = edit->actions();
        QCOMPARE(items.size(), 9);
        QCOMPARE(items[0], Action("MenuEditUndo"));
        QCOMPARE(items[1], Action("MenuEditRedo"));
        QVERIFY(items[2]->isSeparator());
        QCOMPARE(items[3], Action("MenuEditCopy"));
        QCOMPARE(items[3]->text(), QStringLiteral("&Copy"));
        QCOMPARE(items[3]->shortcuts(), QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+C"))});
        QCOMPARE(items[4], Action("MenuEditPaste"));
        QCOMPARE(Action("MenuEditPaste")->shortcuts(), QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+V"))});
        QVERIFY(items[5]->isSeparator());
        QCOMPARE(items[6], Action("MenuEditHistory"));
        QCOMPARE(items[6]->text(), QStringLiteral("&History..."));
        QVERIFY(items[7]->isSeparator());
        QCOMPARE(items[8], Action("MenuEditFind"));
        QCOMPARE(items[8]->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));
        QCOMPARE(Action("MenuEditUndo")->shortcuts(), QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Z"))});
        QCOMPARE(Action("MenuEditRedo")->shortcuts(),
                 (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Y")),
                                      QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));
        ExpectEditMenu({}, {});
    }

    // An Update in each editor and its Undo leave the file byte for byte as before, Redo as after,
    // from the shortcuts; neither moves the outline's lines or its selection.
    void anUpdateInEachEditorIsUndoneAndRedoneByteForByte_data() {
        QTest::addColumn<QString>("editor");
        QTest::newRow("resources") << "HResForm";
        QTest::newRow("castle") << "CastleEditForm";
        QTest::newRow("hero") << "HeroTabForm";
    }
    void anUpdateInEachEditorIsUndoneAndRedoneByteForByte() {
        QFETCH(QString, editor);
        const EditorUpdate u = UpdateFor(editor);
        const TempSave save(AnnKnightSave(), "SAVE1.GM1");
        Open(save);
        UpdateThrough(u);
        const std::vector<std::uint8_t> after = save.Read();
        QVERIFY(after != AnnKnightSave());
        ExpectEditMenu(u.What, {});
        const QStringList lines = OutlineLines(*Outline());
        QTreeWidgetItem* selected = Outline()->currentItem();

        MessageCatcher messages;
        Press(QKeySequence(QStringLiteral("Ctrl+Z")));
        QCOMPARE(save.Read(), AnnKnightSave());
        ExpectEditMenu({}, u.What);
        Press(QKeySequence(QStringLiteral("Ctrl+Y")));
        QCOMPARE(save.Read(), after);
        ExpectEditMenu(u.What, {});
        Press(QKeySequence(QStringLiteral("Ctrl+Z")));
        Press(QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
        QCOMPARE(save.Read(), after);
        QCOMPARE(messages.Messages(), QStringList{});
        QCOMPARE(OutlineLines(*Outline()), lines);
        QCOMPARE(Outline()->currentItem(), selected);

        // Undo's own writes are no change on disk: the next line opens without reading the save again.
        Action("MenuEditUndo")->trigger();
        OpenEditorFor(*Outline(), 1, u.Heading, u.Line);
        QTRY_VERIFY(Visible(u.Editor));
        QCOMPARE(messages.Messages(), QStringList{});
    }

    void threeUpdatesInThreeEditorsAreUndoneNewestFirstAndRedoneInOrder() {
        const TempSave save(AnnKnightSave(), "SAVE1.GM1");
        Open(save);
        const std::vector<EditorUpdate> updates = {ResourcesUpdate(), CastleUpdate(), HeroUpdate()};
        std::vector<std::vector<std::uint8_t>> states = {save.Read()};
        for (const EditorUpdate& u : updates) {
            UpdateThrough(u);
            states.push_back(save.Read());
        }
        for (int i = 2; i >= 0; --i) {
            ExpectEditMenu(updates[static_cast<std::size_t>(i)].What,
                           i == 2 ? QString() : updates[static_cast<std::size_t>(i) + 1].What);
            Action("MenuEditUndo")->trigger();
            QCOMPARE(save.Read(), states[static_cast<std::size_t>(i)]);
        }
        ExpectEditMenu({}, updates[0].What);
        for (std::size_t i = 0; i < 3; ++i) {
            Action("MenuEditRedo")->trigger();
            QCOMPARE(save.Read(), states[i + 1]);
        }
        ExpectEditMenu(updates[2].What, {});

        // A new Update after an Undo leaves nothing to do again.
        Action("MenuEditUndo")->trigger();
        UpdateThrough(ResourcesUpdate());
        ExpectEditMenu(ResourcesUpdate().What, {});
    }

    // Another program writes over a byte of the Update: Undo asks with the editors' buttons; Cancel
    // writes nothing, Write Anyway writes the Update's bytes back over it.
    void aChangeByAnotherProgramBeforeUndoBringsTheQuestion() {
        const TempSave save(AnnKnightSave(), "SAVE1.GM1");
        Open(save);
        UpdateThrough(ResourcesUpdate());
        const FileOffset gold = ResourceBlockOffset(1, FileKind::Regular) + resource_layout::kGold;
        WriteBehindTheProgram(save, gold, 0x77);
        const std::vector<std::uint8_t> changed = save.Read();
        {
            MessageCatcher messages;
            messages.QueueAnswer(QStringLiteral("Cancel"));
            Action("MenuEditUndo")->trigger();
            QCOMPARE(messages.Messages().size(), 1);
            QVERIFY(messages.Messages().constFirst().contains(QString::fromStdString(save.Path())));
            QCOMPARE(messages.Shown().at(0).Buttons,
                     (QStringList{QStringLiteral("Write Anyway"), QStringLiteral("Cancel")}));
            QCOMPARE(save.Read(), changed);
            ExpectEditMenu(ResourcesUpdate().What, {});
        }
        MessageCatcher messages;
        messages.QueueAnswer(QStringLiteral("Write Anyway"));
        Action("MenuEditUndo")->trigger();
        QCOMPARE(messages.Messages().size(), 1);
        QCOMPARE(save.Read(), AnnKnightSave());
        ExpectEditMenu({}, ResourcesUpdate().What);
    }

    // Undo checks, as an Update does, that the path still names the open file: a copy renamed over
    // it is followed and written with no question, and a save that was removed is not written,
    // nor made again.
    void anUndoFollowsASaveRenamedOverItAndWritesNothingIntoARemovedOne_data() {
        QTest::addColumn<bool>("removed");
        QTest::newRow("a copy renamed over the save") << false;
        QTest::newRow("the save removed") << true;
    }
    void anUndoFollowsASaveRenamedOverItAndWritesNothingIntoARemovedOne() {
        QFETCH(bool, removed);
        const TempSave save(AnnKnightSave(), "SAVE1.GM1");
        Open(save);
        UpdateThrough(ResourcesUpdate());
        const std::vector<std::uint8_t> updated = save.Read();
        const std::filesystem::path copy = save.FilePath().parent_path() / "COPY.GM1";
        std::filesystem::copy_file(save.FilePath(), copy);
        if (!(removed ? RemoveOpenFile(save.FilePath()) : RenameOverOpenFile(copy, save.FilePath()))) {
            QSKIP(kOpenFileKept);
        }
        MessageCatcher messages;
        Action("MenuEditUndo")->trigger();
        if (removed) {
            QCOMPARE(messages.Messages().size(), 1);
            QVERIFY(messages.Messages().constFirst().contains(QStringLiteral("is no longer there")));
            QVERIFY(!std::filesystem::exists(save.FilePath()));
            ExpectEditMenu(ResourcesUpdate().What, {});
            std::filesystem::remove(copy);
        } else {
            QCOMPARE(messages.Messages().size(), 0);
            QCOMPARE(save.Read(), AnnKnightSave());
            ExpectEditMenu({}, ResourcesUpdate().What);
        }
        QVERIFY(updated != AnnKnightSave());
    }

    // A failing disk during an Undo gets an Update's messages; the journal stays true to the file,
    // so that the Undo, tried again on a mended disk, leaves the file as before the Update.
    void aFailingDiskDuringAnUndoGivesTheUpdatesMessages_data() {
        QTest::addColumn<int>("failing");  // the n-th write of the Undo
        QTest::addColumn<bool>("partly");
        QTest::newRow("the first write") << 1 << false;
        QTest::newRow("the fourth write") << 4 << true;
    }
    void aFailingDiskDuringAnUndoGivesTheUpdatesMessages() {
        QFETCH(int, failing);
        QFETCH(bool, partly);
        const TempSave save(AnnKnightSave(), "SAVE1.GM1");
        Open(save);
        UpdateThrough(ResourcesUpdate());
        const std::vector<std::uint8_t> after = save.Read();
        {
            MessageCatcher messages;
            disk_->FailCall(FileCall::Write, static_cast<std::uint64_t>(failing), ENOSPC);
            Action("MenuEditUndo")->trigger();
            QCOMPARE(messages.Messages().size(), 1);
            const QString said = messages.Messages().constFirst();
            QVERIFY2(said.contains(QString::fromStdString(save.Path())), qPrintable(said));
            QVERIFY2(said.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))), qPrintable(said));
            QVERIFY2(said.endsWith(partly ? QStringLiteral("The Update was only partly written: some of its values "
                                                           "are in the file and the others are not.")
                                          : QStringLiteral("Nothing was written.")),
                     qPrintable(said));
        }
        QCOMPARE(save.Read() != after, partly);
        ExpectEditMenu(ResourcesUpdate().What, partly ? ResourcesUpdate().What : QString());

        disk_->Heal();
        MessageCatcher messages;
        Action("MenuEditUndo")->trigger();
        QCOMPARE(messages.Messages(), QStringList{});
        QCOMPARE(save.Read(), AnnKnightSave());
    }

    // One line per Update, oldest first, naming every field it changed; Undone ones are marked.
    void theHistoryNamesTheChangedFieldsOfEveryEditor() {
        const TempSave save(AnnKnightSave(), "SAVE1.GM1");
        Open(save);
        const std::vector<EditorUpdate> updates = {ResourcesUpdate(), CastleUpdate(), HeroUpdate()};
        for (const EditorUpdate& u : updates) {
            UpdateThrough(u);
        }
        Action("MenuEditUndo")->trigger();
        const QStringList lines = HistoryLines();
        QCOMPARE(lines.size(), 3);
        const QRegularExpression time(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d  "));
        for (int i = 0; i < 3; ++i) {
            const EditorUpdate& u = updates[static_cast<std::size_t>(i)];
            QVERIFY2(lines[i].contains(time), qPrintable(lines[i]));
            const QString marked = i == 2 ? QStringLiteral(" (undone)") : QString();
            QVERIFY2(lines[i].mid(10).startsWith(u.What + marked + QStringLiteral(": ")), qPrintable(lines[i]));
            QVERIFY2(lines[i].contains(u.Changed), qPrintable(lines[i]));
        }
        // The hero's knowledge and spell points were written as they were: no change to show.
        QVERIFY2(lines[2].endsWith(HeroUpdate().Changed), qPrintable(lines[2]));

        // A modal window over the main window, reached and read like the others from the keyboard.
        QWidget* history = TopLevel(QStringLiteral("HistoryForm"));
        SaveScreenshot(history, QStringLiteral("HistoryForm"));
        QVERIFY(history->isModal());
        QCOMPARE(history->parentWidget(), form_.get());
        QCOMPARE(history->focusWidget(), Child<QListWidget>(history, QStringLiteral("HistoryList")));
        QCOMPARE(TabOrderFrom(Child<QListWidget>(history, QStringLiteral("HistoryList")), 2),
                 (QStringList{QStringLiteral("HistoryList"), QStringLiteral("CloseButtonH"),
                              QStringLiteral("HistoryList")}));
        QCOMPARE(UnnamedControls(history), QStringList{});
        QCOMPARE(CutOffTexts(history), QStringList{});
        QTest::mouseClick(Child<QAbstractButton>(history, QStringLiteral("CloseButtonH")), Qt::LeftButton);
        QTRY_VERIFY(!Visible(QStringLiteral("HistoryForm")));
    }

    // The journal belongs to the open file: Close, Open and reading the save again after a change
    // on disk empty it, and a read-only save has none.
    // The castle editor shows a garrison slot's negative count beside its creature and writes back
    // what is typed; the history shows the count the same way, both before and after.
    void theHistoryShowsANegativeGarrisonCountAsTheCastleEditorDoes() {
        std::vector<std::uint8_t> bytes = AnnKnightSave();
        const auto count = static_cast<std::size_t>(CastleRecordOffset(0, kKind) + castle_layout::kGarrisonCounts);
        bytes[count] = 0xFB;  // -5
        bytes[count + 1] = 0xFF;
        const TempSave save(bytes, "SAVE1.GM1");
        Open(save);
        OpenEditorFor(*Outline(), 1, QStringLiteral("Castles"), QStringLiteral("Castle0"));
        QTRY_VERIFY(Visible(QStringLiteral("CastleEditForm")));
        QWidget* editor = TopLevel(QStringLiteral("CastleEditForm"));
        TypeAsUser(editor, QStringLiteral("SlotAmt(0)"), QStringLiteral("-7"));
        QTest::mouseClick(Child<QAbstractButton>(editor, QStringLiteral("UpdateButtonT")), Qt::LeftButton);
        QTRY_VERIFY(form_->isVisible());

        std::vector<std::uint8_t> expected = bytes;
        expected[count] = 0xF9;  // -7
        QVERIFY(save.Read() == expected);
        const QStringList lines = HistoryLines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(
            lines[0].endsWith(QStringLiteral(": Garrison slot 1: Archer -5") + kArrow + QStringLiteral("Archer -7")),
            qPrintable(lines[0]));
        TopLevel(QStringLiteral("HistoryForm"))->close();
    }

    // The outline names what the file holds after the program's own writes: a castle's new type
    // shows on its line after the Update, the old one after Undo, the new one again after Redo.
    // Only that line's text changes; the lines, their expansions and the selection stay, and the
    // file differs only at the castle's type byte.
    void theCastlesLineNamesTheTypeTheFileHoldsAfterUpdateUndoAndRedo() {
        const TempSave save(AnnKnightSave(), "SAVE1.GM1");
        Open(save);
        // Every line opened, so that a rebuilt outline would show in the expansions.
        for (QTreeWidgetItem* line :
             Outline()->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive)) {
            line->setExpanded(true);
        }
        const FileOffset type = CastleRecordOffset(0, FileKind::Regular) + castle_layout::kType;
        const auto castleLineReads = [](const QString& castleLine) {
            return QStringList{QStringLiteral("1:Player  1 - Ann"),
                               QStringLiteral("2:Heroes"),
                               QStringLiteral("3:Lord Kilburn - Knight"),
                               QStringLiteral("2:Castles"),
                               "3:" + castleLine,
                               QStringLiteral("2:Resources")};
        };
        QCOMPARE(OutlineLines(*Outline()), castleLineReads(QStringLiteral("Castle0 - Knight")));

        OpenEditorFor(*Outline(), 1, QStringLiteral("Castles"), QStringLiteral("Castle0"));
        QTRY_VERIFY(Visible(QStringLiteral("CastleEditForm")));
        QWidget* editor = TopLevel(QStringLiteral("CastleEditForm"));
        QTest::mouseClick(Child<QAbstractButton>(editor, QStringLiteral("CastleType(3)")), Qt::LeftButton);
        QTest::mouseClick(Child<QAbstractButton>(editor, QStringLiteral("UpdateButtonT")), Qt::LeftButton);
        QTRY_VERIFY(form_->isVisible());
        QTreeWidgetItem* selected = Outline()->currentItem();
        QCOMPARE(selected->text(0), QStringLiteral("Castle0 - Warlock"));
        QCOMPARE(OutlineLines(*Outline()), castleLineReads(QStringLiteral("Castle0 - Warlock")));
        QCOMPARE(ChangedOffsets(AnnKnightSave(), save.Read()), std::vector<FileOffset>{type});
        QCOMPARE(save.Read()[static_cast<std::size_t>(type)], std::uint8_t{3});
        // The Update is named as the line read when the editor opened.
        ExpectEditMenu(QStringLiteral("Castle0 - Knight"), {});
        // The status bar says for a while what was written.
        QCOMPARE(form_->statusBar()->currentMessage(), QStringLiteral("Updated Castle0 - Knight: 1 value"));

        MessageCatcher messages;
        Press(QKeySequence(QStringLiteral("Ctrl+Z")));
        QCOMPARE(save.Read(), AnnKnightSave());
        QCOMPARE(OutlineLines(*Outline()), castleLineReads(QStringLiteral("Castle0 - Knight")));
        QCOMPARE(form_->statusBar()->currentMessage(), QStringLiteral("Undid Castle0 - Knight: 1 value"));
        Press(QKeySequence(QStringLiteral("Ctrl+Y")));
        QCOMPARE(form_->statusBar()->currentMessage(), QStringLiteral("Redid Castle0 - Knight: 1 value"));
        QCOMPARE(ChangedOffsets(AnnKnightSave(), save.Read()), std::vector<FileOffset>{type});
        QCOMPARE(OutlineLines(*Outline()), castleLineReads(QStringLiteral("Castle0 - Warlock")));
        QCOMPARE(messages.Messages(), QStringList{});
        QCOMPARE(Outline()->currentItem(), selected);
        for (QTreeWidgetItem* line :
             Outline()->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive)) {
            QVERIFY2(line->childCount() == 0 || line->isExpanded(), qPrintable(line->text(0)));
        }
    }

    void openCloseAndAReadOnlySaveLeaveNothingToUndo() {
        const TempSave save(AnnKnightSave(), "SAVE1.GM1");
        Open(save);
        UpdateThrough(ResourcesUpdate());
        Action("MenuFileClose")->trigger();
        ExpectEditMenu({}, {});
        QCOMPARE(HistoryLines(), QStringList{});
        TopLevel(QStringLiteral("HistoryForm"))->close();

        Open(save);
        UpdateThrough(ResourcesUpdate());
        Action("MenuEditUndo")->trigger();
        ExpectEditMenu({}, ResourcesUpdate().What);
        Open(save);
        ExpectEditMenu({}, {});

        // A line opened after the game rewrote the save reads it again: the journal goes with it.
        UpdateThrough(ResourcesUpdate());
        WriteBehindTheProgram(save, 0, 0x5A);
        {
            MessageCatcher readAgain;
            OpenEditorFor(*Outline(), 1, QString(), QStringLiteral("Resources"));
            QTRY_COMPARE(readAgain.Messages().size(), 1);
        }
        ExpectEditMenu({}, {});

        // A save that may be read but not written opens read-only: its Update writes nothing.
        MemoryFileAccess memory;
        memory.Put("READONLY.GM1", AnnKnightSave(), false);
        state_->Game.UseFileAccess(memory);
        MessageCatcher messages;
        OpenThroughMenu(*form_, QStringLiteral("READONLY.GM1"));
        QVERIFY(state_->Game.IsReadOnly());
        const EditorUpdate u = ResourcesUpdate();
        OpenEditorFor(*Outline(), 1, u.Heading, u.Line);
        QTRY_VERIFY(Visible(u.Editor));
        u.Change(TopLevel(u.Editor));
        QTest::mouseClick(Child<QAbstractButton>(TopLevel(u.Editor), u.Update), Qt::LeftButton);
        QCOMPARE(messages.Messages().size(), 1);
        ExpectEditMenu({}, {});
        Action("MenuFileClose")->trigger();
    }
};

}  // namespace oskelin::testing

QTEST_MAIN(oskelin::testing::UndoHistoryTest)
#include "undo_history_test.moc"
