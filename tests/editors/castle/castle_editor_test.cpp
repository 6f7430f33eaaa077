// SPDX-License-Identifier: GPL-3.0-or-later
// The castle editor driven as a user drives it: a fixture save is opened, the editor shown for
// one castle, its controls typed into and clicked, and the file checked byte by byte.

#include <QAbstractItemView>
#include <QLabel>
#include <QStatusBar>
#include <QtTest>
#include <algorithm>

#include "editors/castle/castle_session.h"
#include "ui/refusal_mark.h"
#include "ui/status_panels.h"
#include "ui/twips.h"
#include "ui/version.h"

using namespace oskelin;
using namespace oskelin::testing;

namespace {

// Offsets within one castle's record, not within the file. Tests add session.Record(n) to reach a
// byte in the save, and compare the bare offsets with what ChangedInRecord returns.
constexpr FileOffset kType = castle_layout::kType;
constexpr FileOffset kBuildings = castle_layout::kBuildingFlags;
constexpr FileOffset kDwellings = castle_layout::kDwellingFlags;
constexpr FileOffset kLevel = castle_layout::kMageGuildLevel;
// A garrison row takes one byte for its creature code and two for its count, so the codes step by
// 1 and the counts by 2: row 3 has its code at kGarrisonCodes + 3 and its count at kGarrisonCounts
// + 6.
FileOffset CodeAt(int n) { return castle_layout::kGarrisonCodes + n; }
FileOffset CountAt(int n) { return castle_layout::kGarrisonCounts + 2 * n; }

// Gives a braced list the vector type that ChangedInRecord is compared with. The call's
// parentheses also keep the list's commas from being read by the preprocessor as separate
// arguments of QCOMPARE.
std::vector<FileOffset> Rel(std::initializer_list<FileOffset> offsets) { return offsets; }

// One user edit of a garrison row; a null text leaves that box alone.
struct RowEdit {
    // Rows count from 0, while the labels and messages call them Slot 1 to Slot 5, so Row 2 is
    // "Slot 3".
    int Row;
    // Null and empty differ here: {} makes a null QString and the box is not touched, whereas ""
    // is empty but not null and so clears the box.
    QString Type;
    QString Amount;
};
using RowEdits = std::vector<RowEdit>;

// Edits are made in list order, not row order, and within a row the type goes in before the
// amount. The refusal tests use this to show that the order of typing does not decide which row is
// named.
void Apply(CastleSession& session, const RowEdits& edits) {
    for (const RowEdit& edit : edits) {
        if (!edit.Type.isNull()) {
            TypeInto(session.Slot(edit.Row), edit.Type);
        }
        if (!edit.Amount.isNull()) {
            TypeInto(session.Amount(edit.Row), edit.Amount);
        }
    }
}

}  // namespace

// Qt Test stores table cells as variants, so a type of our own needs this declaration before
// addColumn and QFETCH can use it. It must stand outside the unnamed namespace, because the macro
// specialises a template of Qt's at global scope.
Q_DECLARE_METATYPE(RowEdits)
Q_DECLARE_METATYPE(std::vector<int>)

class CastleEditorTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase once before the first test. For the other slots, a function with
    // the same name plus _data is run first to fill a table, and the test is then called once for
    // each row.
    void initTestCase() { InstallFontSubstitutes(); }  // as the program does at start-up
    void opensWindowAsDescribed();
    void showsGarrisonAndStatusFromFile_data();
    void showsGarrisonAndStatusFromFile();
    void unchangedUpdateRewritesSameBytes_data();
    void unchangedUpdateRewritesSameBytes();
    void buildingBitsMapToBoxes_data();
    void buildingBitsMapToBoxes();
    void dwellingsShowAndStore_data();
    void dwellingsShowAndStore();
    void checkedUpgradeWinsOverBase_data();
    void checkedUpgradeWinsOverBase();
    void castleTypeClickAppliesRules();
    void castleTypeRulesOnActivation_data();
    void castleTypeRulesOnActivation();
    void necromancerLosesTavernOnUpdate();
    void clearedMageLeavesLevelByte();
    void mageLevelIsCheckedAndRounded_data();
    void mageLevelIsCheckedAndRounded();
    void garrisonRefusalsNameFirstFailingRow_data();
    void garrisonRefusalsNameFirstFailingRow();
    void amountsAreRoundedHalfToEven_data();
    void amountsAreRoundedHalfToEven();
    void pickedAndTypedCreaturesWriteTheirCodes();
    void unknownStoredCreatureIsNeverKeptBesideACount();
    void textThatNamesNoCreatureIsRefused();
    void boxesTheUpdateWouldRefuseAreMarkedAsTheUserTypes();
    void escapePressesCancel();
    void spinAndMaxButtons_data();
    void spinAndMaxButtons();
    void nextVisitShowsOnlyTheNewCastle();
    void updateTouchesOnlyTheEditedFields_data();
    void updateTouchesOnlyTheEditedFields();
    void storedTypeAboveFiveIsWrittenOnlyWhenPicked();
    void destroyedWhileShownRunsNoHandler();
};

void CastleEditorTest::opensWindowAsDescribed() {
    CastleSession session(CastleSave(FileKind::Regular, {PlainKnight()}));
    CastleEditor& form = session.Open(0);

    QCOMPARE(form.objectName(), QStringLiteral("CastleEditForm"));
    QCOMPARE(form.windowTitle(),
             QStringLiteral("Players Castle         Oskelin Ver %1").arg(QLatin1String(kVersionText)));
    QCOMPARE(form.size(), QSize(TwipsToPixels(9300), TwipsToPixels(6168)));
    const Qt::WindowFlags flags = form.windowFlags();
    // The three hints are joined into one mask, so the check fails if even one of the buttons is
    // present. The editor is left through Update, Cancel or Escape instead.
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)));
    QVERIFY(form.isVisible());
    // The editor takes the place of the main window while it is shown; the tests of Update check
    // that the main window comes back.
    QVERIFY(!session.MainWindow().isVisible());

    // The two lists are read in pairs by index: labelNames[i] is the object name of the label that
    // must show labels[i]. The names do not follow the order on screen, so a change to one list
    // needs the same change in the other.
    const QStringList labels = {"Type", "Amount", "Slot 1", "Slot 2", "Slot 3", "Slot 4", "Slot 5", "Castle Type:"};
    const QStringList labelNames = {"Label7", "Label8", "Label2", "Label3", "Label4", "Label5", "Label6", "Label1"};
    for (qsizetype i = 0; i < labels.size(); ++i) {
        QCOMPARE(Child<QLabel>(&form, labelNames[i])->text(), labels[i]);
    }
    QCOMPARE(Child<QLabel>(&form, "Label10")->text(), QStringLiteral("Castle Buildings:"));
    QCOMPARE(Child<QLabel>(&form, "Label9")->text(), QStringLiteral("Troop Buildings:"));
    QCOMPARE(Child<QLabel>(&form, "Label11")->text(), QStringLiteral("Mage Level"));

    // Every garrison list holds the 66 creatures in code order.
    for (int n = 0; n < kGarrisonSlots; ++n) {
        // The entry's index is the creature's code as stored in the save. Other tests rely on
        // this, for example index 37 for Black Dragon and a stored 11 for Goblin, so reordering
        // the list would change what is written.
        ChoiceBox* slot = session.Slot(n);
        QCOMPARE(slot->count(), 66);
        QCOMPARE(slot->itemText(0), QStringLiteral("Peasant"));
        QCOMPARE(slot->itemText(43), QStringLiteral("Mage"));
        QCOMPARE(slot->itemText(65), QStringLiteral("Water Elemental"));
        QCOMPARE(session.Button(QStringLiteral("MaxButton(%1)").arg(n).toLatin1())->text(), QStringLiteral("Max"));
        // The spin button has no text to compare; looking it up by type and name is all that is
        // done here.
        Child<SpinButton>(&form, QStringLiteral("Spin(%1)").arg(n));
    }
    const QStringList typeNames = {"Knight", "Barbarian", "Sorceress", "Warlock", "Wizard", "Necromancer"};
    for (int k = 0; k < 6; ++k) {
        QCOMPARE(session.Type(k)->text(), typeNames[k]);
    }
    // The position in this list is the box number used throughout the tests: 0 to 14 are
    // buildings, 15 to 20 the dwellings, 21 to 25 the upgrades of dwellings 2 to 6, and 26 the
    // second upgrade of dwelling 6. "Farm" and "Fortifications" (12 and 13) are the Knight's
    // captions and change with the castle type.
    const QStringList captions = {"Mage",    "TGuild",   "Tavern",  "Shipyard", "Well",    "Town",     "Castle",
                                  "Statue",  "MktPlace", "LTurret", "RTurret",  "Moat",    "Farm",     "Fortifications",
                                  "Captain", "Troop 1",  "Troop 2", "Troop 3",  "Troop 4", "Troop 5",  "Troop 6",
                                  "Upgrade", "Upgrade",  "Upgrade", "Upgrade",  "Upgrade", "Upgrade 2"};
    for (int b = 0; b < 27; ++b) {
        QCOMPARE(session.Box(b)->text(), captions[b]);
    }
    QCOMPARE(session.Button("UpdateButtonT")->text(), QStringLiteral("Update"));
    QCOMPARE(session.Button("CancelButtonT")->text(), QStringLiteral("Cancel"));

    // The status bar sits along the bottom edge inside the client area, with five panels.
    auto* status = Child<QStatusBar>(&form, "StatusBar1");
    // QRect::bottom() is top + height - 1, the last row inside the rectangle, so a bar that
    // touches the form's lower edge ends at height() - 1.
    QCOMPARE(status->geometry().bottom(), form.height() - 1);
    Child<QLabel>(status, StatusPanelName(StatusPanel::Item));

    SaveScreenshot(&form, QStringLiteral("castle-plain"));
}

