// SPDX-License-Identifier: GPL-3.0-or-later
// Random typing through the hero editor: each round clicks random tabs, types random text into
// the attribute, troop and skill-level boxes, picks creatures, skills and artifacts from the
// lists, ticks spells and presses arrows and "MAX", then Update. The editor closes either way.
// Either a message showed and not one byte of the file changed, or only the hero's record
// changed and its attributes, troops and spells read back from the record as the window showed
// them (the attributes only in rounds that left the artifacts alone, since a new artifact adds
// its bonus to them).

#include <QTest>
#include <memory>

#include "editing/troop_rule.h"
#include "editors/hero/hero_session.h"
#include "support/random_typing.h"
#include "ui/number_text.h"

namespace oskelin::testing {
namespace {

// Drives one HeroSession through seeded rounds and compares the saved bytes with what the window
// showed. A round opens the editor, acts at random, copies the shown texts and ticks into local
// arrays, presses Update and then judges the file against those arrays. The copies are taken
// before Update because the editor must be closed afterwards. The session and its file live on
// from round to round, so later rounds start from what earlier ones wrote. A round reports through
// its returned string: empty for a pass, otherwise a description with enough detail to find the
// mismatch.
constexpr int kFirstTroopBox = 14;  // the troop rows are Slot(14) to Slot(18)

// Builds the object name of a control array's member, such as "Slot(14)" for the first troop row.
// Artifact and troop lists share the array "Slot", so the index alone tells them apart.
QString Name(const char* array, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index); }

// Types into a box of the hero editor, first clicking its tab to the front.
void TypeIn(const HeroSession& session, const QString& name, const QString& text) {
    // Get may click through every tab to have the control made, which can change the page in
    // front, so Reveal has to come after it.
    QWidget* box = session.Get<QWidget>(name);
    session.Reveal(box);
    TypeAnyText(box, text);
}

// A hero with something to lose in the fields under test: 40 of creature 3 in troop slot 1, 2 of
// creature 7 in slot 2, skill code 1 at level 2 and skill code 4 at level 3.
HeroFields Fields() {
    HeroFields fields;
    fields.Troop(1, 3, 40).Troop(2, 7, 2).Skill(1, 1, 2).Skill(4, 2, 3);
    // Skill() leaves the count alone, so it has to be kept equal to the number of skills set
    // above.
    fields.SkillCount = 2;
    fields.Combat[3] = 1;
    fields.NonCombat[0] = 1;
    fields.Artifacts[0] = 5;
    return fields;
}

// The number a field should hold for a shown text. Text that does not parse gives no value, and
// callers treat a missing value after a successful write as a failure, since such a box should
// have been refused.
std::optional<std::int64_t> Rounded(const QString& text, std::int64_t low, std::int64_t high) {
    const std::optional<double> value = ParseNumber(text);
    return value ? RoundToField(*value, low, high) : std::nullopt;
}

}  // namespace

