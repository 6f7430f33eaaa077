// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/recipe_text.h"

#include <algorithm>

#include "records/recipe.h"
#include "records/recipe_lines.h"
#include "records/recipe_syntax.h"

namespace oskelin {

namespace {

// The byte offset of a character column (from 1) of a UTF-8 line.
std::size_t ByteOfColumn(const std::string& line, int column) {
    // Steps over whole characters: a lead byte, then its continuation bytes (10xxxxxx). In "é:"
    // column 2 gives byte 2, since é takes two bytes. A column past the end gives the line's size,
    // so the result can go to substr.
    std::size_t at = 0;
    for (int c = 1; c < column && at < line.size(); ++c) {
        ++at;
        while (at < line.size() && (static_cast<unsigned char>(line[at]) & 0xC0) == 0x80) {
            ++at;
        }
    }
    return at;
}

// The lines of a recipe with a line that goes on after a trailing comma joined to the next, the
// blank lines and the comments left out.
std::vector<std::string> WholeLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string pending;
    std::size_t start = 0;
    // The bound is inclusive, so a last line without a newline is read; a final newline gives one
    // more, empty line, which is skipped. After the last line start is text.size() + 1 and the
    // loop ends.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string line = text.substr(start, end - start);
        start = end + 1;
        const std::size_t first = line.find_first_not_of(" \t\r");
        // Skipping leaves pending as it is, so a blank line or comment between a trailing comma
        // and the line that goes on does not break the join.
        if (first == std::string::npos || line[first] == '#') {
            continue;
        }
        const std::size_t last = line.find_last_not_of(" \t\r");
        // "a: 1," and "   b 2" become "a: 1, b 2": the later piece loses its own indent and gets
        // one space.
        pending += pending.empty() ? line : " " + line.substr(first);
        // The last character that is not blank decides, so spaces or a carriage return after the
        // comma do not end the line.
        if (line[last] != ',') {
            lines.push_back(pending);
            pending.clear();
        }
    }
    // A text that ends on a trailing comma still gives its last line.
    if (!pending.empty()) {
        lines.push_back(pending);
    }
    return lines;
}

// The one record a line of a diff's recipe names, by id.
std::optional<RecordIdentity> RecordOfLine(const std::string& line, const Vocabulary& tables) {
    const recipe::ParsedRecipe parsed = recipe::ParseRecipe(line, tables);
    if (parsed.Error || !parsed.Parsed || parsed.Parsed->Lines.size() != 1 ||
        !recipe::SingleRecordKind(*parsed.Parsed)) {
        return std::nullopt;
    }
    const recipe::Target& target = parsed.Parsed->Lines.front().Picks;
    // Resources are told apart by their player, the other kinds by their own id.
    const std::optional<int> id = target.What == RecordIdentity::Kind::Resources ? target.Player : target.Id;
    if (!id) {
        return std::nullopt;
    }
    // The third member is always 0 here, so the result serves only for comparing What and Id.
    return RecordIdentity{target.What, *id, 0};
}

// The line's target as written and each of its changes, split at the commas between them.
struct SplitLine {
    std::string Target;
    std::vector<std::string> Changes;
};
std::optional<SplitLine> Split(const std::string& line) {
    const recipe::Lexed lexed = recipe::ReadTokens(line);
    if (lexed.Error) {
        return std::nullopt;
    }
    SplitLine split;
    // Empty until the first colon, then the byte where the current change begins. "X: a, b" gives
    // the target "X", then "a" from bytes 2 to 4 and "b" from 5 to 7. The splits follow the
    // recipe's own tokens, not a search for the characters.
    std::optional<std::size_t> from;
    for (const recipe::Token& token : lexed.Tokens) {
        const bool ends = token.What == recipe::Token::Kind::End;
        if (!from) {
            if (token.What == recipe::Token::Kind::Colon) {
                split.Target = line.substr(0, ByteOfColumn(line, token.Column));
                from = ByteOfColumn(line, token.Column) + 1;
            }
        } else if (token.What == recipe::Token::Kind::Comma || ends) {
            const std::size_t to = ends ? line.size() : ByteOfColumn(line, token.Column);
            std::string change = line.substr(*from, to - *from);
            const std::size_t first = change.find_first_not_of(" \t\r");
            const std::size_t last = change.find_last_not_of(" \t\r");
            // Blanks alone between two commas, or after the last one, add no change.
            if (first != std::string::npos) {
                split.Changes.push_back(change.substr(first, last - first + 1));
            }
            from = to + 1;
        }
        // At the end token from is already one past the line's size, where substr would throw, so
        // no token may be handled after it.
        if (ends) {
            break;
        }
    }
    if (!from) {
        return std::nullopt;
    }
    return split;
}

