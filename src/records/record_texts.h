// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "format/text_marks.h"

// The records code's texts take their words through the translator of format/text_marks.h.
namespace oskelin {

// A field's name from its record's table (marked there under "RecordField"), as the windows
// show it.
std::string FieldText(std::string_view name);

}  // namespace oskelin
