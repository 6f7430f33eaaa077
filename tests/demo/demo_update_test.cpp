// SPDX-License-Identifier: GPL-3.0-or-later
// The demo saves hold only states the editors keep: every hero, castle and resources line of
// both, opened through the real windows and written back with Update without any change, leaves
// the file byte for byte as it was.

#include <QAbstractButton>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/main_window.h"
#include "app/outline.h"
#include "app/program_state.h"
#include "support/app_driver.h"
#include "support/gui_driver.h"
#include "support/save_builder.h"

namespace oskelin::testing {

// Drives the main window over a temporary copy of each demo save. It walks the outline's tags and,
// for a hero, castle or resources line, double-clicks the line, presses the update button of the
// form that opens and compares the copy with the bytes read at the start. Counters per kind of
// editor show at the end that the walk did not pass over lines unnoticed.
class DemoUpdateTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this slot with the test by the _data suffix and runs the test once per row.
    // The column name and type must match the QFETCH there.
    void anUpdateWithoutChangesLeavesEveryDemoLineAsItWas_data() {
        QTest::addColumn<QString>("fileName");
        QTest::newRow("regular") << "DEMO.GM1";
        QTest::newRow("campaign") << "DEMO.GMC";
    }
    void anUpdateWithoutChangesLeavesEveryDemoLineAsItWas() {
        QFETCH(QString, fileName);
        const std::filesystem::path demo = std::filesystem::path(OSKELIN_DEMO_DIR) / fileName.toStdString();
        std::ifstream in(demo, std::ios::binary);
        const std::vector<std::uint8_t> original{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // A file that cannot be opened also gives an empty vector, so this catches a missing demo.
        QVERIFY(!original.empty());
        const TempSave save(original, fileName.toStdString());

        ProgramState state;
        MainForm form(state);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        OpenThroughMenu(form, QString::fromStdString(save.Path()));
        auto* outline = Child<QTreeWidget>(&form, QStringLiteral("Outline1"));
        MessageCatcher messages;

        struct Editor {
            OutlineTag::Kind Kind;
            const char* Form;
            const char* Update;
        };
        // The order here fixes the meaning of the counters: 0 for heroes, 1 for castles, 2 for
        // resources.
        const Editor editors[] = {{OutlineTag::Kind::Hero, "HeroTabForm", "UpdateHeroTabButton"},
                                  {OutlineTag::Kind::Castle, "CastleEditForm", "UpdateButtonT"},
                                  {OutlineTag::Kind::Resources, "HResForm", "UpdateButtonR"}};
        int updates[3] = {};
        // One index picks both the tag and the outline line, so the two must stay in step.
        for (int index = 1; index < static_cast<int>(form.Tags().size()); ++index) {
            const OutlineTag::Kind kind = form.Tags()[static_cast<std::size_t>(index)].Tag;
            const auto editor = std::find_if(std::begin(editors), std::end(editors),
                                             [kind](const Editor& e) { return e.Kind == kind; });
            if (editor == std::end(editors)) {
                continue;
            }
            QTreeWidgetItem* line = OutlineLine(*outline, index);
            QVERIFY(line != nullptr);
            // A line under a collapsed parent has no place on screen to click, so all its
            // ancestors are opened first.
            for (QTreeWidgetItem* parent = line->parent(); parent != nullptr; parent = parent->parent()) {
                parent->setExpanded(true);
            }
            DoubleClickLine(*outline, line);
            // The window is looked up once and the wait below only repeats the test of this
            // pointer, so the form must exist when the double click returns.
            QWidget* window = TopLevel(QString::fromLatin1(editor->Form));
            QTRY_VERIFY2(window != nullptr && window->isVisible(), qPrintable(line->text(0)));
            QTest::mouseClick(Child<QAbstractButton>(window, QString::fromLatin1(editor->Update)), Qt::LeftButton);
            QTRY_VERIFY2(form.isVisible(), qPrintable(line->text(0)));
            // The pointer difference is the editor's position in the array, for example 1 for a
            // castle.
            ++updates[editor - std::begin(editors)];
            // Compared after each update and not once at the end, so the failure names the line
            // that changed the file.
            QVERIFY2(save.Read() == original, qPrintable(line->text(0) + QStringLiteral(" changed the file")));
        }
        QCOMPARE(messages.Messages(), QStringList());
        // Every line was visited: the demo's heroes, its eight castles, its four players.
        QVERIFY(updates[0] >= 6);
        QCOMPARE(updates[1], 7);  // the castle without owner shows under no player
        QCOMPARE(updates[2], 4);
    }
};

}  // namespace oskelin::testing

QTEST_MAIN(oskelin::testing::DemoUpdateTest)
#include "demo_update_test.moc"
