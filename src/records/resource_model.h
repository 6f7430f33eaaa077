// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

#include "format/kingdom_resources.h"
#include "records/refusal.h"

// The resource editor's rules, free of widgets: what its seven boxes show for a player's resources
// and what an Update writes of what they hold.
namespace oskelin {

// The boxes follow kResourceFields: their order is the order of checking and writing.
inline constexpr std::size_t kResourceCount = std::size(kResourceFields);
using ResourceForm = std::array<std::string, kResourceCount>;

// The upper limit box `box` may hold on Update, and what its "Max" button and up arrow reach.
double ResourceLimit(std::size_t box);

// What the boxes show for the values read.
ResourceForm ShowResources(const KingdomResources& values);

// The boxes in order: one that holds no number or lies outside 0 to its limit (compared before
// rounding) is refused. The values to write, each box rounded half to even.
Planned<KingdomResources> PlanResources(const KingdomResources& read, const ResourceForm& form);

}  // namespace oskelin
