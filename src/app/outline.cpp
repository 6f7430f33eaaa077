// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/outline.h"

#include <QCoreApplication>
#include <QTreeWidget>

#include "app/program_state.h"
#include "records/shown_values.h"

namespace oskelin {

namespace {

constexpr int kLineIndexRole = Qt::UserRole;

std::string Translated(const char* text) { return QCoreApplication::translate("Outline", text).toStdString(); }

// A hero id with no record (above 53) has no class to read.
std::string HeroClassName(const ProgramState& state, int hero) {
    const std::optional<std::uint8_t> code = ReadHeroClassCode(state.Game, state.Scan.Heroes, hero);
    //: A hero's class that the file does not name
    return code ? state.Tables.CastleTypes.NameOf(*code)
                : QCoreApplication::translate("Outline", "Unknown").toStdString();
}

}  // namespace

std::vector<OutlineLine> OutlineLinesFor(const ProgramState& state) {
    std::vector<OutlineLine> lines;
    for (int p = 1; p <= state.Scan.Kingdoms.PlayerCount; ++p) {
        const KingdomRow& row = state.Scan.Kingdoms.Player(p);
        // Two spaces between "Player" and the number, as the game's own lists show it. The names
        // from the file are single-byte text.
        //: A player's line in the outline: %1 is the player's number, %2 the kingdom's name
        lines.push_back({QCoreApplication::translate("Outline", "Player  %1 - %2")
                             .arg(p)
                             .arg(QString::fromStdString(Latin1ToUtf8(row.KingdomName)))
                             .toStdString(),
                         1,
                         {}});
        lines.push_back({Translated(QT_TRANSLATE_NOOP("Outline", "Heroes")), 2, {}});
        for (const int hero : row.HeroIds) {
            OutlineLine line{
                Latin1ToUtf8(state.Tables.HeroNames.NameOf(hero)) + " - " + HeroClassName(state, hero), 3, {}};
            // A damaged id with no hero record is listed but opens nothing.
            if (state.Scan.Heroes.OffsetOf(hero)) {
                line.Tag = {OutlineTag::Kind::Hero, hero, p};
            }
            lines.push_back(std::move(line));
        }
        lines.push_back({Translated(QT_TRANSLATE_NOOP("Outline", "Castles")), 2, {}});
        for (const int castle : row.CastleIds) {
            const CastleDirectoryEntry& entry = state.Scan.Castles.Entries.at(static_cast<std::size_t>(castle));
            lines.push_back({Latin1ToUtf8(entry.Name) + " - " +
                                 state.Tables.CastleTypes.NameOf(ReadCastleTypeCode(state.Game, entry.Offset)),
                             3,
                             {OutlineTag::Kind::Castle, castle, p}});
        }
        lines.push_back(
            {Translated(QT_TRANSLATE_NOOP("Outline", "Resources")), 2, {OutlineTag::Kind::Resources, p, 0}});
    }
    return lines;
}

void ClearOutline(QTreeWidget& outline, OutlineTags& tags) {
    while (outline.topLevelItemCount() > 0) {
        delete outline.takeTopLevelItem(0);
    }
    tags.clear();
}

void BuildOutline(const ProgramState& state, QTreeWidget& outline, OutlineTags& tags) {
    const std::vector<OutlineLine> lines = OutlineLinesFor(state);

    ClearOutline(outline, tags);
    QTreeWidgetItem* parents[3] = {nullptr, nullptr, nullptr};
    for (const OutlineLine& line : lines) {
        const int depth = line.Level - 1;
        auto* item = depth == 0 ? new QTreeWidgetItem(&outline) : new QTreeWidgetItem(parents[depth - 1]);
        item->setText(0, QString::fromStdString(line.Text));
        item->setData(0, kLineIndexRole, static_cast<int>(tags.size()));
        parents[depth] = item;
        tags.push_back(line.Tag);
    }
}

int OutlineLineIndex(const QTreeWidgetItem* item) {
    return item == nullptr ? -1 : item->data(0, kLineIndexRole).toInt();
}

}  // namespace oskelin
