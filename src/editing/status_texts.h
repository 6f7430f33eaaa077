#pragma once

#include <QFile>
#include <QString>
#include <string>

#include "format/saved_game.h"

namespace oskelin {

// The status-bar texts the main window and every editor show for the open file and for the
// player being edited. Names are the file's single-byte text; the stem is a file name.
inline QString CurrentFileText(const SavedGame& game) {
    return QStringLiteral("Current File: ") + QFile::decodeName(game.FileStem().c_str());
}

inline QString CurrentPlayerText(const std::string& kingdomName) {
    return QStringLiteral("Current Player: ") +
           QString::fromLatin1(kingdomName.data(), static_cast<qsizetype>(kingdomName.size()));
}

// What an editor says when the record it would write does not lie wholly inside the file.
inline QString RecordPastEndText() {
    return QStringLiteral("The record lies beyond the end of the file. Nothing was written.");
}

// What an editor says when a write of its Update failed: the failure (which names the file and
// the system's reason), then whether any of the Update reached the file. A partial Update leaves
// the record part old and part new, which the user must know before the game loads it.
inline QString FailedUpdateText(const QString& failure, bool partlyWritten) {
    return failure + (partlyWritten ? QStringLiteral("\n\nThe Update was only partly written: some of its values "
                                                     "are in the file and the others are not.")
                                    : QStringLiteral("\n\nNothing was written."));
}

}  // namespace oskelin
