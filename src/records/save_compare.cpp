// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/save_compare.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>
#include <numeric>
#include <string_view>
#include <type_traits>

#include "format/castle_record.h"
#include "format/hero_record.h"
#include "format/kingdom_resources.h"
#include "format/kingdoms.h"
#include "records/record_identity.h"
#include "records/record_texts.h"
#include "records/shown_values.h"

namespace oskelin {

namespace {

const std::string kArrow = " \u2192 ";  // →

void AppendHexByte(std::string& text, std::uint8_t byte) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    if (!text.empty()) {
        text += ' ';
    }
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0x0F];
}

// One value of a field in the file: the record, the field and which of its values, and what the
// stored value is called beside the others of its difference ("code", "count"; empty for a value
// alone).
struct Place {
    FileOffset Record = 0;
    const RecordField* Field = nullptr;
    int Index = 0;
    std::string_view Label = {};

    FileOffset At() const { return Record + Field->At(Index); }
    FileOffset Length() const { return Field->Width; }
};

Place PlaceOf(FileOffset record, const RecordField& field, int index = 0, std::string_view label = {}) {
    return {record, &field, index, label};
}

// A text place (a name) as the file holds it, up to its first 0 byte.
std::string TextAt(const SavedGame& game, const Place& place) {
    const std::vector<std::uint8_t> bytes = game.ReadBytes(place.At(), static_cast<std::size_t>(place.Length()));
    return std::string(bytes.begin(), std::find(bytes.begin(), bytes.end(), 0));
}

// The stored value of a place, as a number, a bit pattern or the bytes of a text.
std::string StoredValue(const SavedGame& game, const Place& place) {
    std::string text;
    if (place.Field->What == Holds::Text) {
        for (const std::uint8_t byte : game.ReadBytes(place.At(), static_cast<std::size_t>(place.Length()))) {
            AppendHexByte(text, byte);
        }
        return text;
    }
    const std::int64_t value = ReadFieldValue(game, place.Record, *place.Field, place.Index);
    if (place.Field->What == Holds::Flags && place.Field->Width == 2) {
        return ShowFlagWord(static_cast<std::uint16_t>(value & 0xFFFF));
    }
    return std::to_string(value);
}

std::string StoredValues(const SavedGame& game, std::initializer_list<Place> places) {
    std::string text;
    for (const Place& place : places) {
        text += (text.empty() ? "" : ", ") + (place.Label.empty() ? "" : RecordText("Compare", place.Label) + " ") +
                StoredValue(game, place);
    }
    return text;
}

// "Troop slot 2": value `index` (0 first) of a field kept once per slot.
std::string Numbered(std::string_view field, int index) { return FieldText(field) + " " + std::to_string(index + 1); }

// "Skill slot 2", "Skill slots 1, 2 and 4"
std::string SkillSlotsName(std::string_view skillSlot, const std::vector<int>& slots) {
    //: More than one of a hero's skill slots: "Skill slots 1, 2 and 4"
    std::string name = slots.size() > 1 ? RecordText("Compare", "Skill slots") : FieldText(skillSlot);
    //: The last two of a list of slot numbers: "1, 2 and 4"
    const std::string last = RecordText("Compare", " and ");
    for (std::size_t i = 0; i < slots.size(); ++i) {
        name += (i == 0 ? " " : i + 1 == slots.size() ? last : ", ") + std::to_string(slots[i]);
    }
    return name;
}

// Which of the two saves' outlines lists a hero or a castle under a player: the older's, else
// the newer's. 0 for none.
struct Owners {
    std::array<int, kHeroCount> Heroes{};
    std::array<int, kCastleCount> Castles{};
    // Each player's heroes in the order of the older kingdom entry, then the newer's.
    std::array<std::vector<int>, kMaxPlayers> HeroOrder;
};

Owners OwnersOf(const SaveScan& older, const SaveScan& newer) {
    Owners owners;
    for (const SaveScan* scan : {&older, &newer}) {
        WalkOutline(*scan, [&owners](const OutlineStep& step) {
            const int p = step.Player;
            const int id = step.Record.Id;
            if (step.What == OutlineStep::Kind::Hero) {
                if (id >= 0 && id < kHeroCount && owners.Heroes[static_cast<std::size_t>(id)] == 0) {
                    owners.Heroes[static_cast<std::size_t>(id)] = p;
                    owners.HeroOrder[static_cast<std::size_t>(p - 1)].push_back(id);
                }
            } else if (step.What == OutlineStep::Kind::Castle && owners.Castles[static_cast<std::size_t>(id)] == 0) {
                owners.Castles[static_cast<std::size_t>(id)] = p;
            }
        });
    }
    return owners;
}

