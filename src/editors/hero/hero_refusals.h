// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "records/hero_model.h"

namespace oskelin::hero {

// The hero editor's message for a refusal of its model, in the windows' language
// (records/refusal_text.h words it).
QString RefusalMessage(const Refusal& refusal, const Vocabulary& tables);

// The objectName of the box a refusal is about: the attribute's Text(row), a troop row's type box
// Slot(13 + n) or amount box SlotAmt(13 + n), a skill row's Skills(i) or SkillLvl(i), an artifact
// slot's Slot(n - 1).
QString RefusalBox(const Refusal& refusal);

}  // namespace oskelin::hero