// This table also serves unchangedUpdateRewritesSameBytes and updateTouchesOnlyTheEditedFields,
// whose _data functions call it. A row added here runs in all three tests, and each of them must
// fetch the column "kind".
void CastleEditorTest::showsGarrisonAndStatusFromFile_data() {
    QTest::addColumn<FileKind>("kind");
    QTest::newRow("regular") << FileKind::Regular;
    QTest::newRow("campaign") << FileKind::Campaign;
}

void CastleEditorTest::showsGarrisonAndStatusFromFile() {
    QFETCH(FileKind, kind);
    CastleFields castle = PlainKnight();
    // Rows 0 and 2 hold codes beside a count of 0. The count alone decides that a row is empty, so
    // both must show "None", even for 200, which lies beyond the 66 known creatures.
    castle.Codes = {7, 11, 200, 48, 0};
    castle.Counts = {0, 12, 0, 500, 0};
    // The castle under test is the second one, so reading from the first record by mistake would
    // show PlainKnight's garrison instead.
    CastleSession session(CastleSave(kind, {PlainKnight(), castle}));
    session.Open(1);

    const QStringList types = {"None", "Goblin", "None", "Zombies", "None"};
    const QStringList amounts = {"0", "12", "0", "500", "0"};
    for (int n = 0; n < kGarrisonSlots; ++n) {
        QCOMPARE(session.Slot(n)->currentText(), types[n]);
        QCOMPARE(session.Amount(n)->text(), amounts[n]);
    }
    // The selected entry follows the text: the creature's entry, none for "None".
    QCOMPARE(session.Slot(1)->currentIndex(), 11);
    // "None" is no entry of the list, so the text is shown with nothing selected. Index 0 would
    // mean Peasant.
    QCOMPARE(session.Slot(0)->currentIndex(), -1);
    QCOMPARE(session.Type(Knight)->isChecked(), true);

    auto* status = Child<QStatusBar>(&session.Form(), "StatusBar1");
    QCOMPARE(Child<QLabel>(status, StatusPanelName(StatusPanel::Player))->text(),
             QStringLiteral("Current Player: Morwen"));
    QCOMPARE(Child<QLabel>(status, StatusPanelName(StatusPanel::File))->text(), QStringLiteral("Current File: SAVE1"));
    QCOMPARE(Child<QLabel>(status, StatusPanelName(StatusPanel::Item))->text(),
             QStringLiteral("Current Castle: Castle1"));
    // The first garrison box has the focus when the editor opens; destroyedWhileShownRunsNoHandler
    // depends on that.
    QCOMPARE(session.Form().focusWidget(), session.Slot(0));
}

void CastleEditorTest::unchangedUpdateRewritesSameBytes_data() { showsGarrisonAndStatusFromFile_data(); }

void CastleEditorTest::unchangedUpdateRewritesSameBytes() {
    // The empty rows' leftover code bytes (7, 200) are not rewritten, a negative count is
    // written back as read, and bits without a box (building bit 14, dwelling bits 0, 1, 2,
    // 15) survive.
    QFETCH(FileKind, kind);
    CastleFields castle = PlainKnight();
    // As a 16-bit word -300 is 0xFED4. Reading it as unsigned, or refusing it for being below
    // zero, would keep the bytes from coming back the same.
    castle.Counts = {12, -300, 0, 0, 0};
    // 0x4805 is bits 0, 2, 11 and 14: mage guild, tavern, the type's own building in box 12, and
    // the bit without a box.
    castle.Buildings = 0x4805;
    // Bits 3 and 4 (0x0018) are dwellings 1 and 2, which do have boxes. The word therefore mixes
    // bits rebuilt from the boxes with bits that must be carried over from the file.
    castle.Dwellings = 0x8007 | 0x0018;
    CastleSession session(CastleSave(kind, {castle}));
    session.Open(0);
    // Must exist before the click, because a refusal would show its message while the click is
    // still being handled.
    MessageCatcher catcher;

    Click(session.Button("UpdateButtonT"));

    QVERIFY(catcher.Messages().isEmpty());
    QCOMPARE(session.Now(), session.Before());
    QVERIFY(!session.Form().isVisible());
    QVERIFY(session.MainWindow().isVisible());
}

void CastleEditorTest::buildingBitsMapToBoxes_data() {
    QTest::addColumn<int>("bit");
    QTest::addColumn<int>("box");
    // Indexed by bit. Bits 8, 9 and 10 go to boxes 9, 10 and 8, bits 11 and 12 are swapped, and -1
    // marks bit 14, which has no box and so gets no row.
    const int boxOfBit[16] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 8, 12, 11, 13, -1, 14};
    for (int bit = 0; bit < 16; ++bit) {
        if (boxOfBit[bit] >= 0) {
            QTest::addRow("bit %d", bit) << bit << boxOfBit[bit];
        }
    }
}

void CastleEditorTest::buildingBitsMapToBoxes() {
    // One building bit alone checks exactly its box; clearing that box and checking it again
    // stores exactly that bit. Bit 15 makes the stored word negative.
    QFETCH(int, bit);
    QFETCH(int, box);
    CastleFields castle = PlainKnight();
    castle.Buildings = static_cast<std::uint16_t>(1U << bit);
    // Matters for bit 0 only. Clearing "Mage" and checking it again must leave the 3 in the level
    // box, since an Update with "Mage" checked and no level is refused.
    castle.Level = 3;
    CastleSession session(CastleSave(FileKind::Regular, {castle}));
    session.Open(0);

    const std::vector<int> checked = session.CheckedBoxes();
    // Boxes from 15 up belong to the dwelling word, which this castle keeps from PlainKnight, so
    // they are left out of the count. One building box and no other must be checked; the next line
    // says which.
    QCOMPARE(std::count_if(checked.begin(), checked.end(), [](int b) { return b < 15; }), 1);
    QVERIFY(session.Box(box)->isChecked());

    // Two clicks bring the box back to where it started, but the bit is now collected from a box
    // that the user changed. The file must still come out identical.
    ClickIndicator(session.Box(box));
    QVERIFY(!session.Box(box)->isChecked());
    ClickIndicator(session.Box(box));
    Click(session.Button("UpdateButtonT"));
    QCOMPARE(session.WordAt(session.Record(0) + kBuildings), castle.Buildings);
    QCOMPARE(session.Now(), session.Before());
}

