// SPDX-License-Identifier: GPL-3.0-or-later
// The hero editor driven through its real window, as a user would, with the saved game checked
// byte by byte afterwards.

#include <QPlainTextEdit>
#include <QWheelEvent>
#include <QtTest>

#include "hero_session.h"
#include "ui/refusal_mark.h"
#include "ui/status_panels.h"
#include "ui/version.h"

using namespace oskelin;
using namespace oskelin::testing;

// Lets a FileKind travel in a test data column, which stores its values as QVariant. The macro has
// to stand at global scope, with the type's full name.
Q_DECLARE_METATYPE(oskelin::FileKind)

namespace {

// The bytes of the record that Update may ever touch, relative to its start.
bool MayChange(FileOffset relative) {
    // The spell points are the word at -10. Experience starts at 47 and the four attribute bytes
    // at 53. From 91 come five troop codes, from 96 five count words, from 106 fourteen skill
    // levels, from 120 fourteen skill slots, and at 134 the skill count. From 138 come 48 combat
    // flags, from 186 seventeen non-combat flags and from 203 fourteen artifacts, which ends at
    // 216.
    return (relative >= -10 && relative <= -9) || (relative >= 47 && relative <= 56) ||
           (relative >= 91 && relative <= 134) || (relative >= 138 && relative <= 216);
}

// Indexes 0 to 13 are the artifact boxes and 14 to 18 the five troop boxes, so troop slot 1 of a
// message is Slot(14) here, with its amount in SlotAmt(14).
QString Slot(int index) { return QStringLiteral("Slot(%1)").arg(index); }
QString SlotAmt(int index) { return QStringLiteral("SlotAmt(%1)").arg(index); }
// 0 to 3 are attack, defense, spell power and knowledge, 4 is experience and 5 the spell points.
QString Text(int index) { return QStringLiteral("Text(%1)").arg(index); }
// Counted from 0 to 7, while messages and the record count skill slots from 1: Skills(4) is "Skill
// Slot 5".
QString Skills(int index) { return QStringLiteral("Skills(%1)").arg(index); }
QString SkillLvl(int index) { return QStringLiteral("SkillLvl(%1)").arg(index); }

// One notch of the mouse wheel over a control, delivered as the window system delivers it: to
// the control under the pointer, marked as coming from the window system.
void TurnWheelOver(QWidget* control, int notches) {
    const QPoint global = control->mapToGlobal(control->rect().center());
    // Qt counts a wheel turn in eighths of a degree, and a usual notch of 15 degrees gives 120. A
    // positive number of notches turns the wheel away from the user, a negative one towards them.
    QWheelEvent wheel(control->rect().center(), global, QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // QApplication lets a wheel turn give a control the focus only when the event is spontaneous.
    // Without the mark, a box that takes focus from the wheel would not be tested as a user meets
    // it.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    // Goes straight to notify, because QCoreApplication::sendEvent would clear the spontaneous
    // mark again.
    QApplication::instance()->notify(control, &wheel);
}

}  // namespace

// Each test builds its own save and session, so no test depends on what another one wrote or on
// the order they run in. Offsets given to ByteAt and WordAt are relative to the hero's record and
// may be negative.
class HeroEditorTest : public QObject {
    Q_OBJECT

private slots:
    void windowShapeAndTabs();
    void boxesTheUpdateWouldRefuseAreMarkedAsTheUserTypes();
    void escapePressesCancel();
    void statusAndLegendOnEveryShowing();
    void listsHoldTheTablesInCodeOrder();
    void loadShowsTheRecord();
    void knowledgeRuleAndStoredSpellPoints();
    // Qt Test finds the rows of a test by name: the slot with the _data ending runs first and
    // fills the table that its namesake fetches from, one run for each row.
    void spinAndMaxButtons_data();
    void spinAndMaxButtons();
    void refusedUpdateWritesNothingAndCloses_data();
    void refusedUpdateWritesNothingAndCloses();
    void roundingHalfToEven();
    void untouchedUpdateRewritesOnlyWhatItRead();
    void everyKindOfValueOnEveryTab_data();
    void everyKindOfValueOnEveryTab();
    void skillsByCodeWithGaps();
    void troopSlots();
    void unknownStoredCreature();
    void artifactBonuses();
    void spellFlagsByCode();
    void aWheelTurnOverAnUnfocusedListBoxPicksNothing();
};

void HeroEditorTest::windowShapeAndTabs() {
    HeroSession session(HeroSave(FileKind::Regular, HeroFields{}));
    HeroEditor& form = session.Open();
    QCOMPARE(form.objectName(), QStringLiteral("HeroTabForm"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Hero Settings       Oskelin Ver %1").arg(QLatin1String(kVersionText)));
    QVERIFY(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(form.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!form.isHidden());
    QVERIFY(session.MainWindow().isHidden());

    // The pointer is used again after Cancel and a second Open at the end, which relies on the
    // session keeping one form and showing it again.
    auto* tabs = session.Get<TabControl>(QStringLiteral("SSTab1"));
    const QStringList expected = {QStringLiteral("Artifacts"),     QStringLiteral("Attributes"),
                                  QStringLiteral("Troops"),        QStringLiteral("Non-Combat Spells"),
                                  QStringLiteral("Combat Spells"), QStringLiteral("Skills")};
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i) {
        captions << tabs->tabText(i);
    }
    QCOMPARE(captions, expected);
    // On the very first showing the last tab is in front, not the first.
    QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("Skills"));
    for (const QString& caption : expected) {
        session.ShowTab(caption);
        // Spaces become hyphens in the picture's name, so "Combat Spells" is saved as
        // hero-Combat-Spells.
        SaveScreenshot(&form, QStringLiteral("hero-") + QString(caption).replace(QLatin1Char(' '), QLatin1Char('-')));
    }
    session.ShowTab(QStringLiteral("Skills"));
    QCOMPARE(session.Get<QPushButton>(QStringLiteral("UpdateHeroTabButton"))->text(), QStringLiteral("Update"));
    QCOMPARE(session.Get<QPushButton>(QStringLiteral("CancelHeroTabButton"))->text(), QStringLiteral("Cancel"));
    // Spell points cannot be typed: the box follows the knowledge text, as
    // knowledgeRuleAndStoredSpellPoints checks.
    QVERIFY(!session.Box(Text(5))->isEnabled());

    // The tab chosen last stays in front on the next showing.
    session.ShowTab(QStringLiteral("Troops"));
    session.Cancel();
    session.Open();
    QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("Troops"));
}

void HeroEditorTest::statusAndLegendOnEveryShowing() {
    HeroSession session(HeroSave(FileKind::Campaign, HeroFields{}));
    session.Open();
    auto* status = session.Get<StatusPanels>(QStringLiteral("StatusBar1"));
    QCOMPARE(status->Text(StatusPanel::Player), QStringLiteral("Current Player: Ysolde"));
    QCOMPARE(status->Text(StatusPanel::File), QStringLiteral("Current File: SAVE1"));
    QCOMPARE(status->Text(StatusPanel::Item), QStringLiteral("Current Hero: Sir Gallant"));
    const auto* legend = session.Get<QPlainTextEdit>(QStringLiteral("HelpText1"));
    QCOMPARE(legend->toPlainText().split(QLatin1Char('\n')),
             QStringList({QStringLiteral("1 = Basic"), QStringLiteral("2 = Advanced"), QStringLiteral("3 = Expert")}));

    // The next hand-over is read on the next showing.
    session.Cancel();
    // The hero stays the same and only the player and ItemName differ, so "Maximus" in the panel
    // shows that the name comes from the hand-over and not from the record.
    session.HandOver() = session.HeroTarget(SessionHeroId(FileKind::Campaign), 1);
    session.HandOver().ItemName = "Maximus";
    session.Open();
    QCOMPARE(status->Text(StatusPanel::Player), QStringLiteral("Current Player: Aldric"));
    QCOMPARE(status->Text(StatusPanel::Item), QStringLiteral("Current Hero: Maximus"));
}

void HeroEditorTest::listsHoldTheTablesInCodeOrder() {
    HeroSession session(HeroSave(FileKind::Regular, HeroFields{}));
    session.Open();
    struct List {
        QString box;
        int count;
        QString first, last;
    };
    // The first and last box of each group stand for the whole group. The counts fix the highest
    // codes: 82 artifacts are codes 0 to 81 and 66 creatures are codes 0 to 65. Skill codes start
    // at 1, so the skill at position 0 has code 1 and Estates at position 13 has code 14.
    const List lists[] = {
        {Slot(0), 82, QStringLiteral("Ultimate Book of Knowledge +12 Knowledge"), QStringLiteral("Spell Book")},
        {Slot(13), 82, QStringLiteral("Ultimate Book of Knowledge +12 Knowledge"), QStringLiteral("Spell Book")},
        {Slot(14), 66, QStringLiteral("Peasant"), QStringLiteral("Water Elemental")},
        {Slot(18), 66, QStringLiteral("Peasant"), QStringLiteral("Water Elemental")},
        {Skills(0), 14, QStringLiteral("Pathfinding"), QStringLiteral("Estates")},
        {Skills(7), 14, QStringLiteral("Pathfinding"), QStringLiteral("Estates")},
    };
    for (const List& list : lists) {
        ChoiceBox* box = session.Choice(list.box);
        QCOMPARE(box->count(), list.count);
        QCOMPARE(box->itemText(0), list.first);
        QCOMPARE(box->itemText(list.count - 1), list.last);
        // "None" is a text the box shows, not an entry. As an entry it would shift every position
        // after it away from its code.
        QCOMPARE(box->findText(QStringLiteral("None")), -1);
    }
    // Shown again, the lists are not filled a second time.
    session.Cancel();
    session.Open();
    // A second filling would give 132.
    QCOMPARE(session.Choice(Slot(14))->count(), 66);
}

void HeroEditorTest::loadShowsTheRecord() {
    HeroFields f;
    f.Attack = 0;
    f.Defense = 255;
    f.Experience = 1234567;                          // above what Update accepts
    // The arguments are skill code, slot counted from 1, and level: Archery is code 2 in slot 1 at
    // level 2, Wisdom code 8 in slot 3 at level 3.
    f.Skill(2, 1, 2).Skill(8, 3, 3).Skill(5, 9, 1);  // slot 9 does not exist
    f.Skill(3, 4, 1).Skill(10, 4, 2);                // the later code wins slot 4
    // The arguments are slot, creature code and count. Slots 2 and 3 have a creature but a count
    // of 0 and -5, and both are expected to show as empty. Slot 4 has a count but a code beyond
    // the 66 creatures, so it shows its code as a number.
    f.Troop(1, 1, 10).Troop(2, 28, 0).Troop(3, 12, -5).Troop(4, 70, 3);
    // 255 is an empty artifact slot, 81 the last entry of the table and 200 a code beyond it. The
    // 15 in the last place checks that the fourteenth box is read from the fourteenth byte.
    f.Artifacts = {255, 81, 0, 200, 7, 255, 255, 255, 255, 255, 255, 255, 255, 15};
    f.NonCombat[0] = 1;
    f.NonCombat[1] = 0;
    // A flag of 2 is expected to show as checked, so a box shows whether its byte differs from 0
    // and not whether it is 1.
    f.Combat[47] = 2;
    HeroSession session(HeroSave(FileKind::Regular, f));
    session.Open();

    // In the order of the Text boxes. Spell power 30, knowledge 5 and spell points 7 are the
    // defaults of HeroFields, as f does not set them.
    const QStringList attributes = {"0", "255", "30", "5", "1234567", "7"};
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(session.Box(Text(i))->text(), attributes[i]);
    }
    const QStringList skills = {"Archery", "None", "Wisdom", "Luck", "None", "None", "None", "None"};
    const QStringList levels = {"2", "", "3", "2", "", "", "", ""};
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(session.Choice(Skills(i))->currentText(), skills[i]);
        QCOMPARE(session.Box(SkillLvl(i))->text(), levels[i]);
    }
    const QStringList types = {"Archer", "None", "None", "Unknown (code 70)", "None"};
    const QStringList amounts = {"10", "0", "0", "3", "0"};
    for (int n = 0; n < 5; ++n) {
        QCOMPARE(session.Choice(Slot(14 + n))->currentText(), types[n]);
        QCOMPARE(session.Box(SlotAmt(14 + n))->text(), amounts[n]);
    }
    const QStringList artifacts = {"None", "Spell Book", "Ultimate Book of Knowledge +12 Knowledge",
                                   "Unknown (code 200)", "Golden Goose +10,000 Gold/Day"};
    for (int n = 0; n < artifacts.size(); ++n) {
        QCOMPARE(session.Choice(Slot(n))->currentText(), artifacts[n]);
    }
    QCOMPARE(session.Choice(Slot(13))->currentText(), QStringLiteral("Medal of Distinction + Morale"));
    QVERIFY(session.Check(QStringLiteral("Check1(0)"))->isChecked());
    QVERIFY(!session.Check(QStringLiteral("Check1(1)"))->isChecked());
    QVERIFY(session.Check(QStringLiteral("Check2(47)"))->isChecked());
    QCOMPARE(session.Check(QStringLiteral("Check2(47)"))->text(), QStringLiteral("Earthquake"));
    QCOMPARE(session.Check(QStringLiteral("Check1(16)"))->text(), QStringLiteral("Set Water Guardian"));

    // Nothing typed in one showing survives into the next.
    session.ShowTab(QStringLiteral("Attributes"));
    session.Type(Text(0), QStringLiteral("99"));
    session.Type(Slot(14), QStringLiteral("Titan"));
    session.Cancel();
    session.Open();
    QCOMPARE(session.Box(Text(0))->text(), QStringLiteral("0"));
    QCOMPARE(session.Choice(Slot(14))->currentText(), QStringLiteral("Archer"));
    // The box shows "Archer" although nothing is chosen. This is how Update can tell a value
    // merely read from one the user picked, which matters for the artifact bonuses.
    QCOMPARE(session.Choice(Slot(14))->ChosenIndex(), -1);

    // The stored experience is shown, and no Update writes while it stays above 1000000.
    MessageCatcher catcher;
    session.Update();
    // One message, although troop slot 4 with code 70 would be refused as well: the attributes are
    // checked before the troops and the first refusal ends the Update.
    QCOMPARE(catcher.Messages(), QStringList({QStringLiteral("Experience Points Value Out of Range (0 - 1000000)")}));
    QVERIFY(session.ChangedRelative().empty());
}

