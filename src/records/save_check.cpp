// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/save_check.h"

#include <algorithm>
#include <array>
#include <set>

#include "format/castle_flags.h"
#include "format/castle_record.h"
#include "format/hero_record.h"
#include "format/kingdom_resources.h"
#include "format/kingdoms.h"
#include "records/castle_model.h"
#include "records/hero_model.h"
#include "records/record_identity.h"
#include "records/record_texts.h"
#include "records/resource_model.h"
#include "records/shown_values.h"

namespace oskelin {

namespace {

namespace K = kingdom_layout;
namespace H = hero_layout;
namespace C = castle_layout;
namespace D = castle_bits;

using Kind = CheckFinding::Kind;

std::string Number(std::int64_t value) { return std::to_string(value); }

// Names in a save are Latin-1 while the messages are UTF-8, so a name is converted before it goes
// between the quotes.
std::string Quoted(const std::string& latin1) { return "\"" + Latin1ToUtf8(latin1) + "\""; }

// What an Update with nothing changed writes is what the record's editor plans for what it shows
// of the record as read. Where the editor refuses a value, the rest is written as planned and the
// refused value as read: what an Update would write once the refused values are corrected.
void UpdateHeroUnchanged(SavedGame& copy, FileOffset h, const Vocabulary& tables) {
    // The record is read from the same copy it is written back to. The values read become the
    // form, the form becomes the plan, and only the plan's Write part is used, so refusals have no
    // say here.
    const hero::HeroRead read = hero::ReadHero(copy, h);
    hero::WriteHeroPlan(copy, h, hero::PlanHero(read, hero::ShowHero(read, tables), tables).Write);
}

void UpdateCastleUnchanged(SavedGame& copy, FileOffset s, const CreatureTable& creatures) {
    // Same path as for a hero, but the castle's form and plan need only the creature table. Both
    // helpers change the copy in place, so they must be given the copy meant to hold the Updates,
    // not the one the findings read from.
    const CastleRead read = ReadCastle(copy, s);
    WriteCastlePlan(copy, s, PlanCastle(read, ShowCastle(read, creatures), creatures).Write);
}

// One value of a field whose bytes an Update with nothing changed would change.
struct Rewrite {
    // Borrowed from the layout table the fields came from, not owned.
    const RecordField* Field = nullptr;
    // Counts from 0 within the field, so troop slot 1 is index 0.
    int Index = 0;
    FileOffset At = 0;  // absolute
    // Old is the value in the save as read and New the one after the unchanged Update; both are
    // widened so that any field's width fits one type.
    std::int64_t Old = 0;
    std::int64_t New = 0;
};

// Compares one record in two copies of the save, value by value, and returns the differences in
// the order of the fields and, within a field, of its indexes. Both copies must hold the record at
// the same offset, and `fields` must not be empty, since its first and last entries are used at
// once.
std::vector<Rewrite> RewritesOf(const SavedGame& original, const SavedGame& updated, FileOffset record,
                                std::span<const RecordField> fields) {
    std::vector<Rewrite> rewrites;
    // Most records come back as they were: their bytes are compared whole first.
    const FileOffset first = fields.front().Offset;
    // The stretch runs from the start of the first field to the end of the last, so the table must
    // begin with the lowest field and end with the highest. A first field at 4 and a last one at
    // 20 with 6 bytes would give 20 + 6 - 4 = 22 bytes.
    const auto length = static_cast<std::size_t>(fields.back().Offset + fields.back().Length() - first);
    if (original.ReadBytes(record + first, length) == updated.ReadBytes(record + first, length)) {
        return rewrites;
    }
    for (const RecordField& field : fields) {
        if (field.What == Holds::Text) {
            continue;  // no Update writes a name
        }
        // A field of one value has a count of 1 and goes through the same loop with index 0.
        for (int i = 0; i < field.Count; ++i) {
            const std::int64_t before = ReadFieldValue(original, record, field, i);
            const std::int64_t after = ReadFieldValue(updated, record, field, i);
            if (before != after) {
                // The field's own position is relative to the record; adding the record's offset
                // makes it a place in the save, which findings and fixes use directly.
                rewrites.push_back({&field, i, record + field.At(i), before, after});
            }
        }
    }
    return rewrites;
}

// The cast keeps the low 16 bits, so a word that was read as a negative number, say -1, is shown
// by its bit pattern, 65535, and not as a signed value.
std::string Hex(std::int64_t word) { return ShowFlagWord(static_cast<std::uint16_t>(word)); }

// Gives the word itself and then the dwellings it stands for, so that two words that differ only
// in bits can still be told apart in a message.
std::string DwellingText(std::int64_t word) {
    return Hex(word) + " (" + ShowDwellings(static_cast<std::uint16_t>(word)) + ")";
}

// Turns what is wrong with a record into findings, appended to the caller's list in the order of
// the calls. The save, the tables and the list are held by reference and must outlive the checker.
// The refusal methods plan the record as the editors would and need only the save; the rewrite
// methods also need a second copy in which the unchanged Updates have already been written.
class Checker {
public:
    Checker(const SavedGame& game, const Vocabulary& tables, std::vector<CheckFinding>& out)
        : game_(game), tables_(tables), out_(out) {}