class HeroTypingTest : public QObject {
    Q_OBJECT

private slots:
    void randomTypingEndsInAMessageOrInValuesThatReadBackAsShown_data() { AddTypingSeedRows(); }
    void randomTypingEndsInAMessageOrInValuesThatReadBackAsShown() {
        QFETCH(quint64, seed);
        // A campaign save puts hero id 1 in the session, so the record's offset depends on both
        // the id and the kind.
        HeroSession session(HeroSave(FileKind::Campaign, Fields()));
        // These must match the editor's captions exactly, since ShowTab throws on a caption it
        // cannot find. The draw below takes its remainder by 6, the length of this list.
        const QStringList tabs = {QStringLiteral("Artifacts"),     QStringLiteral("Attributes"),
                                  QStringLiteral("Troops"),        QStringLiteral("Non-Combat Spells"),
                                  QStringLiteral("Combat Spells"), QStringLiteral("Skills")};

        int written = 0;
        RunTypingRounds(seed, [&](std::mt19937_64& random, int) -> QString {
            HeroEditor& form = session.Open();
            // Taken anew in every round, because the file may already hold edits from earlier
            // rounds and just this Update is to be judged.
            const std::vector<std::uint8_t> before = session.Now();
            bool artifactsTouched = false;

            // One to eight actions, so that a round may combine several edits, good and bad,
            // before the single Update.
            const int actions = 1 + static_cast<int>(random() % 8);
            for (int a = 0; a < actions; ++a) {
                switch (random() % 12) {
                    case 0:
                        session.ShowTab(tabs[static_cast<qsizetype>(random() % 6)]);
                        break;
                    // Two of the twelve draws lead here, which makes attribute typing twice as
                    // likely as most other actions. The draw covers Text(0) to Text(4); Text(5),
                    // the spell points, is not typed into but is still compared below.
                    case 1:
                    case 2:
                        TypeIn(session, Name("Text", static_cast<int>(random() % 5)), RandomBoxText(random));
                        break;
                    case 3:
                        TypeIn(session, Name("SlotAmt", kFirstTroopBox + static_cast<int>(random() % 5)),
                               RandomBoxText(random));
                        break;
                    // The remainder by the list's own count keeps the position valid; it needs a
                    // list with at least one entry.
                    case 4: {
                        const QString box = Name("Slot", kFirstTroopBox + static_cast<int>(random() % 5));
                        session.Pick(box,
                                     static_cast<int>(random() % static_cast<unsigned>(session.Choice(box)->count())));
                        break;
                    }
                    // Half the draws type the text of an empty slot, which random text would
                    // hardly hit, so that clearing a troop is exercised too.
                    case 5:
                        TypeIn(session, Name("Slot", kFirstTroopBox + static_cast<int>(random() % 5)),
                               random() % 2 == 0 ? kEmptySlotText : RandomBoxText(random));
                        break;
                    // Skills are not read back afterwards; for them the test relies on the check
                    // that changes stay inside the hero's record.
                    case 6: {
                        const QString box = Name("Skills", static_cast<int>(random() % 8));
                        session.Pick(box,
                                     static_cast<int>(random() % static_cast<unsigned>(session.Choice(box)->count())));
                        break;
                    }
                    case 7:
                        TypeIn(session, Name("SkillLvl", static_cast<int>(random() % 8)), RandomBoxText(random));
                        break;
                    case 8:
                        // Picking an artifact switches off the attribute comparison for the whole
                        // round, so it is kept rare: one draw in twelve, and then one in three,
                        // makes 1 in 36 actions.
                        if (random() % 3 == 0) {
                            // Slot(0) to Slot(13) are the artifact boxes, just below the first
                            // troop box at 14.
                            const QString box = Name("Slot", static_cast<int>(random() % 14));
                            session.Pick(
                                box, static_cast<int>(random() % static_cast<unsigned>(session.Choice(box)->count())));
                            artifactsTouched = true;
                        }
                        break;
                    case 9:
                        session.ClickCheck(random() % 2 == 0 ? Name("Check1", static_cast<int>(random() % 17))
                                                             : Name("Check2", static_cast<int>(random() % 48)));
                        break;
                    case 10:
                        session.Arrow(Name("SpinButton", static_cast<int>(random() % 5)), random() % 2 == 0);
                        break;
                    // Reached by the one remaining draw, 11.
                    default:
                        session.Press(Name("MaxButton", kFirstTroopBox + static_cast<int>(random() % 5)));
                        break;
                }
            }

            // What the window shows at Update.
            std::array<QString, 6> attributes;
            QStringList shown;
            for (int row = 0; row < 6; ++row) {
                attributes[static_cast<std::size_t>(row)] = session.Box(Name("Text", row))->text();
                shown << attributes[static_cast<std::size_t>(row)];
            }
            std::array<QString, 5> amounts;
            std::array<int, 5> chosen{};
            for (int n = 0; n < 5; ++n) {
                ChoiceBox* type = session.Choice(Name("Slot", kFirstTroopBox + n));
                amounts[static_cast<std::size_t>(n)] = session.Box(Name("SlotAmt", kFirstTroopBox + n))->text();
                // -1 stands for "no creature to compare". Otherwise the chosen list position is
                // kept, which is later compared directly with the creature code in the record.
                chosen[static_cast<std::size_t>(n)] = type->currentText() == kEmptySlotText ? -1 : type->ChosenIndex();
                shown << type->currentText() + QLatin1Char('=') + amounts[static_cast<std::size_t>(n)];
            }
            std::array<bool, kNonCombatSpells> nonCombat{};
            std::array<bool, kCombatSpells> combat{};
            for (int s = 0; s < kNonCombatSpells; ++s) {
                nonCombat[static_cast<std::size_t>(s)] = session.Check(Name("Check1", s))->isChecked();
            }
            for (int s = 0; s < kCombatSpells; ++s) {
                combat[static_cast<std::size_t>(s)] = session.Check(Name("Check2", s))->isChecked();
            }
            const QString window = shown.join(u'|');

            // Has to exist before Update is pressed, as the messages to be caught appear during
            // that click.
            MessageCatcher messages;
            session.Update();
            if (form.isVisible() || !session.BackAtMainWindow()) {
                return QStringLiteral("the editor stayed open after Update; window %1").arg(window);
            }
            // A message means that Update refused. Even boxes with good values must then have left
            // no trace in the file. The round passes but does not count as written.
            if (!messages.Messages().isEmpty()) {
                if (session.Now() != before) {
                    return QStringLiteral("a refused Update (%1) changed the file; window %2")
                        .arg(messages.Messages().join(u'/'), window);
                }
                return {};
            }
            const FileOffset h = session.H();
            for (const FileOffset at : ChangedOffsets(before, session.Now())) {
                // The range is half open: kFirstByte belongs to the record, kEndByte is the first
                // byte after it.
                if (at < h + H::kFirstByte || at >= h + H::kEndByte) {
                    return QStringLiteral("byte %1 outside the hero changed; window %2").arg(at).arg(window);
                }
            }
            const SavedGame& game = session.State().Game;
            if (!artifactsTouched) {
                const HeroAttributes read = ReadHeroAttributes(game, h);
                // Listed in the order of the boxes Text(0) to Text(5), so that one row number
                // serves both the text and the value.
                const std::array<std::int64_t, 6> values = {read.Attack,    read.Defense,    read.SpellPower,
                                                            read.Knowledge, read.Experience, read.SpellPoints};
                for (int row = 0; row < 6; ++row) {
                    // Each range is that of the stored field: spell points are a signed word,
                    // experience runs from 0 to 1000000, and the other four are single bytes. A
                    // shown "300" for attack therefore has no valid value, and Update should not
                    // have written it.
                    const std::optional<std::int64_t> expected =
                        row == hero::kSpellPointsRow  ? Rounded(attributes[5], -32768, 32767)
                        : row == hero::kExperienceRow ? Rounded(attributes[4], 0, 1000000)
                                                      : Rounded(attributes[static_cast<std::size_t>(row)], 0, 255);
                    if (!expected || *expected != values[static_cast<std::size_t>(row)]) {
                        return QStringLiteral("attribute %1 reads back %2; window %3")
                            .arg(row)
                            .arg(values[static_cast<std::size_t>(row)])
                            .arg(window);
                    }
                }
            }
            const HeroTroops troops = ReadHeroTroops(game, h);
            for (int n = 0; n < 5; ++n) {
                const auto i = static_cast<std::size_t>(n);
                const std::optional<std::int64_t> count = Rounded(amounts[i], -32768, 32767);
                if (!count || troops[i].Count != *count) {
                    return QStringLiteral("troop %1 reads back %2; window %3")
                        .arg(n)
                        .arg(int{troops[i].Count})
                        .arg(window);
                }
                // A slot without a creature reads as code 0. For a filled slot the list position
                // must equal the code, so a row left at creature 3 is expected to read back 3.
                const int code = troops[i].CreatureCode.value_or(0);
                if (chosen[i] >= 0 && code != chosen[i]) {
                    return QStringLiteral("troop %1 reads back creature %2; window %3").arg(n).arg(code).arg(window);
                }
            }
            const HeroSpells spells = ReadHeroSpells(game, h);
            for (int s = 0; s < kNonCombatSpells; ++s) {
                // Both sides are reduced to known or unknown, since any byte other than 0 counts
                // as a known spell.
                if ((spells.NonCombatSpells[static_cast<std::size_t>(s)] != 0) !=
                    nonCombat[static_cast<std::size_t>(s)]) {
                    return QStringLiteral("non-combat spell %1 reads back other than its box").arg(s);
                }
            }
            for (int s = 0; s < kCombatSpells; ++s) {
                if ((spells.CombatSpells[static_cast<std::size_t>(s)] != 0) != combat[static_cast<std::size_t>(s)]) {
                    return QStringLiteral("combat spell %1 reads back other than its box").arg(s);
                }
            }
            ++written;
            return {};
        });
        // A failed round has already been reported; going on to the count would add a second,
        // misleading failure.
        if (QTest::currentTestFailed()) {
            return;
        }
        // Both endings were met: the rounds that wrote are checked as well as the refused ones.
        QVERIFY(written > 0);
        qInfo("%d rounds wrote to the file", written);
    }
};

}  // namespace oskelin::testing

// Supplies main with the Qt application that the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(oskelin::testing::HeroTypingTest)
#include "hero_typing_test.moc"
