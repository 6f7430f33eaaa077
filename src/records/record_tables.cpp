// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/record_tables.h"

#include "records/save_text.h"

namespace oskelin::dump {

namespace {

using Kind = RecordIdentity::Kind;

// List entries, parted by "; ".
class CellList {
public:
    // Builds one table per kind of record from a SaveView and writes such tables as tab-separated,
    // comma-separated or HTML text. RecordTables asks the pick which kinds to build, and each
    // builder asks it again for every single record. Cells are matched to the header by position
    // alone, so a builder must append a row's cells in the order of its header keys. The writers
    // know nothing of heroes or castles: they walk header and rows and differ in how they escape a
    // cell and frame the tables.
    void Add(const std::string& entry) {
        if (!text_.empty()) {
            text_ += "; ";
        }
        text_ += entry;
    }
    std::string Text() const { return text_; }

private:
    // Being empty also means that no entry came before, so Add puts separators only between
    // entries.
    std::string text_;
};

// With the count an entry reads "3: 4 Pikeman"; without it, as for artifacts, the slot number is
// followed directly by the name.
std::string SlotList(const std::vector<SlotEntry>& slots, bool withCount) {
    CellList cell;
    for (const SlotEntry& slot : slots) {
        const std::string count = withCount ? std::to_string(slot.Amount) + " " : "";
        cell.Add(std::to_string(slot.Slot) + ": " + count + Printable(slot.What.Name));
    }
    return cell.Text();
}

// A skill's Amount is its level, so it goes after the name as ", level 2" and not in front as a
// number of troops would.
std::string SkillList(const std::vector<SlotEntry>& skills) {
    CellList cell;
    for (const SlotEntry& skill : skills) {
        cell.Add(std::to_string(skill.Slot) + ": " + Printable(skill.What.Name) + ", level " +
                 std::to_string(skill.Amount));
    }
    return cell.Text();
}

std::string NameList(const std::vector<Named>& names) {
    CellList cell;
    for (const Named& name : names) {
        cell.Add(Printable(name.Name));
    }
    return cell.Text();
}

RecordTable HeroTable(const SaveView& view, const RecordPick& pick) {
    RecordTable table{RecordText("Outline", "Heroes"), {"player", "id", "name", std::string(keys::kClass)}, {}};
    // The header and the rows below loop over the same attribute table, which keeps the columns
    // and their values in step when an attribute is added.
    for (const HeroAttributeField& attribute : kHeroAttributeFields) {
        table.Header.emplace_back(attribute.Field->Key);
    }
    for (const std::string_view key :
         {keys::kSkills, keys::kTroops, keys::kArtifacts, keys::kNonCombat, keys::kCombat}) {
        table.Header.emplace_back(key);
    }
    for (const PlayerView& player : view.Players) {
        for (const HeroView& hero : player.Heroes) {
            if (!Takes(pick, {Kind::Hero, hero.Id, player.Number})) {
                continue;
            }
            // This reference points into table.Rows and would dangle once another row is added, so
            // it is used only within this pass of the loop.
            std::vector<std::string>& row = table.Rows.emplace_back();
            row = {std::to_string(player.Number), std::to_string(hero.Id), Printable(hero.Name)};
            if (!hero.Values) {
                // Fills the row with empty cells up to the header's width. Only the player, id and
                // name were set, and without the filling this row would be shorter than the
                // others.
                row.resize(table.Header.size());
                continue;
            }
            const HeroValues& values = *hero.Values;
            row.push_back(Printable(values.Class.Name));
            for (const HeroAttributeField& attribute : kHeroAttributeFields) {
                row.push_back(std::to_string(values.Attributes.*attribute.Member));
            }
            row.push_back(SkillList(values.Skills));
            row.push_back(SlotList(values.Troops, true));
            row.push_back(SlotList(values.Artifacts, false));
            row.push_back(NameList(values.NonCombatSpells));
            row.push_back(NameList(values.CombatSpells));
        }
    }
    return table;
}

// Player 0 stands for no owner and leaves the first cell empty, though the cell itself must be
// there to keep the later columns in place.
void AddCastleRow(RecordTable& table, const CastleView& castle, int player) {
    std::vector<std::string>& row = table.Rows.emplace_back();
    row = {player == 0 ? std::string() : std::to_string(player), std::to_string(castle.Id), Printable(castle.Name)};
    if (!castle.Values) {
        row.resize(table.Header.size());
        return;
    }
    const CastleValues& values = *castle.Values;
    row.push_back(Printable(values.Type.Name));
    row.push_back(SlotList(values.Garrison, true));
    row.push_back(NameList(values.Buildings));
    // A castle without a guild level gets an empty cell, which keeps it apart from a level of 0.
    row.push_back(values.MageGuildLevel ? std::to_string(*values.MageGuildLevel) : std::string());
    CellList dwellings;
    for (const DwellingView& dwelling : values.Dwellings) {
        dwellings.Add(DwellingText(dwelling));
    }
    row.push_back(dwellings.Text());
}

// The castles that no listed player owns come last, with an empty player cell.
RecordTable CastleTable(const SaveView& view, const RecordPick& pick) {
    RecordTable table{
        RecordText("Outline", "Castles"),
        {"player", "id", std::string(keys::kCastleName), std::string(keys::kType), std::string(keys::kGarrison),
         std::string(keys::kBuildings), std::string(keys::kMageGuildLevel), std::string(keys::kDwellings)},
        {}};
    for (const PlayerView& player : view.Players) {
        for (const CastleView& castle : player.Castles) {
            if (Takes(pick, {Kind::Castle, castle.Id, player.Number})) {
                AddCastleRow(table, castle, player.Number);
            }
        }
    }
    for (const CastleView& castle : view.CastlesWithoutPlayer) {
        // These castles are offered to the pick with player 0, the same value that AddCastleRow
        // turns into an empty cell.
        if (Takes(pick, {Kind::Castle, castle.Id, 0})) {
            AddCastleRow(table, castle, 0);
        }
    }
    return table;
}

RecordTable ResourceTable(const SaveView& view, const RecordPick& pick) {
    RecordTable table{RecordText("Outline", "Resources"), {"player", std::string(keys::kPlayerName)}, {}};
    for (const ResourceField& resource : kResourceFields) {
        table.Header.emplace_back(resource.Field->Key);
    }
    for (const PlayerView& player : view.Players) {
        if (!Takes(pick, {Kind::Resources, player.Number, player.Number})) {
            continue;
        }
        std::vector<std::string>& row = table.Rows.emplace_back();
        row = {std::to_string(player.Number), Printable(player.Name)};
        for (const ResourceField& resource : kResourceFields) {
            // The test is made for each cell, so a player without resources still gets one empty
            // cell per resource and the row keeps its full width.
            row.push_back(player.Resources ? std::to_string((*player.Resources).*resource.Member) : std::string());
        }
    }
    return table;
}

// The tables as separated values, each cell written by `cell`.
template <typename Cell>
std::string Separated(const std::vector<RecordTable>& tables, char separator, Cell cell) {
    std::string out;
    const auto writeRow = [&](const std::vector<std::string>& row) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            // The separator goes between cells only: a row of three cells has two, even when the
            // cells are empty, so empty columns keep their place.
            if (i > 0) {
                out += separator;
            }
            out += cell(row[i]);
        }
        out += '\n';
    };
    for (std::size_t t = 0; t < tables.size(); ++t) {
        // The blank line comes before every table but the first, so the text neither starts nor
        // ends with one. Captions are not written in this form; a reader tells the tables apart by
        // their headers.
        if (t > 0) {
            out += '\n';
        }
        writeRow(tables[t].Header);
        for (const std::vector<std::string>& row : tables[t].Rows) {
            writeRow(row);
        }
    }
    return out;
}

}  // namespace

