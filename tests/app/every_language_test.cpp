// SPDX-License-Identifier: GPL-3.0-or-later
// The program in each language it is built with, through the real windows: the main window, every
// editor with every hero tab, the History, the compare and the check window show their texts in the
// language and none cut off (run also at twice the scale); the words the records code makes
// follow the language; a translated "None" empties a slot as the English one does; and back in
// English, every text is the English one.

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <memory>

#include "app/main_window.h"
#include "app/program_setup.h"
#include "app/program_state.h"
#include "editing/status_texts.h"
#include "editing/troop_rule.h"
#include "format/castle_record.h"
#include "one_player_save.h"
#include "support/app_driver.h"
#include "support/gui_driver.h"
#include "support/window_checks.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"
#include "ui/status_panels.h"
#include "ui/tab_control.h"
#include "ui/translations.h"

namespace oskelin::testing {

namespace {

QString LanguageName(const QString& code) { return code.isEmpty() ? QStringLiteral("en") : code; }

QString Outline(const char* text) { return QCoreApplication::translate("Outline", text); }

// The tab captions of a tab control that do not fit their tabs, as "caption (needs N, has M)".
QStringList CutOffTabs(QWidget* window) {
    QStringList cut;
    for (const TabControl* tabs : window->findChildren<TabControl*>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            const int needed = tabs->fontMetrics().horizontalAdvance(tabs->tabText(i));
            if (needed >= tabs->TabRect(i).width()) {
                cut << QStringLiteral("%1 (needs %2, has %3)")
                           .arg(tabs->tabText(i))
                           .arg(needed)
                           .arg(tabs->TabRect(i).width());
            }
        }
    }
    return cut;
}

// Hands the next modal window the program shows to `look`, once it is on screen, then closes it as
// Escape would.
template <typename Look>
void WhenModalShows(Look look) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, look] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) {
            return;
        }
        timer->stop();
        timer->deleteLater();
        look(modal);
        QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
    });
    timer->start(10);
}

// The captions of a window's push buttons, left to right as found.
QStringList ButtonTexts(const QWidget* window) {
    QStringList texts;
    for (const QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->isVisible()) {
            texts << button->text();
        }
    }
    return texts;
}

// Where a caption's text is drawn, in its parent's coordinates.
QRect TextPlace(const QWidget* control, const QString& text, Qt::Alignment align, QRect room) {
    const QSize size = control->fontMetrics().size(Qt::TextShowMnemonic, text);
    int left = room.left();
    if (align & Qt::AlignRight) {
        left = room.right() + 1 - size.width();
    } else if (align & Qt::AlignHCenter) {
        left = room.center().x() + 1 - size.width() / 2;
    }
    int top = room.center().y() + 1 - size.height() / 2;
    if (align & Qt::AlignTop) {
        top = room.top();
    } else if (align & Qt::AlignBottom) {
        top = room.bottom() + 1 - size.height();
    }
    return QRect(QPoint(left, top), size).translated(control->pos());
}

// What a control takes of its parent: a caption the place of its text (a push button the whole
// button), any other control the whole of it; nothing for a control that is not shown.
QRect Occupied(const QWidget* control) {
    if (control->isWindow() || !control->isVisible()) {
        return {};
    }
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty() || label->wordWrap() || label->textFormat() == Qt::RichText) {
            return label->text().isEmpty() ? QRect() : label->geometry();
        }
        const int margin = label->margin();
        return TextPlace(label, label->text(), label->alignment(),
                         label->contentsRect().marginsRemoved(QMargins(margin, margin, margin, margin)));
    }
    const bool check = qobject_cast<const QCheckBox*>(control) != nullptr;
    if (check || qobject_cast<const QRadioButton*>(control) != nullptr) {
        const auto* button = static_cast<const QAbstractButton*>(control);
        QStyleOptionButton option;
        option.initFrom(button);
        option.rect = button->rect();
        const QRect indicator = button->style()->subElementRect(
            check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option, button);
        const QRect room = button->style()->subElementRect(
            check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, button);
        return TextPlace(button, button->text(), Qt::AlignLeft | Qt::AlignVCenter, room)
            .united(indicator.translated(button->pos()));
    }
    return control->geometry();
}

