// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/update_history.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>
#include <span>

#include "format/castle_flags.h"
#include "format/castle_record.h"
#include "format/hero_record.h"
#include "format/kingdom_resources.h"
#include "format/kingdoms.h"
#include "vocabulary/buildings.h"

namespace oskelin {

namespace {

// Turns one journal entry into lines of text that tell what an Update changed. DescribeUpdate
// builds two in-memory saves from the entry, one before and one after, and collects the offsets
// whose bytes differ between them. It then goes through resources, heroes and castles: TakeCovered
// takes a record's named bytes out of that set, and where there were some, Describer reads the
// record from both images and adds a line for each value whose text differs. What is left in the
// set at the end is listed as raw bytes.
const std::string kArrow = " \u2192 ";  // →
const std::string kNone = "None";

// The record as it was before the Update or as the Update left it: the entry's context with its
// changes laid over it, in a file of its own held in memory, so that the record readers the
// editors use read it. Bytes neither kept nor written read as 0.
class RecordImage {
public:
    RecordImage(const JournalEntry& entry, FileKind kind, bool after) {
        FileOffset end = 0;
        for (const ByteSnapshot& kept : entry.Context) {
            end = std::max(end, kept.Offset + static_cast<FileOffset>(kept.Bytes.size()));
        }
        for (const ByteChange& change : entry.Changes) {
            end = std::max(end, change.Offset + static_cast<FileOffset>(change.After.size()));
        }
        // The image reaches just to the last byte kept or written, and offsets in it are those of
        // the real save. Ten bytes kept at 100 and a change of four at 108 give 112 bytes.
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(end), 0);
        const auto lay = [&bytes](FileOffset offset, const std::vector<std::uint8_t>& run) {
            if (offset >= 0) {
                std::copy(run.begin(), run.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
            }
        };
        // The context goes down first and the changes over it, so a changed byte takes its value
        // from the change whatever the context holds there.
        for (const ByteSnapshot& kept : entry.Context) {
            lay(kept.Offset, kept.Bytes);
        }
        if (after) {
            // Oldest first, so the last write wins: a byte that went from 5 to 7 and then from 7
            // to 9 ends as 9. The other branch lays 7 and then 5.
            for (const ByteChange& change : entry.Changes) {
                lay(change.Offset, change.After);
            }
        } else {
            // Newest first, so that a byte written twice shows what it held before the first write.
            for (auto change = entry.Changes.rbegin(); change != entry.Changes.rend(); ++change) {
                lay(change->Offset, change->Before);
            }
        }
        // The kind reaches the SavedGame through this name's extension alone; it has to match the
        // kind DescribeUpdate computes its record offsets with.
        const std::string name = kind == FileKind::Regular ? "IMAGE.GM1" : "IMAGE.GMC";
        files_.Put(name, std::move(bytes), false);
        game_.UseFileAccess(files_);
        game_.OpenReadOnly(name);
    }
    const SavedGame& Game() const { return game_; }

private:
    // Declared before game_, so it is built first and destroyed last, after the game that reads
    // through it.
    MemoryFileAccess files_;
    SavedGame game_;
};

struct Images {
    RecordImage Before;
    RecordImage After;
};

// The offsets whose byte the Update changed.
std::set<FileOffset> ChangedOffsets(const JournalEntry& entry, const Images& images) {
    std::set<FileOffset> changed;
    for (const ByteChange& change : entry.Changes) {
        for (std::size_t k = 0; k < change.After.size(); ++k) {
            const FileOffset at = change.Offset + static_cast<FileOffset>(k);
            // The images are compared, not the two sides of one change, so a byte that went from 5
            // to 7 and back to 5 in the same Update is no change. The set holds an offset once
            // even when several changes wrote it.
            if (images.Before.Game().ReadByte(at) != images.After.Game().ReadByte(at)) {
                changed.insert(at);
            }
        }
    }
    return changed;
}

// Removes from `changed` the offsets that the fields of a record starting at `start` cover, and
// tells whether there were any.
bool TakeCovered(std::set<FileOffset>& changed, FileOffset start, std::span<const LayoutField> fields) {
    bool any = false;
    for (const LayoutField& field : fields) {
        // The range is half open: with a record at 100, a field at offset 4 of length 2 takes 104
        // and 105 and leaves 106.
        const auto first = changed.lower_bound(start + field.Offset);
        const auto last = changed.lower_bound(start + field.Offset + field.Length);
        // Asked before the erase, which invalidates `first` when the range holds anything.
        any = any || first != last;
        changed.erase(first, last);
    }
    return any;
}

// Appends the lines for one record at a time. The record methods format every value of the record
// from both images and leave it to Change to drop the equal ones, so they need not know which byte
// changed. It keeps references to the tables and to the list of lines, and both must outlive it.
class Describer {
public:
    Describer(const Vocabulary& tables, std::vector<std::string>& lines) : tables_(tables), lines_(lines) {}