// A kind the pick rules out gives no table at all, while a kind it can take gives its table even
// if no record passes, so a header may stand alone.
std::vector<RecordTable> RecordTables(const SaveView& view, const RecordPick& pick) {
    std::vector<RecordTable> tables;
    if (TakesKind(pick, Kind::Hero)) {
        tables.push_back(HeroTable(view, pick));
    }
    if (TakesKind(pick, Kind::Castle)) {
        tables.push_back(CastleTable(view, pick));
    }
    if (TakesKind(pick, Kind::Resources)) {
        tables.push_back(ResourceTable(view, pick));
    }
    return tables;
}

std::string TabSeparated(const std::vector<RecordTable>& tables) {
    // Cells go out unchanged, as this form has no quoting. It relies on the builders having passed
    // names through Printable, since a tab or line break in a cell would shift the columns.
    return Separated(tables, '\t', [](const std::string& cell) { return cell; });
}

std::string CsvCell(std::string_view cell) {
    // Only a comma, a quote or a line break calls for quoting. The "; " between list entries does
    // not, so a list of troops usually stays bare.
    if (cell.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(cell);
    }
    std::string quoted = "\"";
    for (const char c : cell) {
        quoted += c;
        // The quote has already been copied once, so this adds the second: the cell a"b becomes
        // "a""b" with its outer quotes.
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

std::string CommaSeparated(const std::vector<RecordTable>& tables) {
    return Separated(tables, ',', [](const std::string& cell) { return CsvCell(cell); });
}

std::string HtmlText(std::string_view text) {
    std::string out;
    // The input's length is only a starting size, since each replaced character makes the output
    // longer.
    out.reserve(text.size());
    for (const char c : text) {
        // Each input character is looked at once, so the ampersand that begins a replacement is
        // not escaped again. The bytes of multi-byte UTF-8 characters never equal these four and
        // pass through unchanged.
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string HtmlTables(const std::vector<RecordTable>& tables, std::string_view title) {
    std::string out = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\" />\n<title>" + HtmlText(title) +
                      "</title>\n</head>\n<body>\n<table>\n";
    // `cell` is the bare tag name, "th" or "td", and is written as it stands; only the text
    // between the tags is escaped.
    const auto writeRow = [&out](const std::vector<std::string>& row, const char* cell) {
        out += "<tr>";
        for (const std::string& text : row) {
            out += std::string("<") + cell + ">" + HtmlText(text) + "</" + cell + ">";
        }
        out += "</tr>\n";
    };
    // One table element for all kinds: a spreadsheet lays several tables of one page on one grid,
    // their columns apart; in one table each kind keeps its own columns under its caption's row.
    for (std::size_t t = 0; t < tables.size(); ++t) {
        const RecordTable& table = tables[t];
        if (t > 0) {
            // The dividing row holds one empty cell and comes before every kind but the first.
            out += "<tr><td></td></tr>\n";
        }
        // The caption is a row of a single cell, so the header and data rows below it still start
        // in the first column.
        writeRow({table.Caption}, "th");
        writeRow(table.Header, "th");
        for (const std::vector<std::string>& row : table.Rows) {
            writeRow(row, "td");
        }
    }
    out += "</table>\n</body>\n</html>\n";
    return out;
}

}  // namespace oskelin::dump
