// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/save_text.h"

#include <charconv>
#include <concepts>
#include <string>
#include <string_view>

#include "format/kingdoms.h"
#include "records/shown_values.h"

namespace oskelin::dump {

namespace {

// Appends to the text as an output stream would, numbers in decimal, without a stream's cost
// per piece: a full save prints some 50 KB.
class TextOut {
public:
    // Keeps a reference to the caller's string, which must outlive this object. Text already in
    // the string stays, and new pieces go after it.
    explicit TextOut(std::string& out) : out_(out) {}

    TextOut& operator<<(std::string_view text) {
        out_.append(text);
        return *this;
    }
    // Takes whole numbers of any width, so a std::uint8_t prints as its number and not as a
    // character. A char or a bool fits neither overload and does not compile.
    template <std::integral T>
    requires(!std::same_as<T, char> && !std::same_as<T, bool>) TextOut& operator<<(T number) {
        // The longest 64-bit numbers take 20 characters with their sign, so std::to_chars cannot
        // run out of room here and its error code needs no check.
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
        // std::to_chars writes no closing null, so the end has to be passed along with the start.
        out_.append(digits, end);
        return *this;
    }

private:
    std::string& out_;
};

}  // namespace

// Works byte by byte. The bytes of a longer UTF-8 character are all 0x80 or above, so they pass
// the first test and are copied unchanged. A line break in a name becomes "?" too, which keeps the
// name on its line. The result is never longer than the input, so one reservation is enough.
std::string Printable(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x20 || b == 0x7F) {
            out.push_back('?');
        } else if (b == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) < 0xA0) {
            out.push_back('?');  // U+0080 to U+009F
            // Skips the second byte of the pair: C2 85 gives one "?". Left in, 85 would be copied
            // on the next turn as a lone continuation byte and break the UTF-8. C2 A0 is no
            // control character and is copied whole.
            ++i;
        } else {
            out.push_back(utf8[i]);
        }
    }
    return out;
}

