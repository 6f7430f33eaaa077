// SPDX-License-Identifier: GPL-3.0-or-later
// Dropping files on the main window: one save file opens as File > Open does, anything else is
// refused with a message and changes nothing.

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>
#include <memory>

#include "app/main_window.h"
#include "app/program_state.h"
#include "support/app_driver.h"
#include "support/gui_driver.h"
#include "support/main_window_harness.h"
#include "support/save_builder.h"
#include "ui/status_panels.h"

namespace oskelin::testing {
namespace {

// Sends hand-made drag and drop events to the main window and compares what it then shows with an
// expected state. DropUrls wraps file addresses as mime data and Drop delivers them, while
// WhatIsShown gathers the window's texts and the program's open file into one Shown value. For
// single files the expected state is the one File > Open leaves, recorded first from the same
// starting save; for refused drops it is the state before the drop. Each slot ending in _data
// supplies the rows for the test of the same name.
std::vector<std::uint8_t> OnePlayerSave(FileKind kind, const std::string& player) {
    SaveBuilder builder(kind);
    builder.Player(player, {0}).Castle("Keep", 0, 2);
    // Byte 13 of a hero record is the class, and 0 is Knight. The offset is asked for by kind, as
    // regular and campaign saves keep their records at different places.
    builder.Byte(HeroRecordOffset(0, kind) + 13, 0);
    return builder.Bytes();
}

std::vector<std::uint8_t> ReadDemoSave(const QString& fileName) {
    // The macro is a string literal that the compiler joins with "/", so the folder is fixed when
    // the test is built.
    QFile file(QStringLiteral(OSKELIN_DEMO_DIR "/") + fileName);
    // Throws because QVERIFY returns without a value and cannot be used in a function that returns
    // bytes. An empty result would only fail later, without naming the missing file.
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("the build made no demo save " + fileName.toStdString());
    }
    const QByteArray bytes = file.readAll();
    return {bytes.begin(), bytes.end()};
}

// Gives the first top-level window with this object name. Null is an ordinary answer while a
// window has not been made yet, so callers can poll with it.
QWidget* TopLevelNamed(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name) {
            return w;
        }
    }
    return nullptr;
}

// What the main window shows of the open file, to compare a drop with the menu.
struct Shown {
    QStringList Outline;
    QString Panel4;
    bool CloseEnabled = false;
    QString Hint1;
    QString Hint2;
    bool Open = false;
    std::string Path;

    // Compares every member, so a field added to the struct joins the checks by itself.
    bool operator==(const Shown&) const = default;
};

}  // namespace

// One main window per test, shown in init and closed in cleanup. The tests read the harness's
// state_ beside the window, so a caption that is right over the wrong open file still fails.
class DropOpenTest : public MainWindowHarness {
    Q_OBJECT

private:
    // The values are matched to the members by position: a new field in Shown needs its value at
    // the same place here.
    Shown WhatIsShown() {
        return {OutlineLines(*Outline()),
                Status()->Text(StatusPanel::File),
                Child<QAction>(form_.get(), QStringLiteral("MenuFileClose"))->isEnabled(),
                Child<QLabel>(form_.get(), QStringLiteral("HelpText1"))->text(),
                Child<QLabel>(form_.get(), QStringLiteral("HelpText2"))->text(),
                state_->Game.IsOpen(),
                state_->Game.Path()};
    }

    // Drags the data over the widget and drops it there, as the window system delivers a drop,
    // then lets the window answer it.
    static void Drop(QWidget* target, const QMimeData& data) {
        const QPoint middle = target->rect().center();
        // Qt offers a drag to the widget and then to its parents until one accepts it, so the
        // target may be a control inside the window.
        QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        // A failed check in this helper returns from Drop only. The test is marked as failed but
        // goes on with its next line.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(middle), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        QVERIFY(drop.isAccepted());
        // Runs the event loop for 20 ms, so that work put off until after the drop can happen
        // before the caller looks.
        QTest::qWait(20);
    }
    static void DropUrls(QWidget* target, const QList<QUrl>& urls) {
        // The events hold only a pointer to this data. It lives until Drop returns, the wait
        // included, and is gone afterwards.
        QMimeData data;
        data.setUrls(urls);
        Drop(target, data);
    }

private slots:
    void init() { ShowMainWindow(); }
    void cleanup() { CloseMainWindow(); }

