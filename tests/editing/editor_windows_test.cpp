// SPDX-License-Identifier: GPL-3.0-or-later
// What every editor window does alike, one table over the three: Cancel and a close from the
// window system write nothing and the next visit reads the file again; a record that reaches past
// the end of the file is refused without a write; every caption and box shows its text whole with
// the widest values; the keyboard and assistive technology reach every control. Driven through
// the real windows, the file checked byte by byte.

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>
#include <utility>

#include "editing/status_texts.h"
#include "editors/castle/castle_editor.h"
#include "editors/castle/castle_session.h"
#include "editors/hero/hero_editor.h"
#include "editors/hero/hero_session.h"
#include "editors/resources/resource_editor.h"
#include "format/kingdom_resources.h"
#include "support/editor_session.h"
#include "support/gui_driver.h"
#include "support/save_builder.h"
#include "support/window_checks.h"
#include "ui/tab_control.h"
#include "ui/twips.h"

namespace oskelin::testing {
namespace {

enum class Editor { Resources, Castle, Hero };

// The fixture an editor is shown over.
enum class Fixture {
    Plain,       // values that all pass the editor's checks
    PastTheEnd,  // a record that reaches past the end of the file, its boxes then made valid
    Widest,      // the widest values each box can show
};

// One editor over a fixture, and what differs from editor to editor.
template <typename Session>
struct Scene {
    std::unique_ptr<Session> S;
    EditTarget Target;
    QString Update;
    QString Cancel;
    // Whether the editor closes after an Update that wrote nothing because of the values or the file.
    bool ClosesUnwritten = false;
    // Run once the editor shows: makes the values valid, or shows the widest ones.
    std::function<void(Session&)> Prepare = [](Session&) {};
    // Changes several controls of different kinds, as a user does.
    std::function<void(Session&)> Change = [](Session&) {};
    // What those controls show.
    std::function<QStringList(Session&)> Shown = [](Session&) { return QStringList(); };

