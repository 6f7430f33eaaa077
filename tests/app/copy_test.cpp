// SPDX-License-Identifier: GPL-3.0-or-later
// Edit > Copy through the real window: what the clipboard holds for a record's line, a player's
// line, a heading and no line at all, read back as a spreadsheet would read it, from the
// tab-separated values and from the HTML tables; the two hold the same tables.

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <memory>

#include "app/main_window.h"
#include "format/castle_record.h"
#include "format/hero_record.h"
#include "records/recipe.h"
#include "support/app_driver.h"
#include "support/gui_driver.h"
#include "support/main_window_harness.h"

namespace oskelin::testing {

namespace {

// A table as it pastes: its caption (none from tab-separated values), then its rows, the header
// first.
struct PastedTable {
    QString Caption;
    QList<QStringList> Rows;
};

QList<PastedTable> ReadTabSeparated(const QByteArray& bytes) {
    QList<PastedTable> tables;
    for (const QString& block : QString::fromUtf8(bytes).split(QStringLiteral("\n\n"))) {
        PastedTable& table = tables.emplaceBack();
        for (const QString& line : block.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            table.Rows.append(line.split(QLatin1Char('\t')));
        }
    }
    return tables;
}

// The tables of an HTML page read as XML (the page must be well-formed for this to succeed), as a
// spreadsheet pastes its one table: a row of one heading cell starts a kind of record under that
// caption, an empty row parts two kinds.
QList<PastedTable> ReadHtmlTables(const QString& html, QString* error) {
    QList<QStringList> rows;
    QList<bool> headings;
    QXmlStreamReader xml(html);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const QStringView name = xml.name();
        if (name == QLatin1String("table") && !rows.isEmpty()) {
            *error = QStringLiteral("more than one table");
        } else if (name == QLatin1String("tr")) {
            rows.emplaceBack();
            headings.append(true);
        } else if (name == QLatin1String("td") || name == QLatin1String("th")) {
            headings.last() = headings.last() && name == QLatin1String("th");
            rows.last().append(xml.readElementText());
        }
    }
    if (xml.hasError()) {
        *error = xml.errorString();
    }
    QList<PastedTable> tables;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        if (rows[r].size() == 1 && headings[r]) {
            tables.emplaceBack().Caption = rows[r].front();
        } else if (rows[r] != QStringList{QString()} && !tables.isEmpty()) {
            tables.last().Rows.append(rows[r]);
        }
    }
    return tables;
}

// Each table's header and the player and id cells of its rows, as "player/id"; the resources,
// which have no id, as "player/name".
QStringList Summary(const QList<PastedTable>& tables) {
    QStringList summary;
    for (const PastedTable& table : tables) {
        summary.append(table.Rows.value(0).mid(0, 3).join(QLatin1Char(',')));
        for (qsizetype r = 1; r < table.Rows.size(); ++r) {
            summary.append(table.Rows[r].value(0) + QLatin1Char('/') + table.Rows[r].value(1));
        }
    }
    return summary;
}

// A castle's name holds at most 12 bytes.
constexpr const char* kCastleName = "A,\"B\"&<C>";

const QString kHeroes = QStringLiteral("player,id,name");
const QString kCastles = QStringLiteral("player,id,name");
const QString kResources = QStringLiteral("player,name,lumber");

}  // namespace

class CopyTest : public MainWindowHarness {
    Q_OBJECT

private slots:
    void init() {
        ShowMainWindow();
        // Player 1 with heroes 0 and 5 and castle 0, whose name holds a comma, quotes, an
        // ampersand and angle brackets; player 2 with hero 12; castle 1 without an owner.
        SaveBuilder save(FileKind::Regular);
        save.Player("Ann", {0, 5}).Player("Bob", {12});
        save.Castle(kCastleName, 0, 0).Castle("Lone", 255, 2);
        save_ = std::make_unique<TempSave>(save.Bytes(), "COPY.GM1");
        QVERIFY(!CopyItem()->isEnabled());
        OpenThroughMenu(*form_, QString::fromStdString(save_->Path()));
        QVERIFY(CopyItem()->isEnabled());
        QGuiApplication::clipboard()->clear();
    }
    void cleanup() { CloseMainWindow(); }