// Whether the change, applied alone, changes one of the fields.
bool ChangesAny(const SplitLine& line, const std::string& change, const std::vector<std::string>& fields,
                const SavedGame& open, const SaveScan& scan, const Vocabulary& tables) {
    // The target is put before the change again because a change can only be parsed as part of a
    // line. A change that fails to parse or to plan counts as changing nothing, so TakenRecipe
    // drops it.
    const recipe::ParsedRecipe parsed = recipe::ParseRecipe(line.Target + ": " + change, tables);
    if (parsed.Error || !parsed.Parsed) {
        return false;
    }
    const recipe::PlannedRecipe planned = recipe::PlanRecipe(*parsed.Parsed, open, scan, tables);
    return !planned.Error &&
           std::any_of(planned.Plan.Changes.begin(), planned.Plan.Changes.end(),
                       [&fields](const recipe::ValueChange& value) {
                           return std::find(fields.begin(), fields.end(), value.Field) != fields.end();
                       });
}

}  // namespace

// Parses the text to learn where the target stands, then edits the text itself, so comments,
// spacing and changes survive. Whatever does not fit on the way gives the text back untouched.
std::string PastedRecipe(const std::string& text, const std::optional<RecordIdentity>& selected,
                         const Vocabulary& tables) {
    if (!selected) {
        return text;
    }
    const recipe::ParsedRecipe parsed = recipe::ParseRecipe(text, tables);
    if (parsed.Error || !parsed.Parsed) {
        return text;
    }
    const std::optional<RecordIdentity::Kind> kind = recipe::SingleRecordKind(*parsed.Parsed);
    if (!kind || *kind != selected->What || parsed.Parsed->Lines.empty()) {
        return text;
    }
    // The target's words are replaced, up to the colon that ends them; the rest stays as pasted,
    // so that the window shows what is applied, and the user may still change it.
    const recipe::Target& target = parsed.Parsed->Lines.front().Picks;
    std::size_t lineStart = 0;
    for (int line = 1; line < target.Line && lineStart != std::string::npos; ++line) {
        lineStart = text.find('\n', lineStart);
        lineStart = lineStart == std::string::npos ? lineStart : lineStart + 1;
    }
    if (lineStart == std::string::npos) {
        return text;
    }
    const std::size_t lineEnd = text.find('\n', lineStart);
    const std::string line =
        text.substr(lineStart, lineEnd == std::string::npos ? std::string::npos : lineEnd - lineStart);
    // Only the target's line is read, so the tokens' columns count from its start, as ByteOfColumn
    // needs.
    const recipe::Lexed tokens = recipe::ReadTokens(line, target.Line);
    const auto colon = std::find_if(tokens.Tokens.begin(), tokens.Tokens.end(), [](const recipe::Token& token) {
        return token.What == recipe::Token::Kind::Colon;
    });
    if (tokens.Error || colon == tokens.Tokens.end()) {
        return text;
    }
    // With "# x\nA: b 1" the line starts at byte 4, first is 4 and end is 5: "A" is replaced, and
    // the colon is kept as the start of the rest.
    const std::size_t first = lineStart + ByteOfColumn(line, target.Column);
    const std::size_t end = lineStart + ByteOfColumn(line, colon->Column);
    return text.substr(0, first) + recipe::RecipeTarget(*selected) + text.substr(end);
}

// Filters the lines of the whole difference, so the result follows their order, not that of the
// parts, and a part without a line there adds nothing.
std::string TakenRecipe(const std::vector<TakenPart>& parts, const SavedGame& open, const SaveScan& scan,
                        const SavedGame& other, const Vocabulary& tables) {
    std::string taken;
    for (const std::string& line : WholeLines(recipe::DiffRecipe(open, other, tables))) {
        const std::optional<RecordIdentity> record = RecordOfLine(line, tables);
        if (!record) {
            continue;
        }
        bool whole = false;
        std::vector<std::string> fields;
        for (const TakenPart& part : parts) {
            // Compares the two members RecordOfLine fills in; comparing whole identities would
            // miss records whose third member is not 0.
            if (part.Record.What != record->What || part.Record.Id != record->Id) {
                continue;
            }
            if (part.Field) {
                fields.push_back(*part.Field);
            } else {
                whole = true;
            }
        }
        // Whole wins over single fields, so a record picked both ways is still written once.
        if (whole) {
            taken += line + "\n";
            continue;
        }
        if (fields.empty()) {
            continue;
        }
        const std::optional<SplitLine> split = Split(line);
        if (!split) {
            continue;
        }
        std::string changes;
        // Each change is planned by itself against the open save, and those kept stay in the
        // line's order.
        for (const std::string& change : split->Changes) {
            if (ChangesAny(*split, change, fields, open, scan, tables)) {
                changes += (changes.empty() ? "" : ", ") + change;
            }
        }
        if (!changes.empty()) {
            taken += split->Target + ": " + changes + "\n";
        }
    }
    return taken;
}

}  // namespace oskelin
