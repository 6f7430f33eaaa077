// SPDX-License-Identifier: GPL-3.0-or-later
// The main window and its editors against a save that another program rewrites while it is open,
// and against a save that opens read-only: driven through the real windows, the file checked byte
// by byte.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/main_window.h"
#include "app/program_state.h"
#include "editing/status_texts.h"
#include "editors/castle/castle_session.h"
#include "editors/hero/hero_session.h"
#include "format/castle_record.h"
#include "format/kingdom_resources.h"
#include "one_player_save.h"
#include "support/app_driver.h"
#include "support/file_access_doubles.h"
#include "support/gui_driver.h"
#include "support/main_window_harness.h"
#include "support/save_builder.h"
#include "ui/status_panels.h"

namespace oskelin::testing {
namespace {

// Drives the main window and its editors on a temporary save, changes the file behind the
// program's back or makes its open read-only, and compares messages, outline lines and file bytes
// with what is expected. Slots work on the window, program state and save held by the harness, and
// most find their editor through the table kEditors. Order matters: the save exists before it is
// opened, outside changes come after the open, and a MessageCatcher is created before the step
// whose messages it collects. The helpers at the top change the file directly, so the program can
// notice only through the file itself.
void WriteOnDisk(const std::string& path, FileOffset at, const std::string& bytes) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(at);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
// Adds an hour to the file's own time instead of setting the current one, so the time differs even
// where the file system keeps coarse time stamps. The bytes stay as they are.
void TouchOnDisk(const std::string& path) {
    const std::filesystem::path file(path);
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::hours(1));
}

// Makes a file immutable for its lifetime, where the file system allows it.
class Immutable {
public:
    explicit Immutable(std::string path) : path_(std::move(path)) {
        // chattr ends with 0 only if the flag was set. On any other result made_ stays false, and
        // the destructor leaves the file alone.
        made_ = std::system(("chattr +i '" + path_ + "' 2>/dev/null").c_str()) == 0;
    }
    // An immutable file can be neither changed nor deleted, so the flag has to go before the save
    // is removed. The test keeps this object as a local, which ends while the harness still holds
    // the save.
    ~Immutable() {
        if (made_) {
            [[maybe_unused]] const int ignored = std::system(("chattr -i '" + path_ + "'").c_str());
        }
    }
    // A copy would clear the flag in its own destructor while the first object still counts on it.
    Immutable(const Immutable&) = delete;
    Immutable& operator=(const Immutable&) = delete;
    bool Made() const { return made_; }

private:
    std::string path_;
    bool made_ = false;
};

// Passes through the test table as an int and is cast back in the test. The first way uses a real
// flag on the file; the other two differ only in the error number the refused open reports.
enum class ReadOnlyBy { Immutable, NoPermission, ReadOnlyMedium };

struct EditorLine {
    const char* Heading;  // empty for the resources line
    const char* Line;
    const char* Form;
    const char* Update;
    const char* Cancel;
};

// The order is part of the tests: they use index 0 for the resources and 1 for the castle, and
// their loops run to 3. "Castle2" has to stay the castle of record 2, whose name one test
// overwrites.
const EditorLine kEditors[] = {
    {"", "Resources", "HResForm", "UpdateButtonR", "CancelButtonR"},
    {"Castles", "Castle2", "CastleEditForm", "UpdateButtonT", "CancelButtonT"},
    {"Heroes", "Lord Kilburn", "HeroTabForm", "UpdateHeroTabButton", "CancelHeroTabButton"},
};

}  // namespace

class MainWindowOnDiskTest : public MainWindowHarness {
    Q_OBJECT

private:
    // Takes the window as a parameter because the main window and each editor have a StatusBar1 of
    // their own.
    QString FilePanel(QWidget* window) {
        return Child<StatusPanels>(window, QStringLiteral("StatusBar1"))->Text(StatusPanel::File);
    }
    // A failing QVERIFY in here leaves only this helper; the failure is recorded, but the calling
    // test runs on.
    void Open() {
        save_ = std::make_unique<TempSave>(OnePlayerSave(), "SAVE1.GM1");
        OpenThroughMenu(*form_, QString::fromStdString(save_->Path()));
        QVERIFY(state_->Game.IsOpen());
    }
    void OpenLine(const EditorLine& editor) {
        OpenEditorFor(*Outline(), 1, QString::fromLatin1(editor.Heading), QString::fromLatin1(editor.Line));
    }
    void Press(const EditorLine& editor, const char* button) {
        QTest::mouseClick(
            Child<QAbstractButton>(TopLevel(QString::fromLatin1(editor.Form)), QString::fromLatin1(button)),
            Qt::LeftButton);
    }

private slots:
    // Runs before every data row, and cleanup after every row even if it failed, so no row sees a
    // window or an open save of the one before.
    void init() { ShowMainWindow(); }
    void cleanup() { CloseMainWindow(); }

