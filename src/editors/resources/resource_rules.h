// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "editing/check_result.h"
#include "format/kingdom_resources.h"

namespace oskelin {

// The seven resources in the editor's order, which is also the order of checking and writing.
enum class Resource { Lumber, Mercury, Ore, Sulfur, Crystal, Gems, Gold };
inline constexpr std::size_t kResourceCount = std::size(kResourceFields);

using ResourceTexts = std::array<QString, kResourceCount>;

// The upper limit a box may hold on Update, and the text its "Max" button and up arrow reach.
double ResourceLimit(Resource resource);

// Checks the boxes in order; the first box that holds no number or lies outside 0 to its limit
// (compared before rounding) gives its message. When all seven pass, the values to write, each
// box rounded half to even.
CheckResult<KingdomResources> CheckResources(const ResourceTexts& texts);

// What the boxes show for the values read.
ResourceTexts TextsFromResources(const KingdomResources& values);

}  // namespace oskelin