// The part of two copies that both hold, byte for byte: which bytes differ, and which of them a
// field has taken. Runs of bytes are compared whole (memcmp), so that a record without a
// difference costs one comparison.
class CommonPart {
public:
    CommonPart(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b)
        : a_(a), b_(b), size_(std::min(a.size(), b.size())), taken_(size_, 0) {}

    FileOffset Size() const { return static_cast<FileOffset>(size_); }
    // Whether a byte of [first, first + length) that both hold differs.
    bool Differs(FileOffset first, FileOffset length) const {
        const auto [from, count] = Clip(first, length);
        return count > 0 && std::memcmp(a_.data() + from, b_.data() + from, count) != 0;
    }
    void Take(FileOffset first, FileOffset length) {
        const auto [from, count] = Clip(first, length);
        std::fill_n(taken_.begin() + static_cast<std::ptrdiff_t>(from), count, std::uint8_t{1});
    }
    // Calls `visit` with each differing byte that no field took, in file order.
    template <typename Visit>
    void ForEachUntaken(Visit visit) const {
        constexpr std::size_t kBlock = 64;
        for (std::size_t block = 0; block < size_; block += kBlock) {
            const std::size_t end = std::min(size_, block + kBlock);
            if (std::memcmp(a_.data() + block, b_.data() + block, end - block) == 0) {
                continue;
            }
            for (std::size_t i = block; i < end; ++i) {
                if (a_[i] != b_[i] && taken_[i] == 0) {
                    visit(static_cast<FileOffset>(i), a_[i], b_[i]);
                }
            }
        }
    }

private:
    std::pair<std::size_t, std::size_t> Clip(FileOffset first, FileOffset length) const {
        const FileOffset from = std::clamp<FileOffset>(first, 0, Size());
        const FileOffset end = std::clamp<FileOffset>(first + length, from, Size());
        return {static_cast<std::size_t>(from), static_cast<std::size_t>(end - from)};
    }

    const std::vector<std::uint8_t>& a_;
    const std::vector<std::uint8_t>& b_;
    std::size_t size_;
    std::vector<std::uint8_t> taken_;
};

// Walks the records of both saves and names the fields whose bytes differ in their common part.
class Comparer {
public:
    Comparer(const SavedGame& older, const SavedGame& newer, const Vocabulary& tables, CommonPart& common,
             std::vector<SaveDifference>& out)
        : older_(older), newer_(newer), tables_(tables), common_(common), out_(out) {}

    void Kingdom(int player, const ComparedItem& who);
    void Resources(int player, const ComparedItem& who);
    void Hero(int id, const std::optional<ComparedItem>& player);
    void Castle(int id, const std::optional<ComparedItem>& player);

private:
    // Whether a byte of the place differs; with `take`, its bytes become the place's.
    bool Differs(const Place& place, bool take) {
        if (!common_.Differs(place.At(), place.Length())) {
            return false;
        }
        if (take) {
            common_.Take(place.At(), place.Length());
        }
        return true;
    }

    // The bytes of a place that both files hold: a value cut off by the end of the shorter file
    // leaves the rest to the size.
    ByteRange Covered(const Place& place) const {
        return {place.At(), std::min(place.Length(), common_.Size() - place.At())};
    }