    void Change(std::string_view name, const std::string& before, const std::string& after) {
        // The texts are compared, not the stored values: a troop count going from 0 to -1 reads
        // "None" on both sides and gives no line.
        if (before != after) {
            lines_.push_back(std::string(name) + ": " + before + kArrow + after);
        }
    }
    void Slot(std::string_view name, int number, const std::string& before, const std::string& after) {
        Change(std::string(name) + " " + std::to_string(number), before, after);
    }

    void Resources(const Images& images, int player) {
        namespace L = resource_layout;
        const auto values = [player](const RecordImage& image) {
            const KingdomResources r = ReadKingdomResources(image.Game(), player);
            // The order must be that of L::kFields, because the loop below takes each name by the
            // same index.
            return std::array<std::int32_t, std::size(L::kFields)>{r.Lumber,  r.Mercury, r.Ore, r.Sulfur,
                                                                   r.Crystal, r.Gems,    r.Gold};
        };
        const auto before = values(images.Before);
        const auto after = values(images.After);
        for (std::size_t i = 0; i < before.size(); ++i) {
            Change(L::kFields[i].Name, std::to_string(before[i]), std::to_string(after[i]));
        }
    }

    void Castle(const Images& images, FileOffset start) {
        namespace L = castle_layout;
        const SavedGame& was = images.Before.Game();
        const SavedGame& is = images.After.Game();
        // The codes are kept beside their names because the building lines below need both types.
        const int typeBefore = ReadCastleTypeCode(was, start);
        const int typeAfter = ReadCastleTypeCode(is, start);
        Change(FieldName(L::kFields, L::kType), tables_.CastleTypes.NameOf(typeBefore),
               tables_.CastleTypes.NameOf(typeAfter));

        const Garrison garrisonBefore = ReadCastleGarrison(was, start);
        const Garrison garrisonAfter = ReadCastleGarrison(is, start);
        for (std::size_t n = 0; n < garrisonBefore.size(); ++n) {
            Slot(FieldName(L::kFields, L::kGarrisonCodes), static_cast<int>(n) + 1,
                 Troop(garrisonBefore[n].CreatureCode, garrisonBefore[n].Count),
                 Troop(garrisonAfter[n].CreatureCode, garrisonAfter[n].Count));
        }

        const CastleBuildings before = ReadCastleBuildings(was, start);
        const CastleBuildings after = ReadCastleBuildings(is, start);
        for (int bit = 0; bit < kBuildingBits; ++bit) {
            if (HasBit(before.BuildingFlags, bit) != HasBit(after.BuildingFlags, bit)) {
                // A building's name depends on the castle type. When one Update changes the type
                // as well, a new building is named by the new type and a removed one by the type
                // it stood under.
                const bool built = HasBit(after.BuildingFlags, bit);
                lines_.push_back(std::string(FieldName(L::kFields, L::kBuildingFlags)) + ": " +
                                 BuildingName(bit, built ? typeAfter : typeBefore) + (built ? " built" : " removed"));
            }
        }
        const std::string_view dwelling = FieldName(L::kFields, L::kDwellingFlags);
        // Dwellings count from 1, both in the text and for DwellingStateOf, while the building
        // bits above count from 0.
        for (int k = 1; k <= castle_bits::kDwellingCount; ++k) {
            Slot(dwelling, k, DwellingText(DwellingStateOf(before.DwellingFlags, k)),
                 DwellingText(DwellingStateOf(after.DwellingFlags, k)));
        }
        // Bits of the dwelling word that no dwelling uses are written back as read; should one
        // change all the same, the word is shown whole.
        const auto unknown = static_cast<std::uint16_t>(~castle_bits::kDwellingWordBits);
        // The exclusive or leaves the bits that differ, 0x8001 against 0x0001 giving 0x8000, and
        // the mask drops those a dwelling uses, which the loop above has already told.
        if (((before.DwellingFlags ^ after.DwellingFlags) & unknown) != 0) {
            Change(std::string(dwelling) + " word", Hex(before.DwellingFlags), Hex(after.DwellingFlags));
        }
        Change(FieldName(L::kFields, L::kMageGuildLevel), std::to_string(was.ReadByte(start + L::kMageGuildLevel)),
               std::to_string(is.ReadByte(start + L::kMageGuildLevel)));
    }

