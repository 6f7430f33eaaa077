// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/recipe.h"

#include <algorithm>
#include <array>

#include "format/kingdom_resources.h"
#include "format/text_marks.h"
#include "records/number_text.h"
#include "records/recipe_lines.h"
#include "records/record_changes.h"
#include "records/record_texts.h"
#include "records/refusal_text.h"
#include "records/shown_values.h"
#include "records/slot_choice.h"
#include "records/troop_rule.h"
#include "vocabulary/buildings.h"

namespace oskelin::recipe {

namespace {

using Kind = RecordIdentity::Kind;
using ChangeKind = Change::Kind;

// ---- Reading ------------------------------------------------------------------------------

// The words a line starts with, and the record kind each names.
struct TargetWord {
    // Each entry is written in the folded form that ReadTarget compares with, so a new word has to
    // be entered in lower case to match. TargetCandidates offers the same words, in the order of
    // the table.
    std::string_view Word;
    Kind What;
    // True for a word that stands for a group and may be narrowed with "of player"; false for one
    // that must be followed by an id or a name. "resources" has no singular form, so even one
    // player's resources are a Many target.
    bool Many;
};
constexpr TargetWord kTargetWords[] = {
    {"hero", Kind::Hero, false},     {"heroes", Kind::Hero, true},         {"castle", Kind::Castle, false},
    {"castles", Kind::Castle, true}, {"resources", Kind::Resources, true},
};

// The words of the changes that name no number box, by the record they change.
struct ChangeWord {
    std::string_view Word;
    Kind What;
    // Two words may share a kind: "troop" and "troops" both give Troop, and ReadChange tells them
    // apart by the word itself, taking a slot after the first and every row after the second.
    ChangeKind Does;
};
// The record kind is part of the key, so a word need be unique only among the words of its own
// kind. ReadChange looks here before it asks FindRecipeField, so a word known to both is read as
// the change named here.
constexpr ChangeWord kChangeWords[] = {
    {"skill", Kind::Hero, ChangeKind::Skill},           {"troop", Kind::Hero, ChangeKind::Troop},
    {"troops", Kind::Hero, ChangeKind::Troop},          {"artifact", Kind::Hero, ChangeKind::Artifact},
    {"spell", Kind::Hero, ChangeKind::Spell},           {"spells", Kind::Hero, ChangeKind::Spells},
    {"garrison", Kind::Castle, ChangeKind::Garrison},   {"type", Kind::Castle, ChangeKind::Type},
    {"buildings", Kind::Castle, ChangeKind::Buildings}, {"dwelling", Kind::Castle, ChangeKind::Dwelling},
    {"dwellings", Kind::Castle, ChangeKind::Dwellings},
};

std::vector<std::string> TargetCandidates() {
    std::vector<std::string> words;
    for (const TargetWord& word : kTargetWords) {
        words.emplace_back(word.Word);
    }
    return words;
}

// Every word a change of a record of this kind starts with.
std::vector<std::string> ChangeCandidates(Kind kind) {
    std::vector<std::string> words;
    // Fields that hold something other than a number are left out, since ReadNumberChange could
    // not set them. FindRecipeField still knows them.
    for (const RecipeField& field : RecipeFields()) {
        if (field.Record == kind && field.Holds == RecipeField::Value::Number) {
            words.emplace_back(field.Word);
        }
    }
    for (const ChangeWord& word : kChangeWords) {
        if (word.What == kind) {
            words.emplace_back(word.Word);
        }
    }
    // "all" is in neither table because ReadChange accepts it for every kind of record, before it
    // looks at the kind.
    words.emplace_back("all");
    return words;
}

int SlotCount(ChangeKind kind) {
    switch (kind) {
        case ChangeKind::Troop:
            return kHeroTroopSlots;
        case ChangeKind::Garrison:
            return kGarrisonSlots;
        case ChangeKind::Artifact:
            return kHeroArtifactSlots;
        case ChangeKind::Dwelling:
            return castle_bits::kDwellingCount;
        default:
            // A count of 0 makes TakeSlot refuse every number, because no value is both at least 1
            // and at most 0. A new kind of change with slots therefore needs its own case above.
            return 0;
    }
}

// Reads one line's tokens into a line of the recipe; the first error, or nothing.
class LineReader {
public:
    // Both arguments are kept as references, so the cursor and the tables must outlive the reader.
    // ParseRecipe keeps its cursor in a local that lasts longer than the temporary reader made
    // from it.
    LineReader(TokenCursor& tokens, const Vocabulary& tables) : tokens_(tokens), tables_(tables) {}

    // The form read is a target, optional conditions after "where", a colon, then changes parted
    // by commas. The line is filled as the reading goes, so after an error it is half done;
    // ParseRecipe drops it in that case.
    std::optional<RecipeError> Read(RecipeLine& line) {
        line.Line = tokens_.Line();
        // The target comes first because it sets Picks.What, by which both the conditions and the
        // changes below are judged: the same word may be a field of one kind of record and not of
        // another.
        if (auto error = ReadTarget(line.Picks)) {
            return error;
        }
        if (tokens_.TakeWord("where")) {
            // The reference is held while ReadConditions moves the cursor on, so Peek must hand
            // out tokens that stay where they are. It makes a field of the wrong kind be reported
            // at the first condition, whichever condition names it.
            const Token& first = tokens_.Peek();
            ParsedConditions conditions = ReadConditions(tokens_, tables_);
            if (conditions.Error) {
                return conditions.Error;
            }
            // ReadConditions is not told the record kind, so the check is made here. A condition
            // on a castle's field in a line of heroes stops the parse instead of quietly matching
            // no record.
            for (const Condition& condition : conditions.Conditions) {
                if (condition.Field->Record != line.Picks.What) {
                    //: %1 is a field a recipe names, such as gold
                    return tokens_.ErrorAt(first, WithArg(RecordText("Recipe",
                                                                     "The records of this line have no "
                                                                     "field \"%1\"."),
                                                          condition.Field->Word));
                }
            }
            line.Where = std::move(conditions.Conditions);
        }
        if (tokens_.Peek().What != Token::Kind::Colon) {
            return Expected(RecordText("Recipe", "Expected \":\" before the changes, found \"%1\"."));
        }
        tokens_.Take();
        // The loop body runs before the first comma is looked for, so a line needs at least one
        // change. After a comma another change is required too: for a line ending in "attack = 5,"
        // ReadChange meets the end token and reports that a change starts with a field.
        do {
            Change change;
            if (auto error = ReadChange(line.Picks.What, change)) {
                return error;
            }
            line.Changes.push_back(std::move(change));
        } while (TakeComma());
        if (!tokens_.AtEnd()) {
            return Expected(RecordText("Recipe", "Expected \",\" or the end of the line, found \"%1\"."));
        }
        return std::nullopt;
    }

private:
    // The end token is shown as empty text, so a line that stops too early reads as found "" in
    // the message.
    RecipeError Expected(const std::string& message) const {
        const Token& at = tokens_.Peek();
        return tokens_.ErrorAt(at, WithArg(message, at.What == Token::Kind::End ? std::string() : at.Text));
    }
    // The error is placed at the next token not yet taken. A caller therefore has to report a bad
    // token before taking it, or the position moves on to the token behind it.
    RecipeError ErrorHere(std::string message, std::vector<std::string> candidates = {}) const {
        return tokens_.ErrorAt(tokens_.Peek(), std::move(message), std::move(candidates));
    }

    bool TakeComma() {
        if (tokens_.Peek().What != Token::Kind::Comma) {
            return false;
        }
        tokens_.Take();
        return true;
    }

