// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/recipe_syntax.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "format/castle_record.h"
#include "format/hero_record.h"
#include "format/kingdom_resources.h"
#include "format/text_marks.h"
#include "records/castle_model.h"
#include "vocabulary/buildings.h"

namespace oskelin::recipe {

namespace {

// Splits a recipe line into tokens, keeps the table of the fields a recipe can name, and resolves
// typed names against the vocabulary. A line goes through ReadTokens into a TokenCursor; its
// reader then finds fields with FindRecipeField and passes the tokens of names to ResolveName.
// Errors carry a line, a column and perhaps candidates, and ErrorText makes one message of them.
// The table of fields is the only lasting state: it is built on first use and not changed
// afterwards, so pointers to its entries can be kept.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// The signs that end a word: a recipe's punctuation and the comparisons.
bool EndsWord(char c) { return IsBlank(c) || std::string_view(",:=<>!\"").find(c) != std::string_view::npos; }
// A UTF-8 byte that starts a character, so that columns count characters.
bool StartsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// The order of the entries matters: FindRecipeField returns the first that fits, and lists of
// candidates follow it.
std::vector<RecipeField> MakeRecipeFields() {
    namespace H = hero_layout;
    namespace C = castle_layout;
    using Kind = RecordIdentity::Kind;
    using Value = RecipeField::Value;
    std::vector<RecipeField> fields;
    // Becomes each field's Box, its position among the hero's number boxes. The count starts again
    // at 0 for the resources, so a Box means something only together with the kind of record.
    int box = 0;
    for (const HeroAttributeField& member : kHeroAttributeFields) {
        fields.push_back({member.Field->Key, Kind::Hero, member.Field, Value::Number, NameList::None, box++});
    }
    fields.push_back({"skill", Kind::Hero, &FieldAt(H::kFields, H::kSkillLevels), Value::Entry, NameList::Skills});
    fields.push_back({"troop", Kind::Hero, &FieldAt(H::kFields, H::kTroopCodes), Value::Entry, NameList::Creatures});
    fields.push_back({"artifact", Kind::Hero, &FieldAt(H::kFields, H::kArtifacts), Value::Entry, NameList::Artifacts});
    fields.push_back({"spell", Kind::Hero, &FieldAt(H::kFields, H::kCombatSpells), Value::Entry, NameList::Spells});
    // These two narrow "spell", which covers both lists, to one list each. The word is the record
    // field's own key.
    for (const FileOffset spells : {H::kCombatSpells, H::kNonCombatSpells}) {
        const RecordField& field = spells == H::kCombatSpells ? FieldAt(H::kFields, H::kCombatSpells)
                                                              : FieldAt(H::kFields, H::kNonCombatSpells);
        fields.push_back({field.Key, Kind::Hero, &field, Value::Entry,
                          spells == H::kCombatSpells ? NameList::CombatSpells : NameList::NonCombatSpells});
    }
    const RecordField& heroClass = FieldAt(H::kFields, H::kClass);
    fields.push_back({heroClass.Key, Kind::Hero, &heroClass, Value::Choice, NameList::CastleTypes});

    const RecordField& type = FieldAt(C::kFields, C::kType);
    fields.push_back({type.Key, Kind::Castle, &type, Value::Choice, NameList::CastleTypes});
    const RecordField& garrison = FieldAt(C::kFields, C::kGarrisonCodes);
    fields.push_back({garrison.Key, Kind::Castle, &garrison, Value::Entry, NameList::Creatures});
    fields.push_back(
        {"building", Kind::Castle, &FieldAt(C::kFields, C::kBuildingFlags), Value::Entry, NameList::Buildings});
    const RecordField& level = FieldAt(C::kFields, C::kMageGuildLevel);
    fields.push_back({level.Key, Kind::Castle, &level, Value::Number});

    box = 0;
    for (const ResourceField& member : kResourceFields) {
        fields.push_back({member.Field->Key, Kind::Resources, member.Field, Value::Number, NameList::None, box++});
    }
    return fields;
}

// The entries whose names begin with the same letter as the text; all of them when none does.
std::vector<std::string> NearNames(const std::vector<std::string>& names, const std::string& folded) {
    std::vector<std::string> near;
    for (const std::string& name : names) {
        // Both texts must hold something, because the first letters of two empty texts would
        // compare as equal.
        if (!folded.empty() && !name.empty() && Folded(name.substr(0, 1)) == folded.substr(0, 1)) {
            near.push_back(name);
        }
    }
    return near.empty() ? names : near;
}

// The table of a list's names; for the spells the combat spells, which a code names; none for the
// buildings, whose names follow the castle's type.
const NameTable* TableOf(NameList list, const Vocabulary& tables) {
    switch (list) {
        case NameList::Creatures:
            return &tables.Creatures;
        case NameList::Artifacts:
            return &tables.Artifacts;
        case NameList::Skills:
            return &tables.Skills;
        case NameList::Spells:
        case NameList::CombatSpells:
            return &tables.CombatSpells;
        case NameList::NonCombatSpells:
            return &tables.NonCombatSpells;
        case NameList::CastleTypes:
            return &tables.CastleTypes;
        // ResolveName and NamesOf handle buildings themselves, so a null table is an expected
        // answer and not a failure.
        case NameList::None:
        case NameList::Buildings:
            break;
    }
    return nullptr;
}

}  // namespace

std::string ErrorText(const RecipeError& error) {
    std::string text = WithArgs(RecordText("Recipe", "Line %1, column %2: %3"),
                                {std::to_string(error.Line), std::to_string(error.Column), error.Message});
    if (!error.Candidates.empty()) {
        std::string list;
        for (const std::string& name : error.Candidates) {
            // The separator goes before every name but the first, giving "Archer, Pikeman".
            list += (list.empty() ? "" : ", ") + name;
        }
        //: After an error, the names a misspelt or shortened name could mean
        text = WithArgs(RecordText("Recipe", "%1 (one of: %2)"), {text, list});
    }
    return text;
}

Lexed ReadTokens(std::string_view line, int lineNumber) {
    Lexed lexed;
    std::size_t at = 0;
    int column = 1;
    // Moves past `count` bytes, counting the characters they hold.
    const auto advance = [&](std::size_t count) {
        // The end is fixed before the loop, since the loop moves the position itself. A two-byte
        // character such as é moves the position by 2 and the column by 1.
        for (std::size_t end = at + count; at < end; ++at) {
            column += StartsCharacter(line[at]) ? 1 : 0;
        }
    };
    const auto fail = [&](int where, std::string message) {
        // A failed line gives no tokens at all, not even the one that marks the end.
        lexed.Tokens.clear();
        lexed.Error = RecipeError{lineNumber, where, std::move(message), {}};
        return lexed;
    };
    while (true) {
        while (at < line.size() && IsBlank(line[at])) {
            advance(1);
        }
        Token token;
        token.Column = column;
        if (at == line.size()) {
            // Every line read without an error ends with this token, which has no text. Its column
            // is the one after the last character: 5 for "gold". An empty line gives this token
            // alone.
            lexed.Tokens.push_back(token);
            return lexed;
        }
        const char c = line[at];
        const char next = at + 1 < line.size() ? line[at + 1] : '\0';
        if (c == '"') {
            const std::size_t close = line.find('"', at + 1);
            if (close == std::string_view::npos) {
                return fail(token.Column, RecordText("Recipe", "The quoted name has no closing quote."));
            }
            token.What = Token::Kind::Quoted;
            // The text between the quotes is kept as it is, blanks and punctuation included; there
            // is no way to write a quote inside. For "Thunder Mace" at position 0 the closing
            // quote is at 13, so 12 bytes are kept and 14 passed.
            token.Text = std::string(line.substr(at + 1, close - at - 1));
            advance(close + 1 - at);
        } else if (IsDigit(c) || (c == '-' && IsDigit(next)) || c == '#') {
            // The sign or # is left out of the digits, so the value read is never negative and
            // turning its sign below cannot overflow. "-5" comes here as one number, while "- 5"
            // becomes an operator and a number.
            const std::size_t first = c == '#' || c == '-' ? at + 1 : at;
            std::size_t end = first;
            while (end < line.size() && IsDigit(line[end])) {
                ++end;
            }
            std::int64_t value = 0;
            const auto [stop, fault] = std::from_chars(line.data() + first, line.data() + end, value);
            // Refuses a # without digits, a value too large for 64 bits, and digits that run into
            // other text: "12abc" fails, "12:" gives 12 and leaves the colon.
            if (end == first || fault != std::errc() || stop != line.data() + end ||
                (end < line.size() && !EndsWord(line[end]))) {
                return fail(token.Column, c == '#' ? RecordText("Recipe", "\"#\" needs a code after it, such as #23.")
                                                   : RecordText("Recipe", "This is no number."));
            }
            token.What = c == '#' ? Token::Kind::Code : Token::Kind::Number;
            token.Value = c == '-' ? -value : value;
            token.Text = std::string(line.substr(at, end - at));
            advance(end - at);
        } else if (c == ',' || c == ':') {
            token.What = c == ',' ? Token::Kind::Comma : Token::Kind::Colon;
            token.Text = std::string(1, c);
            advance(1);
        } else if (c == '<' || c == '>' || c == '=' || c == '!' || ((c == '+' || c == '-') && EndsWord(next))) {
            // Joins <=, >=, !=, += and -= into one token. An equals sign never starts a pair, so
            // "==" gives two tokens.
            const bool twoSigns = next == '=' && c != '=';
            // An exclamation mark has a meaning only in "!=".
            if (c == '!' && !twoSigns) {
                return fail(token.Column, WithArg(RecordText("Recipe", "Unexpected \"%1\"."), "!"));
            }
            token.What = Token::Kind::Operator;
            token.Text = std::string(line.substr(at, twoSigns ? 2 : 1));
            advance(token.Text.size());
        } else {
            std::size_t end = at;
            // The branches above have dealt with every character that ends a word, so at least one
            // byte is taken and the outer loop moves on. A hyphen inside a word stays part of it.
            while (end < line.size() && !EndsWord(line[end])) {
                ++end;
            }
            token.What = Token::Kind::Word;
            token.Text = std::string(line.substr(at, end - at));
            advance(end - at);
        }
        lexed.Tokens.push_back(std::move(token));
    }
}

std::span<const RecipeField> RecipeFields() {
    // Built once, on the first call. Conditions and changes keep pointers to these entries, so the
    // vector must not grow or be replaced.
    static const std::vector<RecipeField> fields = MakeRecipeFields();
    return fields;
}

const RecipeField* FindRecipeField(std::string_view word) {
    // Only the typed word is folded, so the words and keys in the table must already be in folded
    // form.
    const std::string folded = Folded(word);
    const std::span<const RecipeField> fields = RecipeFields();
    // The words first, then the dump's keys of the fields named by their singular ("skills").
    for (const bool byKey : {false, true}) {
        for (const RecipeField& field : fields) {
            // Matching words and keys in a single pass would go wrong for the combat spells:
            // "spell" stands earlier in the table and has the same key, so their key would find
            // "spell" and cover both lists.
            if ((byKey ? field.Field->Key : field.Word) == folded) {
                return &field;
            }
        }
    }
    return nullptr;
}

std::vector<std::string> NamesOf(NameList list, const Vocabulary& tables) {
    std::vector<std::string> names;
    if (list == NameList::Buildings) {
        for (const int bit : kBuildingBitOfBox) {
            for (int type = kNoCastleType; type < CastleTypeTable::kSize; ++type) {
                const std::string name = BuildingName(bit, type);
                // A building may have the same name in several castle types. Listed twice, it
                // would count as two matches in ResolveName, and a beginning that fits it alone
                // would be refused as unclear.
                if (std::find(names.begin(), names.end(), name) == names.end()) {
                    names.push_back(name);
                }
            }
        }
        return names;
    }
    for (const NameTable* table :
         {TableOf(list, tables),
          list == NameList::Spells ? static_cast<const NameTable*>(&tables.NonCombatSpells) : nullptr}) {
        // Only "spell" has a second table, so its names are the combat spells followed by the
        // others.
        if (table != nullptr) {
            names.insert(names.end(), table->Names().begin(), table->Names().end());
        }
    }
    return names;
}

NameResolution ResolveName(const Token& token, NameList list, std::string_view what, const Vocabulary& tables,
                           int lineNumber) {
    NameResolution result;
    const auto fail = [&](std::string message, std::vector<std::string> candidates) {
        result.Error = RecipeError{lineNumber, token.Column, std::move(message), std::move(candidates)};
        return result;
    };
    if (token.What == Token::Kind::Code) {
        // A code is taken without asking whether the table holds it, so a recipe can name a value
        // that has no entry. Code is set only on this path; for a typed name it stays empty, and
        // that is how the conditions tell the two apart.
        result.Resolved.Code = static_cast<int>(token.Value);
        const NameTable* table = TableOf(list, tables);
        result.Resolved.Name = table != nullptr ? table->NameOf(*result.Resolved.Code)
                                                : BuildingName(*result.Resolved.Code, kNoCastleType);
        return result;
    }
    if (token.What != Token::Kind::Word && token.What != Token::Kind::Quoted) {
        return fail(WithArg(RecordText("Recipe", "\"%1\" needs a name after it."), what), {});
    }
    // An exact name wins over any beginning, wherever it stands in the list. Otherwise a beginning
    // is enough if it fits one entry: if Pikeman is the only name that starts with "Pik", that
    // will do.
    const std::vector<std::string> names = NamesOf(list, tables);
    const std::string folded = Folded(token.Text);
    std::vector<std::string> begun;
    for (const std::string& name : names) {
        const std::string entry = Folded(name);
        if (entry == folded) {
            result.Resolved.Name = name;
            return result;
        }
        // Every name starts with an empty text, so "" in quotes is kept out here. It ends as an
        // unknown name, with the whole list as candidates.
        if (!folded.empty() && entry.starts_with(folded)) {
            begun.push_back(name);
        }
    }
    if (begun.size() == 1) {
        result.Resolved.Name = begun.front();
        return result;
    }
    if (begun.empty()) {
        //: %1 is the field a recipe names ("skill", "troop"), %2 the name typed
        return fail(WithArgs(RecordText("Recipe", "No %1 is called \"%2\"."), {what, token.Text}),
                    NearNames(names, folded));
    }
    //: %1 is the field a recipe names ("skill", "troop"), %2 the beginning typed
    return fail(WithArgs(RecordText("Recipe", "More than one %1 begins with \"%2\"."), {what, token.Text}),
                std::move(begun));
}

// Moves the cursor only on a match, so a caller can try one word after another. A quoted "and" is
// a name and is not taken as the joining word.
bool TokenCursor::TakeWord(std::string_view word) {
    if (Peek().What == Token::Kind::Word && Folded(Peek().Text) == Folded(word)) {
        Take();
        return true;
    }
    return false;
}

RecipeError TokenCursor::ErrorAt(const Token& token, std::string message, std::vector<std::string> candidates) const {
    // A token that carries its own line keeps it; a Line of 0 stands for none, and the cursor's
    // line is used.
    return {token.Line != 0 ? token.Line : line_, token.Column, std::move(message), std::move(candidates)};
}

}  // namespace oskelin::recipe
