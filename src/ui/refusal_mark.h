// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace oskelin {

// A box whose text an Update would refuse shows it while the user types: its ground turns a light
// red, and its tool tip and the description assistive technology reads give the message the Update
// would show. Clearing the mark gives the box back its own tip and description.
void SetRefusalMark(QWidget* box, const QString& message);
void ClearRefusalMark(QWidget* box);

// The message a box is marked with, or an empty text when it is not marked.
QString RefusalMarkOf(const QWidget* box);

}  // namespace oskelin