namespace {

// A name with its code beside it; a placeholder for a code outside a table holds the code already.
struct CodeText {
    // Explicit, so a Named cannot be printed by accident: the caller picks the bare name or the
    // name with its code. Only a reference is held, so make it in the expression that prints it.
    explicit CodeText(const Named& of) : Of(of) {}
    const Named& Of;
};
TextOut& operator<<(TextOut& out, CodeText text) {
    out << text.Of.Name;
    if (text.Of.InTable) {
        out << " (" << text.Of.Code << ")";
    }
    return out;
}

// Owners are stored from 0 and shown from 1, with the stored value in brackets: 0 gives "player 1
// (0)".
std::string OwnerText(int owner) {
    if (owner == kNoOwner) {
        return "none (255)";
    }
    if (owner < kMaxPlayers) {
        return "player " + std::to_string(owner + 1) + " (" + std::to_string(owner) + ")";
    }
    return UnknownCodeName(owner);
}

// A record that does not lie whole inside the file shows no values: bytes past the end would read
// as 0 and name things that nothing in the file holds.
constexpr const char* kPastEnd = " - its record lies past the end of the file\n";

// Writes one whole line, either "title: none" or the entries with commas between them. The
// separator goes before each entry, so the last one needs no special case.
void WriteCodeList(TextOut& out, const char* indent, const char* title, const std::vector<Named>& list) {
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

void WriteHeroText(TextOut& out, const HeroView& hero) {
    out << "    Hero " << hero.Id << ": " << hero.Name;
    // Tested before Values, which is empty in this case as well: the other way round, a hero
    // without a record would be reported as lying past the end. The line is still open here, so
    // that the reason can finish it.
    if (!hero.Record) {
        out << " - no record in the file\n";
        return;
    }
    if (!hero.Values) {
        out << kPastEnd;
        return;
    }
    out << "\n";
    const HeroValues& values = *hero.Values;
    out << "      Class: " << CodeText(values.Class) << "\n";
    // Each row pairs a field, which gives the label, with a member pointer, which gives the value,
    // so the two cannot drift apart.
    for (const HeroAttributeField& attribute : kHeroAttributeFields) {
        out << "      " << KeyLabel(*attribute.Field) << ": " << values.Attributes.*attribute.Member << "\n";
    }
    out << "      Skills:" << (values.Skills.empty() ? " none" : "") << "\n";
    // The lists hold filled slots only. The number printed is the slot's own and not the position
    // in the list, so gaps can show: slots 1 and 3 without a 2.
    for (const SlotEntry& skill : values.Skills) {
        out << "        Slot " << skill.Slot << ": " << CodeText(skill.What) << ", level " << skill.Amount << "\n";
    }
    out << "      Troops:" << (values.Troops.empty() ? " none" : "") << "\n";
    for (const SlotEntry& troop : values.Troops) {
        out << "        Slot " << troop.Slot << ": " << troop.Amount << " " << CodeText(troop.What) << "\n";
    }
    out << "      Artifacts:" << (values.Artifacts.empty() ? " none" : "") << "\n";
    for (const SlotEntry& artifact : values.Artifacts) {
        out << "        Slot " << artifact.Slot << ": " << CodeText(artifact.What) << "\n";
    }
    WriteCodeList(out, "      ", "Non-combat spells", values.NonCombatSpells);
    WriteCodeList(out, "      ", "Combat spells", values.CombatSpells);
}

// The owner is asked for only where no player heading tells it already. It is printed before the
// check of Values, because ReadCastle fills it in even for a record outside the file.
void WriteCastleText(TextOut& out, const CastleView& castle, bool withOwner) {
    out << "    Castle " << castle.Id << ": " << Printable(castle.Name) << (castle.Values ? "\n" : kPastEnd);
    if (withOwner) {
        out << "      Owner: " << OwnerText(castle.Owner) << "\n";
    }
    if (!castle.Values) {
        return;
    }
    const CastleValues& values = *castle.Values;
    out << "      Type: " << CodeText(values.Type) << "\n";
    out << "      Garrison:" << (values.Garrison.empty() ? " none" : "") << "\n";
    for (const SlotEntry& slot : values.Garrison) {
        out << "        Slot " << slot.Slot << ": " << slot.Amount << " " << CodeText(slot.What) << "\n";
    }
    // The whole flag word stands beside the names, so the names go without their codes, which are
    // just bit numbers.
    out << "      Buildings (" << ShowFlagWord(values.BuildingFlags) << "):";
    if (values.Buildings.empty()) {
        out << " none";
    }
    for (std::size_t i = 0; i < values.Buildings.size(); ++i) {
        out << (i == 0 ? " " : ", ") << values.Buildings[i].Name;
    }
    out << "\n";
    out << "      Mage guild level: "
        << (values.MageGuildLevel ? std::to_string(*values.MageGuildLevel) : std::string("no mage guild")) << "\n";
    out << "      Dwellings (" << ShowFlagWord(values.DwellingFlags) << "):";
    if (values.Dwellings.empty()) {
        out << " none";
    }
    for (std::size_t i = 0; i < values.Dwellings.size(); ++i) {
        // Separated by semicolons, since an entry can hold a comma itself: "Troop 1, upgraded;
        // Troop 2".
        out << (i == 0 ? " " : "; ") << DwellingText(values.Dwellings[i]);
    }
    out << "\n";
}

void WriteHeroesText(TextOut& out, const PlayerView& player) {
    out << "  Heroes:" << (player.Heroes.empty() ? " none" : "") << "\n";
    for (const HeroView& hero : player.Heroes) {
        WriteHeroText(out, hero);
    }
}

void WriteCastlesText(TextOut& out, const PlayerView& player) {
    out << "  Castles:" << (player.Castles.empty() ? " none" : "") << "\n";
    for (const CastleView& castle : player.Castles) {
        WriteCastleText(out, castle, false);
    }
}

// ReadSave leaves Resources empty when the block does not fit in the file; the member pointers
// below may be used only after this check.
void WriteResourcesText(TextOut& out, const PlayerView& player) {
    if (!player.Resources) {
        out << "  Resources - their block lies past the end of the file\n";
        return;
    }
    out << "  Resources:\n";
    for (const ResourceField& resource : kResourceFields) {
        out << "    " << KeyLabel(*resource.Field) << ": " << (*player.Resources).*resource.Member << "\n";
    }
}

void WritePlayerText(TextOut& out, const PlayerView& player) {
    out << "Player " << player.Number << " - " << Printable(player.Name) << "\n";
    WriteHeroesText(out, player);
    WriteCastlesText(out, player);
    WriteResourcesText(out, player);
}

}  // namespace

// Every count of upgrades other than 0 and 1 reads as "upgraded twice".
std::string DwellingText(const DwellingView& dwelling) {
    const char* upgrades = dwelling.Upgrades == 0 ? "" : dwelling.Upgrades == 1 ? ", upgraded" : ", upgraded twice";
    return "Troop " + std::to_string(dwelling.Number) + upgrades;
}

void WriteText(std::string& text, const SaveView& view) {
    TextOut out(text);
    out << "File: " << Printable(view.Path) << "\n";
    out << "Kind: " << KindText(view.Kind) << ", " << view.Size << " bytes\n";
    // Does not end the text: castles can still follow below, under their own heading.
    if (view.Players.empty()) {
        out << "\nNo players.\n";
    }
    for (const PlayerView& player : view.Players) {
        out << "\n";
        WritePlayerText(out, player);
    }
    if (!view.CastlesWithoutPlayer.empty()) {
        out << "\nCastles without a listed player:\n";
        for (const CastleView& castle : view.CastlesWithoutPlayer) {
            WriteCastleText(out, castle, true);
        }
    }
}

void WritePickedText(std::string& text, const SaveView& view, const RecordPick& pick) {
    using Scope = RecordPick::Scope;
    using Kind = RecordIdentity::Kind;
    // The only scope with the file's heading lines. The others append just the records, without
    // the blank lines between players, and nothing at all when the pick matches nothing.
    if (pick.What == Scope::Save) {
        WriteText(text, view);
        return;
    }
    TextOut out(text);
    for (const PlayerView& player : view.Players) {
        const bool ofPlayer = player.Number == pick.Player;
        if (pick.What == Scope::Player && ofPlayer) {
            WritePlayerText(out, player);
        } else if (pick.What == Scope::Heroes && ofPlayer) {
            WriteHeroesText(out, player);
        } else if (pick.What == Scope::Castles && ofPlayer) {
            WriteCastlesText(out, player);
        } else if (pick.What == Scope::Record) {
            // A single record can stand under any player, so all of them are searched. Each
            // record's identity is built again from its kind, id and player and handed to Takes.
            for (const HeroView& hero : player.Heroes) {
                if (Takes(pick, {Kind::Hero, hero.Id, player.Number})) {
                    WriteHeroText(out, hero);
                }
            }
            for (const CastleView& castle : player.Castles) {
                if (Takes(pick, {Kind::Castle, castle.Id, player.Number})) {
                    WriteCastleText(out, castle, false);
                }
            }
            // Resources have no id of their own: the player's number fills both places.
            if (Takes(pick, {Kind::Resources, player.Number, player.Number})) {
                WriteResourcesText(out, player);
            }
        }
    }
    // Player 0 means no player here. A pick of player 3 therefore passes these castles by; a
    // castle picked as a single record is compared with this identity.
    for (const CastleView& castle : view.CastlesWithoutPlayer) {
        if (Takes(pick, {Kind::Castle, castle.Id, 0})) {
            WriteCastleText(out, castle, true);
        }
    }
}

}  // namespace oskelin::dump
