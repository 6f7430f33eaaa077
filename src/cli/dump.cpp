// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/dump.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "cli/version.h"
#include "format/castle_flags.h"
#include "format/castle_record.h"
#include "format/file_access.h"
#include "format/hero_record.h"
#include "format/kingdom_resources.h"
#include "format/kingdoms.h"
#include "vocabulary/buildings.h"

namespace oskelin {

namespace {

// ---------------------------------------------------------------------------------------------
// What the dump shows, read from the file once and then written in either form.

struct Named {
    int Code = 0;
    std::string Name;  // UTF-8
};

struct SlotEntry {
    int Slot = 0;
    Named What;
    int Amount = 0;  // troop count or skill level; unused for artifacts
};

struct HeroView {
    int Id = 0;
    std::string Name;
    std::optional<FileOffset> Record;  // none for an id that has no record
    bool InsideFile = false;
    Named Class;
    HeroAttributes Attributes;
    std::vector<SlotEntry> Skills;
    std::vector<SlotEntry> Troops;
    std::vector<SlotEntry> Artifacts;
    std::vector<Named> NonCombatSpells;
    std::vector<Named> CombatSpells;
};

struct DwellingView {
    int Number = 0;  // 1 to 6
    int Upgrades = 0;
};

struct CastleView {
    int Id = 0;
    std::string Name;
    FileOffset Record = 0;
    bool InsideFile = false;
    int Owner = 0;  // the owner byte: player number - 1, 255 for none
    Named Type;
    std::vector<SlotEntry> Garrison;
    std::uint16_t BuildingFlags = 0;
    std::vector<Named> Buildings;  // Code is the bit
    std::optional<int> MageGuildLevel;
    std::uint16_t DwellingFlags = 0;
    std::vector<DwellingView> Dwellings;
};

struct PlayerView {
    int Number = 0;
    std::string Name;
    std::vector<HeroView> Heroes;
    std::vector<CastleView> Castles;
    FileOffset ResourceBlock = 0;
    bool ResourcesInsideFile = false;
    KingdomResources Resources;
};

struct SaveView {
    std::string Path;
    FileKind Kind = FileKind::Regular;
    FileOffset Size = 0;
    std::vector<PlayerView> Players;
    std::vector<CastleView> CastlesWithoutPlayer;
};

// Names in the file are single-byte Latin-1 text: each byte is the code point of its character.
std::string Latin1ToUtf8(const std::string& latin1) {
    std::string utf8;
    utf8.reserve(latin1.size());
    for (const char c : latin1) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            utf8.push_back(c);
        } else {
            utf8.push_back(static_cast<char>(0xC0 | (b >> 6)));
            utf8.push_back(static_cast<char>(0x80 | (b & 0x3F)));
        }
    }
    return utf8;
}

bool IsUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        const std::size_t more = b < 0x80             ? 0
                                 : (b & 0xE0) == 0xC0 ? 1
                                 : (b & 0xF0) == 0xE0 ? 2
                                 : (b & 0xF8) == 0xF0 ? 3
                                                      : 9;
        if (more == 9 || i + more >= text.size()) {
            return false;
        }
        for (std::size_t k = 1; k <= more; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += more + 1;
    }
    return true;
}

// The path comes from the system, not from the save: kept as it is when it is UTF-8 already (as
// paths usually are), else taken as Latin-1 like the names, so that the output stays UTF-8.
std::string PathText(const std::string& path) { return IsUtf8(path) ? path : Latin1ToUtf8(path); }

Named Name(int code, std::string name) { return Named{code, std::move(name)}; }

