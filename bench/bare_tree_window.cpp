// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the start-up benchmark: a Qt Widgets program that shows a tree control, as it
// comes, and nothing else. The editor's start is measured against this.

#include <QApplication>
#include <QTreeWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QTreeWidget tree;
    tree.setWindowTitle(QStringLiteral("Bare tree window"));
    tree.resize(620, 400);
    tree.show();
    return QApplication::exec();
}
