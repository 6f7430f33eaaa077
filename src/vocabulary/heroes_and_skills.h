// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "vocabulary/name_table.h"

namespace oskelin {

// The 54 hero names by hero id, 0 to 53; the id also places the hero's record.
class HeroNameTable : public NameTable {
public:
    static constexpr int kSize = 54;
    HeroNameTable();
};

// The name of a secondary skill's level: 1 Basic, 2 Advanced, 3 Expert; "Level N" for any other.
std::string SkillLevelName(int level);

// The 14 secondary skills by code, 1 to 14.
class SkillTable : public NameTable {
public:
    static constexpr int kSize = 14;
    SkillTable();
};

}  // namespace oskelin