HeroView ReadHero(const SavedGame& game, const Vocabulary& tables, const HeroDirectory& directory, int id) {
    HeroView hero;
    hero.Id = id;
    hero.Name = tables.HeroNames.NameOf(id);
    hero.Record = directory.OffsetOf(id);
    if (!hero.Record) {
        return hero;
    }
    const FileOffset h = *hero.Record;
    hero.InsideFile = HeroRecordFits(game, h);
    const int classCode = ReadHeroClassCode(game, directory, id).value_or(0);
    hero.Class = Name(classCode, tables.CastleTypes.NameOf(classCode));
    hero.Attributes = ReadHeroAttributes(game, h);

    const HeroSkills skills = ReadHeroSkills(game, h);
    for (int slot = 1; slot <= kHeroSkillSlots; ++slot) {
        const HeroSkillSlot& entry = skills[static_cast<std::size_t>(slot - 1)];
        if (entry.SkillCode) {
            hero.Skills.push_back({slot, Name(*entry.SkillCode, tables.Skills.NameOf(*entry.SkillCode)), entry.Level});
        }
    }
    // A count of 0 or below is an empty slot, whatever its creature byte holds.
    const HeroTroops troops = ReadHeroTroops(game, h);
    for (int slot = 1; slot <= kHeroTroopSlots; ++slot) {
        const HeroTroopSlot& entry = troops[static_cast<std::size_t>(slot - 1)];
        if (entry.Count > 0) {
            const int code = entry.CreatureCode.value_or(0);
            hero.Troops.push_back({slot, Name(code, tables.Creatures.NameOf(code)), entry.Count});
        }
    }
    const HeroArtifacts artifacts = ReadHeroArtifacts(game, h);
    for (int slot = 1; slot <= kHeroArtifactSlots; ++slot) {
        const std::uint8_t code = artifacts[static_cast<std::size_t>(slot - 1)];
        if (code != kEmptyArtifactSlot) {
            hero.Artifacts.push_back({slot, Name(code, tables.Artifacts.NameOf(code)), 0});
        }
    }
    // A flag byte other than 0 counts as known, as the spell boxes show it.
    const HeroSpells spells = ReadHeroSpells(game, h);
    for (int s = 0; s < kNonCombatSpells; ++s) {
        if (spells.NonCombatSpells[static_cast<std::size_t>(s)] != 0) {
            hero.NonCombatSpells.push_back(Name(s, tables.NonCombatSpells.NameOf(s)));
        }
    }
    for (int s = 0; s < kCombatSpells; ++s) {
        if (spells.CombatSpells[static_cast<std::size_t>(s)] != 0) {
            hero.CombatSpells.push_back(Name(s, tables.CombatSpells.NameOf(s)));
        }
    }
    return hero;
}

CastleView ReadCastle(const SavedGame& game, const Vocabulary& tables, const CastleDirectory& directory, int id) {
    const CastleDirectoryEntry& entry = directory.Entries[static_cast<std::size_t>(id)];
    CastleView castle;
    castle.Id = id;
    castle.Name = Latin1ToUtf8(entry.Name);
    castle.Record = entry.Offset;
    castle.InsideFile = CastleRecordFits(game, entry.Offset);
    castle.Owner = ReadCastleOwner(game, directory, id);
    const int type = ReadCastleTypeCode(game, entry.Offset);
    castle.Type = Name(type, tables.CastleTypes.NameOf(type));

    // The castle editor shows every slot whose count is not 0, a negative one too.
    const Garrison garrison = ReadCastleGarrison(game, entry.Offset);
    for (int n = 0; n < kGarrisonSlots; ++n) {
        const GarrisonSlot& slot = garrison[static_cast<std::size_t>(n)];
        if (slot.Count != 0) {
            const int code = slot.CreatureCode.value_or(0);
            castle.Garrison.push_back({n + 1, Name(code, tables.Creatures.NameOf(code)), slot.Count});
        }
    }

    const CastleBuildings buildings = ReadCastleBuildings(game, entry.Offset);
    castle.BuildingFlags = buildings.BuildingFlags;
    for (int bit = 0; bit < kBuildingBits; ++bit) {
        if (HasBit(buildings.BuildingFlags, bit)) {
            castle.Buildings.push_back(Name(bit, BuildingName(bit, type)));
        }
    }
    if (buildings.MageGuildLevel) {
        castle.MageGuildLevel = *buildings.MageGuildLevel;
    }
    castle.DwellingFlags = buildings.DwellingFlags;
    for (int k = 1; k <= castle_bits::kDwellingCount; ++k) {
        const DwellingState state = DwellingStateOf(buildings.DwellingFlags, k);
        if (state.Built) {
            castle.Dwellings.push_back({k, state.Upgrades});
        }
    }
    return castle;
}