    void aDroppedDemoSaveOpensWithItsPlayers_data() {
        QTest::addColumn<QString>("fileName");
        // The kind travels as an int, which Qt Test can store and print as it is.
        QTest::addColumn<int>("kind");
        QTest::newRow("regular demo") << "DEMO.GM1" << static_cast<int>(FileKind::Regular);
        QTest::newRow("campaign demo") << "DEMO.GMC" << static_cast<int>(FileKind::Campaign);
    }
    void aDroppedDemoSaveOpensWithItsPlayers() {
        QFETCH(QString, fileName);
        QFETCH(int, kind);
        // The copy keeps the demo's file name, because the ending goes with the kind and the name
        // shows in the status panel.
        const TempSave save(ReadDemoSave(fileName), fileName.toStdString());
        DropUrls(form_.get(), {QUrl::fromLocalFile(QString::fromStdString(save.Path()))});

        // Checked first: the kind and the outline mean nothing if the drop opened no file.
        QVERIFY(state_->Game.IsOpen());
        QCOMPARE(static_cast<int>(state_->Game.Kind()), kind);
        const Shown shown = WhatIsShown();
        // The ending is left out of the panel, so both rows expect the same text.
        QCOMPARE(shown.Panel4, QStringLiteral("Current File: DEMO"));
        QVERIFY(shown.CloseEnabled);
        QCOMPARE(shown.Hint1, QStringLiteral("Use Plus and Minus signs to Expand and Contract List"));
        // One list serves both rows, as the two demo saves hold the same players, heroes and
        // castles. The number before each colon is the depth: 1 a player, 2 a heading, 3 a hero or
        // castle.
        QCOMPARE(shown.Outline, (QStringList{"1:Player  1 - Aldric",
                                             "2:Heroes",
                                             "3:Lord Kilburn - Knight",
                                             "3:Crag Hack - Barbarian",
                                             "2:Castles",
                                             "3:Highmoor - Knight",
                                             "3:Stonewatch - Barbarian",
                                             "2:Resources",
                                             "1:Player  2 - Brenna",
                                             "2:Heroes",
                                             "3:Natasha - Sorceress",
                                             "3:Vesper - Warlock",
                                             "2:Castles",
                                             "3:Silverglade - Sorceress",
                                             "3:Gloomspire - Warlock",
                                             "2:Resources",
                                             "1:Player  3 - Corvin",
                                             "2:Heroes",
                                             "3:Myra - Wizard",
                                             "3:Sandro - Necromancer",
                                             "2:Castles",
                                             "3:Starfall - Wizard",
                                             "3:Ashen Vale - Necromancer",
                                             "2:Resources",
                                             "1:Player  4 - Delphine",
                                             "2:Heroes",
                                             "3:Ambrose - Knight",
                                             "2:Castles",
                                             "3:Fort Delmar - Knight",
                                             "2:Resources"}));
        for (int line : {0, 1, 4}) {  // the first player, its heroes and its castles
            ExpandLine(*Outline(), OutlineLine(*Outline(), line));
        }
        SaveScreenshot(form_.get(), QStringLiteral("main-window-demo"));
    }