    std::optional<RecipeError> ReadTarget(Target& target) {
        const Token& word = tokens_.Peek();
        target.Line = word.Line != 0 ? word.Line : tokens_.Line();
        target.Column = word.Column;
        const TargetWord* found = nullptr;
        for (const TargetWord& candidate : kTargetWords) {
            // The token's kind is tested as well as its text, so a quoted "hero" is not taken for
            // a target word.
            if (word.What == Token::Kind::Word && Folded(word.Text) == candidate.Word) {
                found = &candidate;
            }
        }
        if (found == nullptr) {
            return ErrorHere(
                RecordText("Recipe", "A line starts with a target: hero, heroes, castle, castles or resources."),
                TargetCandidates());
        }
        tokens_.Take();
        target.What = found->What;
        target.Many = found->Many;
        // Text is put together from the table's word and the tokens that follow, not cut from the
        // line: "HERO   12" becomes "hero 12". Picks shows it when the target names no record.
        target.Text = std::string(found->Word);
        if (!found->Many) {
            const Token& which = tokens_.Peek();
            // Ids count from 0, so the highest one accepted is limit - 1, which is also the number
            // put into the message. The test against the limit comes before the cast to int, so a
            // huge number is refused and not cut down.
            const int limit = found->What == Kind::Hero ? kHeroCount : kCastleCount;
            if (which.What == Token::Kind::Number && which.Value >= 0 && which.Value < limit) {
                target.Id = static_cast<int>(which.Value);
                target.Text += " " + which.Text;
            } else if (which.What == Token::Kind::Quoted || (which.What == Token::Kind::Word && !IsKeyword(which))) {
                // A bare keyword does not get here: in "hero where ..." the name is missing, and
                // the line is refused instead of looking for a hero called "where". The same word
                // in quotes is accepted as a name.
                target.Name = which.Text;
                target.Text += " \"" + which.Text + "\"";
            } else {
                //: %1 is "hero" or "castle", %2 the highest id
                return ErrorHere(WithArgs(RecordText("Recipe", "\"%1\" needs an id from 0 to %2 or a quoted name."),
                                          {found->Word, std::to_string(limit - 1)}));
            }
            tokens_.Take();
            // Returning here keeps "of player" to the plural words and "resources". After a single
            // hero or castle, "of" is left in place and Read reports it where it expects the
            // colon.
            return std::nullopt;
        }
        // Without "of" neither Player nor PlayerName is set, and Picks then applies no filter by
        // owner.
        if (tokens_.TakeWord("of")) {
            if (!tokens_.TakeWord("player")) {
                return ErrorHere(RecordText("Recipe", "Expected \"player\" after \"of\"."));
            }
            const Token& player = tokens_.Peek();
            // This checks the range of numbers a recipe may use, not the save, which the parser
            // does not know. PlayerOf compares the number with the save's player count when the
            // recipe is planned.
            if (player.What == Token::Kind::Number && player.Value >= 1 && player.Value <= kMaxPlayers) {
                target.Player = static_cast<int>(player.Value);
                target.Text += " of player " + player.Text;
            } else if (player.What == Token::Kind::Quoted) {
                target.PlayerName = player.Text;
                target.Text += " of player \"" + player.Text + "\"";
            } else {
                return ErrorHere(RecordText("Recipe", "A player is named by its number, 1 to 6, or its quoted name."));
            }
            tokens_.Take();
        }
        return std::nullopt;
    }

    static bool IsKeyword(const Token& token) {
        const std::string word = Folded(token.Text);
        return word == "where" || word == "of";
    }

    // "= NUMBER", "+= NUMBER", "-= NUMBER" or "= max" (when the box has a Max button).
    std::optional<RecipeError> ReadNumberChange(Change& change, std::string_view what, bool hasMax) {
        // Nothing is taken until the sign has proved to be one of the three. The operation is
        // worked out from the token first and the token taken afterwards.
        const Token& sign = tokens_.Peek();
        const bool isSign =
            sign.What == Token::Kind::Operator && (sign.Text == "=" || sign.Text == "+=" || sign.Text == "-=");
        if (!isSign) {
            return NeedsNumber(what);
        }
        change.How = sign.Text == "=" ? Change::Op::Set : sign.Text == "+=" ? Change::Op::Add : Change::Op::Subtract;
        tokens_.Take();
        // "max" is looked for after "=" alone. In "+= max" the word falls through to the number
        // test and is refused there.
        if (change.How == Change::Op::Set && tokens_.Peek().What == Token::Kind::Word &&
            Folded(tokens_.Peek().Text) == "max") {
            if (!hasMax) {
                //: %1 is a field a recipe names, such as spell_points
                return ErrorHere(WithArg(RecordText("Recipe", "\"%1\" has no Max button."), what));
            }
            tokens_.Take();
            change.Max = true;
            return std::nullopt;
        }
        if (tokens_.Peek().What != Token::Kind::Number) {
            return NeedsNumber(what);
        }
        // The number's range is not checked here. The change is first worked into the text of the
        // box, and the editor's model then checks that text when the record is planned.
        change.Number = tokens_.Take().Value;
        return std::nullopt;
    }
    RecipeError NeedsNumber(std::string_view what) const {
        //: %1 is a field a recipe names, such as attack
        return ErrorHere(WithArg(RecordText("Recipe", "\"%1\" needs =, += or -= and a number after it."), what));
    }

    std::optional<RecipeError> TakeEquals(std::string_view what) {
        if (tokens_.Peek().What != Token::Kind::Operator || tokens_.Peek().Text != "=") {
            //: %1 is a field a recipe names, such as troop
            return ErrorHere(WithArg(RecordText("Recipe", "\"%1\" needs = after it."), what));
        }
        tokens_.Take();
        return std::nullopt;
    }

    // change.What must be set before the call, because the number of slots depends on it. Slots
    // count from 1, which leaves 0 free: both changers read a Slot of 0 as every row.
    std::optional<RecipeError> TakeSlot(Change& change, std::string_view what) {
        const Token& slot = tokens_.Peek();
        const int count = SlotCount(change.What);
        if (slot.What != Token::Kind::Number || slot.Value < 1 || slot.Value > count) {
            //: %1 is a field a recipe names, such as troop; %2 its highest slot
            return ErrorHere(WithArgs(RecordText("Recipe", "\"%1\" needs a slot number from 1 to %2."),
                                      {std::string(what), std::to_string(count)}));
        }
        // The value has been found to lie between 1 and the slot count, so the cast to int cannot
        // change it.
        change.Slot = static_cast<int>(tokens_.Take().Value);
        return std::nullopt;
    }

    // "all" or "none" after an "=".
    std::optional<RecipeError> TakeAllOrNone(Change& change) {
        // One of the two flags is set on success. The changers hand All alone to the boxes they
        // fill, so "none" works by All staying false.
        if (tokens_.TakeWord("all")) {
            change.All = true;
        } else if (tokens_.TakeWord("none")) {
            change.None = true;
        } else {
            return ErrorHere(RecordText("Recipe", "Expected all or none."));
        }
        return std::nullopt;
    }

    std::optional<RecipeError> Resolve(NameList list, std::string_view what, ResolvedName& name) {
        // The name is looked up while its token is still unread, and the token is taken after a
        // success. A name that fails is thus still the next token, and its own line, when it has
        // one, replaces the cursor's line in the error.
        NameResolution resolution = ResolveName(tokens_.Peek(), list, what, tables_, tokens_.Line());
        if (resolution.Error) {
            if (tokens_.Peek().Line != 0) {
                resolution.Error->Line = tokens_.Peek().Line;
            }
            return resolution.Error;
        }
        tokens_.Take();
        name = std::move(resolution.Resolved);
        return std::nullopt;
    }

    // A troop row: "= Archer 40", "= Archer", "= Archer max", "= none"; or of every row, "= max".
    std::optional<RecipeError> ReadTroop(Change& change, std::string_view what, bool many) {
        // For every row there is neither a slot nor a creature to read, and "= max" is the one
        // form accepted. Slot is left untouched, which Apply takes as the sign to raise all the
        // rows.
        if (many) {
            if (auto error = TakeEquals(what)) {
                return error;
            }
            if (!tokens_.TakeWord("max")) {
                return ErrorHere(RecordText("Recipe", "Expected max."));
            }
            change.Max = true;
            return std::nullopt;
        }
        if (auto error = TakeSlot(change, what)) {
            return error;
        }
        if (auto error = TakeEquals(what)) {
            return error;
        }
        // "none" has to be tried before Resolve, which would look it up among the creatures.
        if (tokens_.TakeWord("none")) {
            change.None = true;
            return std::nullopt;
        }
        if (auto error = Resolve(NameList::Creatures, what, change.Name)) {
            return error;
        }
        // With neither "max" nor a number, Amount stays empty and Apply leaves the amount box as
        // it was: "troop 2 = Archer" changes the creature and keeps the count.
        if (tokens_.TakeWord("max")) {
            change.Max = true;
        } else if (tokens_.Peek().What == Token::Kind::Number) {
            change.Amount = tokens_.Take().Value;
        }
        return std::nullopt;
    }

