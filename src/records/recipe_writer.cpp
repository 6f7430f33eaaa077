// SPDX-License-Identifier: GPL-3.0-or-later
// Recipes written from records: the line of one record that Copy puts on the clipboard, and the
// recipe that turns one save's editable values into another's. Both are written from what the
// records' editors show (records/*_model.h), so that a line names exactly the values a user could
// type, in the order the editor's boxes take them.
#include <algorithm>
#include <cctype>
#include <set>
#include <span>

#include "format/castle_flags.h"
#include "format/kingdom_resources.h"
#include "format/text_marks.h"
#include "records/castle_model.h"
#include "records/hero_model.h"
#include "records/recipe.h"
#include "records/resource_model.h"
#include "records/save_compare.h"
#include "records/shown_values.h"
#include "records/slot_choice.h"
#include "vocabulary/buildings.h"

namespace oskelin::recipe {

namespace {

namespace B = building_box;

// A game name as a recipe writes it: bare when it is one word a recipe reads back as a word
// (letters, digits and '_' after a letter), else in quotes.
std::string NameWord(std::string_view name) {
    const bool bare = !name.empty() && std::isalpha(static_cast<unsigned char>(name.front())) != 0 &&
                      std::all_of(name.begin(), name.end(),
                                  [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; });
    return bare ? std::string(name) : "\"" + std::string(name) + "\"";
}

// The changes of one line, in the order they are written.
class Changes {
public:
    void Add(std::string change) { items_.push_back(std::move(change)); }
    bool Empty() const { return items_.empty(); }
    std::string Line(const RecordIdentity& record) const {
        std::string line = RecipeTarget(record) + ":";
        for (std::size_t i = 0; i < items_.size(); ++i) {
            line += (i == 0 ? " " : ", ") + items_[i];
        }
        return line;
    }

private:
    std::vector<std::string> items_;
};

// A record as its editor shows it, read from one save: what a line is written from (the values
// to set) and against (the values a diff's older save holds).
struct HeroShown {
    hero::HeroRead Read;
    hero::HeroForm Form;
};
struct CastleShown {
    CastleRead Read;
    CastleForm Form;
};

std::optional<HeroShown> ShowHeroOf(const SavedGame& game, const SaveScan& scan, int id, const Vocabulary& tables) {
    const std::optional<FileOffset> offset = scan.Heroes.OffsetOf(id);
    if (!offset || !HeroRecordFits(game, *offset)) {
        return std::nullopt;
    }
    HeroShown shown{hero::ReadHero(game, *offset), {}};
    shown.Form = hero::ShowHero(shown.Read, tables);
    return shown;
}

std::optional<CastleShown> ShowCastleOf(const SavedGame& game, const SaveScan& scan, int id, const Vocabulary& tables) {
    if (id < 0 || id >= kCastleCount) {
        return std::nullopt;
    }
    const FileOffset offset = scan.Castles.Entries[static_cast<std::size_t>(id)].Offset;
    if (!CastleRecordFits(game, offset)) {
        return std::nullopt;
    }
    CastleShown shown{ReadCastle(game, offset), {}};
    shown.Form = ShowCastle(shown.Read, tables.Creatures);
    return shown;
}

std::optional<ResourceForm> ShowResourcesOf(const SavedGame& game, int player) {
    if (!ResourceBlockFits(game, player)) {
        return std::nullopt;
    }
    return ShowResources(ReadKingdomResources(game, player));
}

// The spells of one list: every one set to what `to` shows, or with `from`, only those that
// differ. A list set whole ("spells combat = none") and its exceptions, where that is shorter.
void SpellChanges(std::string_view list, std::span<const bool> to, std::optional<std::span<const bool>> from,
                  const NameTable& names, Changes& out) {
    const auto known = static_cast<std::size_t>(std::count(to.begin(), to.end(), true));
    const bool mostlyKnown = known * 2 > to.size();
    std::size_t differing = to.size();
    if (from) {
        differing = 0;
        for (std::size_t s = 0; s < to.size(); ++s) {
            differing += to[s] != (*from)[s] ? 1U : 0U;
        }
    }
    const std::size_t exceptions = mostlyKnown ? to.size() - known : known;
    const auto spell = [&](std::size_t s) {
        return "spell " + NameWord(names.NameOf(static_cast<int>(s))) + " = " + (to[s] ? "on" : "off");
    };
    if (differing <= exceptions) {
        for (std::size_t s = 0; s < to.size(); ++s) {
            if (!from || to[s] != (*from)[s]) {
                out.Add(spell(s));
            }
        }
        return;
    }
    out.Add("spells " + std::string(list) + " = " + (mostlyKnown ? "all" : "none"));
    for (std::size_t s = 0; s < to.size(); ++s) {
        if (to[s] != mostlyKnown) {
            out.Add(spell(s));
        }
    }
}

// The changes that make a hero show `to`: every value its editor shows, or with `from` (what the
// hero shows now), those that differ. Values no editor can set (an artifact slot emptied, a
// creature or artifact code outside the tables) are left out.
void HeroChanges(const HeroShown& to, const HeroShown* from, const Vocabulary& tables, Changes& out) {
    const hero::HeroForm& form = to.Form;
    // The artifacts first, as they decide which attributes are written: an artifact's bonus lands
    // on the attributes, and an attribute set in the same line ends at the value it names.
    std::vector<std::string> artifacts;
    for (std::size_t n = 0; n < form.Artifacts.size(); ++n) {
        const std::uint8_t code = to.Read.Artifacts[n];
        if (IsEmptyArtifactSlot(code) || !tables.Artifacts.Holds(code) ||
            (from != nullptr && from->Read.Artifacts[n] == code)) {
            continue;
        }
        artifacts.push_back("artifact " + std::to_string(n + 1) + " = " + NameWord(tables.Artifacts.NameOf(code)));
    }

    // Typing the knowledge sets the spell points to ten times it, so the spell points follow it.
    std::array<bool, hero::kAttributeRows> attribute{};
    for (int row = 0; row < hero::kAttributeRows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        attribute[r] = from == nullptr || form.Attributes[r] != from->Form.Attributes[r] ||
                       (!artifacts.empty() && row <= hero::kKnowledgeRow);
    }
    attribute[hero::kSpellPointsRow] = attribute[hero::kSpellPointsRow] || attribute[hero::kKnowledgeRow];
    for (int row = 0; row < hero::kAttributeRows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        if (attribute[r]) {
            out.Add(std::string(hero::AttributeField(row).Key) + " = " + form.Attributes[r]);
        }
    }

    // The skills: those that leave a slot first, then each slot's skill in slot order, which a
    // skill new to the hero takes as the first free slot.
    const HeroSkills& skills = to.Read.Skills;
    const auto holds = [](const HeroSkills& in, std::size_t slot, int code) { return in[slot].SkillCode == code; };
    std::set<int> kept;
    for (const HeroSkillSlot& slot : skills) {
        if (slot.SkillCode) {
            kept.insert(*slot.SkillCode);
        }
    }
    for (int code = 1; code <= kSkillCodes; ++code) {
        bool leaves = false;
        if (from == nullptr) {
            leaves = !kept.contains(code);
        } else {
            for (std::size_t slot = 0; slot < skills.size(); ++slot) {
                leaves = leaves || (holds(from->Read.Skills, slot, code) && !holds(skills, slot, code));
            }
        }
        if (leaves) {
            out.Add("skill " + NameWord(tables.Skills.NameOf(code)) + " = none");
        }
    }
    for (std::size_t slot = 0; slot < skills.size(); ++slot) {
        if (!skills[slot].SkillCode || (from != nullptr && from->Read.Skills[slot] == skills[slot])) {
            continue;
        }
        out.Add("skill " + NameWord(tables.Skills.NameOf(*skills[slot].SkillCode)) + " = " + form.Skills[slot].Level);
    }

    for (std::size_t n = 0; n < form.Troops.size(); ++n) {
        if (from != nullptr && from->Form.Troops[n] == form.Troops[n]) {
            continue;
        }
        const ShownTroop troop = ShowHeroTroop(to.Read.Troops[n], tables.Creatures);
        const std::string slot = "troop " + std::to_string(n + 1) + " = ";
        if (troop.Empty) {
            out.Add(slot + "none");
        } else if (tables.Creatures.Holds(troop.Code)) {
            out.Add(slot + NameWord(troop.Creature) + " " + std::to_string(troop.Count));
        }
    }

    for (std::string& artifact : artifacts) {
        out.Add(std::move(artifact));
    }

    const auto spells = [&](std::string_view list, const auto& toFlags, const auto* fromFlags, const NameTable& names) {
        std::optional<std::span<const bool>> before;
        if (fromFlags != nullptr) {
            before = std::span<const bool>(*fromFlags);
        }
        SpellChanges(list, std::span<const bool>(toFlags), before, names, out);
    };
    spells("non_combat", form.NonCombatSpells, from != nullptr ? &from->Form.NonCombatSpells : nullptr,
           tables.NonCombatSpells);
    spells("combat", form.CombatSpells, from != nullptr ? &from->Form.CombatSpells : nullptr, tables.CombatSpells);
}

// "none", "built", "upgraded", "upgraded twice": dwelling k (1 to 6) as its boxes stand.
std::string DwellingWord(const BuildingBoxes& boxes, int k) {
    const auto box = [&boxes](int b) { return boxes[static_cast<std::size_t>(b)]; };
    if (k == castle_bits::kDwellingCount && box(B::kSecondUpgrade6)) {
        return "upgraded twice";
    }
    if (k > 1 && box(B::kUpgrade2 + k - 2)) {
        return "upgraded";
    }
    return box(B::kTroop1 + k - 1) ? "built" : "none";
}

// The changes that make a castle show `to`, as HeroChanges does for a hero: the type first, whose
// rules clear what it forbids and name the type's own buildings, then the garrison, the
// buildings, the mage guild's level and the dwellings.
void CastleChanges(const CastleShown& to, const CastleShown* from, const Vocabulary& tables, Changes& out) {
    const CastleForm& form = to.Form;
    // The boxes as they stand once the type is set: its rules have cleared what it forbids.
    std::optional<BuildingBoxes> before;
    if (from != nullptr) {
        before = from->Form.Buildings.Checked;
    }
    if (form.TypeCode && (from == nullptr || from->Form.TypeCode != form.TypeCode)) {
        out.Add("type = " + NameWord(tables.CastleTypes.NameOf(*form.TypeCode)));
        if (before) {
            ApplyCastleTypeRule(*before, form.TypeCode);
        }
    }
    for (std::size_t n = 0; n < form.Garrison.size(); ++n) {
        const GarrisonRowForm& row = form.Garrison[n];
        if (from != nullptr && from->Form.Garrison[n] == row) {
            continue;
        }
        const std::string slot = "garrison " + std::to_string(n + 1) + " = ";
        if (IsNoneText(row.Type)) {
            out.Add(slot + "none");
        } else if (row.Chosen >= 0) {
            out.Add(slot + NameWord(row.Type) + " " + row.Amount);
        }
    }

    const BuildingBoxes& boxes = form.Buildings.Checked;
    const int captions = form.TypeCode.value_or(to.Read.TypeCode);
    std::string built;
    std::string gone;
    for (std::size_t b = 0; b < kBuildingBitOfBox.size(); ++b) {
        const std::string name = " " + NameWord(BuildingName(kBuildingBitOfBox[b], captions));
        if (!before || (*before)[b] != boxes[b]) {
            (boxes[b] ? built : gone) += name;
        }
    }
    if (from == nullptr) {
        // "buildings = none" clears every box, so that only the buildings named stand.
        out.Add("buildings = none");
        if (!built.empty()) {
            out.Add("buildings +" + built);
        }
    } else {
        if (!built.empty()) {
            out.Add("buildings +" + built);
        }
        if (!gone.empty()) {
            out.Add("buildings -" + gone);
        }
    }
    if (boxes[B::kMage] && (from == nullptr || from->Form.Buildings.MageLevelText != form.Buildings.MageLevelText)) {
        out.Add("mage_guild_level = " + form.Buildings.MageLevelText);
    }
    for (int k = 1; k <= castle_bits::kDwellingCount; ++k) {
        const std::string state = DwellingWord(boxes, k);
        if (!before || DwellingWord(*before, k) != state) {
            out.Add("dwelling " + std::to_string(k) + " = " + state);
        }
    }
}

void ResourceChanges(const ResourceForm& to, const ResourceForm* from, Changes& out) {
    for (std::size_t i = 0; i < to.size(); ++i) {
        if (from == nullptr || (*from)[i] != to[i]) {
            out.Add(std::string(kResourceFields[i].Field->Key) + " = " + to[i]);
        }
    }
}

// The changes that make a record of `older` (or with no older, any record of its kind) show what
// the record shows in `newer`: `showOf` reads it as its editor shows it, `changesOf` writes the
// changes. Nothing when the record cannot be read in either save.
template <typename ShowOf, typename ChangesOf>
std::optional<Changes> ChangesBetween(ShowOf showOf, ChangesOf changesOf, const RecordIdentity& record,
                                      const SavedGame& newer, const SaveScan& newScan, const SavedGame* older,
                                      const SaveScan* oldScan) {
    const auto to = showOf(newer, newScan, record.Id);
    const decltype(to) from = older != nullptr ? showOf(*older, *oldScan, record.Id) : std::nullopt;
    if (!to || (older != nullptr && !from)) {
        return std::nullopt;
    }
    Changes changes;
    changesOf(*to, from ? &*from : nullptr, changes);
    return changes;
}

std::optional<Changes> RecordChanges(const RecordIdentity& record, const SavedGame& newer, const SaveScan& newScan,
                                     const SavedGame* older, const SaveScan* oldScan, const Vocabulary& tables) {
    switch (record.What) {
        case RecordIdentity::Kind::Hero:
            return ChangesBetween([&tables](const SavedGame& game, const SaveScan& scan,
                                            int id) { return ShowHeroOf(game, scan, id, tables); },
                                  [&tables](const HeroShown& to, const HeroShown* from, Changes& out) {
                                      HeroChanges(to, from, tables, out);
                                  },
                                  record, newer, newScan, older, oldScan);
        case RecordIdentity::Kind::Castle:
            return ChangesBetween([&tables](const SavedGame& game, const SaveScan& scan,
                                            int id) { return ShowCastleOf(game, scan, id, tables); },
                                  [&tables](const CastleShown& to, const CastleShown* from, Changes& out) {
                                      CastleChanges(to, from, tables, out);
                                  },
                                  record, newer, newScan, older, oldScan);
        case RecordIdentity::Kind::Resources:
            break;
    }
    return ChangesBetween(
        [](const SavedGame& game, const SaveScan&, int player) { return ShowResourcesOf(game, player); },
        ResourceChanges, record, newer, newScan, older, oldScan);
}

// A comment holds one line: a name's control characters (a line break among them) show as "?".
std::string CommentLine(std::string_view text) {
    std::string line = "# ";
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        line += b < 0x20 || b == 0x7F ? '?' : c;
    }
    return line + "\n";
}

// Writes the runs of a plan into a copy of a save that keeps its writes.
void WriteRuns(SavedGame& copy, const std::vector<ByteSnapshot>& writes) {
    for (const ByteSnapshot& run : writes) {
        for (std::size_t i = 0; i < run.Bytes.size(); ++i) {
            copy.WriteByte(run.Offset + static_cast<FileOffset>(i), run.Bytes[i]);
        }
    }
}

}  // namespace

