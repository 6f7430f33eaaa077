// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/record_changes.h"

#include <algorithm>

#include "format/castle_flags.h"
#include "format/castle_record.h"
#include "format/hero_record.h"
#include "format/kingdom_resources.h"
#include "format/kingdoms.h"
#include "records/record_texts.h"
#include "records/shown_values.h"
#include "vocabulary/buildings.h"

namespace oskelin {

// Compares one record, read from two states of a save, and returns what differs as a list of
// FieldChange. Each of the three public functions makes a Changes collector, feeds it the old and
// new reading field by field, and ends by taking the list out. Plain values are compared as the
// text they show, while flags are compared as booleans and also carry an event such as "Bless
// learned". Text prints that event when there is one and the old and new values otherwise. Both
// states are read at the same offset or for the same player, so the caller must pass two saves
// laid out alike.
std::string FieldChange::Text() const {
    return Field + ": " + (Event.empty() ? Before + " \u2192 " + After : Event);  // →
}

namespace {

const auto kNumber = [](int value) { return std::to_string(value); };

// Entries stay in the order they were added and nothing sorts or merges them, so the order of
// calls in the functions below is the order of the result.
class Changes {
public:
    // Compares the finished texts, so two raw values that show alike add nothing. Event and
    // Subject stay empty, which is what makes Text() choose the arrow form.
    void Value(std::string_view field, const std::string& before, const std::string& after) {
        if (before != after) {
            list_.push_back({std::string(field), before, after, {}, {}});
        }
    }
    // The index counts from 0 and the shown number from 1: "Troop slot" with index 1 becomes
    // "Troop slot 2".
    void Slot(std::string_view field, std::size_t index, const std::string& before, const std::string& after) {
        Value(std::string(field) + " " + std::to_string(index + 1), before, after);
    }
    // `lost` and `gained` name the event, with "%1" where the flag's name goes.
    void Flag(std::string_view field, bool before, bool after, const std::string& what, std::string_view falseText,
              std::string_view trueText, const std::string& lost, const std::string& gained) {
        // Compares the states and not their texts. A spell going from false to true, with `gained`
        // as "%1 learned" and `what` as "Bless", gets the Event "Bless learned" and the Subject
        // "Bless".
        if (before != after) {
            list_.push_back({std::string(field), std::string(before ? trueText : falseText),
                             std::string(after ? trueText : falseText), WithArg(after ? gained : lost, what), what});
        }
    }
    // A one-value field read in both states, shown by `show`.
    template <typename Show>
    void Field(const RecordField& field, const SavedGame& was, const SavedGame& is, FileOffset start, Show show) {
        // `start` is where the record begins, and it serves both states, so the record must lie at
        // the same place in each.
        Value(FieldText(field.Name), show(static_cast<int>(ReadFieldValue(was, start, field))),
              show(static_cast<int>(ReadFieldValue(is, start, field))));
    }
    // A one-value code field, named by the table its row names.
    void Code(const RecordField& field, const SavedGame& was, const SavedGame& is, FileOffset start,
              const Vocabulary& tables) {
        // The capture holds a reference to the name table, not a copy; it is used only while Field
        // runs. Two codes that share a name count as no change.
        Field(field, was, is, start, [&names = CodeNames(tables, field)](int code) { return names.NameOf(code); });
    }
    // Each slot of a record read in both states, shown by `show`: "Troop slot 2: ...".
    template <typename Array, typename Show>
    void Slots(std::string_view field, const Array& before, const Array& after, Show show) {
        // Slots are compared by position, with the length of `before` for both. A troop that moves
        // from slot 1 to an empty slot 2 therefore gives two changes, one per slot.
        for (std::size_t n = 0; n < before.size(); ++n) {
            Slot(field, n, show(before[n]), show(after[n]));
        }
    }
    // Each row of the table pairs a record field, which gives the name, with the struct member
    // that holds its value. N is deduced from the array, so a row added to the table is compared
    // with no change here.
    template <typename Values, std::size_t N>
    void Members(const MemberField<Values> (&members)[N], const Values& before, const Values& after) {
        for (const MemberField<Values>& member : members) {
            Value(FieldText(member.Field->Name), std::to_string(before.*member.Member),
                  std::to_string(after.*member.Member));
        }
    }
    // Moves the list out instead of copying it, so this must be the last call on the collector.
    std::vector<FieldChange> Take() { return std::move(list_); }

private:
    std::vector<FieldChange> list_;
};

// The flags of a field kept once per spell code, each named by the table its row names.
template <std::size_t N>
void Spells(Changes& changes, const RecordField& flags, const std::array<std::uint8_t, N>& before,
            const std::array<std::uint8_t, N>& after, const Vocabulary& tables) {
    const std::string field = FieldText(flags.Name);
    const NameTable& names = CodeNames(tables, flags);
    const std::string notKnown = ShowSpellFlag(0);
    const std::string known = ShowSpellFlag(1);
    //: A spell a hero lost in an Update; %1 is the spell ("Spell: Bless forgotten")
    const std::string forgotten = RecordText("History", "%1 forgotten");
    //: A spell a hero gained in an Update; %1 is the spell ("Spell: Bless learned")
    const std::string learned = RecordText("History", "%1 learned");
    // The position in the array is the spell's code, which the name table turns into its name.
    // Each byte is first reduced to known or not known, so a byte that changes within the same
    // state is not reported.
    for (std::size_t code = 0; code < N; ++code) {
        changes.Flag(field, IsKnownSpell(before[code]), IsKnownSpell(after[code]), names.NameOf(static_cast<int>(code)),
                     notKnown, known, forgotten, learned);
    }
}

}  // namespace

std::vector<FieldChange> ResourceChanges(const SavedGame& before, const SavedGame& after, int playerNumber) {
    Changes changes;
    changes.Members(kResourceFields, ReadKingdomResources(before, playerNumber),
                    ReadKingdomResources(after, playerNumber));
    return changes.Take();
}

// The order of the blocks below is the order of the reported changes: class, attributes, skills,
// troops, artifacts, then the two groups of spells.
std::vector<FieldChange> HeroChanges(const SavedGame& was, const SavedGame& is, FileOffset start,
                                     const Vocabulary& tables) {
    namespace L = hero_layout;
    Changes changes;
    changes.Code(FieldAt(L::kFields, L::kClass), was, is, start, tables);
    changes.Members(kHeroAttributeFields, ReadHeroAttributes(was, start), ReadHeroAttributes(is, start));

    const RecordField& skills = FieldAt(L::kFields, L::kSkillLevels);
    // A slot is shown as one text, so whatever changes in it comes out as a single change for that
    // slot.
    changes.Slots(FieldText(skills.Name), ReadHeroSkills(was, start), ReadHeroSkills(is, start),
                  [&names = CodeNames(tables, skills)](const HeroSkillSlot& slot) { return ShowSkill(slot, names); });
    // The stored skill count is a field of its own and is compared apart from the slots; either
    // can change without the other.
    changes.Field(FieldAt(L::kFields, L::kSkillCount), was, is, start, kNumber);

    const RecordField& troops = FieldAt(L::kFields, L::kTroopCodes);
    changes.Slots(
        FieldText(troops.Name), ReadHeroTroops(was, start), ReadHeroTroops(is, start),
        [&names = CodeNames(tables, troops)](const HeroTroopSlot& slot) { return ShowHeroTroop(slot, names).Text(); });
    const RecordField& artifacts = FieldAt(L::kFields, L::kArtifacts);
    changes.Slots(FieldText(artifacts.Name), ReadHeroArtifacts(was, start), ReadHeroArtifacts(is, start),
                  [&names = CodeNames(tables, artifacts)](std::uint8_t code) { return ShowArtifact(code, names); });

    const HeroSpells spellsBefore = ReadHeroSpells(was, start);
    const HeroSpells spellsAfter = ReadHeroSpells(is, start);
    Spells(changes, FieldAt(L::kFields, L::kNonCombatSpells), spellsBefore.NonCombatSpells, spellsAfter.NonCombatSpells,
           tables);
    Spells(changes, FieldAt(L::kFields, L::kCombatSpells), spellsBefore.CombatSpells, spellsAfter.CombatSpells, tables);
    return changes.Take();
}

std::vector<FieldChange> CastleChanges(const SavedGame& was, const SavedGame& is, FileOffset start,
                                       const Vocabulary& tables) {
    namespace L = castle_layout;
    Changes changes;
    changes.Field(FieldAt(L::kFields, L::kOwner), was, is, start, ShowOwner);
    // The type is kept for both states because the names of the buildings further down depend on
    // it.
    const int typeBefore = ReadCastleTypeCode(was, start);
    const int typeAfter = ReadCastleTypeCode(is, start);
    changes.Code(FieldAt(L::kFields, L::kType), was, is, start, tables);

    const RecordField& garrison = FieldAt(L::kFields, L::kGarrisonCodes);
    changes.Slots(FieldText(garrison.Name), ReadCastleGarrison(was, start), ReadCastleGarrison(is, start),
                  [&names = CodeNames(tables, garrison)](const GarrisonSlot& slot) {
                      return ShowGarrisonSlot(slot, names).Text();
                  });

    const CastleBuildings before = ReadCastleBuildings(was, start);
    const CastleBuildings after = ReadCastleBuildings(is, start);
    const std::string building = FieldText(FieldAt(L::kFields, L::kBuildingFlags).Name);
    // Buildings borrow the texts of a dwelling for their two states, so both kinds read alike in
    // the Before and After values.
    const std::string notBuilt = ShowDwelling({});
    const std::string isBuilt = ShowDwelling({true, 0});
    //: A building a castle lost in an Update; %1 is the building ("Building: Tavern removed")
    const std::string removed = RecordText("History", "%1 removed");
    //: A building a castle gained in an Update; %1 is the building ("Building: Tavern built")
    const std::string gained = RecordText("History", "%1 built");
    for (int bit = 0; bit < kBuildingBits; ++bit) {
        const bool built = HasBit(after.BuildingFlags, bit);
        // A building present afterwards is named by the new type, and one that is gone by the old
        // type, under which it stood. If the type changes but the bit does not, Flag adds nothing,
        // although the same bit may now have another name.
        changes.Flag(building, HasBit(before.BuildingFlags, bit), built,
                     BuildingName(bit, built ? typeAfter : typeBefore), notBuilt, isBuilt, removed, gained);
    }
    const std::string dwelling = FieldText(FieldAt(L::kFields, L::kDwellingFlags).Name);
    // Dwellings are numbered from 1 while Slot adds 1 to its index, hence k - 1: dwelling 1 goes
    // in as index 0 and is shown with the number 1.
    for (int k = 1; k <= castle_bits::kDwellingCount; ++k) {
        changes.Slot(dwelling, static_cast<std::size_t>(k - 1), ShowDwelling(DwellingStateOf(before.DwellingFlags, k)),
                     ShowDwelling(DwellingStateOf(after.DwellingFlags, k)));
    }
    // Bits of the dwelling word that no dwelling uses are written back as read; should one
    // change all the same, the word is shown whole.
    const auto unknown = static_cast<std::uint16_t>(~castle_bits::kDwellingWordBits);
    // The exclusive or leaves the bits that differ and the mask keeps those no dwelling uses.
    // Words 0x8001 and 0x0001 differ in 0x8000, so they are reported here only if that bit lies
    // outside kDwellingWordBits.
    if (((before.DwellingFlags ^ after.DwellingFlags) & unknown) != 0) {
        //: The whole dwelling word of a castle, shown in hex; %1 is "Dwelling"
        changes.Value(WithArg(RecordText("History", "%1 word"), dwelling), ShowFlagWord(before.DwellingFlags),
                      ShowFlagWord(after.DwellingFlags));
    }
    changes.Field(FieldAt(L::kFields, L::kMageGuildLevel), was, is, start, kNumber);
    const RecordField& name = FieldAt(L::kFields, L::kName);
    // The name field has a fixed width and is cut at its first zero byte, or taken whole if it has
    // none. Bytes after the zero are thus ignored: "Oak", a zero and leftovers read as "Oak", and
    // a change in the leftovers is not reported.
    const auto nameIn = [&](const SavedGame& game) {
        const std::vector<std::uint8_t> bytes =
            game.ReadBytes(start + name.Offset, static_cast<std::size_t>(name.Width));
        return Latin1ToUtf8(std::string(bytes.begin(), std::find(bytes.begin(), bytes.end(), 0)));
    };
    changes.Value(FieldText(name.Name), nameIn(was), nameIn(is));
    return changes.Take();
}

}  // namespace oskelin