void HeroEditorTest::knowledgeRuleAndStoredSpellPoints() {
    HeroSession session(HeroSave(FileKind::Regular, HeroFields{}));  // knowledge 5, spell points 7
    session.Open();
    QLineEdit* points = session.Box(Text(5));
    // The stored 7 is shown as it is, not 10 times the knowledge of 5. The rule applies when the
    // knowledge text changes, not when the record is loaded.
    QCOMPARE(points->text(), QStringLiteral("7"));

    session.ShowTab(QStringLiteral("Attributes"));
    session.Type(Text(3), QString());
    QCOMPARE(points->text(), QStringLiteral("7"));  // empty leaves it
    QStringList seen;
    // Listens to textChanged, since textEdited is not sent for a text set by the program, as the
    // spell points are.
    connect(points, &QLineEdit::textChanged, this, [&seen](const QString& text) { seen << text; });
    QTest::keyClicks(session.Box(Text(3)), QStringLiteral("12"));
    // One value for each key: "1" gives 10 and "12" gives 120.
    QCOMPARE(seen, QStringList({QStringLiteral("10"), QStringLiteral("120")}));
    session.Type(Text(3), QString());
    QCOMPARE(points->text(), QStringLiteral("120"));
    session.Type(Text(3), QStringLiteral("abc"));
    // A text that is no number leaves the last result standing, just as the empty text does.
    QCOMPARE(points->text(), QStringLiteral("120"));
    session.Type(Text(3), QStringLiteral("2.5"));
    // The product is taken from the unrounded text: 2.5 times 10 is 25, where a knowledge rounded
    // first to 2 would give 20.
    QCOMPARE(points->text(), QStringLiteral("25"));
    // The arrows and MAX change the knowledge text too, and so the spell points.
    session.Arrow(QStringLiteral("SpinButton(3)"), true);
    // The arrow turns 2.5 into 3.5, which gives 35.
    QCOMPARE(points->text(), QStringLiteral("35"));
    session.Press(QStringLiteral("MaxButton(3)"));
    // Max sets the knowledge to 100, so the spell points become 1000.
    QCOMPARE(points->text(), QStringLiteral("1000"));
}

