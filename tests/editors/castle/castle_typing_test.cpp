// SPDX-License-Identifier: GPL-3.0-or-later
// Random typing through the castle editor: each round types random text into the garrison
// amounts and the mage level, picks creatures from the lists, ticks building boxes, picks castle
// types and presses arrows and "Max", then Update. Either a message shows, the editor stays open
// and not one byte of the file changed, or the editor closes having written only that castle's
// record, and every value reads back from the record as the window showed it.

#include <QAbstractItemView>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "editing/troop_rule.h"
#include "editors/castle/castle_session.h"
#include "support/random_typing.h"
#include "ui/number_text.h"

namespace oskelin::testing {
namespace {

// Three castles of player 1: a Knight's with a garrison, a type with a mage guild and a
// dwelling upgraded twice, and one of a code outside the table.
std::vector<CastleFields> Castles() {
    // Buildings 0x0006 sets bits 1 and 2, and Dwellings 0x0018 sets bits 3 and 4. Level keeps its
    // default of 0, and the three rows after the two creatures hold code 0 with count 0.
    CastleFields knight;
    knight.Type = 0;
    knight.Codes = {1, 5, 0, 0, 0};
    knight.Counts = {10, 3, 0, 0, 0};
    knight.Buildings = 0x0006;
    knight.Dwellings = 0x0018;
    CastleFields guild;
    guild.Type = 3;
    // The rows in use are the first and the last, with three rows of count 0 between them, so a
    // value written one row off would show in the read-back.
    guild.Codes = {20, 0, 0, 0, 40};
    guild.Counts = {250, 0, 0, 0, 1};
    guild.Buildings = 0x0101;
    guild.Level = 2;
    guild.Dwellings = 0x4000;
    // Type 9 matches none of the six option buttons, whose codes run from 0 to 5. Buildings,
    // dwellings and level stay 0.
    CastleFields unknown;
    unknown.Type = 9;
    unknown.Codes = {70, 0, 0, 0, 0};
    unknown.Counts = {4, 0, 0, 0, 0};
    return {knight, guild, unknown};
}

// Opens the list and clicks the entry with the mouse, so the box goes through the same steps as
// for a user's choice. The position must lie between 0 and count() - 1, because an index outside
// the model has no rectangle to click in.
void Pick(ChoiceBox* box, int position) {
    box->showPopup();
    QAbstractItemView* view = box->view();
    const QModelIndex item = view->model()->index(position, box->modelColumn());
    // The scroll comes before visualRect: an entry beyond the visible part of a long list has a
    // rectangle outside the viewport, and the click would miss it.
    view->scrollTo(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
}

}  // namespace

// Each seed row gets a session of its own, but the rounds of one row share it, so a later round
// opens a castle as earlier rounds left it.
class CastleTypingTest : public QObject {
    Q_OBJECT

private slots:
    void randomTypingEndsInAMessageOrInValuesThatReadBackAsShown_data() { AddTypingSeedRows(); }
    void randomTypingEndsInAMessageOrInValuesThatReadBackAsShown() {
        QFETCH(quint64, seed);
        CastleSession session(CastleSave(FileKind::Regular, Castles()));

        int written = 0;
        // The lambda plays one round and returns an empty string when the round held, or a text
        // saying what went wrong. Its choices all draw on the generator passed in.
        RunTypingRounds(seed, [&](std::mt19937_64& random, int) -> QString {
            // The 3 is the number of castles that Castles() returns; one added there is not opened
            // until this number grows too.
            const int castle = static_cast<int>(random() % 3);
            CastleEditor& form = session.Open(castle);
            // Taken anew in each round, since earlier rounds may already have changed the file.
            const std::vector<std::uint8_t> before = session.Now();

            const int actions = 1 + static_cast<int>(random() % 8);
            for (int a = 0; a < actions; ++a) {
                const int n = static_cast<int>(random() % kGarrisonSlots);
                // Amounts get three of the ten values, building boxes two and the other kinds of
                // action one each, with 9 falling to the default.
                switch (random() % 10) {
                    case 0:
                    case 1:
                    case 2:
                        TypeAnyText(session.Amount(n), RandomBoxText(random));
                        break;
                    case 3:
                        Pick(session.Slot(n),
                             static_cast<int>(random() % static_cast<unsigned>(session.Slot(n)->count())));
                        break;
                    case 4:
                        TypeAnyText(session.Slot(n),
                                    random() % 2 == 0 ? QStringLiteral("None") : RandomBoxText(random));
                        break;
                    case 5:
                    case 6: {
                        QCheckBox* box = session.Box(static_cast<int>(random() % kBuildingBoxCount));
                        if (box->isEnabled()) {
                            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
                        }
                        break;
                    }
                    case 7:
                        if (session.MageLevel()->isEnabled()) {
                            TypeAnyText(session.MageLevel(), RandomBoxText(random));
                        }
                        break;
                    case 8:
                        QTest::mouseClick(session.Type(static_cast<int>(random() % 6)), Qt::LeftButton);
                        break;
                    default: {
                        if (random() % 3 == 0) {
                            session.Button(qPrintable(QStringLiteral("MaxButton(%1)").arg(n)))->click();
                        } else {
                            auto* spin = session.Get<SpinButton>(QStringLiteral("Spin(%1)").arg(n));
                            QTest::mouseClick(random() % 2 == 0 ? spin->UpArrow() : spin->DownArrow(), Qt::LeftButton);
                        }
                        break;
                    }
                }
            }

            // What the window shows at Update.
            QStringList shown;
            // Copied out before the click, because an accepted Update closes the editor and the
            // comparisons below need what it showed until then.
            std::array<QString, kGarrisonSlots> amounts;
            std::array<int, kGarrisonSlots> chosen{};
            for (int n = 0; n < kGarrisonSlots; ++n) {
                amounts[static_cast<std::size_t>(n)] = session.Amount(n)->text();
                // -1 marks a slot whose creature is not compared later: it shows the empty text,
                // or ChosenIndex itself gives -1 for want of a chosen entry.
                chosen[static_cast<std::size_t>(n)] =
                    session.Slot(n)->currentText() == kEmptySlotText ? -1 : session.Slot(n)->ChosenIndex();
                shown << session.Slot(n)->currentText() + QLatin1Char('=') + session.Amount(n)->text();
            }
            std::array<bool, kBuildingBoxCount> ticked{};
            for (int b = 0; b < kBuildingBoxCount; ++b) {
                ticked[static_cast<std::size_t>(b)] = session.Box(b)->isChecked();
            }
            const QString level = session.MageLevel()->text();
            int type = -1;
            for (int k = 0; k < 6; ++k) {
                // Stays at -1 when no button is checked, and the stored type is then not compared.
                type = session.Type(k)->isChecked() ? k : type;
            }
            shown << QStringLiteral("level=") + level << QStringLiteral("type=%1").arg(type);
            const QString window = shown.join(u'|');

            MessageCatcher messages;
            session.Button("UpdateButtonT")->click();
            if (!messages.Messages().isEmpty()) {
                if (session.Now() != before) {
                    return QStringLiteral("a refused Update changed the file; window %1").arg(window);
                }
                if (!form.isVisible()) {
                    return QStringLiteral("the editor closed after a message");
                }
                // The editor is still open after a refusal, so Cancel closes it before the next
                // round opens a castle.
                session.Button("CancelButtonT")->click();
                return {};
            }
            if (!session.BackAtMainWindow()) {
                return QStringLiteral("the editor stayed open after a silent Update");
            }
            const FileOffset s = session.Record(castle);
            for (const FileOffset at : ChangedOffsets(before, session.Now())) {
                if (at < s || at >= s + castle_layout::kRecordSize) {
                    return QStringLiteral("byte %1 outside the castle changed; window %2").arg(at).arg(window);
                }
            }
            const SavedGame& game = session.State().Game;
            for (int n = 0; n < kGarrisonSlots; ++n) {
                const auto i = static_cast<std::size_t>(n);
                const std::optional<double> amount = ParseNumber(amounts[i]);
                // A text that is no number leaves count empty, and an empty count after a silent
                // Update fails the round.
                const std::optional<std::int64_t> count =
                    amount ? RoundToField(*amount, -32768, 32767) : std::optional<std::int64_t>();
                const int stored = game.ReadWord(s + castle_layout::kGarrisonCounts + 2 * n);
                if (!count || stored != *count) {
                    return QStringLiteral("slot %1 reads back %2; window %3").arg(n).arg(stored).arg(window);
                }
                const int code = game.ReadByte(s + castle_layout::kGarrisonCodes + n);
                if (chosen[i] >= 0 && code != chosen[i]) {
                    return QStringLiteral("slot %1 reads back creature %2; window %3").arg(n).arg(code).arg(window);
                }
            }
            const CastleBuildings buildings = ReadCastleBuildings(game, s);
            for (int b = 0; b < static_cast<int>(kBuildingBitOfBox.size()); ++b) {
                // Moves the box's bit down to bit 0. With flags 0x0006, a box on bit 2 gives
                // 0x0006 >> 2 = 1, so it counts as set.
                const bool set = ((buildings.BuildingFlags >> kBuildingBitOfBox[static_cast<std::size_t>(b)]) & 1) != 0;
                if (set != ticked[static_cast<std::size_t>(b)]) {
                    return QStringLiteral("building box %1 reads back %2; window %3")
                        .arg(b)
                        .arg(set ? 1 : 0)
                        .arg(window);
                }
            }
            if (ticked[building_box::kMage]) {
                const std::optional<double> value = ParseNumber(level);
                const std::optional<std::int64_t> rounded = value ? RoundToField(*value, 0, 255) : std::nullopt;
                // The test for an empty value comes first, so that *rounded is read only when
                // there is one. A record without a guild level compares unequal to any number.
                if (!rounded || buildings.MageGuildLevel != std::optional<std::uint8_t>(*rounded)) {
                    return QStringLiteral("the mage level reads back %1; window %2")
                        .arg(int{buildings.MageGuildLevel.value_or(0)})
                        .arg(window);
                }
            }
            const int storedType = ReadCastleTypeCode(game, s);
            if (type >= 0 && storedType != type) {
                return QStringLiteral("the type reads back %1; window %2").arg(storedType).arg(window);
            }
            ++written;
            return {};
        });
        // A failed check inside a helper returns from that helper alone, so this function has to
        // ask and leave by itself.
        if (QTest::currentTestFailed()) {
            return;
        }
        // Both endings were met: the rounds that wrote are checked as well as the refused ones.
        QVERIFY(written > 0);
        qInfo("%d rounds wrote to the file", written);
    }
};

}  // namespace oskelin::testing

// The test class is declared in a .cpp file with Q_OBJECT, so the .moc include below is needed to
// bring in its meta-object code.
QTEST_MAIN(oskelin::testing::CastleTypingTest)
#include "castle_typing_test.moc"