void CastleEditorTest::dwellingsShowAndStore_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("stored");
    QTest::addColumn<std::vector<int>>("checked");
    QTest::addColumn<int>("written");
    // The castle type is written as int{Knight} because the column was declared as int and Qt Test
    // checks that each cell has the column's type. Here 0x0418 is bits 3, 4 and 10: boxes 15 and
    // 16, and for bit 10 the upgrade box 22 with its base box 17.
    QTest::newRow("base bits and one upgrade") << int{Knight} << 0x0418 << std::vector<int>{15, 16, 17, 22} << 0x0418;
    // 0x0420 sets both bit 5 (dwelling 3) and bit 10 (its upgrade). The boxes look the same as for
    // bit 10 alone, and an Update stores only the highest stage, so the file goes from 0x0420 to
    // 0x0400 without any edit.
    QTest::newRow("upgrade with its base bit too") << int{Knight} << 0x0420 << std::vector<int>{17, 22} << 0x0400;
    QTest::newRow("dwelling 6 upgraded") << int{Knight} << 0x2100 << std::vector<int>{20, 25} << 0x2000;
    QTest::newRow("dwelling 6 twice, allowed") << int{Warlock} << 0x4000 << std::vector<int>{20, 25, 26} << 0x4000;
    QTest::newRow("dwelling 6 twice with lower bits")
        << int{Warlock} << 0x6100 << std::vector<int>{20, 25, 26} << 0x4000;
    // A Knight castle has no second upgrade, so box 26 is cleared on opening while 20 and 25 stay
    // checked. What is stored then drops one stage, from bit 14 (0x4000) to bit 13 (0x2000).
    QTest::newRow("dwelling 6 twice, not allowed") << int{Knight} << 0x4000 << std::vector<int>{20, 25} << 0x2000;
    // Bit 9 is the upgrade of dwelling 2, which a Warlock castle lacks. Box 21 is cleared and base
    // box 16 stays, so bit 4 (0x0010) is written: the dwelling is kept and only the upgrade is
    // lost.
    QTest::newRow("upgrade the type lacks") << int{Warlock} << 0x0200 << std::vector<int>{16} << 0x0010;
    QTest::newRow("unboxed bits kept") << int{Knight} << 0x8007 << std::vector<int>{} << 0x8007;
    // 0x3E08 is bit 3 and bits 9 to 13: dwelling 1, which has no upgrade, and dwellings 2 to 6 at
    // their first upgrade. The base bits 4 to 8 are clear, yet their boxes 16 to 20 are shown
    // checked.
    QTest::newRow("every dwelling at the top")
        << int{Knight} << 0x3E08 << std::vector<int>{15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25} << 0x3E08;
}

void CastleEditorTest::dwellingsShowAndStore() {
    QFETCH(int, type);
    QFETCH(int, stored);
    QFETCH(std::vector<int>, checked);
    QFETCH(int, written);
    CastleFields castle = PlainKnight();
    castle.Type = static_cast<std::uint8_t>(type);
    // With no buildings set, "Mage" is clear and the level cannot get the Update refused, so the
    // result depends on the dwellings alone.
    castle.Buildings = 0;
    castle.Dwellings = static_cast<std::uint16_t>(stored);
    CastleSession session(CastleSave(FileKind::Regular, {castle}));
    session.Open(0);

    std::vector<int> dwellingBoxes;
    for (int b : session.CheckedBoxes()) {
        if (b >= 15) {
            dwellingBoxes.push_back(b);
        }
    }
    QCOMPARE(dwellingBoxes, checked);

    Click(session.Button("UpdateButtonT"));
    QCOMPARE(session.WordAt(session.Record(0) + kDwellings), static_cast<std::uint16_t>(written));
}

void CastleEditorTest::checkedUpgradeWinsOverBase_data() {
    // "clicks" lists boxes to toggle, not boxes to check: a click on a box that the stored word
    // already checked clears it. "shownAgain" is what a second visit must show after the Update.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("stored");
    QTest::addColumn<std::vector<int>>("clicks");
    QTest::addColumn<int>("written");
    QTest::addColumn<std::vector<int>>("shownAgain");
    QTest::newRow("upgrade alone") << int{Knight} << 0 << std::vector<int>{22} << 0x0400 << std::vector<int>{17, 22};
    // 0x0400 opens with boxes 17 and 22 checked and the click clears 17. The upgrade still counts,
    // so bit 10 is written again and the next visit shows the base box checked as before.
    QTest::newRow("base cleared under its upgrade")
        << int{Knight} << 0x0400 << std::vector<int>{17} << 0x0400 << std::vector<int>{17, 22};
    // 0x2000 opens with 20 and 25 checked. The clicks clear both and check 26, leaving the second
    // upgrade alone; bit 14 is stored, and it brings back all three boxes when shown.
    QTest::newRow("second upgrade alone")
        << int{Warlock} << 0x2000 << std::vector<int>{20, 25, 26} << 0x4000 << std::vector<int>{20, 25, 26};
    QTest::newRow("upgrade cleared keeps base")
        << int{Knight} << 0x0400 << std::vector<int>{22} << 0x0020 << std::vector<int>{17};
}

void CastleEditorTest::checkedUpgradeWinsOverBase() {
    QFETCH(int, type);
    QFETCH(int, stored);
    QFETCH(std::vector<int>, clicks);
    QFETCH(int, written);
    QFETCH(std::vector<int>, shownAgain);
    CastleFields castle = PlainKnight();
    castle.Type = static_cast<std::uint8_t>(type);
    castle.Buildings = 0;
    castle.Dwellings = static_cast<std::uint16_t>(stored);
    CastleSession session(CastleSave(FileKind::Regular, {castle}));
    session.Open(0);

    for (int box : clicks) {
        ClickIndicator(session.Box(box));
    }
    Click(session.Button("UpdateButtonT"));
    QCOMPARE(session.WordAt(session.Record(0) + kDwellings), static_cast<std::uint16_t>(written));

    // Opening the castle again reads the word just written, which shows that a lone upgrade box
    // does not stay lone: the base box comes back with it.
    session.Open(0);
    QCOMPARE(session.CheckedBoxes(), shownAgain);
}