void HeroEditorTest::spinAndMaxButtons_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("control");  // "up", "down" or "max"
    QTest::addColumn<QString>("expected");

    // The up arrow has a limit of 255 in every box tried here, even where Max or Update goes far
    // higher, as with the 1000000 of experience.
    QTest::newRow("experience up stops at 255") << Text(4) << "255"
                                                << "up"
                                                << "255";
    QTest::newRow("experience up to 255") << Text(4) << "254"
                                          << "up"
                                          << "255";
    // A value already past the arrow's limit is left alone and not pulled down to 255.
    QTest::newRow("experience above 255 stays") << Text(4) << "5000"
                                                << "up"
                                                << "5000";
    QTest::newRow("experience max") << Text(4) << "3"
                                    << "max"
                                    << "1000000";
    QTest::newRow("attack max is 100") << Text(0) << "3"
                                       << "max"
                                       << "100";
    // The arrow does not know the value Max sets: attack goes on from 100 to 101, as its own limit
    // is 255.
    QTest::newRow("attack up past max") << Text(0) << "100"
                                        << "up"
                                        << "101";
    QTest::newRow("defense down at 0") << Text(1) << "0"
                                       << "down"
                                       << "0";
    QTest::newRow("spell power down") << Text(2) << "7"
                                      << "down"
                                      << "6";
    // The step is added to the number as typed, without rounding it first.
    QTest::newRow("fraction steps by 1") << Text(2) << "12.5"
                                         << "up"
                                         << "13.5";
    QTest::newRow("no number is left alone") << Text(0) << "abc"
                                             << "up"
                                             << "abc";
    QTest::newRow("lone minus is left alone") << Text(1) << "-"
                                              << "down"
                                              << "-";
    // Max gives 32000, a little below the 32767 that Update accepts as the top of a count.
    QTest::newRow("troop max") << SlotAmt(14) << "3"
                               << "max"
                               << "32000";
    QTest::newRow("troop up stops at 255") << SlotAmt(16) << "32000"
                                           << "up"
                                           << "32000";
    // The limit of 255 holds for the up arrow alone. The same 32000 that cannot go up in the row
    // before goes down by 1 here.
    QTest::newRow("troop down from max") << SlotAmt(18) << "32000"
                                         << "down"
                                         << "31999";
    QTest::newRow("troop up") << SlotAmt(15) << "0"
                              << "up"
                              << "1";
    QTest::newRow("troop down at 0") << SlotAmt(17) << "0"
                                     << "down"
                                     << "0";
}

