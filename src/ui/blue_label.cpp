// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/blue_label.h"

#include <QLabel>

namespace oskelin {

// Supplies one shared blue and builds labels that carry it in their palette.
QColor HeadingBlue() { return {0, 0, 0xFF}; }

QLabel* MakeBlueLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    // Changing a copy of the label's own palette leaves its other colours as they were.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, HeadingBlue());
    label->setPalette(palette);
    return label;
}

}  // namespace oskelin