    // The word is tried as "all", then among kChangeWords, then as a recipe field. It is not taken
    // before one of these fits, so an unknown word is still the next token when its error is made.
    std::optional<RecipeError> ReadChange(Kind kind, Change& change) {
        const Token& word = tokens_.Peek();
        change.Line = word.Line != 0 ? word.Line : tokens_.Line();
        change.Column = word.Column;
        // Text of a token that is no word stays out of the lookups: an empty string here leads
        // straight to the error. The copy is also needed later, once the token has been taken, to
        // tell "troops" from "troop".
        const std::string folded = word.What == Token::Kind::Word ? Folded(word.Text) : std::string();
        const auto unknown = [&] {
            return ErrorHere(
                word.What == Token::Kind::Word
                    //: %1 is what a recipe holds where a change's field should be
                    ? WithArg(RecordText("Recipe", "The records of this line have no field \"%1\"."), word.Text)
                    : RecordText("Recipe", "A change starts with a field, such as attack or gold."),
                ChangeCandidates(kind));
        };
        if (folded.empty()) {
            return unknown();
        }
        if (folded == "all") {
            tokens_.Take();
            change.What = ChangeKind::AllMax;
            if (auto error = TakeEquals("all")) {
                return error;
            }
            if (!tokens_.TakeWord("max")) {
                return ErrorHere(RecordText("Recipe", "Expected max."));
            }
            change.Max = true;
            return std::nullopt;
        }
        const ChangeWord* named = nullptr;
        for (const ChangeWord& candidate : kChangeWords) {
            if (candidate.What == kind && candidate.Word == folded) {
                named = &candidate;
            }
        }
        if (named == nullptr) {
            const RecipeField* field = FindRecipeField(word.Text);
            if (field != nullptr && field->Record == kind && field->Holds == RecipeField::Value::Number) {
                tokens_.Take();
                change.What = ChangeKind::Number;
                change.Field = field;
                // A resource has a maximum, and so have the hero's rows 0 to 4, attack to
                // experience. Spell points, row 5, have no MAX button, and neither has a number of
                // a castle, so "= max" is refused for those.
                const bool hasMax =
                    kind == Kind::Resources || (kind == Kind::Hero && field->Box < hero::kSteppedAttributeRows);
                return ReadNumberChange(change, field->Word, hasMax);
            }
            // For a castle, "type" has already been found in kChangeWords, so the word that names
            // a hero's class is the one that ends here, with its own message in place of "no
            // field".
            if (field != nullptr && field->Record == kind && field->Names == NameList::CastleTypes) {
                //: The hero editor shows a hero's class but has no box to change it
                return ErrorHere(RecordText("Recipe", "The hero editor does not change a hero's class."));
            }
            if (field != nullptr && field->Record == kind && kind == Kind::Hero &&
                (field->Names == NameList::CombatSpells || field->Names == NameList::NonCombatSpells)) {
                // "combat = all": the spells of one kind, by the dump's key.
                tokens_.Take();
                change.What = ChangeKind::Spells;
                // The list narrows the change to one set of boxes. "spells combat = all" further
                // down leads to the same Change when "combat" is the field's word.
                change.List = field->Names;
                if (auto error = TakeEquals(field->Word)) {
                    return error;
                }
                return TakeAllOrNone(change);
            }
            return unknown();
        }
        tokens_.Take();
        change.What = named->Does;
        const std::string_view what = named->Word;
        switch (named->Does) {
            case ChangeKind::Skill: {
                // A skill is named by itself and not by a slot, so the name comes before the "=".
                // ChangeSkill looks for the slot later, when it can see what the hero holds.
                if (auto error = Resolve(NameList::Skills, what, change.Name)) {
                    return error;
                }
                if (auto error = TakeEquals(what)) {
                    return error;
                }
                if (tokens_.TakeWord("none")) {
                    change.None = true;
                } else if (tokens_.Peek().What == Token::Kind::Number) {
                    // The level is kept as typed, without a check against the highest level.
                    // PlanHero checks the skill levels and words the refusal.
                    change.Number = tokens_.Take().Value;
                } else {
                    return ErrorHere(RecordText("Recipe", "Expected a level: a number or none."));
                }
                return std::nullopt;
            }
            case ChangeKind::Troop:
                return ReadTroop(change, what, folded == "troops");
            case ChangeKind::Garrison:
                // "garrison" serves for both forms, so the next token decides: a number is a slot,
                // as in "garrison 3 = none", and anything else must be the "= max" of all the
                // rows.
                return ReadTroop(change, what, tokens_.Peek().What != Token::Kind::Number);
            case ChangeKind::Artifact:
                if (auto error = TakeSlot(change, what)) {
                    return error;
                }
                if (auto error = TakeEquals(what)) {
                    return error;
                }
                if (tokens_.TakeWord("none")) {
                    //: The hero editor writes an artifact into a slot but never empties one
                    return tokens_.ErrorAt(tokens_.Peek(),
                                           RecordText("Recipe", "The hero editor does not empty an artifact slot."));
                }
                return Resolve(NameList::Artifacts, what, change.Name);
            case ChangeKind::Spell:
                if (auto error = Resolve(NameList::Spells, what, change.Name)) {
                    return error;
                }
                if (auto error = TakeEquals(what)) {
                    return error;
                }
                if (tokens_.TakeWord("off")) {
                    // "on" sets no flag. Apply ticks the box when None is false, so None being set
                    // here is the whole difference between the two words.
                    change.None = true;
                } else if (!tokens_.TakeWord("on")) {
                    return ErrorHere(RecordText("Recipe", "Expected on or off."));
                }
                return std::nullopt;
            case ChangeKind::Spells:
                // Both sets of boxes are meant unless a word for one of them follows. Another word
                // is not taken here, so the TakeEquals below reports it.
                change.List = NameList::Spells;
                if (const RecipeField* kindOf =
                        tokens_.Peek().What == Token::Kind::Word ? FindRecipeField(tokens_.Peek().Text) : nullptr;
                    kindOf != nullptr &&
                    (kindOf->Names == NameList::CombatSpells || kindOf->Names == NameList::NonCombatSpells)) {
                    change.List = kindOf->Names;
                    tokens_.Take();
                }
                if (auto error = TakeEquals(what)) {
                    return error;
                }
                return TakeAllOrNone(change);
            case ChangeKind::Type:
                if (auto error = TakeEquals(what)) {
                    return error;
                }
                if (auto error = Resolve(NameList::CastleTypes, what, change.Name)) {
                    return error;
                }
                return TypeCodeOf(change);
            case ChangeKind::Buildings:
                return ReadBuildings(change);
            case ChangeKind::Dwelling:
                return ReadDwelling(change, what);
            case ChangeKind::Dwellings:
                if (auto error = TakeEquals(what)) {
                    return error;
                }
                return TakeAllOrNone(change);
            // No entry of kChangeWords has these two kinds. They are made and returned further up,
            // so the cases complete the switch without being reached.
            case ChangeKind::Number:
            case ChangeKind::AllMax:
                break;
        }
        return std::nullopt;
    }

    // The castle type's code, kept in Number: only a type with an option button can be selected.
    std::optional<RecipeError> TypeCodeOf(Change& change) {
        const std::vector<std::string>& names = tables_.CastleTypes.Names();
        // A type given by its code keeps that code. For one given by name the code follows from
        // its place in the table: if the first code were 0, the third name would stand for 0 + 2 =
        // 2.
        int code = change.Name.Code.value_or(-1);
        if (!change.Name.Code) {
            code = tables_.CastleTypes.FirstCode() +
                   static_cast<int>(std::find(names.begin(), names.end(), change.Name.Name) - names.begin());
        }
        // A type the table names may still have no rule, and without one the editor has no option
        // button to select. Refusing it here means that CastleChanger is given a TypeCode that has
        // a rule.
        if (!CastleTypeRuleOf(code)) {
            //: %1 is a castle type's code as typed, such as #9
            return tokens_.ErrorAt(tokens_.Peek(), WithArg(RecordText("Recipe",
                                                                      "The castle editor has no option "
                                                                      "for type %1."),
                                                           change.Name.Name));
        }
        change.Number = code;
        return std::nullopt;
    }

    // "buildings + Tavern Well", "buildings - Moat", "buildings = all", "buildings = none".
    std::optional<RecipeError> ReadBuildings(Change& change) {
        const Token& sign = tokens_.Peek();
        if (sign.What == Token::Kind::Operator && sign.Text == "=") {
            tokens_.Take();
            // Names stays empty for this form. ChangeBuildings tests All and None first and so
            // does not mistake it for a list without names.
            return TakeAllOrNone(change);
        }
        if (sign.What != Token::Kind::Operator || (sign.Text != "+" && sign.Text != "-")) {
            return ErrorHere(RecordText("Recipe", "\"buildings\" needs +, - or = after it."));
        }
        change.How = sign.Text == "+" ? Change::Op::Add : Change::Op::Subtract;
        tokens_.Take();
        // Names follow one another with no comma, since a comma would start the next change. Each
        // name is a single token, and the list ends at the first token that is no word, quoted
        // text or code. The first name is required.
        do {
            ResolvedName name;
            if (auto error = Resolve(NameList::Buildings, "building", name)) {
                return error;
            }
            change.Names.push_back(std::move(name));
        } while (tokens_.Peek().What == Token::Kind::Word || tokens_.Peek().What == Token::Kind::Quoted ||
                 tokens_.Peek().What == Token::Kind::Code);
        return std::nullopt;
    }