    void Hero(const Images& images, FileOffset start) {
        namespace L = hero_layout;
        const SavedGame& was = images.Before.Game();
        const SavedGame& is = images.After.Game();
        const HeroAttributes a = ReadHeroAttributes(was, start);
        const HeroAttributes b = ReadHeroAttributes(is, start);
        // The field's offset is used to look up its name; the values come from the attributes
        // already read, so the order of the calls below is just the order of the lines.
        const auto attribute = [&](FileOffset field, std::int32_t before, std::int32_t after) {
            Change(FieldName(L::kFields, field), std::to_string(before), std::to_string(after));
        };
        attribute(L::kAttack, a.Attack, b.Attack);
        attribute(L::kDefense, a.Defense, b.Defense);
        attribute(L::kSpellPower, a.SpellPower, b.SpellPower);
        attribute(L::kKnowledge, a.Knowledge, b.Knowledge);
        attribute(L::kExperience, a.Experience, b.Experience);
        attribute(L::kSpellPoints, a.SpellPoints, b.SpellPoints);

        const HeroSkills skillsBefore = ReadHeroSkills(was, start);
        const HeroSkills skillsAfter = ReadHeroSkills(is, start);
        for (std::size_t n = 0; n < skillsBefore.size(); ++n) {
            Slot(FieldName(L::kFields, L::kSkillLevels), static_cast<int>(n) + 1, Skill(skillsBefore[n]),
                 Skill(skillsAfter[n]));
        }
        // The count is a byte of its own beside the slots, so an Update that fills a slot can give
        // a slot line and this one.
        attribute(L::kSkillCount, was.ReadByte(start + L::kSkillCount), is.ReadByte(start + L::kSkillCount));

        const HeroTroops troopsBefore = ReadHeroTroops(was, start);
        const HeroTroops troopsAfter = ReadHeroTroops(is, start);
        for (std::size_t n = 0; n < troopsBefore.size(); ++n) {
            Slot(FieldName(L::kFields, L::kTroopCodes), static_cast<int>(n) + 1,
                 Troop(troopsBefore[n].CreatureCode, troopsBefore[n].Count),
                 Troop(troopsAfter[n].CreatureCode, troopsAfter[n].Count));
        }

        const HeroArtifacts artifactsBefore = ReadHeroArtifacts(was, start);
        const HeroArtifacts artifactsAfter = ReadHeroArtifacts(is, start);
        for (std::size_t n = 0; n < artifactsBefore.size(); ++n) {
            Slot(FieldName(L::kFields, L::kArtifacts), static_cast<int>(n) + 1, Artifact(artifactsBefore[n]),
                 Artifact(artifactsAfter[n]));
        }

        const HeroSpells spellsBefore = ReadHeroSpells(was, start);
        const HeroSpells spellsAfter = ReadHeroSpells(is, start);
        // The two kinds of spell are separate arrays, each indexed by its own codes, so each needs
        // its own name table.
        Spells(spellsBefore.NonCombatSpells, spellsAfter.NonCombatSpells, tables_.NonCombatSpells);
        Spells(spellsBefore.CombatSpells, spellsAfter.CombatSpells, tables_.CombatSpells);
    }