void HeroEditorTest::spinAndMaxButtons() {
    QFETCH(QString, box);
    QFETCH(QString, start);
    QFETCH(QString, control);
    QFETCH(QString, expected);
    HeroSession session(HeroSave(FileKind::Regular, HeroFields{}));
    session.Open();
    // Everything after the opening bracket, with the closing one: "SlotAmt(14)" gives "14)". That
    // is why the button names below are built without a closing bracket of their own.
    const QString index = box.section(QLatin1Char('('), 1);
    // The arrows and buttons are pressed on their own page, so the tab that holds the box has to
    // be in front first.
    session.ShowTab(box.startsWith(QStringLiteral("Text")) ? QStringLiteral("Attributes") : QStringLiteral("Troops"));
    session.Type(box, start);
    if (control == QStringLiteral("max")) {
        session.Press(QStringLiteral("MaxButton(") + index);
    } else {
        session.Arrow(QStringLiteral("SpinButton(") + index, control == QStringLiteral("up"));
    }
    QCOMPARE(session.Box(box)->text(), expected);
}

void HeroEditorTest::refusedUpdateWritesNothingAndCloses_data() {
    QTest::addColumn<QStringList>("entries");  // pairs of box name and text to type
    QTest::addColumn<QString>("message");

    // Keeps each row to a name, the box and text pairs to type, and the one message expected. The
    // rows type into a StockedHero, so a row may rely on its two skills, Archery in slot 1 and
    // Wisdom in slot 3.
    const auto rows = [](const char* name, QStringList entries, const char* message) {
        QTest::newRow(name) << entries << QString::fromLatin1(message);
    };
    // Both values are out of range, but only the first is named.
    rows("attack first of two", {Text(0), "256", Text(1), "-1"}, "Attack Skill Value Out of Range (0 - 255)");
    rows("defense", {Text(1), "-1"}, "Defense Skill Value Out of Range (0 - 255)");
    // The range is tested before rounding: 255.4 would round to 255 and the -0.1 below to 0, yet
    // both are refused.
    rows("spell power", {Text(2), "255.4"}, "Spell Power Value Out of Range (0 - 255)");
    rows("knowledge", {Text(3), "-0.1"}, "Knowledge Value Out of Range (0 - 255)");
    rows("experience", {Text(4), "1000001"}, "Experience Points Value Out of Range (0 - 1000000)");
    // The troop amount is typed first, but the message follows the order of the checks and not
    // that of typing. 1000000.5 is refused too, although half to even would round it to 1000000.
    rows("attributes before troops", {SlotAmt(15), "5", Text(4), "1000000.5"},
         "Experience Points Value Out of Range (0 - 1000000)");
    rows("no troop type", {SlotAmt(15), "5"}, "Slot 2 Error - No Troop Type");
    rows("no troop amount", {Slot(17), "Cavalry"}, "Slot 4 Error - No Troop Amount");
    // The empty text is matched exactly. "none" counts as some type, and with its amount at 0 the
    // slot is refused for the missing amount.
    rows("lower-case none is a type", {Slot(18), "none"}, "Slot 5 Error - No Troop Amount");
    rows("attribute without a number before troops", {Text(0), "", SlotAmt(16), "1"},
         "Attack Skill Value Is Not a Number");
    // Slot 3 has an amount without a type, which is refused as well, but slot 1 comes first.
    rows("amount without a number in slot order", {SlotAmt(14), "x", SlotAmt(16), "1"},
         "Slot 1 Error - Amount Is Not a Number");
    rows("empty attack", {Text(0), ""}, "Attack Skill Value Is Not a Number");
    rows("letters in experience", {Text(4), "lots"}, "Experience Points Value Is Not a Number");
    rows("lone minus amount", {SlotAmt(14), "-"}, "Slot 1 Error - Amount Is Not a Number");
    // Half to even rounds 32767.5 up to 32768, one more than a signed word holds.
    rows("amount beyond a word", {SlotAmt(14), "32767.5"}, "Slot 1 Error - Amount Out of Range (-32768 - 32767)");
    rows("skill level empty", {SkillLvl(2), ""}, "Skill Slot 3 Error - Level Is Not a Number");
    rows("skill level too big", {SkillLvl(0), "255.5"}, "Skill Slot 1 Error - Level Out of Range (0 - 255)");
    rows("skill level negative", {SkillLvl(0), "-1"}, "Skill Slot 1 Error - Level Out of Range (0 - 255)");
    // Wisdom stands in skill slot 3 already. The record keeps one level and one slot number for
    // each skill code, so it has no room for the same skill in two slots.
    rows("same skill twice", {Skills(4), "Wisdom", SkillLvl(4), "1"},
         "Skill Slot 5 Error - Wisdom Is Also in Skill Slot 3");
}

void HeroEditorTest::refusedUpdateWritesNothingAndCloses() {
    QFETCH(QStringList, entries);
    QFETCH(QString, message);
    HeroSession session(HeroSave(FileKind::Regular, StockedHero()));
    session.Open();
    // Takes the entries in pairs, box name and then text. The bound i + 1 keeps a name without a
    // text from being read past the end.
    for (int i = 0; i + 1 < entries.size(); i += 2) {
        session.Type(entries[i], entries[i + 1]);
    }
    // Set up before Update, so that it is there to collect the message when the editor shows it.
    MessageCatcher catcher;
    session.Update();
    QCOMPARE(catcher.Messages(), QStringList({message}));
    QCOMPARE(catcher.Captions(), QStringList({QStringLiteral("Oskelin")}));
    QVERIFY(catcher.AllPlain());
    QVERIFY(session.ChangedRelative().empty());
    // This editor closes after a refusal as well, so what was typed is lost and a further try
    // starts with Open().
    QVERIFY(session.BackAtMainWindow());
}