    // "dwelling 2 = upgraded": none, built, upgraded, upgraded twice.
    std::optional<RecipeError> ReadDwelling(Change& change, std::string_view what) {
        if (auto error = TakeSlot(change, what)) {
            return error;
        }
        if (auto error = TakeEquals(what)) {
            return error;
        }
        // The reference is kept so that a state the dwelling cannot reach is reported at the word
        // "upgraded", although that word, and perhaps "twice", has been taken by then.
        const Token& state = tokens_.Peek();
        if (tokens_.TakeWord("none")) {
            change.None = true;
            // The state is kept as a number that grows with each upgrade, -1 for none up to 2 for
            // upgraded twice, so the limit below is one comparison and SetDwelling can derive each
            // box with >=.
            change.Number = -1;
        } else if (tokens_.TakeWord("built")) {
            change.Number = 0;
        } else if (tokens_.TakeWord("upgraded")) {
            change.Number = tokens_.TakeWord("twice") ? 2 : 1;
        } else {
            return ErrorHere(RecordText("Recipe", "Expected none, built, upgraded or upgraded twice."));
        }
        // The last dwelling can be upgraded twice, the first not at all and the others once.
        // "dwelling 2 = upgraded twice" gives 2 > 1 and is refused, and "dwelling 1 = upgraded"
        // gives 1 > 0. The same limits decide which boxes SetDwelling has.
        const int upgrades = change.Slot == castle_bits::kDwellingCount ? 2 : change.Slot == 1 ? 0 : 1;
        if (change.Number > upgrades) {
            //: %1 is a dwelling's number
            return tokens_.ErrorAt(state, WithArg(RecordText("Recipe", "Dwelling %1 cannot be upgraded so far."),
                                                  std::to_string(change.Slot)));
        }
        return std::nullopt;
    }

    TokenCursor& tokens_;
    const Vocabulary& tables_;
};

bool IsBlankLine(std::string_view line) {
    // The carriage return counts as blank, so an empty line that ends in "\r\n" is skipped too, as
    // SplitLines cuts at "\n" and leaves the "\r" behind. A "#" makes a comment here when it is
    // the first character after the blanks.
    const std::size_t first = line.find_first_not_of(" \t\r");
    return first == std::string_view::npos || line[first] == '#';
}

// The lines of the text, each with its number from 1.
std::vector<std::pair<std::string_view, int>> SplitLines(std::string_view text) {
    // The pieces are views into the text, so the text must outlive the list. Blank lines stay in
    // it, which keeps each number equal to the line's place in the recipe.
    std::vector<std::pair<std::string_view, int>> lines;
    int number = 1;
    while (true) {
        const std::size_t end = text.find('\n');
        // When no line break is left, end is npos and substr gives all the rest, so the last line
        // needs no break after it. An empty text gives one empty line with the number 1.
        lines.emplace_back(text.substr(0, end), number++);
        if (end == std::string_view::npos) {
            return lines;
        }
        text.remove_prefix(end + 1);
    }
}

// ---- Applying -----------------------------------------------------------------------------

const RecordField* DwellingField() { return &FieldAt(castle_layout::kFields, castle_layout::kDwellingFlags); }

// A list box's entry picked from its list, as a user picks one: its text and position. A code the
// list does not hold is typed as the text the table shows for it.
hero::ChoiceForm Picked(const ResolvedName& name, const NameTable& names) {
    if (name.Code) {
        // The position is counted from the table's first code: with a first code of 1, code 3 is
        // at position 2. A code outside the table gets -1, so the box counts as typed into and the
        // editor's model judges its text.
        return {name.Name, names.Holds(*name.Code) ? *name.Code - names.FirstCode() : -1};
    }
    const auto found = std::find(names.Names().begin(), names.Names().end(), name.Name);
    return {name.Name, found == names.Names().end() ? -1 : static_cast<int>(found - names.Names().begin())};
}

// A number box after a change: its text as a user would type the result.
std::string ChangedNumber(const std::string& shown, const Change& change, const std::string& maxText) {
    // The three branches differ in what they need from the box. "max" and "=" replace the text
    // whatever it holds, while "+=" and "-=" must first read a number out of it.
    if (change.Max) {
        return maxText;
    }
    if (change.How == Change::Op::Set) {
        return std::to_string(change.Number);
    }
    const std::optional<double> value = ReadNumber(shown);
    if (!value) {
        return shown;  // the Update refuses the box as it stands
    }
    const double moved = static_cast<double>(change.Number);
    // The result is neither rounded nor kept within limits: "12.5" with += 3 becomes "15.5", and
    // "3" with -= 5 becomes "-2". Whether such a text may be written is for the editor's model to
    // decide.
    return NumberText(change.How == Change::Op::Add ? *value + moved : *value - moved);
}

std::string MaxAmountText() { return std::to_string(troops::kMaxAmount); }

// Where a spell's box stands: in the combat boxes or the others, and its position.
struct SpellBox {
    bool Combat = true;
    std::size_t At = 0;
};
std::optional<SpellBox> SpellBoxOf(const ResolvedName& name, const Vocabulary& tables) {
    // The combat spells are searched first, so a name that stood in both tables would mean the
    // combat spell.
    for (const bool combat : {true, false}) {
        // The casts give both arms of the conditional one type, so that it yields a reference to
        // the table and not a copy of it.
        const NameTable& spells = combat ? static_cast<const NameTable&>(tables.CombatSpells)
                                         : static_cast<const NameTable&>(tables.NonCombatSpells);
        if (name.Code) {
            // A spell given by its code is looked up among the combat spells alone. The second
            // turn of the loop passes over it, so just a name can lead to a box of the other set.
            if (combat && spells.Holds(*name.Code)) {
                return SpellBox{combat, static_cast<std::size_t>(*name.Code - spells.FirstCode())};
            }
            continue;
        }
        const auto found = std::find(spells.Names().begin(), spells.Names().end(), name.Name);
        if (found != spells.Names().end()) {
            return SpellBox{combat, static_cast<std::size_t>(found - spells.Names().begin())};
        }
    }
    return std::nullopt;
}

// A record's form as the changes leave it, and the refusals of the recipe's own that no editor
// rule words: a skill with no free slot, a building the castle's type does not allow.
struct Applied {
    // PlanRecord adds the model's refusals to the same list, and a single entry from either source
    // keeps the record from being written.
    std::vector<std::string> Refusals;
};

// Changes are typed into the form one by one, and each sees what the earlier ones left, so their
// order matters. CountArtifactBonuses belongs after the last Apply, because an artifact may be
// named later in the recipe than the attribute it raises.
class HeroChanger {
public:
    HeroChanger(hero::HeroForm& form, const Vocabulary& tables) : form_(form), tables_(tables) {}

    void Apply(const Change& change, Applied& applied) {
        switch (change.What) {
            case ChangeKind::Number:
                // The empty maximum for spell points is a filler: ReadNumberChange has refused
                // "spell_points = max", so ChangedNumber does not use it.
                SetAttribute(change.Field->Box, ChangedNumber(Attribute(change.Field->Box), change,
                                                              change.Field->Box < hero::kSteppedAttributeRows
                                                                  ? hero::AttributeMaxText(change.Field->Box)
                                                                  : std::string()));
                break;
            case ChangeKind::AllMax:
                // Spell points have no maximum of their own but follow from knowledge. When that
                // box changes to "100", SetAttribute puts 100 * 10 = 1000 into the spell points.
                for (int row = 0; row < hero::kSteppedAttributeRows; ++row) {
                    SetAttribute(row, hero::AttributeMaxText(row));
                }
                TroopsToMax();
                break;
            case ChangeKind::Skill:
                ChangeSkill(change, applied);
                break;
            case ChangeKind::Troop: {
                if (change.Slot == 0) {
                    TroopsToMax();
                    break;
                }
                hero::TroopRowForm& row = form_.Troops[static_cast<std::size_t>(change.Slot - 1)];
                if (change.None) {
                    // The row becomes what ShowHero gives for an empty slot: the text for none,
                    // nothing picked (Chosen keeps its default of -1) and an amount of 0.
                    row = {{NoneText()}, "0"};
                    break;
                }
                // The amount is touched just when the change names one, so a new creature
                // otherwise takes over the count that stood in the row.
                row.Type = Picked(change.Name, tables_.Creatures);
                if (change.Max) {
                    row.Amount = MaxAmountText();
                } else if (change.Amount) {
                    row.Amount = std::to_string(*change.Amount);
                }
                break;
            }
            case ChangeKind::Artifact: {
                hero::ChoiceForm& box = form_.Artifacts[static_cast<std::size_t>(change.Slot - 1)];
                // A change says what the record holds afterwards: a slot that shows the artifact
                // already, as read, holds it without a write, and its bonus is not added again.
                // That is what lets a record's own line (Copy) change nothing.
                if (box.Chosen < 0 && box.Text == change.Name.Name) {
                    break;
                }
                box = Picked(change.Name, tables_.Artifacts);
                // Slots that were skipped above are not remembered. Their artifact was there when
                // the hero was read and adds nothing during this Update, so no attribute has to
                // make room for it.
                artifacts_.push_back(change.Slot);
                break;
            }
            case ChangeKind::Spell:
                if (const std::optional<SpellBox> spell = SpellBoxOf(change.Name, tables_)) {
                    (spell->Combat ? form_.CombatSpells.at(spell->At) : form_.NonCombatSpells.at(spell->At)) =
                        !change.None;
                }
                break;
            case ChangeKind::Spells:
                // Each test leaves out the opposite list, so NameList::Spells passes both and
                // fills both sets of boxes, while the narrower lists fill one.
                if (change.List != NameList::NonCombatSpells) {
                    form_.CombatSpells.fill(change.All);
                }
                if (change.List != NameList::CombatSpells) {
                    form_.NonCombatSpells.fill(change.All);
                }
                break;
            default:
                break;
        }
    }

