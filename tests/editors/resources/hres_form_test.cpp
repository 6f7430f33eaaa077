/*
 * Drives the kingdom resource editor through the real main window and checks what reaches the save
 * file. A test writes a built save to a temporary file, opens it by the menu, opens a player's
 * editor from the outline, then types, clicks and compares boxes, messages and file bytes. The
 * bytes as built stay in original_ as the yardstick for "nothing was written" and "only these
 * bytes changed". init and cleanup give every test, and every data row, its own program state and
 * main window. The last test calls the range rules directly, without the editor.
 */
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <memory>
#include <set>

#include "app/main_window.h"
#include "app/program_state.h"
#include "editors/resources/resource_rules.h"
#include "format/kingdom_resources.h"
#include "support/app_driver.h"
#include "support/gui_driver.h"
#include "support/save_builder.h"
#include "ui/spin_button.h"
#include "ui/status_panels.h"

namespace oskelin::testing {
namespace {

// The position in this array is the box number used throughout: lumber, mercury, ore, sulfur,
// crystal, gems, gold. Box i below 6 belongs to the word at block offset 4 * i, and box 6 to the
// gold dword at 24. The odd capitals matter, since object names are matched exactly.
const char* const kBoxes[] = {"LText", "MText", "Otext", "SText", "CText", "GemText", "GoldText"};

// Three players; player 2's resources are 1..6 and gold 7000; the bytes between the words hold
// the fixture's random filler, so that a stray write into them shows.
std::vector<std::uint8_t> ThreePlayerSave(FileKind kind) {
    SaveBuilder builder(kind);
    builder.Player("Ann").Player("Bob").Player("Cyd");
    const FileOffset b = ResourceBlockOffset(2, kind);
    for (int i = 0; i < 6; ++i) {
        // The words lie four bytes apart but are two bytes long. For i = 3 the value 4 goes to b +
        // 12 and b + 13, while b + 14 and b + 15 keep their filler.
        builder.Word(b + 4 * i, static_cast<std::int16_t>(i + 1));
    }
    builder.Dword(b + 24, 7000);
    return builder.Bytes();
}

// The offsets the resource editor may write for a player: the six words and the gold dword.
std::set<FileOffset> ResourceBytes(int player, FileKind kind) {
    const FileOffset b = ResourceBlockOffset(player, kind);
    std::set<FileOffset> bytes;
    for (int i = 0; i < 6; ++i) {
        // Adds the low and the high byte of the word, such as b + 8 and b + 9 for i = 2. The two
        // bytes after it are left out, so a four-byte write to a word would be caught. With the
        // gold the set has 16 offsets.
        bytes.insert({b + 4 * i, b + 4 * i + 1});
    }
    for (int i = 24; i < 28; ++i) {
        bytes.insert(b + i);
    }
    return bytes;
}

}  // namespace

class HResFormTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProgramState> state_;
    std::unique_ptr<MainForm> form_;
    std::unique_ptr<TempSave> save_;
    // The save as it was built, before the program opened it; the tests do not update it after a
    // write.
    std::vector<std::uint8_t> original_;

    // Looks the editor up anew on each call, so no pointer is kept between visits. It returns null
    // until the window has been created, and it also finds a hidden one, which lets tests ask
    // whether the editor has closed.
    QWidget* Editor() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("HResForm")) {
                return w;
            }
        }
        return nullptr;
    }
    // Needs the editor to exist already, and i from 0 to 6.
    QLineEdit* Box(int i) { return Child<QLineEdit>(Editor(), QString::fromLatin1(kBoxes[i])); }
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
    // Clicks the arrow itself, so the step runs through the same signal path as a user's click.
    void Spin(const char* name, bool up) {
        auto* spin = Child<SpinButton>(Editor(), QString::fromLatin1(name));
        QTest::mouseClick(up ? spin->UpArrow() : spin->DownArrow(), Qt::LeftButton);
    }
    // Opens a save of the given kind and the resource editor of a player, through the outline.
    void OpenResources(FileKind kind, int player) {
        original_ = ThreePlayerSave(kind);
        save_ = std::make_unique<TempSave>(original_, kind == FileKind::Regular ? "SAVE1.GM1" : "SAVE1.GMC");
        OpenThroughMenu(*form_, QString::fromStdString(save_->Path()));
        auto* outline = Child<QTreeWidget>(form_.get(), QStringLiteral("Outline1"));
        OpenEditorFor(*outline, player, QString(), QStringLiteral("Resources"));
        // Waits, because the editor may appear only after events have been processed. The main
        // window has to be hidden while the editor is open; later tests use its return as the sign
        // that the editor is done.
        QTRY_VERIFY(Editor() != nullptr && Editor()->isVisible());
        QVERIFY(!form_->isVisible());
    }
    void ExpectFileUnchanged() { QVERIFY(save_->Read() == original_); }