    // Builds one finding and derives its player, hero and castle from the record it concerns. `at`
    // is a place in the whole save, not in the record. `hero` is for findings that belong to
    // another kind of record but are about a hero, such as a kingdom listing one twice.
    void Add(Kind kind, FileOffset at, FileOffset length, const CheckedRecord& record, std::string message,
             std::optional<int> hero = std::nullopt) {
        CheckFinding finding;
        finding.What = kind;
        finding.Offset = at;
        // A finding covers at least one byte, so a length of 0 becomes 1.
        finding.Length = std::max<FileOffset>(length, 1);
        // Players count from 1; a record with player 0 belongs to none, and the finding's player
        // is then not set.
        if (record.Player > 0) {
            finding.Player = record.Player;
        }
        // A hero record names its own hero, and the `hero` argument counts only where the record
        // is of another kind.
        if (record.What == CheckedRecord::Kind::Hero) {
            finding.Hero = record.Id;
        } else if (hero) {
            finding.Hero = hero;
        }
        // For the castle places the id is the number of the first unnamed place, so that finding
        // points to a castle place too.
        if (record.What == CheckedRecord::Kind::Castle || record.What == CheckedRecord::Kind::CastlePlaces) {
            finding.Castle = record.Id;
        }
        finding.Record = record;
        finding.Message = std::move(message);
        out_.push_back(std::move(finding));
    }

    std::string HeroName(int id) const { return tables_.HeroNames.NameOf(id); }
    std::string SkillName(int code) const { return tables_.Skills.NameOf(code); }

    // The refusals of the hero editor for the record as it shows it, in its order. What it shows
    // is numbers and the tables' names, so only values outside a field's limits and troops of a
    // creature the table does not hold are refused.
    void HeroRefusals(const CheckedRecord& hero) {
        const FileOffset h = hero.Offset;
        const std::string& name = hero.Name;
        // The plan is made from the form the editor would show for this very record, so the
        // refusals are those a user would meet on pressing Update without a change.
        const hero::HeroRead read = hero::ReadHero(game_, h);
        for (const Refusal& refusal : hero::PlanHero(read, hero::ShowHero(read, tables_), tables_).Refusals) {
            const RecordField& field = *refusal.Field;
            if (refusal.What == Refusal::Rule::OutOfRange) {
                // These fields hold one value, so the field's offset is the place of the value.
                // The number in the message is read from the save again, since the refusal carries
                // only the limits.
                Add(Kind::Refused, h + field.Offset, field.Width, hero,
                    //: %1 the hero, %2 the field, %3 its value, %4 and %5 the lowest and highest the editor takes
                    WithArgs(RecordText("Check",
                                        "%1: %2 %3 lies outside %4 to %5; the hero editor refuses an "
                                        "Update until it is corrected."),
                             {name, FieldText(field.NameInMessages()), Number(ReadFieldValue(game_, h, field)),
                              Number(refusal.Low), Number(refusal.High)}));
            } else if (refusal.What == Refusal::Rule::UnknownTroopType) {
                // Slot counts from 1 for the user, while the troops and the field's values count
                // from 0: slot 3 is Troops[2] and field.At(2).
                const HeroTroopSlot& slot = read.Troops[static_cast<std::size_t>(refusal.Slot - 1)];
                Add(Kind::Refused, h + field.At(refusal.Slot - 1), field.Width, hero,
                    WithArgs(RecordText("Check",
                                        "%1: troop slot %2 holds %3 of creature code %4, which names no "
                                        "creature (0 to %5); the hero editor refuses an Update until it is "
                                        "corrected."),
                             {name, Number(refusal.Slot), Number(slot.Count), Number(slot.CreatureCode.value_or(0)),
                              Number(CreatureTable::kSize - 1)}));
            }
        }
    }

    void CastleRefusals(const CheckedRecord& castle) {
        const CastleRead read = ReadCastle(game_, castle.Offset);
        for (const Refusal& refusal :
             PlanCastle(read, ShowCastle(read, tables_.Creatures), tables_.Creatures).Refusals) {
            // Only a creature code the table does not hold makes a finding here; a refusal under
            // another rule is passed over.
            if (refusal.What != Refusal::Rule::UnknownTroopType) {
                continue;
            }
            // The slot of the refusal counts from 1 and the arrays from 0. The code is taken from
            // StoredCodes, which gives the number the message has to name even though no creature
            // has it.
            const auto n = static_cast<std::size_t>(refusal.Slot - 1);
            Add(Kind::Refused, castle.Offset + refusal.Field->At(refusal.Slot - 1), refusal.Field->Width, castle,
                WithArgs(RecordText("Check",
                                    "%1: garrison slot %2 holds %3 of creature code %4, which names "
                                    "no creature (0 to %5); the castle editor refuses an Update until it "
                                    "is corrected."),
                         {castle.Name, Number(refusal.Slot), Number(read.Slots[n].Count), Number(read.StoredCodes[n]),
                          Number(CreatureTable::kSize - 1)}));
        }
    }

    void ResourceRefusals(const CheckedRecord& resources) {
        // A resources record carries no offset of its own; its place follows from the player, who
        // is also the record's id, and from the kind of save.
        const FileOffset b = ResourceBlockOffset(resources.Id, game_.Kind());
        const KingdomResources read = ReadKingdomResources(game_, resources.Id);
        // The form comes from ShowResources, which writes whole numbers, so a refusal here is
        // about the limits and has Low and High filled in. The refusals are a member of the plan
        // returned, which the loop keeps alive to its end.
        for (const Refusal& refusal : PlanResources(read, ShowResources(read)).Refusals) {
            const RecordField& field = *refusal.Field;
            Add(Kind::Refused, b + field.Offset, field.Width, resources,
                WithArgs(RecordText("Check",
                                    "%1: %2 %3 lies outside %4 to %5; the resource editor refuses an "
                                    "Update until it is corrected."),
                         {resources.Name, FieldText(field.Name), Number(ReadFieldValue(game_, b, field)),
                          Number(refusal.Low), Number(refusal.High)}));
        }
    }