    // One difference for the places, when any byte of them differs: named by `field` (a text, or
    // what makes it, called only for a difference), shown by `shown` as the editors show it, and
    // with the stored values beside where that shows the same in both saves.
    template <typename Name, typename Shown>
    void Add(const Name& field, std::initializer_list<Place> places, Shown shown) {
        std::vector<ByteRange> bytes;
        for (const Place& place : places) {
            if (Differs(place, true)) {
                bytes.push_back(Covered(place));
            }
        }
        if (bytes.empty()) {
            return;
        }
        std::string before = shown(older_);
        std::string after = shown(newer_);
        if (before == after) {
            before += " (" + StoredValues(older_, places) + ")";
            after += " (" + StoredValues(newer_, places) + ")";
        }
        std::string name;
        if constexpr (std::is_invocable_v<const Name&>) {
            name = field();
        } else {
            name = FieldText(field);
        }
        Push(std::move(bytes), std::move(name), std::move(before), std::move(after));
    }
    // A code place shown by the name the table of its row gives it.
    std::string CodeName(const SavedGame& game, const Place& place) const {
        return CodeNames(tables_, *place.Field)
            .NameOf(static_cast<int>(ReadFieldValue(game, place.Record, *place.Field, place.Index)));
    }
    // A field shown as the number it holds.
    void AddNumber(FileOffset record, const RecordField& field) {
        const Place place = PlaceOf(record, field);
        Add(field.Name, {place}, [&place](const SavedGame& game) { return StoredValue(game, place); });
    }
    void Push(std::vector<ByteRange> bytes, std::string field, std::string before, std::string after) {
        SaveDifference difference;
        difference.Bytes = std::move(bytes);
        difference.Player = player_;
        difference.Hero = hero_;
        difference.Castle = castle_;
        difference.Record = record_;
        difference.Field = std::move(field);
        difference.Old = std::move(before);
        difference.New = std::move(after);
        out_.push_back(std::move(difference));
    }
    void Begin(std::optional<ComparedItem> player, std::optional<ComparedItem> hero, std::optional<ComparedItem> castle,
               std::string record) {
        player_ = std::move(player);
        hero_ = std::move(hero);
        castle_ = std::move(castle);
        record_ = std::move(record);
    }
    void Skills(FileOffset record);

    const SavedGame& older_;
    const SavedGame& newer_;
    const Vocabulary& tables_;
    CommonPart& common_;
    std::vector<SaveDifference>& out_;
    std::optional<ComparedItem> player_;
    std::optional<ComparedItem> hero_;
    std::optional<ComparedItem> castle_;
    std::string record_;
};

void Comparer::Kingdom(int player, const ComparedItem& who) {
    namespace L = kingdom_layout;
    const RecordField& name = L::kNameFields[0];
    const Place place = PlaceOf(PlayerNamePlace(player).First, name);
    const FileOffset entry = KingdomOffset(player, older_.Kind());
    const RecordField& lastField = L::kEntryFields[std::size(L::kEntryFields) - 1];
    if (!Differs(place, false) && !common_.Differs(entry, lastField.Offset + lastField.Length())) {
        return;
    }
    //: The record of a player's kingdom: its name and its heroes
    Begin(who, {}, {}, RecordText("Compare", "Kingdom"));
    Add(name.Name, {place}, [player](const SavedGame& game) { return Latin1ToUtf8(ReadPlayerName(game, player)); });
    AddNumber(entry, FieldAt(L::kEntryFields, L::kEntryHeroCount));
    const RecordField& heroes = FieldAt(L::kEntryFields, L::kEntryHeroIds);
    for (int n = 0; n < heroes.Count; ++n) {
        const Place cell = PlaceOf(entry, heroes, n);
        Add([name = heroes.Name, n] { return Numbered(name, n); }, {cell},
            [this, &cell](const SavedGame& game) { return CodeName(game, cell); });
    }
}

void Comparer::Resources(int player, const ComparedItem& who) {
    const ByteRange block = ResourceBlockSpan(player, older_.Kind());
    if (!common_.Differs(block.First, block.Length)) {
        return;
    }
    //: The record of a player's resources
    Begin(who, {}, {}, RecordText("Compare", "Resources"));
    for (const ResourceField& resource : kResourceFields) {
        AddNumber(block.First, *resource.Field);
    }
}

