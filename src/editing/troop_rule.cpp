// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/troop_rule.h"

#include <QCoreApplication>

#include "records/slot_choice.h"

namespace oskelin {

QString EmptySlotText() {
    //: What a box shows for an empty creature, artifact or skill slot
    return QCoreApplication::translate("ShownValues", "None");
}

bool IsEmptySlotText(const QString& text) { return IsNoneText(text.toStdString()); }

}  // namespace oskelin
