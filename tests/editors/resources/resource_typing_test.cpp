// SPDX-License-Identifier: GPL-3.0-or-later
// Random typing through the resource editor: each round types random text into random boxes,
// presses random "Max" buttons and spin arrows, then Update. Either a message shows and not one
// byte of the file changed, or the editor closes having written only that player's resources,
// each reading back as its box showed it, rounded half to even.

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <array>
#include <memory>

#include "editors/resources/resource_editor.h"
#include "format/kingdom_resources.h"
#include "records/resource_model.h"
#include "support/editor_session.h"
#include "support/gui_driver.h"
#include "support/random_typing.h"
#include "support/save_builder.h"
#include "ui/number_text.h"
#include "ui/spin_button.h"

namespace oskelin::testing {
namespace {

struct Row {
    const char* box;
    const char* spin;
    const char* max;
};
constexpr std::array<Row, kResourceCount> kRows = {{{"LText", "Spin4", "Command3D3"},
                                                    {"MText", "Spin5", "Command3D4"},
                                                    {"Otext", "Spin6", "Command3D5"},
                                                    {"SText", "Spin1", "KMaxButton"},
                                                    {"CText", "Spin2", "Command3D1"},
                                                    {"GemText", "Spin3", "Command3D2"},
                                                    {"GoldText", "Spin7", "Command3D6"}}};

std::array<std::int64_t, kResourceCount> AsArray(const KingdomResources& r) {
    return {r.Lumber, r.Mercury, r.Ore, r.Sulfur, r.Crystal, r.Gems, r.Gold};
}

}  // namespace

class HResTypingTest : public QObject {
    Q_OBJECT

private slots:
    void randomTypingEndsInAMessageOrInValuesThatReadBackAsShown_data() { AddTypingSeedRows(); }
    void randomTypingEndsInAMessageOrInValuesThatReadBackAsShown() {
        QFETCH(quint64, seed);
        // Two players: Ann's resources start in range, Bob's are the fixture's random filler, so
        // most of them start out of range and his Update is refused until every box is mended.
        SaveBuilder save(FileKind::Campaign, SaveBuilder::kDefaultSize, static_cast<std::uint32_t>(seed));
        save.Player("Ann").Player("Bob");
        const FileOffset ann = ResourceBlockOffset(1, FileKind::Campaign);
        for (int i = 0; i < 6; ++i) {
            save.Word(ann + 4 * i, static_cast<std::int16_t>(5 * i));
        }
        save.Dword(ann + 24, 1000);
        EditorSession<ResourceEditor> session(save);

        int written = 0;
        RunTypingRounds(seed, [&](std::mt19937_64& random, int) -> QString {
            const int player = 1 + static_cast<int>(random() % 2);
            ResourceEditor& form = session.Show(session.ResourcesTarget(player));
            const std::vector<std::uint8_t> before = session.Now();

            const int actions = 1 + static_cast<int>(random() % 6);
            for (int a = 0; a < actions; ++a) {
                const Row& row = kRows[random() % kResourceCount];
                const auto what = random() % 10;
                if (what == 0) {
                    QTest::mouseClick(Child<QPushButton>(&form, QString::fromLatin1(row.max)), Qt::LeftButton);
                } else if (what == 1) {
                    auto* spin = Child<SpinButton>(&form, QString::fromLatin1(row.spin));
                    QTest::mouseClick(random() % 2 == 0 ? spin->UpArrow() : spin->DownArrow(), Qt::LeftButton);
                } else {
                    TypeAnyText(Child<QLineEdit>(&form, QString::fromLatin1(row.box)), RandomBoxText(random));
                }
            }

            // What the boxes show at Update, and whether every box holds a number within its
            // range (compared before rounding).
            std::array<QString, kResourceCount> shown;
            std::array<std::int64_t, kResourceCount> rounded{};
            bool acceptable = true;
            for (std::size_t i = 0; i < kResourceCount; ++i) {
                shown[i] = Child<QLineEdit>(&form, QString::fromLatin1(kRows[i].box))->text();
                const double limit = ResourceLimit(i);
                const std::optional<double> value = ParseNumber(shown[i]);
                if (!value || *value < 0 || *value > limit) {
                    acceptable = false;
                    continue;
                }
                rounded[i] = RoundToField(*value, 0, static_cast<std::int64_t>(limit)).value_or(-1);
            }
            const QString boxes = QStringList(shown.begin(), shown.end()).join(QStringLiteral("|"));

            MessageCatcher messages;
            QTest::mouseClick(Child<QPushButton>(&form, QStringLiteral("UpdateButtonR")), Qt::LeftButton);
            if (!messages.Messages().isEmpty()) {
                if (acceptable) {
                    return QStringLiteral("refused boxes %1: %2").arg(boxes, messages.Messages().join(u'/'));
                }
                if (session.Now() != before) {
                    return QStringLiteral("a refused Update changed the file; boxes %1").arg(boxes);
                }
                if (!form.isVisible()) {
                    return QStringLiteral("the editor closed after a message");
                }
                QTest::mouseClick(Child<QPushButton>(&form, QStringLiteral("CancelButtonR")), Qt::LeftButton);
                return {};
            }
            if (!acceptable) {
                return QStringLiteral("accepted boxes %1").arg(boxes);
            }
            if (!session.BackAtMainWindow()) {
                return QStringLiteral("the editor stayed open after a silent Update");
            }
            const FileOffset block = ResourceBlockOffset(player, FileKind::Campaign);
            for (const FileOffset at : ChangedOffsets(before, session.Now())) {
                if (at < block || at >= block + resource_layout::kBlockSize) {
                    return QStringLiteral("byte %1 outside the resources changed; boxes %2").arg(at).arg(boxes);
                }
            }
            const auto read = AsArray(ReadKingdomResources(session.State().Game, player));
            if (read != rounded) {
                return QStringLiteral("boxes %1 read back as %2,%3,%4,%5,%6,%7,%8")
                    .arg(boxes)
                    .arg(read[0])
                    .arg(read[1])
                    .arg(read[2])
                    .arg(read[3])
                    .arg(read[4])
                    .arg(read[5])
                    .arg(read[6]);
            }
            ++written;
            return {};
        });
        if (QTest::currentTestFailed()) {
            return;
        }
        // Both endings were met: the rounds that wrote are checked as well as the refused ones.
        QVERIFY(written > 0);
        qInfo("%d rounds wrote to the file", written);
    }
};

}  // namespace oskelin::testing

QTEST_MAIN(oskelin::testing::HResTypingTest)
#include "resource_typing_test.moc"