void Comparer::Hero(int id, const std::optional<ComparedItem>& player) {
    namespace L = hero_layout;
    const FileOffset h = HeroRecordOffset(id, older_.Kind());
    if (const ByteRange span = HeroRecordSpan(h); !common_.Differs(span.First, span.Length)) {
        return;
    }
    const ComparedItem hero{id, tables_.HeroNames.NameOf(id)};
    Begin(player, hero, {}, hero.Name);

    const Place heroClass = PlaceOf(h, FieldAt(L::kFields, L::kClass));
    Add(heroClass.Field->Name, {heroClass},
        [this, &heroClass](const SavedGame& game) { return CodeName(game, heroClass); });
    for (const HeroAttributeField& attribute : kHeroAttributeFields) {
        AddNumber(h, *attribute.Field);
    }
    Skills(h);
    AddNumber(h, FieldAt(L::kFields, L::kSkillCount));

    const RecordField& codes = FieldAt(L::kFields, L::kTroopCodes);
    const RecordField& counts = FieldAt(L::kFields, L::kTroopCounts);
    for (int n = 0; n < kHeroTroopSlots; ++n) {
        Add([name = codes.Name, n] { return Numbered(name, n); },
            {PlaceOf(h, codes, n, QT_TRANSLATE_NOOP("Compare", "code")),
             PlaceOf(h, counts, n, QT_TRANSLATE_NOOP("Compare", "count"))},
            [h, n, &creatures = CodeNames(tables_, codes)](const SavedGame& game) {
                return ShowHeroTroop(ReadHeroTroops(game, h)[static_cast<std::size_t>(n)], creatures).Text();
            });
    }

    const RecordField& artifacts = FieldAt(L::kFields, L::kArtifacts);
    for (int n = 0; n < kHeroArtifactSlots; ++n) {
        const Place slot = PlaceOf(h, artifacts, n);
        Add([name = artifacts.Name, n] { return Numbered(name, n); }, {slot},
            [&slot, &names = CodeNames(tables_, artifacts)](const SavedGame& game) {
                return ShowArtifact(game.ReadByte(slot.At()), names);
            });
    }

    // The editor's order: the adventure spells, then the battle spells.
    const auto spells = [this, h](const RecordField& flags) {
        const NameTable& names = CodeNames(tables_, flags);
        for (int code = 0; code < flags.Count; ++code) {
            const Place flag = PlaceOf(h, flags, code);
            Add([&flags, &names, code] { return FieldText(flags.Name) + " " + names.NameOf(code); }, {flag},
                [&flag](const SavedGame& game) { return std::string(ShowSpellFlag(game.ReadByte(flag.At()))); });
        }
    };
    spells(FieldAt(L::kFields, L::kNonCombatSpells));
    spells(FieldAt(L::kFields, L::kCombatSpells));
}

