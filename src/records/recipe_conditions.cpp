// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/recipe_conditions.h"

#include <algorithm>

#include "format/text_marks.h"
#include "records/number_text.h"
#include "vocabulary/buildings.h"

namespace oskelin::recipe {

namespace {

// Turns condition text into resolved tests and checks them against what a record's editor shows.
// ParseConditions splits a bare line into tokens and hands them to ReadConditions, which also
// works on a cursor that stands in the middle of a recipe line. Each condition comes out with a
// pointer into the table of fields and its name already looked up. Checking then starts with
// ReadFacts, whose result serves every later call of Matches or MatchesAll for that record.
// Matches compares the kinds of record before it passes the condition on to the hero, castle or
// number test.
constexpr std::string_view kContext = "Recipe";

using Compare = Condition::Compare;

// The lexer also makes operators of +, -, += and -=. They have no row in kSigns and give nothing,
// as does a quoted "=", which is a name and fails the test of the kind.
std::optional<Compare> ComparisonOf(const Token& token) {
    if (token.What != Token::Kind::Operator) {
        return std::nullopt;
    }
    static constexpr std::pair<std::string_view, Compare> kSigns[] = {
        {"=", Compare::Equal},        {"!=", Compare::NotEqual}, {"<", Compare::Less},
        {"<=", Compare::LessOrEqual}, {">", Compare::Greater},   {">=", Compare::GreaterOrEqual},
    };
    for (const auto& [sign, compare] : kSigns) {
        if (token.Text == sign) {
            return compare;
        }
    }
    return std::nullopt;
}

// Covers the fields of all kinds of record, since a condition is read before it meets a record.
std::vector<std::string> FieldWords() {
    std::vector<std::string> words;
    for (const RecipeField& field : RecipeFields()) {
        words.emplace_back(field.Word);
    }
    return words;
}

// One condition, from its field's word on.
std::optional<RecipeError> ReadCondition(TokenCursor& tokens, const Vocabulary& tables, Condition& condition) {
    const Token& word = tokens.Take();
    if (word.What != Token::Kind::Word) {
        return tokens.ErrorAt(word, RecordText(kContext, "A condition starts with a field, such as skill or gold."),
                              FieldWords());
    }
    condition.Field = FindRecipeField(word.Text);
    if (condition.Field == nullptr) {
        return tokens.ErrorAt(word, WithArg(RecordText(kContext, "No field is called \"%1\"."), word.Text),
                              FieldWords());
    }
    const RecipeField& field = *condition.Field;
    switch (field.Holds) {
        case RecipeField::Value::Number: {
            // Only peeked at, so that a missing comparison is where the error points. Once one is
            // found, the Take in the test below moves past it and the error points at what
            // follows: at 10 for "attack 10", at Luck for "attack >= Luck".
            const std::optional<Compare> compare = ComparisonOf(tokens.Peek());
            if (!compare || tokens.Take().What == Token::Kind::End || tokens.Peek().What != Token::Kind::Number) {
                //: %1 is a field of a number, such as attack
                return tokens.ErrorAt(tokens.Peek(), WithArg(RecordText(kContext,
                                                                        "\"%1\" needs a comparison and a number after "
                                                                        "it, such as %1 >= 10."),
                                                             field.Word));
            }
            condition.How = *compare;
            condition.Number = tokens.Take().Value;
            return std::nullopt;
        }
        case RecipeField::Value::Choice: {
            const std::optional<Compare> compare = ComparisonOf(tokens.Peek());
            // An empty optional is unequal to both values, so a missing comparison is caught here
            // along with signs such as < or >=.
            if (compare != Compare::Equal && compare != Compare::NotEqual) {
                //: %1 is a field of a name, such as type
                return tokens.ErrorAt(
                    tokens.Peek(),
                    WithArg(RecordText(kContext, "\"%1\" needs = or != and a name after it."), field.Word));
            }
            condition.How = *compare;
            tokens.Take();
            break;
        }
        case RecipeField::Value::Entry:
            // No sign is read for an entry. In "skill = Luck" the sign reaches ResolveName, which
            // answers that a name is needed.
            condition.How = Compare::Holds;
            break;
    }
    // Choice and Entry fields meet here. One token makes the name, so a full name with a blank in
    // it needs quotes.
    NameResolution name = ResolveName(tokens.Peek(), field.Names, field.Word, tables, tokens.Line());
    if (name.Error) {
        return name.Error;
    }
    tokens.Take();
    condition.Name = std::move(name.Resolved);
    return std::nullopt;
}

bool Compared(double value, Compare how, double number) {
    switch (how) {
        case Compare::Equal:
            return value == number;
        case Compare::NotEqual:
            return value != number;
        case Compare::Less:
            return value < number;
        case Compare::LessOrEqual:
            return value <= number;
        case Compare::Greater:
            return value > number;
        case Compare::GreaterOrEqual:
            return value >= number;
        case Compare::Holds:
            break;
    }
    return false;
}

// A number box's text as the editor shows it; a box that shows no number matches no comparison.
bool NumberMatches(const std::string& text, const Condition& condition) {
    const std::optional<double> value = ReadNumber(text);
    // Without a value even != fails: "gold != 5" does not match a box whose text is no number.
    return value && Compared(*value, condition.How, static_cast<double>(condition.Number));
}

// Compares a stored code with the condition's choice. A code the table holds is compared by name,
// which works for a typed code too, because ResolveName gives it its table name. A code outside
// the table equals only the same code typed: if the table has no 40, a stored 40 matches "= #40",
// and it matches "!=" with every name.
bool ChoiceMatches(int code, const Condition& condition, const NameTable& names) {
    const bool same = names.Holds(code) ? names.NameOf(code) == condition.Name.Name : condition.Name.Code == code;
    return condition.How == Compare::NotEqual ? !same : same;
}

// The position of a spell among a hero's boxes of one kind, or nothing.
std::optional<std::size_t> SpellIndex(const Condition& condition, const NameTable& spells) {
    // A code becomes a position by its distance from the table's first code: if that is 1, code 3
    // is position 2. Holds is asked first, because a code below the first would give a negative
    // distance.
    if (condition.Name.Code) {
        return spells.Holds(*condition.Name.Code)
                   ? std::optional<std::size_t>(*condition.Name.Code - spells.FirstCode())
                   : std::nullopt;
    }
    const auto found = std::find(spells.Names().begin(), spells.Names().end(), condition.Name.Name);
    return found == spells.Names().end() ? std::nullopt : std::optional<std::size_t>(found - spells.Names().begin());
}

// The field's list of names decides which part of the form is looked at. Texts are compared
// exactly, which works because the condition holds the table's full spelling and not the beginning
// that may have been typed.
bool HeroMatches(const Condition& condition, const hero::HeroForm& hero, int heroClass, const Vocabulary& tables) {
    const RecipeField& field = *condition.Field;
    const std::string& name = condition.Name.Name;
    switch (field.Names) {
        case NameList::None:
            // Box was counted along kHeroAttributeFields in MakeRecipeFields, so Attributes must
            // keep that order.
            return NumberMatches(hero.Attributes.at(static_cast<std::size_t>(field.Box)), condition);
        case NameList::Skills:
            return std::any_of(hero.Skills.begin(), hero.Skills.end(),
                               [&name](const hero::SkillRowForm& row) { return row.Skill.Text == name; });
        case NameList::Creatures:
            return std::any_of(hero.Troops.begin(), hero.Troops.end(),
                               [&name](const hero::TroopRowForm& row) { return row.Type.Text == name; });
        case NameList::Artifacts:
            return std::any_of(hero.Artifacts.begin(), hero.Artifacts.end(),
                               [&name](const hero::ChoiceForm& box) { return box.Text == name; });
        case NameList::Spells:
        case NameList::CombatSpells:
        case NameList::NonCombatSpells: {
            // Plain "spell" passes both tests, the two narrower lists one each. The combat box
            // decides at once when its table has the spell, so a code that both tables hold means
            // the combat spell.
            if (field.Names != NameList::NonCombatSpells) {
                if (const std::optional<std::size_t> at = SpellIndex(condition, tables.CombatSpells)) {
                    return hero.CombatSpells.at(*at);
                }
            }
            if (field.Names != NameList::CombatSpells) {
                if (const std::optional<std::size_t> at = SpellIndex(condition, tables.NonCombatSpells)) {
                    return hero.NonCombatSpells.at(*at);
                }
            }
            return false;
        }
        case NameList::CastleTypes:
            return ChoiceMatches(heroClass, condition, tables.CastleTypes);
        case NameList::Buildings:
            break;
    }
    return false;
}

bool CastleMatches(const Condition& condition, const CastleForm& castle, int castleType, const Vocabulary& tables) {
    const RecipeField& field = *condition.Field;
    switch (field.Names) {
        case NameList::None:
            // Box is not looked at, because the mage guild level is the only castle field that
            // holds a number. A second one would have to be told apart here.
            return NumberMatches(castle.Buildings.MageLevelText, condition);
        case NameList::Creatures:
            return std::any_of(castle.Garrison.begin(), castle.Garrison.end(),
                               [&condition](const GarrisonRowForm& row) { return row.Type == condition.Name.Name; });
        case NameList::Buildings:
            for (std::size_t box = 0; box < kBuildingBitOfBox.size(); ++box) {
                const int bit = kBuildingBitOfBox[box];
                // A box is named by its caption, which for the castle's own buildings follows its type.
                const bool named = condition.Name.Code ? *condition.Name.Code == bit
                                                       : BuildingName(bit, castleType) == condition.Name.Name;
                // A box with the right name but no check mark does not end the search. A caption
                // used only by another type of castle matches no box here, although ResolveName
                // accepts it.
                if (named && castle.Buildings.Checked[box]) {
                    return true;
                }
            }
            return false;
        case NameList::CastleTypes:
            return ChoiceMatches(castleType, condition, tables.CastleTypes);
        default:
            break;
    }
    return false;
}

}  // namespace

// Needs at least one condition, and another after each "and", so a trailing "and" ends in an error
// from ReadCondition.
ParsedConditions ReadConditions(TokenCursor& tokens, const Vocabulary& tables) {
    ParsedConditions parsed;
    do {
        Condition condition;
        if (std::optional<RecipeError> error = ReadCondition(tokens, tables, condition)) {
            // Without this, "gold > 5 and nonsense" would return its first condition beside the
            // error.
            parsed.Conditions.clear();
            parsed.Error = std::move(error);
            return parsed;
        }
        parsed.Conditions.push_back(std::move(condition));
    } while (tokens.TakeWord("and"));
    // In "artifact Thunder Mace" without quotes, only Thunder is taken as the name. If that fits
    // one artifact, Mace is what is found and reported here.
    if (!tokens.AtEnd() && tokens.Peek().What != Token::Kind::Colon) {
        parsed.Conditions.clear();
        //: %1 is what a recipe holds after a condition where "and" or the line's end should be
        parsed.Error = tokens.ErrorAt(
            tokens.Peek(), WithArg(RecordText(kContext, "Expected \"and\" or the end of the line, found \"%1\"."),
                                   tokens.Peek().Text));
    }
    return parsed;
}

// Empty text is an error and not an empty list: its only token marks the end, where ReadCondition
// wants a field's word.
ParsedConditions ParseConditions(std::string_view text, const Vocabulary& tables, int lineNumber) {
    Lexed lexed = ReadTokens(text, lineNumber);
    if (lexed.Error) {
        return {{}, std::move(lexed.Error)};
    }
    TokenCursor tokens(std::move(lexed.Tokens), lineNumber);
    ParsedConditions parsed = ReadConditions(tokens, tables);
    // ReadConditions stops without an error only at the end or at a colon, so what is refused here
    // is a colon, which would begin changes.
    if (!parsed.Error && !tokens.AtEnd()) {
        parsed.Conditions.clear();
        parsed.Error =
            tokens.ErrorAt(tokens.Peek(), WithArg(RecordText(kContext, "Unexpected \"%1\"."), tokens.Peek().Text));
    }
    return parsed;
}

// Fills at most one of the three forms. Each case checks that the record fits in the file before
// reading it, and otherwise leaves the form empty, for which Matches returns false.
RecordFacts ReadFacts(const RecordIdentity& record, const SavedGame& game, const SaveScan& scan,
                      const Vocabulary& tables) {
    RecordFacts facts;
    facts.Record = record;
    switch (record.What) {
        case RecordIdentity::Kind::Hero: {
            // A hero's Id is looked up and may be missing. A castle's Id, below, is a position in
            // the scan's list, and one outside it throws.
            const std::optional<FileOffset> offset = scan.Heroes.OffsetOf(record.Id);
            if (offset && HeroRecordFits(game, *offset)) {
                facts.Hero = hero::ShowHero(hero::ReadHero(game, *offset), tables);
                facts.HeroClass =
                    static_cast<int>(ReadFieldValue(game, *offset, FieldAt(hero_layout::kFields, hero_layout::kClass)));
            }
            break;
        }
        case RecordIdentity::Kind::Castle: {
            const FileOffset offset = scan.Castles.Entries.at(static_cast<std::size_t>(record.Id)).Offset;
            if (CastleRecordFits(game, offset)) {
                const CastleRead read = ReadCastle(game, offset);
                facts.Castle = ShowCastle(read, tables.Creatures);
                facts.CastleType = read.TypeCode;
            }
            break;
        }
        case RecordIdentity::Kind::Resources:
            if (ResourceBlockFits(game, record.Id)) {
                facts.Resources = ShowResources(ReadKingdomResources(game, record.Id));
            }
            break;
    }
    return facts;
}

bool Matches(const Condition& condition, const RecordFacts& facts, const Vocabulary& tables) {
    // The kinds must agree before a form is read, because Box counts along a different list for
    // each. The first hero attribute and the first resource both have Box 0, so without this test
    // a condition on that resource would be checked against the hero's attribute.
    if (condition.Field == nullptr || condition.Field->Record != facts.Record.What) {
        return false;
    }
    if (facts.Hero) {
        return HeroMatches(condition, *facts.Hero, facts.HeroClass, tables);
    }
    if (facts.Castle) {
        return CastleMatches(condition, *facts.Castle, facts.CastleType, tables);
    }
    if (facts.Resources) {
        return NumberMatches(facts.Resources->at(static_cast<std::size_t>(condition.Field->Box)), condition);
    }
    return false;
}

bool MatchesAll(const std::vector<Condition>& conditions, const RecordFacts& facts, const Vocabulary& tables) {
    // An empty list of conditions is true for every record, even one whose facts hold no form.
    return std::all_of(conditions.begin(), conditions.end(),
                       [&](const Condition& condition) { return Matches(condition, facts, tables); });
}

}  // namespace oskelin::recipe
