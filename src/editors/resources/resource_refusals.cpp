// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/resources/resource_refusals.h"

#include "records/refusal_text.h"

namespace oskelin {

QString ResourceRefusalMessage(const Refusal& refusal) {
    // The resources' words need no table: no refusal of the resources names a skill.
    static const Vocabulary tables;
    return QString::fromStdString(RefusalMessage(refusal, RefusingEditor::Resources, tables));
}

}  // namespace oskelin