void CastleEditorTest::castleTypeClickAppliesRules() {
    // A Knight castle with a tavern and dwelling 6 upgraded switched to Necromancer and back.
    CastleFields castle = PlainKnight();
    castle.Buildings = 0x0004;
    // Bit 13, the first upgrade of dwelling 6, checks boxes 20 and 25. Box 25 is one that a
    // Necromancer castle forbids and a Knight castle allows, so it must react to both clicks on
    // the type.
    castle.Dwellings = 0x2000;
    CastleSession session(CastleSave(FileKind::Regular, {castle}));
    session.Open(0);
    QVERIFY(session.Box(2)->isChecked() && session.Box(2)->isEnabled());
    QVERIFY(session.Box(25)->isChecked() && session.Box(25)->isEnabled());
    QVERIFY(!session.Box(26)->isEnabled());

    ClickIndicator(session.Type(Necromancer));
    QVERIFY(session.Type(Necromancer)->isChecked());
    QVERIFY(!session.Type(Knight)->isChecked());
    QCOMPARE(session.Box(12)->text(), QStringLiteral("Skull Pie"));
    QCOMPARE(session.Box(13)->text(), QStringLiteral("Storm"));
    for (int box : {2, 25, 26}) {
        QVERIFY2(!session.Box(box)->isChecked() && !session.Box(box)->isEnabled(), qPrintable(QString::number(box)));
    }
    QVERIFY(session.Box(20)->isChecked());  // the dwelling itself stays

    ClickIndicator(session.Type(Knight));
    QCOMPARE(session.Box(12)->text(), QStringLiteral("Farm"));
    QCOMPARE(session.Box(13)->text(), QStringLiteral("Fortifications"));
    // Going back to Knight frees the boxes but does not check them again: what the Necromancer
    // rules cleared is lost for this visit unless the user checks it or cancels.
    for (int box : {2, 25}) {
        QVERIFY(session.Box(box)->isEnabled());
        QVERIFY(!session.Box(box)->isChecked());
    }
    QVERIFY(!session.Box(26)->isEnabled());
    QCOMPARE(session.Now(), session.Before());  // nothing is written before Update
}

void CastleEditorTest::castleTypeRulesOnActivation_data() {
    // "first" and "second" are the captions of boxes 12 and 13, the two buildings named after the
    // castle type. "disabled" lists the boxes the type does not allow, which the test expects to
    // be both cleared and greyed.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<std::vector<int>>("disabled");
    QTest::newRow("Knight") << int{Knight} << "Farm"
                            << "Fortifications" << std::vector<int>{26};
    QTest::newRow("Barbarian") << int{Barbarian} << "Garbage Heap"
                               << "Coliseum" << std::vector<int>{22, 25, 26};
    QTest::newRow("Sorceress") << int{Sorceress} << "Crystal Garden"
                               << "Rainbow" << std::vector<int>{24, 25, 26};
    // Of the upgrade boxes 21 to 26 a Warlock castle keeps 23, 25 and 26. It is the only type in
    // this table that allows 26, the second upgrade of dwelling 6.
    QTest::newRow("Warlock") << int{Warlock} << "Waterfall"
                             << "Dungeon" << std::vector<int>{21, 22, 24};
    QTest::newRow("Wizard") << int{Wizard} << "Orchard"
                            << "Library" << std::vector<int>{21, 23, 26};
    QTest::newRow("Necromancer") << int{Necromancer} << "Skull Pie"
                                 << "Storm" << std::vector<int>{2, 25, 26};
}

void CastleEditorTest::castleTypeRulesOnActivation() {
    // Everything built: the rules clear exactly the boxes the type does not allow. The castle
    // shown first is of another type, whose rules must not linger.
    QFETCH(int, type);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(std::vector<int>, disabled);
    CastleFields other = PlainKnight();
    // Always a type other than the one under test. Necromancer is preferred because it alone
    // disables the tavern, box 2; for the Necromancer row itself a Knight castle goes first.
    other.Type = type == Necromancer ? Knight : Necromancer;
    CastleFields castle = PlainKnight();
    castle.Type = static_cast<std::uint8_t>(type);
    // All building bits but 14, the one without a box, so boxes 0 to 14 would all be checked if no
    // rule cleared one.
    castle.Buildings = 0xBFFF;
    castle.Dwellings = 0x7E08;  // dwellings 1, 2 to 5 upgraded, 6 twice
    CastleSession session(CastleSave(FileKind::Regular, {other, castle}));
    session.Open(0);
    Click(session.Button("CancelButtonT"));
    session.Open(1);

    SaveScreenshot(&session.Form(), QStringLiteral("castle-") + first);
    QCOMPARE(session.Box(12)->text(), first);
    QCOMPARE(session.Box(13)->text(), second);
    for (int b = 0; b < 27; ++b) {
        const bool off = std::find(disabled.begin(), disabled.end(), b) != disabled.end();
        // Enabled and checked must both agree with the table. As each box starts out checked, one
        // that is wrongly cleared shows up just as one wrongly left on.
        QVERIFY2(session.Box(b)->isEnabled() == !off, qPrintable(QStringLiteral("Bld(%1)").arg(b)));
        QVERIFY2(session.Box(b)->isChecked() == !off, qPrintable(QStringLiteral("Bld(%1)").arg(b)));
    }
}

void CastleEditorTest::necromancerLosesTavernOnUpdate() {
    CastleFields castle = PlainKnight();
    castle.Type = Necromancer;
    castle.Buildings = 0x0006;  // thieves' guild and tavern
    CastleSession session(CastleSave(FileKind::Campaign, {castle}));
    session.Open(0);

    // Nothing was edited: the type's rules cleared the tavern box when the castle was opened. The
    // file changes only with this click, from 0x0006 to 0x0002, which alters just the low byte of
    // the word.
    Click(session.Button("UpdateButtonT"));
    QCOMPARE(session.WordAt(session.Record(0) + kBuildings), std::uint16_t{0x0002});
    QCOMPARE(session.ChangedInRecord(0), Rel({kBuildings}));
}

void CastleEditorTest::clearedMageLeavesLevelByte() {
    CastleFields castle = PlainKnight();
    castle.Buildings = 0x0001;
    castle.Level = 4;
    CastleSession session(CastleSave(FileKind::Regular, {castle}));
    session.Open(0);
    QCOMPARE(session.MageLevel()->text(), QStringLiteral("4"));

    ClickIndicator(session.Box(0));
    // The text would be refused if "Mage" were checked. With the box clear the level is neither
    // checked nor stored, so the Update goes through and the old level 4 stays in the file.
    TypeInto(session.MageLevel(), "not a level");  // ignored while "Mage" is cleared
    Click(session.Button("UpdateButtonT"));
    QCOMPARE(session.ChangedInRecord(0), Rel({kBuildings}));
    QCOMPARE(session.WordAt(session.Record(0) + kBuildings), std::uint16_t{0});
    QCOMPARE(session.ByteAt(session.Record(0) + kLevel), std::uint8_t{4});

    session.Open(0);
    // The byte still holds 4, but without the guild's bit the level box is left empty.
    QCOMPARE(session.MageLevel()->text(), QString());
}

void CastleEditorTest::mageLevelIsCheckedAndRounded_data() {
    QTest::addColumn<QString>("level");
    QTest::addColumn<int>("written");  // -1: refused
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("not a number") << "five" << -1;
    QTest::newRow("above a byte") << "256" << -1;
    // The limit applies to the rounded value: 255.5 lies halfway, goes to the even 256 and is
    // refused, whereas 255.4 becomes 255 and passes.
    QTest::newRow("rounds above a byte") << "255.5" << -1;
    QTest::newRow("negative") << "-1" << -1;
    QTest::newRow("half to even down") << "12.5" << 12;
    QTest::newRow("half to even up") << "13.5" << 14;
    QTest::newRow("top") << "255.4" << 255;
    // Likewise at the lower end: -0.4 rounds to 0 and is accepted, while -1 is refused.
    QTest::newRow("rounds to zero") << "-0.4" << 0;
}

