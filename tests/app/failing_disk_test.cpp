// SPDX-License-Identifier: GPL-3.0-or-later
// A disk that fails under the real windows: the main window opens the save through a file access
// that a test makes fail on its n-th read or write, and the user drives the outline and the
// editors as usual. Whatever fails, the user is told what happened and the program stays usable.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <cerrno>
#include <cstring>
#include <memory>

#include "app/main_window.h"
#include "app/one_player_save.h"
#include "app/program_state.h"
#include "format/kingdom_resources.h"
#include "support/app_driver.h"
#include "support/file_access_doubles.h"
#include "support/gui_driver.h"
#include "support/main_window_harness.h"
#include "support/save_builder.h"
#include "ui/status_panels.h"

namespace oskelin::testing {
namespace {

// Where each editor of the fixture may write: its record, or the player's resource block.
struct EditorCase {
    QString Heading;  // empty for the resources, which lie directly under the player
    QString Line;
    QString Editor;
    QString Update;
    QString Cancel;
    FileOffset First = 0;
    FileOffset Length = 0;
};

EditorCase CaseFor(const QString& editor) {
    if (editor == QLatin1String("HResForm")) {
        return {QString(),
                QStringLiteral("Resources"),
                editor,
                QStringLiteral("UpdateButtonR"),
                QStringLiteral("CancelButtonR"),
                ResourceBlockOffset(1, FileKind::Regular),
                resource_layout::kBlockSize};
    }
    if (editor == QLatin1String("CastleEditForm")) {
        return {
            QStringLiteral("Castles"),       QStringLiteral("Castle0"),       editor,
            QStringLiteral("UpdateButtonT"), QStringLiteral("CancelButtonT"), CastleRecordOffset(0, FileKind::Regular),
            castle_layout::kRecordSize};
    }
    return {QStringLiteral("Heroes"),
            QStringLiteral("Lord Kilburn"),
            editor,
            QStringLiteral("UpdateHeroTabButton"),
            QStringLiteral("CancelHeroTabButton"),
            HeroRecordOffset(0, FileKind::Regular) + hero_layout::kFirstByte,
            hero_layout::kEndByte - hero_layout::kFirstByte};
}

// Offsets where two byte strings differ that lie outside [first, first + length).
std::vector<FileOffset> ChangedOutside(const std::vector<std::uint8_t>& before, const std::vector<std::uint8_t>& after,
                                       FileOffset first, FileOffset length) {
    std::vector<FileOffset> outside;
    for (const FileOffset at : ChangedOffsets(before, after)) {
        if (at < first || at >= first + length) {
            outside.push_back(at);
        }
    }
    return outside;
}

}  // namespace

class FailingDiskTest : public MainWindowHarness {
    Q_OBJECT

private:
    void Open(const TempSave& save) { OpenThroughMenu(*form_, QString::fromStdString(save.Path())); }
    void Click(const QString& window, const QString& button) {
        QTest::mouseClick(Child<QAbstractButton>(TopLevel(window), button), Qt::LeftButton);
    }
    // The main window is back in front with the save open and its outline as it was built.
    void ExpectMainWindowWithSave(const QStringList& lines) {
        QTRY_VERIFY(form_->isVisible());
        QVERIFY(state_->Game.IsOpen());
        QCOMPARE(Status()->Text(StatusPanel::File), QStringLiteral("Current File: SAVE1"));
        QCOMPARE(OutlineLines(*Outline()), lines);
    }
    void ExpectNoFileState() {
        QTRY_VERIFY(form_->isVisible());
        QVERIFY(!state_->Game.IsOpen());
        QCOMPARE(Status()->Text(StatusPanel::File), QStringLiteral("Current File: None"));
        QVERIFY(!Child<QAction>(form_.get(), QStringLiteral("MenuFileClose"))->isEnabled());
        QCOMPARE(Outline()->topLevelItemCount(), 0);
        QVERIFY(form_->Tags().empty());
    }
    static void ExpectMessageNames(const MessageCatcher& messages, const TempSave& save, int error) {
        QCOMPARE(messages.Messages().size(), 1);
        const QString text = messages.Messages().constFirst();
        QVERIFY2(text.contains(QString::fromStdString(save.Path())), qPrintable(text));
        QVERIFY2(text.contains(QString::fromLocal8Bit(std::strerror(error))), qPrintable(text));
        QCOMPARE(messages.Captions().constFirst(), QStringLiteral("Oskelin"));
        QVERIFY(messages.AllPlain());
    }

private slots:
    void init() { ShowMainWindow(Disk::FailingWhenTold); }
    void cleanup() { CloseMainWindow(); }