    void copiesTheRecordsOfTheSelectedLineAsTheSameTablesInBothForms_data() {
        QTest::addColumn<int>("line");  // by index; -1 for none selected
        QTest::addColumn<QStringList>("tables");
        QTest::addColumn<QStringList>("targets");  // the plain text's recipe lines, by their targets
        // Lines: 0 player 1, 1 "Heroes", 2 and 3 heroes, 4 "Castles", 5 castle 0, 6 "Resources",
        // 7 player 2, ...
        QTest::newRow("a player's line") << 0
                                         << QStringList{kHeroes, "1/0", "1/5", kCastles, "1/0", kResources, "1/Ann"}
                                         << QStringList{"hero 0", "hero 5", "castle 0", "resources of player 1"};
        QTest::newRow("the heroes heading")
            << 1 << QStringList{kHeroes, "1/0", "1/5"} << QStringList{"hero 0", "hero 5"};
        QTest::newRow("a hero's line") << 3 << QStringList{kHeroes, "1/5"} << QStringList{"hero 5"};
        QTest::newRow("a castle's line") << 5 << QStringList{kCastles, "1/0"} << QStringList{"castle 0"};
        QTest::newRow("the resources line")
            << 6 << QStringList{kResources, "1/Ann"} << QStringList{"resources of player 1"};
        // The castle no listed player owns is no line of the outline, and so no target of a recipe.
        QTest::newRow("no line: the whole save")
            << -1 << QStringList{kHeroes, "1/0", "1/5", "2/12", kCastles, "1/0", "/1", kResources, "1/Ann", "2/Bob"}
            << QStringList{"hero 0", "hero 5", "castle 0", "resources of player 1", "hero 12", "resources of player 2"};
    }
    void copiesTheRecordsOfTheSelectedLineAsTheSameTablesInBothForms() {
        QFETCH(int, line);
        QFETCH(QStringList, tables);
        QFETCH(QStringList, targets);
        QTreeWidget* outline = Outline();
        outline->expandAll();
        if (line < 0) {
            outline->clearSelection();
        } else {
            outline->setCurrentItem(OutlineLine(*outline, line));
        }
        CopyItem()->trigger();

        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data != nullptr);
        // The text is a recipe, a line per record, that reads back without an error.
        QStringList lineTargets;
        for (const QString& recipeLine : data->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            lineTargets << recipeLine.section(QLatin1Char(':'), 0, 0);
        }
        QCOMPARE(lineTargets, targets);
        const recipe::ParsedRecipe parsed = recipe::ParseRecipe(data->text().toStdString(), Vocabulary());
        QVERIFY2(!parsed.Error,
                 qPrintable(QString::fromStdString(parsed.Error ? recipe::ErrorText(*parsed.Error) : "")));
        const QList<PastedTable> separated = ReadTabSeparated(data->data(QStringLiteral("text/tab-separated-values")));
        QCOMPARE(Summary(separated), tables);
        QString error;
        const QList<PastedTable> html = ReadHtmlTables(data->html(), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error + QLatin1Char('\n') + data->html()));
        QCOMPARE(html.size(), separated.size());
        for (qsizetype t = 0; t < html.size(); ++t) {
            QCOMPARE(html[t].Rows, separated[t].Rows);
            QVERIFY(!html[t].Caption.isEmpty());
        }
        // Every row has a cell per header key.
        for (const PastedTable& table : separated) {
            for (const QStringList& row : table.Rows) {
                QCOMPARE(row.size(), table.Rows[0].size());
            }
        }
    }

    // The name with a comma, quotes and an ampersand reads back whole from both forms, and Ctrl+C
    // on the outline is Edit > Copy.
    void ctrlCCopiesACastleWhoseNameNeedsEscaping() {
        QTreeWidget* outline = Outline();
        outline->expandAll();
        outline->setCurrentItem(OutlineLine(*outline, 5));
        outline->setFocus();
        QTest::keyClick(outline, Qt::Key_C, Qt::ControlModifier);

        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data != nullptr);
        const QList<PastedTable> separated = ReadTabSeparated(data->data(QStringLiteral("text/tab-separated-values")));
        QCOMPARE(separated.size(), 1);
        const QStringList header = separated[0].Rows.value(0);
        QCOMPARE(header, (QStringList{"player", "id", "name", "type", "garrison", "buildings", "mage_guild_level",
                                      "dwellings"}));
        QCOMPARE(separated[0].Rows.value(1).value(2), QString::fromLatin1(kCastleName));
        QCOMPARE(separated[0].Rows.value(1).value(3), QStringLiteral("Knight"));
        QString error;
        const QList<PastedTable> html = ReadHtmlTables(data->html(), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(html.value(0).Caption, QStringLiteral("Castles"));
        QCOMPARE(html.value(0).Rows, separated[0].Rows);
    }

    void closingTheSaveDisablesCopy() {
        form_->CloseFile();
        QVERIFY(!CopyItem()->isEnabled());
    }

private:
    QAction* CopyItem() const { return form_->findChild<QAction*>(QStringLiteral("MenuEditCopy")); }
};

}  // namespace oskelin::testing

QTEST_MAIN(oskelin::testing::CopyTest)
#include "copy_test.moc"
