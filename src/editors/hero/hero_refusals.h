// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "records/hero_model.h"

namespace oskelin::hero {

// The hero editor's message for a refusal of its model, in the windows' language.
QString RefusalMessage(const Refusal& refusal, const Vocabulary& tables);

}  // namespace oskelin::hero
