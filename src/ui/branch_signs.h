// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

class QTreeView;

namespace oskelin {

// Draws the branches of a tree as an outline control shows them: a boxed plus sign beside a
// line whose sub-lines are hidden, a boxed minus sign beside one whose sub-lines show, and no
// arrows. Everything else is drawn by the style underneath.
class BranchSignStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

// Gives a tree boxed plus and minus signs at its branches. The tree owns the style.
void UsePlusMinusSigns(QTreeView* tree);

}  // namespace oskelin
