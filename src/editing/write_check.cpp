// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/write_check.h"

#include <exception>
#include <utility>

#include "editing/status_texts.h"
#include "ui/path_text.h"

namespace oskelin {

GuardedWrite GuardedWrite::Update(std::string name, SeenOnDisk& seen, std::function<void()> write) {
    GuardedWrite update;
    update.seen_ = &seen;
    update.name_ = std::move(name);
    update.write_ = std::move(write);
    return update;
}

GuardedWrite GuardedWrite::Runs(std::string name, SeenOnDisk& seen, SavedGame& game, std::vector<ByteSnapshot> runs) {
    return Update(std::move(name), seen, [&game, runs = std::move(runs)] {
        for (const ByteSnapshot& run : runs) {
            for (std::size_t i = 0; i < run.Bytes.size(); ++i) {
                game.WriteByte(run.Offset + static_cast<FileOffset>(i), run.Bytes[i]);
            }
        }
    });
}

GuardedWrite GuardedWrite::Step(JournalStep step, QString stepName) {
    GuardedWrite taken;
    taken.step_ = step;
    taken.stepName_ = std::move(stepName);
    return taken;
}

WriteAnswer GuardedWrite::Check(SavedGame& game) const {
    switch (game.CheckPath()) {
        case PathState::Same:
            break;
        case PathState::Removed:
            return {WriteAnswer::Kind::Refuse, SaveGoneText(game, true)};
        case PathState::Replaced:
            // The save at the path is the one the user means: what the program left or read there
            // is compared with it next, as for a save the game rewrote in place.
            game.Reopen();
            break;
    }
    if (pathFollowed_) {
        pathFollowed_();
    }
    if (game.IsReadOnly()) {
        return {WriteAnswer::Kind::Refuse, ReadOnlyText(game)};
    }
    if (step_) {
        if (!game.HoldsOwnBytesFor(*step_)) {
            return {WriteAnswer::Kind::Ask, StepOverChangeText(game, stepName_)};
        }
    } else if (seen_->ChangedOnDisk(game)) {
        return {WriteAnswer::Kind::Ask, ChangedOnDiskText(game)};
    }
    return {WriteAnswer::Kind::Proceed, {}};
}

WriteReport GuardedWrite::Run(SavedGame& game) const {
    const std::uint64_t bytesBefore = game.BytesWritten();
    std::optional<FileStamp> before;
    WriteReport report;
    QString failure;
    try {
        before = game.Stamp();
        if (step_) {
            game.TakeStep(*step_);
        } else {
            // Every write of the Update is kept in the save's journal, for Undo, Redo and the history.
            const RecordedUpdate recorded(game, name_, seen_->Ranges());
            write_();
        }
    } catch (const std::exception& error) {
        report.Failed = true;
        failure = ShownError(error);
    }
    if (before) {
        // What the program wrote is its own, whether the writes ended or failed part-way. A file
        // whose stamp or bytes cannot be read back keeps what was known before, so that the next
        // write asks.
        try {
            const FileStamp after = game.Stamp();
            if (ownWrites_) {
                ownWrites_(*before, after);
            }
            if (seen_ != nullptr) {
                seen_->RememberAgain(game);
            }
        } catch (const FileError&) {
        }
    }
    report.PartlyWritten = report.Failed && game.BytesWritten() != bytesBefore;
    if (report.Failed) {
        report.Message = FailedUpdateText(failure, report.PartlyWritten);
    }
    return report;
}

}  // namespace oskelin
