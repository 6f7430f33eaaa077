// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/resources/resource_editor.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>
#include <cerrno>
#include <cstring>
#include <memory>
#include <set>

#include "format/kingdom_resources.h"
#include "format/saved_game.h"
#include "support/editor_session.h"
#include "support/file_access_doubles.h"
#include "support/gui_driver.h"
#include "support/save_builder.h"
#include "ui/refusal_mark.h"
#include "ui/spin_button.h"
#include "ui/status_panels.h"
#include "ui/version.h"

namespace oskelin::testing {
namespace {

// Exercises the resource editor through its window and checks both what it shows and which bytes
// of the save it changes. A test opens a save for one player through OpenResources, types or
// clicks through the small helpers, and then compares the boxes, the caught messages and the file.
// The session pointer is shared by the helpers, so it must be set before they are used, and
// cleanup drops it after each test. The order of these names matters: it is lumber, mercury, ore,
// sulfur, crystal, gems and gold, and box numbers throughout the tests index into it.
const char* const kBoxes[] = {"LText", "MText", "Otext", "SText", "CText", "GemText", "GoldText"};

// Three players; player 2's resources are 1..6 and gold 7000; the bytes between the words hold
// the fixture's random filler, so that a stray write into them shows.
SaveBuilder ThreePlayerSave(FileKind kind) {
    SaveBuilder builder(kind);
    builder.Player("Ann").Player("Bob").Player("Cyd");
    const FileOffset b = ResourceBlockOffset(2, kind);
    // The resource words lie four bytes apart, so ore, with i = 2, sits at b + 8 and holds 3.
    for (int i = 0; i < 6; ++i) {
        builder.Word(b + 4 * i, static_cast<std::int16_t>(i + 1));
    }
    // Gold follows the six steps of four bytes, at 6 * 4 = 24, and takes a full dword.
    builder.Dword(b + 24, 7000);
    return builder;
}

// The offsets the resource editor may write for a player: the six words and the gold dword.
std::set<FileOffset> ResourceBytes(int player, FileKind kind) {
    const FileOffset b = ResourceBlockOffset(player, kind);
    std::set<FileOffset> bytes;
    // Two of every four bytes belong to a resource: for i = 1 these are b + 4 and b + 5, while b +
    // 6 and b + 7 are left out and so must not change. With gold's four bytes the set has 16
    // offsets.
    for (int i = 0; i < 6; ++i) {
        bytes.insert({b + 4 * i, b + 4 * i + 1});
    }
    for (int i = 24; i < 28; ++i) {
        bytes.insert(b + i);
    }
    return bytes;
}

}  // namespace

class ResourceEditorTest : public QObject {
    Q_OBJECT

private:
    // Held by pointer because each test builds its session from its own save. The helpers below
    // dereference it without a check.
    std::unique_ptr<EditorSession<ResourceEditor>> session_;

    QWidget* Editor() { return &session_->Editor(); }
    QWidget& MainWindow() { return session_->MainWindow(); }
    QLineEdit* Box(int i) { return Child<QLineEdit>(Editor(), QString::fromLatin1(kBoxes[i])); }
    // All seven texts in box order, so that one comparison also shows whether a neighbouring box
    // was disturbed.
    QStringList BoxTexts() {
        QStringList texts;
        for (int i = 0; i < 7; ++i) {
            texts << Box(i)->text();
        }
        return texts;
    }
    void Click(const char* name) {
        QTest::mouseClick(Child<QWidget>(Editor(), QString::fromLatin1(name)), Qt::LeftButton);
    }
    // Clicks the real arrow of the spin button, so the test covers the path from the mouse to the
    // box.
    void Spin(const char* name, bool up) {
        auto* spin = Child<SpinButton>(Editor(), QString::fromLatin1(name));
        QTest::mouseClick(up ? spin->UpArrow() : spin->DownArrow(), Qt::LeftButton);
    }
    // Opens a save and shows the resource editor of a player, as the outline's double click does.
    void OpenResources(const SaveBuilder& save, int player) {
        // The save has to be opened before a target can be asked for, as the session itself makes
        // the player's target.
        session_ = std::make_unique<EditorSession<ResourceEditor>>(save);
        session_->Show(session_->ResourcesTarget(player));
        QVERIFY(Editor()->isVisible());
        QVERIFY(!MainWindow().isVisible());
    }
    void OpenResources(FileKind kind, int player) { OpenResources(ThreePlayerSave(kind), player); }
    // Compares the whole file with its bytes from the start of the session, so a change outside
    // the player's block is caught too.
    void ExpectFileUnchanged() { QVERIFY(session_->Now() == session_->Before()); }

private slots:
    // Qt Test calls this after every test function and data row, passed or failed, so no window or
    // open save carries over into the next.
    void cleanup() { session_.reset(); }