// Skills are stored by skill code, a level byte and a slot byte each, and shown by slot: a skill
// that moves, or takes another's slot, changes the slots it leaves and enters. The codes whose
// bytes differ are gathered with the slots they name in either save, and each group that shares a
// slot is one difference, shown as the slots it touches. A code that names no slot in either save
// is shown by its name.
void Comparer::Skills(FileOffset h) {
    namespace L = hero_layout;
    const RecordField& levels = FieldAt(L::kFields, L::kSkillLevels);
    const RecordField& slots = FieldAt(L::kFields, L::kSkillSlots);
    const NameTable& skillNames = CodeNames(tables_, levels);
    const auto levelOf = [&](int code) { return PlaceOf(h, levels, code - 1, QT_TRANSLATE_NOOP("Compare", "level")); };
    const auto slotOf = [&](int code) { return PlaceOf(h, slots, code - 1, QT_TRANSLATE_NOOP("Compare", "slot")); };

    // Union-find over the 14 codes (0 to 13) and the 8 slots (14 to 21).
    std::array<int, kSkillCodes + kHeroSkillSlots> parent{};
    std::iota(parent.begin(), parent.end(), 0);
    const auto find = [&parent](int i) {
        while (parent[static_cast<std::size_t>(i)] != i) {
            i = parent[static_cast<std::size_t>(i)];
        }
        return i;
    };
    std::array<bool, kSkillCodes + 1> changed{};
    bool any = false;
    for (int code = 1; code <= kSkillCodes; ++code) {
        changed[static_cast<std::size_t>(code)] = Differs(levelOf(code), false) || Differs(slotOf(code), false);
        if (!changed[static_cast<std::size_t>(code)]) {
            continue;
        }
        any = true;
        for (const SavedGame* game : {&older_, &newer_}) {
            const int slot = game->ReadByte(slotOf(code).At());
            if (slot >= 1 && slot <= kHeroSkillSlots) {
                parent[static_cast<std::size_t>(find(code - 1))] = find(kSkillCodes + slot - 1);
            }
        }
    }
    if (!any) {
        return;
    }
    const HeroSkills before = ReadHeroSkills(older_, h);
    const HeroSkills after = ReadHeroSkills(newer_, h);
    const auto showSlots = [&skillNames](const HeroSkills& skills, const std::vector<int>& group) {
        std::string text;
        for (const int slot : group) {
            text += (text.empty() ? "" : ", ") + ShowSkill(skills[static_cast<std::size_t>(slot - 1)], skillNames);
        }
        return text;
    };
    // Groups in the order of their first slot, then the codes in no slot, by code.
    std::vector<int> done;
    const auto addGroup = [&](int root) {
        std::vector<int> group;
        std::vector<int> codes;
        for (int slot = 1; slot <= kHeroSkillSlots; ++slot) {
            if (find(kSkillCodes + slot - 1) == root) {
                group.push_back(slot);
            }
        }
        for (int code = 1; code <= kSkillCodes; ++code) {
            if (changed[static_cast<std::size_t>(code)] && find(code - 1) == root) {
                codes.push_back(code);
            }
        }
        std::vector<ByteRange> bytes;
        std::string storedBefore;
        std::string storedAfter;
        for (const int code : codes) {
            for (const Place& place : {levelOf(code), slotOf(code)}) {
                if (Differs(place, true)) {
                    bytes.push_back(Covered(place));
                }
            }
            const std::string name = skillNames.NameOf(code) + " ";
            storedBefore +=
                (storedBefore.empty() ? "" : "; ") + name + StoredValues(older_, {levelOf(code), slotOf(code)});
            storedAfter +=
                (storedAfter.empty() ? "" : "; ") + name + StoredValues(newer_, {levelOf(code), slotOf(code)});
        }
        std::string field;
        std::string shownBefore;
        std::string shownAfter;
        if (group.empty()) {
            //: A skill of a hero; %1 is the skill
            field = WithArg(RecordText("Compare", "Skill %1"), skillNames.NameOf(codes[0]));
            //: A skill that stands in none of a hero's slots
            shownBefore = shownAfter = RecordText("Compare", "in no slot");
        } else {
            field = SkillSlotsName(levels.Name, group);
            shownBefore = showSlots(before, group);
            shownAfter = showSlots(after, group);
        }
        if (shownBefore == shownAfter) {
            shownBefore += " (" + storedBefore + ")";
            shownAfter += " (" + storedAfter + ")";
        }
        std::sort(bytes.begin(), bytes.end(), [](const ByteRange& a, const ByteRange& b) { return a.First < b.First; });
        Push(std::move(bytes), std::move(field), std::move(shownBefore), std::move(shownAfter));
        done.push_back(root);
    };
    // A group holds at least one changed code; the slots come first, so that a group with a slot
    // is found by its first slot.
    std::vector<int> roots;
    for (int slot = 1; slot <= kHeroSkillSlots; ++slot) {
        roots.push_back(find(kSkillCodes + slot - 1));
    }
    for (int code = 1; code <= kSkillCodes; ++code) {
        roots.push_back(find(code - 1));
    }
    for (const int root : roots) {
        bool hasCode = false;
        for (int code = 1; code <= kSkillCodes && !hasCode; ++code) {
            hasCode = changed[static_cast<std::size_t>(code)] && find(code - 1) == root;
        }
        if (hasCode && std::find(done.begin(), done.end(), root) == done.end()) {
            addGroup(root);
        }
    }
}