    QWidget& Form() { return S->Editor(); }
    void Show() {
        S->Show(Target);
        Prepare(*S);
    }
    void Click(const QString& button) { QTest::mouseClick(S->template Get<QAbstractButton>(button), Qt::LeftButton); }
};

QStringList Texts(std::initializer_list<QWidget*> controls) {
    QStringList texts;
    for (QWidget* control : controls) {
        if (auto* box = qobject_cast<QLineEdit*>(control)) {
            texts << box->text();
        } else if (auto* choice = qobject_cast<QComboBox*>(control)) {
            texts << choice->currentText();
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            texts << button->text() + (button->isChecked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]"));
        }
    }
    return texts;
}

const char* const kResourceBoxes[] = {"LText", "MText", "Otext", "SText", "CText", "GemText", "GoldText"};

Scene<EditorSession<ResourceEditor>> ResourceScene(Fixture fixture) {
    using Session = EditorSession<ResourceEditor>;
    Scene<Session> scene;
    scene.Update = QStringLiteral("UpdateButtonR");
    scene.Cancel = QStringLiteral("CancelButtonR");
    const auto box = [](Session& s, int i) { return s.Get<QLineEdit>(QString::fromLatin1(kResourceBoxes[i])); };
    if (fixture == Fixture::PastTheEnd) {
        // The file ends inside player 1's block: the names and kingdom entry are there, gold is not.
        SaveBuilder save(FileKind::Regular, 870);
        save.Player("Short");
        scene.S = std::make_unique<Session>(save);
        scene.Target = scene.S->ResourcesTarget(1);
        scene.Prepare = [box](Session& s) {
            QCOMPARE(box(s, 6)->text(), QStringLiteral("0"));  // bytes past the end read as 0
            for (int i = 0; i < 7; ++i) {
                TypeInto(box(s, i), QStringLiteral("1"));
            }
        };
        return scene;
    }
    // Player 2's resources are 100 to 105 and gold 5000; the bytes between the words hold the
    // fixture's random filler, so that a stray write into them shows.
    SaveBuilder save(FileKind::Regular);
    save.Player("Ann").Player("Bob");
    const FileOffset b = ResourceBlockOffset(2, FileKind::Regular);
    for (int i = 0; i < 6; ++i) {
        save.Word(b + 4 * i, static_cast<std::int16_t>(100 + i));
    }
    save.Dword(b + resource_layout::kGold, 5000);
    scene.S = std::make_unique<Session>(save);
    scene.Target = scene.S->ResourcesTarget(2);
    if (fixture == Fixture::Widest) {
        scene.Prepare = [box](Session& s) {
            for (const char* max :
                 {"Command3D1", "Command3D2", "Command3D3", "Command3D4", "Command3D5", "Command3D6", "KMaxButton"}) {
                QTest::mouseClick(s.Get<QAbstractButton>(QString::fromLatin1(max)), Qt::LeftButton);
            }
            TypeInto(box(s, 1), QStringLiteral("-32768"));
        };
    }
    scene.Change = [box](Session& s) {
        for (int i = 0; i < 7; ++i) {
            TypeInto(box(s, i), QStringLiteral("9"));
        }
    };
    scene.Shown = [box](Session& s) {
        QStringList texts;
        for (int i = 0; i < 7; ++i) {
            texts << box(s, i)->text();
        }
        return texts;
    };
    return scene;
}

Scene<CastleSession> CastleScene(Fixture fixture) {
    Scene<CastleSession> scene;
    scene.Update = QStringLiteral("UpdateButtonT");
    scene.Cancel = QStringLiteral("CancelButtonT");
    CastleFields castle = PlainKnight();
    if (fixture == Fixture::Widest) {
        castle.Buildings = 0x0001;  // the mage guild, at the highest level a byte holds
        castle.Level = 255;
        castle.Counts = {-32768, 32000, 0, 0, 0};
        castle.Codes = {0, 1, 0, 0, 0};
    }
    scene.S = std::make_unique<CastleSession>(CastleSave(FileKind::Regular, {castle}));
    scene.Target = scene.S->CastleTarget(0, 1);
    if (fixture == Fixture::PastTheEnd) {
        scene.Target.RecordOffset = scene.S->State().Game.Size() - 40;
        scene.Prepare = [](CastleSession& s) {
            // Make the rows valid whatever the file's tail held.
            for (int n = 0; n < kGarrisonSlots; ++n) {
                TypeInto(s.Slot(n), "Peasant");
                TypeInto(s.Amount(n), "1");
            }
            ClickIndicator(s.Type(Knight));
            TypeInto(s.MageLevel(), "1");
        };
    } else if (fixture == Fixture::Widest) {
        scene.Prepare = [](CastleSession& s) {
            QCOMPARE(s.MageLevel()->text(), QStringLiteral("255"));
            SaveScreenshot(&s.Form(), QStringLiteral("castle-widest-values"));
        };
    }
    scene.Change = [](CastleSession& s) {
        ClickIndicator(s.Type(Barbarian));
        ClickIndicator(s.Box(7));
        TypeInto(s.Slot(0), "Orc");
        TypeInto(s.Amount(0), "99");
    };
    // The castle type's own building shows in the caption of Bld(12).
    scene.Shown = [](CastleSession& s) {
        return Texts({s.Type(Knight), s.Type(Barbarian), s.Box(7), s.Slot(0), s.Amount(0), s.Box(12)});
    };
    return scene;
}

Scene<HeroSession> HeroScene(Fixture fixture) {
    Scene<HeroSession> scene;
    scene.Update = QStringLiteral("UpdateHeroTabButton");
    scene.Cancel = QStringLiteral("CancelHeroTabButton");
    scene.ClosesUnwritten = true;
    HeroFields hero = StockedHero();
    if (fixture == Fixture::Widest) {
        hero.Attack = hero.Defense = hero.SpellPower = hero.Knowledge = 255;
        hero.Experience = 1000000;
        hero.SpellPoints = 2550;
        hero.Troop(2, 5, 32000).Troop(3, 6, -32768);
    }
    const SaveBuilder save = HeroSave(FileKind::Regular, hero);
    // The file ends 200 bytes into the hero's record.
    const std::size_t keep =
        fixture == Fixture::PastTheEnd ? static_cast<std::size_t>(HeroRecordOffset(0, FileKind::Regular) + 200) : 0;
    scene.S = std::make_unique<HeroSession>(save, keep);
    scene.Target = scene.S->HandOver();
    // Each page's controls are made when the page first comes to the front.
    scene.Prepare = [](HeroSession& s) { s.ShowEveryPage(); };
    scene.Change = [](HeroSession& s) {
        s.Type(QStringLiteral("Text(0)"), QStringLiteral("99"));
        s.Pick(QStringLiteral("Slot(0)"), 6);
        s.Pick(QStringLiteral("Skills(1)"), 4);
        s.ClickCheck(QStringLiteral("Check2(5)"));
    };
    scene.Shown = [](HeroSession& s) {
        return Texts({s.Box(QStringLiteral("Text(0)")), s.Choice(QStringLiteral("Slot(0)")),
                      s.Choice(QStringLiteral("Skills(1)")), s.Check(QStringLiteral("Check2(5)"))});
    };
    return scene;
}

// Runs `body` with the scene of the editor over the fixture.
template <typename Body>
void WithScene(Editor editor, Fixture fixture, Body body) {
    switch (editor) {
        case Editor::Resources: {
            auto scene = ResourceScene(fixture);
            body(scene);
            return;
        }
        case Editor::Castle: {
            auto scene = CastleScene(fixture);
            body(scene);
            return;
        }
        case Editor::Hero: {
            auto scene = HeroScene(fixture);
            body(scene);
            return;
        }
    }
}

// What the Tab key and assistive technology find in one editor.
struct TabRun {
    int Page;  // the hero's tab page to bring to the front first; -1 for the editors without pages
    const char* Start;
    QStringList Visits;  // the start, then the control each Tab press reaches
};
struct KeyboardFacts {
    std::vector<TabRun> TabRuns;
    QList<QPair<QString, QString>> SpokenNames;  // control, what assistive technology reads
    QList<QPair<QString, QString>> Labels;       // a combo box, the label it is related to
};

KeyboardFacts KeyboardFactsOf(Editor editor) {
    switch (editor) {
        case Editor::Resources:
            // The boxes, Update, Cancel, the "Max" buttons from the sulfur row's on (gold's last),
            // then the spin buttons from gold's down to sulfur's, and round again.
            return {{{-1, "LText", {"LText",      "MText",      "Otext",         "SText",         "CText",
                                    "GemText",    "GoldText",   "UpdateButtonR", "CancelButtonR", "KMaxButton",
                                    "Command3D1", "Command3D2", "Command3D3",    "Command3D4",    "Command3D5",
                                    "Command3D6", "Spin7",      "Spin6",         "Spin5",         "Spin4",
                                    "Spin3",      "Spin2",      "Spin1",         "LText"}}},
                    {{"LText", "Lumber:"},
                     {"GemText", "Gems:"},
                     {"GoldText", "Gold:"},
                     {"Command3D6", "Gold Max"},
                     {"Spin1", "Sulfur"}},
                    {}};
        case Editor::Castle:
            // A spin button follows its amount box, and the row's "Max" button follows it.
            return {{{-1, "SlotAmt(2)", {"SlotAmt(2)", "Spin(2)", "MaxButton(2)", "Slot(3)"}}},
                    {{"SlotAmt(2)", "Slot 3 amount"},
                     {"Spin(2)", "Slot 3 amount"},
                     {"MaxButton(2)", "Slot 3 Max"},
                     {"MageLevelTextBox", "Mage Level"}},
                    {{"Slot(2)", "Slot 3"}}};
        case Editor::Hero:
            // A spin button follows its box, and the row's MAX button follows it. The tabs lead
            // into the page in front, and its last control on to the buttons.
            return {{{1, "Text(0)", {"Text(0)", "SpinButton(0)", "MaxButton(0)", "Text(1)"}},
                     {2, "SlotAmt(14)", {"SlotAmt(14)", "SpinButton(14)", "MaxButton(14)", "Slot(15)"}},
                     {5, "SSTab1", {"SSTab1", "Skills(0)", "SkillLvl(0)", "Skills(1)"}},
                     {5, "SkillLvl(7)", {"SkillLvl(7)", "UpdateHeroTabButton", "CancelHeroTabButton", "SSTab1"}}},
                    {{"Text(3)", "Knowledge:"},
                     {"SpinButton(4)", "Experience Points"},
                     {"MaxButton(0)", "Attack Skill MAX"},
                     {"SkillLvl(2)", "Slot 3 level"},
                     {"SlotAmt(16)", "Slot 3 amount"},
                     {"SpinButton(16)", "Slot 3 amount"},
                     {"MaxButton(16)", "Slot 3 MAX"}},
                    {{"Skills(2)", "Slot 3"}, {"Slot(16)", "Slot 3"}, {"Slot(9)", "Slot 10"}}};
    }
    return {};
}

}  // namespace

class EditorWindowsTest : public QObject {
    Q_OBJECT

private:
    static void AddEditorColumn() { QTest::addColumn<int>("editor"); }
    static void AddEditorRows(const char* scenario, const std::function<void(QTestData&)>& columns) {
        const std::pair<const char*, Editor> editors[] = {
            {"resources", Editor::Resources}, {"castle", Editor::Castle}, {"hero", Editor::Hero}};
        for (const auto& [name, editor] : editors) {
            QTestData& row = QTest::addRow("%s%s%s", name, *scenario != '\0' ? ", " : "", scenario)
                             << static_cast<int>(editor);
            columns(row);
        }
    }
    static void EveryEditor() {
        AddEditorColumn();
        AddEditorRows("", [](QTestData&) {});
    }

private slots:
    void initTestCase() { InstallFontSubstitutes(); }  // as the program does at start-up

