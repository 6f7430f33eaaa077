// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/hero_record.h"

#include <algorithm>
#include <utility>

namespace oskelin {

namespace {

namespace L = hero_layout;

FileOffset TroopCode(int slot) { return L::kTroopCodes + (slot - 1); }
FileOffset TroopCount(int slot) { return L::kTroopCounts + 2 * (slot - 1); }
FileOffset SkillLevel(int code) { return L::kSkillLevels + (code - 1); }
FileOffset SkillSlot(int code) { return L::kSkillSlots + (code - 1); }
FileOffset ArtifactSlot(int slot) { return L::kArtifacts + (slot - 1); }

// Attribute raises per artifact code, in the order attack, defense, spell power, knowledge. The
// codes are those of the artifact table (vocabulary/artifacts.cpp), whose names note each raise;
// an artifact not listed here raises nothing.
struct ArtifactBonus {
    std::uint8_t Code;
    std::uint8_t Attack, Defense, SpellPower, Knowledge;
};

constexpr std::array<ArtifactBonus, 27> kArtifactBonuses = {{
    {0, 0, 0, 0, 12},  // Ultimate Book of Knowledge
    {1, 12, 0, 0, 0},  // Ultimate Sword of Dominion
    {2, 0, 12, 0, 0},  // Ultimate Cloak of Protection
    {3, 0, 0, 12, 0},  // Ultimate Wand of Magic
    {4, 0, 6, 0, 0},   // Ultimate Shield: the game raises defense only
    {5, 0, 0, 0, 6},   // Ultimate Staff: the game raises knowledge only
    {6, 4, 4, 4, 4},   // Ultimate Crown
    {8, 0, 0, 4, 0},   // Arcane Necklace of Magic
    {9, 0, 0, 2, 0},   // Casters Bracelet of Magic
    {10, 0, 0, 2, 0},  // Mages Ring of Power
    {11, 0, 0, 3, 0},  // Witches Broach of Magic
    {17, 1, 0, 0, 0},  // Thunder Mace of Dominion
    {18, 0, 1, 0, 0},  // Armored Gauntlet of Protection
    {19, 0, 1, 0, 0},  // Defender Helm of Protection
    {20, 1, 0, 0, 0},  // Giant Flail of Dominion
    {22, 0, 2, 0, 0},  // Stealth Shield of Protection
    {23, 3, 0, 0, 0},  // Dragon Sword of Dominion
    {24, 2, 0, 0, 0},  // Power Axe of Dominion
    {25, 0, 3, 0, 0},  // Divine Breastplate of Protection
    {26, 0, 0, 0, 2},  // Minor Scroll of Knowledge
    {27, 0, 0, 0, 3},  // Major Scroll of Knowledge
    {28, 0, 0, 0, 4},  // Superior Scroll of Knowledge
    {29, 0, 0, 0, 5},  // Foremost Scroll of Knowledge
    {77, 1, 1, 0, 0},  // Spiked Helm
    {78, 2, 2, 0, 0},  // Spiked Shield
    {79, 0, 0, 1, 1},  // White Pearl
    {80, 0, 0, 2, 2},  // Black Pearl
}};

void RaiseAttribute(SavedGame& game, FileOffset at, std::uint8_t bonus) {
    if (bonus == 0) {
        return;
    }
    const int raised = std::min(255, game.ReadByte(at) + bonus);
    game.WriteByte(at, static_cast<std::uint8_t>(raised));
}

void AddArtifactBonus(SavedGame& game, FileOffset h, std::uint8_t code) {
    const auto bonus = std::find_if(kArtifactBonuses.begin(), kArtifactBonuses.end(),
                                    [code](const ArtifactBonus& b) { return b.Code == code; });
    if (bonus == kArtifactBonuses.end()) {
        return;
    }
    RaiseAttribute(game, h + L::kAttack, bonus->Attack);
    RaiseAttribute(game, h + L::kDefense, bonus->Defense);
    RaiseAttribute(game, h + L::kSpellPower, bonus->SpellPower);
    RaiseAttribute(game, h + L::kKnowledge, bonus->Knowledge);
}

}  // namespace

bool HeroRecordFits(const SavedGame& game, FileOffset heroRecord) {
    const ByteRange span = HeroRecordSpan(heroRecord);
    return game.Contains(span.First, span.Length);
}

namespace {

void RequireRecord(const SavedGame& game, FileOffset heroRecord) {
    const ByteRange span = HeroRecordSpan(heroRecord);
    game.RequireInside(span.First, span.Length, QT_TRANSLATE_NOOP("FileError", "the hero's record"));
}

}  // namespace

HeroAttributes ReadHeroAttributes(const SavedGame& game, FileOffset h) {
    return ReadMembers<HeroAttributes>(game, h, kHeroAttributeFields);
}

void WriteHeroAttributes(SavedGame& game, FileOffset h, const HeroAttributes& values) {
    RequireRecord(game, h);
    WriteMembers<HeroAttributes>(game, h, kHeroAttributeFields, values);
}

HeroSkills ReadHeroSkills(const SavedGame& game, FileOffset h) {
    HeroSkills entries{};
    for (int code = 1; code <= kSkillCodes; ++code) {
        const int slot = game.ReadByte(h + SkillSlot(code));
        if (slot < 1 || slot > kHeroSkillSlots) {
            continue;  // 0: the hero lacks the skill; above 8: no such slot
        }
        // When two codes name the same slot, the later code wins.
        entries[static_cast<std::size_t>(slot - 1)] = HeroSkillSlot{code, game.ReadByte(h + SkillLevel(code))};
    }
    return entries;
}

void WriteHeroSkills(SavedGame& game, FileOffset h, const HeroSkills& entries) {
    RequireRecord(game, h);
    for (FileOffset at = L::kSkillLevels; at <= L::kSkillCount; ++at) {
        game.WriteByte(h + at, 0);
    }
    // The record holds one slot per skill code, so a code named twice is stored once (in the
    // later slot) and counted once: the count always equals the skills stored.
    std::array<bool, kSkillCodes + 1> stored{};
    std::uint8_t count = 0;
    for (int i = 1; i <= kHeroSkillSlots; ++i) {
        const HeroSkillSlot& slot = entries[static_cast<std::size_t>(i - 1)];
        if (!slot.SkillCode || *slot.SkillCode < 1 || *slot.SkillCode > kSkillCodes) {
            continue;
        }
        game.WriteByte(h + SkillSlot(*slot.SkillCode), static_cast<std::uint8_t>(i));
        game.WriteByte(h + SkillLevel(*slot.SkillCode), slot.Level);
        if (!std::exchange(stored[static_cast<std::size_t>(*slot.SkillCode)], true)) {
            ++count;
        }
    }
    game.WriteByte(h + L::kSkillCount, count);
}

HeroTroops ReadHeroTroops(const SavedGame& game, FileOffset h) {
    HeroTroops entries{};
    for (int n = 1; n <= kHeroTroopSlots; ++n) {
        HeroTroopSlot& slot = entries[static_cast<std::size_t>(n - 1)];
        slot.Count = game.ReadWord(h + TroopCount(n));
        slot.CreatureCode = game.ReadByte(h + TroopCode(n));
    }
    return entries;
}

void WriteHeroTroops(SavedGame& game, FileOffset h, const HeroTroops& entries) {
    RequireRecord(game, h);
    for (int n = 1; n <= kHeroTroopSlots; ++n) {
        const HeroTroopSlot& slot = entries[static_cast<std::size_t>(n - 1)];
        if (slot.CreatureCode) {
            game.WriteByte(h + TroopCode(n), *slot.CreatureCode);
        }
        game.WriteWord(h + TroopCount(n), slot.Count);
    }
}

HeroArtifacts ReadHeroArtifacts(const SavedGame& game, FileOffset h) {
    HeroArtifacts codes{};
    const std::vector<std::uint8_t> bytes = game.ReadBytes(h + L::kArtifacts, kHeroArtifactSlots);
    std::copy(bytes.begin(), bytes.end(), codes.begin());
    return codes;
}

void WriteHeroArtifact(SavedGame& game, FileOffset h, int slot, std::uint8_t code) {
    RequireRecord(game, h);
    game.WriteByte(h + ArtifactSlot(slot), code);
    AddArtifactBonus(game, h, code);
}

std::array<int, 4> ArtifactBonusOf(std::uint8_t code) {
    const auto bonus = std::find_if(kArtifactBonuses.begin(), kArtifactBonuses.end(),
                                    [code](const ArtifactBonus& b) { return b.Code == code; });
    if (bonus == kArtifactBonuses.end()) {
        return {};
    }
    return {bonus->Attack, bonus->Defense, bonus->SpellPower, bonus->Knowledge};
}

void ApplyArtifactBonus(SavedGame& game, FileOffset h, std::uint8_t code) {
    RequireRecord(game, h);
    AddArtifactBonus(game, h, code);
}

HeroSpells ReadHeroSpells(const SavedGame& game, FileOffset h) {
    HeroSpells spells;
    const std::vector<std::uint8_t> nonCombat = game.ReadBytes(h + L::kNonCombatSpells, kNonCombatSpells);
    const std::vector<std::uint8_t> combat = game.ReadBytes(h + L::kCombatSpells, kCombatSpells);
    std::copy(nonCombat.begin(), nonCombat.end(), spells.NonCombatSpells.begin());
    std::copy(combat.begin(), combat.end(), spells.CombatSpells.begin());
    return spells;
}

void WriteHeroSpells(SavedGame& game, FileOffset h, const HeroSpells& spells) {
    RequireRecord(game, h);
    for (int s = 0; s < kNonCombatSpells; ++s) {
        game.WriteByte(h + L::kNonCombatSpells + s, spells.NonCombatSpells[static_cast<std::size_t>(s)]);
    }
    for (int s = 0; s < kCombatSpells; ++s) {
        game.WriteByte(h + L::kCombatSpells + s, spells.CombatSpells[static_cast<std::size_t>(s)]);
    }
}

}  // namespace oskelin