    // What a new user sees first: the demo save's values in each editor.
    void theDroppedDemoSaveShowsInEachEditor_data() {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("cancel");
        // A row gives the way to the editor (heading and line), the window and box to look in, the
        // text expected there, and the button that leaves without saving.
        QTest::newRow("a hero's experience") << "Heroes"
                                             << "Lord Kilburn"
                                             << "HeroTabForm"
                                             << "Text(4)"
                                             << "12500"
                                             << "CancelHeroTabButton";
        QTest::newRow("a castle's garrison") << "Castles"
                                             << "Highmoor"
                                             << "CastleEditForm"
                                             << "SlotAmt(0)"
                                             << "4"
                                             << "CancelButtonT";
        QTest::newRow("a castle's mage guild") << "Castles"
                                               << "Highmoor"
                                               << "CastleEditForm"
                                               << "MageLevelTextBox"
                                               << "3"
                                               << "CancelButtonT";
        // Resources is itself a line directly under the player, with no heading above it, hence
        // the null string.
        QTest::newRow("a player's gold") << QString() << "Resources"
                                         << "HResForm"
                                         << "GoldText"
                                         << "22500"
                                         << "CancelButtonR";
    }
    void theDroppedDemoSaveShowsInEachEditor() {
        QFETCH(QString, heading);
        QFETCH(QString, line);
        QFETCH(QString, editor);
        QFETCH(QString, box);
        QFETCH(QString, shown);
        QFETCH(QString, cancel);
        const TempSave save(ReadDemoSave(QStringLiteral("DEMO.GM1")), "DEMO.GM1");
        DropUrls(form_.get(), {QUrl::fromLocalFile(QString::fromStdString(save.Path()))});
        OpenEditorFor(*Outline(), 1, heading, line);

        // Declared outside the macro, which evaluates its expression again at each poll. The
        // assignment inside leaves the window that was finally found here for the lines below.
        QWidget* window = nullptr;
        QTRY_VERIFY((window = TopLevelNamed(editor)) != nullptr && window->isVisible());
        // The text is compared as the box shows it, so the number's formatting is tested along
        // with its value.
        QCOMPARE(qobject_cast<QLineEdit*>(ControlOf(window, box))->text(), shown);
        SaveScreenshot(window, QStringLiteral("demo-") + editor);
        QTest::mouseClick(Child<QWidget>(window, cancel), Qt::LeftButton);
        // The main window has to be back before the file is read, so that the editor has finished
        // closing.
        QTRY_VERIFY(form_->isVisible());
        // Compared with a fresh read of the demo: opening, looking and cancelling must leave the
        // file byte for byte as it was.
        QCOMPARE(save.Read(), ReadDemoSave(QStringLiteral("DEMO.GM1")));
    }

