// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace oskelin {

// The bits of a castle record's two flag words. The building word has one bit per building (their
// names are in vocabulary/buildings.h). The dwelling word has one bit per troop dwelling and per
// upgrade, and each dwelling is stored in one of its bits only: a built dwelling has its own bit,
// an upgraded one its upgrade bit instead, dwelling 6 upgraded twice bit 14 alone.
namespace castle_bits {
inline constexpr int kMageGuild = 0;         // building word: the mage guild, whose level is at +29
inline constexpr int kTavern = 2;            // building word: the tavern, which a castle's type may forbid
inline constexpr int kUnknownBuilding = 14;  // building word: a bit that names no building known
inline constexpr int kDwellingCount = 6;
// Dwelling k (1 to 6) has its own bit 2 + k (bits 3 to 8); dwellings 2 to 6 have an upgrade bit
// five places higher (the own bit times 32, bits 9 to 13), and dwelling 6 a second upgrade at 14.
constexpr int DwellingBit(int k) { return 2 + k; }
constexpr int UpgradeBit(int k) { return DwellingBit(k) + 5; }
inline constexpr int kSecondUpgrade = 14;
// Bits 3 to 14 of the dwelling word are the dwellings; bits 0, 1, 2 and 15 mean nothing known.
inline constexpr std::uint16_t kDwellingWordBits = 0x7FF8;
}  // namespace castle_bits

// Whether bit 0 to 15 of a flag word is set; any other bit is not.
constexpr bool HasBit(std::uint16_t word, int bit) {
    return bit >= 0 && bit < 16 && ((static_cast<unsigned>(word) >> static_cast<unsigned>(bit)) & 1U) != 0;
}

// How far one dwelling is built, as the dwelling word is read: an upgrade bit counts as the
// dwelling built and upgraded whatever its own bit says, and bit 14 as dwelling 6 built and
// upgraded twice whatever bits 8 and 13 say.
struct DwellingState {
    bool Built = false;
    int Upgrades = 0;  // 0 to the dwelling's highest: none for dwelling 1, two for dwelling 6

    bool operator==(const DwellingState&) const = default;
};

// The state of dwelling k (1 to 6); any other k is not built.
constexpr DwellingState DwellingStateOf(std::uint16_t dwellingFlags, int k) {
    namespace B = castle_bits;
    if (k < 1 || k > B::kDwellingCount) {
        return {};
    }
    if (k == B::kDwellingCount && HasBit(dwellingFlags, B::kSecondUpgrade)) {
        return {true, 2};
    }
    if (k > 1 && HasBit(dwellingFlags, B::UpgradeBit(k))) {
        return {true, 1};
    }
    return {HasBit(dwellingFlags, B::DwellingBit(k)), 0};
}

// The dwelling word that stores the states of dwellings 1 to 6 (index 0 is dwelling 1), each in
// one bit: dwelling 6 upgraded twice in bit 14, an upgraded dwelling in its upgrade bit, a built
// one in its own bit. The bits outside 3 to 14 are taken from `kept`.
constexpr std::uint16_t DwellingWordOf(std::uint16_t kept, const std::array<DwellingState, 6>& states) {
    namespace B = castle_bits;
    auto word = static_cast<std::uint16_t>(kept & ~B::kDwellingWordBits);
    for (int k = 1; k <= B::kDwellingCount; ++k) {
        const DwellingState& state = states[static_cast<std::size_t>(k - 1)];
        int bit = -1;
        if (k == B::kDwellingCount && state.Upgrades >= 2) {
            bit = B::kSecondUpgrade;
        } else if (k > 1 && state.Upgrades >= 1) {
            bit = B::UpgradeBit(k);
        } else if (state.Built) {
            bit = B::DwellingBit(k);
        }
        if (bit >= 0) {
            word = static_cast<std::uint16_t>(word | (1U << static_cast<unsigned>(bit)));
        }
    }
    return word;
}

// What a castle's type allows of the buildings it rules, in this order: the tavern, the upgrades
// of dwellings 2, 3, 4, 5 and 6, and the second upgrade of dwelling 6. Nothing for a type code
// above 5, which rules nothing.
inline constexpr int kTypeRuledCount = 7;
using TypeAllows = std::array<bool, kTypeRuledCount>;
constexpr std::optional<TypeAllows> TypeAllowsOf(int typeCode) {
    constexpr std::array<TypeAllows, 6> kAllowed = {{
        {true, true, true, true, true, true, false},    // 0
        {true, true, false, true, true, false, false},  // 1
        {true, true, true, true, false, false, false},  // 2
        {true, false, false, true, false, true, true},  // 3
        {true, false, true, false, true, true, false},  // 4
        {false, true, true, true, true, false, false},  // 5
    }};
    if (typeCode < 0 || typeCode >= static_cast<int>(kAllowed.size())) {
        return std::nullopt;
    }
    return kAllowed[static_cast<std::size_t>(typeCode)];
}
inline constexpr std::size_t kAllowsTavern = 0;
// The place of dwelling k's (2 to 6) upgrade in TypeAllows; the second upgrade of dwelling 6 is last.
constexpr std::size_t AllowsUpgrade(int k) { return static_cast<std::size_t>(k - 1); }
inline constexpr std::size_t kAllowsSecondUpgrade = 6;

}  // namespace oskelin