// Every caption whose text a neighbouring control covers, as "name: text under other": a caption
// widened for a longer text must not run under the box beside it.
QStringList CoveredTexts(QWidget* window) {
    QStringList covered;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        const bool caption = (qobject_cast<QLabel*>(control) != nullptr &&
                              qobject_cast<QStatusBar*>(control->parentWidget()) == nullptr) ||
                             qobject_cast<QCheckBox*>(control) != nullptr ||
                             qobject_cast<QRadioButton*>(control) != nullptr;
        const QRect text = caption ? Occupied(control) : QRect();
        if (text.isEmpty()) {
            continue;
        }
        for (const QObject* child : control->parentWidget()->children()) {
            const auto* other = qobject_cast<const QWidget*>(child);
            if (other != nullptr && other != control && Occupied(other).intersects(text)) {
                covered << QStringLiteral("%1: %2 under %3")
                               .arg(NamedOwner(control), control->property("text").toString(), NamedOwner(other));
            }
        }
    }
    return covered;
}

// Every text of the window that does not show whole: captions, boxes, status panels and tabs, and
// captions that a neighbour covers.
QStringList CutOff(QWidget* window) { return CutOffTexts(window) + CutOffTabs(window) + CoveredTexts(window); }

// The main window on a save of its own, opened through File > Open.
struct Program {
    TempSave Save{OnePlayerSave(), "SAVE1.GM1"};
    TempSave Other{OnePlayerSave(), "SAVE2.GM1"};
    ProgramState State;
    std::unique_ptr<MainForm> Main;

    Program() {
        Main = std::make_unique<MainForm>(State);
        Main->show();
        QVERIFY(QTest::qWaitForWindowExposed(Main.get()));
        OpenThroughMenu(*Main, QString::fromStdString(Save.Path()));
    }
    QTreeWidget& OutlineTree() { return *Child<QTreeWidget>(Main.get(), QStringLiteral("Outline1")); }
    QAction* Action(const char* name) { return Child<QAction>(Main.get(), QString::fromLatin1(name)); }
    // Opens the editor for an outline line of player 1 and gives its window.
    QWidget* Editor(const QString& heading, const QString& line, const char* form) {
        OpenEditorFor(OutlineTree(), 1, heading, line);
        QWidget* editor = TopLevel(QString::fromLatin1(form));
        return editor != nullptr && editor->isVisible() ? editor : nullptr;
    }
};

}  // namespace

class EveryLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { UseProgramLanguage({}); }

    void theLanguageIsChosenFromTheSystemsLanguagesInOrder_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("German") << QStringList{"de-DE"} << "de";
        QTest::newRow("Russian without a country") << QStringList{"ru"} << "ru";
        QTest::newRow("a POSIX locale name") << QStringList{"pl_PL.UTF-8"} << "pl";
        QTest::newRow("French of Canada") << QStringList{"fr-CA", "en-US"} << "fr";
        QTest::newRow("the first one spoken") << QStringList{"pt-BR", "it", "pl-PL", "de"} << "pl";
        QTest::newRow("English first") << QStringList{"en-GB", "de-DE"} << "";
        QTest::newRow("none spoken") << QStringList{"ja-JP", "zh-Hans-CN"} << "";
        QTest::newRow("the C locale") << QStringList{"C"} << "";
        QTest::newRow("nothing") << QStringList{} << "";
    }
    void theLanguageIsChosenFromTheSystemsLanguagesInOrder() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, chosen);
        QCOMPARE(ChooseLanguage(uiLanguages, {"de", "fr", "pl", "ru"}), chosen);
    }

    // Run by CTest with the system's language variables set (tests/app/CMakeLists.txt): the program
    // starts in the language OSKELIN_EXPECTED_LANGUAGE names, or in English for none.
    void theProgramStartsInTheSystemsLanguage() {
        if (!qEnvironmentVariableIsSet("OSKELIN_EXPECTED_LANGUAGE")) {
            QSKIP("run with the system's language variables set");
        }
        UseSystemLanguage();
        QCOMPARE(LanguageInUse(), qEnvironmentVariable("OSKELIN_EXPECTED_LANGUAGE"));
    }

    // The program knows its languages from the list the build writes, without listing its
    // resources: that list and the translations the resources hold are the same.
    void theLanguagesTheBuildListsAreTheTranslationsInTheResources() {
        QStringList compiled;
        for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("oskelin_*.qm")})) {
            compiled.append(file.mid(8).chopped(3));  // "oskelin_" ... ".qm"
        }
        compiled.sort();
        QVERIFY(!compiled.isEmpty());
        QCOMPARE(SpokenLanguages(), compiled);
    }

    void aLanguageTheProgramDoesNotSpeakLeavesItEnglish() {
        QVERIFY(UseProgramLanguage(QStringLiteral("de")));
        QVERIFY(!UseProgramLanguage(QStringLiteral("xx")));
        QCOMPARE(LanguageInUse(), QString());
        QCOMPARE(EmptySlotText(), QStringLiteral("None"));
    }

    void everyWindowShowsItsTextsWholeInEachLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QString();
        for (const QString& language : SpokenLanguages()) {
            QTest::newRow(qPrintable(language)) << language;
        }
    }
    void everyWindowShowsItsTextsWholeInEachLanguage() {
        QFETCH(QString, language);
        QVERIFY(UseProgramLanguage(language));
        QCOMPARE(LanguageInUse(), language);
        Program program;
        QVERIFY(program.State.Game.IsOpen());
        MainForm& main = *program.Main;

        // The window speaks the language: no menu title is the English one, but in English.
        QStringList titles;
        for (QAction* menu : main.menuBar()->actions()) {
            titles << menu->text();
        }
        for (const char* english : {"&File", "&Edit", "&Tools", "Help"}) {
            QVERIFY2(titles.contains(QLatin1String(english)) == language.isEmpty(),
                     qPrintable(titles.join(QLatin1Char(' '))));
        }
        QStringList cut = CutOff(&main);
        SaveScreenshot(&main, QStringLiteral("%1_main").arg(LanguageName(language)));
        for (QAction* title : main.menuBar()->actions()) {
            if (QMenu* menu = title->menu()) {
                menu->popup(main.mapToGlobal(main.menuBar()->actionGeometry(title).bottomLeft()));
                QVERIFY(QTest::qWaitForWindowExposed(menu));
                SaveScreenshot(menu, QStringLiteral("%1_menu_%2").arg(LanguageName(language), menu->objectName()));
                menu->hide();
            }
        }

        struct EditorLine {
            const char* Heading;  // none: the line lies under the player
            const char* Line;
            const char* Form;
            const char* Update;
        };
        for (const EditorLine& open : {EditorLine{nullptr, "Resources", "HResForm", "UpdateButtonR"},
                                       EditorLine{"Castles", "Castle2", "CastleEditForm", "UpdateButtonT"},
                                       EditorLine{"Heroes", "Lord Kilburn", "HeroTabForm", "UpdateHeroTabButton"}}) {
            const QString heading = open.Heading != nullptr ? Outline(open.Heading) : QString();
            const QString line = open.Heading != nullptr ? QString::fromLatin1(open.Line) : Outline(open.Line);
            QWidget* editor = program.Editor(heading, line, open.Form);
            QVERIFY2(editor != nullptr, open.Form);
            const QString name = QString::fromLatin1(open.Form);
            if (auto* tabs = editor->findChild<TabControl*>()) {
                // Every page, each in front in turn, as a user looks through them.
                for (int page = 0; page < tabs->count(); ++page) {
                    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->TabRect(page).center());
                    cut << CutOff(editor);
                    SaveScreenshot(editor, QStringLiteral("%1_%2_%3").arg(LanguageName(language), name).arg(page));
                }
            } else {
                cut << CutOff(editor);
                SaveScreenshot(editor, QStringLiteral("%1_%2").arg(LanguageName(language), name));
            }
            // Update writes the values as read and takes the user back to the main window.
            QTest::mouseClick(Child<QPushButton>(editor, QString::fromLatin1(open.Update)), Qt::LeftButton);
            QTRY_VERIFY(main.isVisible());
        }

        // The help page in the language, or the English one.
        program.Action("MenuHelp")->trigger();
        auto* help = qobject_cast<QTextBrowser*>(TopLevel(QStringLiteral("HelpWindow")));
        QVERIFY(help != nullptr && help->isVisible());
        QCOMPARE(help->source().toString(), language.isEmpty()
                                                ? QStringLiteral("qrc:/help/help.html")
                                                : QStringLiteral("qrc:/help/help_%1.html").arg(language));
        QVERIFY(!help->toPlainText().isEmpty());
        SaveScreenshot(help, QStringLiteral("%1_help").arg(LanguageName(language)));
        help->close();

        program.Action("MenuEditHistory")->trigger();
        QWidget* history = TopLevel(QStringLiteral("HistoryForm"));
        QVERIFY(history != nullptr && history->isVisible());
        cut << CutOff(history);
        SaveScreenshot(history, QStringLiteral("%1_history").arg(LanguageName(language)));
        history->close();

        {
            FileDialogSeam dialog;
            dialog.SetNextFileName(QString::fromStdString(program.Other.Path()));
            program.Action("MenuToolsCompare")->trigger();
        }
        QWidget* compare = TopLevel(QStringLiteral("CompareForm"));
        QVERIFY(compare != nullptr && compare->isVisible());
        cut << CutOff(compare);
        SaveScreenshot(compare, QStringLiteral("%1_compare").arg(LanguageName(language)));
        compare->close();

        program.Action("MenuToolsCheck")->trigger();
        QWidget* checkWindow = TopLevel(QStringLiteral("CheckForm"));
        QVERIFY(checkWindow != nullptr && checkWindow->isVisible());
        cut << CutOff(checkWindow);
        SaveScreenshot(checkWindow, QStringLiteral("%1_check").arg(LanguageName(language)));
        checkWindow->close();

        // The recipe window with a ready recipe taken, so that its preview holds lines.
        program.Action("MenuToolsChangeMany")->trigger();
        QWidget* recipeWindow = TopLevel(QStringLiteral("RecipeForm"));
        QVERIFY(recipeWindow != nullptr && recipeWindow->isVisible());
        auto* presets = Child<QListWidget>(recipeWindow, QStringLiteral("RecipePresets"));
        QVERIFY(presets->count() > 0);
        QTest::mouseClick(presets->viewport(), Qt::LeftButton, {}, presets->visualItemRect(presets->item(0)).center());
        cut << CutOff(recipeWindow);
        SaveScreenshot(recipeWindow, QStringLiteral("%1_recipe").arg(LanguageName(language)));
        recipeWindow->close();

        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    // Qt's own dialog and the program's message boxes speak the language too: Qt's texts come
    // with the program, from its resources.
    void theFileDialogAndTheMessageBoxesSpeakTheLanguage_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : SpokenLanguages()) {
            QTest::newRow(qPrintable(language)) << language;
        }
    }
    void theFileDialogAndTheMessageBoxesSpeakTheLanguage() {
        QFETCH(QString, language);
        QVERIFY(UseProgramLanguage(language));
        ProgramState state;
        MainForm main(state);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));

        QStringList dialogButtons;
        QString dialogTitle;
        WhenModalShows([&](QWidget* dialog) {
            dialogButtons = ButtonTexts(dialog);
            dialogTitle = dialog->windowTitle();
            SaveScreenshot(dialog, QStringLiteral("%1_file_dialog").arg(language));
        });
        Child<QAction>(&main, QStringLiteral("MenuFileOpen"))->trigger();
        QCOMPARE(dialogTitle, MainForm::tr("Open Saved Game For Editing"));
        // Qt's "Cancel" in the language: none of its buttons reads as in English.
        QVERIFY2(!dialogButtons.isEmpty() && !dialogButtons.contains(QStringLiteral("Cancel")) &&
                     !dialogButtons.contains(QStringLiteral("&Open")),
                 qPrintable(dialogButtons.join(QLatin1Char(' '))));

        QStringList questionButtons;
        WhenModalShows([&](QWidget* box) {
            questionButtons = ButtonTexts(box);
            SaveScreenshot(box, QStringLiteral("%1_question").arg(language));
        });
        AskQuestion(&main, QStringLiteral("?"), {WriteAnywayText(), CancelText()}, 1);
        QCOMPARE(questionButtons.size(), 2);
        QVERIFY2(!questionButtons.contains(QStringLiteral("Write Anyway")) &&
                     !questionButtons.contains(QStringLiteral("Cancel")),
                 qPrintable(questionButtons.join(QLatin1Char(' '))));

        WhenModalShows([&](QWidget* box) { SaveScreenshot(box, QStringLiteral("%1_message").arg(language)); });
        ShowMessage(&main, RecordPastEndText());
    }

    // The History's lines are made by the records code, which takes its words from the language;
    // the game's names stay as they are.
    void theHistoryNamesFieldsAndValuesInTheLanguage() {
        QVERIFY(UseProgramLanguage(QStringLiteral("de")));
        Program program;
        QWidget* editor = program.Editor(Outline("Castles"), QStringLiteral("Castle2"), "CastleEditForm");
        QVERIFY(editor != nullptr);
        TypeAsUser(editor, QStringLiteral("SlotAmt(0)"), QStringLiteral("13"));
        QTest::mouseClick(Child<QPushButton>(editor, QStringLiteral("UpdateButtonT")), Qt::LeftButton);
        QTRY_VERIFY(program.Main->isVisible());

        program.Action("MenuEditHistory")->trigger();
        QWidget* history = TopLevel(QStringLiteral("HistoryForm"));
        QVERIFY(history != nullptr);
        auto* list = Child<QListWidget>(history, QStringLiteral("HistoryList"));
        QCOMPARE(list->count(), 1);
        const QString line = list->item(0)->text();
        history->close();
        const QString garrison = QCoreApplication::translate("RecordField", "Garrison slot");
        QVERIFY(garrison != QLatin1String("Garrison slot"));
        QVERIFY2(line.contains(QStringLiteral("Castle2 - Knight: %1 1: Goblin 12 \u2192 Goblin 13").arg(garrison)),
                 qPrintable(line));
        QCOMPARE(Child<QAction>(program.Main.get(), QStringLiteral("MenuEditUndo"))->text(),
                 QCoreApplication::translate("oskelin::EditMenu", "&Undo %1").arg(QStringLiteral("Castle2 - Knight")));
    }

    // A box that shows the translated word for an empty slot, or the English one typed by a user
    // who knows it, empties the slot; the file then holds a count of 0 there.
    void aTranslatedNoneAndTheEnglishOneBothEmptyASlot_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("the language's word") << QString();
        QTest::newRow("the English word") << QStringLiteral("None");
    }
    void aTranslatedNoneAndTheEnglishOneBothEmptyASlot() {
        QFETCH(QString, typed);
        QVERIFY(UseProgramLanguage(QStringLiteral("de")));
        const QString none = typed.isEmpty() ? EmptySlotText() : typed;
        QVERIFY(EmptySlotText() != QLatin1String("None"));
        Program program;
        QWidget* editor = program.Editor(Outline("Castles"), QStringLiteral("Castle2"), "CastleEditForm");
        QVERIFY(editor != nullptr);
        // Slot 3 is empty: the box shows the language's word.
        QCOMPARE(Child<QComboBox>(editor, QStringLiteral("Slot(2)"))->currentText(), EmptySlotText());
        TypeInto(Child<QComboBox>(editor, QStringLiteral("Slot(0)")), none);
        TypeAsUser(editor, QStringLiteral("SlotAmt(0)"), QStringLiteral("0"));
        MessageCatcher messages;
        QTest::mouseClick(Child<QPushButton>(editor, QStringLiteral("UpdateButtonT")), Qt::LeftButton);
        QCOMPARE(messages.Messages(), QStringList{});
        QTRY_VERIFY(program.Main->isVisible());
        const std::vector<std::uint8_t> bytes = program.Save.Read();
        const auto slot = static_cast<std::size_t>(CastleRecordOffset(2, kKind) + castle_layout::kGarrisonCounts);
        QCOMPARE(bytes.at(slot), std::uint8_t{0});
        QCOMPARE(bytes.at(slot + 1), std::uint8_t{0});
    }

    // Back in English after another language, every text is the English one.
    void theDatePanelTakesTheLanguagesForm_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : SpokenLanguages()) {
            QTest::newRow(qPrintable(language)) << language;
        }
    }
    void theDatePanelTakesTheLanguagesForm() {
        QFETCH(QString, language);
        QVERIFY(UseProgramLanguage(language));
        Program program;
        const auto* panels = Child<StatusPanels>(program.Main.get(), QStringLiteral("StatusBar1"));
        const QString today = QLocale(language).toString(QDate::currentDate(), QLocale::ShortFormat);
        QTRY_COMPARE(panels->Text(StatusPanel::Date), today);
        QVERIFY(CutOff(program.Main.get()).isEmpty());
    }

    void englishAfterAnotherLanguageIsEnglishAgain() {
        QVERIFY(UseProgramLanguage(QStringLiteral("ru")));
        QVERIFY(UseProgramLanguage({}));
        Program program;
        QCOMPARE(program.Main->windowTitle().trimmed().left(13), QStringLiteral("Oskelin - Ver"));
        QCOMPARE(program.Main->menuBar()->actions().constFirst()->text(), QStringLiteral("&File"));
        QVERIFY(OutlineLines(program.OutlineTree()).contains(QStringLiteral("2:Castles")));
        QCOMPARE(EmptySlotText(), QStringLiteral("None"));
    }
};

}  // namespace oskelin::testing

QTEST_MAIN(oskelin::testing::EveryLanguageTest)
#include "every_language_test.moc"
