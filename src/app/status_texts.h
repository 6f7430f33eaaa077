#pragma once

#include <QFile>
#include <QString>

#include "app/program_state.h"

namespace oskelin {

// The status-bar texts the main window and every editor show for the open file and for the
// player of the edit hand-over. Names are the file's single-byte text; the stem is a file name.
inline QString CurrentFileText(const SavedGame& game) {
    return QStringLiteral("Current File: ") + QFile::decodeName(game.FileStem().c_str());
}

inline QString CurrentPlayerText(const ProgramState& state) {
    const int player = state.Edit.PlayerNumber;
    const std::string name =
        player >= 1 && player <= kMaxPlayers ? state.Kingdoms.Player(player).KingdomName : std::string();
    return QStringLiteral("Current Player: ") + QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace oskelin
