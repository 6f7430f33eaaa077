// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>

#include "format/file_access.h"

namespace oskelin {

// A field of a record layout with the name the program shows it under, so that what an Update
// changed can be told field by field. A field kept once per slot or per code spans all of them.
struct LayoutField {
    std::string_view Name;
    FileOffset Offset = 0;  // relative to the record start
    FileOffset Length = 0;  // bytes
};

// The name of the field that starts at the offset; empty when none does.
constexpr std::string_view FieldName(std::span<const LayoutField> fields, FileOffset offset) {
    for (const LayoutField& field : fields) {
        if (field.Offset == offset) {
            return field.Name;
        }
    }
    return {};
}

}  // namespace oskelin
