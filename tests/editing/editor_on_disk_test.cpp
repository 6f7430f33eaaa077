// SPDX-License-Identifier: GPL-3.0-or-later
// Every editor window against a save that another program (the game, saving while the player
// edits) rewrites after the editor read it, and against a save opened read-only: driven through
// the real windows, the file checked byte by byte.

#include <QAbstractButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "editing/status_texts.h"
#include "editors/castle/castle_editor.h"
#include "editors/castle/castle_session.h"
#include "editors/hero/hero_editor.h"
#include "editors/hero/hero_session.h"
#include "editors/resources/resource_editor.h"
#include "format/kingdom_resources.h"
#include "support/editor_session.h"
#include "support/file_access_doubles.h"
#include "support/gui_driver.h"
#include "support/save_builder.h"

namespace oskelin::testing {
namespace {

enum class Editor { Resources, Castle, Hero };

// One editor over a fixture save whose shown values all pass the editor's checks, so that an
// Update without typing writes the values read back over the same bytes.
class EditorUnderTest {
public:
    virtual ~EditorUnderTest() = default;
    virtual void Show() = 0;
    virtual QWidget& Form() = 0;
    virtual QWidget& MainWindow() = 0;
    virtual void ClickUpdate() = 0;
    virtual ProgramState& State() = 0;
    virtual const std::vector<bool>& Finished() const = 0;
    virtual std::vector<std::uint8_t> Now() const = 0;
    // The record the editor shows, and one byte in it that its Update writes with a value read.
    virtual ByteRange Shown() const = 0;
    virtual FileOffset WrittenByte() const = 0;
    // Sets, as a user does, a value other than the one read in the field the editor writes first.
    virtual void ChangeFirstWrittenValue() = 0;
};

template <typename Session>
class Under : public EditorUnderTest {
public:
    Under(std::unique_ptr<Session> session, EditTarget target, const char* update, ByteRange shown, FileOffset written,
          std::function<void(Session&)> change)
        : session_(std::move(session)),
          target_(std::move(target)),
          update_(update),
          shown_(shown),
          written_(written),
          change_(std::move(change)) {}

    void Show() override { session_->Show(target_); }
    QWidget& Form() override { return session_->Editor(); }
    QWidget& MainWindow() override { return session_->MainWindow(); }
    void ClickUpdate() override {
        QTest::mouseClick(session_->template Get<QAbstractButton>(QString::fromLatin1(update_)), Qt::LeftButton);
    }
    ProgramState& State() override { return session_->State(); }
    const std::vector<bool>& Finished() const override { return session_->Finished(); }
    std::vector<std::uint8_t> Now() const override { return session_->Now(); }
    ByteRange Shown() const override { return shown_; }
    FileOffset WrittenByte() const override { return written_; }
    void ChangeFirstWrittenValue() override { change_(*session_); }

private:
    std::unique_ptr<Session> session_;
    EditTarget target_;
    const char* update_;
    ByteRange shown_;
    FileOffset written_;
    std::function<void(Session&)> change_;
};

std::unique_ptr<EditorUnderTest> Make(Editor editor) {
    constexpr FileKind kind = FileKind::Regular;
    switch (editor) {
        case Editor::Resources: {
            SaveBuilder save(kind);
            save.Player("Ann").Player("Bob");
            const FileOffset b = ResourceBlockOffset(2, kind);
            for (int i = 0; i < 6; ++i) {
                save.Word(b + 4 * i, static_cast<std::int16_t>(100 + i));
            }
            save.Dword(b + resource_layout::kGold, 5000);
            auto session = std::make_unique<EditorSession<ResourceEditor>>(save);
            const EditTarget target = session->ResourcesTarget(2);
            return std::make_unique<Under<EditorSession<ResourceEditor>>>(
                std::move(session), target, "UpdateButtonR", ByteRange{b, resource_layout::kBlockSize},
                b + resource_layout::kLumber, [](auto& s) { TypeInto(s.template Get<QWidget>("LText"), "7"); });
        }
        case Editor::Castle: {
            CastleFields castle;
            castle.Type = 0;  // Knight
            castle.Codes = {11, 48, 7, 200, 0};
            castle.Counts = {12, 500, 0, 0, 0};
            castle.Buildings = 0x0805;
            castle.Dwellings = 0x0018;
            castle.Level = 2;
            auto session = std::make_unique<CastleSession>(CastleSave(kind, {castle}));
            const EditTarget target = session->CastleTarget(0, 1);
            const FileOffset c = target.RecordOffset;
            return std::make_unique<Under<CastleSession>>(
                std::move(session), target, "UpdateButtonT", ByteRange{c, castle_layout::kRecordSize},
                c + castle_layout::kType, [](CastleSession& s) { Click(s.Type(1)); });
        }
        case Editor::Hero: {
            auto session = std::make_unique<HeroSession>(HeroSave(kind, HeroFields{}));
            const EditTarget target = session->HandOver();
            const FileOffset h = target.RecordOffset;
            return std::make_unique<Under<HeroSession>>(
                std::move(session), target, "UpdateHeroTabButton",
                ByteRange{h + hero_layout::kFirstByte, hero_layout::kEndByte - hero_layout::kFirstByte},
                h + hero_layout::kAttack,
                [](HeroSession& s) { TypeInto(s.Box(QStringLiteral("Text(0)")), QStringLiteral("11")); });
        }
    }
    return nullptr;
}

// Another program's write: the bytes at an offset, in place, or appended at the end.
void WriteOnDisk(const std::string& path, FileOffset at, const std::vector<std::uint8_t>& bytes) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(at);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
void AppendOnDisk(const std::string& path, std::uint8_t byte) {
    std::ofstream file(path, std::ios::binary | std::ios::app);
    file.put(static_cast<char>(byte));
}
void TouchOnDisk(const std::string& path) {
    const std::filesystem::path file(path);
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::hours(1));
}

enum class Change { None, SameBytesNewTime, ShownByte, FirstShownByte, LastShownByte, ByteJustOutside, Grown };

}  // namespace

