// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>

class QFont;
class QLabel;
class QWidget;

namespace oskelin {

// The pure blue (0000FF) of the windows' titles, headings and hint texts.
QColor HeadingBlue();

// A title or heading label: the text in blue, in the given font, named for tests and tools.
QLabel* MakeBlueLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font);

}  // namespace oskelin
