// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace oskelin {

// The shape the tool windows share: a modal window over the main window, 9300 twips wide, on the
// window's grey; a summary along its top where it has one, a labelled list below it and a row of
// buttons along the bottom edge, Close last. A tool window is a class on this one; the main
// window's menus open it.
class ReportWindow : public QDialog {
    Q_OBJECT
protected:
    // `caption` is the window's caption, the version added where it holds "%1"; the buttons stand
    // at `buttonTopTwips`.
    ReportWindow(QWidget* mainWindow, const QString& name, const QString& caption, int heightTwips, int buttonTopTwips);

    // The summary label at the top, left and top aligned.
    QLabel* AddSummary(const QString& name);
    // The list with its label above it, which names it (with its access key) also for assistive
    // technology: a list takes no name from its label. `accessibleName` is the label's text
    // without the ampersand and the colon.
    QListWidget* AddList(const QString& name, const QString& labelText, const QString& accessibleName,
                         int labelTopTwips, int heightTwips);
    // The same for a tree of three columns shaped like the outline, the first two as wide as given.
    QTreeWidget* AddTree(const QString& name, const QString& labelText, const QString& accessibleName,
                         int firstWidthTwips, int secondWidthTwips);
    // The same with its label at `labelTopTwips` and the tree `heightTwips` high.
    QTreeWidget* AddTree(const QString& name, const QString& labelText, const QString& accessibleName,
                         int firstWidthTwips, int secondWidthTwips, int labelTopTwips, int heightTwips);
    // A button of the bottom row; `left` in twips.
    QPushButton* AddButton(const QString& name, const QString& text, int leftTwips);
    // The Close button at the right end of the bottom row, captioned `text`: the default button
    // when it is the only one, and the last in the tab order after `before`.
    QPushButton* AddClose(const QString& name, const QString& text, QWidget* before, bool onlyButton);

    // Shows the window in front, the keyboard in `focus`.
    void ShowInFront(QWidget* focus);

    // A player's or a record's line of a tree: its text across the columns. Assistive technology
    // reads every cell of a row, so the cells the text spans give its text as well.
    static QTreeWidgetItem* Heading(QTreeWidgetItem* parent, const QString& text);

    // Places the list (or any box a label names) below its label and gives it the label's name.
    void Label(QWidget* list, const QString& labelText, const QString& accessibleName, int labelTopTwips,
               int heightTwips);

private:
    int buttonTop_;  // twips
};

}  // namespace oskelin