    void aLineOfAnOutlineOlderThanTheFileReadsTheSaveAgain_data() {
        QTest::addColumn<int>("change");  // 0: a new time alone, 1: a castle renamed, 2: grown
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("a new time alone, double click") << 0 << false;
        QTest::newRow("a castle renamed, double click") << 1 << false;
        QTest::newRow("a castle renamed, Enter") << 1 << true;
        QTest::newRow("the file grew, double click") << 2 << false;
    }
    // The castle line is asked for twice. The first time the outline is older than the file, so a
    // message appears instead of the editor and the outline is rebuilt; the second time the editor
    // has to open without another message.
    void aLineOfAnOutlineOlderThanTheFileReadsTheSaveAgain() {
        QFETCH(int, change);
        QFETCH(bool, byEnter);
        Open();
        const std::string path = save_->Path();
        const FileOffset name = CastleRecordOffset(2, kKind) + castle_layout::kName;
        if (change == 0) {
            TouchOnDisk(path);
        } else if (change == 1) {
            // The explicit length 6 keeps the closing NUL, which a plain literal would lose.
            // Without it "Keep2" written over "Castle2" would read "Keep2e2".
            WriteOnDisk(path, name, std::string("Keep2\0", 6));
            // The rename leaves the size alone and may fall into the same clock tick as the open,
            // so the time is moved as well. It has to follow the write, which would set the time
            // back to now.
            TouchOnDisk(path);
        } else {
            // One more byte at the end changes the size. The temporary stream closes at the end of
            // this statement, so the byte is on disk before the file is read below.
            std::ofstream(path, std::ios::binary | std::ios::app).put('\0');
        }
        // Taken after the outside change, so the comparison further down shows whether the program
        // itself wrote anything.
        const std::vector<std::uint8_t> before = save_->Read();

        MessageCatcher messages;
        if (byEnter) {
            // Down to the castle line with the keyboard, as a keyboard user does.
            QTreeWidgetItem* player = Outline()->topLevelItem(0);
            ExpandLine(*Outline(), player);
            ExpandLine(*Outline(), player->child(1));  // "Castles", now the selected line
            Outline()->setFocus();
            QTest::keyClick(Outline(), Qt::Key_Down);
            // Makes sure that one step down from "Castles" reached the wanted line before Enter is
            // sent to it.
            QVERIFY(Outline()->currentItem()->text(0).startsWith(QStringLiteral("Castle2")));
            QTest::keyClick(Outline(), Qt::Key_Return);
        } else {
            OpenLine(kEditors[1]);
        }
        QCOMPARE(messages.Messages().size(), 1);
        QCOMPARE(messages.Messages().back(), OutlineReadAgainText(state_->Game));
        QVERIFY(form_->isVisible());
        QVERIFY(!Visible(QStringLiteral("CastleEditForm")));
        QVERIFY(save_->Read() == before);
        const QStringList lines = OutlineLines(*Outline());
        // Exactly one of the two names may be listed: Keep2 after the rename, Castle2 after the
        // other changes. This shows that the outline was built from the file as it is now.
        QCOMPARE(lines.contains(QStringLiteral("3:Keep2 - Knight")), change == 1);
        QCOMPARE(lines.contains(QStringLiteral("3:Castle2 - Knight")), change != 1);

        // The outline now matches the file: the next double click opens the editor.
        OpenEditorFor(*Outline(), 1, QStringLiteral("Castles"), change == 1 ? "Keep2" : "Castle2");
        QTRY_VERIFY(Visible(QStringLiteral("CastleEditForm")));
        QCOMPARE(messages.Messages().size(), 1);
    }

