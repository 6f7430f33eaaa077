// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/branch_signs.h"

#include <QPainter>
#include <QStyleOption>
#include <QTreeView>

namespace oskelin {

void BranchSignStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const {
    if (element != PE_IndicatorBranch) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    if (!(option->state & State_Children)) {
        return;  // a line without sub-lines has no sign
    }
    // An odd size keeps the strokes of the sign in the middle of the box; it grows with the type.
    const int size = std::max(9, (option->fontMetrics.height() / 2) | 1);
    const QRect box(option->rect.center().x() - size / 2, option->rect.center().y() - size / 2, size, size);
    const int middleX = box.left() + size / 2;
    const int middleY = box.top() + size / 2;
    const int inset = std::max(2, size / 4);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillRect(box, option->palette.color(QPalette::Base));
    painter->setPen(option->palette.color(QPalette::Mid));
    painter->drawRect(box.adjusted(0, 0, -1, -1));
    painter->setPen(option->palette.color(QPalette::Text));
    painter->drawLine(box.left() + inset, middleY, box.right() - inset, middleY);
    if (!(option->state & State_Open)) {
        painter->drawLine(middleX, box.top() + inset, middleX, box.bottom() - inset);
    }
    painter->restore();
}

void UsePlusMinusSigns(QTreeView* tree) {
    auto* style = new BranchSignStyle;
    style->setParent(tree);
    tree->setStyle(style);
}

}  // namespace oskelin
