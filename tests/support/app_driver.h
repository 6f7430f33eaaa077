// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace oskelin {
class MainForm;
}

namespace oskelin::testing {

// Drives the main window as a user: File, Open, and the dialog answered with the given path (an
// empty path cancels it) through the dialog's seam. Returns the dialog's title and filters as
// the user would see them.
struct DialogSeen {
    QString Title;
    QStringList Filters;
};
DialogSeen OpenThroughMenu(MainForm& form, const QString& path);
// The same through the real dialog: the path is typed into its file name box.
DialogSeen OpenThroughRealDialog(MainForm& form, const QString& path);

// The window shown on its own (the main window, an editor, a message box) with that object
// name, or nullptr; and whether it is on screen.
QWidget* TopLevel(const QString& name);
bool Visible(const QString& name);

// The outline's lines in the order of adding (depth first), as "level:text".
QStringList OutlineLines(const QTreeWidget& outline);
// The line with the given index (order of adding), or nullptr.
QTreeWidgetItem* OutlineLine(const QTreeWidget& outline, int index);
// Clicks a line and opens it with the "+" key, as a user does.
void ExpandLine(QTreeWidget& outline, QTreeWidgetItem* line);
// Double-clicks a line with the mouse; the line's parents must be expanded.
void DoubleClickLine(QTreeWidget& outline, QTreeWidgetItem* line);
// Expands the player line, the heading and double-clicks the line whose text starts with `text`
// below that heading ("Resources" lies directly under the player).
void OpenEditorFor(QTreeWidget& outline, int player, const QString& heading, const QString& text);

// The control of an editor window with that name. A window with tabs makes a page's controls
// when the page first comes to the front: a control not made yet is looked for by clicking each
// tab in turn, as a user would, and then the tab that was in front.
QWidget* ControlOf(QWidget* editor, const QString& name);
// Types into a box of an editor window as a user does, first bringing its tab to the front.
void TypeAsUser(QWidget* editor, const QString& name, const QString& text);

}  // namespace oskelin::testing