    // The one place a recipe differs from typing: an attribute the recipe set ends at the value
    // it names once the artifacts it writes have added their bonuses, so it goes in less them.
    void CountArtifactBonuses() {
        // Suppose the recipe sets attack to 10 and adds an artifact worth 2 attack. The box is
        // lowered to 8, WriteHeroPlan writes 8, and the artifact's bonus then brings it to the 10
        // that was asked for.
        std::array<int, 4> bonus{};
        for (const int slot : artifacts_) {
            const hero::ChoiceForm& box = form_.Artifacts[static_cast<std::size_t>(slot - 1)];
            // Without a picked entry there is no code to compute, as the position is added to the
            // table's first code below. Such a slot counts no bonus.
            if (box.Chosen < 0) {
                continue;
            }
            const std::array<int, 4> adds =
                ArtifactBonusOf(static_cast<std::uint8_t>(tables_.Artifacts.FirstCode() + box.Chosen));
            for (std::size_t i = 0; i < bonus.size(); ++i) {
                bonus[i] += adds[i];
            }
        }
        // Bonuses exist for the first four rows, attack to knowledge, in the same order as the
        // array. Experience and spell points have none.
        for (int row = 0; row <= hero::kKnowledgeRow; ++row) {
            const auto i = static_cast<std::size_t>(row);
            const std::optional<double> value = ReadNumber(form_.Attributes[i]);
            // An attribute the recipe did not set is left alone and gains the bonus, as it does
            // when the artifact is picked in the editor. set_ is true even if the recipe typed the
            // value already shown, so that value is kept as well.
            if (set_[i] && bonus[i] != 0 && value) {
                SetAttribute(row, NumberText(*value - bonus[i]), false);
            }
        }
    }

private:
    const std::string& Attribute(int row) const { return form_.Attributes.at(static_cast<std::size_t>(row)); }

    // A box typed into; the knowledge box sets the spell points as the window's rule does, on a
    // change of its text.
    void SetAttribute(int row, std::string text, bool byRecipe = true) {
        std::string& box = form_.Attributes.at(static_cast<std::size_t>(row));
        // Knowledge less its bonus is typed before any spell points the recipe typed after it.
        const bool pointsFollow = byRecipe || !spellPointsTyped_;
        if (byRecipe) {
            set_.at(static_cast<std::size_t>(row)) = true;
            // This is true while the spell points were typed after the last change of knowledge.
            // Typing knowledge clears it, because the points then follow knowledge again; the
            // other rows leave it as it is.
            spellPointsTyped_ = row == hero::kSpellPointsRow || (spellPointsTyped_ && row != hero::kKnowledgeRow);
        }
        // The same text is no change, so it does not set the spell points anew: "knowledge = 5" on
        // a hero that shows 5 keeps spell points that differ from 50. What the recipe set has been
        // noted above, before this return.
        if (box == text) {
            return;
        }
        box = std::move(text);
        if (row == hero::kKnowledgeRow && pointsFollow) {
            // With knowledge lowered from 10 to 8 for an artifact, the points become 80, unless
            // the recipe typed its own points after the knowledge. A text without a number gives
            // nothing and leaves the points box alone.
            if (std::optional<std::string> points = hero::SpellPointsForKnowledge(box)) {
                form_.Attributes[hero::kSpellPointsRow] = std::move(*points);
            }
        }
    }

    void TroopsToMax() {
        for (hero::TroopRowForm& row : form_.Troops) {
            // A row without a creature is passed over, since an amount there would count nothing.
            // The rows are taken as earlier changes left them, so "troop 1 = none, troops = max"
            // leaves the first one empty.
            if (!IsNoneText(row.Type.Text)) {
                row.Amount = MaxAmountText();
            }
        }
    }

    void ChangeSkill(const Change& change, Applied& applied) {
        // The skill is looked for among the slots as they stand now, with case ignored. A hero
        // that has it keeps it in its slot and just the level changes, so the same skill does not
        // come to stand in two slots.
        const auto held = std::find_if(form_.Skills.begin(), form_.Skills.end(), [&](const hero::SkillRowForm& row) {
            return Folded(row.Skill.Text) == Folded(change.Name.Name);
        });
        if (change.None) {
            // Removing a skill the hero does not have is no error: the record already is as the
            // recipe wants it.
            if (held != form_.Skills.end()) {
                *held = {{NoneText()}, {}};
            }
            return;
        }
        auto row = held;
        if (row == form_.Skills.end()) {
            // The first slot showing none is used, including one emptied by an earlier change. A
            // hero with full slots can therefore swap a skill if the removal comes first.
            row = std::find_if(form_.Skills.begin(), form_.Skills.end(),
                               [](const hero::SkillRowForm& slot) { return IsNoneText(slot.Skill.Text); });
            if (row == form_.Skills.end()) {
                //: %1 is a skill's name
                applied.Refusals.push_back(
                    WithArg(RecordText("Recipe", "The hero has no free skill slot for %1."), change.Name.Name));
                return;
            }
            row->Skill = Picked(change.Name, tables_.Skills);
        }
        row->Level = std::to_string(change.Number);
    }

    hero::HeroForm& form_;
    const Vocabulary& tables_;
    // Rows that the recipe itself typed into. The corrections made by CountArtifactBonuses do not
    // mark a row.
    std::array<bool, hero::kAttributeRows> set_{};
    bool spellPointsTyped_ = false;
    std::vector<int> artifacts_;
};

class CastleChanger {
public:
    // readType is the type found in the record. It serves for captions as long as the form has no
    // type selected.
    CastleChanger(CastleForm& form, int readType, const Vocabulary& tables)
        : form_(form), readType_(readType), tables_(tables) {}

    void Apply(const Change& change, Applied& applied) {
        switch (change.What) {
            case ChangeKind::Number:
                // A number change of a castle goes to the mage guild's level box without a look at
                // its Field, so a second number box for castles would need a choice here. The
                // empty maximum goes unused, since the parser refuses "= max" for castles.
                form_.Buildings.MageLevelText = ChangedNumber(form_.Buildings.MageLevelText, change, {});
                break;
            case ChangeKind::AllMax:
                // For a castle, "all = max" raises the garrison's amounts and leaves the
                // buildings, dwellings and mage level as they are.
                GarrisonToMax();
                break;
            case ChangeKind::Garrison: {
                if (change.Slot == 0) {
                    GarrisonToMax();
                    break;
                }
                GarrisonRowForm& row = form_.Garrison[static_cast<std::size_t>(change.Slot - 1)];
                if (change.None) {
                    row = {NoneText(), -1, "0"};
                    break;
                }
                // Picked gives the pair used by the hero editor, while a garrison row keeps text
                // and position as fields of its own, so the two are copied over one by one.
                const hero::ChoiceForm picked = Picked(change.Name, tables_.Creatures);
                row.Type = picked.Text;
                row.Chosen = picked.Chosen;
                if (change.Max) {
                    row.Amount = MaxAmountText();
                } else if (change.Amount) {
                    row.Amount = std::to_string(*change.Amount);
                }
                break;
            }
            case ChangeKind::Type:
                // The new type holds from here on: the rule adjusts the ticks at once, and later
                // changes are checked and their captions looked up by this type. A type change
                // therefore belongs before the buildings that depend on it.
                form_.TypeCode = static_cast<int>(change.Number);
                ApplyCastleTypeRule(form_.Buildings.Checked, form_.TypeCode);
                break;
            case ChangeKind::Buildings:
                ChangeBuildings(change, applied);
                break;
            case ChangeKind::Dwelling:
                SetDwelling(change.Slot, static_cast<int>(change.Number), applied);
                break;
            case ChangeKind::Dwellings:
                // The boxes from kTroop1 to the end belong to the dwellings, both the base boxes
                // and the upgrades. Tick passes over those the type rules out, so "dwellings =
                // all" builds what is possible without a refusal.
                for (int box = building_box::kTroop1; box < kBuildingBoxCount; ++box) {
                    Tick(box, change.All);
                }
                break;
            default:
                break;
        }
    }

private:
    int CaptionType() const { return form_.TypeCode.value_or(readType_); }

