// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/castle/castle_rules.h"

namespace oskelin {

// Runs the garrison check, then the building check, and packs both results with the type code into
// one set of values. The first failure returns at once, so a bad garrison row hides a bad mage
// level until the row is corrected.
CheckResult<CastleValues> CheckCastle(const CastleInputs& inputs, const CastleBuildings& read,
                                      const CreatureTable& creatures,
                                      const std::function<std::uint8_t(int row)>& storedCode) {
    CheckResult<Garrison> garrison = CheckGarrison(inputs.Garrison, creatures, storedCode);
    if (!garrison) {
        return CheckResult<CastleValues>::Failure(garrison.Message);
    }
    CollectedBuildings buildings = CollectCastleBuildings(inputs.Buildings, read);
    if (!buildings.Failure.isEmpty()) {
        return CheckResult<CastleValues>::Failure(buildings.Failure, kMageLevelBox);
    }
    CastleValues values{std::nullopt, *garrison.Passed, buildings.Buildings};
    // With no option selected the type stays empty, and the editor then skips writing it.
    if (inputs.TypeCode) {
        values.TypeCode = static_cast<std::uint8_t>(*inputs.TypeCode);
    }
    return CheckResult<CastleValues>::Success(values);
}

}  // namespace oskelin