    // A write that fails during an Update, or the size query before the first write: the message
    // names the file and the system's reason and says whether part of the Update reached the file; nothing outside the
    // editor's record changed. The resource and castle editors stay open with what the user typed, the hero editor
    // closes as after every Update; either way the main window comes back with its outline, and once the disk is mended
    // the same Update goes through whole.
    void aWriteFailingDuringAnUpdateSaysWhatReachedTheFile_data() {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("call");
        QTest::addColumn<int>("failing");  // the n-th call of that kind from the press of Update
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("partly");
        const int write = static_cast<int>(FileCall::Write);
        const int size = static_cast<int>(FileCall::Stamp);
        QTest::newRow("resources, the first write, I/O error") << "HResForm"
                                                               << "LText"
                                                               << "111" << write << 1 << EIO << false;
        QTest::newRow("resources, the third write, disk full") << "HResForm"
                                                               << "MText"
                                                               << "222" << write << 3 << ENOSPC << true;
        QTest::newRow("resources, the size query before writing") << "HResForm"
                                                                  << "MText"
                                                                  << "222" << size << 1 << EIO << false;
        QTest::newRow("castle, the first write, disk full") << "CastleEditForm"
                                                            << "SlotAmt(0)"
                                                            << "77" << write << 1 << ENOSPC << false;
        QTest::newRow("castle, the fourth write, I/O error") << "CastleEditForm"
                                                             << "SlotAmt(0)"
                                                             << "77" << write << 4 << EIO << true;
        QTest::newRow("castle, the size query before writing") << "CastleEditForm"
                                                               << "SlotAmt(0)"
                                                               << "77" << size << 1 << EIO << false;
        QTest::newRow("hero, the first write, I/O error") << "HeroTabForm"
                                                          << "Text(1)"
                                                          << "42" << write << 1 << EIO << false;
        QTest::newRow("hero, the second write, medium became read-only") << "HeroTabForm"
                                                                         << "Text(1)"
                                                                         << "42" << write << 2 << EROFS << true;
        QTest::newRow("hero, the size query before writing") << "HeroTabForm"
                                                             << "Text(1)"
                                                             << "42" << size << 1 << EIO << false;
    }
    void aWriteFailingDuringAnUpdateSaysWhatReachedTheFile() {
        QFETCH(QString, editor);
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(int, call);
        QFETCH(int, failing);
        QFETCH(int, error);
        QFETCH(bool, partly);
        const EditorCase c = CaseFor(editor);
        const TempSave save(AnnKnightSave(), "SAVE1.GM1");
        Open(save);
        const QStringList lines = OutlineLines(*Outline());

        OpenEditorFor(*Outline(), 1, c.Heading, c.Line);
        QTRY_VERIFY(Visible(editor));
        TypeAsUser(TopLevel(editor), box, text);
        {
            MessageCatcher messages;
            disk_->FailCall(static_cast<FileCall>(call), static_cast<std::uint64_t>(failing), error);
            Click(editor, c.Update);
            ExpectMessageNames(messages, save, error);
            const QString said = messages.Messages().constFirst();
            QVERIFY2(said.endsWith(partly ? QStringLiteral("The Update was only partly written: some of its values "
                                                           "are in the file and the others are not.")
                                          : QStringLiteral("Nothing was written.")),
                     qPrintable(said));
        }
        if (call == static_cast<int>(FileCall::Write)) {
            QCOMPARE(disk_->Calls(FileCall::Write), static_cast<std::uint64_t>(failing));
        }
        QCOMPARE(ChangedOutside(AnnKnightSave(), save.Read(), c.First, c.Length), std::vector<FileOffset>{});
        if (!partly) {
            QCOMPARE(save.Read(), AnnKnightSave());
        }
        if (Visible(editor)) {
            QVERIFY(editor != QLatin1String("HeroTabForm"));
            QCOMPARE(qobject_cast<QLineEdit*>(ControlOf(TopLevel(editor), box))->text(), text);
            Click(editor, c.Cancel);
        }
        ExpectMainWindowWithSave(lines);

        // The disk mended, the same line opens again and the Update goes through whole.
        disk_->Heal();
        MessageCatcher messages;
        OpenEditorFor(*Outline(), 1, c.Heading, c.Line);
        QTRY_VERIFY(Visible(editor));
        TypeAsUser(TopLevel(editor), box, text);
        Click(editor, c.Update);
        QCOMPARE(messages.Messages(), QStringList{});
        ExpectMainWindowWithSave(lines);
        QVERIFY(!Visible(editor));
        OpenEditorFor(*Outline(), 1, c.Heading, c.Line);
        QTRY_VERIFY(Visible(editor));
        QCOMPARE(qobject_cast<QLineEdit*>(ControlOf(TopLevel(editor), box))->text(), text);
        Click(editor, c.Cancel);
        QCOMPARE(ChangedOutside(AnnKnightSave(), save.Read(), c.First, c.Length), std::vector<FileOffset>{});
    }

