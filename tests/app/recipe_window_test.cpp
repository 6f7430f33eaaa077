// SPDX-License-Identifier: GPL-3.0-or-later
// Recipes through the real windows, on saves on disk: Tools > Change Many with its preview, Apply
// and Undo; Edit > Paste of one hero's line onto another hero of another save; Take of one
// difference from the compare window. Each file is checked byte for byte.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "app/main_window.h"
#include "app/one_player_save.h"
#include "format/hero_record.h"
#include "format/kingdom_resources.h"
#include "records/recipe.h"
#include "support/app_driver.h"
#include "support/gui_driver.h"
#include "support/main_window_harness.h"
#include "support/save_builder.h"
#include "support/window_checks.h"
#include "ui/file_dialog.h"
#include "ui/tab_control.h"
#include "vocabulary/vocabulary.h"

namespace oskelin::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::size_t At(FileOffset offset) { return static_cast<std::size_t>(offset); }

void PutWord(Bytes& bytes, FileOffset offset, std::uint16_t value) {
    bytes[At(offset)] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[At(offset) + 1] = static_cast<std::uint8_t>(value >> 8);
}
void PutDword(Bytes& bytes, FileOffset offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[At(offset) + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

int CombatSpellCode(const std::string& name) {
    const Vocabulary tables;
    const std::vector<std::string>& names = tables.CombatSpells.Names();
    const auto found = std::find(names.begin(), names.end(), name);
    return tables.CombatSpells.FirstCode() + static_cast<int>(found - names.begin());
}

// Ann's save with the flag of Magic Arrow cleared in hero 0's record, so that teaching it writes.
Bytes AnnWithoutMagicArrow() {
    Bytes bytes = AnnKnightSave();
    const FileOffset hero = HeroRecordOffset(0, FileKind::Regular);
    bytes[At(hero + hero_layout::kCombatSpells + CombatSpellCode("Magic Arrow"))] = 0;
    return bytes;
}

QTreeWidgetItem* LineWithText(QTreeWidget& tree, const QString& text) {
    const QList<QTreeWidgetItem*> found = tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.front();
}

}  // namespace

class RecipeWindowTest : public MainWindowHarness {
    Q_OBJECT

private:
    QAction* Action(const char* name) { return Child<QAction>(form_.get(), QString::fromLatin1(name)); }
    void Open(const TempSave& save) { OpenThroughMenu(*form_, QString::fromStdString(save.Path())); }
    QWidget* RecipeWindow() { return TopLevel(QStringLiteral("RecipeForm")); }
    QPlainTextEdit* Text() { return Child<QPlainTextEdit>(RecipeWindow(), QStringLiteral("RecipeText")); }
    QTreeWidget* Preview() { return Child<QTreeWidget>(RecipeWindow(), QStringLiteral("RecipePreview")); }
    QPushButton* ApplyButton() { return Child<QPushButton>(RecipeWindow(), QStringLiteral("RecipeApply")); }
    QString Summary() { return Child<QLabel>(RecipeWindow(), QStringLiteral("RecipeSummary"))->text(); }

    // Tools > Change Many with the recipe typed into its box, as a user types it.
    void ChangeMany(const QString& recipe) {
        QVERIFY(Action("MenuToolsChangeMany")->isEnabled());
        Action("MenuToolsChangeMany")->trigger();
        QVERIFY(Visible(QStringLiteral("RecipeForm")));
        Text()->selectAll();
        QTest::keyClick(Text(), Qt::Key_Delete);
        const QStringList lines = recipe.split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            if (i > 0) {
                QTest::keyClick(Text(), Qt::Key_Return);
            }
            QTest::keyClicks(Text(), lines[i]);
        }
    }
    void Apply() {
        QVERIFY2(ApplyButton()->isEnabled(), qPrintable(ReportTreeLines(*Preview()).join(QLatin1Char('\n'))));
        QTest::mouseClick(ApplyButton(), Qt::LeftButton);
    }
    void CloseRecipeWindow() {
        QTest::mouseClick(Child<QPushButton>(RecipeWindow(), QStringLiteral("RecipeClose")), Qt::LeftButton);
        QTRY_VERIFY(!Visible(QStringLiteral("RecipeForm")));
    }

private slots:
    void init() { ShowMainWindow(); }
    void cleanup() { CloseMainWindow(); }

    void changeManyOpensOnlyWhileASaveIsOpenAndIsReachedByKeyboard() {
        QVERIFY(!Action("MenuToolsChangeMany")->isEnabled());
        QCOMPARE(Action("MenuToolsChangeMany")->text(), QStringLiteral("C&hange Many..."));
        const TempSave save(AnnKnightSave(), "SAVE1.GM1");
        Open(save);
        ChangeMany(QString());
        QVERIFY(RecipeWindow()->isModal());
        QCOMPARE(Summary(), QStringLiteral("Type a recipe, or start from a ready one."));
        QVERIFY(!ApplyButton()->isEnabled());
        // A ready recipe puts its text in the box, for the user to change.
        auto* presets = Child<QListWidget>(RecipeWindow(), QStringLiteral("RecipePresets"));
        QCOMPARE(presets->count(), 4);
        QTest::mouseClick(presets->viewport(), Qt::LeftButton, {}, presets->visualItemRect(presets->item(0)).center());
        QCOMPARE(Text()->toPlainText(), QStringLiteral("resources of player 1: all = max"));
        const QStringList unnamed = UnnamedControls(RecipeWindow());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("; "))));
        const QStringList cut = CutOffTexts(RecipeWindow());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
        SaveScreenshot(RecipeWindow(), QStringLiteral("RecipeForm"));
        // The recipe stays while the program runs.
        QTest::keyClick(RecipeWindow(), Qt::Key_Escape);
        QTRY_VERIFY(!Visible(QStringLiteral("RecipeForm")));
        Action("MenuToolsChangeMany")->trigger();
        QCOMPARE(Text()->toPlainText(), QStringLiteral("resources of player 1: all = max"));
        form_->CloseFile();
        QVERIFY(!Action("MenuToolsChangeMany")->isEnabled());
    }

    // The two recipes: the preview lists every value old and new, Apply writes exactly
    // those bytes as one Update, and Undo gives the file back byte for byte.
    void aRecipeIsPreviewedAppliedAndUndoneByteForByte_data() {
        QTest::addColumn<QString>("recipe");
        QTest::addColumn<QStringList>("preview");
        QTest::addColumn<QString>("undoName");
        QTest::addColumn<QString>("summaryAfter");
        // The window plans the recipe again on the new state: "+= 5" would raise the lumber again.
        QTest::newRow("resources") << QStringLiteral("resources of player 1: gold = max, lumber += 5")
                                   << QStringList{QStringLiteral("1:Resources of Player 1 - Ann"),
                                                  QStringLiteral("2:Lumber|10|15"),
                                                  QStringLiteral("2:Gold|5000|1000000")}
                                   << QStringLiteral("Resources of Player 1 - Ann")
                                   << QStringLiteral("Values that would change: 1, in records: 1.");
        QTest::newRow("spell") << QStringLiteral("heroes of player 1: spell \"Magic Arrow\" = on") << QStringList{}
                               << QStringLiteral("Lord Kilburn - Knight") << QStringLiteral("Nothing would change.");
    }
    void aRecipeIsPreviewedAppliedAndUndoneByteForByte() {
        QFETCH(QString, recipe);
        QFETCH(QStringList, preview);
        QFETCH(QString, undoName);
        QFETCH(QString, summaryAfter);
        const Bytes before = AnnWithoutMagicArrow();
        Bytes expected = before;
        if (recipe.startsWith(QStringLiteral("resources"))) {
            const FileOffset block = ResourceBlockOffset(1, FileKind::Regular);
            PutWord(expected, block + resource_layout::kLumber, 15);
            PutDword(expected, block + resource_layout::kGold, 1000000);
        } else {
            const FileOffset hero = HeroRecordOffset(0, FileKind::Regular);
            expected[At(hero + hero_layout::kCombatSpells + CombatSpellCode("Magic Arrow"))] = 1;
        }
        const TempSave save(before, "SAVE1.GM1");
        Open(save);
        ChangeMany(recipe);
        if (!preview.isEmpty()) {
            QCOMPARE(ReportTreeLines(*Preview()), preview);
        } else {
            QCOMPARE(ReportTreeLines(*Preview()).size(), 2);  // the hero, and its one spell
        }
        QCOMPARE(save.Read(), before);  // the preview writes nothing

        MessageCatcher messages;
        Apply();
        QCOMPARE(messages.Messages(), QStringList{});
        QCOMPARE(save.Read(), expected);
        // The window stays, on the save as it is now.
        QVERIFY(Visible(QStringLiteral("RecipeForm")));
        QCOMPARE(Summary(), summaryAfter);
        QVERIFY(Status()->currentMessage().startsWith(QStringLiteral("Applied ") + undoName));
        CloseRecipeWindow();

        QCOMPARE(state_->Game.Journal().Entries().size(), std::size_t{1});
        QCOMPARE(Action("MenuEditUndo")->text(), QStringLiteral("&Undo ") + undoName);
        Action("MenuEditUndo")->trigger();
        QCOMPARE(save.Read(), before);
    }

    // A recipe writes what the record's editor writes for the same typed value, byte for byte:
    // each case once through Change Many and once through the editor, on two copies of one save.
    void aRecipeWritesWhatTheEditorsUpdateWritesForTheSameValue_data() {
        QTest::addColumn<QString>("recipe");
        QTest::addColumn<QString>("heading");  // the outline's heading over the record, or none
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("editor");
        QTest::addColumn<int>("page");           // the hero editor's page to show first, or -1
        QTest::addColumn<QStringList>("typed");  // box, text, box, text, ...
        QTest::addColumn<QString>("update");
        QTest::newRow("a resource") << QStringLiteral("resources of player 1: ore = 77") << QString()
                                    << QStringLiteral("Resources") << QStringLiteral("HResForm") << -1
                                    << QStringList{"Otext", "77"} << QStringLiteral("UpdateButtonR");
        QTest::newRow("a garrison row") << QStringLiteral("castle 0: garrison 2 = pikemen 20")
                                        << QStringLiteral("Castles") << QStringLiteral("Castle0 - Knight")
                                        << QStringLiteral("CastleEditForm") << -1
                                        << QStringList{"Slot(1)", "pikemen", "SlotAmt(1)", "20"}
                                        << QStringLiteral("UpdateButtonT");
        QTest::newRow("an attribute") << QStringLiteral("hero 0: knowledge = 9") << QStringLiteral("Heroes")
                                      << QStringLiteral("Lord Kilburn - Knight") << QStringLiteral("HeroTabForm") << 1
                                      << QStringList{"Text(3)", "9"} << QStringLiteral("UpdateHeroTabButton");
        QTest::newRow("a troop") << QStringLiteral("hero 0: troop 3 = Phoenix 2") << QStringLiteral("Heroes")
                                 << QStringLiteral("Lord Kilburn - Knight") << QStringLiteral("HeroTabForm") << 2
                                 << QStringList{"Slot(16)", "Phoenix", "SlotAmt(16)", "2"}
                                 << QStringLiteral("UpdateHeroTabButton");
    }
    void aRecipeWritesWhatTheEditorsUpdateWritesForTheSameValue() {
        QFETCH(QString, recipe);
        QFETCH(QString, heading);
        QFETCH(QString, line);
        QFETCH(QString, editor);
        QFETCH(int, page);
        QFETCH(QStringList, typed);
        QFETCH(QString, update);
        const Bytes before = AnnKnightSave();
        const TempSave byRecipe(before, "SAVE1.GM1");
        const TempSave byEditor(before, "SAVE2.GM1");

        Open(byRecipe);
        ChangeMany(recipe);
        Apply();
        CloseRecipeWindow();
        QVERIFY(byRecipe.Read() != before);

        Open(byEditor);
        OpenEditorFor(*Outline(), 1, heading, line);
        QTRY_VERIFY(Visible(editor));
        QWidget* window = TopLevel(editor);
        if (page >= 0) {
            Child<TabControl>(window, QStringLiteral("SSTab1"))->setCurrentIndex(page);
        }
        for (int i = 0; i + 1 < typed.size(); i += 2) {
            TypeInto(Child<QWidget>(window, typed[i]), typed[i + 1]);
        }
        MessageCatcher messages;
        QTest::mouseClick(Child<QAbstractButton>(window, update), Qt::LeftButton);
        QCOMPARE(messages.Messages(), QStringList{});
        QTRY_VERIFY(!Visible(editor));
        QCOMPARE(byEditor.Read(), byRecipe.Read());
    }

    // One refused record keeps the whole recipe from writing; the refusal is listed with the
    // editor's message.
    void aRecipeWithOneRefusedRecordWritesNothing() {
        const TempSave save(AnnKnightSave(), "SAVE1.GM1");
        Open(save);
        const Bytes before = save.Read();
        ChangeMany(QStringLiteral("hero 0: attack = 12\nresources of player 1: gold = 2000000"));
        QVERIFY2(Summary().startsWith(QStringLiteral("Records refused: 1.")), qPrintable(Summary()));
        QVERIFY(ReportTreeLines(*Preview()).contains(QStringLiteral("1:Refused: Resources of Player 1 - Ann")));
        QVERIFY(!ApplyButton()->isEnabled());
        QTest::mouseClick(ApplyButton(), Qt::LeftButton);
        QCOMPARE(save.Read(), before);
        QVERIFY(state_->Game.Journal().Entries().empty());
    }

    void aRecipeThatCannotBeReadShowsItsLineAndColumn() {
        const TempSave save(AnnKnightSave(), "SAVE1.GM1");
        Open(save);
        ChangeMany(QStringLiteral("hero 0: attack = 12\nhero 0: skil Luck = 3"));
        QCOMPARE(Summary(), QStringLiteral("The recipe cannot be read: nothing would be written."));
        QVERIFY2(ReportTreeLines(*Preview()).value(0).startsWith(QStringLiteral("1:Line 2, column ")),
                 qPrintable(ReportTreeLines(*Preview()).join(QLatin1Char('\n'))));
        QVERIFY(!ApplyButton()->isEnabled());
    }

    // Copy one hero of a save, Paste it onto a hero of another: the recipe window shows the line
    // aimed at the selected hero, Apply writes it into that hero's record alone, the save it came
    // from stays as it was, and Undo gives the file back byte for byte.
    void aHeroPastedOntoAnotherHeroOfAnotherSaveChangesThatHeroAlone() {
        Bytes sourceBytes = AnnKnightSave();
        const FileOffset sourceHero = HeroRecordOffset(0, FileKind::Regular);
        sourceBytes[At(sourceHero + hero_layout::kAttack)] = 9;
        const TempSave source(sourceBytes, "SOURCE.GM1");
        const TempSave target(OnePlayerSave(), "TARGET.GM1");
        const Bytes targetBefore = target.Read();

        Open(source);
        // The clipboard holds what Edit > Copy puts there as text: the hero's recipe line.
        const std::string line =
            recipe::RecordRecipeLine({RecordIdentity::Kind::Hero, 0, 1}, state_->Game, state_->Scan, state_->Tables);
        QGuiApplication::clipboard()->setText(QString::fromStdString(line));

        Open(target);
        // The second hero of the player's heroes is hero 5.
        ExpandLine(*Outline(), OutlineLine(*Outline(), 0));
        QTreeWidgetItem* heroes = Outline()->topLevelItem(0)->child(0);
        ExpandLine(*Outline(), heroes);
        Outline()->setCurrentItem(heroes->child(1));
        QVERIFY(Action("MenuEditPaste")->isEnabled());
        Action("MenuEditPaste")->trigger();
        QVERIFY(Visible(QStringLiteral("RecipeForm")));
        QVERIFY2(Text()->toPlainText().startsWith(QStringLiteral("hero 5:")), qPrintable(Text()->toPlainText()));
        Apply();
        CloseRecipeWindow();

        QCOMPARE(source.Read(), sourceBytes);
        const Bytes after = target.Read();
        const FileOffset hero5 = HeroRecordOffset(5, FileKind::Regular);
        QCOMPARE(after[At(hero5 + hero_layout::kAttack)], std::uint8_t{9});
        const ByteRange record = RecordBytes({RecordIdentity::Kind::Hero, 5, 1}, state_->Scan, FileKind::Regular);
        for (std::size_t i = 0; i < after.size(); ++i) {
            if (i < At(record.First) || i >= At(record.First + record.Length)) {
                QVERIFY2(after[i] == targetBefore[i], qPrintable(QStringLiteral("byte %1 changed").arg(i)));
            }
        }
        // The pasted line changes nothing more: the hero now shows every value it carried.
        const std::string pasted =
            recipe::RecordRecipeLine({RecordIdentity::Kind::Hero, 5, 1}, state_->Game, state_->Scan, state_->Tables);
        QCOMPARE(QString::fromStdString(pasted).section(QLatin1Char(':'), 1),
                 QString::fromStdString(line).section(QLatin1Char(':'), 1));
        Action("MenuEditUndo")->trigger();
        QCOMPARE(target.Read(), targetBefore);
    }

    // A recipe of several records pasted opens in the recipe window as it is.
    void anyOtherRecipePastedOpensAsItIs() {
        const TempSave save(AnnKnightSave(), "SAVE1.GM1");
        Open(save);
        QGuiApplication::clipboard()->setText(QStringLiteral("heroes: attack += 1"));
        Outline()->setCurrentItem(nullptr);
        Action("MenuEditPaste")->trigger();
        QVERIFY(Visible(QStringLiteral("RecipeForm")));
        QCOMPARE(Text()->toPlainText(), QStringLiteral("heroes: attack += 1"));
    }

    // Take of one field from a compare: only that value comes from the other save, after the
    // recipe window's preview, as one Update; the other save is never written.
    void takeCopiesOneDifferenceFromTheOtherSave() {
        const Bytes before = AnnKnightSave();
        Bytes turned = before;
        const FileOffset attack = HeroRecordOffset(0, FileKind::Regular) + hero_layout::kAttack;
        turned[At(attack)] = 42;
        PutWord(turned, ResourceBlockOffset(1, FileKind::Regular) + resource_layout::kLumber, 777);
        const TempSave save(before, "SAVE1.GM1");
        const TempSave other(turned, "SAVE2.GM1");
        Open(save);
        {
            FileDialogSeam dialog;
            dialog.SetNextFileName(QString::fromStdString(other.Path()));
            Action("MenuToolsCompare")->trigger();
        }
        QWidget* compare = TopLevel(QStringLiteral("CompareForm"));
        QVERIFY(compare != nullptr && compare->isVisible());
        auto* list = Child<QTreeWidget>(compare, QStringLiteral("CompareList"));
        QTreeWidgetItem* field = LineWithText(*list, QStringLiteral("Attack Skill"));
        QVERIFY(field != nullptr);
        list->setCurrentItem(field);
        QVERIFY(Child<QPushButton>(compare, QStringLiteral("CompareOpen"))->isEnabled());
        QTest::mouseClick(Child<QPushButton>(compare, QStringLiteral("CompareTake")), Qt::LeftButton);
        QVERIFY(Visible(QStringLiteral("RecipeForm")));
        QCOMPARE(ReportTreeLines(*Preview()),
                 (QStringList{QStringLiteral("1:Lord Kilburn - Knight"), QStringLiteral("2:Attack Skill|10|42")}));
        Apply();
        Bytes expected = before;
        expected[At(attack)] = 42;
        QCOMPARE(save.Read(), expected);
        QCOMPARE(other.Read(), turned);
        CloseRecipeWindow();
        // The compare shows what still differs: the lumber.
        QVERIFY(LineWithText(*list, QStringLiteral("Attack Skill")) == nullptr);
        QVERIFY(LineWithText(*list, QStringLiteral("Lumber")) != nullptr);
        compare->close();
        Action("MenuEditUndo")->trigger();
        QCOMPARE(save.Read(), before);
    }

    // Open in the compare window opens the record's editor, as a double click on its outline line.
    void openInTheCompareWindowOpensTheRecordsEditor() {
        Bytes turned = AnnKnightSave();
        turned[At(HeroRecordOffset(0, FileKind::Regular) + hero_layout::kAttack)] = 42;
        const TempSave save(AnnKnightSave(), "SAVE1.GM1");
        const TempSave other(turned, "SAVE2.GM1");
        Open(save);
        {
            FileDialogSeam dialog;
            dialog.SetNextFileName(QString::fromStdString(other.Path()));
            Action("MenuToolsCompare")->trigger();
        }
        QWidget* compare = TopLevel(QStringLiteral("CompareForm"));
        auto* list = Child<QTreeWidget>(compare, QStringLiteral("CompareList"));
        list->setCurrentItem(LineWithText(*list, QStringLiteral("Attack Skill")));
        QTest::mouseClick(Child<QPushButton>(compare, QStringLiteral("CompareOpen")), Qt::LeftButton);
        QTRY_VERIFY(Visible(QStringLiteral("HeroTabForm")));
        QVERIFY(!Visible(QStringLiteral("CompareForm")));
    }
};

}  // namespace oskelin::testing

QTEST_MAIN(oskelin::testing::RecipeWindowTest)
#include "recipe_window_test.moc"