    void showsThePlayersValuesAndStatus_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("regular") << static_cast<int>(FileKind::Regular);
        QTest::newRow("campaign") << static_cast<int>(FileKind::Campaign);
    }
    void showsThePlayersValuesAndStatus() {
        QFETCH(int, kind);
        OpenResources(static_cast<FileKind>(kind), 2);
        QWidget* editor = Editor();
        QCOMPARE(editor->windowTitle(),
                 QStringLiteral("Players Resources               Oskelin Ver %1").arg(QLatin1String(kVersionText)));
        // The values that ThreePlayerSave gave player 2. The other players' blocks hold random
        // filler, so reading the wrong block would show.
        QCOMPARE(BoxTexts(), (QStringList{"1", "2", "3", "4", "5", "6", "7000"}));
        SaveScreenshot(editor, QStringLiteral("resources"));
        auto* status = Child<StatusPanels>(editor, QStringLiteral("StatusBar1"));
        QCOMPARE(status->Text(StatusPanel::Player), QStringLiteral("Current Player: Bob"));
        QCOMPARE(status->Text(StatusPanel::File), QStringLiteral("Current File: SAVE1"));
        // A single space, not an empty text.
        QCOMPARE(status->Text(StatusPanel::Item), QStringLiteral(" "));
        // Lumber has the focus on opening, so a user can start typing at once.
        QCOMPARE(editor->focusWidget(), Box(0));
        // Tested as a bit, because the alignment may carry a vertical flag as well.
        QVERIFY(Box(0)->alignment() & Qt::AlignRight);
    }