    // A read that fails while an editor reads its values: the editor does not stay with values it
    // could not read; the message names the file and the reason, the main window comes back with
    // its outline, nothing is written, and the line opens once the disk is mended.
    void aReadFailingWhileAnEditorReadsLeavesTheMainWindow_data() {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<int>("failingRead");
        QTest::addColumn<int>("error");
        QTest::newRow("resources, the first read") << "HResForm" << 1 << EIO;
        QTest::newRow("resources, the last read") << "HResForm" << 7 << EIO;
        QTest::newRow("castle, the first read") << "CastleEditForm" << 1 << EIO;
        QTest::newRow("castle, a later read") << "CastleEditForm" << 5 << EIO;
        QTest::newRow("hero, the first read") << "HeroTabForm" << 1 << EIO;
        QTest::newRow("hero, a later read") << "HeroTabForm" << 9 << EIO;
    }
    void aReadFailingWhileAnEditorReadsLeavesTheMainWindow() {
        QFETCH(QString, editor);
        QFETCH(int, failingRead);
        QFETCH(int, error);
        const EditorCase c = CaseFor(editor);
        const TempSave save(AnnKnightSave(), "SAVE1.GM1");
        Open(save);
        const QStringList lines = OutlineLines(*Outline());
        {
            MessageCatcher messages;
            disk_->FailCall(FileCall::Read, static_cast<std::uint64_t>(failingRead), error);
            OpenEditorFor(*Outline(), 1, c.Heading, c.Line);
            QTRY_COMPARE(messages.Messages().size(), 1);
            ExpectMessageNames(messages, save, error);
            QVERIFY(messages.Messages().constFirst().startsWith(QStringLiteral("Cannot read ")));
        }
        QVERIFY(!Visible(editor));
        ExpectMainWindowWithSave(lines);
        QCOMPARE(disk_->Calls(FileCall::Write), std::uint64_t{0});

        disk_->Heal();
        MessageCatcher messages;
        DoubleClickLine(*Outline(), Outline()->currentItem());
        QTRY_VERIFY(Visible(editor));
        QVERIFY(!form_->isVisible());
        Click(editor, c.Cancel);
        ExpectMainWindowWithSave(lines);
        QCOMPARE(messages.Messages(), QStringList{});
        QCOMPARE(save.Read(), AnnKnightSave());
    }

    // A read that fails while File > Open scans the save, from its first read to the outline's
    // last, or the open itself: the message names the file and the reason, the program is in the
    // No-file state (also when another save was open before), and the save opens once the disk
    // is mended.
    void aFailureDuringTheOpenLeavesNoFileOpen_data() {
        QTest::addColumn<int>("call");
        QTest::addColumn<int>("where");  // for reads: 0 the first, 1 one in the middle, 2 the last
        QTest::addColumn<int>("error");
        QTest::newRow("the open itself") << static_cast<int>(FileCall::OpenReadWrite) << 0 << EIO;
        QTest::newRow("the first read of the scans") << static_cast<int>(FileCall::Read) << 0 << EIO;
        QTest::newRow("a read in the middle of the scans") << static_cast<int>(FileCall::Read) << 1 << EIO;
        QTest::newRow("the outline's last read") << static_cast<int>(FileCall::Read) << 2 << EIO;
    }
    void aFailureDuringTheOpenLeavesNoFileOpen() {
        QFETCH(int, call);
        QFETCH(int, where);
        QFETCH(int, error);
        const TempSave save(AnnKnightSave(), "SAVE1.GM1");
        const TempSave other(AnnKnightSave(), "OTHER.GM1");
        Open(save);
        const QStringList lines = OutlineLines(*Outline());
        // The reads a whole open makes, counted on the first open of the same bytes.
        const std::uint64_t reads = disk_->Calls(FileCall::Read);
        QVERIFY2(reads > 2, qPrintable(QString::number(reads)));
        Open(other);
        QCOMPARE(disk_->Calls(FileCall::Read), 2 * reads);

        const std::uint64_t nth = call != static_cast<int>(FileCall::Read) ? 1
                                  : where == 0                             ? 1
                                  : where == 1                             ? reads / 2
                                                                           : reads;
        {
            MessageCatcher messages;
            disk_->FailCall(static_cast<FileCall>(call), nth, error);
            Open(save);
            QTRY_COMPARE(messages.Messages().size(), 1);
            ExpectMessageNames(messages, save, error);
        }
        ExpectNoFileState();

        disk_->Heal();
        MessageCatcher messages;
        Open(save);
        QCOMPARE(messages.Messages(), QStringList{});
        ExpectMainWindowWithSave(lines);
        OpenEditorFor(*Outline(), 1, QString(), QStringLiteral("Resources"));
        QTRY_VERIFY(Visible(QStringLiteral("HResForm")));
        Click(QStringLiteral("HResForm"), QStringLiteral("CancelButtonR"));
        ExpectMainWindowWithSave(lines);
        QCOMPARE(save.Read(), AnnKnightSave());
    }
};

}  // namespace oskelin::testing

QTEST_MAIN(oskelin::testing::FailingDiskTest)
#include "failing_disk_test.moc"