void Comparer::Castle(int id, const std::optional<ComparedItem>& player) {
    namespace L = castle_layout;
    const FileOffset c = CastleRecordOffset(id, older_.Kind());
    if (const ByteRange span = CastleRecordSpan(c); !common_.Differs(span.First, span.Length)) {
        return;
    }
    const RecordField& name = FieldAt(L::kFields, L::kName);
    const Place namePlace = PlaceOf(c, name);
    std::string shownName = Latin1ToUtf8(TextAt(older_, namePlace));
    if (shownName.empty()) {
        shownName = Latin1ToUtf8(TextAt(newer_, namePlace));
    }
    if (shownName.empty()) {
        //: A castle without a name; %1 is its number
        shownName = WithArg(RecordText("Compare", "Castle %1"), std::to_string(id));
    }
    Begin(player, {}, ComparedItem{id, shownName}, shownName);

    const Place owner = PlaceOf(c, FieldAt(L::kFields, L::kOwner));
    Add(owner.Field->Name, {owner}, [&owner](const SavedGame& game) { return ShowOwner(game.ReadByte(owner.At())); });
    const Place type = PlaceOf(c, FieldAt(L::kFields, L::kType));
    Add(type.Field->Name, {type}, [this, &type](const SavedGame& game) { return CodeName(game, type); });

    const RecordField& codes = FieldAt(L::kFields, L::kGarrisonCodes);
    const RecordField& counts = FieldAt(L::kFields, L::kGarrisonCounts);
    for (int n = 0; n < kGarrisonSlots; ++n) {
        Add([name = codes.Name, n] { return Numbered(name, n); },
            {PlaceOf(c, codes, n, QT_TRANSLATE_NOOP("Compare", "code")),
             PlaceOf(c, counts, n, QT_TRANSLATE_NOOP("Compare", "count"))},
            [c, n, &creatures = CodeNames(tables_, codes)](const SavedGame& game) {
                return ShowGarrisonSlot(ReadCastleGarrison(game, c)[static_cast<std::size_t>(n)], creatures).Text();
            });
    }
    // Each flag word is one difference, shown whole as the castle editor's boxes show it: two
    // bits that changed may share a byte.
    const RecordField& buildings = FieldAt(L::kFields, L::kBuildingFlags);
    Add([row = &buildings] { return KeyLabel(*row); }, {PlaceOf(c, buildings)},
        [c](const SavedGame& game) {
            return ShowBuildings(ReadCastleBuildings(game, c).BuildingFlags, ReadCastleTypeCode(game, c));
        });
    const RecordField& dwellings = FieldAt(L::kFields, L::kDwellingFlags);
    Add([row = &dwellings] { return KeyLabel(*row); }, {PlaceOf(c, dwellings)},
        [c](const SavedGame& game) { return ShowDwellings(ReadCastleBuildings(game, c).DwellingFlags); });
    AddNumber(c, FieldAt(L::kFields, L::kMageGuildLevel));
    Add(name.Name, {namePlace}, [&namePlace](const SavedGame& game) { return Latin1ToUtf8(TextAt(game, namePlace)); });
}

// The first bytes of a save, up to the end of its last record, held in memory and opened as a
// save of its kind, so that the records are read from one consistent copy.
class RecordsImage {
public:
    RecordsImage(const SavedGame& save, FileOffset end)
        : bytes_(save.ReadBytes(0, static_cast<std::size_t>(std::min(save.Size(), end)))) {
        game_.OpenCopy(bytes_, save.Kind(), save.Path());
    }
    const SavedGame& Game() const { return game_; }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
    SavedGame game_;
};

// Runs of adjacent differing bytes outside every field, with their bytes in hex.
class OtherBytes {
public:
    explicit OtherBytes(std::vector<SaveDifference>& out) : out_(out) {}

    void Add(FileOffset at, std::uint8_t before, std::uint8_t after) {
        if (!open_ || at != next_) {
            SaveDifference& run = out_.emplace_back();
            run.What = SaveDifference::Kind::OtherBytes;
            run.Bytes.push_back({at, 0});
            open_ = true;
        }
        SaveDifference& run = out_.back();
        ++run.Bytes.front().Length;
        AppendHexByte(run.Old, before);
        AppendHexByte(run.New, after);
        next_ = at + 1;
    }

private:
    std::vector<SaveDifference>& out_;
    bool open_ = false;
    FileOffset next_ = 0;
};

}  // namespace

std::string SaveDifference::PlayerText() const {
    std::string text;
    AppendPlayerText(text);
    return text;
}

void SaveDifference::AppendPlayerText(std::string& out) const {
    if (!Player) {
        return;
    }
    //: The player a difference belongs to; %1 is the player's number
    out += WithArg(RecordText("Compare", "Player %1"), std::to_string(Player->Number));
    if (!Player->Name.empty()) {
        out += " - ";
        out += Player->Name;
    }
}

std::string SaveDifference::Text() const {
    std::string text;
    AppendText(text);
    return text;
}

void SaveDifference::AppendText(std::string& out) const {
    switch (What) {
        case Kind::OtherBytes:
            out += "Offset ";
            out += std::to_string(Bytes.front().First);
            break;
        case Kind::Size:
            out += Field;
            break;
        case Kind::Value: {
            const std::size_t start = out.size();
            AppendPlayerText(out);
            for (const std::string* part : {&Record, &Field}) {
                if (out.size() > start) {
                    out += ", ";
                }
                out += *part;
            }
            break;
        }
    }
    out += ": ";
    out += Old;
    out += kArrow;
    out += New;
}