SaveView ReadSave(const SavedGame& game, const Vocabulary& tables) {
    const SaveScan scan = ScanOpenedSave(game);
    const KingdomTable& kingdoms = scan.Kingdoms;
    const HeroDirectory& heroes = scan.Heroes;
    const CastleDirectory& castles = scan.Castles;

    SaveView view;
    view.Path = game.Path();
    view.Kind = game.Kind();
    view.Size = game.Size();
    std::vector<bool> shown(kCastleCount, false);
    for (int p = 1; p <= kingdoms.PlayerCount; ++p) {
        const KingdomRow& row = kingdoms.Player(p);
        PlayerView player;
        player.Number = p;
        player.Name = Latin1ToUtf8(row.KingdomName);
        for (const int id : row.HeroIds) {
            player.Heroes.push_back(ReadHero(game, tables, heroes, id));
        }
        for (const int id : row.CastleIds) {
            player.Castles.push_back(ReadCastle(game, tables, castles, id));
            shown[static_cast<std::size_t>(id)] = true;
        }
        player.ResourceBlock = ResourceBlockOffset(p, game.Kind());
        player.ResourcesInsideFile = ResourceBlockFits(game, p);
        player.Resources = ReadKingdomResources(game, p);
        view.Players.push_back(std::move(player));
    }
    // Castles without an owner, or with an owner byte that names no listed player.
    for (int id = 0; id < castles.CastleCount; ++id) {
        if (!shown[static_cast<std::size_t>(id)]) {
            view.CastlesWithoutPlayer.push_back(ReadCastle(game, tables, castles, id));
        }
    }
    return view;
}

// ---------------------------------------------------------------------------------------------
// Text: one line per value, indented by level, for reading in a terminal.

// Control characters (C0, DEL and the C1 range of Latin-1) would move a terminal's cursor or
// start an escape sequence; in text they show as "?".
std::string Printable(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x20 || b == 0x7F) {
            out.push_back('?');
        } else if (b == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) < 0xA0) {
            out.push_back('?');  // U+0080 to U+009F
            ++i;
        } else {
            out.push_back(utf8[i]);
        }
    }
    return out;
}

// A name with its code beside it; a placeholder for a code outside a table holds the code already.
std::string CodeText(const Named& named) {
    if (named.Name == UnknownCodeName(named.Code)) {
        return named.Name;
    }
    return named.Name + " (" + std::to_string(named.Code) + ")";
}

std::string OwnerText(int owner) {
    if (owner == kNoOwner) {
        return "none (255)";
    }
    if (owner < kMaxPlayers) {
        return "player " + std::to_string(owner + 1) + " (" + std::to_string(owner) + ")";
    }
    return UnknownCodeName(owner);
}

std::string Hex16(std::uint16_t word) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(word));
    return text;
}

std::string UpgradeText(int upgrades) {
    switch (upgrades) {
        case 0:
            return "";
        case 1:
            return ", upgraded";
        default:
            return ", upgraded twice";
    }
}

const char* KindText(FileKind kind) { return kind == FileKind::Regular ? "regular" : "campaign"; }

constexpr const char* kPastEnd = " (lies past the end of the file; missing bytes read as 0)";

void WriteCodeList(std::ostream& out, const char* indent, const char* title, const std::vector<Named>& list) {
    out << indent << title << ":";
    if (list.empty()) {
        out << " none\n";
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        out << (i == 0 ? " " : ", ") << CodeText(list[i]);
    }
    out << "\n";
}