    void cancelAndClosingWriteNothingAndTheNextVisitRereads_data() {
        AddEditorColumn();
        QTest::addColumn<bool>("byWindowSystem");
        AddEditorRows("Cancel", [](QTestData& row) { row << false; });
        AddEditorRows("closed by the window system", [](QTestData& row) { row << true; });
    }
    void cancelAndClosingWriteNothingAndTheNextVisitRereads() {
        QFETCH(int, editor);
        QFETCH(bool, byWindowSystem);
        WithScene(static_cast<Editor>(editor), Fixture::Plain, [&](auto& scene) {
            scene.Show();
            const QStringList read = scene.Shown(*scene.S);
            scene.Change(*scene.S);
            QVERIFY2(scene.Shown(*scene.S) != read, "the edits changed nothing on screen");
            if (byWindowSystem) {
                scene.Form().close();
            } else {
                scene.Click(scene.Cancel);
            }
            QVERIFY(scene.S->BackAtMainWindow());
            QCOMPARE(scene.S->Finished(), std::vector<bool>{false});  // the editor says it wrote nothing
            QVERIFY(scene.S->Now() == scene.S->Before());

            // The next visit shows the file, not what was typed.
            scene.S->ShowAgain();
            QVERIFY(scene.Form().isVisible());
            QCOMPARE(scene.Shown(*scene.S), read);
        });
    }

