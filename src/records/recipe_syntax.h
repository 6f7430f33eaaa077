// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "format/record_field.h"
#include "records/record_identity.h"
#include "records/slot_choice.h"
#include "vocabulary/vocabulary.h"

// The words of a recipe, the text a player reads and types to say what to change in which records
// ("hero \"Lord Kilburn\" where skill Luck: attack = 12"), and the outline's filter, which reads a
// recipe's conditions: the tokens of a line, the fields a recipe names by the dump's keys, and the
// game's names, matched as a player types them. UTF-8 text.
namespace oskelin::recipe {

// Where a recipe goes wrong: line and column (both from 1, the column counted in characters), what
// is wrong, and for a name that matches no entry or more than one, the entries it could mean.
struct RecipeError {
    int Line = 1;
    int Column = 1;
    std::string Message;  // in the windows' language
    std::vector<std::string> Candidates;

    bool operator==(const RecipeError&) const = default;
};

// "Line 1, column 7: No skill is called "Lux". (one of: Leadership, Logistics, Luck)".
std::string ErrorText(const RecipeError& error);

struct Token {
    enum class Kind {
        Word,      // skill, and, Luck, spell_points: anything unquoted that is no number or sign
        Quoted,    // "Thunder Mace", without its quotes
        Number,    // 1000, -5
        Code,      // #23: a code of a table, given by number
        Operator,  // = != < <= > >= += -= + -
        Comma,
        Colon,
        End,  // after the last token of the line
    };
    Kind What = Kind::End;
    std::string Text;        // as typed; a quoted name without its quotes
    std::int64_t Value = 0;  // a number's or a code's value
    int Column = 1;
    int Line = 0;  // the line it was read from, when a line goes on after a trailing comma; else 0
};

// The tokens of one line, ending with an End token; or the first error (an unclosed quote, a "#"
// without a code, a sign no recipe uses). A "#" starts a comment only at the start of a line,
// which the reader of whole recipes sees before it asks for tokens.
struct Lexed {
    std::vector<Token> Tokens;
    std::optional<RecipeError> Error;
};
Lexed ReadTokens(std::string_view line, int lineNumber = 1);

// The game's names a field of a recipe takes.
enum class NameList {
    None,
    Creatures,
    Artifacts,
    Skills,
    Spells,
    CombatSpells,
    NonCombatSpells,
    CastleTypes,
    Buildings
};

// A field a recipe names: by the dump's key (the record tables' Key column), or for a field kept
// per slot or per code by its singular, the one thing a condition or a change names of it ("skill
// Luck" of the skills, "troop Archer" of the troops).
struct RecipeField {
    enum class Value {
        Number,  // a box of its editor that holds a number: attack, gold, mage_guild_level
        Entry,   // a slot's content, named from its table: skill, troop, artifact, spell, building
        Choice,  // one of its table's names as a whole: a castle's type, a hero's class
    };
    std::string_view Word;  // as a recipe names it
    RecordIdentity::Kind Record = RecordIdentity::Kind::Hero;
    const RecordField* Field = nullptr;  // the row of its record's table
    Value Holds = Value::Number;
    NameList Names = NameList::None;
    int Box = 0;  // for a number: the editor's box, by the order of its record's member table
};

// Every field a recipe names, heroes, then castles, then resources.
std::span<const RecipeField> RecipeFields();
// The field a word names, or nothing.
const RecipeField* FindRecipeField(std::string_view word);

// The names of a list in table order; the spells hold the combat spells, then the non-combat ones.
// The buildings hold each caption the castle editor gives a building box, whatever the type.
std::vector<std::string> NamesOf(NameList list, const Vocabulary& tables);

// A name of a list as resolved: the entry's name as its table spells it (for a code, what the
// table shows for it), and the code when the name was given as one.
struct ResolvedName {
    std::string Name;
    std::optional<int> Code;

    bool operator==(const ResolvedName&) const = default;
};

// The entry a word, a quoted text or a code names: the name itself, without regard to case, else
// the one name that begins with it; a code (#23) as its table shows it. A name that matches no
// entry, or begins more than one, is an error that lists the candidates. `what` is the word of the
// field the name is for, as the message names it.
struct NameResolution {
    ResolvedName Resolved;
    std::optional<RecipeError> Error;
};
NameResolution ResolveName(const Token& token, NameList list, std::string_view what, const Vocabulary& tables,
                           int lineNumber);

// Reads the tokens of one line in order; what a reader of conditions or changes takes its tokens
// from, so that each part of a line reads on where the previous one stopped.
class TokenCursor {
public:
    TokenCursor(std::vector<Token> tokens, int lineNumber) : tokens_(std::move(tokens)), line_(lineNumber) {}

    const Token& Peek() const { return tokens_[next_]; }
    const Token& Take() { return next_ + 1 < tokens_.size() ? tokens_[next_++] : tokens_[next_]; }
    bool AtEnd() const { return Peek().What == Token::Kind::End; }
    // Whether the next token is the word (without regard to case); takes it when it is.
    bool TakeWord(std::string_view word);
    int Line() const { return line_; }
    // An error at a token.
    RecipeError ErrorAt(const Token& token, std::string message, std::vector<std::string> candidates = {}) const;

private:
    std::vector<Token> tokens_;
    std::size_t next_ = 0;
    int line_;
};

}  // namespace oskelin::recipe