class EditorOnDiskTest : public QObject {
    Q_OBJECT

private:
    void AddEditorRows(const char* scenario, const std::function<void(QTestData&)>& columns) {
        const std::pair<const char*, Editor> editors[] = {
            {"resources", Editor::Resources}, {"castle", Editor::Castle}, {"hero", Editor::Hero}};
        for (const auto& [name, editor] : editors) {
            QTestData& row = QTest::addRow("%s, %s", name, scenario) << static_cast<int>(editor);
            columns(row);
        }
    }

    // Makes the change another program makes to the file while the editor shows it.
    static void MakeChange(EditorUnderTest& editor, Change change) {
        const std::string path = editor.State().Game.Path();
        const ByteRange shown = editor.Shown();
        const auto flip = [&](FileOffset at) {
            const std::uint8_t now = editor.Now().at(static_cast<std::size_t>(at));
            WriteOnDisk(path, at, {static_cast<std::uint8_t>(now ^ 0x5A)});
        };
        switch (change) {
            case Change::None:
                break;
            case Change::SameBytesNewTime: {
                const std::vector<std::uint8_t> bytes = editor.Now();
                WriteOnDisk(path, shown.First,
                            {bytes.begin() + shown.First, bytes.begin() + shown.First + shown.Length});
                TouchOnDisk(path);
                break;
            }
            case Change::ShownByte:
                flip(editor.WrittenByte());
                break;
            case Change::FirstShownByte:
                flip(shown.First);
                break;
            case Change::LastShownByte:
                flip(shown.First + shown.Length - 1);
                break;
            case Change::ByteJustOutside:
                flip(shown.First + shown.Length);
                TouchOnDisk(path);
                break;
            case Change::Grown:
                AppendOnDisk(path, 0);
                break;
        }
    }

private slots:
    void asksBeforeWritingOverAChangeOnDisk_data() {
        QTest::addColumn<int>("editor");
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("answer");  // empty: the box's default, as Enter gives
        QTest::addColumn<bool>("asks");
        QTest::addColumn<bool>("writes");
        const auto rows = [this](const char* scenario, Change change, const char* answer, bool asks, bool writes) {
            AddEditorRows(scenario, [&](QTestData& row) {
                row << static_cast<int>(change) << QString::fromLatin1(answer) << asks << writes;
            });
        };
        rows("unchanged", Change::None, "", false, true);
        rows("same bytes with a new time", Change::SameBytesNewTime, "", false, true);
        rows("a byte just past the record", Change::ByteJustOutside, "", false, true);
        rows("a written byte changed, Cancel", Change::ShownByte, "Cancel", true, false);
        rows("a written byte changed, the default", Change::ShownByte, "", true, false);
        rows("a written byte changed, Write Anyway", Change::ShownByte, "Write Anyway", true, true);
        rows("the record's first byte changed", Change::FirstShownByte, "Cancel", true, false);
        rows("the record's last byte changed", Change::LastShownByte, "Cancel", true, false);
        rows("the file grew by a byte", Change::Grown, "Cancel", true, false);
    }
    void asksBeforeWritingOverAChangeOnDisk() {
        QFETCH(int, editor);
        QFETCH(int, change);
        QFETCH(QString, answer);
        QFETCH(bool, asks);
        QFETCH(bool, writes);
        const std::unique_ptr<EditorUnderTest> under = Make(static_cast<Editor>(editor));
        const std::vector<std::uint8_t> read = under->Now();
        under->Show();
        MakeChange(*under, static_cast<Change>(change));
        const std::vector<std::uint8_t> changed = under->Now();

        MessageCatcher messages;
        if (!answer.isEmpty()) {
            messages.QueueAnswer(answer);
        }
        under->ClickUpdate();

        if (asks) {
            QCOMPARE(messages.Shown().size(), std::size_t{1});
            const ShownMessage& box = messages.Shown().front();
            QCOMPARE(box.Caption, QStringLiteral("Oskelin"));
            QCOMPARE(box.Buttons, (QStringList{"Write Anyway", "Cancel"}));
            QCOMPARE(box.Buttons.value(box.DefaultButton), QStringLiteral("Cancel"));
            QCOMPARE(box.Text, ChangedOnDiskText(under->State().Game));
            QVERIFY(box.Text.contains(QStringLiteral("changed on disk since this editor read it")));
        } else {
            QCOMPARE(messages.Messages(), QStringList());
        }
        const auto written = static_cast<std::size_t>(under->WrittenByte());
        if (writes) {
            // The values on screen went in: the written byte holds what the editor read, over
            // whatever the other program left there.
            QVERIFY(under->MainWindow().isVisible());
            QCOMPARE(under->Finished(), std::vector<bool>{true});
            QCOMPARE(under->Now().at(written), read.at(written));
        } else {
            // Not one byte written, and the editor still open with what it showed.
            QVERIFY(under->Now() == changed);
            QVERIFY(under->Form().isVisible());
            QVERIFY(!under->MainWindow().isVisible());
            QVERIFY(under->Finished().empty());
        }
    }

