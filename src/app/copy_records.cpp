// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/copy_records.h"

#include <QFileInfo>
#include <QMimeData>
#include <QTreeWidgetItem>

#include "app/program_state.h"
#include "records/recipe.h"
#include "records/record_tables.h"
#include "ui/path_text.h"

namespace oskelin {

namespace {

const OutlineTag* TagOf(const QTreeWidgetItem* line, const OutlineTags& tags) {
    const int index = OutlineLineIndex(line);
    return index >= 0 && index < static_cast<int>(tags.size()) ? &tags[static_cast<std::size_t>(index)] : nullptr;
}

// A player's number from its line: the player's "Resources" line below it carries it.
int PlayerOfLine(const QTreeWidgetItem& playerLine, const OutlineTags& tags) {
    for (int i = 0; i < playerLine.childCount(); ++i) {
        const OutlineTag* tag = TagOf(playerLine.child(i), tags);
        if (tag != nullptr && tag->Tag == OutlineTag::Kind::Resources) {
            return tag->ItemId;
        }
    }
    return 0;
}

}  // namespace

dump::RecordPick PickOfLine(const QTreeWidgetItem* line, const OutlineTags& tags) {
    using Scope = dump::RecordPick::Scope;
    if (line == nullptr) {
        return {};
    }
    const OutlineTag* tag = TagOf(line, tags);
    if (tag != nullptr) {
        if (const std::optional<RecordIdentity> record = RecordOfTag(*tag)) {
            return {Scope::Record, record->Player, *record};
        }
    }
    const QTreeWidgetItem* player = line->parent();
    if (player == nullptr) {
        return {Scope::Player, PlayerOfLine(*line, tags), {}};
    }
    const QTreeWidgetItem* heading = line;
    if (player->parent() != nullptr) {
        heading = player;
        player = player->parent();
    }
    // A player's lines are "Heroes", "Castles" and "Resources", in that order.
    const Scope scope = player->child(0) == heading ? Scope::Heroes : Scope::Castles;
    return {scope, PlayerOfLine(*player, tags), {}};
}

QMimeData* RecordsMimeData(const ProgramState& state, const dump::RecordPick& pick) {
    const dump::SaveView view = dump::ReadSave(state.Game, state.Tables);
    // The text is a recipe, a line per record setting every value its editor shows: what Paste
    // and Tools > Change Many read back, onto another record or into another save.
    std::string text;
    WalkOutline(state.Scan, [&](const OutlineStep& step) {
        const bool record = step.What == OutlineStep::Kind::Hero || step.What == OutlineStep::Kind::Castle ||
                            step.What == OutlineStep::Kind::Resources;
        if (record && dump::Takes(pick, step.Record)) {
            const std::string line = recipe::RecordRecipeLine(step.Record, state.Game, state.Scan, state.Tables);
            if (!line.empty()) {
                text += line + "\n";
            }
        }
    });
    const std::vector<dump::RecordTable> tables = dump::RecordTables(view, pick);
    const std::string title = QFileInfo(ShownPath(state.Game.Path())).fileName().toStdString();

    auto* data = new QMimeData();
    data->setText(QString::fromStdString(text));
    data->setData(QStringLiteral("text/tab-separated-values"), QByteArray::fromStdString(dump::TabSeparated(tables)));
    data->setHtml(QString::fromStdString(dump::HtmlTables(tables, title)));
    return data;
}

}  // namespace oskelin