void WriteHeroText(std::ostream& out, const HeroView& hero) {
    out << "    Hero " << hero.Id << ": " << hero.Name;
    if (!hero.Record) {
        out << " - no record in the file\n";
        return;
    }
    out << (hero.InsideFile ? "" : kPastEnd) << "\n";
    const HeroAttributes& a = hero.Attributes;
    out << "      Class: " << CodeText(hero.Class) << "\n";
    out << "      Attack: " << int{a.Attack} << "\n";
    out << "      Defense: " << int{a.Defense} << "\n";
    out << "      Spell power: " << int{a.SpellPower} << "\n";
    out << "      Knowledge: " << int{a.Knowledge} << "\n";
    out << "      Experience: " << a.Experience << "\n";
    out << "      Spell points: " << a.SpellPoints << "\n";
    out << "      Skills:" << (hero.Skills.empty() ? " none" : "") << "\n";
    for (const SlotEntry& skill : hero.Skills) {
        out << "        Slot " << skill.Slot << ": " << CodeText(skill.What) << ", level " << skill.Amount << "\n";
    }
    out << "      Troops:" << (hero.Troops.empty() ? " none" : "") << "\n";
    for (const SlotEntry& troop : hero.Troops) {
        out << "        Slot " << troop.Slot << ": " << troop.Amount << " " << CodeText(troop.What) << "\n";
    }
    out << "      Artifacts:" << (hero.Artifacts.empty() ? " none" : "") << "\n";
    for (const SlotEntry& artifact : hero.Artifacts) {
        out << "        Slot " << artifact.Slot << ": " << CodeText(artifact.What) << "\n";
    }
    WriteCodeList(out, "      ", "Non-combat spells", hero.NonCombatSpells);
    WriteCodeList(out, "      ", "Combat spells", hero.CombatSpells);
}

void WriteCastleText(std::ostream& out, const CastleView& castle, bool withOwner) {
    out << "    Castle " << castle.Id << ": " << Printable(castle.Name) << (castle.InsideFile ? "" : kPastEnd) << "\n";
    if (withOwner) {
        out << "      Owner: " << OwnerText(castle.Owner) << "\n";
    }
    out << "      Type: " << CodeText(castle.Type) << "\n";
    out << "      Garrison:" << (castle.Garrison.empty() ? " none" : "") << "\n";
    for (const SlotEntry& slot : castle.Garrison) {
        out << "        Slot " << slot.Slot << ": " << slot.Amount << " " << CodeText(slot.What) << "\n";
    }
    out << "      Buildings (" << Hex16(castle.BuildingFlags) << "):";
    if (castle.Buildings.empty()) {
        out << " none";
    }
    for (std::size_t i = 0; i < castle.Buildings.size(); ++i) {
        out << (i == 0 ? " " : ", ") << castle.Buildings[i].Name;
    }
    out << "\n";
    out << "      Mage guild level: "
        << (castle.MageGuildLevel ? std::to_string(*castle.MageGuildLevel) : std::string("no mage guild")) << "\n";
    out << "      Dwellings (" << Hex16(castle.DwellingFlags) << "):";
    if (castle.Dwellings.empty()) {
        out << " none";
    }
    for (std::size_t i = 0; i < castle.Dwellings.size(); ++i) {
        const DwellingView& d = castle.Dwellings[i];
        out << (i == 0 ? " " : "; ") << "Troop " << d.Number << UpgradeText(d.Upgrades);
    }
    out << "\n";
}

