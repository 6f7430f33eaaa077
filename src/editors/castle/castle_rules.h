// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "editing/check_result.h"
#include "editors/castle/castle_buildings.h"
#include "editors/castle/castle_garrison.h"
#include "format/castle_record.h"
#include "vocabulary/creatures.h"

// The castle editor's whole check, free of widgets: what the window holds on Update, the values
// Update writes, and the rule that turns the one into the other.
namespace oskelin {

// What the window holds on Update: the garrison rows, the building panel and the selected castle
// type option (nothing when none is selected).
struct CastleInputs {
    GarrisonRows Garrison;
    BuildingView Buildings;
    std::optional<int> TypeCode;
};

// The values Update writes, in the castle record's order: type (only when an option is
// selected), garrison, buildings.
struct CastleValues {
    std::optional<std::uint8_t> TypeCode;
    Garrison Slots{};
    CastleBuildings Buildings;
};

// The garrison first, then the building panel; the first failure's message, or the values. A mage
// level that does not fit names the level box as the control to correct.
CheckResult<CastleValues> CheckCastle(const CastleInputs& inputs, const CastleBuildings& read,
                                      const CreatureTable& creatures,
                                      const std::function<std::uint8_t(int row)>& storedCode);

}  // namespace oskelin
