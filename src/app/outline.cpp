// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/outline.h"

#include <QCoreApplication>
#include <QTreeWidget>

#include "app/program_state.h"
#include "records/record_identity.h"

namespace oskelin {

namespace {

// Turns a scanned save into the lines of the outline and fills the tree widget with them.
// OutlineLinesFor walks the scan into a flat list of lines with levels, and BuildOutline nests the
// tree items by those levels, storing each line's index in its item under kLineIndexRole. Tags and
// names are filled in the same pass, so the index that OutlineLineIndex reads back finds both, and
// RecordOfTag turns the tag into a record. An index holds only until the outline is cleared or
// built again.
constexpr int kLineIndexRole = Qt::UserRole;

// The headings are marked with QT_TRANSLATE_NOOP where they are used, under the same "Outline"
// context that is looked up here; the two must agree or the translation is not found.
std::string Translated(const char* text) { return QCoreApplication::translate("Outline", text).toStdString(); }

}  // namespace

std::optional<RecordIdentity> RecordOfTag(const OutlineTag& tag) {
    switch (tag.Tag) {
        case OutlineTag::Kind::Hero:
            return RecordIdentity{RecordIdentity::Kind::Hero, tag.ItemId, tag.OwnerPlayer};
        case OutlineTag::Kind::Castle:
            return RecordIdentity{RecordIdentity::Kind::Castle, tag.ItemId, tag.OwnerPlayer};
        case OutlineTag::Kind::Resources:
            // A resources tag keeps the player number in ItemId and leaves OwnerPlayer at 0, so
            // ItemId gives both the id and the player.
            return RecordIdentity{RecordIdentity::Kind::Resources, tag.ItemId, tag.ItemId};
        case OutlineTag::Kind::None:
            break;
    }
    return std::nullopt;
}

std::vector<OutlineLine> OutlineLinesFor(const ProgramState& state) {
    std::vector<OutlineLine> lines;
    WalkOutline(state.Scan, [&](const OutlineStep& step) {
        const RecordIdentity& record = step.Record;
        switch (step.What) {
            case OutlineStep::Kind::Player:
                lines.push_back({PlayerLineName(step.Player, state.Scan), 1, {}});
                break;
            case OutlineStep::Kind::Heroes:
                lines.push_back({Translated(QT_TRANSLATE_NOOP("Outline", "Heroes")), 2, {}});
                break;
            case OutlineStep::Kind::Hero: {
                OutlineLine line{OutlineName(record, state.Game, state.Scan, state.Tables), 3, {}};
                // A damaged id with no hero record is listed but opens nothing.
                if (state.Scan.Heroes.OffsetOf(record.Id)) {
                    line.Tag = {OutlineTag::Kind::Hero, record.Id, record.Player};
                }
                lines.push_back(std::move(line));
                break;
            }
            case OutlineStep::Kind::Castles:
                lines.push_back({Translated(QT_TRANSLATE_NOOP("Outline", "Castles")), 2, {}});
                break;
            case OutlineStep::Kind::Castle:
                lines.push_back({OutlineName(record, state.Game, state.Scan, state.Tables),
                                 3,
                                 {OutlineTag::Kind::Castle, record.Id, record.Player}});
                break;
            case OutlineStep::Kind::Resources:
                lines.push_back({OutlineName(record, state.Game, state.Scan, state.Tables),
                                 2,
                                 {OutlineTag::Kind::Resources, record.Id, 0}});
                break;
        }
    });
    return lines;
}

void ClearOutline(QTreeWidget& outline, OutlineTags& tags, OutlineNames& names) {
    // A taken item belongs to the caller, hence the delete, which also deletes the lines below it.
    while (outline.topLevelItemCount() > 0) {
        delete outline.takeTopLevelItem(0);
    }
    tags.clear();
    names.clear();
}

void BuildOutline(const ProgramState& state, QTreeWidget& outline, OutlineTags& tags, OutlineNames& names) {
    // The lines are made before the old ones go, so an exception thrown while making them leaves
    // the outline, tags and names as they were.
    const std::vector<OutlineLine> lines = OutlineLinesFor(state);

    ClearOutline(outline, tags, names);
    // The last item added at each level. A hero line (level 3, depth 2) goes under parents[1], the
    // heading added last, so a line must come after the one it belongs under.
    QTreeWidgetItem* parents[3] = {nullptr, nullptr, nullptr};
    for (const OutlineLine& line : lines) {
        const int depth = line.Level - 1;
        auto* item = depth == 0 ? new QTreeWidgetItem(&outline) : new QTreeWidgetItem(parents[depth - 1]);
        item->setText(0, QString::fromStdString(line.Text));
        // The size before the push_back below is this line's index: 0 for the first line.
        item->setData(0, kLineIndexRole, static_cast<int>(tags.size()));
        parents[depth] = item;
        tags.push_back(line.Tag);
        names.push_back(line.Text);
    }
}

int OutlineLineIndex(const QTreeWidgetItem* item) {
    return item == nullptr ? -1 : item->data(0, kLineIndexRole).toInt();
}

}  // namespace oskelin