void CastleEditorTest::mageLevelIsCheckedAndRounded() {
    // "Mage" checked on a castle without a guild: the level box starts empty.
    QFETCH(QString, level);
    QFETCH(int, written);
    CastleFields castle = PlainKnight();
    castle.Buildings = 0x0000;
    // A leftover level that must not be shown, since the guild's bit is clear. None of the
    // accepted rows writes 77, so the level byte is sure to appear among the changed offsets
    // below.
    castle.Level = 77;
    CastleSession session(CastleSave(FileKind::Regular, {castle}));
    session.Open(0);
    QCOMPARE(session.MageLevel()->text(), QString());
    MessageCatcher catcher;

    ClickIndicator(session.Box(0));
    // For the empty row the box is left as the editor filled it, which tests that checking "Mage"
    // does not supply a level of its own.
    if (!level.isEmpty()) {
        TypeInto(session.MageLevel(), level);
    }
    Click(session.Button("UpdateButtonT"));

    if (written < 0) {
        QCOMPARE(catcher.Messages(), QStringList{"Mage Level Error - Enter A Number From 0 To 255"});
        QVERIFY(catcher.AllPlain());
        QCOMPARE(catcher.Captions(), QStringList{"Oskelin"});
        // The guild's box was checked before the refusal, yet its bit is not in the file either: a
        // refused Update writes no part of the record.
        QCOMPARE(session.Now(), session.Before());
        QVERIFY(session.Form().isVisible());
        QCOMPARE(session.MageLevel()->text(), level);
        QVERIFY(session.Box(0)->isChecked());
        // The box to correct takes the focus.
        QCOMPARE(session.Form().focusWidget(), static_cast<QWidget*>(session.MageLevel()));
    } else {
        QVERIFY(catcher.Messages().isEmpty());
        // Both bytes change: the low byte of the building word from 0 to 1, and the level byte
        // from 77 to the rounded number.
        QCOMPARE(session.ChangedInRecord(0), Rel({kBuildings, kLevel}));
        QCOMPARE(session.ByteAt(session.Record(0) + kLevel), static_cast<std::uint8_t>(written));
        QCOMPARE(session.WordAt(session.Record(0) + kBuildings), std::uint16_t{1});
    }
}

void CastleEditorTest::garrisonRefusalsNameFirstFailingRow_data() {
    // The fixture rows: Goblin 12, Zombies 500, then three "None" rows.
    QTest::addColumn<RowEdits>("edits");
    QTest::addColumn<QString>("message");
    QTest::newRow("amount beside None") << RowEdits{{2, {}, "5"}} << "Slot 3 Error - No Troop Type";
    // Typing "0" beside a creature is refused; an empty row has to say "None" as well.
    QTest::newRow("creature without amount") << RowEdits{{0, "Peasant", "0"}} << "Slot 1 Error - No Troop Amount";
    QTest::newRow("first row wins") << RowEdits{{2, {}, "5"}, {0, "Peasant", "0"}} << "Slot 1 Error - No Troop Amount";
    QTest::newRow("row order, not edit order")
        << RowEdits{{4, {}, "1"}, {1, {}, "0"}} << "Slot 2 Error - No Troop Amount";
    // Only the type is replaced, so Zombies' 500 stays in the amount box and now stands beside
    // "None".
    QTest::newRow("None typed over a creature") << RowEdits{{1, "None", {}}} << "Slot 2 Error - No Troop Type";
    // Only the exact spelling "None" empties a row. "none" is treated as a creature's name, and
    // because the row's amount is 0 the missing amount is reported before the unknown name.
    QTest::newRow("lower-case none is a creature") << RowEdits{{3, "none", {}}} << "Slot 4 Error - No Troop Amount";
    QTest::newRow("amount not a number") << RowEdits{{1, {}, "lots"}} << "Slot 2 Error - Amount Is Not A Number";
    QTest::newRow("amount empty") << RowEdits{{0, {}, ""}} << "Slot 1 Error - Amount Is Not A Number";
    // 32767.5 rounds to the even 32768, one above what a signed 16-bit count can hold. "Orc" is
    // typed as well so that the row is not refused for having no creature.
    QTest::newRow("amount above a word") << RowEdits{{4, "Orc", "32767.5"}}
                                         << "Slot 5 Error - Amount Must Be From -32768 To 32767";
    QTest::newRow("amount below a word") << RowEdits{{0, {}, "-40000"}}
                                         << "Slot 1 Error - Amount Must Be From -32768 To 32767";
}

void CastleEditorTest::garrisonRefusalsNameFirstFailingRow() {
    QFETCH(RowEdits, edits);
    QFETCH(QString, message);
    CastleSession session(CastleSave(FileKind::Regular, {PlainKnight()}));
    session.Open(0);
    // These two changes are valid and have nothing to do with the garrison. They are made so that
    // the end of the test can show that a refusal neither stores them nor resets them.
    ClickIndicator(session.Type(Wizard));
    ClickIndicator(session.Box(4));
    Apply(session, edits);
    // Taken after the edits, so the comparison at the end is with what the user typed, not with
    // what the file holds.
    QStringList typesBefore;
    QStringList amountsBefore;
    for (int n = 0; n < kGarrisonSlots; ++n) {
        typesBefore << session.Slot(n)->currentText();
        amountsBefore << session.Amount(n)->text();
    }
    MessageCatcher catcher;

    Click(session.Button("UpdateButtonT"));

    QCOMPARE(catcher.Messages(), QStringList{message});
    QCOMPARE(catcher.Captions(), QStringList{"Oskelin"});
    QVERIFY(catcher.AllPlain());
    QCOMPARE(session.Now(), session.Before());
    // The editor stays open with every control as it was.
    QVERIFY(session.Form().isVisible());
    QVERIFY(!session.MainWindow().isVisible());
    for (int n = 0; n < kGarrisonSlots; ++n) {
        QCOMPARE(session.Slot(n)->currentText(), typesBefore[n]);
        QCOMPARE(session.Amount(n)->text(), amountsBefore[n]);
    }
    QVERIFY(session.Type(Wizard)->isChecked());
    QVERIFY(session.Box(4)->isChecked());
}

void CastleEditorTest::amountsAreRoundedHalfToEven_data() {
    QTest::addColumn<QString>("amount");
    QTest::addColumn<int>("count");
    QTest::newRow("half down to even") << "12.5" << 12;
    QTest::newRow("half up to even") << "13.5" << 14;
    // 0.4 is accepted beside Goblin and stored as 0, although a typed "0" is refused there. The
    // row's code stays 11, but the next visit shows "None" because the count is 0.
    QTest::newRow("below a half") << "0.4" << 0;
    QTest::newRow("negative") << "-7" << -7;
    QTest::newRow("word top") << "32767.4" << 32767;
    // -32768.5 is halfway and goes to the even -32768, which still fits, so a number slightly
    // below the range can pass.
    QTest::newRow("word bottom") << "-32768.5" << -32768;
    QTest::newRow("signed with blanks") << " +9 " << 9;
}

void CastleEditorTest::amountsAreRoundedHalfToEven() {
    QFETCH(QString, amount);
    QFETCH(int, count);
    CastleSession session(CastleSave(FileKind::Regular, {PlainKnight()}));
    session.Open(0);
    MessageCatcher catcher;

    TypeInto(session.Amount(0), amount);
    Click(session.Button("UpdateButtonT"));

    QVERIFY(catcher.Messages().isEmpty());
    // WordAt returns the bytes as an unsigned word. The cast restores the sign, otherwise -7 would
    // read as 65529.
    QCOMPARE(static_cast<std::int16_t>(session.WordAt(session.Record(0) + CountAt(0))), count);
    QCOMPARE(session.ByteAt(session.Record(0) + CodeAt(0)), std::uint8_t{11});
    session.Open(0);
    QCOMPARE(session.Slot(0)->currentText(), count == 0 ? QStringLiteral("None") : QStringLiteral("Goblin"));
}