    // Whether the selected type lets a user tick the box.
    bool Allowed(int box) const {
        // With no type selected in the form, or one without a rule, nothing is ruled out.
        const std::optional<CastleTypeRule> rule = form_.TypeCode ? CastleTypeRuleOf(*form_.TypeCode) : std::nullopt;
        if (!rule) {
            return true;
        }
        // The rule's Allowed list runs parallel to kTypeRuledBoxes, so a box's position in one is
        // its index in the other. A box missing from kTypeRuledBoxes is open to every type.
        const auto ruled = std::find(kTypeRuledBoxes.begin(), kTypeRuledBoxes.end(), box);
        return ruled == kTypeRuledBoxes.end() ||
               rule->Allowed[static_cast<std::size_t>(ruled - kTypeRuledBoxes.begin())];
    }

    // Ticks or clears a box a user may tick; ticking the mage guild with its level box empty types
    // the lowest level, 1, as a user must type one.
    void Tick(int box, bool checked) {
        // Just ticking is subject to the type. A box can be cleared even if the type would not let
        // it be ticked.
        if (checked && !Allowed(box)) {
            return;
        }
        form_.Buildings.Checked[static_cast<std::size_t>(box)] = checked;
        // A level already in the box is kept, and clearing the mage guild leaves the text alone.
        if (box == building_box::kMage && checked && form_.Buildings.MageLevelText.empty()) {
            form_.Buildings.MageLevelText = "1";
        }
    }

    void ChangeBuildings(const Change& change, Applied& applied) {
        if (change.All || change.None) {
            // The loop stops before kTroop1, so "buildings = none" does not pull down the
            // dwellings, which have changes of their own.
            for (int box = 0; box < building_box::kTroop1; ++box) {
                Tick(box, change.All);
            }
            return;
        }
        for (const ResolvedName& name : change.Names) {
            int box = -1;
            for (std::size_t b = 0; b < kBuildingBitOfBox.size(); ++b) {
                const int bit = kBuildingBitOfBox[b];
                // A code is compared with the box's bit, whatever the castle's type. A name is
                // compared with the caption the bit has under the present type, so a caption that
                // belongs to another type finds no box and is refused below.
                if (name.Code ? *name.Code == bit : BuildingName(bit, CaptionType()) == name.Name) {
                    box = static_cast<int>(b);
                }
            }
            if (box < 0) {
                //: %1 is a building's caption, which in this castle names none of its boxes
                applied.Refusals.push_back(
                    WithArg(RecordText("Recipe", "The castle has no building called %1."), name.Name));
            } else if (change.How == Change::Op::Add && !Allowed(box)) {
                // A building named outright is refused when the type rules it out, whereas
                // "buildings = all" skips it silently. Removing one is not checked. The loop goes
                // on after a refusal, so that every name that fails is reported.
                applied.Refusals.push_back(NotAllowed(name.Name));
            } else {
                Tick(box, change.How == Change::Op::Add);
            }
        }
    }

    std::string NotAllowed(const std::string& what) const {
        //: %1 is a building or a dwelling's upgrade that the castle's type rules out
        return WithArg(RecordText("Recipe", "A castle of this type cannot build %1."), what);
    }

    // A dwelling's three boxes (base, upgrade, second upgrade) for a state: -1 none, 0 built,
    // 1 upgraded, 2 upgraded twice.
    void SetDwelling(int k, int state, Applied& applied) {
        // Each box follows from the state by >=, so a higher state ticks the lower boxes too and a
        // lower state clears the higher ones. Dwelling 2 with state 1 ticks kTroop1 + 1 and
        // kUpgrade2 + 0; the upgrades start at dwelling 2, hence k - 2.
        std::vector<std::pair<int, bool>> boxes = {{building_box::kTroop1 + k - 1, state >= 0}};
        if (k > 1) {
            boxes.emplace_back(building_box::kUpgrade2 + k - 2, state >= 1);
        }
        if (k == castle_bits::kDwellingCount) {
            boxes.emplace_back(building_box::kSecondUpgrade6, state >= 2);
        }
        // All the boxes are checked before the first is ticked, so a refused state leaves the
        // dwelling as it was and not half changed. One message is enough for the dwelling, hence
        // the return.
        for (const auto& [box, checked] : boxes) {
            if (checked && !Allowed(box)) {
                applied.Refusals.push_back(NotAllowed(ShowDwellingOf(k, state)));
                return;
            }
        }
        for (const auto& [box, checked] : boxes) {
            Tick(box, checked);
        }
    }

    static std::string ShowDwellingOf(int k, int state) {
        return FieldText(DwellingField()->Name) + " " + std::to_string(k) + " " +
               ShowDwelling({true, static_cast<std::uint8_t>(std::max(state, 0))});
    }

    void GarrisonToMax() {
        for (GarrisonRowForm& row : form_.Garrison) {
            // Empty rows stay empty, as in the hero's troops.
            if (!IsNoneText(row.Type)) {
                row.Amount = MaxAmountText();
            }
        }
    }

