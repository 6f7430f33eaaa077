// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocabulary/name_table.h"

namespace oskelin {

// The 66 creatures by code, 0 to 65; troop slots store these codes.
class CreatureTable : public NameTable {
public:
    static constexpr int kSize = 66;
    CreatureTable();
};

}  // namespace oskelin