    // The same path dropped and chosen in File > Open ends in the same window, whether it opens
    // or fails; a drop onto a control of the window reaches the window as well.
    void aDropEndsWhereFileOpenEnds_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("onto");
        // An empty third column means the window itself is the target; otherwise it names the
        // control to drop on.
        QTest::newRow("regular save") << "SAVE1.GM1" << true << QString();
        QTest::newRow("campaign save, onto the outline") << "SAVE2.GMC" << true << "Outline1";
        QTest::newRow("regular save, onto a hint box") << "SAVE4.GM1" << true << "HelpText1";
        QTest::newRow("a name without a dot") << "SAVE3" << true << QString();
        QTest::newRow("a file that is gone") << "GONE.GM1" << false << QString();
    }
    void aDropEndsWhereFileOpenEnds() {
        QFETCH(QString, fileName);
        QFETCH(bool, exists);
        QFETCH(QString, onto);
        // A save is open first, so that a failure shows what it closes.
        const TempSave before(OnePlayerSave(FileKind::Regular, "Before"), "BEFORE.GM1");
        // Each row gets the same bytes whatever its name, so the rows differ only in name, target
        // and existence.
        const TempSave save(OnePlayerSave(FileKind::Campaign, "Dropped"), fileName.toStdString());
        QString path = QString::fromStdString(save.Path());
        if (!exists) {
            // Made and then removed, so the path lies in a real folder and only the file is
            // missing.
            QVERIFY(QFile::remove(path));
        }

        OpenThroughMenu(*form_, QString::fromStdString(before.Path()));
        QStringList menuMessages;
        QStringList menuCaptions;
        {
            // The block ends this catcher before the second round begins, so each way of opening
            // is counted by a catcher of its own. What it caught is copied out first.
            const MessageCatcher messages;
            OpenThroughMenu(*form_, path);
            QTRY_COMPARE(messages.Messages().size(), exists ? 0 : 1);
            menuMessages = messages.Messages();
            menuCaptions = messages.Captions();
        }
        // The menu's result becomes the expected value. The drop is never measured against texts
        // of its own.
        const Shown afterMenu = WhatIsShown();

        // Opened again so that the drop starts from the same state as the menu did, also after a
        // failure that closed the file.
        OpenThroughMenu(*form_, QString::fromStdString(before.Path()));
        MessageCatcher dropMessages;
        QWidget* target = onto.isEmpty() ? form_.get() : Child<QWidget>(form_.get(), onto);
        if (auto* area = qobject_cast<QAbstractScrollArea*>(target)) {
            target = area->viewport();  // what a scroll area shows, and where a drop lands
        }
        DropUrls(target, {QUrl::fromLocalFile(path)});
        QTRY_COMPARE(dropMessages.Messages().size(), exists ? 0 : 1);

        // Covers the outline, the hints, the panel and the open path at once; messages and
        // captions follow, as Shown does not hold them.
        QCOMPARE(WhatIsShown(), afterMenu);
        QCOMPARE(dropMessages.Messages(), menuMessages);
        QCOMPARE(dropMessages.Captions(), menuCaptions);
        // For the missing file this means nothing is open at all: the failed opening has closed
        // the earlier save.
        QCOMPARE(state_->Game.IsOpen(), exists);
        // Fixed expectations, so that the test cannot pass just because both ways went wrong in
        // the same manner.
        if (exists) {
            QCOMPARE(afterMenu.Outline.constFirst(), QStringLiteral("1:Player  1 - Dropped"));
        } else {
            QCOMPARE(afterMenu.Panel4, QStringLiteral("Current File: None"));
        }
    }

    // Anything but one local file is refused with a message, and the open save stays as it was.
    void aDropOfAnythingElseIsRefusedAndChangesNothing_data() {
        // Only a word is stored, and the test builds the data from it, as a QMimeData object
        // cannot be copied into a row.
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("message");
        QTest::newRow("two save files") << "two files"
                                        << "Drop one saved game at a time.";
        QTest::newRow("a folder") << "folder"
                                  << "Drop a saved game, not a folder.";
        QTest::newRow("a web address") << "web"
                                       << "Only a saved game file on this computer can be dropped here.";
        QTest::newRow("plain text") << "text"
                                    << "Only a saved game file on this computer can be dropped here.";
    }
    void aDropOfAnythingElseIsRefusedAndChangesNothing() {
        QFETCH(QString, what);
        QFETCH(QString, message);
        // The players' names differ, so an outline that changed to the other save would show it.
        const TempSave open(OnePlayerSave(FileKind::Regular, "Kept"), "KEPT.GM1");
        const TempSave other(OnePlayerSave(FileKind::Regular, "Other"), "OTHER.GM1");
        OpenThroughMenu(*form_, QString::fromStdString(open.Path()));
        // An outline that was rebuilt would lose this expanded line even if its texts came out the
        // same.
        ExpandLine(*Outline(), Outline()->topLevelItem(0));
        const Shown before = WhatIsShown();
        // Neither the number of tags nor the expanded line is part of Shown, so both are checked
        // separately at the end.
        const std::size_t tagsBefore = form_->Tags().size();

        QMimeData data;
        const QString otherPath = QString::fromStdString(other.Path());
        if (what == QStringLiteral("two files")) {
            // Both are readable saves, so it is their number that is refused. Opening just the
            // first would put "Other" in the outline.
            data.setUrls({QUrl::fromLocalFile(otherPath), QUrl::fromLocalFile(QString::fromStdString(open.Path()))});
        } else if (what == QStringLiteral("folder")) {
            // The folder that holds a real save, so a drop that searched inside it would find
            // something to open.
            data.setUrls({QUrl::fromLocalFile(QFileInfo(otherPath).absolutePath())});
        } else if (what == QStringLiteral("web")) {
            // The address ends in a save's name, so the refusal has to rest on its not being a
            // local file.
            data.setUrls({QUrl(QStringLiteral("https://example.org/SAVE1.GM1"))});
        } else {
            // The text is the path of an existing save but is not offered as a file address, so it
            // is refused like other text.
            data.setText(otherPath);
        }
        MessageCatcher messages;
        // Drop requires both events to be accepted, so data that is refused still counts as a
        // handled drop; the message alone tells the user.
        Drop(form_.get(), data);

        // Waits for the message, then demands exactly this one: a second message would fail as
        // well.
        QTRY_COMPARE(messages.Messages(), QStringList{message});
        QCOMPARE(messages.Captions(), QStringList{QStringLiteral("Oskelin")});
        QVERIFY(messages.AllPlain());
        QCOMPARE(WhatIsShown(), before);
        QCOMPARE(form_->Tags().size(), tagsBefore);
        QVERIFY(Outline()->topLevelItem(0)->isExpanded());
        // The bytes are built again from the same arguments, which shows that the dropped save was
        // not written to.
        QCOMPARE(other.Read(), OnePlayerSave(FileKind::Regular, "Other"));
    }
};

}  // namespace oskelin::testing

// Supplies main with a QApplication, which the windows and the sent events need. The moc file is
// included after the class because Q_OBJECT stands in a .cpp.
QTEST_MAIN(oskelin::testing::DropOpenTest)
#include "drop_open_test.moc"
