// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace oskelin {

// The bits of a castle record's two flag words. The building word has one bit per building (their
// names are in vocabulary/buildings.h). The dwelling word has one bit per troop dwelling and per
// upgrade, and each dwelling is stored in one of its bits only: a built dwelling has its own bit,
// an upgraded one its upgrade bit instead, dwelling 6 upgraded twice bit 14 alone.
namespace castle_bits {
inline constexpr int kMageGuild = 0;         // building word: the mage guild, whose level is at +29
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

}  // namespace oskelin
