// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/report_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include "ui/twips.h"
#include "ui/version.h"

namespace oskelin {

namespace {

// These lengths are in twips, 1440 to the inch, and are converted before Qt gets them.
constexpr int kWidth = 9300;
constexpr int kMargin = 120;
constexpr int kInnerWidth = kWidth - 2 * kMargin;
constexpr int kLabelHeight = 312;
constexpr int kButtonWidth = 1575;
constexpr int kButtonHeight = 495;
// 7605 + 1575 = 9180, which is kWidth less kMargin: Close ends at the right margin. A new width or
// button width needs a new value here.
constexpr int kCloseLeft = 7605;
// Leaves 48 twips between the label's bottom, at 312, and the list.
constexpr int kListBelowLabel = 360;  // from the label's top to the list's
// The tree below the summary.
constexpr int kTreeLabelTop = 660;
// The tree starts at 660 + 360 = 1020 and ends at 5280, so the row of buttons must stand below
// that.
constexpr int kTreeHeight = 4260;

}  // namespace

ReportWindow::ReportWindow(QWidget* mainWindow, const QString& name, const QString& caption, int heightTwips,
                           int buttonTopTwips)
    : QDialog(mainWindow), buttonTop_(buttonTopTwips) {
    setObjectName(name);
    setWindowTitle(caption.arg(QLatin1String(kVersionText)));
    // CustomizeWindowHint turns off the default title bar hints, so only those named here, the
    // title and the close button, are asked for.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(TwipsToPixels(kWidth), TwipsToPixels(heightTwips));
    UseGreyBackground(this);
    // Child widgets inherit this font; Label gives the list a font of its own.
    setFont(SansSerif(7.8, true));
}

QLabel* ReportWindow::AddSummary(const QString& name) {
    auto* summary = new QLabel(this);
    summary->setObjectName(name);
    // Ends at 120 + 480 = 600, above a tree's label at kTreeLabelTop.
    PlaceTwips(summary, kMargin, kMargin, kInnerWidth, 480);
    summary->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return summary;
}

void ReportWindow::Label(QWidget* list, const QString& labelText, const QString& accessibleName, int labelTopTwips,
                         int heightTwips) {
    auto* label = new QLabel(labelText, this);
    // Each label gets this same object name, so in a window with several lists the name alone does
    // not tell them apart.
    label->setObjectName(QStringLiteral("Label1"));
    PlaceTwips(label, kMargin, labelTopTwips, kInnerWidth, kLabelHeight);
    list->setFont(SansSerif(7.8, false));
    PlaceTwips(list, kMargin, labelTopTwips + kListBelowLabel, kInnerWidth, heightTwips);
    // The buddy takes the focus when the label's access key is pressed.
    label->setBuddy(list);
    list->setAccessibleName(accessibleName);
}

QListWidget* ReportWindow::AddList(const QString& name, const QString& labelText, const QString& accessibleName,
                                   int labelTopTwips, int heightTwips) {
    auto* list = new QListWidget(this);
    list->setObjectName(name);
    Label(list, labelText, accessibleName, labelTopTwips, heightTwips);
    return list;
}

QTreeWidget* ReportWindow::AddTree(const QString& name, const QString& labelText, const QString& accessibleName,
                                   int firstWidthTwips, int secondWidthTwips) {
    return AddTree(name, labelText, accessibleName, firstWidthTwips, secondWidthTwips, kTreeLabelTop, kTreeHeight);
}

QTreeWidget* ReportWindow::AddTree(const QString& name, const QString& labelText, const QString& accessibleName,
                                   int firstWidthTwips, int secondWidthTwips, int labelTopTwips, int heightTwips) {
    auto* tree = new QTreeWidget(this);
    tree->setObjectName(name);
    // Heading fills the cells up to this count; change both together.
    tree->setColumnCount(3);
    // Lets Qt measure one row for all, which holds only while the rows are equally high.
    tree->setUniformRowHeights(true);
    tree->header()->setStretchLastSection(true);
    Label(tree, labelText, accessibleName, labelTopTwips, heightTwips);
    tree->setColumnWidth(0, TwipsToPixels(firstWidthTwips));
    tree->setColumnWidth(1, TwipsToPixels(secondWidthTwips));
    return tree;
}

QPushButton* ReportWindow::AddButton(const QString& name, const QString& text, int leftTwips) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    PlaceTwips(button, leftTwips, buttonTop_, kButtonWidth, kButtonHeight);
    return button;
}

QPushButton* ReportWindow::AddClose(const QString& name, const QString& text, QWidget* before, bool onlyButton) {
    QPushButton* close = AddButton(name, text, kCloseLeft);
    if (onlyButton) {
        // As the only button, Close also answers Enter and ends the dialog as accepted; beside
        // others it rejects, as Escape does.
        close->setDefault(true);
        connect(close, &QPushButton::clicked, this, &QDialog::accept);
    } else {
        connect(close, &QPushButton::clicked, this, &QDialog::reject);
    }
    // The widget in `before` must already exist in this window.
    setTabOrder(before, close);
    return close;
}

void ReportWindow::ShowInFront(QWidget* focus) {
    // A window already open is only brought to the front and given the focus.
    if (!isVisible()) {
        show();
    }
    raise();
    activateWindow();
    focus->setFocus();
}

QTreeWidgetItem* ReportWindow::Heading(QTreeWidgetItem* parent, const QString& text) {
    auto* heading = new QTreeWidgetItem(parent, {text});
    // Qt ignores this for an item outside a tree, so the parent must already belong to one.
    heading->setFirstColumnSpanned(true);
    for (int column = 1; column < 3; ++column) {
        heading->setData(column, Qt::AccessibleTextRole, text);
    }
    return heading;
}

}  // namespace oskelin