void HeroEditorTest::roundingHalfToEven() {
    HeroSession session(HeroSave(FileKind::Regular, StockedHero()));
    session.Open();
    session.Type(Text(0), QStringLiteral("2.5"));
    session.Type(Text(1), QStringLiteral("3.5"));
    session.Type(Text(2), QStringLiteral("254.6"));
    // Knowledge 0.25 is stored as 0, while the spell points are worked out from the text: 2.5,
    // which rounds to the even 2.
    session.Type(Text(3), QStringLiteral("0.25"));  // spell points 2.5
    // Halfway between 999999 and 1000000, and the even one is the limit itself, so the value is
    // accepted.
    session.Type(Text(4), QStringLiteral("999999.5"));
    session.Type(SlotAmt(14), QStringLiteral("12.5"));
    session.Type(SkillLvl(0), QStringLiteral("1.5"));
    session.Type(SkillLvl(2), QStringLiteral("0.5"));
    MessageCatcher catcher;
    session.Update();
    QVERIFY(catcher.Messages().isEmpty());
    QCOMPARE(session.Finished(), std::vector<bool>{true});
    // Half to even sends 2.5 down to 2 and 3.5 up to 4. Rounding halves up would give 3 for the
    // first, and cutting off the fraction 3 for the second.
    QCOMPARE(session.ByteAt(53), 2);
    QCOMPARE(session.ByteAt(54), 4);
    QCOMPARE(session.ByteAt(55), 255);
    QCOMPARE(session.ByteAt(56), 0);
    QCOMPARE(session.WordAt(-10), 2);
    const auto bytes = session.Now();
    const auto x = static_cast<std::size_t>(session.H() + 47);
    // Puts the four bytes together with the lowest first: 1000000 is 0x0F4240, stored as 40 42 0F
    // 00.
    QCOMPARE(bytes[x] | bytes[x + 1] << 8 | bytes[x + 2] << 16 | bytes[x + 3] << 24, 1000000);
    QCOMPARE(session.WordAt(96), 12);
    QCOMPARE(session.ByteAt(105 + 2), 2);  // Archery
    // 0.5 rounds to the even 0, so Wisdom is stored with level 0. It still fills its slot, and the
    // skill count checked next stays 2.
    QCOMPARE(session.ByteAt(105 + 8), 0);  // Wisdom
    QCOMPARE(session.ByteAt(134), 2);
}

void HeroEditorTest::untouchedUpdateRewritesOnlyWhatItRead() {
    HeroFields f = StockedHero();
    f.SkillCount = 7;    // a stale count is set right
    f.NonCombat[5] = 2;  // a flag other than 0 and 1 is written back as it was
    HeroSession session(HeroSave(FileKind::Regular, f));
    session.Open();
    MessageCatcher catcher;
    session.Update();
    QVERIFY(catcher.Messages().isEmpty());
    QVERIFY(session.BackAtMainWindow());
    // Update counts the filled skill slots itself, two here, and writes that over the stored 7. No
    // other byte may differ.
    QCOMPARE(session.ChangedRelative(), std::set<FileOffset>({134}));
    QCOMPARE(session.ByteAt(134), 2);
    QCOMPARE(session.ByteAt(186 + 5), 2);
}

// The same steps run on both kinds of save. The expected offsets are relative to the record, so
// one set serves both.
void HeroEditorTest::everyKindOfValueOnEveryTab_data() {
    QTest::addColumn<FileKind>("kind");
    QTest::newRow("regular") << FileKind::Regular;
    QTest::newRow("campaign") << FileKind::Campaign;
}

void HeroEditorTest::everyKindOfValueOnEveryTab() {
    QFETCH(FileKind, kind);
    HeroSession session(HeroSave(kind, StockedHero()));
    session.Open();

    session.ShowTab(QStringLiteral("Attributes"));
    session.Type(Text(0), QStringLiteral("11"));
    session.Type(Text(1), QStringLiteral("21"));
    session.Type(Text(2), QStringLiteral("31"));
    // Also sets the spell points to 60, which is why -10 is among the changed offsets although no
    // one typed there.
    session.Type(Text(3), QStringLiteral("6"));
    session.Type(Text(4), QStringLiteral("70000"));

    session.ShowTab(QStringLiteral("Skills"));
    // Position 2 in the list is skill code 3, as skill codes start at 1. Its level therefore goes
    // to 105 + 3 and its slot number to 119 + 3.
    session.Pick(Skills(1), 2);  // Logistics
    session.Type(SkillLvl(1), QStringLiteral("1"));
    session.Type(Skills(0), QStringLiteral("None"));

    session.ShowTab(QStringLiteral("Troops"));
    session.Type(SlotAmt(14), QStringLiteral("15"));
    // Creature codes start at 0, so position 28 is code 28.
    session.Pick(Slot(16), 28);  // Phoenix
    session.Type(SlotAmt(16), QStringLiteral("3"));

    session.ShowTab(QStringLiteral("Artifacts"));
    // Typing an entry's exact text counts as choosing it. The goose carries no bonus, so the
    // attributes typed above are stored unchanged.
    session.Type(Slot(4), QStringLiteral("Golden Goose +10,000 Gold/Day"));

    session.ShowTab(QStringLiteral("Non-Combat Spells"));
    session.ClickCheck(QStringLiteral("Check1(16)"));
    session.ShowTab(QStringLiteral("Combat Spells"));
    session.ClickCheck(QStringLiteral("Check2(0)"));
    session.ClickCheck(QStringLiteral("Check2(46)"));

    MessageCatcher catcher;
    session.Update();
    QVERIFY(catcher.Messages().isEmpty());
    QVERIFY(session.BackAtMainWindow());

    // Spell points 60 (0x3C), experience 70000 (0x011170), Archery gone, Logistics in slot 2,
    // troop slot 1 counts 15, slot 3 is 3 Phoenixes, the goose in slot 5, three flags flipped.
    const std::set<FileOffset> expected = {-10, 47,  48,  49,  53,  54,  55,  56,  93, 96,
                                           100, 107, 108, 121, 122, 138, 184, 202, 207};
    // Only bytes whose value differs are in the set. High bytes that stay 0 are missing, such as
    // 50 of the experience and 97 of the first count, and so is the skill count at 134: one skill
    // left and one came, so it is 2 as before.
    QCOMPARE(session.ChangedRelative(), expected);
    for (FileOffset at : session.ChangedRelative()) {
        // Ties the set to MayChange, whose ranges must grow when Update learns to write another
        // field.
        QVERIFY2(MayChange(at), qPrintable(QStringLiteral("offset %1").arg(at)));
    }
    QCOMPARE(session.WordAt(-10), 60);
    QCOMPARE(session.ByteAt(47), 0x70);
    QCOMPARE(session.ByteAt(48), 0x11);
    QCOMPARE(session.ByteAt(49), 0x01);
    QCOMPARE(session.ByteAt(53), 11);
    QCOMPARE(session.ByteAt(56), 6);
    QCOMPARE(session.ByteAt(93), 28);
    QCOMPARE(session.WordAt(100), 3);
    QCOMPARE(session.ByteAt(91), 1);
    QCOMPARE(session.WordAt(96), 15);
    QCOMPARE(session.ByteAt(105 + 2), 0);  // Archery's level
    QCOMPARE(session.ByteAt(119 + 2), 0);  // Archery's slot
    QCOMPARE(session.ByteAt(105 + 3), 1);  // Logistics level 1
    QCOMPARE(session.ByteAt(119 + 3), 2);  // in slot 2
    QCOMPARE(session.ByteAt(119 + 8), 3);  // Wisdom stays in slot 3
    QCOMPARE(session.ByteAt(134), 2);      // Wisdom and Logistics
    QCOMPARE(session.ByteAt(138), 0);
    QCOMPARE(session.ByteAt(184), 1);
    QCOMPARE(session.ByteAt(202), 1);
    QCOMPARE(session.ByteAt(207), 7);
}

