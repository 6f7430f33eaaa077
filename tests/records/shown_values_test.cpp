// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/shown_values.h"

#include <gtest/gtest.h>

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "format/castle_record.h"
#include "format/hero_record.h"
#include "format/kingdom_resources.h"
#include "format/kingdoms.h"

namespace oskelin {
namespace {

std::vector<const RecordField*> EveryRow() {
    std::vector<const RecordField*> rows;
    for (const auto& table :
         {std::span<const RecordField>(hero_layout::kFields), std::span<const RecordField>(castle_layout::kFields),
          std::span<const RecordField>(resource_layout::kFields),
          std::span<const RecordField>(kingdom_layout::kNameFields),
          std::span<const RecordField>(kingdom_layout::kEntryFields)}) {
        for (const RecordField& row : table) {
            rows.push_back(&row);
        }
    }
    return rows;
}

// Each code field shows its code by the table its row names: a row that named the wrong table
// would show another name in the windows, the history, the comparison and the dump.
TEST(CodeNamesTest, NameACodeByTheTableItsFieldsRowNames) {
    namespace H = hero_layout;
    namespace C = castle_layout;
    namespace K = kingdom_layout;
    const Vocabulary tables;
    struct Case {
        const RecordField& Row;
        int Code;
        std::string Name;
    };
    const Case cases[] = {
        {FieldAt(H::kFields, H::kClass), 1, "Barbarian"},
        {FieldAt(H::kFields, H::kTroopCodes), 1, "Archer"},
        {FieldAt(H::kFields, H::kSkillLevels), 1, "Pathfinding"},
        {FieldAt(H::kFields, H::kSkillSlots), 10, "Luck"},
        {FieldAt(H::kFields, H::kCombatSpells), 0, "Fireball"},
        {FieldAt(H::kFields, H::kNonCombatSpells), 0, "View Mines"},
        {FieldAt(H::kFields, H::kArtifacts), 1, "Ultimate Sword of Dominion +12 Attack"},
        {FieldAt(C::kFields, C::kType), 0, "Knight"},
        {FieldAt(C::kFields, C::kGarrisonCodes), 10, "Crusader"},
        {FieldAt(K::kEntryFields, K::kEntryHeroIds), 1, "Sir Gallant"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CodeNames(tables, c.Row).NameOf(c.Code), c.Name) << c.Row.Key;
    }
}

// A field kept once per code of a table holds one value for each of its codes, no more and no
// fewer; a field that holds a code fits every code of its table.
TEST(CodeNamesTest, AFieldKeptOncePerCodeCoversItsTableAndACodeFieldHoldsEveryCode) {
    const Vocabulary tables;
    for (const RecordField* row : EveryRow()) {
        if (row->Codes == CodeTable::None) {
            EXPECT_THROW(CodeNames(tables, *row), std::invalid_argument) << row->Key;
            continue;
        }
        const NameTable& names = CodeNames(tables, *row);
        if (row->What == Holds::Code) {
            EXPECT_TRUE(FieldHolds(*row, names.FirstCode() + names.Size() - 1)) << row->Key;
        } else {
            EXPECT_EQ(row->Count, names.Size()) << row->Key;
        }
    }
}

}  // namespace
}  // namespace oskelin
