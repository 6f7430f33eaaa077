// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/app_driver.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTreeWidget>
#include <stdexcept>

#include "app/main_window.h"
#include "support/gui_driver.h"
#include "ui/file_dialog.h"
#include "ui/tab_control.h"

namespace oskelin::testing {

// Plays the user's part in GUI tests: it triggers the Open menu action, answers the file dialog,
// clicks through the outline and types into editor boxes. OpenEditorFor is built from ExpandLine
// and DoubleClickLine, and TypeAsUser gets its box from ControlOf. OutlineLines and OutlineLine
// share one walk of the tree, so a position in the list of the first is a valid index for the
// second. Lookups here return nullptr when nothing matches, while the steps that cannot go on
// without a result throw.
QWidget* TopLevel(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name) {
            return w;
        }
    }
    return nullptr;
}

// False both for a window that does not exist and for one that is hidden; use TopLevel to tell
// them apart.
bool Visible(const QString& name) {
    const QWidget* w = TopLevel(name);
    return w != nullptr && w->isVisible();
}

namespace {

// Adds the item before its children, which gives the depth-first order. It walks the items and not
// the view, so collapsed lines are included.
void Collect(QTreeWidgetItem* item, int level, QList<QTreeWidgetItem*>& out) {
    out.append(item);
    for (int i = 0; i < item->childCount(); ++i) {
        Collect(item->child(i), level + 1, out);
    }
}

QList<QTreeWidgetItem*> AllLines(const QTreeWidget& outline) {
    QList<QTreeWidgetItem*> lines;
    for (int i = 0; i < outline.topLevelItemCount(); ++i) {
        Collect(outline.topLevelItem(i), 1, lines);
    }
    return lines;
}

// Counts the parents up to the root, so a player line is level 1 and a line directly below it
// level 2.
int Level(const QTreeWidgetItem* item) {
    int level = 1;
    for (const QTreeWidgetItem* p = item->parent(); p != nullptr; p = p->parent()) {
        ++level;
    }
    return level;
}

}  // namespace

// The seam must exist and hold its answer before the action is triggered, because the result is
// checked as soon as trigger() returns. A dialog shown twice is refused like one not shown at all.
DialogSeen OpenThroughMenu(MainForm& form, const QString& path) {
    FileDialogSeam dialog;
    dialog.SetNextFileName(path);
    Child<QAction>(&form, QStringLiteral("MenuFileOpen"))->trigger();
    if (dialog.Shown().size() != 1) {
        throw std::runtime_error("the open dialog did not show");
    }
    return {dialog.Shown().front().Title, dialog.Shown().front().Filters};
}

DialogSeen OpenThroughRealDialog(MainForm& form, const QString& path) {
    FileDialogAnswer answer(path);
    auto* open = Child<QAction>(&form, QStringLiteral("MenuFileOpen"));
    open->trigger();
    if (!answer.Answered()) {
        throw std::runtime_error("the open dialog did not show");
    }
    return {answer.Title(), answer.Filters()};
}

QStringList OutlineLines(const QTreeWidget& outline) {
    QStringList lines;
    for (const QTreeWidgetItem* item : AllLines(outline)) {
        // The text is filled in last, so a "%1" inside it would not be taken for a placeholder.
        lines.append(QStringLiteral("%1:%2").arg(Level(item)).arg(item->text(0)));
    }
    return lines;
}

QTreeWidgetItem* OutlineLine(const QTreeWidget& outline, int index) {
    const QList<QTreeWidgetItem*> lines = AllLines(outline);
    return index >= 0 && index < lines.size() ? lines[index] : nullptr;
}

// Scrolling comes first because the line's rectangle is in viewport coordinates and is usable only
// while the line is in view. The click makes the line current, and the key then acts on it.
void ExpandLine(QTreeWidget& outline, QTreeWidgetItem* line) {
    outline.scrollToItem(line);
    QTest::mouseClick(outline.viewport(), Qt::LeftButton, {}, outline.visualItemRect(line).center());
    QTest::keyClick(&outline, Qt::Key_Plus);
}

void DoubleClickLine(QTreeWidget& outline, QTreeWidgetItem* line) {
    outline.scrollToItem(line);
    const QPoint at = outline.visualItemRect(line).center();
    QTest::mouseClick(outline.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(outline.viewport(), Qt::LeftButton, {}, at);
}

// Players count from 1, so player 1 is top-level item 0. The heading must match in full, but the
// line only by its beginning, and the first such line is opened.
void OpenEditorFor(QTreeWidget& outline, int player, const QString& heading, const QString& text) {
    QTreeWidgetItem* playerLine = outline.topLevelItem(player - 1);
    ExpandLine(outline, playerLine);
    QTreeWidgetItem* parent = playerLine;
    if (!heading.isEmpty()) {
        for (int i = 0; i < playerLine->childCount(); ++i) {
            if (playerLine->child(i)->text(0) == heading) {
                parent = playerLine->child(i);
            }
        }
        ExpandLine(outline, parent);
    }
    for (int i = 0; i < parent->childCount(); ++i) {
        if (parent->child(i)->text(0).startsWith(text)) {
            DoubleClickLine(outline, parent->child(i));
            return;
        }
    }
    throw std::runtime_error("no outline line " + text.toStdString());
}

QWidget* ControlOf(QWidget* editor, const QString& name) {
    // A control that already exists is returned without touching the tabs, so its page may still
    // be behind another.
    if (auto* found = editor->findChild<QWidget*>(name); found != nullptr) {
        return found;
    }
    if (auto* tabs = editor->findChild<TabControl*>(); tabs != nullptr) {
        ClickEveryTab(*tabs);
    }
    return Child<QWidget>(editor, name);
}

void TypeAsUser(QWidget* editor, const QString& name, const QString& text) {
    auto* box = qobject_cast<QLineEdit*>(ControlOf(editor, name));
    if (box == nullptr) {
        throw std::runtime_error(name.toStdString() + " is not a text box");
    }
    // Finds the page that holds the box and clicks its tab only if it is not in front. A window
    // without tabs skips this.
    if (auto* tabs = editor->findChild<TabControl*>(); tabs != nullptr) {
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->widget(i)->isAncestorOf(box) && tabs->currentIndex() != i) {
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->TabRect(i).center());
            }
        }
    }
    TypeInto(box, text);
}

}  // namespace oskelin::testing