    // What reading the hero shows and cannot write back: its class, artifacts and spell flags as
    // the layout allows them.
    void HeroStructure(const CheckedRecord& hero) {
        const FileOffset h = hero.Offset;
        const std::string& name = hero.Name;
        // Class codes run from 0 to kSize - 1, so a code equal to kSize is already one too many.
        const int heroClass = game_.ReadByte(h + H::kClass);
        if (heroClass >= CastleTypeTable::kSize) {
            Add(Kind::Structure, h + H::kClass, 1, hero,
                WithArgs(RecordText("Check", "%1: the class code is %2, above %3; no class has it."),
                         {name, Number(heroClass), Number(CastleTypeTable::kSize - 1)}));
        }
        const HeroArtifacts artifacts = ReadHeroArtifacts(game_, h);
        // Slots are numbered from 1 for the message, while the bytes and the array start at 0:
        // slot 3 is the byte at kArtifacts + 2.
        for (int n = 1; n <= kHeroArtifactSlots; ++n) {
            const int code = artifacts[static_cast<std::size_t>(n - 1)];
            // The mark of an empty slot is let through before the table is asked, so an empty slot
            // is no finding whatever the table says of that code.
            if (!IsEmptyArtifactSlot(static_cast<std::uint8_t>(code)) && !tables_.Artifacts.Holds(code)) {
                Add(Kind::Structure, h + H::kArtifacts + (n - 1), 1, hero,
                    WithArgs(RecordText("Check",
                                        "%1: artifact slot %2 holds code %3, which names no artifact (0 "
                                        "to %4, or 255 for an empty slot)."),
                             {name, Number(n), Number(code), Number(ArtifactTable::kSize - 1)}));
            }
        }
        const HeroSpells spells = ReadHeroSpells(game_, h);
        // `text`: the finding, with the hero, the spell and the flag's value for %1 to %3.
        const auto flags = [&](const auto& stored, FileOffset at, const NameTable& names, const std::string& text) {
            // A flag's position in its array is also the spell's number in the name table, and one
            // byte holds one flag, so the same index gives the name and the place in the save.
            for (std::size_t s = 0; s < stored.size(); ++s) {
                // 0 and 1 are the two proper values, so only 2 and above are reported.
                if (stored[s] > 1) {
                    Add(Kind::Structure, h + at + static_cast<FileOffset>(s), 1, hero,
                        WithArgs(text, {name, names.NameOf(static_cast<int>(s)), Number(stored[s])}));
                }
            }
        };
        flags(spells.CombatSpells, H::kCombatSpells, tables_.CombatSpells,
              RecordText("Check",
                         "%1: the flag of the combat spell %2 holds %3, neither 0 nor 1; the hero editor "
                         "shows it known and an Update keeps it."));
        flags(spells.NonCombatSpells, H::kNonCombatSpells, tables_.NonCombatSpells,
              RecordText("Check",
                         "%1: the flag of the non-combat spell %2 holds %3, neither 0 nor 1; the hero "
                         "editor shows it known and an Update keeps it."));
    }

    void HeroRewrites(const CheckedRecord& hero, const SavedGame& updated) {
        const FileOffset h = hero.Offset;
        const std::string& name = hero.Name;
        // Read from the updated copy, because a message below has to name the skill that keeps a
        // slot once the Update has been written.
        const HeroSkills after = ReadHeroSkills(updated, h);
        // Each difference becomes one finding. Fields whose change has a known cause get a message
        // that tells it; the rest fall to the plain one that gives the old and new value.
        for (const Rewrite& r : RewritesOf(game_, updated, h, H::kFields)) {
            std::string message;
            // Skill codes start at 1, so index 0 of the slot and level fields belongs to skill 1.
            // In the other fields this number has no meaning and is not used.
            const int code = r.Index + 1;
            switch (r.Field->Offset) {
                // A troop count that changes is reported as a slot that becomes empty.
                case H::kTroopCounts:
                    message = WithArgs(
                        RecordText("Check",
                                   "%1: troop slot %2 holds a count of %3; an Update writes %4, an empty slot."),
                        {name, Number(r.Index + 1), Number(r.Old), Number(r.New)});
                    break;
                case H::kSkillSlots:
                    // The byte stored for a skill is the slot it stands in. A number above the
                    // last slot puts the skill nowhere, and that needs another message than two
                    // skills claiming one slot.
                    if (r.Old > kHeroSkillSlots) {
                        message = WithArgs(RecordText("Check",
                                                      "%1: the skill %2 has slot byte %3, which names no "
                                                      "slot (1 to %4); an Update writes 0 and removes the "
                                                      "skill."),
                                           {name, SkillName(code), Number(r.Old), Number(kHeroSkillSlots)});
                    } else {
                        // The byte names a real slot, so another skill has it after the Update.
                        // With a slot byte of 3 the holder is after[2].
                        const HeroSkillSlot& holder = after[static_cast<std::size_t>(r.Old - 1)];
                        //: %4 is the skill the slot shows, or "another skill"
                        message = WithArgs(
                            RecordText("Check",
                                       "%1: the skill %2 stands in skill slot %3, which %4 "
                                       "holds too; an Update writes %5 and removes %2."),
                            {name, SkillName(code), Number(r.Old),
                             holder.SkillCode ? SkillName(*holder.SkillCode) : RecordText("Check", "another skill"),
                             Number(r.New)});
                    }
                    break;
                // The level of a skill that stands in no slot is cleared by the Update, which is
                // why the message speaks of a hero not holding it.
                case H::kSkillLevels:
                    message = WithArgs(RecordText("Check",
                                                  "%1: a level of %2 is stored for the skill %3, which the "
                                                  "hero does not hold in any slot; an Update writes %4."),
                                       {name, Number(r.Old), SkillName(code), Number(r.New)});
                    break;
                case H::kSkillCount:
                    // The wording goes by the count after the Update, which is the number of
                    // skills the hero holds: 1 takes the singular, and 0 or 2 the plural.
                    message = WithArgs(r.New == 1 ? RecordText("Check",
                                                               "%1: the skill count byte holds %2, but the "
                                                               "hero holds %3 skill; an Update writes %3.")
                                                  : RecordText("Check",
                                                               "%1: the skill count byte holds %2, but the "
                                                               "hero holds %3 skills; an Update writes %3."),
                                       {name, Number(r.Old), Number(r.New)});
                    break;
                default:
                    message = WithArgs(RecordText("Check", "%1: %2 holds %3; an Update writes %4."),
                                       {name, FieldText(r.Field->Name), Number(r.Old), Number(r.New)});
                    break;
            }
            // The finding covers the one value that changes and not the whole field, so two
            // changed values of one field give two findings.
            Add(Kind::Rewritten, r.At, r.Field->Width, hero, std::move(message));
        }
    }

