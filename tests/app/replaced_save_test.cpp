// SPDX-License-Identifier: GPL-3.0-or-later
// A save that another program replaces (a new file renamed over it) or removes while the editor
// has it open: driven through the real windows with real renames and unlinks, the file at the
// path and the old file (kept through a second link) checked byte by byte.

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "app/main_window.h"
#include "app/program_state.h"
#include "editing/status_texts.h"
#include "format/castle_record.h"
#include "format/hero_record.h"
#include "format/kingdom_resources.h"
#include "one_player_save.h"
#include "support/app_driver.h"
#include "support/file_access_doubles.h"
#include "support/gui_driver.h"
#include "support/main_window_harness.h"
#include "ui/status_panels.h"

namespace oskelin::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

// One editor, a box it shows and where the box's value lies in the file.
struct EditorUnderTest {
    const char* Heading;  // empty for the resources line
    const char* Line;
    const char* Form;
    const char* Update;
    const char* Cancel;
    const char* Box;
    FileOffset Value;  // where the typed value lands (a word, or for the hero's attack a byte)
    bool Word;
    FileOffset InsideRecord;  // a byte of the record the editor shows, other than Value
};

const EditorUnderTest kEditors[] = {
    {"", "Resources", "HResForm", "UpdateButtonR", "CancelButtonR", "LText",
     ResourceBlockOffset(1, kKind) + resource_layout::kLumber, true,
     ResourceBlockOffset(1, kKind) + resource_layout::kOre},
    {"Castles", "Castle2", "CastleEditForm", "UpdateButtonT", "CancelButtonT", "SlotAmt(0)",
     CastleRecordOffset(2, kKind) + castle_layout::kGarrisonCounts, true,
     CastleRecordOffset(2, kKind) + castle_layout::kGarrisonCounts + 2},
    {"Heroes", "Lord Kilburn", "HeroTabForm", "UpdateHeroTabButton", "CancelHeroTabButton", "Text(0)",
     HeroRecordOffset(0, kKind) + hero_layout::kAttack, false, HeroRecordOffset(0, kKind) + hero_layout::kDefense},
};

// A byte outside every record the editors above show: a letter of castle 9's name.
const FileOffset kOutsideEveryRecord = CastleRecordOffset(9, kKind) + castle_layout::kName + 1;

int ValueAt(const Bytes& bytes, const EditorUnderTest& editor) {
    const auto at = static_cast<std::size_t>(editor.Value);
    return editor.Word ? bytes.at(at) | (bytes.at(at + 1) << 8) : bytes.at(at);
}

// What another program does to the save at its path while the editor is open.
enum class Change {
    Copy,              // renamed over it: a copy of the same bytes
    CopyChangedAside,  // the same record bytes, another byte outside them changed
    RecordChanged,     // a byte of the shown record changed
    Grown,             // the same bytes and one more at the end
    Removed,           // unlinked
};

// Whether the save may be written before and after the change.
enum class Access { Writable, NewFileReadOnly, OpenedReadOnly };

enum class Said { Nothing, Question, Gone, ReadOnly };

}  // namespace

class ReplacedSaveTest : public MainWindowHarness {
    Q_OBJECT

private:
    Bytes opened_;

    std::filesystem::path Path() const { return save_->FilePath(); }
    std::filesystem::path OldLink() const { return Path().parent_path() / "old-link"; }

    // Opens the save through the menu, through a disk that refuses writing when asked, and keeps
    // a second link to the file so that what becomes of it can be read after a rename over it.
    void Open(bool readOnly) {
        save_ = std::make_unique<TempSave>(OnePlayerSave(), "SAVE1.GM1");
        opened_ = save_->Read();
        std::filesystem::create_hard_link(Path(), OldLink());
        disk_ = std::make_unique<FailingFileAccess>();
        if (readOnly) {
            disk_->FailCall(FileCall::OpenReadWrite, 1, EACCES);
        }
        state_->Game.UseFileAccess(*disk_);
        OpenThroughMenu(*form_, QString::fromStdString(save_->Path()));
        QVERIFY(state_->Game.IsOpen());
        QCOMPARE(state_->Game.IsReadOnly(), readOnly);
    }

