// SPDX-License-Identifier: GPL-3.0-or-later
// The garrison check apart from the window: which rows supply a creature code, and which rows
// make it look at the code stored in the file. An empty row's stored code must never be read.

#include "editors/castle/castle_garrison.h"

#include <gtest/gtest.h>

#include <vector>

namespace oskelin {
namespace {

class CastleGarrisonTest : public ::testing::Test {
protected:
    CheckResult<Garrison> Check(const GarrisonRows& rows, std::uint8_t stored = 11) {
        asked_.clear();
        return CheckGarrison(rows, creatures_, [this, stored](int row) {
            asked_.push_back(row);
            return stored;
        });
    }

    CreatureTable creatures_;
    std::vector<int> asked_;
};

TEST_F(CastleGarrisonTest, StoredCodeIsAskedOnlyForRowsThatKeepItBesideACount) {
    const GarrisonRows rows = {{
        {"Goblin", 11, "12"},  // chosen: supplies its code
        {"None", -1, "0"},     // empty: neither code supplied nor stored code read
        {"Goblins", -1, "5"},  // no entry chosen, count 5: keeps the stored code
        {"Gobbo", -1, "0.4"},  // rounds to count 0: the stored code does not matter
        {"Ogre", 15, "-3"},    // chosen, negative count written as is
    }};
    const CheckResult<Garrison> checked = Check(rows);

    EXPECT_TRUE(checked.Message.isEmpty()) << checked.Message.toStdString();
    EXPECT_EQ(asked_, std::vector<int>{2});
    const Garrison expected = {{{11, 12}, {std::nullopt, 0}, {std::nullopt, 5}, {std::nullopt, 0}, {15, -3}}};
    ASSERT_TRUE(checked.Passed.has_value());
    EXPECT_EQ(*checked.Passed, expected);
}

TEST_F(CastleGarrisonTest, StoredCodeOutsideTheTableIsRefusedOnlyBesideACount) {
    GarrisonRows rows = {{
        {"None", -1, "0"},
        {"None", -1, "0"},
        {"Unknown (code 66)", -1, "7"},
        {"None", -1, "0"},
        {"None", -1, "0"},
    }};
    EXPECT_EQ(Check(rows, 66).Message, QStringLiteral("Slot 3 Error - Unknown Troop Type"));
    EXPECT_TRUE(Check(rows, 65).Message.isEmpty());

    rows[2] = {"Unknown (code 66)", -1, "0.5"};  // rounds to 0: the row is emptied
    EXPECT_TRUE(Check(rows, 66).Message.isEmpty());
    EXPECT_TRUE(asked_.empty());
}

}  // namespace
}  // namespace oskelin