private slots:
    void init() {
        state_ = std::make_unique<ProgramState>();
        form_ = std::make_unique<MainForm>(*state_);
        form_->show();
        // Clicks sent before the window is on screen could be lost.
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }
    void cleanup() {
        // The form goes first because it was built on *state_, and the temporary file goes last,
        // when no window is left that could use it.
        form_.reset();
        state_.reset();
        save_.reset();
    }

    void showsThePlayersValuesAndStatus_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("regular") << static_cast<int>(FileKind::Regular);
        QTest::newRow("campaign") << static_cast<int>(FileKind::Campaign);
    }
    void showsThePlayersValuesAndStatus() {
        QFETCH(int, kind);
        OpenResources(static_cast<FileKind>(kind), 2);
        QWidget* editor = Editor();
        QCOMPARE(editor->windowTitle(), QStringLiteral("Players Resources               Oskelin Ver 3.2"));
        QCOMPARE(BoxTexts(), (QStringList{"1", "2", "3", "4", "5", "6", "7000"}));
        SaveScreenshot(editor, QStringLiteral("resources"));
        auto* status = Child<StatusPanels>(editor, QStringLiteral("StatusBar1"));
        QCOMPARE(status->Text(3), QStringLiteral("Current Player: Bob"));
        // The panel shows the name without its extension, so SAVE1.GM1 and SAVE1.GMC give the same
        // text in both rows.
        QCOMPARE(status->Text(4), QStringLiteral("Current File: SAVE1"));
        QCOMPARE(status->Text(5), QStringLiteral(" "));
        QCOMPARE(editor->focusWidget(), Box(0));
        QVERIFY(Box(0)->alignment() & Qt::AlignRight);
    }

    void updateWritesOnlyThePlayersResourceBytes_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("player");
        QTest::newRow("regular, player 2") << static_cast<int>(FileKind::Regular) << 2;
        // The second row changes both the file kind and the player, so an offset that is right for
        // only one kind or one player fails here.
        QTest::newRow("campaign, player 3") << static_cast<int>(FileKind::Campaign) << 3;
    }
    void updateWritesOnlyThePlayersResourceBytes() {
        QFETCH(int, kind);
        QFETCH(int, player);
        const auto fileKind = static_cast<FileKind>(kind);
        OpenResources(fileKind, player);
        // Two halves are needed to pin the rounding: rounding half up would turn 12.5 into 13, and
        // rounding down would turn 13.5 into 13. The first and last texts sit exactly on the upper
        // limits, which are allowed.
        const QStringList typed{"32000", "0", "12.5", "13.5", "31999.5", "7", "1000000"};
        for (int i = 0; i < 7; ++i) {
            TypeInto(Box(i), typed[i]);
        }
        Click("UpdateButtonR");
        QTRY_VERIFY(form_->isVisible());
        QVERIFY(!Editor()->isVisible());

        const std::vector<std::uint8_t> after = save_->Read();
        QCOMPARE(after.size(), original_.size());
        for (const FileOffset changed : ChangedOffsets(original_, after)) {
            // A changed byte must be one of the player's 16, but not all of them have to change: a
            // byte that already held its new value does not show up in the comparison.
            QVERIFY2(ResourceBytes(player, fileKind).count(changed) == 1, qPrintable(QString::number(changed)));
        }
        const FileOffset b = ResourceBlockOffset(player, fileKind);
        // The bytes are checked one by one to fix the order in the file, low byte first: 0x7D00 is
        // stored as 00 7D.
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
        // Reads the block back from the program's own game, so the state in memory must agree with
        // the file. It also covers mercury and gems, which have no byte check above.
        QCOMPARE(ReadKingdomResources(state_->Game, player), (KingdomResources{32000, 0, 12, 14, 32000, 7, 1000000}));
    }

    void refusesTheFirstBadBoxAndStaysOpen_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("message");
        // Zero is valid in each box, so a row's message can come only from the box that the row
        // replaces.
        const QStringList fine{"0", "0", "0", "0", "0", "0", "0"};
        auto with = [&fine](int i, const QString& text) {
            QStringList t = fine;
            t[i] = text;
            return t;
        };
        QTest::newRow("lumber -1") << with(0, "-1") << "Lumber Value Out of Range (0 - 32000)";
        // 32000.5 and, further down, -0.5 would round to allowed values, 32000 and 0. They are
        // refused because the limits apply to the number as typed.
        QTest::newRow("mercury 32000.5") << with(1, "32000.5") << "Mercury Value Out of Range (0 - 32000)";
        QTest::newRow("ore 40000") << with(2, "40000") << "Ore Value Out of Range (0 - 32000)";
        QTest::newRow("sulfur -0.5") << with(3, "-0.5") << "Sulfur Value Out of Range (0 - 32000)";
        QTest::newRow("crystal 99999") << with(4, "99999") << "Crystal Value Out of Range (0 - 32000)";
        QTest::newRow("gems 32001") << with(5, "32001") << "Gem Value Out of Range (0 - 32000)";
        QTest::newRow("gold 1000001") << with(6, "1000001") << "Gold Value Out of Range (0 - 1000000)";
        QTest::newRow("empty lumber") << with(0, "") << "Lumber Value Is Not a Number";
        QTest::newRow("letters in gold") << with(6, "lots") << "Gold Value Is Not a Number";
        // Read as an exponent this would be 1000 and within the limits, so the message shows that
        // the notation itself is rejected.
        QTest::newRow("exponent in ore") << with(2, "1e3") << "Ore Value Is Not a Number";
        QStringList both = with(0, "40000");
        both[2] = "-5";
        QTest::newRow("lumber and ore: lumber first") << both << "Lumber Value Out of Range (0 - 32000)";
    }
    void refusesTheFirstBadBoxAndStaysOpen() {
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        OpenResources(FileKind::Regular, 1);
        for (int i = 0; i < 7; ++i) {
            TypeInto(Box(i), typed[i]);
        }
        MessageCatcher messages;
        Click("UpdateButtonR");
        // Comparing the whole list demands exactly one message, which matters in the row with two
        // bad boxes.
        QTRY_COMPARE(messages.Messages(), QStringList{message});
        QCOMPARE(messages.Captions(), QStringList{"Oskelin"});
        QVERIFY(messages.AllPlain());
        QVERIFY(Editor()->isVisible());
        QVERIFY(!form_->isVisible());
        // A refusal leaves the typed texts in place, good and bad alike, so that the user can
        // correct them.
        QCOMPARE(BoxTexts(), typed);
        ExpectFileUnchanged();
    }

    void correctingTheFirstBadBoxShowsTheNext() {
        OpenResources(FileKind::Regular, 2);
        TypeInto(Box(0), QStringLiteral("40000"));
        TypeInto(Box(2), QStringLiteral("-5"));
        MessageCatcher messages;
        Click("UpdateButtonR");
        // The first message has to arrive before the correction is typed. The catcher keeps both
        // messages, so the final list shows their order too.
        QTRY_COMPARE(messages.Messages().size(), 1);
        TypeInto(Box(0), QStringLiteral("100"));
        Click("UpdateButtonR");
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
        // The spin buttons are not numbered in box order: boxes 0 to 6 belong to Spin4, Spin5,
        // Spin6, Spin1, Spin2, Spin3 and Spin7.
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
        // A step moves by one and does not pull a value into range: 40000 goes down to 39999, not
        // to 32000. Likewise -5 goes up to -4, but not down to -6.
        QTest::newRow("down out of range") << 2 << "Spin6"
                                           << "40000" << false << "39999";
        QTest::newRow("up from negative") << 3 << "Spin1"
                                          << "-5" << true << "-4";
        QTest::newRow("down from negative") << 3 << "Spin1"
                                            << "-5" << false << "-5";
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
        // The temporary byte array lives until the call returns, so the pointer stays valid inside
        // Spin.
        Spin(spin.toLatin1().constData(), up);
        QCOMPARE(Box(box)->text(), after);
    }

    void maxSetsOnlyItsOwnBox() {
        OpenResources(FileKind::Regular, 2);
        Click("KMaxButton");
        // Player 2's values all differ, so a button that also touched another box would show in
        // the full list.
        QCOMPARE(BoxTexts(), (QStringList{"1", "2", "3", "32000", "5", "6", "7000"}));
        Click("Command3D6");
        QCOMPARE(Box(6)->text(), QStringLiteral("1000000"));
        Click("Command3D3");
        QCOMPARE(Box(0)->text(), QStringLiteral("32000"));
    }

    void cancelAndClosingWriteNothingAndTheNextVisitRereads_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Cancel") << false;
        QTest::newRow("window closed by the window system") << true;
    }
    void cancelAndClosingWriteNothingAndTheNextVisitRereads() {
        QFETCH(bool, closeBox);
        OpenResources(FileKind::Regular, 2);
        for (int i = 0; i < 7; ++i) {
            // 9 differs from each stored value, so texts left over from this visit cannot pass for
            // values read again from the file.
            TypeInto(Box(i), QStringLiteral("9"));
        }
        if (closeBox) {
            Editor()->close();
        } else {
            Click("CancelButtonR");
        }
        // Both ways of leaving must bring the main window back, or the program would be left with
        // no visible window.
        QTRY_VERIFY(form_->isVisible());
        QVERIFY(!Editor()->isVisible());
        ExpectFileUnchanged();

        auto* outline = Child<QTreeWidget>(form_.get(), QStringLiteral("Outline1"));
        DoubleClickLine(*outline, OutlineLine(*outline, 7));  // player 2's "Resources"
        QTRY_VERIFY(Editor()->isVisible());
        QCOMPARE(BoxTexts(), (QStringList{"1", "2", "3", "4", "5", "6", "7000"}));
    }

    void aBlockPastTheEndOfTheFileIsRefused() {
        // The file ends inside player 1's block: the names and kingdom entry are there, gold is not.
        SaveBuilder builder(FileKind::Regular, 870);
        builder.Player("Short");
        original_ = builder.Bytes();
        save_ = std::make_unique<TempSave>(original_, "SHORT.GM1");
        OpenThroughMenu(*form_, QString::fromStdString(save_->Path()));
        auto* outline = Child<QTreeWidget>(form_.get(), QStringLiteral("Outline1"));
        OpenEditorFor(*outline, 1, QString(), QStringLiteral("Resources"));
        QTRY_VERIFY(Editor() != nullptr && Editor()->isVisible());
        QCOMPARE(Box(6)->text(), QStringLiteral("0"));  // bytes past the end read as 0
        for (int i = 0; i < 7; ++i) {
            // Each value is within its limits, so the refusal must come from the end of the file
            // and not from the range check.
            TypeInto(Box(i), QStringLiteral("1"));
        }
        MessageCatcher messages;
        Click("UpdateButtonR");
        QTRY_COMPARE(messages.Messages().size(), 1);
        // Only this part of the message is fixed; the rest of its wording may change without
        // breaking the test.
        QVERIFY2(messages.Messages().constFirst().contains(QStringLiteral("Nothing was written")),
                 qPrintable(messages.Messages().constFirst()));
        QVERIFY(Editor()->isVisible());
        ExpectFileUnchanged();
    }

    void checkOrderAndLimitsWithoutAWindow() {
        // The rules alone: limits are inclusive and compared before rounding.
        const ResourceTexts fine{"0", "32000", "0", "0", "0", "0", "1000000"};
        QCOMPARE(CheckResourceRanges(fine), std::nullopt);
        ResourceTexts late = fine;
        // Gold is out of range and gems are not a number. The gems message is expected because the
        // boxes are checked in order and the first bad one ends the check, whatever kind of fault
        // it has.
        late[6] = "1000000.5";
        late[5] = "abc";
        QCOMPARE(CheckResourceRanges(late), std::optional<QString>("Gem Value Is Not a Number"));
    }
};

}  // namespace oskelin::testing

QTEST_MAIN(oskelin::testing::HResFormTest)
#include "hres_form_test.moc"