void HeroEditorTest::boxesTheUpdateWouldRefuseAreMarkedAsTheUserTypes() {
    HeroSession session(HeroSave(FileKind::Regular, StockedHero()));
    session.Open();
    session.ShowTab(QStringLiteral("Attributes"));
    QVERIFY(RefusalMarkOf(session.Box(Text(0))).isEmpty());
    session.Type(Text(0), QStringLiteral("300"));
    QCOMPARE(RefusalMarkOf(session.Box(Text(0))), QStringLiteral("Attack Skill Value Out of Range (0 - 255)"));
    // The refusal's text is given three ways, as the mark, the tool tip and the accessible
    // description, and all must agree; clearing the mark has to clear the tool tip too.
    QCOMPARE(session.Box(Text(0))->toolTip(), RefusalMarkOf(session.Box(Text(0))));
    QCOMPARE(session.Box(Text(0))->accessibleDescription(), RefusalMarkOf(session.Box(Text(0))));
    session.Type(Text(0), QStringLiteral("200"));
    QVERIFY(RefusalMarkOf(session.Box(Text(0))).isEmpty());
    QVERIFY(session.Box(Text(0))->toolTip().isEmpty());
    // On the other pages too, each box with its own message; the refusals of every page count.
    session.Type(Slot(16), QStringLiteral("Paladin"));
    session.Type(SlotAmt(16), QStringLiteral("-14814"));
    session.Type(Slot(17), QStringLiteral("Dragon"));
    session.Type(SlotAmt(17), QStringLiteral("3"));
    session.Type(Skills(4), QStringLiteral("Flying"));
    QCOMPARE(RefusalMarkOf(session.Box(SlotAmt(16))), QStringLiteral("Slot 3 Error - Amount Below 0"));
    QCOMPARE(RefusalMarkOf(session.Choice(Slot(17))), QStringLiteral("Slot 4 Error - No Creature Named \"Dragon\""));
    // For a list box the accessible description sits on the inner line edit, the part that takes
    // the typing, while the mark is read from the box itself.
    QCOMPARE(session.Choice(Slot(17))->lineEdit()->accessibleDescription(), RefusalMarkOf(session.Choice(Slot(17))));
    QCOMPARE(RefusalMarkOf(session.Choice(Skills(4))),
             QStringLiteral("Skill Slot 5 Error - No Skill Named \"Flying\""));
    QCOMPARE(session.Now(), session.Before());  // a mark writes nothing
    // Update names the first refusal and closes, as it always has.
    MessageCatcher catcher;
    session.Update();
    // Three entries are refused at this point: slot 3, slot 4 and skill slot 5. Troops are checked
    // in slot order, so slot 3 is the one named.
    QCOMPARE(catcher.Messages(), QStringList{"Slot 3 Error - Amount Below 0"});
    QCOMPARE(session.Now(), session.Before());
    // The next showing reads the file again and marks nothing.
    session.Open();
    QVERIFY(RefusalMarkOf(session.Box(SlotAmt(16))).isEmpty());
    QVERIFY(RefusalMarkOf(session.Choice(Slot(17))).isEmpty());
}

void HeroEditorTest::escapePressesCancel() {
    HeroSession session(HeroSave(FileKind::Regular, StockedHero()));
    session.Open();
    session.Type(Text(0), QStringLiteral("12"));
    // The key goes to the box being typed in, not to the window, so this also checks that the box
    // lets Escape through.
    QTest::keyClick(session.Box(Text(0)), Qt::Key_Escape);
    QVERIFY(!session.Form().isVisible());
    QCOMPARE(session.Now(), session.Before());
}