    void theEditorsOwnWritesLeaveTheOutlineCurrent_data() {
        QTest::addColumn<int>("editor");
        for (int e = 0; e < 3; ++e) {
            QTest::newRow(kEditors[e].Form) << e;
        }
    }
    // Updates through one editor, then opens a line of the same outline. If the program took its
    // own write for a foreign one, that second line would bring the read-again message instead of
    // an editor.
    void theEditorsOwnWritesLeaveTheOutlineCurrent() {
        QFETCH(int, editor);
        const EditorLine& line = kEditors[editor];
        Open();
        const std::vector<std::uint8_t> opened = save_->Read();
        MessageCatcher messages;
        OpenLine(line);
        QTRY_VERIFY(Visible(QString::fromLatin1(line.Form)));
        Press(line, line.Update);
        QTRY_VERIFY(form_->isVisible());
        // An empty stamp would tell nothing about the file, so the check for foreign changes needs
        // a real one after the Update.
        QVERIFY(state_->Game.Stamp() != FileStamp{});

        // Goes on to the next editor and wraps at the end: 0 to 1, 1 to 2, 2 to 0.
        OpenLine(kEditors[(editor + 1) % 3]);
        QTRY_VERIFY(Visible(QString::fromLatin1(kEditors[(editor + 1) % 3].Form)));
        QCOMPARE(messages.Messages(), QStringList());
        QVERIFY(save_->Read().size() == opened.size());
    }

    // Agreeing to overwrite settles only the editor's own values. The other program may have
    // changed more, so the outline still counts as old and the next line has to read the save
    // again.
    void writingAnywayOverAnotherProgramsChangeLeavesTheOutlineToBeReadAgain() {
        Open();
        MessageCatcher messages;
        OpenLine(kEditors[0]);
        QTRY_VERIFY(Visible(QStringLiteral("HResForm")));
        // Changes the block after the editor has read it, so Update meets a file that differs from
        // what the editor saw. The length 2 is given because the second byte is NUL.
        WriteOnDisk(save_->Path(), ResourceBlockOffset(1, kKind), std::string("\x05\x00", 2));
        // Queued before the press, because the question comes up while the click is still being
        // handled.
        messages.QueueAnswer(QStringLiteral("Write Anyway"));
        Press(kEditors[0], "UpdateButtonR");
        QTRY_VERIFY(form_->isVisible());
        QCOMPARE(messages.Messages().size(), 1);  // the question
        // The editor's 10 replaced the 5 the other program had put there, so the write really went
        // through.
        QCOMPARE(save_->Read().at(static_cast<std::size_t>(ResourceBlockOffset(1, kKind))), 10);

        OpenLine(kEditors[1]);
        QCOMPARE(messages.Messages().size(), 2);
        QCOMPARE(messages.Messages().back(), OutlineReadAgainText(state_->Game));
        QVERIFY(!Visible(QStringLiteral("CastleEditForm")));
    }

    // Windows' ANSI code page holds none of these names whole on most systems: the path must reach
    // the file as UTF-16 and come back into messages and the status bar as it was chosen.
    void aSaveInAFolderWhoseNameIsNotAsciiOpensShowsItsNameAndTakesAnUpdate() {
        save_ = std::make_unique<TempSave>(OnePlayerSave(), "Spiele/\u00c4pfel/Gr\u00f6\u00dfe.GM1");
        const std::vector<std::uint8_t> before = save_->Read();
        const QString path = QString::fromStdString(save_->Path());
        OpenThroughMenu(*form_, path);
        QVERIFY(state_->Game.IsOpen());
        // The panel shows the bare file name, without folders and extension.
        QCOMPARE(FilePanel(form_.get()), QStringLiteral("Current File: Gr\u00f6\u00dfe"));

        OpenLine(kEditors[0]);
        QWidget* resources = TopLevel(QStringLiteral("HResForm"));
        QTRY_VERIFY(resources != nullptr && resources->isVisible());
        auto* gold = Child<QLineEdit>(resources, QStringLiteral("GoldText"));
        // Selects the old amount so that the typed digits replace it instead of joining it.
        gold->selectAll();
        QTest::keyClicks(gold, QStringLiteral("1234"));
        Press(kEditors[0], "UpdateButtonR");
        QTRY_VERIFY(form_->isVisible());
        const std::vector<std::uint8_t> after = save_->Read();
        const auto goldAt = static_cast<std::size_t>(ResourceBlockOffset(1, kKind) + resource_layout::kGold);
        // Puts the value together from its lowest byte up: 1234 is stored as 210 and 4, and 210 +
        // 4 * 256 = 1234.
        QCOMPARE(after.at(goldAt) | after.at(goldAt + 1) << 8 | after.at(goldAt + 2) << 16, 1234);
        for (const FileOffset changed : ChangedOffsets(before, after)) {
            // Only the four bytes from goldAt on may differ; a change anywhere else in the save
            // fails the test.
            QVERIFY(changed >= static_cast<FileOffset>(goldAt) && changed < static_cast<FileOffset>(goldAt + 4));
        }

        // A name that does not open comes back whole in the message, as the system writes paths.
        const QString missing = QFileInfo(path).absolutePath() + QStringLiteral("/Fehlt-\u00c4rger.GM1");
        MessageCatcher messages;
        OpenThroughMenu(*form_, missing);
        // The failed open also ends the earlier save: no file is open afterwards.
        QVERIFY(!state_->Game.IsOpen());
        QCOMPARE(messages.Messages().size(), 1);
        QVERIFY2(messages.Messages().front().contains(QDir::toNativeSeparators(missing)),
                 qPrintable(messages.Messages().front()));
    }

