// SPDX-License-Identifier: GPL-3.0-or-later
// The resource editor's check without a window: the order of the boxes, the limits (inclusive,
// compared before rounding) and the values that go to the file.

#include <gtest/gtest.h>

#include <string>

#include "editors/resources/resource_refusals.h"

namespace oskelin {
namespace {

// Each row pairs seven box texts with either a refusal message or the values to expect, and a
// single parameterised test passes the texts to PlanResources. An empty message selects the
// success branch, so a row checks one outcome and not both.
struct ResourceCase {
    const char* name;
    ResourceForm texts;   // lumber, mercury, ore, sulfur, crystal, gems, gold
    const char* message;  // "" when the check passes
    // Compared only when the message is empty; rows that expect a refusal leave it as {}.
    KingdomResources values;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ResourceCase; without it a failing row prints as raw bytes.
void PrintTo(const ResourceCase& c, std::ostream* out) { *out << c.name; }

class CheckResourcesTest : public ::testing::TestWithParam<ResourceCase> {};

TEST_P(CheckResourcesTest, GivesTheFirstFailureOrTheRoundedValues) {
    const ResourceCase& c = GetParam();
    const Planned<KingdomResources> planned = PlanResources(KingdomResources{}, c.texts);
    if (std::string(c.message).empty()) {
        // ASSERT rather than EXPECT: it ends the test before Write is read from a refused plan.
        ASSERT_TRUE(planned);
        // Ties show the rounding: "12.5" must give 12, but "13.5" gives 14.
        EXPECT_EQ(planned.Write, c.values);
    } else {
        ASSERT_FALSE(planned);
        // With "abc" for gems and "1000000.5" for gold both boxes are bad, and the gem message
        // must win.
        EXPECT_EQ(ResourceRefusalMessage(planned.First()).toStdString(), c.message);
    }
}

// Row names become test names, so they must be unique and hold only letters, digits or
// underscores. "32000.4" would round to an allowed 32000, so its refusal proves the limit is
// tested on the unrounded number.
INSTANTIATE_TEST_SUITE_P(
    Boxes, CheckResourcesTest,
    ::testing::Values(
        ResourceCase{"AllZero", {"0", "0", "0", "0", "0", "0", "0"}, "", {}},
        ResourceCase{"LimitsAreInclusiveAndHalvesGoToEven",
                     {"32000", "-0", "12.5", "13.5", "31999.5", " 7 ", "1000000"},
                     "",
                     {32000, 0, 12, 14, 32000, 7, 1000000}},
        ResourceCase{"LumberJustAboveItsLimit",
                     {"32000.4", "0", "0", "0", "0", "0", "0"},
                     "Lumber Value Out of Range (0 - 32000)",
                     {}},
        ResourceCase{
            "SulfurJustBelowZero", {"0", "0", "0", "-0.4", "0", "0", "0"}, "Sulfur Value Out of Range (0 - 32000)", {}},
        ResourceCase{"GemsNamedGem", {"0", "0", "0", "0", "0", "32001", "0"}, "Gem Value Out of Range (0 - 32000)", {}},
        ResourceCase{"GoldHasItsOwnLimit",
                     {"0", "0", "0", "0", "0", "0", "1000000.5"},
                     "Gold Value Out of Range (0 - 1000000)",
                     {}},
        ResourceCase{"EmptyIsNotANumber", {"0", "", "0", "0", "0", "0", "0"}, "Mercury Value Is Not a Number", {}},
        ResourceCase{"ExponentIsNotANumber", {"0", "0", "1e3", "0", "0", "0", "0"}, "Ore Value Is Not a Number", {}},
        ResourceCase{
            "EarlierBoxFailsFirst", {"0", "0", "0", "0", "0", "abc", "1000000.5"}, "Gem Value Is Not a Number", {}},
        ResourceCase{"RangeFailureBeforeALaterNonNumber",
                     {"0", "0", "0", "0", "40000", "x", "0"},
                     "Crystal Value Out of Range (0 - 32000)",
                     {}}),
    [](const ::testing::TestParamInfo<ResourceCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace oskelin