void HeroEditorTest::skillsByCodeWithGaps() {
    HeroSession session(HeroSave(FileKind::Regular, StockedHero()));
    session.Open();
    // A text that names no skill is refused, and nothing is written; the editor closes.
    session.Type(Skills(0), QStringLiteral("Archer"));
    {
        // The catcher lives in a block of its own, so it is gone before the next one is set up for
        // the second Update.
        MessageCatcher catcher;
        session.Update();
        QCOMPARE(catcher.Messages(), QStringList{"Skill Slot 1 Error - No Skill Named \"Archer\""});
        QCOMPARE(session.Now(), session.Before());
    }
    // A skill's name in any case chooses it; a picked entry replaces the skill read.
    session.Open();
    session.Type(Skills(0), QStringLiteral("archery"));
    // Position 13 is skill code 14, the last one.
    session.Pick(Skills(7), 13);  // Estates
    session.Type(SkillLvl(7), QStringLiteral("3"));
    session.Type(Skills(2), QStringLiteral("None"));
    session.Type(SkillLvl(2), QStringLiteral("not read"));  // an empty slot's level is not used
    MessageCatcher catcher;
    session.Update();
    QVERIFY(catcher.Messages().isEmpty());
    // "archery" leads to the same code 2 that was read, so the slot and the level below are
    // unchanged.
    QCOMPARE(session.ByteAt(119 + 2), 1);  // Archery still in slot 1
    QCOMPARE(session.ByteAt(105 + 2), 2);
    QCOMPARE(session.ByteAt(119 + 8), 0);  // Wisdom removed
    QCOMPARE(session.ByteAt(105 + 8), 0);
    // Levels lie at 105 + code and slot numbers at 119 + code. For Estates, code 14, that is 119
    // and 133, so byte 119 is the last level and not a slot number.
    QCOMPARE(session.ByteAt(119), 3);  // Estates' level at +119
    QCOMPARE(session.ByteAt(133), 8);  // and slot number at +133
    // Counts the filled slots, not the highest one: Archery in slot 1 and Estates in slot 8 make
    // 2.
    QCOMPARE(session.ByteAt(134), 2);

    // Read back: Archery in slot 1, a gap, Estates in slot 8.
    session.Open();
    QCOMPARE(session.Choice(Skills(0))->currentText(), QStringLiteral("Archery"));
    QCOMPARE(session.Choice(Skills(2))->currentText(), QStringLiteral("None"));
    QCOMPARE(session.Choice(Skills(7))->currentText(), QStringLiteral("Estates"));
    QCOMPARE(session.Box(SkillLvl(7))->text(), QStringLiteral("3"));
}

void HeroEditorTest::troopSlots() {
    HeroFields f = StockedHero();
    f.Troop(2, 40, 6);
    HeroSession session(HeroSave(FileKind::Regular, f));
    session.Open();
    session.ShowTab(QStringLiteral("Troops"));
    // A count below 0 would read back as an empty slot, and a text that names no creature would
    // leave the stored one: both are refused, the count first, and nothing is written.
    session.Type(Slot(16), QStringLiteral("Water Elemental"));
    session.Type(SlotAmt(16), QStringLiteral("-4"));
    session.Type(Slot(17), QStringLiteral("Some Dragon"));
    session.Type(SlotAmt(17), QStringLiteral("9"));
    {
        MessageCatcher catcher;
        session.Update();
        QCOMPARE(catcher.Messages(), QStringList{"Slot 3 Error - Amount Below 0"});
        QCOMPARE(session.Now(), session.Before());
    }
    // The refusal closed the editor and dropped the typed text, so the entry for slot 4 has to be
    // typed again, this time without the bad count before it.
    session.Open();
    session.Type(Slot(17), QStringLiteral("Some Dragon"));
    session.Type(SlotAmt(17), QStringLiteral("9"));
    {
        MessageCatcher catcher;
        session.Update();
        QCOMPARE(catcher.Messages(), QStringList{"Slot 4 Error - No Creature Named \"Some Dragon\""});
        QCOMPARE(session.Now(), session.Before());
    }
    session.Open();
    session.Type(Slot(15), QStringLiteral("None"));  // empty slot 2: its code stays
    session.Type(SlotAmt(15), QStringLiteral("0"));
    session.Type(Slot(16), QStringLiteral("Water Elemental"));  // the exact name counts as chosen
    session.Type(SlotAmt(16), QStringLiteral("4"));
    session.Type(Slot(17), QStringLiteral("phoenix"));  // a name in any case chooses its entry
    session.Type(SlotAmt(17), QStringLiteral("9"));
    MessageCatcher catcher;
    session.Update();
    QVERIFY(catcher.Messages().isEmpty());
    QCOMPARE(session.ByteAt(91), 1);  // untouched Archers
    QCOMPARE(session.WordAt(96), 10);
    // "None" sets the count to 0 but leaves code 40 in place; the count alone makes a slot empty.
    QCOMPARE(session.ByteAt(92), 40);
    QCOMPARE(session.WordAt(98), 0);
    // Troop codes lie at 91 plus the slot counted from 0, and counts at 96 plus twice that. Slot 3
    // is 93 and 100; Water Elemental is 65, the last of the 66 creatures.
    QCOMPARE(session.ByteAt(93), 65);
    QCOMPARE(session.WordAt(100), 4);
    QCOMPARE(session.ByteAt(94), 28);
    QCOMPARE(session.WordAt(102), 9);
}

void HeroEditorTest::unknownStoredCreature() {
    HeroFields f = StockedHero();
    // Code 70 is past the last creature, 65, while the count of 4 makes the slot a filled one.
    f.Troop(2, 70, 4);
    HeroSession session(HeroSave(FileKind::Regular, f));
    session.Open();
    {
        // Left as read, the slot would keep a count beside a code the table lacks.
        MessageCatcher catcher;
        session.Update();
        QCOMPARE(catcher.Messages(), QStringList({QStringLiteral("Slot 2 Error - Unknown Troop Type")}));
        QVERIFY(session.ChangedRelative().empty());
    }
    {
        session.Open();
        session.Type(Slot(15), QStringLiteral("Goblins"));  // not an entry either
        MessageCatcher catcher;
        session.Update();
        // The typed name matches no entry, so the stored code still stands, and the message is
        // about that code and not about the name.
        QCOMPARE(catcher.Messages(), QStringList({QStringLiteral("Slot 2 Error - Unknown Troop Type")}));
        QVERIFY(session.ChangedRelative().empty());
    }
    {
        session.Open();
        session.Pick(Slot(15), 11);  // Goblin
        MessageCatcher catcher;
        session.Update();
        QVERIFY(catcher.Messages().isEmpty());
        QCOMPARE(session.ByteAt(92), 11);
        // Picking a creature replaces the code alone; the count of 4 that was read is written
        // back.
        QCOMPARE(session.WordAt(98), 4);
    }
}