void CastleEditorTest::pickedAndTypedCreaturesWriteTheirCodes() {
    CastleSession session(CastleSave(FileKind::Regular, {PlainKnight()}));
    session.Open(0);
    MessageCatcher catcher;

    // Row 4 ("Slot 5"): Black Dragon picked from the open list with the mouse.
    ChoiceBox* slot = session.Slot(4);
    slot->showPopup();
    QAbstractItemView* view = slot->view();
    // The popup opens and closes through the event loop, so both states are waited for instead of
    // checked at once.
    QTRY_VERIFY(view->isVisible());
    const QModelIndex dragon = view->model()->index(37, 0);
    // The list is longer than its popup may show. Entry 37 has to be scrolled into view first, or
    // the rectangle used for the click could lie outside the viewport.
    view->scrollTo(dragon);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(dragon).center());
    QTRY_VERIFY(!view->isVisible());
    QCOMPARE(slot->currentText(), QStringLiteral("Black Dragon"));
    TypeInto(session.Amount(4), "3");
    // Row 2 ("Slot 3"): an entry's exact name typed counts as picked.
    TypeInto(session.Slot(2), "Mage");
    TypeInto(session.Amount(2), "8");
    // Row 0: Goblin replaced by Peasant (code 0) by typing.
    TypeInto(session.Slot(0), "Peasant");

    Click(session.Button("UpdateButtonT"));

    QVERIFY(catcher.Messages().isEmpty());
    const FileOffset s = session.Record(0);
    // The offsets are listed in rising order, codes before counts. CountAt(0) is missing because
    // Peasant replaces Goblin with the amount 12 left as it was.
    QCOMPARE(session.ChangedInRecord(0),
             Rel({CodeAt(0), CodeAt(2), CodeAt(4), CountAt(2), CountAt(4)}));  // high count bytes stay 0
    QCOMPARE(session.ByteAt(s + CodeAt(4)), std::uint8_t{37});
    QCOMPARE(session.WordAt(s + CountAt(4)), std::uint16_t{3});
    QCOMPARE(session.ByteAt(s + CodeAt(2)), std::uint8_t{43});
    QCOMPARE(session.WordAt(s + CountAt(2)), std::uint16_t{8});
    QCOMPARE(session.ByteAt(s + CodeAt(0)), std::uint8_t{0});
}

void CastleEditorTest::textThatNamesNoCreatureIsRefused() {
    // An empty row keeps a leftover creature code (Peasant); a text that names no creature must
    // not put 3 Peasants into the garrison without a word.
    CastleFields castle = PlainKnight();
    // Code 0 is Peasant, so the leftover bytes of rows 1 to 4 name a real creature. Keeping the
    // old code for a text that was not recognised would therefore look like a valid army.
    castle.Codes = {11, 0, 0, 0, 0};
    castle.Counts = {12, 0, 0, 0, 0};
    CastleSession session(CastleSave(FileKind::Regular, {castle}));
    session.Open(0);
    QCOMPARE(session.Slot(1)->currentText(), QStringLiteral("None"));
    TypeInto(session.Slot(1), "Dragon");
    TypeInto(session.Amount(1), "3");
    {
        // The block ends this catcher's life before the next one is made, so the message from the
        // refused Update is not counted against the successful one.
        MessageCatcher catcher;
        Click(session.Button("UpdateButtonT"));
        QCOMPARE(catcher.Messages(), QStringList{"Slot 2 Error - No Creature Named \"Dragon\""});
        QCOMPARE(session.Now(), session.Before());
        QVERIFY(session.Form().isVisible());  // the castle editor stays open with what was typed
    }
    // The creature's name in other letters chooses it.
    TypeInto(session.Slot(1), "black dragon");
    MessageCatcher catcher;
    Click(session.Button("UpdateButtonT"));
    QVERIFY(catcher.Messages().isEmpty());
    const FileOffset s = session.Record(0);
    // Just two bytes change in row 1: the code from 0 to 37 and the low byte of the count from 0
    // to 3.
    QCOMPARE(session.ChangedInRecord(0), Rel({CodeAt(1), CountAt(1)}));
    QCOMPARE(session.ByteAt(s + CodeAt(1)), std::uint8_t{37});
    QCOMPARE(session.WordAt(s + CountAt(1)), std::uint16_t{3});
    session.Open(0);
    QCOMPARE(session.Slot(1)->currentText(), QStringLiteral("Black Dragon"));
}

void CastleEditorTest::boxesTheUpdateWouldRefuseAreMarkedAsTheUserTypes() {
    CastleSession session(CastleSave(FileKind::Regular, {PlainKnight()}));
    session.Open(0);
    // An untouched row with a valid creature and amount carries no mark, so the marks below come
    // from the typing.
    QVERIFY(RefusalMarkOf(session.Slot(1)).isEmpty());
    TypeInto(session.Slot(1), "Dragon");
    TypeInto(session.Amount(1), "3");
    // The mark carries the same text as the message of a refused Update and sits on the box to
    // correct, here the type and not the amount.
    QCOMPARE(RefusalMarkOf(session.Slot(1)), QStringLiteral("Slot 2 Error - No Creature Named \"Dragon\""));
    QVERIFY(RefusalMarkOf(session.Amount(1)).isEmpty());
    // With the amount at 0 the missing amount takes precedence over the unknown name "Dragon", so
    // the mark moves to the other box. One row never shows both marks here.
    TypeInto(session.Amount(1), "0");  // now the amount is what the Update would refuse
    QVERIFY(RefusalMarkOf(session.Slot(1)).isEmpty());
    QCOMPARE(RefusalMarkOf(session.Amount(1)), QStringLiteral("Slot 2 Error - No Troop Amount"));
    // "None" beside 0 is a proper empty row, so changing the type clears the mark on the amount
    // box: the two boxes are judged together.
    TypeInto(session.Slot(1), "None");
    QVERIFY(RefusalMarkOf(session.Amount(1)).isEmpty());
    QCOMPARE(session.Now(), session.Before());
}

void CastleEditorTest::escapePressesCancel() {
    CastleSession session(CastleSave(FileKind::Regular, {PlainKnight()}));
    session.Open(0);
    TypeInto(session.Amount(0), "7");
    // The key goes to the amount box, which has the user's focus, and must still reach Cancel from
    // there. The typed 7 is dropped.
    QTest::keyClick(session.Amount(0), Qt::Key_Escape);
    QVERIFY(!session.Form().isVisible());
    QCOMPARE(session.Now(), session.Before());
}