    // Bytes no named field covers, by offset, in runs of adjacent offsets.
    void Unnamed(const std::set<FileOffset>& changed, const Images& images) {
        // Relies on the set being sorted. Offsets 10, 11 and 14 give two lines, one for 10 with
        // two bytes a side and one for 14.
        auto at = changed.begin();
        while (at != changed.end()) {
            const FileOffset first = *at;
            std::string before;
            std::string after;
            FileOffset next = first;
            // `next` starts at the current offset, so each run takes at least one byte and the
            // outer loop moves on; the first gap ends the run.
            for (; at != changed.end() && *at == next; ++at, ++next) {
                before += (before.empty() ? "" : " ") + HexByte(images.Before.Game().ReadByte(*at));
                after += (after.empty() ? "" : " ") + HexByte(images.After.Game().ReadByte(*at));
            }
            lines_.push_back("Offset " + std::to_string(first) + ": " + before + kArrow + after);
        }
    }

private:
    // A garrison or troop slot as the editors show it: "None" for a count of 0 or below.
    std::string Troop(std::optional<std::uint8_t> code, std::int16_t count) const {
        if (count <= 0) {
            return kNone;
        }
        // A count above 0 without a creature code still shows its number, as in "None 12".
        return (code ? tables_.Creatures.NameOf(*code) : kNone) + " " + std::to_string(count);
    }
    std::string Skill(const HeroSkillSlot& slot) const {
        // The level is left out for an empty slot, so a level that changes there gives no line.
        return slot.SkillCode ? tables_.Skills.NameOf(*slot.SkillCode) + " " + SkillLevelName(slot.Level) : kNone;
    }
    std::string Artifact(std::uint8_t code) const {
        return code == kEmptyArtifactSlot ? kNone : tables_.Artifacts.NameOf(code);
    }
    // The index is the spell's code within its table. A byte going from 0 to 1 reads as learned,
    // while 1 to 3 gives no line.
    template <std::size_t N>
    void Spells(const std::array<std::uint8_t, N>& before, const std::array<std::uint8_t, N>& after,
                const NameTable& names) {
        const std::string_view field = FieldName(hero_layout::kFields, hero_layout::kCombatSpells);
        for (std::size_t code = 0; code < N; ++code) {
            // Any byte other than 0 counts as known, as the spell boxes show it.
            if ((before[code] != 0) != (after[code] != 0)) {
                lines_.push_back(std::string(field) + ": " + names.NameOf(static_cast<int>(code)) +
                                 (after[code] != 0 ? " learned" : " forgotten"));
            }
        }
    }
    static std::string DwellingText(const DwellingState& state) {
        if (!state.Built) {
            return "not built";
        }
        return state.Upgrades == 0 ? "built" : state.Upgrades == 1 ? "upgraded" : "upgraded twice";
    }
    static std::string HexByte(std::uint8_t byte) {
        // Two digits and the terminating zero.
        char text[3];
        std::snprintf(text, sizeof text, "%02X", static_cast<unsigned>(byte));
        return text;
    }
    static std::string Hex(std::uint16_t word) {
        // High byte first, so the word reads as a number and not in file order: 0x1A05 gives
        // "0x1A05".
        return "0x" + HexByte(static_cast<std::uint8_t>(word >> 8)) + HexByte(static_cast<std::uint8_t>(word & 0xFF));
    }

    const Vocabulary& tables_;
    std::vector<std::string>& lines_;
};

}  // namespace

// Lines come in the order resources, heroes, castles, unnamed bytes, not in the order the bytes
// were written. An entry that changed no byte gives an empty list.
std::vector<std::string> DescribeUpdate(const JournalEntry& entry, FileKind kind, const Vocabulary& tables) {
    // Both images are built in place from the braces, not copied, so each game_ stays with the
    // files_ it was given.
    const Images images{{entry, kind, false}, {entry, kind, true}};
    std::set<FileOffset> changed = ChangedOffsets(entry, images);
    std::vector<std::string> lines;
    Describer describe(tables, lines);
    // Players count from 1, heroes and castles below from 0.
    for (int player = 1; player <= kMaxPlayers; ++player) {
        if (TakeCovered(changed, ResourceBlockOffset(player, kind), resource_layout::kFields)) {
            describe.Resources(images, player);
        }
    }
    for (int hero = 0; hero < kHeroCount; ++hero) {
        const FileOffset start = HeroRecordOffset(hero, kind);
        // A record none of whose named bytes changed is passed over without being read, which
        // matters because the images hold real data just for what the entry kept or wrote.
        if (TakeCovered(changed, start, hero_layout::kFields)) {
            describe.Hero(images, start);
        }
    }
    for (int castle = 0; castle < kCastleCount; ++castle) {
        const FileOffset start = CastleRecordOffset(castle, kind);
        if (TakeCovered(changed, start, castle_layout::kFields)) {
            describe.Castle(images, start);
        }
    }
    // Has to come last, when every named field has taken its offsets out of the set; earlier,
    // named bytes would be listed a second time as raw ones.
    describe.Unnamed(changed, images);
    return lines;
}

}  // namespace oskelin