    void updateWritesOnlyThePlayersResourceBytes_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("player");
        // The two rows vary both the kind and the player, since the block's offset is computed
        // from the two together.
        QTest::newRow("regular, player 2") << static_cast<int>(FileKind::Regular) << 2;
        QTest::newRow("campaign, player 3") << static_cast<int>(FileKind::Campaign) << 3;
    }
    void updateWritesOnlyThePlayersResourceBytes() {
        QFETCH(int, kind);
        QFETCH(int, player);
        const auto fileKind = static_cast<FileKind>(kind);
        OpenResources(fileKind, player);
        // Covers both limits, 0 and 32000, the gold limit, and halves that show the rounding: 12.5
        // goes down and 13.5 goes up, each to the even neighbour.
        const QStringList typed{"32000", "0", "12.5", "13.5", "31999.5", "7", "1000000"};
        for (int i = 0; i < 7; ++i) {
            TypeInto(Box(i), typed[i]);
        }
        Click("UpdateButtonR");
        QVERIFY(MainWindow().isVisible());
        QVERIFY(!Editor()->isVisible());
        // Exactly one entry, and it is true: the editor reported its end once, as an update.
        QCOMPARE(session_->Finished(), std::vector<bool>{true});

        const std::vector<std::uint8_t> after = session_->Now();
        QCOMPARE(after.size(), session_->Before().size());
        // Checks that nothing outside the allowed bytes changed. It cannot show that the right
        // values arrived, because a byte that already had its new value is not listed as changed;
        // the comparisons below do that.
        for (const FileOffset changed : ChangedOffsets(session_->Before(), after)) {
            QVERIFY2(ResourceBytes(player, fileKind).count(changed) == 1, qPrintable(QString::number(changed)));
        }
        const FileOffset b = ResourceBlockOffset(player, fileKind);
        // Reads single bytes to pin down the layout in the file, low byte first: 32000 is stored
        // as 0x00, 0x7D.
        const auto at = [&after](FileOffset o) { return after[static_cast<std::size_t>(o)]; };
        // 32000 is 0x7D00; 12.5 rounds to 12, 13.5 to 14, 31999.5 to 32000; gold 1000000 is 0x0F4240.
        QCOMPARE(at(b), 0x00);
        QCOMPARE(at(b + 1), 0x7D);
        QCOMPARE(at(b + 8), 12);
        QCOMPARE(at(b + 12), 14);
        QCOMPARE(at(b + 16), 0x00);
        QCOMPARE(at(b + 17), 0x7D);
        QCOMPARE(at(b + 24), 0x40);
        QCOMPARE(at(b + 25), 0x42);
        QCOMPARE(at(b + 26), 0x0F);
        QCOMPARE(at(b + 27), 0x00);
        // Reads the same block through the format's own reader, which also covers mercury and
        // gems, whose bytes are not checked one by one above.
        QCOMPARE(ReadKingdomResources(session_->State().Game, player),
                 (KingdomResources{32000, 0, 12, 14, 32000, 7, 1000000}));
    }

    void refusesTheFirstBadBoxAndStaysOpen_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("message");
        const QStringList fine{"0", "0", "0", "0", "0", "0", "0"};
        // Returns a copy of the acceptable row with one box replaced, so the expected message can
        // come from that box alone.
        auto with = [&fine](int i, const QString& text) {
            QStringList t = fine;
            t[i] = text;
            return t;
        };
        QTest::newRow("lumber -1") << with(0, "-1") << "Lumber Value Out of Range (0 - 32000)";
        // The limit applies to the number as typed, before rounding: 32000.5 would round to the
        // even 32000, and is refused all the same. The sulfur row does the same at the lower end,
        // where -0.5 would round to 0.
        QTest::newRow("mercury 32000.5") << with(1, "32000.5") << "Mercury Value Out of Range (0 - 32000)";
        QTest::newRow("ore 40000") << with(2, "40000") << "Ore Value Out of Range (0 - 32000)";
        QTest::newRow("sulfur -0.5") << with(3, "-0.5") << "Sulfur Value Out of Range (0 - 32000)";
        QTest::newRow("crystal 99999") << with(4, "99999") << "Crystal Value Out of Range (0 - 32000)";
        QTest::newRow("gems 32001") << with(5, "32001") << "Gem Value Out of Range (0 - 32000)";
        QTest::newRow("gold 1000001") << with(6, "1000001") << "Gold Value Out of Range (0 - 1000000)";
        QTest::newRow("empty lumber") << with(0, "") << "Lumber Value Is Not a Number";
        QTest::newRow("letters in gold") << with(6, "lots") << "Gold Value Is Not a Number";
        // 1e3 would be 1000 and in range, but the exponent form is not accepted as a number.
        QTest::newRow("exponent in ore") << with(2, "1e3") << "Ore Value Is Not a Number";
        // Two bad boxes in one row, of which just the first in box order may be named.
        QStringList both = with(0, "40000");
        both[2] = "-5";
        QTest::newRow("lumber and ore: lumber first") << both << "Lumber Value Out of Range (0 - 32000)";
    }
    void refusesTheFirstBadBoxAndStaysOpen() {
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        OpenResources(FileKind::Regular, 1);
        // Every box is overwritten, which matters here because player 1's resources were left as
        // random filler.
        for (int i = 0; i < 7; ++i) {
            TypeInto(Box(i), typed[i]);
        }
        MessageCatcher messages;
        Click("UpdateButtonR");
        // Retries for a while, since the message may reach the catcher after the click has
        // returned. Comparing the whole list also proves that there was a single message.
        QTRY_COMPARE(messages.Messages(), QStringList{message});
        QCOMPARE(messages.Captions(), QStringList{"Oskelin"});
        QVERIFY(messages.AllPlain());
        QVERIFY(Editor()->isVisible());
        QVERIFY(!MainWindow().isVisible());
        // The refused texts must stay as typed, so that the user can correct them.
        QCOMPARE(BoxTexts(), typed);
        ExpectFileUnchanged();
    }

    void aBoxTheUpdateWouldRefuseIsMarkedAsTheUserTypes() {
        OpenResources(FileKind::Regular, 2);
        // The opening values of player 2 are all within range, so no box may start out marked.
        for (int i = 0; i < 7; ++i) {
            QVERIFY(RefusalMarkOf(Box(i)).isEmpty());
        }
        TypeInto(Box(0), QStringLiteral("40000"));
        TypeInto(Box(2), QStringLiteral("x"));
        QCOMPARE(RefusalMarkOf(Box(0)), QStringLiteral("Lumber Value Out of Range (0 - 32000)"));
        // The mark must reach the tooltip and the accessible description as well, so that it is
        // available to users of a screen reader.
        QCOMPARE(Box(0)->toolTip(), RefusalMarkOf(Box(0)));
        QCOMPARE(Box(0)->accessibleDescription(), RefusalMarkOf(Box(0)));
        QCOMPARE(RefusalMarkOf(Box(2)), QStringLiteral("Ore Value Is Not a Number"));
        QVERIFY(RefusalMarkOf(Box(1)).isEmpty());
        // 32000 is the limit itself and still allowed, so the mark and both texts derived from it
        // have to disappear.
        TypeInto(Box(0), QStringLiteral("32000"));
        QVERIFY(RefusalMarkOf(Box(0)).isEmpty());
        QVERIFY(Box(0)->toolTip().isEmpty());
        QVERIFY(Box(0)->accessibleDescription().isEmpty());
        ExpectFileUnchanged();  // a mark writes nothing
        // Update still names the first refusal, as it always has.
        MessageCatcher messages;
        // Lumber is valid again by now, which leaves ore as the first box to be refused.
        Click("UpdateButtonR");
        QTRY_COMPARE(messages.Messages(), QStringList{"Ore Value Is Not a Number"});
        ExpectFileUnchanged();
    }

    void escapePressesCancel() {
        OpenResources(FileKind::Regular, 2);
        TypeInto(Box(0), QStringLiteral("99"));
        // Sent to the box that was just edited, to show that the key reaches the editor from there
        // and that the typed 99 is dropped.
        QTest::keyClick(Box(0), Qt::Key_Escape);
        QVERIFY(!Editor()->isVisible());
        QVERIFY(MainWindow().isVisible());
        ExpectFileUnchanged();
    }

    void correctingTheFirstBadBoxShowsTheNext() {
        OpenResources(FileKind::Regular, 2);
        TypeInto(Box(0), QStringLiteral("40000"));
        TypeInto(Box(2), QStringLiteral("-5"));
        MessageCatcher messages;
        Click("UpdateButtonR");
        QTRY_COMPARE(messages.Messages().size(), 1);
        TypeInto(Box(0), QStringLiteral("100"));
        Click("UpdateButtonR");
        // The catcher keeps the earlier message, so the list holds both, in the order in which
        // they were shown.
        QTRY_COMPARE(messages.Messages(),
                     (QStringList{"Lumber Value Out of Range (0 - 32000)", "Ore Value Out of Range (0 - 32000)"}));
        ExpectFileUnchanged();
    }

    void spinAndMaxButtonsStepWithinTheLimits_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("spin");
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("after");
        // The spin numbers do not follow the box order: Spin4, Spin5 and Spin6 belong to lumber,
        // mercury and ore, Spin1, Spin2 and Spin3 to sulfur, crystal and gems, and Spin7 to gold.
        QTest::newRow("up to the limit") << 0 << "Spin4"
                                         << "31999" << true << "32000";
        QTest::newRow("up at the limit") << 0 << "Spin4"
                                         << "32000" << true << "32000";
        QTest::newRow("gold up to its limit") << 6 << "Spin7"
                                              << "999999" << true << "1000000";
        QTest::newRow("gold up at its limit") << 6 << "Spin7"
                                              << "1000000" << true << "1000000";
        QTest::newRow("down at 0") << 1 << "Spin5"
                                   << "0" << false << "0";
        // A value beyond the limit is stepped by one towards the range, not pulled to the limit,
        // so 40000 becomes 39999.
        QTest::newRow("down out of range") << 2 << "Spin6"
                                           << "40000" << false << "39999";
        QTest::newRow("up from negative") << 3 << "Spin1"
                                          << "-5" << true << "-4";
        // A step further away from the range does nothing, so -5 stays, whereas the row before it
        // steps up to -4.
        QTest::newRow("down from negative") << 3 << "Spin1"
                                            << "-5" << false << "-5";
        // The step adds 1 to the number as typed and does not round it.
        QTest::newRow("fraction kept") << 4 << "Spin2"
                                       << "12.5" << true << "13.5";
        QTest::newRow("not a number left alone") << 5 << "Spin3"
                                                 << "abc" << true << "abc";
        QTest::newRow("empty left alone") << 5 << "Spin3"
                                          << "" << false << "";
    }
    void spinAndMaxButtonsStepWithinTheLimits() {
        QFETCH(int, box);
        QFETCH(QString, spin);
        QFETCH(QString, before);
        QFETCH(bool, up);
        QFETCH(QString, after);
        OpenResources(FileKind::Regular, 1);
        TypeInto(Box(box), before);
        // The temporary byte array lives until the end of this statement, so the pointer stays
        // valid for the whole call.
        Spin(spin.toLatin1().constData(), up);
        QCOMPARE(Box(box)->text(), after);
    }

    void maxSetsOnlyItsOwnBox() {
        OpenResources(FileKind::Regular, 2);
        Click("KMaxButton");
        // Compares all the boxes: sulfur alone may have changed. As the clicks below show, the
        // button names do not follow the box numbers, for Command3D3 fills lumber, box 0.
        QCOMPARE(BoxTexts(), (QStringList{"1", "2", "3", "32000", "5", "6", "7000"}));
        Click("Command3D6");
        QCOMPARE(Box(6)->text(), QStringLiteral("1000000"));
        Click("Command3D3");
        QCOMPARE(Box(0)->text(), QStringLiteral("32000"));
    }

    void aDiskThatFailsTheSizeQueryIsReportedAndTheEditorStaysUsable() {
        // The save is reopened through a disk that answers reads but fails the size query the
        // update asks before its first write.
        FailingFileAccess disk;
        // Declared after the disk and therefore run before the disk is destroyed, even when a
        // check leaves the test early. The game still uses the disk at that point, and cleanup
        // would drop the session too late.
        const auto closeBeforeTheDisk = qScopeGuard([this] { session_.reset(); });
        session_ = std::make_unique<EditorSession<ResourceEditor>>(ThreePlayerSave(FileKind::Regular));
        SavedGame& game = session_->State().Game;
        // A copy, so the path does not depend on the game while it is being reopened.
        const std::string path = game.Path();
        // Set before Open, so that the reopened save is read through this disk.
        game.UseFileAccess(disk);
        game.Open(path);
        session_->Show(session_->ResourcesTarget(2));
        TypeInto(Box(0), QStringLiteral("99"));
        // Armed after the save is open and the editor shown, so the failure falls on the update
        // and not on the preparation.
        disk.FailCall(FileCall::Stamp, 1, EIO, true);

        MessageCatcher messages;
        Click("UpdateButtonR");
        QTRY_COMPARE(messages.Messages().size(), 1);
        // Looks for the system's own error text inside the message. That text comes in the local
        // encoding, hence the conversion.
        QVERIFY2(messages.Messages().constFirst().contains(QString::fromLocal8Bit(std::strerror(EIO))),
                 qPrintable(messages.Messages().constFirst()));
        QVERIFY(disk.Calls(FileCall::Stamp) >= 1);
        // No write was even attempted, which is stronger than finding the file unchanged.
        QCOMPARE(disk.Calls(FileCall::Write), std::uint64_t{0});
        QVERIFY(Editor()->isVisible());
        QCOMPARE(BoxTexts(), (QStringList{"99", "2", "3", "4", "5", "6", "7000"}));
        ExpectFileUnchanged();

        // Once the disk answers again, the same Update writes and the main window comes back.
        disk.Heal();
        // Nothing is typed again: the 99 that stayed in the box is what gets written.
        Click("UpdateButtonR");
        QVERIFY(session_->BackAtMainWindow());
        // The failed attempt must not have been reported as an end, so there is one entry, from
        // the second click.
        QCOMPARE(session_->Finished(), std::vector<bool>{true});
        QCOMPARE(ReadKingdomResources(game, 2).Lumber, 99);
    }
};

}  // namespace oskelin::testing

// Provides main and the Qt application for the widgets; the moc output for the Q_OBJECT class
// above is included after it.
QTEST_MAIN(oskelin::testing::ResourceEditorTest)
#include "resource_editor_test.moc"
