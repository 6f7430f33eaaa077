// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/shown_values.h"

#include <cstdio>
#include <stdexcept>

#include "format/kingdoms.h"
#include "records/record_texts.h"
#include "vocabulary/buildings.h"

namespace oskelin {

// Turns the codes, counts and flag words of hero and castle records into text to show. The
// functions take values already read and keep no state; their words come from RecordText or the
// vocabulary. Troop slots, skills, artifacts and castle owners share one text for an empty value,
// while the two functions that list a flag word's bits share another.
std::string NoneText() {
    //: What a box or a line shows for an empty creature, artifact or skill slot
    return RecordText("ShownValues", "None");
}

// The result refers into `tables`, which must outlive it.
const NameTable& CodeNames(const Vocabulary& tables, const RecordField& field) {
    switch (field.Codes) {
        case CodeTable::Creatures:
            return tables.Creatures;
        case CodeTable::Artifacts:
            return tables.Artifacts;
        case CodeTable::Skills:
            return tables.Skills;
        case CodeTable::CombatSpells:
            return tables.CombatSpells;
        case CodeTable::NonCombatSpells:
            return tables.NonCombatSpells;
        case CodeTable::CastleTypes:
            return tables.CastleTypes;
        case CodeTable::Heroes:
            return tables.HeroNames;
        case CodeTable::None:
            break;
    }
    // Also reached by a field value outside the enumerators, as the switch has no default.
    throw std::invalid_argument("the field " + std::string(field.Key) + " names no table of codes");
}

// Goes by Empty and not by Count, so a garrison slot of -3 still reads as its creature followed by
// -3.
std::string ShownTroop::Text() const { return Empty ? NoneText() : Creature + " " + std::to_string(Count); }

namespace {

// The count alone decides emptiness. A code left beside a count of 0 is dropped: the slot names no
// creature and reports code 0.
ShownTroop ShowCount(std::int32_t count, std::uint8_t code, const NameTable& creatures) {
    ShownTroop shown;
    shown.Count = count;
    shown.Empty = count == 0;
    shown.Creature = shown.Empty ? NoneText() : creatures.NameOf(code);
    shown.Code = shown.Empty ? 0 : code;
    return shown;
}

}  // namespace

ShownTroop ShowHeroTroop(const HeroTroopSlot& slot, const NameTable& creatures) {
    // The clamp must come before ShowCount, which takes any count but 0 as occupied: -3 becomes 0
    // and the slot reads as empty.
    return ShowCount(slot.Count < 0 ? 0 : slot.Count, slot.CreatureCode.value_or(0), creatures);
}

ShownTroop ShowGarrisonSlot(const GarrisonSlot& slot, const NameTable& creatures) {
    return ShowCount(slot.Count, slot.CreatureCode.value_or(0), creatures);
}

std::string ShowSkill(const HeroSkillSlot& slot, const NameTable& skills) {
    // A missing skill code makes the slot empty whatever its level.
    return slot.SkillCode ? skills.NameOf(*slot.SkillCode) + " " + SkillLevelName(slot.Level) : NoneText();
}

std::string ShowArtifact(std::uint8_t code, const NameTable& artifacts) {
    return IsEmptyArtifactSlot(code) ? NoneText() : artifacts.NameOf(code);
}

std::string Latin1ToUtf8(std::string_view latin1) {
    std::string utf8;
    utf8.reserve(latin1.size());
    for (const char c : latin1) {
        // Where char is signed, a byte such as 0xE9 is negative and would pass the ASCII test
        // below without this cast.
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            utf8.push_back(c);
        } else {
            // The top two bits go into the lead byte and the low six into the next: 0xE9 becomes
            // 0xC3 0xA9.
            utf8.push_back(static_cast<char>(0xC0 | (b >> 6)));
            utf8.push_back(static_cast<char>(0x80 | (b & 0x3F)));
        }
    }
    return utf8;
}

std::string ShowOwner(int ownerByte) {
    // Tested before the player range, which would otherwise send this value to the unknown-code
    // text.
    if (ownerByte == kNoOwner) {
        return NoneText();
    }
    //: A castle's owner; %1 is the player's number
    return ownerByte >= 0 && ownerByte < kMaxPlayers
               ? WithArg(RecordText("ShownValues", "Player %1"), std::to_string(ownerByte + 1))
               : UnknownCodeName(ownerByte);
}

std::string ShowDwelling(const DwellingState& state) {
    if (!state.Built) {
        //: A castle's building or dwelling
        return RecordText("ShownValues", "not built");
    }
    //: A castle's building or dwelling
    return state.Upgrades == 0 ? RecordText("ShownValues", "built")
           //: A castle's dwelling
           : state.Upgrades == 1 ? RecordText("ShownValues", "upgraded")
                                 //: A castle's dwelling, upgraded two times
                                 : RecordText("ShownValues", "upgraded twice");
}

namespace {

//: An empty list of a castle's buildings or dwellings
std::string ListOrNone(const std::string& list) { return list.empty() ? RecordText("ShownValues", "none") : list; }

}  // namespace

std::string ShowSpellFlag(std::uint8_t flag) {
    //: A hero's spell
    return IsKnownSpell(flag) ? RecordText("ShownValues", "known") : RecordText("ShownValues", "not known");
}

std::string ShowFlagWord(std::uint16_t word) {
    // Room for "0x", four digits and the terminating null; a 16-bit word never needs more digits.
    char text[8];
    std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(word));
    return text;
}

std::string ShowBuildings(std::uint16_t buildingFlags, int castleType) {
    std::string list;
    for (int bit = 0; bit < kBuildingBits; ++bit) {
        if (HasBit(buildingFlags, bit)) {
            // The separator is chosen before the append, so the first name gets none.
            list += (list.empty() ? "" : ", ") + BuildingName(bit, castleType);
        }
    }
    // A word whose only set bits lie at or above kBuildingBits also ends up here with an empty
    // list.
    return ListOrNone(list);
}

std::string ShowDwellings(std::uint16_t dwellingFlags) {
    std::string list;
    // Dwellings count from 1, both in the text and in the call to DwellingStateOf.
    for (int k = 1; k <= castle_bits::kDwellingCount; ++k) {
        const DwellingState state = DwellingStateOf(dwellingFlags, k);
        if (state.Built) {
            //: A castle's dwelling in a list; %1 is its number
            list += (list.empty() ? "" : ", ") + WithArg(RecordText("ShownValues", "Troop %1"), std::to_string(k)) +
                    (state.Upgrades == 0 ? std::string() : " " + ShowDwelling(state));
        }
    }
    return ListOrNone(list);
}

}  // namespace oskelin
