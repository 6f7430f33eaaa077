// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <string>

#include "format/record_field.h"

namespace oskelin {

// A field's name as the editors' messages use it, from its record's table (marked there for
// translation under "RecordField"), in the windows' language.
inline QString FieldNameInMessages(const RecordField& field) {
    const std::string name(field.NameInMessages());
    return QCoreApplication::translate("RecordField", name.c_str());
}

}  // namespace oskelin
