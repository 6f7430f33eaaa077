// SPDX-License-Identifier: GPL-3.0-or-later
// The garrison rows of the castle model apart from the window: which rows supply a creature code,
// which keep the code stored in the file, and which are refused, in the castle editor's words.

#include <gtest/gtest.h>

#include <vector>

#include "editors/castle/castle_refusals.h"
#include "records/castle_model.h"

namespace oskelin {
namespace {

class CastleGarrisonTest : public ::testing::Test {
protected:
    // A castle whose slot n holds `slots[n]`, each slot's code byte as stored.
    static CastleRead Castle(const Garrison& held, const std::array<std::uint8_t, kGarrisonSlots>& codes) {
        CastleRead read;
        read.TypeCode = 0;
        read.Slots = held;
        read.StoredCodes = codes;
        return read;
    }

    // The castle as its editor shows it, with the garrison rows as the user leaves them.
    Planned<CastleWrite> Plan(const CastleRead& read, const std::array<GarrisonRowForm, kGarrisonSlots>& rows) const {
        CastleForm form = ShowCastle(read, creatures_);
        form.Garrison = rows;
        return PlanCastle(read, form, creatures_);
    }

    static std::string Message(const Planned<CastleWrite>& planned) {
        return planned ? std::string() : CastleRefusalMessage(planned.First()).toStdString();
    }

    CreatureTable creatures_;
};

TEST_F(CastleGarrisonTest, RowsSupplyTheirCreatureOrKeepTheStoredCode) {
    const CastleRead read =
        Castle({{{11, 3}, {std::nullopt, 0}, {std::nullopt, 0}, {12, 4}, {std::nullopt, 0}}}, {11, 20, 20, 12, 20});
    const Planned<CastleWrite> planned = Plan(read, {{
                                                        {"Goblin", 11, "12"},  // chosen: supplies its code
                                                        {"None", -1, "0"},     // empty: the stored code stays
                                                        {"oGRE", -1, "5"},     // a name in any case chooses it
                                                        {"Orc", -1, "0.4"},    // shown as read, rounds to 0
                                                        {"Ogre", 15, "-3"},    // chosen, negative count as is
                                                    }});
    ASSERT_TRUE(planned) << Message(planned);
    const Garrison expected = {{{11, 12}, {std::nullopt, 0}, {15, 5}, {std::nullopt, 0}, {15, -3}}};
    EXPECT_EQ(planned.Write.Slots, expected);
}

TEST_F(CastleGarrisonTest, StoredCodeOutsideTheTableIsRefusedOnlyBesideACount) {
    const CastleRead read = Castle(
        {{{std::nullopt, 0}, {std::nullopt, 0}, {66, 7}, {std::nullopt, 0}, {std::nullopt, 0}}}, {0, 0, 66, 0, 0});
    std::array<GarrisonRowForm, kGarrisonSlots> rows = ShowCastle(read, creatures_).Garrison;
    EXPECT_EQ(rows[2].Type, "Unknown (code 66)");
    EXPECT_EQ(Message(Plan(read, rows)), "Slot 3 Error - Unknown Troop Type");

    rows[2].Amount = "0.5";  // rounds to 0: the row is emptied
    EXPECT_EQ(Message(Plan(read, rows)), "");

    rows[2] = {"Phoenix", -1, "7"};  // a creature named: the unknown code goes
    EXPECT_EQ(Message(Plan(read, rows)), "");
}

TEST_F(CastleGarrisonTest, TextThatNamesNoCreatureIsRefusedAfterTheOtherChecks) {
    const CastleRead read = Castle({}, {0, 0, 0, 0, 0});
    std::array<GarrisonRowForm, kGarrisonSlots> rows = ShowCastle(read, creatures_).Garrison;
    rows[0] = {"Dragon", -1, "3"};
    EXPECT_EQ(Message(Plan(read, rows)), "Slot 1 Error - No Creature Named \"Dragon\"");
    rows[3] = {"None", -1, "2"};  // an earlier kind of check names its row first
    EXPECT_EQ(Message(Plan(read, rows)), "Slot 4 Error - No Troop Type");
    rows[3] = {"none", -1, "0"};  // only "None" so spelt empties a slot
    EXPECT_EQ(Message(Plan(read, rows)), "Slot 4 Error - No Troop Amount");
}

}  // namespace
}  // namespace oskelin
