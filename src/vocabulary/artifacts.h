// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocabulary/name_table.h"

namespace oskelin {

// The 82 artifacts by code, 0 to 81, each with a note of its effect; 255 marks an empty
// slot and is no entry. Writing an artifact into a hero's slot raises the hero's attributes by
// the table of raises kept with the hero record (format/hero_record.cpp), by these codes.
class ArtifactTable : public NameTable {
public:
    static constexpr int kSize = 82;
    ArtifactTable();
};

}  // namespace oskelin
