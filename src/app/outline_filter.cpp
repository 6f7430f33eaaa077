// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/outline_filter.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <functional>

#include "app/program_state.h"
#include "format/file_access.h"

namespace oskelin {

namespace {

// Decides which outline lines a typed text keeps, and hides, shows and expands the tree's items to
// suit. Take fills vectors that share one line index and marks the records unread; the first text
// that is not blank makes Show read the facts of every record, and TakeLine refreshes a single
// line later. Matching tries the text as recipe conditions on those facts, then as words in the
// folded names. The state given to Take is kept as a pointer, so it must outlive its use here.
std::optional<recipe::RecordFacts> FactsOfLine(const ProgramState& state, const OutlineTag& tag) {
    const std::optional<RecordIdentity> record = RecordOfTag(tag);
    if (!record) {
        return std::nullopt;
    }
    try {
        return recipe::ReadFacts(*record, state.Game, state.Scan, state.Tables);
    } catch (const FileError&) {
        // A record that cannot be read matches no condition; its line still matches by its words.
        return std::nullopt;
    }
}

}  // namespace

void OutlineFilter::Take(const ProgramState& state, const OutlineTags& tags, const OutlineNames& names) {
    state_ = &state;
    tags_ = tags;
    facts_.assign(tags.size(), std::nullopt);
    folded_.assign(tags.size(), QString());
    for (std::size_t line = 0; line < tags.size() && line < names.size(); ++line) {
        folded_[line] = QString::fromStdString(names[line]).toCaseFolded();
    }
    read_ = false;
    expandedBefore_.clear();
    filtering_ = false;
}

void OutlineFilter::TakeLine(std::size_t line, const std::string& name) {
    if (line >= folded_.size()) {
        return;
    }
    folded_[line] = QString::fromStdString(name).toCaseFolded();
    // Before the first filter text no facts are held, and ReadRecords will read this line with the
    // others.
    if (read_) {
        ReadRecord(line);
    }
}

void OutlineFilter::ReadRecords() {
    for (std::size_t line = 0; line < tags_.size(); ++line) {
        ReadRecord(line);
    }
    read_ = true;
}

void OutlineFilter::ReadRecord(std::size_t line) {
    if (state_ != nullptr && line < facts_.size()) {
        facts_[line] = FactsOfLine(*state_, tags_[line]);
    }
}

std::optional<std::vector<bool>> OutlineFilter::Matching(const QString& text, const Vocabulary& tables) const {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        // No value means no filter, on which Show brings every line back; a vector of all false
        // would hide every line.
        return std::nullopt;
    }
    std::vector<bool> matching(facts_.size(), false);
    const recipe::ParsedConditions parsed = recipe::ParseConditions(trimmed.toStdString(), tables);
    // A text that parses as conditions is not tried as words, even when no record matches it.
    if (!parsed.Error) {
        for (std::size_t line = 0; line < facts_.size(); ++line) {
            // Player lines and headings have no facts, so conditions do not match them; they stay
            // visible only through a matching record below them.
            matching[line] = facts_[line] && recipe::MatchesAll(parsed.Conditions, *facts_[line], tables);
        }
        return matching;
    }
    // No condition: the words, each of which the line's text holds.
    const QStringList words = trimmed.toCaseFolded().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (std::size_t line = 0; line < folded_.size(); ++line) {
        matching[line] =
            std::all_of(words.begin(), words.end(), [&](const QString& word) { return folded_[line].contains(word); });
    }
    return matching;
}

void OutlineFilter::Show(QTreeWidget& outline, const QString& text, const Vocabulary& tables) {
    if (!read_ && !text.trimmed().isEmpty()) {
        ReadRecords();
    }
    const std::optional<std::vector<bool>> matching = Matching(text, tables);
    // With no filter on, expandedBefore_ may be empty, and restoring from it would close every
    // line the user has open.
    if (!matching && !filtering_) {
        return;
    }
    outline.setUpdatesEnabled(false);
    if (!matching) {
        for (QTreeWidgetItemIterator it(&outline); *it != nullptr; ++it) {
            const auto line = static_cast<std::size_t>(OutlineLineIndex(*it));
            (*it)->setHidden(false);
            (*it)->setExpanded(line < expandedBefore_.size() && expandedBefore_[line]);
        }
        filtering_ = false;
        outline.setUpdatesEnabled(true);
        return;
    }
    // Kept only when a filter starts. On a second keystroke the tree already shows the filter's
    // own expansions, which must not replace the user's.
    if (!filtering_) {
        expandedBefore_.assign(facts_.size(), false);
        for (QTreeWidgetItemIterator it(&outline); *it != nullptr; ++it) {
            const auto line = static_cast<std::size_t>(OutlineLineIndex(*it));
            if (line < expandedBefore_.size()) {
                expandedBefore_[line] = (*it)->isExpanded();
            }
        }
        filtering_ = true;
    }
    // Gives whether the line or a line below it matches; shows it when so or when a line above matched.
    const std::function<bool(QTreeWidgetItem*, bool)> show = [&](QTreeWidgetItem* item, bool aboveMatches) {
        const auto line = static_cast<std::size_t>(OutlineLineIndex(item));
        const bool matches = line < matching->size() && (*matching)[line];
        bool belowMatches = false;
        for (int i = 0; i < item->childCount(); ++i) {
            // The call stands left of the || so that each child is visited; the other way round,
            // children after the first match would keep their old hidden state.
            belowMatches = show(item->child(i), aboveMatches || matches) || belowMatches;
        }
        const bool hidden = !(matches || belowMatches || aboveMatches);
        if (item->isHidden() != hidden) {
            item->setHidden(hidden);
        }
        // Only a match below opens a line. A heading that matches by its own words, with no match
        // under it, is closed, its lines unhidden for the user to open.
        if (item->childCount() > 0 && item->isExpanded() != belowMatches) {
            item->setExpanded(belowMatches);
        }
        return matches || belowMatches;
    };
    for (int i = 0; i < outline.topLevelItemCount(); ++i) {
        show(outline.topLevelItem(i), false);
    }
    outline.setUpdatesEnabled(true);
}

}  // namespace oskelin
