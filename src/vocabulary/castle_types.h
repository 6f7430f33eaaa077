// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vocabulary/name_table.h"

namespace oskelin {

// The six names by code, 0 to 5, that serve both as castle types (castle record +4) and as
// hero classes (hero record +13).
class CastleTypeTable : public NameTable {
public:
    static constexpr int kSize = 6;
    CastleTypeTable();
};

}  // namespace oskelin