void CastleEditorTest::unknownStoredCreatureIsNeverKeptBesideACount() {
    CastleFields castle = PlainKnight();
    // Codes 200 and 250 are beyond the 66 creatures. Row 0 has one beside a count of 5, an army
    // without a name; row 3 has one beside 0, which is harmless until an amount is typed.
    castle.Codes = {200, 11, 7, 250, 0};
    castle.Counts = {5, 12, 0, 0, 0};
    CastleSession session(CastleSave(FileKind::Regular, {castle}));
    session.Open(0);
    // The code is shown in the text instead of "None", since the row is not empty, and no entry is
    // selected because none matches.
    QCOMPARE(session.Slot(0)->currentText(), QStringLiteral("Unknown (code 200)"));
    QCOMPARE(session.Slot(0)->currentIndex(), -1);
    const FileOffset s = session.Record(0);

    {
        // Unchanged, the row would keep code 200 beside count 5.
        MessageCatcher catcher;
        Click(session.Button("UpdateButtonT"));
        QCOMPARE(catcher.Messages(), QStringList{"Slot 1 Error - Unknown Troop Type"});
        QCOMPARE(session.Now(), session.Before());
    }
    {
        // Emptying the row is fine: count 0, the code byte left as it is.
        TypeInto(session.Slot(0), "None");
        TypeInto(session.Amount(0), "0");
        // A text that is no entry beside a known stored code (Goblin) is refused, but only after
        // the same beside an empty row's leftover code 250, which would leave an unknown army.
        TypeInto(session.Slot(1), "Goblins");
        TypeInto(session.Slot(3), "Goblins");
        TypeInto(session.Amount(3), "4");
        MessageCatcher catcher;
        Click(session.Button("UpdateButtonT"));
        // Slot 4 is named although slot 2 comes first and would be refused too. The check for
        // unknown stored codes covers all rows before a misspelt name is reported, so row order
        // holds only within one kind of check.
        QCOMPARE(catcher.Messages(), QStringList{"Slot 4 Error - Unknown Troop Type"});
        QCOMPARE(session.Now(), session.Before());
    }
    {
        // A valid name replaces the leftover 250 in row 3. The refusal of slot 2, hidden until
        // now, is then the one reported.
        TypeInto(session.Slot(3), "Goblin");
        MessageCatcher catcher;
        Click(session.Button("UpdateButtonT"));
        QCOMPARE(catcher.Messages(), QStringList{"Slot 2 Error - No Creature Named \"Goblins\""});
        QCOMPARE(session.Now(), session.Before());
    }
    {
        TypeInto(session.Slot(1), "goblin");  // a name in any case chooses its entry
        MessageCatcher catcher;
        Click(session.Button("UpdateButtonT"));
        QVERIFY(catcher.Messages().isEmpty());
        // CodeAt(0) is absent because an emptied row keeps its code byte, and CodeAt(1) because
        // "goblin" yields the 11 already stored. Row 3 changes from code 250 and count 0 to code
        // 11 and count 4.
        QCOMPARE(session.ChangedInRecord(0), Rel({CodeAt(3), CountAt(0), CountAt(3)}));
        QCOMPARE(session.ByteAt(s + CodeAt(0)), std::uint8_t{200});
        QCOMPARE(session.ByteAt(s + CodeAt(1)), std::uint8_t{11});
        QCOMPARE(session.ByteAt(s + CodeAt(3)), std::uint8_t{11});
        QCOMPARE(session.WordAt(s + CountAt(0)), std::uint16_t{0});
        QCOMPARE(session.WordAt(s + CountAt(3)), std::uint16_t{4});
    }
}

void CastleEditorTest::spinAndMaxButtons_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("result");
    QTest::newRow("up to the limit") << "31999"
                                     << "Up"
                                     << "32000";
    // Up stops at 32000, the same number Max fills in, although an Update accepts counts up to
    // 32767.
    QTest::newRow("up at the limit") << "32000"
                                     << "Up"
                                     << "32000";
    // A typed amount beyond the limit is not pulled back to 32000: Up leaves it alone, and Down
    // takes one off as from any other number.
    QTest::newRow("up above the limit") << "40000"
                                        << "Up"
                                        << "40000";
    QTest::newRow("up keeps a fraction") << "12.5"
                                         << "Up"
                                         << "13.5";
    QTest::newRow("up from negative") << "-3"
                                      << "Up"
                                      << "-2";
    QTest::newRow("down at zero") << "0"
                                  << "Down"
                                  << "0";
    // Down does nothing at or below zero, while Up does step a negative amount towards zero, from
    // -3 to -2.
    QTest::newRow("down below zero") << "-3"
                                     << "Down"
                                     << "-3";
    QTest::newRow("down from above the limit") << "40000"
                                               << "Down"
                                               << "39999";
    QTest::newRow("down keeps a fraction") << "12.5"
                                           << "Down"
                                           << "11.5";
    // The arrows need a number to step from, so text and an empty box stay as they are. Max does
    // not read the box and replaces whatever stands there.
    QTest::newRow("down on text") << "many"
                                  << "Down"
                                  << "many";
    QTest::newRow("up on empty") << ""
                                 << "Up"
                                 << "";
    QTest::newRow("max over text") << "many"
                                   << "Max"
                                   << "32000";
    QTest::newRow("max over a number") << "7"
                                       << "Max"
                                       << "32000";
}

void CastleEditorTest::spinAndMaxButtons() {
    QFETCH(QString, start);
    QFETCH(QString, button);
    QFETCH(QString, result);
    CastleSession session(CastleSave(FileKind::Regular, {PlainKnight()}));
    session.Open(0);
    // Row 3 is one of the empty rows, so the test can also show that a new amount does not change
    // the type from "None".
    TypeInto(session.Amount(3), start);

    if (button == "Max") {
        Click(session.Button("MaxButton(3)"));
    } else {
        auto* spin = Child<SpinButton>(&session.Form(), "Spin(3)");
        Click(Child<QAbstractButton>(spin, button));
    }
    QCOMPARE(session.Amount(3)->text(), result);
    QCOMPARE(session.Slot(3)->currentText(), QStringLiteral("None"));
    QCOMPARE(session.Amount(2)->text(), QStringLiteral("0"));  // other rows untouched
    // The buttons only change the text in the box; the save is written by Update alone.
    QCOMPARE(session.Now(), session.Before());
}

void CastleEditorTest::nextVisitShowsOnlyTheNewCastle() {
    CastleFields upgraded = PlainKnight();
    // The first castle has nearly every box checked, and the second has no buildings and no
    // upgrades. Any box left over from the first visit would stand out.
    upgraded.Buildings = 0xBFFF;
    upgraded.Dwellings = 0x3E08;
    CastleFields plain = PlainKnight();
    plain.Codes = {0, 0, 0, 0, 65};
    plain.Counts = {0, 0, 0, 0, 1};
    plain.Buildings = 0;
    plain.Dwellings = 0x01F8;  // all six dwellings, none upgraded
    CastleSession session(CastleSave(FileKind::Campaign, {upgraded, plain}));
    session.Open(0);
    // These edits are valid enough to be mistaken for the second castle's own, and they are
    // dropped by Cancel: "Titan" and 2 in row 2, and 9 as the mage level.
    TypeInto(session.Slot(2), "Titan");
    TypeInto(session.Amount(2), "2");
    TypeInto(session.MageLevel(), "9");
    Click(session.Button("CancelButtonT"));

    session.Open(1);
    QCOMPARE(session.CheckedBoxes(), (std::vector<int>{15, 16, 17, 18, 19, 20}));
    QCOMPARE(session.MageLevel()->text(), QString());
    for (int n = 0; n < 4; ++n) {
        QCOMPARE(session.Slot(n)->currentText(), QStringLiteral("None"));
        QCOMPARE(session.Amount(n)->text(), QStringLiteral("0"));
    }
    QCOMPARE(session.Slot(4)->currentText(), QStringLiteral("Water Elemental"));
    auto* status = Child<QStatusBar>(&session.Form(), "StatusBar1");
    QCOMPARE(Child<QLabel>(status, StatusPanelName(StatusPanel::Item))->text(),
             QStringLiteral("Current Castle: Castle1"));

    // A typed name left over from the cancelled visit counts for nothing now.
    MessageCatcher catcher;
    // An Update without edits is the stricter check. The boxes could look right while the editor
    // still remembered "Titan" for row 2, and that would turn into a refusal or a changed file.
    Click(session.Button("UpdateButtonT"));
    QVERIFY(catcher.Messages().isEmpty());
    QCOMPARE(session.Now(), session.Before());
}

void CastleEditorTest::updateTouchesOnlyTheEditedFields_data() { showsGarrisonAndStatusFromFile_data(); }