    void CastleRewrites(const CheckedRecord& castle, const SavedGame& updated) {
        const FileOffset s = castle.Offset;
        const std::string& name = castle.Name;
        // The type is read from the save as it stands, and its name goes into the messages about
        // what such a castle does not allow.
        const int type = ReadCastleTypeCode(game_, s);
        const std::string typeName = tables_.CastleTypes.NameOf(type);
        for (const Rewrite& r : RewritesOf(game_, updated, s, C::kFields)) {
            std::string message;
            switch (r.Field->Offset) {
                case C::kDwellingFlags: {
                    const auto word = static_cast<std::uint16_t>(r.Old);
                    // The word is taken apart into one state for each dwelling, numbered from 1 by
                    // DwellingStateOf but held from 0 in the array.
                    std::array<DwellingState, D::kDwellingCount> states{};
                    for (int k = 1; k <= D::kDwellingCount; ++k) {
                        states[static_cast<std::size_t>(k - 1)] = DwellingStateOf(word, k);
                    }
                    std::vector<std::string> why;
                    // If the states put together again do not give the same word, the word held
                    // more bits than its states need. Comparing the word with its own rebuilt form
                    // finds this without regard to what the castle's type allows.
                    if (DwellingWordOf(word, states) != word) {
                        why.push_back(RecordText("Check", "a dwelling is stored in two bits"));
                    }
                    // The second reason is independent of the first, and both can hold for one
                    // word, so the reasons are gathered in a list before the sentence is made.
                    if (!UpgradesRemoved(r.Old, r.New).empty()) {
                        why.push_back(WithArgs(RecordText("Check", "a %1 castle does not allow every upgrade built"),
                                               {typeName}));
                    }
                    //: Followed by the reasons, each after ": " or ", and ", and then by "; an Update writes %1."
                    message = WithArgs(RecordText("Check", "%1: the dwellings are stored as %2"),
                                       {name, DwellingText(r.Old)});
                    // With two reasons the text reads "...stored as A: a dwelling is stored in two
                    // bits, and a T castle does not allow every upgrade built; an Update writes
                    // B." With none it goes straight from A to the last part.
                    for (std::size_t i = 0; i < why.size(); ++i) {
                        message += (i == 0 ? std::string(": ") : RecordText("Check", ", and ")) + why[i];
                    }
                    message += WithArgs(RecordText("Check", "; an Update writes %1."), {DwellingText(r.New)});
                    break;
                }
                case C::kBuildingFlags:
                    // Only a tavern bit that was set and is cleared by the Update gets the tavern
                    // message. Any other change of the building word goes on to the plain message
                    // below, with the words as numbers.
                    if (HasBit(static_cast<std::uint16_t>(r.Old), D::kTavern) &&
                        !HasBit(static_cast<std::uint16_t>(r.New), D::kTavern)) {
                        message = WithArgs(RecordText("Check",
                                                      "%1: a tavern is built, which a %2 castle does not "
                                                      "allow; an Update writes the building word %3 in place "
                                                      "of %4 and removes the tavern."),
                                           {name, typeName, Hex(r.New), Hex(r.Old)});
                        break;
                    }
                    [[fallthrough]];
                default:
                    message = WithArgs(RecordText("Check", "%1: %2 holds %3; an Update writes %4."),
                                       {name, FieldText(r.Field->Name), Number(r.Old), Number(r.New)});
                    break;
            }
            Add(Kind::Rewritten, r.At, r.Field->Width, castle, std::move(message));
        }
    }