    void aReadOnlySaveShowsEverywhereAndNoEditorWrites_data() {
        QTest::addColumn<int>("by");
        QTest::addColumn<int>("editor");
        const std::pair<const char*, ReadOnlyBy> ways[] = {{"immutable file", ReadOnlyBy::Immutable},
                                                           {"no write permission", ReadOnlyBy::NoPermission},
                                                           {"read-only medium", ReadOnlyBy::ReadOnlyMedium}};
        for (const auto& [name, by] : ways) {
            for (int e = 0; e < 3; ++e) {
                // Three ways times three editors give nine rows, named like "immutable file,
                // HResForm".
                QTest::addRow("%s, %s", name, kEditors[e].Form) << static_cast<int>(by) << e;
            }
        }
    }
    // Opening must succeed in spite of the refusal, the main window and the editor must both show
    // the state, and Update must answer with the read-only message and leave every byte alone.
    void aReadOnlySaveShowsEverywhereAndNoEditorWrites() {
        QFETCH(int, by);
        QFETCH(int, editor);
        const EditorLine& line = kEditors[editor];
        save_ = std::make_unique<TempSave>(OnePlayerSave(), "SAVE1.GM1");
        const std::vector<std::uint8_t> before = save_->Read();
        // Tests run as root, whom a missing write permission does not stop: the refusal the
        // system gives such a user comes through the file-access seam instead.
        Immutable immutable(save_->Path());
        disk_ = std::make_unique<FailingFileAccess>();
        if (static_cast<ReadOnlyBy>(by) == ReadOnlyBy::Immutable) {
            if (!immutable.Made()) {
                // Leaves this row as skipped, since without the flag the save would open for
                // writing.
                QSKIP("this file system keeps no immutable flag");
            }
        } else {
            disk_->FailCall(FileCall::OpenReadWrite, 1,
                            static_cast<ReadOnlyBy>(by) == ReadOnlyBy::NoPermission ? EACCES : EROFS, true);
            // Has to come before the open, or the prepared refusal would not be met. In the
            // immutable case the double is not handed over, and the refusal comes from the file
            // system.
            state_->Game.UseFileAccess(*disk_);
        }
        OpenThroughMenu(*form_, QString::fromStdString(save_->Path()));
        QVERIFY(state_->Game.IsOpen());
        QVERIFY(state_->Game.IsReadOnly());
        QCOMPARE(FilePanel(form_.get()), QStringLiteral("Current File: SAVE1 (read-only)"));
        SaveScreenshot(form_.get(), QStringLiteral("read_only_main"));
        QCOMPARE(OutlineLines(*Outline()).size(), 8);

        MessageCatcher messages;
        OpenLine(line);
        QWidget* form = TopLevel(QString::fromLatin1(line.Form));
        QTRY_VERIFY(form != nullptr && form->isVisible());
        QCOMPARE(FilePanel(form), QStringLiteral("Current File: SAVE1 (read-only)"));
        SaveScreenshot(form, QStringLiteral("read_only_%1").arg(QString::fromLatin1(line.Form)));
        Press(line, line.Update);
        // Comparing the whole list checks the text and also that it came just once.
        QCOMPARE(messages.Messages(), QStringList{ReadOnlyText(state_->Game)});
        QVERIFY(messages.Messages().front().contains(QString::fromStdString(save_->Path())));
        QVERIFY(save_->Read() == before);
        // The editor stays open with what the user chose; Cancel leads back.
        QVERIFY(form->isVisible());
        Press(line, line.Cancel);
        QTRY_VERIFY(form_->isVisible());
        QVERIFY(save_->Read() == before);
    }
};

}  // namespace oskelin::testing

// Supplies main with a QApplication, which the windows need. The .moc include below is required
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(oskelin::testing::MainWindowOnDiskTest)
#include "main_window_on_disk_test.moc"
