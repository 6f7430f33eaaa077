// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "records/refusal.h"
#include "vocabulary/vocabulary.h"

namespace oskelin {

// The editor whose words a refusal is put in: each editor words a few of its messages its own way.
enum class RefusingEditor { Resources, Castle, Hero };

// The message an editor's Update shows for a refusal of its model, in the windows' language
// (English in the companions), UTF-8.
std::string RefusalMessage(const Refusal& refusal, RefusingEditor editor, const Vocabulary& tables);

}  // namespace oskelin