int SaveComparison::ValueCount() const {
    return static_cast<int>(std::count_if(Differences.begin(), Differences.end(), [](const SaveDifference& d) {
        return d.What == SaveDifference::Kind::Value;
    }));
}

FileOffset SaveComparison::OtherByteCount() const {
    FileOffset count = 0;
    for (const SaveDifference& difference : Differences) {
        if (difference.What == SaveDifference::Kind::OtherBytes) {
            count += difference.Bytes.front().Length;
        }
    }
    return count;
}

SaveComparison CompareSaves(const SavedGame& older, const SavedGame& newer, const Vocabulary& tables) {
    if (older.Kind() != newer.Kind()) {
        throw SaveKindsDiffer();
    }
    SaveComparison comparison;
    comparison.Kind = older.Kind();
    comparison.OldSize = older.Size();
    comparison.NewSize = newer.Size();
    const FileOffset common = std::min(comparison.OldSize, comparison.NewSize);

    // Every field lies before the end of the last record: the records are compared and read from
    // copies of that part, the rest of the files where they lie.
    const FileOffset recordsEnd = SmallestSaveSize(comparison.Kind);
    const RecordsImage was(older, recordsEnd);
    const RecordsImage is(newer, recordsEnd);
    const std::vector<std::uint8_t>& a = was.Bytes();
    const std::vector<std::uint8_t>& b = is.Bytes();
    CommonPart part(a, b);
    Comparer fields(was.Game(), is.Game(), tables, part, comparison.Differences);
    const SaveScan scanBefore = ScanOpenedSave(was.Game());
    const SaveScan scanAfter = ScanOpenedSave(is.Game());
    const Owners owners = OwnersOf(scanBefore, scanAfter);
    for (int p = 1; p <= kMaxPlayers; ++p) {
        std::string name = ReadPlayerName(was.Game(), p);
        if (name.empty()) {
            name = ReadPlayerName(is.Game(), p);
        }
        const ComparedItem player{p, Latin1ToUtf8(name)};
        fields.Kingdom(p, player);
        for (const int h : owners.HeroOrder[static_cast<std::size_t>(p - 1)]) {
            fields.Hero(h, player);
        }
        for (int c = 0; c < kCastleCount; ++c) {
            if (owners.Castles[static_cast<std::size_t>(c)] == p) {
                fields.Castle(c, player);
            }
        }
        fields.Resources(p, player);
    }
    for (int h = 0; h < kHeroCount; ++h) {
        if (owners.Heroes[static_cast<std::size_t>(h)] == 0) {
            fields.Hero(h, std::nullopt);
        }
    }
    for (int c = 0; c < kCastleCount; ++c) {
        if (owners.Castles[static_cast<std::size_t>(c)] == 0) {
            fields.Castle(c, std::nullopt);
        }
    }

    OtherBytes others(comparison.Differences);
    part.ForEachUntaken(
        [&others](FileOffset at, std::uint8_t before, std::uint8_t after) { others.Add(at, before, after); });
    // Past the records, the files are read in pieces where they lie.
    constexpr FileOffset kPiece = 64 * 1024;
    for (FileOffset at = part.Size(); at < common; at += kPiece) {
        const auto length = static_cast<std::size_t>(std::min(kPiece, common - at));
        const std::vector<std::uint8_t> before = older.ReadBytes(at, length);
        const std::vector<std::uint8_t> after = newer.ReadBytes(at, length);
        for (std::size_t i = 0; i < length; ++i) {
            if (before[i] != after[i]) {
                others.Add(at + static_cast<FileOffset>(i), before[i], after[i]);
            }
        }
    }

    if (comparison.SizesDiffer()) {
        SaveDifference& size = comparison.Differences.emplace_back();
        size.What = SaveDifference::Kind::Size;
        size.Bytes.push_back({common, std::max(comparison.OldSize, comparison.NewSize) - common});
        size.Field = RecordText("Compare", "File size");
        //: A file's size; %1 is the number of bytes
        const std::string bytes = RecordText("Compare", "%1 bytes");
        size.Old = WithArg(bytes, std::to_string(comparison.OldSize));
        size.New = WithArg(bytes, std::to_string(comparison.NewSize));
    }
    return comparison;
}

}  // namespace oskelin