    // Does to the save at its path what another program would, with a real rename or unlink;
    // `inRecord` is the byte a changed record differs in. Gives the bytes now at the path, or
    // nothing when the system refuses to rename over or remove a file that is open (Windows may).
    std::optional<Bytes> Apply(Change change, FileOffset inRecord = 0) {
        if (change == Change::Removed) {
            return RemoveOpenFile(Path()) ? std::optional<Bytes>(Bytes()) : std::nullopt;
        }
        Bytes bytes = opened_;
        if (change == Change::CopyChangedAside) {
            bytes.at(static_cast<std::size_t>(kOutsideEveryRecord)) ^= 0x20;
        } else if (change == Change::RecordChanged) {
            bytes.at(static_cast<std::size_t>(inRecord)) ^= 0x01;
        } else if (change == Change::Grown) {
            bytes.push_back(0);
        }
        const std::filesystem::path fresh = Path().parent_path() / "SAVE1.GM1.new";
        {
            std::ofstream out(fresh, std::ios::binary);
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
        if (!RenameOverOpenFile(fresh, Path())) {
            std::filesystem::remove(fresh);
            return std::nullopt;
        }
        return bytes;
    }

    Bytes ReadAt(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    QString FilePanel(QWidget* window) {
        return Child<StatusPanels>(window, QStringLiteral("StatusBar1"))->Text(StatusPanel::File);
    }

private slots:
    void init() { ShowMainWindow(); }
    void cleanup() { CloseMainWindow(); }

    void anUpdateWritesIntoTheSaveNowAtThePathOrNowhere_data() {
        QTest::addColumn<int>("editor");
        QTest::addColumn<int>("change");
        QTest::addColumn<int>("access");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("said");
        QTest::addColumn<bool>("written");
        struct Case {
            const char* Name;
            Change What;
            Access How;
            const char* Answer;
            Said Says;
            bool Written;
        };
        const Case cases[] = {
            {"renamed over by a copy", Change::Copy, Access::Writable, "", Said::Nothing, true},
            {"renamed over by a copy changed outside the record", Change::CopyChangedAside, Access::Writable, "",
             Said::Nothing, true},
            {"renamed over by another record, Write Anyway", Change::RecordChanged, Access::Writable, "Write Anyway",
             Said::Question, true},
            {"renamed over by another record, Cancel", Change::RecordChanged, Access::Writable, "Cancel",
             Said::Question, false},
            {"renamed over by a longer file, Write Anyway", Change::Grown, Access::Writable, "Write Anyway",
             Said::Question, true},
            {"removed", Change::Removed, Access::Writable, "", Said::Gone, false},
            {"renamed over by a copy that is read-only", Change::Copy, Access::NewFileReadOnly, "", Said::ReadOnly,
             false},
            {"opened read-only, renamed over by a writable copy", Change::Copy, Access::OpenedReadOnly, "",
             Said::Nothing, true},
            {"opened read-only, removed", Change::Removed, Access::OpenedReadOnly, "", Said::Gone, false},
        };
        for (int e = 0; e < 3; ++e) {
            for (const Case& c : cases) {
                QTest::addRow("%s, %s", kEditors[e].Form, c.Name)
                    << e << static_cast<int>(c.What) << static_cast<int>(c.How) << QString::fromLatin1(c.Answer)
                    << static_cast<int>(c.Says) << c.Written;
            }
        }
    }
    void anUpdateWritesIntoTheSaveNowAtThePathOrNowhere() {
        QFETCH(int, editor);
        QFETCH(int, change);
        QFETCH(int, access);
        QFETCH(QString, answer);
        QFETCH(int, said);
        QFETCH(bool, written);
        const EditorUnderTest& e = kEditors[editor];
        Open(static_cast<Access>(access) == Access::OpenedReadOnly);
        MessageCatcher messages;
        OpenEditorFor(*Outline(), 1, QString::fromLatin1(e.Heading), QString::fromLatin1(e.Line));
        QWidget* form = TopLevel(QString::fromLatin1(e.Form));
        QTRY_VERIFY(form != nullptr && form->isVisible());
        auto* box = qobject_cast<QLineEdit*>(ControlOf(form, QString::fromLatin1(e.Box)));
        TypeInto(box, QStringLiteral("77"));

        const std::optional<Bytes> applied = Apply(static_cast<Change>(change), e.InsideRecord);
        if (!applied) {
            QSKIP(kOpenFileKept);
        }
        const Bytes& atPath = *applied;
        if (static_cast<Access>(access) == Access::NewFileReadOnly) {
            disk_->FailCall(FileCall::OpenReadWrite, 1, EACCES);
        }
        if (!answer.isEmpty()) {
            messages.QueueAnswer(answer);
        }
        QTest::mouseClick(Child<QAbstractButton>(form, QString::fromLatin1(e.Update)), Qt::LeftButton);

        QStringList expected;
        switch (static_cast<Said>(said)) {
            case Said::Nothing:
                break;
            case Said::Question:
                expected << ChangedOnDiskText(state_->Game);
                break;
            case Said::Gone:
                expected << SaveGoneText(state_->Game, true);
                break;
            case Said::ReadOnly:
                expected << ReadOnlyText(state_->Game);
                break;
        }
        QCOMPARE(messages.Messages(), expected);
        // The old file, which no name but the test's second link reaches, is never written.
        QVERIFY(ReadAt(OldLink()) == opened_);
        if (static_cast<Change>(change) == Change::Removed) {
            QVERIFY(!std::filesystem::exists(Path()));  // no file was made
        }
        if (written) {
            const Bytes now = ReadAt(Path());
            QCOMPARE(ValueAt(now, e), 77);
            QCOMPARE(now.size(), atPath.size());
            QTRY_VERIFY(form_->isVisible());
            QVERIFY(!form->isVisible());
        } else {
            if (static_cast<Change>(change) != Change::Removed) {
                QVERIFY(ReadAt(Path()) == atPath);
            }
            // The editor stays open with what the user typed.
            QVERIFY(form->isVisible());
            QCOMPARE(box->text(), QStringLiteral("77"));
            if (static_cast<Said>(said) == Said::ReadOnly) {
                QCOMPARE(FilePanel(form), QStringLiteral("Current File: SAVE1 (read-only)"));
                QTest::mouseClick(Child<QAbstractButton>(form, QString::fromLatin1(e.Cancel)), Qt::LeftButton);
                QTRY_VERIFY(form_->isVisible());
                QCOMPARE(FilePanel(form_.get()), QStringLiteral("Current File: SAVE1 (read-only)"));
            }
        }
    }

    void aDoubleClickAfterTheSaveWasReplacedReadsTheNewSave_data() {
        QTest::addColumn<int>("how");  // 0: a copy, 1: a copy with a castle renamed, 2: a read-only copy,
                                       // 3: a copy an editor's Update reopened and wrote
        QTest::newRow("renamed over by a copy") << 0;
        QTest::newRow("renamed over by a save with a castle renamed") << 1;
        QTest::newRow("renamed over by a read-only copy") << 2;
        QTest::newRow("renamed over while an editor was open, which wrote into it") << 3;
    }
    void aDoubleClickAfterTheSaveWasReplacedReadsTheNewSave() {
        QFETCH(int, how);
        Open(false);
        MessageCatcher messages;
        if (how == 3) {
            OpenEditorFor(*Outline(), 1, QString(), QStringLiteral("Resources"));
            QTRY_VERIFY(Visible(QStringLiteral("HResForm")));
        }
        if (!Apply(Change::Copy)) {
            QSKIP(kOpenFileKept);
        }
        // A copy that keeps the old file's time too, as a copy that preserves times does: the
        // path alone tells it from the file the outline was built from.
        std::filesystem::last_write_time(Path(), std::filesystem::last_write_time(OldLink()));
        if (how == 1) {
            const FileOffset name = CastleRecordOffset(2, kKind) + castle_layout::kName;
            std::fstream file(Path(), std::ios::in | std::ios::out | std::ios::binary);
            file.seekp(name);
            file.write("Keep2\0", 6);
        } else if (how == 2) {
            disk_->FailCall(FileCall::OpenReadWrite, 1, EACCES);
        } else if (how == 3) {
            QTest::mouseClick(
                Child<QAbstractButton>(TopLevel(QStringLiteral("HResForm")), QStringLiteral("UpdateButtonR")),
                Qt::LeftButton);
            QTRY_VERIFY(form_->isVisible());
            QCOMPARE(messages.Messages(), QStringList());
        }
        const Bytes bytes = ReadAt(Path());

        OpenEditorFor(*Outline(), 1, QStringLiteral("Castles"), QStringLiteral("Castle2"));
        QCOMPARE(messages.Messages(), QStringList{OutlineReadAgainText(state_->Game)});
        QVERIFY(form_->isVisible());
        QVERIFY(!Visible(QStringLiteral("CastleEditForm")));
        QCOMPARE(OutlineLines(*Outline()).contains(QStringLiteral("3:Keep2 - Knight")), how == 1);
        QCOMPARE(FilePanel(form_.get()),
                 how == 2 ? QStringLiteral("Current File: SAVE1 (read-only)") : QStringLiteral("Current File: SAVE1"));
        QCOMPARE(state_->Game.CheckPath(), PathState::Same);

        // The outline now is the new save's: the next double click opens the editor on it.
        OpenEditorFor(*Outline(), 1, QStringLiteral("Castles"), how == 1 ? "Keep2" : "Castle2");
        QTRY_VERIFY(Visible(QStringLiteral("CastleEditForm")));
        QCOMPARE(messages.Messages().size(), 1);
        QVERIFY(ReadAt(Path()) == bytes);
        QVERIFY(ReadAt(OldLink()) == opened_);
    }

    void aDoubleClickAfterTheSaveWasRemovedOpensNothingUntilItIsBack() {
        Open(false);
        if (!Apply(Change::Removed)) {
            QSKIP(kOpenFileKept);
        }
        MessageCatcher messages;
        OpenEditorFor(*Outline(), 1, QStringLiteral("Castles"), QStringLiteral("Castle2"));
        QCOMPARE(messages.Messages(), QStringList{SaveGoneText(state_->Game, false)});
        QVERIFY(form_->isVisible());
        QVERIFY(!Visible(QStringLiteral("CastleEditForm")));
        QVERIFY(!std::filesystem::exists(Path()));
        QCOMPARE(OutlineLines(*Outline()).size(), 8);  // the outline stays as it was

        // Put back (a rename again), the save is read anew at the next double click.
        std::filesystem::copy_file(OldLink(), Path().parent_path() / "back");
        std::filesystem::rename(Path().parent_path() / "back", Path());
        OpenEditorFor(*Outline(), 1, QStringLiteral("Castles"), QStringLiteral("Castle2"));
        QCOMPARE(messages.Messages().size(), 2);
        QCOMPARE(messages.Messages().back(), OutlineReadAgainText(state_->Game));
        OpenEditorFor(*Outline(), 1, QStringLiteral("Castles"), QStringLiteral("Castle2"));
        QTRY_VERIFY(Visible(QStringLiteral("CastleEditForm")));
        QCOMPARE(messages.Messages().size(), 2);
    }
};

}  // namespace oskelin::testing

QTEST_MAIN(oskelin::testing::ReplacedSaveTest)
#include "replaced_save_test.moc"
