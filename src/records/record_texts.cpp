// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/record_texts.h"

namespace oskelin {

std::string FieldText(std::string_view name) { return RecordText("RecordField", name); }

}  // namespace oskelin