void CastleEditorTest::updateTouchesOnlyTheEditedFields() {
    // Every field changed at once, on the second of three castles: only the type byte, the
    // garrison, the two words and the level byte of that record may change.
    QFETCH(FileKind, kind);
    CastleFields castle = PlainKnight();
    castle.Codes = {11, 48, 7, 200, 3};
    castle.Counts = {12, 500, 0, 0, 9};
    castle.Buildings = 0x4001;  // mage guild and the unboxed bit 14
    castle.Dwellings = 0x8001;
    castle.Level = 1;
    CastleSession session(CastleSave(kind, {PlainKnight(), castle, PlainKnight()}));
    session.Open(1);
    MessageCatcher catcher;

    // The type is picked before the boxes are clicked, because its rules decide which boxes are
    // enabled in the loop below.
    ClickIndicator(session.Type(Warlock));
    const QStringList creatures = {"Archer", "Ranger", "Orc", "Wolf", "None"};
    const QStringList amounts = {"1", "2", "3", "4", "0"};
    for (int n = 0; n < kGarrisonSlots; ++n) {
        TypeInto(session.Slot(n), creatures[n]);
        TypeInto(session.Amount(n), amounts[n]);
    }
    // Starts at 1 because "Mage" is already checked and a click would clear it. The other boxes
    // all start clear, bits 0 and 15 of the dwelling word having none, so one click on each
    // enabled box checks it.
    for (int b = 1; b < 27; ++b) {
        if (session.Box(b)->isEnabled()) {
            ClickIndicator(session.Box(b));
        }
    }
    TypeInto(session.MageLevel(), "200");
    Click(session.Button("UpdateButtonT"));

    QVERIFY(catcher.Messages().isEmpty());
    const std::vector<FileOffset> changed = session.ChangedInRecord(1);
    QVERIFY(!changed.empty());
    for (FileOffset offset : changed) {
        // The range takes the garrison codes, the counts, the two words and the level to lie in
        // one stretch that ends with the level byte. Only the type byte lies apart and is tested
        // by itself.
        QVERIFY2(offset == kType || (offset >= CodeAt(0) && offset <= kLevel), qPrintable(QString::number(offset)));
    }
    const FileOffset s = session.Record(1);
    QCOMPARE(session.ByteAt(s + kType), std::uint8_t{Warlock});
    // The last row was emptied, so its count goes from 9 to 0 while its old code 3 stays. The
    // other four are the codes of the typed names.
    const std::uint8_t codes[] = {1, 2, 12, 14, 3};
    const std::uint16_t counts[] = {1, 2, 3, 4, 0};
    for (int n = 0; n < kGarrisonSlots; ++n) {
        QCOMPARE(session.ByteAt(s + CodeAt(n)), codes[n]);
        QCOMPARE(session.WordAt(s + CountAt(n)), counts[n]);
    }
    // Every building box was clicked on ("Mage" was on already); bit 14 is kept as read.
    QCOMPARE(session.WordAt(s + kBuildings), std::uint16_t{0xFFFF});
    // The dwelling word compared next comes to 0xC8B9. Dwellings 4 and 6 appear only as their
    // highest stage, 0x0800 and 0x4000, although their lower boxes were checked as well.
    QCOMPARE(session.ByteAt(s + kLevel), std::uint8_t{200});
    // A Warlock castle allows only the upgrade of dwelling 4 and both of dwelling 6: dwellings
    // 1, 2, 3 and 5 by their own bits, 4 by its upgrade, 6 by the second upgrade; bits 0 and
    // 15 kept as read.
    QCOMPARE(session.WordAt(s + kDwellings),
             std::uint16_t{0x8001 | 0x0008 | 0x0010 | 0x0020 | 0x0800 | 0x0080 | 0x4000});
}

void CastleEditorTest::storedTypeAboveFiveIsWrittenOnlyWhenPicked() {
    CastleFields castle = PlainKnight();
    // Types 0 to 5 have a button each; 9 has none, so no type is selected and no type's rules
    // apply.
    castle.Type = 9;
    castle.Buildings = 0x0004;
    castle.Dwellings = 0x4000;
    CastleFields necromancer = PlainKnight();
    necromancer.Type = Necromancer;
    CastleSession session(CastleSave(FileKind::Regular, {necromancer, castle}));
    // Shown first, before any castle type has been applied: the two own buildings carry their
    // starting captions and every box is free to change.
    session.Open(1);
    QCOMPARE(session.Box(12)->text(), QStringLiteral("Garbage Heap"));
    QCOMPARE(session.Box(13)->text(), QStringLiteral("Fortifications"));
    for (int b = 0; b < 27; ++b) {
        QVERIFY2(session.Box(b)->isEnabled(), qPrintable(QStringLiteral("Bld(%1)").arg(b)));
    }
    Click(session.Button("CancelButtonT"));
    session.Open(0);  // leaves the Necromancer captions behind
    Click(session.Button("CancelButtonT"));
    session.Open(1);
    // The Necromancer castle was shown in between, so its button must be cleared too, or an Update
    // would store that type here.
    for (int k = 0; k < 6; ++k) {
        QVERIFY(!session.Type(k)->isChecked());
    }
    // No type: the rules change nothing, so the stored bits show as read.
    QVERIFY(session.Box(2)->isChecked());
    // Boxes 2, 25 and 26 are the ones the Necromancer visit had cleared. They are checked again
    // from this castle's own bits: 0x0004 is the tavern, and 0x4000 gives 20, 25 and 26.
    QCOMPARE(session.CheckedBoxes(), (std::vector<int>{2, 20, 25, 26}));

    // With no type picked the byte 9 is kept, and both words come out as they were read.
    Click(session.Button("UpdateButtonT"));
    QCOMPARE(session.Now(), session.Before());

    session.Open(1);
    ClickIndicator(session.Type(Wizard));
    Click(session.Button("UpdateButtonT"));
    // Wizard castles lack the second upgrade of dwelling 6, so 0x4000 becomes 0x2000. Words are
    // stored low byte first and only the high byte differs, hence kDwellings + 1. The tavern is
    // allowed, so the building word stays.
    QCOMPARE(session.ChangedInRecord(1), Rel({kType, kDwellings + 1}));
    QCOMPARE(session.ByteAt(session.Record(1) + kType), std::uint8_t{Wizard});
    QCOMPARE(session.WordAt(session.Record(1) + kDwellings), std::uint16_t{0x2000});
}

void CastleEditorTest::destroyedWhileShownRunsNoHandler() {
    // The program may end with the editor on screen. Destroying the shown editor takes the
    // focus from its first garrison box once more, after the editor's own part is gone: no
    // handler of the editor may run then. A caption set aside here would be put back by the
    // castle type's rules if one did.
    auto session = std::make_unique<CastleSession>(CastleSave(FileKind::Regular, {PlainKnight()}));
    session->Open(0);
    // A box only loses the focus if it really had it, which needs an active window. Without this
    // step and the wait below, destruction might send no focus event and the test would prove
    // nothing.
    QApplication::setActiveWindow(&session->Form());
    ChoiceBox* slot = session->Slot(0);
    QTRY_VERIFY(slot->hasFocus());
    QCheckBox* farm = session->Box(12);
    farm->setText(QStringLiteral("marker"));
    int focusEvents = 0;
    bool rulesRan = false;
    // The check box is the context object, so Qt drops the connection when that box is destroyed
    // and the lambda cannot read its caption afterwards.
    QObject::connect(slot, &ChoiceBox::FocusChanged, farm, [farm, &focusEvents, &rulesRan] {
        ++focusEvents;
        // Once true it stays true, so a later focus event with the marker in place cannot hide an
        // earlier change.
        rulesRan = rulesRan || farm->text() != QStringLiteral("marker");
    });

    // The session is destroyed here, not at the end of the scope, so the counters that the lambda
    // refers to are still alive and can be checked afterwards.
    session.reset();

    // Exactly one event shows that the focus was indeed lost during destruction. Without it, the
    // check that no rules ran would pass even if nothing had happened.
    QCOMPARE(focusEvents, 1);
    QVERIFY(!rulesRan);
}

// Supplies main() with a QApplication and runs the private slots. The .moc file has to be included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(CastleEditorTest)
#include "castle_editor_test.moc"