    void aRecordPastTheEndOfTheFileIsRefused_data() { EveryEditor(); }
    void aRecordPastTheEndOfTheFileIsRefused() {
        QFETCH(int, editor);
        WithScene(static_cast<Editor>(editor), Fixture::PastTheEnd, [&](auto& scene) {
            scene.Show();
            if (QTest::currentTestFailed()) {
                return;
            }
            MessageCatcher messages;
            scene.Click(scene.Update);
            QCOMPARE(messages.Messages(), QStringList{RecordPastEndText()});
            QVERIFY(scene.S->Now() == scene.S->Before());
            if (scene.ClosesUnwritten) {
                QVERIFY(scene.S->BackAtMainWindow());
                QCOMPARE(scene.S->Finished(), std::vector<bool>{false});
            } else {
                QVERIFY(scene.Form().isVisible());
                QVERIFY(scene.S->Finished().empty());
            }
        });
    }

    void everyCaptionAndBoxShowsItsTextWhole_data() { EveryEditor(); }
    void everyCaptionAndBoxShowsItsTextWhole() {
        QFETCH(int, editor);
        WithScene(static_cast<Editor>(editor), Fixture::Widest, [&](auto& scene) {
            scene.Show();
            const QStringList found = CutOffTexts(&scene.Form());
            QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
        });
    }

    void keyboardAndAssistiveTechnologyReachEveryControl_data() { EveryEditor(); }
    void keyboardAndAssistiveTechnologyReachEveryControl() {
        QFETCH(int, editor);
        const KeyboardFacts facts = KeyboardFactsOf(static_cast<Editor>(editor));
        WithScene(static_cast<Editor>(editor), Fixture::Plain, [&](auto& scene) {
            scene.Show();
            QWidget& form = scene.Form();
            for (const TabRun& run : facts.TabRuns) {
                if (run.Page >= 0) {
                    Child<TabControl>(&form, QStringLiteral("SSTab1"))->setCurrentIndex(run.Page);
                }
                QCOMPARE(TabOrderFrom(Child<QWidget>(&form, QString::fromLatin1(run.Start)),
                                      static_cast<int>(run.Visits.size()) - 1),
                         run.Visits);
            }
            // Every control on every page, the pages behind the front one included.
            {
                const QStringList found = UnnamedControls(&form);
                QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
            }
            const auto names = FocusableControlNames(&form);
            for (const auto& pair : facts.SpokenNames) {
                QVERIFY2(names.contains(pair), qPrintable(pair.first + QStringLiteral(" ") + pair.second));
            }
            // On Linux a combo box speaks its text as its name; its label arrives as a relation.
            for (const auto& [control, label] : facts.Labels) {
                QCOMPARE(LabelOf(Child<QWidget>(&form, control)), label);
            }
        });
    }
};

}  // namespace oskelin::testing

QTEST_MAIN(oskelin::testing::EditorWindowsTest)
#include "editor_windows_test.moc"