std::string RecordRecipeLine(const RecordIdentity& record, const SavedGame& game, const SaveScan& scan,
                             const Vocabulary& tables) {
    const std::optional<Changes> changes = RecordChanges(record, game, scan, nullptr, nullptr, tables);
    return changes && !changes->Empty() ? changes->Line(record) : std::string();
}

std::string DiffRecipe(const SavedGame& older, const SavedGame& newer, const Vocabulary& tables) {
    const SaveScan oldScan = ScanOpenedSave(older);
    const SaveScan newScan = ScanOpenedSave(newer);
    std::string recipe;
    std::string refused;
    SavedGame result;
    result.OpenCopy(older.ReadBytes(0, static_cast<std::size_t>(older.Size())), older.Kind(), older.Path(),
                    CopyWrites::Kept);

    // Every record the older save's outline lists, once, in its order: a line of what differs,
    // kept when the record's editor takes it, and written into the copy.
    std::vector<RecordIdentity> seen;
    WalkOutline(oldScan, [&](const OutlineStep& step) {
        if (step.What != OutlineStep::Kind::Hero && step.What != OutlineStep::Kind::Castle &&
            step.What != OutlineStep::Kind::Resources) {
            return;
        }
        RecordIdentity record = step.Record;
        record.Player = 0;
        if (std::find(seen.begin(), seen.end(), record) != seen.end()) {
            return;
        }
        seen.push_back(record);
        const std::optional<Changes> changes = RecordChanges(record, newer, newScan, &older, &oldScan, tables);
        if (!changes || changes->Empty()) {
            return;
        }
        const std::string line = changes->Line(record);
        const ParsedRecipe parsed = ParseRecipe(line, tables);
        const PlannedRecipe planned =
            parsed.Parsed ? PlanRecipe(*parsed.Parsed, older, oldScan, tables) : PlannedRecipe{{}, parsed.Error};
        if (planned.Error || planned.Plan.Refused()) {
            const std::string name = UpdateName(step.Record, OutlineName(step.Record, older, oldScan, tables), oldScan);
            refused += CommentLine(
                planned.Error
                    //: A comment of a recipe made from a compare: %1 the record, %2 the error its line met
                    ? WithArgs(RecordText("Recipe", "%1 is left out: %2"), {name, ErrorText(*planned.Error)})
                    //: A comment of a recipe made from a compare: %1 the record, %2 its editor's message
                    : WithArgs(RecordText("Recipe", "%1 is left out, its editor refuses it: %2"),
                               {name, planned.Plan.Refusals.front().Message}));
            refused += CommentLine(line);
            return;
        }
        recipe += line + "\n";
        WriteRuns(result, planned.Plan.Writes);
    });

    // What the lines leave as it was: each difference that is still there, as the Compare window
    // names it.
    const SaveComparison left = CompareSaves(result, newer, tables);
    recipe += refused;
    if (!left.Same()) {
        //: A comment of a recipe made from a compare, before the differences its lines leave
        recipe += CommentLine(RecordText("Recipe", "These differences stay as they are:"));
        for (const SaveDifference& difference : left.Differences) {
            recipe += CommentLine(difference.Text());
        }
    }
    return recipe;
}

std::string RecipeTarget(const RecordIdentity& record) {
    switch (record.What) {
        case RecordIdentity::Kind::Hero:
            return "hero " + std::to_string(record.Id);
        case RecordIdentity::Kind::Castle:
            return "castle " + std::to_string(record.Id);
        case RecordIdentity::Kind::Resources:
            break;
    }
    return "resources of player " + std::to_string(record.Id);
}

}  // namespace oskelin::recipe