    CastleForm& form_;
    int readType_;
    const Vocabulary& tables_;
};

void ChangeResources(ResourceForm& form, const Change& change) {
    if (change.What == ChangeKind::AllMax) {
        for (std::size_t box = 0; box < kResourceCount; ++box) {
            form[box] = NumberText(ResourceLimit(box));
        }
        return;
    }
    // A change that is not AllMax must carry a Field here. The parser sees to that, as
    // kChangeWords has no word for resources and their other changes come from number fields.
    const auto box = static_cast<std::size_t>(change.Field->Box);
    // The limit of the box serves as its maximum, and each resource has its own.
    form[box] = ChangedNumber(form[box], change, NumberText(ResourceLimit(box)));
}

// ---- Planning -----------------------------------------------------------------------------

// The player a target names, among those the save lists.
std::optional<int> PlayerOf(const Target& target, const SaveScan& scan) {
    // There are three kinds of result: nothing when the target names no player, 0 when it names
    // one the save does not have, and otherwise the player's number. "player 5" in a save of four
    // players gives 0.
    if (target.Player) {
        return *target.Player <= scan.Kingdoms.PlayerCount ? target.Player : std::optional<int>(0);
    }
    if (!target.PlayerName) {
        return std::nullopt;
    }
    const std::string typed = Folded(*target.PlayerName);
    std::vector<int> begun;
    for (int p = 1; p <= scan.Kingdoms.PlayerCount; ++p) {
        // The save's name is turned into UTF-8 before it is folded, so that it can be compared
        // with the name typed in the recipe.
        const std::string name = Folded(Latin1ToUtf8(scan.Kingdoms.Player(p).KingdomName));
        // A whole match wins at once, even if earlier names begin with the same letters. The
        // beginnings count after all the players have been looked at.
        if (name == typed) {
            return p;
        }
        // An empty text begins every name, so it is kept from counting as a beginning.
        if (!typed.empty() && name.starts_with(typed)) {
            begun.push_back(p);
        }
    }
    // Two or more names with the same beginning give 0, and the target is reported as naming no
    // record; the recipe does not go to the first of them.
    return begun.size() == 1 ? begun.front() : 0;
}

// The record's own name as a target names it, matched as a game name is: whole, without regard to
// case, else by a unique beginning.
bool NameFits(const std::string& name, const std::string& typed, bool whole) {
    const std::string folded = Folded(name);
    return whole ? folded == Folded(typed) : folded.starts_with(Folded(typed));
}

// The records a target picks, in the outline's order; an error when it names none.
std::optional<RecipeError> Picks(const Target& target, const std::vector<RecordIdentity>& listed, const SaveScan& scan,
                                 const Vocabulary& tables, std::vector<RecordIdentity>& out) {
    const auto none = [&] {
        //: %1 is a recipe's target as typed, such as hero "Nobody" or castles of player 5
        return RecipeError{target.Line,
                           target.Column,
                           WithArg(RecordText("Recipe", "The outline lists no record for %1."), target.Text),
                           {}};
    };
    const std::optional<int> player = PlayerOf(target, scan);
    // An optional without a value is not equal to 0, so a target that names no player passes this
    // test and is not filtered by owner.
    if (player == 0) {
        return none();
    }
    std::vector<RecordIdentity> kind;
    for (const RecordIdentity& record : listed) {
        if (record.What == target.What && (!player || record.Player == *player)) {
            kind.push_back(record);
        }
    }
    // A hero id the kingdom entry lists beyond the records has no editor.
    std::erase_if(kind, [&scan](const RecordIdentity& record) {
        // PlanRecord, FieldChangesOf and UpdatedBytes use a hero's offset without testing it, and
        // this is what allows it: a record reaches them by being picked here. Removing such heroes
        // before the names are compared also keeps them from making a name ambiguous.
        return record.What == Kind::Hero && !scan.Heroes.OffsetOf(record.Id);
    });
    if (target.Id) {
        std::erase_if(kind, [&](const RecordIdentity& record) { return record.Id != *target.Id; });
    } else if (target.Name) {
        std::vector<RecordIdentity> named;
        // Beginnings are tried when no whole name fits. With "North" and "Northgate" listed,
        // typing "north" picks the first alone, while "nor" fits both and is refused with the two
        // names as candidates.
        for (const bool whole : {true, false}) {
            for (const RecordIdentity& record : kind) {
                if (NameFits(RecordName(record, scan, tables), *target.Name, whole)) {
                    named.push_back(record);
                }
            }
            if (!named.empty()) {
                break;
            }
        }
        if (named.size() > 1) {
            std::vector<std::string> candidates;
            for (const RecordIdentity& record : named) {
                candidates.push_back(RecordName(record, scan, tables));
            }
            //: %1 is a hero's or a castle's name as typed
            return RecipeError{target.Line, target.Column,
                               WithArg(RecordText("Recipe", "More than one record is called \"%1\"."), *target.Name),
                               candidates};
        }
        kind = std::move(named);
    }
    // A group can be empty too, such as the castles of a player who has none, and that stops the
    // recipe. A "where" that no record meets is judged later and is no error.
    if (kind.empty()) {
        return none();
    }
    out = std::move(kind);
    return std::nullopt;
}

// The changes of every line that picks the record, in the recipe's order.
using LineChanges = std::vector<const Change*>;

std::string RecordNameOf(const RecordIdentity& record, const SavedGame& game, const SaveScan& scan,
                         const Vocabulary& tables) {
    return UpdateName(record, OutlineName(record, game, scan, tables), scan);
}

// The model's refusals, each in its editor's words.
template <typename Values>
void AddRefusals(const Planned<Values>& planned, RefusingEditor editor, const Vocabulary& tables,
                 std::vector<std::string>& messages) {
    for (const Refusal& refusal : planned.Refusals) {
        messages.push_back(RefusalMessage(refusal, editor, tables));
    }
}

// Plans one record: reads it as its editor does, applies the changes to what the editor shows,
// and writes the plan the model makes of it into `copy`; or the refusals.
std::vector<std::string> PlanRecord(const RecordIdentity& record, const LineChanges& changes, const SavedGame& game,
                                    SavedGame& copy, const SaveScan& scan, const Vocabulary& tables) {
    // The record is read from `game` and written to `copy`, so planning leaves the game untouched.
    // The write is made when the list of refusals is empty, those of the changer and those of the
    // model together, so a record is changed as a whole or not at all.
    Applied applied;
    switch (record.What) {
        case Kind::Hero: {
            const FileOffset offset = *scan.Heroes.OffsetOf(record.Id);
            const hero::HeroRead read = hero::ReadHero(game, offset);
            hero::HeroForm form = hero::ShowHero(read, tables);
            HeroChanger changer(form, tables);
            for (const Change* change : changes) {
                changer.Apply(*change, applied);
            }
            // This has to stand between the last change and PlanHero: every artifact must be known
            // by now, and the lowered attributes must be in the form when it is checked.
            changer.CountArtifactBonuses();
            const Planned<hero::HeroWrite> planned = hero::PlanHero(read, form, tables);
            AddRefusals(planned, RefusingEditor::Hero, tables, applied.Refusals);
            if (applied.Refusals.empty()) {
                hero::WriteHeroPlan(copy, offset, planned.Write);
            }
            break;
        }
        case Kind::Castle: {
            // A castle's id is its index in the scan's list, and at() throws for an index outside
            // it.
            const FileOffset offset = scan.Castles.Entries.at(static_cast<std::size_t>(record.Id)).Offset;
            const CastleRead read = ReadCastle(game, offset);
            CastleForm form = ShowCastle(read, tables.Creatures);
            CastleChanger changer(form, read.TypeCode, tables);
            for (const Change* change : changes) {
                changer.Apply(*change, applied);
            }
            const Planned<CastleWrite> planned = PlanCastle(read, form, tables.Creatures);
            AddRefusals(planned, RefusingEditor::Castle, tables, applied.Refusals);
            if (applied.Refusals.empty()) {
                WriteCastlePlan(copy, offset, planned.Write);
            }
            break;
        }
        case Kind::Resources: {
            // For resources the record's id is the player's number, the same number that
            // RetargetedTo puts into Player.
            const KingdomResources read = ReadKingdomResources(game, record.Id);
            ResourceForm form = ShowResources(read);
            for (const Change* change : changes) {
                ChangeResources(form, *change);
            }
            const Planned<KingdomResources> planned = PlanResources(read, form);
            AddRefusals(planned, RefusingEditor::Resources, tables, applied.Refusals);
            if (applied.Refusals.empty()) {
                WriteKingdomResources(copy, record.Id, planned.Write);
            }
            break;
        }
    }
    return applied.Refusals;
}

// Whether the record lies inside the file, so that its editor could open it.
bool RecordReadable(const RecordIdentity& record, const SavedGame& game, const SaveScan& scan) {
    // PlanRecipe asks this before PlanRecord, which reads the record without a check of its own.
    switch (record.What) {
        case Kind::Hero: {
            const std::optional<FileOffset> offset = scan.Heroes.OffsetOf(record.Id);
            return offset && HeroRecordFits(game, *offset);
        }
        case Kind::Castle:
            return CastleRecordFits(game, scan.Castles.Entries.at(static_cast<std::size_t>(record.Id)).Offset);
        case Kind::Resources:
            return ResourceBlockFits(game, record.Id);
    }
    return false;
}

std::vector<FieldChange> FieldChangesOf(const RecordIdentity& record, const SavedGame& before, const SavedGame& after,
                                        const SaveScan& scan, const Vocabulary& tables) {
    switch (record.What) {
        case Kind::Hero:
            // Both saves are read at the same offset, taken from the scan of the game before the
            // change. That works because an Update writes values in place and does not move a
            // record.
            return HeroChanges(before, after, *scan.Heroes.OffsetOf(record.Id), tables);
        case Kind::Castle:
            return CastleChanges(before, after, scan.Castles.Entries.at(static_cast<std::size_t>(record.Id)).Offset,
                                 tables);
        case Kind::Resources:
            break;
    }
    return ResourceChanges(before, after, record.Id);
}

// The bytes an Update of the record may touch: a hero's from its spell points, which lie before its
// record's start, to its last artifact slot.
ByteRange UpdatedBytes(const RecordIdentity& record, const SaveScan& scan, FileKind kind) {
    if (record.What == Kind::Hero) {
        return HeroRecordSpan(*scan.Heroes.OffsetOf(record.Id));
    }
    return RecordBytes(record, scan, kind);
}

// The runs of bytes of `range` that differ between the two.
void AppendDifferingRuns(const std::vector<std::uint8_t>& before, const std::vector<std::uint8_t>& after,
                         ByteRange range, std::vector<ByteSnapshot>& writes) {
    // The range is cut to the length of `before`. `after` is indexed with the same positions and
    // so must be at least as long; PlanRecipe passes the bytes of a save and of its copy.
    const std::size_t end = std::min(static_cast<std::size_t>(range.First + range.Length), before.size());
    for (auto at = static_cast<std::size_t>(range.First); at < end;) {
        if (before[at] == after[at]) {
            ++at;
            continue;
        }
        ByteSnapshot run{static_cast<FileOffset>(at), {}};
        // The run ends at the first equal byte and holds the new values. From 1 2 3 4 to 1 9 8 4
        // there is one run at offset 1 with the bytes 9 8.
        while (at < end && before[at] != after[at]) {
            run.Bytes.push_back(after[at++]);
        }
        writes.push_back(std::move(run));
    }
}

}  // namespace

// The parse stops at the first error and then gives no recipe, so a caller does not get the lines
// read before it. A text of blank lines and comments gives a recipe without lines and no error.
ParsedRecipe ParseRecipe(std::string_view text, const Vocabulary& tables) {
    auto recipe = std::make_shared<Recipe>();
    const std::vector<std::pair<std::string_view, int>> lines = SplitLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto [line, number] = lines[i];
        if (IsBlankLine(line)) {
            continue;
        }
        Lexed lexed = ReadTokens(line, number);
        if (lexed.Error) {
            return {nullptr, std::move(lexed.Error)};
        }
        // A line whose changes end in a comma goes on on the next line that is not blank.
        while (lexed.Tokens.size() >= 2 && lexed.Tokens[lexed.Tokens.size() - 2].What == Token::Kind::Comma) {
            // The last token of a line is its end mark, which is why the loop looks for the comma
            // one place before it. Blank lines and comments between the two parts are passed over.
            std::size_t next = i + 1;
            while (next < lines.size() && IsBlankLine(lines[next].first)) {
                ++next;
            }
            if (next == lines.size()) {
                // Nothing follows the comma. It is left in the tokens, and LineReader reports the
                // missing change.
                break;
            }
            // Moving the outer loop's index on keeps the joined line from being read again as a
            // line of its own. `number` is a copy and still names the line where the first part
            // stands.
            i = next;
            Lexed more = ReadTokens(lines[i].first, lines[i].second);
            if (more.Error) {
                return {nullptr, std::move(more.Error)};
            }
            for (Token& token : more.Tokens) {
                // The joined tokens get their own line number, so an error in the second part
                // points at the line it stands on and not at the first.
                token.Line = lines[i].second;
            }
            // The first part's end mark must go before the second part is added, or the reader
            // would stop in the middle. The added tokens bring an end mark with them.
            lexed.Tokens.pop_back();
            lexed.Tokens.insert(lexed.Tokens.end(), std::make_move_iterator(more.Tokens.begin()),
                                std::make_move_iterator(more.Tokens.end()));
        }
        TokenCursor tokens(std::move(lexed.Tokens), number);
        RecipeLine read;
        if (std::optional<RecipeError> error = LineReader(tokens, tables).Read(read)) {
            return {nullptr, std::move(error)};
        }
        recipe->Lines.push_back(std::move(read));
    }
    return {std::move(recipe), std::nullopt};
}

