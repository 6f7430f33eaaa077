// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/resources/resource_refusals.h"

#include <QCoreApplication>

#include "editing/field_names.h"

namespace oskelin {

QString ResourceRefusalMessage(const Refusal& refusal) {
    const QString name = FieldNameInMessages(*refusal.Field);
    if (refusal.What == Refusal::Rule::NotANumber) {
        return QCoreApplication::translate("EditorMessages", "%1 Value Is Not a Number").arg(name);
    }
    return QCoreApplication::translate("EditorMessages", "%1 Value Out of Range (0 - %2)")
        .arg(name, QString::number(refusal.High));
}

}  // namespace oskelin