    void ownWritesAreNoChange_data() {
        QTest::addColumn<int>("editor");
        AddEditorRows("two visits", [](QTestData&) {});
    }
    void ownWritesAreNoChange() {
        // An Update, then the same record shown again and updated again: no question either time.
        QFETCH(int, editor);
        const std::unique_ptr<EditorUnderTest> under = Make(static_cast<Editor>(editor));
        MessageCatcher messages;
        under->Show();
        under->ClickUpdate();
        TouchOnDisk(under->State().Game.Path());  // and a touch in between is no change either
        under->Show();
        under->ClickUpdate();
        QCOMPARE(messages.Messages(), QStringList());
        QCOMPARE(under->Finished(), (std::vector<bool>{true, true}));
    }

    void aWriteThatFailedPartWayIsStillTheEditorsOwn_data() {
        QTest::addColumn<int>("editor");
        QTest::newRow("resources") << static_cast<int>(Editor::Resources);
        QTest::newRow("castle") << static_cast<int>(Editor::Castle);
    }
    void aWriteThatFailedPartWayIsStillTheEditorsOwn() {
        // The editors that stay open after a failed write: the second Update asks nothing about
        // the bytes the first one wrote before the disk failed.
        QFETCH(int, editor);
        // The failing disk outlives the editor and its save, whose open file reports to it.
        FailingFileAccess disk;
        const std::unique_ptr<EditorUnderTest> under = Make(static_cast<Editor>(editor));
        SavedGame& game = under->State().Game;
        const std::string path = game.Path();
        game.UseFileAccess(disk);
        game.Open(path);
        under->Show();
        // The first write goes in with a new value, so that the file differs from what was shown.
        under->ChangeFirstWrittenValue();
        disk.FailCall(FileCall::Write, 2, EIO);
        MessageCatcher messages;
        under->ClickUpdate();
        QCOMPARE(messages.Shown().size(), std::size_t{1});
        QCOMPARE(messages.Shown().front().Buttons, QStringList{"OK"});
        QVERIFY(under->Form().isVisible());

        disk.Heal();
        under->ClickUpdate();
        QCOMPARE(messages.Shown().size(), std::size_t{1});
        QCOMPARE(under->Finished(), std::vector<bool>{true});
    }
};

}  // namespace oskelin::testing

QTEST_MAIN(oskelin::testing::EditorOnDiskTest)
#include "editor_on_disk_test.moc"