// The plan is made in three steps: each line's changes are gathered by record, each record is
// changed in a copy of the save, and the copy is compared with the game. The game itself is not
// written; the result carries the bytes to write.
PlannedRecipe PlanRecipe(const Recipe& recipe, const SavedGame& game, const SaveScan& scan, const Vocabulary& tables) {
    PlannedRecipe result;
    std::vector<RecordIdentity> listed;
    WalkOutline(scan, [&listed](const OutlineStep& step) {
        if (step.What == OutlineStep::Kind::Hero || step.What == OutlineStep::Kind::Castle ||
            step.What == OutlineStep::Kind::Resources) {
            listed.push_back(step.Record);
        }
    });
    // What each line picks, by the record's place in the outline.
    std::vector<LineChanges> changes(listed.size());
    for (const RecipeLine& line : recipe.Lines) {
        std::vector<RecordIdentity> picked;
        // A target that names nothing ends the planning at once, before any record has been
        // changed, and the plan returned with the error is empty.
        if (std::optional<RecipeError> error = Picks(line.Picks, listed, scan, tables, picked)) {
            result.Error = std::move(error);
            return result;
        }
        for (const RecordIdentity& record : picked) {
            // The conditions read the game and not the copy, so they see the values from before
            // the recipe. A line that raises a hero's attack does not affect which heroes a later
            // line with a condition on attack picks.
            if (!line.Where.empty() && !MatchesAll(line.Where, ReadFacts(record, game, scan, tables), tables)) {
                continue;
            }
            // The search finds the first place of the record in the outline, so changes from
            // several lines gather there in the recipe's order. If the outline lists it again, the
            // later place stays empty.
            const std::size_t at =
                static_cast<std::size_t>(std::find(listed.begin(), listed.end(), record) - listed.begin());
            for (const Change& change : line.Changes) {
                // The pointers lead into the recipe's own lines, as both loops go by reference.
                // They hold as long as the recipe does, which outlives this call.
                changes[at].push_back(&change);
            }
        }
    }

    const std::vector<std::uint8_t> bytes = game.ReadBytes(0, static_cast<std::size_t>(game.Size()));
    SavedGame copy;
    copy.OpenCopy(bytes, game.Kind(), game.Path(), CopyWrites::Kept);
    RecipePlan& plan = result.Plan;
    std::vector<RecordIdentity> written;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const RecordIdentity& record = listed[i];
        // A record is planned once, with all its changes together, so that the editor's rules
        // judge the final form and not each line by itself.
        if (changes[i].empty() || std::find(plan.Records.begin(), plan.Records.end(), record) != plan.Records.end()) {
            continue;
        }
        plan.Records.push_back(record);
        if (!RecordReadable(record, game, scan)) {
            //: A record a recipe picks that does not lie inside the file
            plan.Refusals.push_back({record, RecordNameOf(record, game, scan, tables),
                                     RecordText("Recipe", "The record does not lie inside the file.")});
            continue;
        }
        for (std::string& message : PlanRecord(record, changes[i], game, copy, scan, tables)) {
            plan.Refusals.push_back({record, RecordNameOf(record, game, scan, tables), std::move(message)});
        }
        // A record with refusals is listed here too and left out in the next loop, which looks
        // through the refusals.
        written.push_back(record);
    }
    // Every value that changes, of the records no editor refused; the bytes only when none was.
    const std::vector<std::uint8_t> after = copy.ReadBytes(0, static_cast<std::size_t>(copy.Size()));
    for (const RecordIdentity& record : written) {
        // A refused record was not written to the copy, so there are no changes of it to report.
        // The other records are still listed, so that a user sees their changes beside the
        // refusals.
        if (std::any_of(plan.Refusals.begin(), plan.Refusals.end(),
                        [&record](const RecordRefusal& refusal) { return refusal.Record == record; })) {
            continue;
        }
        const std::string name = RecordNameOf(record, game, scan, tables);
        for (FieldChange& change : FieldChangesOf(record, game, copy, scan, tables)) {
            plan.Changes.push_back(
                {record, name, change.Subject.empty() ? std::move(change.Field) : change.Field + " " + change.Subject,
                 std::move(change.Before), std::move(change.After)});
        }
        // One refusal anywhere withholds the bytes of all the records, so a recipe is written
        // whole or not at all. The refusals are complete by now, since the loop above has been
        // through every record.
        if (!plan.Refused()) {
            // The comparison is kept to the bytes that an Update of this record may touch, not the
            // whole file.
            AppendDifferingRuns(bytes, after, UpdatedBytes(record, scan, game.Kind()), plan.Writes);
        }
    }
    if (plan.Refused()) {
        plan.Writes.clear();
    }
    // The runs were gathered in the outline's order, which need not be the order of the records in
    // the file.
    std::sort(plan.Writes.begin(), plan.Writes.end(),
              [](const ByteSnapshot& a, const ByteSnapshot& b) { return a.Offset < b.Offset; });
    return result;
}

std::optional<RecordIdentity::Kind> SingleRecordKind(const Recipe& recipe) {
    if (recipe.Lines.size() != 1) {
        return std::nullopt;
    }
    const RecipeLine& line = recipe.Lines.front();
    const Target& target = line.Picks;
    // "resources" is marked Many even for one player, so here it is the named player that makes it
    // a single record. "castles of player 1" does not count as one, even if that player holds a
    // single castle.
    const bool one = target.What == Kind::Resources ? (target.Player || target.PlayerName) : !target.Many;
    if (!one || !line.Where.empty()) {
        return std::nullopt;
    }
    return target.What;
}

// The changes are copied as they are, so the record must be of the kind the recipe was parsed for:
// ChangeResources, for one, relies on a Field that a skill change does not have. SingleRecordKind
// tells the kind of a recipe for one record.
std::shared_ptr<const Recipe> RetargetedTo(const Recipe& recipe, const RecordIdentity& record) {
    auto retargeted = std::make_shared<Recipe>(recipe);
    for (RecipeLine& line : retargeted->Lines) {
        Target& target = line.Picks;
        target.What = record.What;
        // All four selectors are cleared before one is set. Picks applies the player first and
        // then the id or name, so a leftover player would still narrow the new target and could
        // leave it without a record.
        target.Name.reset();
        target.PlayerName.reset();
        target.Id.reset();
        target.Player.reset();
        if (record.What == Kind::Resources) {
            target.Many = true;
            target.Player = record.Id;
            target.Text = "resources of player " + std::to_string(record.Id);
        } else {
            target.Many = false;
            target.Id = record.Id;
            // The text has the form ReadTarget builds, such as "hero 12", so a message about the
            // new target reads like one about a typed target.
            target.Text = std::string(record.What == Kind::Hero ? "hero " : "castle ") + std::to_string(record.Id);
        }
    }
    return retargeted;
}

}  // namespace oskelin::recipe
