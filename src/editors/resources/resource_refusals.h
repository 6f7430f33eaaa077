// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "records/resource_model.h"

namespace oskelin {

// The resource editor's message for a refusal of its model, in the windows' language.
QString ResourceRefusalMessage(const Refusal& refusal);

}  // namespace oskelin