    // The upgrades an Update takes away from the dwelling word, in words.
    static std::vector<std::string> UpgradesRemoved(std::int64_t oldWord, std::int64_t newWord) {
        // Static and public because FixOf asks the same question without a castle record at hand:
        // CastleRewrites needs only to know whether the list is empty, FixOf takes its entries.
        std::vector<std::string> removed;
        // Starts at the second dwelling; the first is never named among the removed upgrades.
        for (int k = 2; k <= D::kDwellingCount; ++k) {
            const int before = DwellingStateOf(static_cast<std::uint16_t>(oldWord), k).Upgrades;
            const int after = DwellingStateOf(static_cast<std::uint16_t>(newWord), k).Upgrades;
            // An equal or higher number of upgrades means nothing was taken away from this
            // dwelling.
            if (after >= before) {
                continue;
            }
            // From here on upgrades were lost: 2 to 1 loses the second, 2 to 0 loses both, and 1
            // to 0 loses the only one there was.
            if (before == 2 && after == 1) {
                removed.push_back(WithArgs(RecordText("Check", "the second upgrade of Troop %1"), {Number(k)}));
            } else if (before == 2) {
                removed.push_back(WithArgs(RecordText("Check", "both upgrades of Troop %1"), {Number(k)}));
            } else {
                removed.push_back(WithArgs(RecordText("Check", "the upgrade of Troop %1"), {Number(k)}));
            }
        }
        return removed;
    }

private:
    const SavedGame& game_;
    const Vocabulary& tables_;
    std::vector<CheckFinding>& out_;
};

CheckedRecord HeroRecord(const SaveScan& scan, const Vocabulary& tables, int player, int id) {
    // The offset is 0 when the scan has none for this id, so callers should pass only ids that
    // have a hero record.
    return {CheckedRecord::Kind::Hero, player, id, scan.Heroes.OffsetOf(id).value_or(0),
            RecordName({RecordIdentity::Kind::Hero, id, player}, scan, tables)};
}

CheckedRecord CastleRecord(const SaveScan& scan, int player, int id) {
    // at() throws for an id outside the castle entries instead of reading past them. Player 0 is
    // passed for a castle that is looked at apart from any player.
    return {CheckedRecord::Kind::Castle, player, id, scan.Castles.Entries.at(static_cast<std::size_t>(id)).Offset,
            CastleName(scan, id)};
}

CheckedRecord ResourcesRecord(const SaveScan& scan, int player) {
    // The player serves as the id too, and the offset stays 0: ResourceRefusals works out the
    // block's place from the id.
    return {CheckedRecord::Kind::Resources, player, player, 0,
            WithArgs(RecordText("Check", "Resources of Player %1 - %2"),
                     {Number(player), Latin1ToUtf8(scan.Kingdoms.Player(player).KingdomName)})};
}

CheckedRecord KingdomRecord(const SaveScan& scan, int player) {
    // The offset stays 0 here as well; CheckSave gives each kingdom finding its place from the
    // player's kingdom entry.
    return {CheckedRecord::Kind::Kingdom, player, player, 0,
            WithArgs(RecordText("Check", "Kingdom of Player %1 - %2"),
                     {Number(player), Latin1ToUtf8(scan.Kingdoms.Player(player).KingdomName)})};
}

}  // namespace

const char* KindName(CheckFinding::Kind kind) {
    // The words are only marked for translation and returned in English, so the caller has to
    // translate them under "Check" before showing them. They are string literals, which nobody has
    // to free.
    switch (kind) {
        case Kind::Structure:
            return QT_TRANSLATE_NOOP("Check", "structure");
        case Kind::Refused:
            return QT_TRANSLATE_NOOP("Check", "refused");
        case Kind::Rewritten:
            return QT_TRANSLATE_NOOP("Check", "rewritten");
    }
    return "";
}

int SaveCheck::Count(CheckFinding::Kind kind) const {
    // Counted anew from the findings at each call, so it stays right if the list changes.
    return static_cast<int>(
        std::count_if(Findings.begin(), Findings.end(), [kind](const CheckFinding& f) { return f.What == kind; }));
}

// Works in two walks over the same outline. The first writes into a copy what each editor would
// write with nothing changed; the second compares the records with that copy and collects the
// findings. After the walks come the places and castles that the outline shows under no player.
// The save passed in is only read.
SaveCheck CheckSave(const SavedGame& game, const Vocabulary& tables) {
    SaveCheck result;
    result.Kind = game.Kind();
    result.Size = game.Size();
    // A save below the smallest size cannot hold the records at their offsets, so nothing is read
    // from it. The result then has Short set, and no findings or player names.
    if (result.Size < SmallestSaveSize(result.Kind)) {
        result.Short = true;
        return result;
    }
    // The whole save is read once; the Updates with nothing changed are written into a copy.
    std::vector<std::uint8_t> bytes = game.ReadBytes(0, static_cast<std::size_t>(result.Size));
    SavedGame read;
    // The first copy takes the bytes without a move, since the second still needs them; the second
    // may then take them over. Both start out equal, so a later difference comes from an Update.
    read.OpenCopy(bytes, result.Kind, game.Path());
    SavedGame updated;
    updated.OpenCopy(std::move(bytes), result.Kind, game.Path(), CopyWrites::Kept);

    const SaveScan scan = ScanOpenedSave(read);
    const KingdomTable& kingdoms = scan.Kingdoms;
    // The checker writes straight into the result's list, so the findings added here and by its
    // methods keep one common order.
    Checker check(read, tables, result.Findings);

    // Every hero and castle the outline shows, written as an Update with nothing changed writes it;
    // a hero the outline lists twice, once.
    std::set<int> heroesSeen;
    WalkOutline(scan, [&](const OutlineStep& step) {
        if (step.What == OutlineStep::Kind::Player) {
            // Names are gathered in the order the outline gives its players.
            result.PlayerNames.push_back(Latin1ToUtf8(kingdoms.Player(step.Player).KingdomName));
        } else if (step.What == OutlineStep::Kind::Hero) {
            const std::optional<FileOffset> h = scan.Heroes.OffsetOf(step.Record.Id);
            // insert() tells whether the id is new, so a hero listed in two kingdoms is written
            // once. An id for which the scan has no offset has no record to write and is passed
            // over; the second walk reports ids beyond the hero records.
            if (h && heroesSeen.insert(step.Record.Id).second) {
                UpdateHeroUnchanged(updated, *h, tables);
            }
        } else if (step.What == OutlineStep::Kind::Castle) {
            UpdateCastleUnchanged(updated, scan.Castles.Entries.at(static_cast<std::size_t>(step.Record.Id)).Offset,
                                  tables.Creatures);
        }
    });

    // The findings in the outline's order: a player's name place and kingdom entry with its hero
    // places, then the records of its heroes (each checked under the first player listing it), its
    // castles and its resources.
    const CheckedRecord names{CheckedRecord::Kind::PlayerNames, 0, 0, 0, RecordText("Check", "Player names")};
    // Indexed by hero id. Players count from 1, so 0 can stand for a hero no kingdom has listed
    // yet.
    std::vector<int> heroFirstPlayer(kHeroCount, 0);
    std::vector<int> heroes;  // the current player's heroes to check, once its hero places are
    std::size_t i = 0;        // the current player's next hero place
    int p = 0;
    std::string playerName;
    FileOffset entry = 0;
    // Heroes are checked in a batch after the hero places of their kingdom, which keeps the
    // findings about the places ahead of those about the records. It uses the current `p`, so it
    // has to run before the walk comes to the next player; clearing the list makes a second call
    // for the same player do nothing.
    const auto checkHeroes = [&] {
        for (const int id : heroes) {
            const CheckedRecord hero = HeroRecord(scan, tables, p, id);
            check.HeroStructure(hero);
            check.HeroRefusals(hero);
            check.HeroRewrites(hero, updated);
        }
        heroes.clear();
    };
    WalkOutline(scan, [&](const OutlineStep& step) {
        switch (step.What) {
            case OutlineStep::Kind::Player: {
                // The state kept between the steps is set anew for each player. The Hero steps
                // that follow depend on `p`, `i`, `playerName` and `entry` as they are left here.
                p = step.Player;
                i = 0;
                const KingdomRow& row = kingdoms.Player(p);
                playerName = Latin1ToUtf8(row.KingdomName);
                entry = KingdomOffset(p, read.Kind());
                const ByteRange place = PlayerNamePlace(p);
                const std::vector<std::uint8_t> placeBytes =
                    read.ReadBytes(place.First, static_cast<std::size_t>(place.Length));
                // A single 0 or space anywhere in the place ends the name, so the finding needs
                // every byte to be something else.
                if (std::none_of(placeBytes.begin(), placeBytes.end(),
                                 [](std::uint8_t b) { return b == 0 || b == ' '; })) {
                    // The shared record has no player; the copy gets this one so that the finding
                    // is listed under the player it concerns.
                    CheckedRecord own = names;
                    own.Player = p;
                    check.Add(Kind::Structure, place.First, place.Length, own,
                              WithArgs(RecordText("Check",
                                                  "Player %1: the name place holds no end byte (0 or space) in "
                                                  "its %2 bytes, so the name %3 runs into the next place."),
                                       {Number(p), Number(place.Length), Quoted(row.KingdomName)}));
                }

                const CheckedRecord kingdom = KingdomRecord(scan, p);
                // Read from the entry itself and not taken from the steps, because the outline
                // shows no more heroes than there are places and would hide a count above that.
                const int count = read.ReadByte(entry + K::kEntryHeroCount);
                if (count > kHeroCellsPerKingdom) {
                    check.Add(Kind::Structure, entry + K::kEntryHeroCount, 1, kingdom,
                              WithArgs(RecordText("Check",
                                                  "Player %1 - %2: the hero count is %3, above the %4 hero places "
                                                  "of a kingdom; the outline shows %4 heroes."),
                                       {Number(p), playerName, Number(count), Number(kHeroCellsPerKingdom)}));
                }
                break;
            }
            case OutlineStep::Kind::Heroes:
                break;
            case OutlineStep::Kind::Hero: {
                const CheckedRecord kingdom = KingdomRecord(scan, p);
                const int id = step.Record.Id;
                // The counter moves on for every hero place, also for those refused below, so that
                // the byte's place and the number in the message stay right. The third place has
                // index 2 and is named as place 3.
                const std::size_t place = i++;
                const FileOffset at = entry + K::kEntryHeroIds + static_cast<FileOffset>(place);
                // This test has to come before heroFirstPlayer is used, which has only kHeroCount
                // entries.
                if (id >= kHeroCount) {
                    check.Add(Kind::Structure, at, 1, kingdom,
                              WithArgs(RecordText("Check",
                                                  "Player %1 - %2: hero place %3 holds hero id %4, above %5; "
                                                  "no hero record has it."),
                                       {Number(p), playerName, Number(static_cast<std::int64_t>(place) + 1), Number(id),
                                        Number(kHeroCount - 1)}));
                    break;
                }
                const int first = heroFirstPlayer[static_cast<std::size_t>(id)];
                // The hero was listed before, by an earlier player or by this same kingdom. The
                // finding is about the kingdom's byte, but the hero's id is passed along so that
                // it is tied to the hero too; the record is not checked a second time.
                if (first != 0) {
                    check.Add(Kind::Structure, at, 1, kingdom,
                              //: %5 is "this kingdom" or "player N"; %6 the player whose kingdom lists the hero first
                              WithArgs(RecordText("Check",
                                                  "Player %1 - %2: hero place %3 lists %4 (id %5), whom %6 "
                                                  "lists already; the hero is checked once, under player %7."),
                                       {Number(p), playerName, Number(static_cast<std::int64_t>(place) + 1),
                                        tables.HeroNames.NameOf(id), Number(id),
                                        first == p ? RecordText("Check", "this kingdom")
                                                   : WithArgs(RecordText("Check", "player %1"), {Number(first)}),
                                        Number(first)}),
                              id);
                    break;
                }
                // From now on this player counts as the first to list the hero, and the record
                // waits in the list until checkHeroes runs.
                heroFirstPlayer[static_cast<std::size_t>(id)] = p;
                heroes.push_back(id);
                break;
            }
            case OutlineStep::Kind::Castles:
                // The hero places of this player are done when its castles begin.
                checkHeroes();
                break;
            case OutlineStep::Kind::Castle: {
                const int c = step.Record.Id;
                const CheckedRecord castle = CastleRecord(scan, p, c);
                // Type codes run from 0 to kSize - 1. The check of the type comes first, as it
                // explains why no type's rules show in the castle's other findings.
                const int type = ReadCastleTypeCode(read, castle.Offset);
                if (type >= CastleTypeTable::kSize) {
                    check.Add(Kind::Structure, castle.Offset + C::kType, 1, castle,
                              WithArgs(RecordText("Check",
                                                  "%1: the castle type code is %2, above %3; the castle editor "
                                                  "selects no type and applies no type's rules."),
                                       {castle.Name, Number(type), Number(CastleTypeTable::kSize - 1)}));
                }
                check.CastleRefusals(castle);
                check.CastleRewrites(castle, updated);
                break;
            }
            case OutlineStep::Kind::Resources:
                // Checks heroes still waiting if no Castles step came before; otherwise the list
                // is already empty and the call does nothing.
                checkHeroes();
                check.ResourceRefusals(ResourcesRecord(scan, p));
                break;
        }
    });

    // What the outline shows under no player: the name places after the first empty one, the
    // castle places after the first unnamed one, and the named castles no listed player owns.
    for (int p = kingdoms.PlayerCount + 2; p <= kMaxPlayers; ++p) {
        // Players count from 1, so with 2 players place 3 is the empty one and the search begins
        // at place 4. The place is read directly, since the outline stops at the empty one.
        const std::string name = ReadPlayerName(read, p);
        if (!name.empty()) {
            check.Add(Kind::Structure, PlayerNamePlace(p).First, PlayerNamePlace(p).Length, names,
                      WithArgs(RecordText("Check",
                                          "Player name place %1 holds the name %2 after the empty place "
                                          "%3; the outline shows no player from the empty place on."),
                               {Number(p), Quoted(name), Number(kingdoms.PlayerCount + 1)}));
        }
    }
    // Castle places count from 0, so the number of named castles is also the index of the first
    // place without a name. If every place is named, the loop has nothing to go through.
    const int named = scan.Castles.CastleCount;
    for (int c = named + 1; c < kCastleCount; ++c) {
        const FileOffset at = scan.Castles.Entries.at(static_cast<std::size_t>(c)).Offset + C::kName;
        // A first byte of 0 means a place without a name.
        if (read.ReadByte(at) != 0) {
            // The finding points to the empty place and not to the later name, because the empty
            // place is what ends the outline's list.
            const FileOffset empty = scan.Castles.Entries.at(static_cast<std::size_t>(named)).Offset + C::kName;
            const std::vector<std::uint8_t> nameBytes = read.ReadBytes(at, static_cast<std::size_t>(C::kNameMaxBytes));
            // The name ends at the first 0; without one it takes all the bytes of the place, so
            // the text never runs past them.
            const std::string name(nameBytes.begin(), std::find(nameBytes.begin(), nameBytes.end(), 0));
            check.Add(Kind::Structure, empty, C::kNameMaxBytes,
                      {CheckedRecord::Kind::CastlePlaces, 0, named, 0, RecordText("Check", "Castle places")},
                      WithArgs(RecordText("Check",
                                          "Castle place %1 holds no name, but castle place %2 holds %3; the "
                                          "outline shows no castle from place %1 on."),
                               {Number(named), Number(c), Quoted(name)}));
            // One later name is enough to show the gap, so further names after it are not
            // reported.
            break;
        }
    }
    // Goes through all named castles once more, now by their owner byte, to find those the outline
    // shows under no player.
    for (int c = 0; c < named; ++c) {
        const CheckedRecord castle = CastleRecord(scan, 0, c);
        const int owner = ReadCastleOwner(read, scan.Castles, c);
        const int type = ReadCastleTypeCode(read, castle.Offset);
        // The owner byte counts players from 0. A castle without an owner is no finding; a number
        // that no player can have gets its own message, apart from a possible player whom this
        // save does not list.
        if (owner != kNoOwner && owner >= kMaxPlayers) {
            check.Add(Kind::Structure, castle.Offset + C::kOwner, 1, castle,
                      WithArgs(RecordText("Check",
                                          "%1: the owner byte holds %2, which names no player (0 to %3, or "
                                          "255 for none); the outline shows the castle under no player."),
                               {castle.Name, Number(owner), Number(kMaxPlayers - 1)}));
        } else if (owner != kNoOwner && owner + 1 > kingdoms.PlayerCount) {
            // The byte is one less than the player's number: with 3 players listed, an owner byte
            // of 3 names player 4, and 3 + 1 > 3 brings it here.
            check.Add(Kind::Structure, castle.Offset + C::kOwner, 1, castle,
                      WithArgs(kingdoms.PlayerCount == 1
                                   ? RecordText("Check",
                                                "%1: the owner byte names player %2, but the save lists %3 "
                                                "player; the outline shows the castle under no player.")
                                   : RecordText("Check",
                                                "%1: the owner byte names player %2, but the save lists %3 "
                                                "players; the outline shows the castle under no player."),
                               {castle.Name, Number(owner + 1), Number(kingdoms.PlayerCount)}));
        }
        // Castles of listed players had their type checked in the walk above, so only the others
        // are looked at here; otherwise a wrong type would be reported twice.
        const bool listed = owner < kMaxPlayers && owner + 1 <= kingdoms.PlayerCount;
        if (!listed && type >= CastleTypeTable::kSize) {
            check.Add(Kind::Structure, castle.Offset + C::kType, 1, castle,
                      WithArgs(RecordText("Check", "%1: the castle type code is %2, above %3; no castle type has it."),
                               {castle.Name, Number(type), Number(CastleTypeTable::kSize - 1)}));
        }
    }
    return result;
}

// Works out what an Update with nothing changed would do to one record, as bytes to write and as
// words for what it takes away. The save itself is not touched: the caller gets either the writes
// or the message of a refusal. Records other than heroes and castles, and saves that are too
// short, give a fix with nothing in it.
RecordFix FixOf(const SavedGame& game, const CheckedRecord& record, const Vocabulary& tables) {
    RecordFix fix;
    if (record.What != CheckedRecord::Kind::Hero && record.What != CheckedRecord::Kind::Castle) {
        return fix;
    }
    const FileOffset size = game.Size();
    if (size < SmallestSaveSize(game.Kind())) {
        return fix;
    }
    // Both copies start from the same bytes, as in CheckSave, so the differences found below come
    // from this one Update.
    std::vector<std::uint8_t> bytes = game.ReadBytes(0, static_cast<std::size_t>(size));
    SavedGame read;
    read.OpenCopy(bytes, game.Kind(), game.Path());
    SavedGame updated;
    updated.OpenCopy(std::move(bytes), game.Kind(), game.Path(), CopyWrites::Kept);

    // A list of its own for this record, which only the refusal methods fill, so a single entry is
    // enough to tell that the editor would not write.
    std::vector<CheckFinding> refusals;
    Checker check(read, tables, refusals);
    std::span<const RecordField> fields;
    if (record.What == CheckedRecord::Kind::Hero) {
        check.HeroRefusals(record);
        UpdateHeroUnchanged(updated, record.Offset, tables);
        fields = H::kFields;
    } else {
        check.CastleRefusals(record);
        UpdateCastleUnchanged(updated, record.Offset, tables.Creatures);
        fields = C::kFields;
    }
    // Tested before the writes are gathered: a refused record gets the first refusal, in the
    // editor's order, and no writes, even though the copy has been updated.
    if (!refusals.empty()) {
        fix.Refusal = refusals.front().Message;
        return fix;
    }
    for (const Rewrite& r : RewritesOf(read, updated, record.Offset, fields)) {
        // The bytes are taken from the updated copy as they lie there, in the value's width, so no
        // number has to be turned back into bytes.
        fix.Writes.push_back({r.At, updated.ReadBytes(r.At, static_cast<std::size_t>(r.Field->Width))});
        // Offsets are relative to their own record, and a hero field and a castle field may share
        // a number, so each test also asks for the kind of record. A slot byte that becomes 0
        // takes the skill away; index 4 is skill 5.
        if (r.Field->Offset == H::kSkillSlots && record.What == CheckedRecord::Kind::Hero && r.New == 0) {
            fix.Removes.push_back(WithArgs(RecordText("Check", "the skill %1"), {tables.Skills.NameOf(r.Index + 1)}));
        } else if (r.Field->Offset == C::kDwellingFlags && record.What == CheckedRecord::Kind::Castle) {
            // One changed dwelling word can take away upgrades of several dwellings, so it may add
            // several entries, or none if only the way the bits are stored changes.
            for (std::string& removed : Checker::UpgradesRemoved(r.Old, r.New)) {
                fix.Removes.push_back(std::move(removed));
            }
        } else if (r.Field->Offset == C::kBuildingFlags && record.What == CheckedRecord::Kind::Castle &&
                   HasBit(static_cast<std::uint16_t>(r.Old), D::kTavern) &&
                   !HasBit(static_cast<std::uint16_t>(r.New), D::kTavern)) {
            fix.Removes.push_back(RecordText("Check", "the tavern"));
        }
    }
    return fix;
}

}  // namespace oskelin