void WriteText(std::ostream& out, const SaveView& view) {
    out << "File: " << Printable(PathText(view.Path)) << "\n";
    out << "Kind: " << KindText(view.Kind) << ", " << view.Size << " bytes\n";
    if (view.Players.empty()) {
        out << "\nNo players.\n";
    }
    for (const PlayerView& player : view.Players) {
        out << "\nPlayer " << player.Number << " - " << Printable(player.Name) << "\n";
        out << "  Heroes:" << (player.Heroes.empty() ? " none" : "") << "\n";
        for (const HeroView& hero : player.Heroes) {
            WriteHeroText(out, hero);
        }
        out << "  Castles:" << (player.Castles.empty() ? " none" : "") << "\n";
        for (const CastleView& castle : player.Castles) {
            WriteCastleText(out, castle, false);
        }
        const KingdomResources& r = player.Resources;
        out << "  Resources" << (player.ResourcesInsideFile ? "" : kPastEnd) << ":\n";
        out << "    Lumber: " << r.Lumber << "\n";
        out << "    Mercury: " << r.Mercury << "\n";
        out << "    Ore: " << r.Ore << "\n";
        out << "    Sulfur: " << r.Sulfur << "\n";
        out << "    Crystal: " << r.Crystal << "\n";
        out << "    Gems: " << r.Gems << "\n";
        out << "    Gold: " << r.Gold << "\n";
    }
    if (!view.CastlesWithoutPlayer.empty()) {
        out << "\nCastles without a listed player:\n";
        for (const CastleView& castle : view.CastlesWithoutPlayer) {
            WriteCastleText(out, castle, true);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// JSON: one object, two spaces of indent per level, keys always present in the same order. An
// object of plain values (a code and its name, a slot) stands on one line.

class JsonWriter {
public:
    explicit JsonWriter(std::string& out) : out_(out) {}

    // `oneLine` keeps the object's members on its own line, separated by ", ".
    void BeginObject(bool oneLine = false) { Open('{', oneLine); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('[', false); }
    void EndArray() { Close(']'); }

    void Key(const char* key) {
        Separate();
        String(key);
        out_ += ": ";
        afterKey_ = true;
    }

    void Value(std::int64_t number) {
        Separate();
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
        out_.append(digits, end);
    }
    void Value(bool flag) {
        Separate();
        out_ += flag ? "true" : "false";
    }
    void Value(std::string_view text) {
        Separate();
        String(text);
    }
    void Null() {
        Separate();
        out_ += "null";
    }

    template <typename T>
    void Field(const char* key, const T& value) {
        Key(key);
        if constexpr (std::is_same_v<T, bool>) {
            Value(value);
        } else if constexpr (std::is_integral_v<T>) {
            Value(static_cast<std::int64_t>(value));
        } else {
            Value(std::string_view(value));
        }
    }

    void Finish() { out_ += '\n'; }

private:
    struct Level {
        bool OneLine = false;
        bool Empty = true;
    };

    void Open(char bracket, bool oneLine) {
        Separate();
        out_ += bracket;
        // An object inside a one-line object stays on that line too.
        levels_.push_back({oneLine || (!levels_.empty() && levels_.back().OneLine), true});
    }
    void Close(char bracket) {
        const Level level = levels_.back();
        levels_.pop_back();
        if (!level.Empty && !level.OneLine) {
            Newline();
        }
        out_ += bracket;
    }
    // Before a key, or a value that is not a key's: a comma after the previous item, then a new
    // line (or a blank on a one-line object).
    void Separate() {
        if (afterKey_) {
            afterKey_ = false;
            return;
        }
        if (levels_.empty()) {
            return;
        }
        Level& level = levels_.back();
        if (!level.Empty) {
            out_ += ',';
        }
        if (level.OneLine) {
            if (!level.Empty) {
                out_ += ' ';
            }
        } else {
            Newline();
        }
        level.Empty = false;
    }
    void Newline() {
        out_ += '\n';
        out_.append(2 * levels_.size(), ' ');
    }
    // Escapes quotes, backslashes and every control character (C0, DEL and C1); the text is
    // UTF-8 already.
    void String(std::string_view text) {
        out_ += '"';
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto b = static_cast<unsigned char>(text[i]);
            if (b == '"' || b == '\\') {
                out_ += '\\';
                out_ += text[i];
            } else if (b == '\n') {
                out_ += "\\n";
            } else if (b < 0x20 || b == 0x7F) {
                Escape(b);
            } else if (b == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
                Escape(static_cast<unsigned char>(text[++i]));  // U+0080 to U+009F
            } else {
                out_ += text[i];
            }
        }
        out_ += '"';
    }
    void Escape(unsigned codePoint) {
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\u%04X", codePoint);
        out_ += escaped;
    }

    std::string& out_;
    std::vector<Level> levels_;
    bool afterKey_ = false;
};

void WriteNamed(JsonWriter& json, const char* key, const Named& named) {
    json.Key(key);
    json.BeginObject(true);
    json.Field("code", named.Code);
    json.Field("name", named.Name);
    json.EndObject();
}

void WriteNamedList(JsonWriter& json, const char* key, const std::vector<Named>& list, const char* codeKey) {
    json.Key(key);
    json.BeginArray();
    for (const Named& named : list) {
        json.BeginObject(true);
        json.Field(codeKey, named.Code);
        json.Field("name", named.Name);
        json.EndObject();
    }
    json.EndArray();
}

void WriteSlots(JsonWriter& json, const char* key, const std::vector<SlotEntry>& slots, const char* amountKey) {
    json.Key(key);
    json.BeginArray();
    for (const SlotEntry& slot : slots) {
        json.BeginObject(true);
        json.Field("slot", slot.Slot);
        json.Field("code", slot.What.Code);
        json.Field("name", slot.What.Name);
        if (amountKey != nullptr) {
            json.Field(amountKey, slot.Amount);
        }
        json.EndObject();
    }
    json.EndArray();
}

template <typename T>
void FieldOrNull(JsonWriter& json, const char* key, bool present, T value) {
    json.Key(key);
    if (present) {
        json.Value(static_cast<std::int64_t>(value));
    } else {
        json.Null();
    }
}

void WriteHeroJson(JsonWriter& json, const HeroView& hero) {
    const bool has = hero.Record.has_value();
    const HeroAttributes& a = hero.Attributes;
    json.BeginObject();
    json.Field("id", hero.Id);
    json.Field("name", hero.Name);
    FieldOrNull(json, "record", has, hero.Record.value_or(0));
    json.Field("inside_file", hero.InsideFile);
    if (has) {
        WriteNamed(json, "class", hero.Class);
    } else {
        json.Key("class");
        json.Null();
    }
    FieldOrNull(json, "attack", has, a.Attack);
    FieldOrNull(json, "defense", has, a.Defense);
    FieldOrNull(json, "spell_power", has, a.SpellPower);
    FieldOrNull(json, "knowledge", has, a.Knowledge);
    FieldOrNull(json, "experience", has, a.Experience);
    FieldOrNull(json, "spell_points", has, a.SpellPoints);
    WriteSlots(json, "skills", hero.Skills, "level");
    WriteSlots(json, "troops", hero.Troops, "count");
    WriteSlots(json, "artifacts", hero.Artifacts, nullptr);
    json.Key("spells");
    json.BeginObject();
    WriteNamedList(json, "non_combat", hero.NonCombatSpells, "code");
    WriteNamedList(json, "combat", hero.CombatSpells, "code");
    json.EndObject();
    json.EndObject();
}

void WriteCastleJson(JsonWriter& json, const CastleView& castle) {
    json.BeginObject();
    json.Field("id", castle.Id);
    json.Field("name", castle.Name);
    json.Field("record", castle.Record);
    json.Field("inside_file", castle.InsideFile);
    json.Field("owner", castle.Owner);
    WriteNamed(json, "type", castle.Type);
    WriteSlots(json, "garrison", castle.Garrison, "count");
    json.Key("buildings");
    json.BeginObject();
    json.Field("flags", castle.BuildingFlags);
    WriteNamedList(json, "built", castle.Buildings, "bit");
    json.EndObject();
    FieldOrNull(json, "mage_guild_level", castle.MageGuildLevel.has_value(), castle.MageGuildLevel.value_or(0));
    json.Key("dwellings");
    json.BeginObject();
    json.Field("flags", castle.DwellingFlags);
    json.Key("built");
    json.BeginArray();
    for (const DwellingView& d : castle.Dwellings) {
        json.BeginObject(true);
        json.Field("dwelling", d.Number);
        json.Field("upgrades", d.Upgrades);
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    json.EndObject();
}

void WriteJson(std::string& out, const SaveView& view) {
    JsonWriter json(out);
    json.BeginObject();
    json.Key("file");
    json.BeginObject();
    json.Field("path", PathText(view.Path));
    json.Field("kind", KindText(view.Kind));
    json.Field("size", view.Size);
    json.EndObject();

    json.Key("players");
    json.BeginArray();
    for (const PlayerView& player : view.Players) {
        json.BeginObject();
        json.Field("number", player.Number);
        json.Field("name", player.Name);
        json.Key("heroes");
        json.BeginArray();
        for (const HeroView& hero : player.Heroes) {
            WriteHeroJson(json, hero);
        }
        json.EndArray();
        json.Key("castles");
        json.BeginArray();
        for (const CastleView& castle : player.Castles) {
            WriteCastleJson(json, castle);
        }
        json.EndArray();
        const KingdomResources& r = player.Resources;
        json.Key("resources");
        json.BeginObject();
        json.Field("record", player.ResourceBlock);
        json.Field("inside_file", player.ResourcesInsideFile);
        json.Field("lumber", r.Lumber);
        json.Field("mercury", r.Mercury);
        json.Field("ore", r.Ore);
        json.Field("sulfur", r.Sulfur);
        json.Field("crystal", r.Crystal);
        json.Field("gems", r.Gems);
        json.Field("gold", r.Gold);
        json.EndObject();
        json.EndObject();
    }
    json.EndArray();

    json.Key("castles_without_player");
    json.BeginArray();
    for (const CastleView& castle : view.CastlesWithoutPlayer) {
        WriteCastleJson(json, castle);
    }
    json.EndArray();
    json.EndObject();
    json.Finish();
}

}  // namespace

void DumpSave(const SavedGame& game, const Vocabulary& tables, std::ostream& out, DumpFormat format) {
    const SaveView view = ReadSave(game, tables);
    // Written whole or not at all: a read that fails throws before anything reaches `out`.
    if (format == DumpFormat::Json) {
        std::string json;
        json.reserve(64 * 1024);
        WriteJson(json, view);
        out.write(json.data(), static_cast<std::streamsize>(json.size()));
    } else {
        std::ostringstream text;
        WriteText(text, view);
        const std::string_view written = text.view();
        out.write(written.data(), static_cast<std::streamsize>(written.size()));
    }
}

void DumpFile(const std::string& path, const Vocabulary& tables, std::ostream& out, DumpFormat format) {
    SavedGame disk;
    disk.OpenReadOnly(path);
    const FileOffset size = disk.Size();
    if (size > kSnapshotLimit) {
        DumpSave(disk, tables, out, format);
        return;
    }
    // The copy keeps the path, so that it tells the same kind and shows the same name.
    MemoryFileAccess memory;
    memory.Put(path, disk.ReadBytes(0, static_cast<std::size_t>(size)), false);
    disk.Close();
    SavedGame snapshot(memory);
    snapshot.OpenReadOnly(path);
    DumpSave(snapshot, tables, out, format);
}

namespace {

constexpr const char* kUsage =
    "Usage: oskelin-dump [--json] FILE\n"
    "Prints the players, heroes, castles and resources of a saved game (.GM1 or .GMC).\n"
    "The file is opened read-only and never changed.\n"
    "\n"
    "  --json     print one JSON object instead of text\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "\n"
    "Exit status: 0 printed, 1 the file could not be read, 2 usage error.\n";

int UsageError(std::ostream& err, const std::string& message) {
    err << "oskelin-dump: " << message << "\n" << kUsage;
    return kDumpUsageError;
}

}  // namespace

int RunDump(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    DumpFormat format = DumpFormat::Text;
    std::vector<std::string> files;
    bool optionsEnded = false;
    for (const std::string& arg : args) {
        if (optionsEnded || arg == "-" || arg.empty() || arg[0] != '-') {
            files.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help" || arg == "-h") {
            out << kUsage;
            return out ? kDumpPrinted : kDumpUnreadable;
        } else if (arg == "--version") {
            out << "oskelin-dump " << cli::kVersionText << "\n";
            return out ? kDumpPrinted : kDumpUnreadable;
        } else if (arg == "--json") {
            format = DumpFormat::Json;
        } else {
            return UsageError(err, "unknown option " + arg);
        }
    }
    if (files.empty()) {
        return UsageError(err, "no file given");
    }
    if (files.size() > 1) {
        return UsageError(err, "one file at a time");
    }

    try {
        Vocabulary tables;
        tables.FillAtStartUp();
        tables.HeroNames.Fill();
        DumpFile(files.front(), tables, out, format);
    } catch (const FileError& error) {
        err << "oskelin-dump: " << error.what() << "\n";
        return kDumpUnreadable;
    }
    out.flush();
    if (!out) {
        err << "oskelin-dump: cannot write to standard output\n";
        return kDumpUnreadable;
    }
    return kDumpPrinted;
}

}  // namespace oskelin
