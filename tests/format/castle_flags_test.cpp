// SPDX-License-Identifier: GPL-3.0-or-later
// How the dwelling word reads: one bit per dwelling, an upgrade bit standing for the dwelling built
// and upgraded whatever its own bit says, and bit 14 for dwelling 6 upgraded twice.

#include "format/castle_flags.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace oskelin {
namespace {

using States = std::array<DwellingState, 6>;  // dwellings 1 to 6

States Read(std::uint16_t word) {
    States states;
    for (int k = 1; k <= 6; ++k) {
        states[static_cast<std::size_t>(k - 1)] = DwellingStateOf(word, k);
    }
    return states;
}

constexpr DwellingState kNone{false, 0};
constexpr DwellingState kBuilt{true, 0};
constexpr DwellingState kUpgraded{true, 1};
constexpr DwellingState kTwice{true, 2};

TEST(DwellingWord, ReadsEveryDwellingFromItsBits) {
    const struct {
        const char* Name;
        std::uint16_t Word;
        States Expected;
    } cases[] = {
        {"nothing", 0x0000, {kNone, kNone, kNone, kNone, kNone, kNone}},
        {"each own bit", 0x01F8, {kBuilt, kBuilt, kBuilt, kBuilt, kBuilt, kBuilt}},
        {"each upgrade bit alone", 0x3E00, {kNone, kUpgraded, kUpgraded, kUpgraded, kUpgraded, kUpgraded}},
        {"dwellings 1 and 2, dwelling 3 upgraded", 0x0418, {kBuilt, kBuilt, kUpgraded, kNone, kNone, kNone}},
        {"own and upgrade bit of dwelling 3", 0x0420, {kNone, kNone, kUpgraded, kNone, kNone, kNone}},
        {"second upgrade alone", 0x4000, {kNone, kNone, kNone, kNone, kNone, kTwice}},
        {"second upgrade over both others", 0x6100, {kNone, kNone, kNone, kNone, kNone, kTwice}},
        {"bits without a dwelling", 0x8007, {kNone, kNone, kNone, kNone, kNone, kNone}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Read(c.Word), c.Expected) << c.Name;
    }
}

TEST(DwellingWord, DwellingOneHasNoUpgradeAndOtherNumbersNoDwelling) {
    // Bit 8 is dwelling 6's own bit, not an upgrade of dwelling 1.
    EXPECT_EQ(DwellingStateOf(0x0100, 1), kNone);
    EXPECT_EQ(DwellingStateOf(0xFFFF, 0), kNone);
    EXPECT_EQ(DwellingStateOf(0xFFFF, 7), kNone);
}

}  // namespace
}  // namespace oskelin