void HeroEditorTest::artifactBonuses() {
    HeroFields f;
    f.Attack = 10;
    f.Defense = 250;
    f.SpellPower = 30;
    f.Knowledge = 5;
    f.SpellPoints = 7;
    f.Artifacts[0] = 1;  // a Sword already held, chosen again: its bonus is added again
    HeroSession session(HeroSave(FileKind::Regular, f));
    session.Open();
    session.ShowTab(QStringLiteral("Artifacts"));
    // Picking the entry already shown still makes it chosen, and the bonus depends on that, not on
    // a change of the artifact.
    session.Pick(Slot(0), 1);
    session.Pick(Slot(2), 1);  // Ultimate Sword of Dominion +12 Attack
    session.Pick(Slot(5), 6);  // Ultimate Crown +4 All Skills
    // Typed in full instead of picked, the crown counts as chosen too and adds its bonus a second
    // time.
    session.Type(Slot(6), QStringLiteral("Ultimate Crown +4 All Skills"));
    session.Pick(Slot(7), 7);  // Golden Goose: no bonus
    MessageCatcher catcher;
    session.Update();
    QVERIFY(catcher.Messages().isEmpty());
    // Artifact bytes lie at 203 plus the box index, so Slot(2) is 205 and Slot(7) is 210.
    QCOMPARE(session.ByteAt(205), 1);
    QCOMPARE(session.ByteAt(208), 6);
    QCOMPARE(session.ByteAt(209), 6);
    QCOMPARE(session.ByteAt(210), 7);
    QCOMPARE(session.ByteAt(203), 1);
    // 10 from the record, 12 for each of the two swords and 4 for each of the two crowns: 42.
    QCOMPARE(session.ByteAt(53), 10 + 12 + 12 + 4 + 4);
    QCOMPARE(session.ByteAt(54), 255);  // 250 + 8 stops at the byte's top
    // The two crowns add 8 to each of these as well: 30 + 8 = 38 and 5 + 8 = 13.
    QCOMPARE(session.ByteAt(55), 38);
    QCOMPARE(session.ByteAt(56), 13);
    QCOMPARE(session.WordAt(-10), 7);  // the knowledge bonus leaves the spell points

    // Nothing chosen this time: no artifact byte is written and no bonus is added again.
    const std::vector<std::uint8_t> before = session.Now();
    session.Open();
    session.Update();
    // The raised attributes were read back as the new base. A bonus added for artifacts merely
    // read would raise them again at each Update.
    QVERIFY(ChangedOffsets(before, session.Now()).empty());
}

void HeroEditorTest::spellFlagsByCode() {
    HeroFields f;
    f.Combat[0] = 1;     // Fireball
    f.Combat[45] = 2;    // an odd flag left alone
    f.Combat[46] = 3;    // an odd flag the user clears
    f.NonCombat[0] = 1;  // View Mines, clicked off and on again
    HeroSession session(HeroSave(FileKind::Regular, f));
    session.Open();
    session.ShowTab(QStringLiteral("Non-Combat Spells"));
    // Two clicks bring the box back to checked, so its byte keeps the stored 1 and 186 is not
    // among the changed offsets.
    session.ClickCheck(QStringLiteral("Check1(0)"));
    session.ClickCheck(QStringLiteral("Check1(0)"));
    session.ClickCheck(QStringLiteral("Check1(12)"));
    session.ShowTab(QStringLiteral("Combat Spells"));
    session.ClickCheck(QStringLiteral("Check2(0)"));
    session.ClickCheck(QStringLiteral("Check2(47)"));
    session.ClickCheck(QStringLiteral("Check2(46)"));
    QCOMPARE(session.Check(QStringLiteral("Check2(45)"))->text(), QStringLiteral("Summon Fire Elemental"));
    MessageCatcher catcher;
    session.Update();
    QVERIFY(catcher.Messages().isEmpty());
    // Combat flags lie at 138 + code and non-combat flags at 186 + code. The changes are Fireball
    // cleared at 138, the 3 cleared at 184, code 47 set at 185 and non-combat code 12 set at 198.
    // The 2 at 183 stays, as its box was not clicked.
    QCOMPARE(session.ChangedRelative(), std::set<FileOffset>({138, 184, 185, 186 + 12}));
    QCOMPARE(session.ByteAt(138), 0);
    QCOMPARE(session.ByteAt(183), 2);
    QCOMPARE(session.ByteAt(184), 0);
    QCOMPARE(session.ByteAt(185), 1);
    QCOMPARE(session.ByteAt(186), 1);
    QCOMPARE(session.ByteAt(198), 1);
}

void HeroEditorTest::aWheelTurnOverAnUnfocusedListBoxPicksNothing() {
    // A wheel turn over a list box the user has not entered picks nothing: no artifact is written
    // and no bonus added. Each tab's lists are tried: skills, troops and artifacts.
    HeroSession session(HeroSave(FileKind::Regular, StockedHero()));
    session.Open();
    const std::vector<std::uint8_t> before = session.Now();
    for (const QString& name : {Skills(1), Slot(2), QStringLiteral("Slot(12)")}) {
        ChoiceBox* box = session.Choice(name);
        session.Reveal(box);
        // The test rests on this: a box that has the focus may well follow the wheel.
        QVERIFY2(!box->hasFocus(), qPrintable(name));
        const QString shown = box->currentText();
        // One notch down, one up and one down again leave a net turn of one, so a box that
        // followed the wheel would not end up back where it began.
        TurnWheelOver(box, -1);
        TurnWheelOver(box, 1);
        TurnWheelOver(box, -1);
        QCOMPARE(box->currentText(), shown);
    }
    MessageCatcher catcher;
    session.Update();
    QVERIFY(catcher.Messages().isEmpty());
    // An Update with nothing changed writes back the bytes it read, so any difference here would
    // come from the wheel.
    QCOMPARE(ChangedOffsets(before, session.Now()), std::vector<FileOffset>{});
}

QTEST_MAIN(HeroEditorTest)
#include "hero_editor_test.moc"
