// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <string>

#include "format/saved_game.h"
#include "ui/path_text.h"

namespace oskelin {

// The context of the texts below in the translation files.
struct StatusTexts {
    Q_DECLARE_TR_FUNCTIONS(StatusTexts)
};

// The status-bar texts the main window and every editor show for the open file and for the
// player being edited, and the messages they share about the file. Names are the file's
// single-byte text; the stem is a file name.
inline QString CurrentFileText(const SavedGame& game) {
    const QString text = StatusTexts::tr("Current File: ") + ShownPath(game.FileStem());
    return game.IsReadOnly() ? text + StatusTexts::tr(" (read-only)") : text;
}

inline QString CurrentPlayerText(const std::string& kingdomName) {
    return StatusTexts::tr("Current Player: ") +
           QString::fromLatin1(kingdomName.data(), static_cast<qsizetype>(kingdomName.size()));
}

// What an editor says when the record it would write does not lie wholly inside the file.
inline QString RecordPastEndText() {
    return StatusTexts::tr("The record lies beyond the end of the file. Nothing was written.");
}

// What an editor says on Update when the save opened read-only.
inline QString ReadOnlyText(const SavedGame& game) {
    return StatusTexts::tr("Cannot write %1: the file is read-only. Nothing was written.").arg(ShownPath(game.Path()));
}

// What an editor says on Update (`onUpdate`), and the main window on a double click, when no file
// stands at the save's path any more.
inline QString SaveGoneText(const SavedGame& game, bool onUpdate) {
    return StatusTexts::tr("%1 is no longer there: another program has removed or renamed it since it was opened. %2")
        .arg(ShownPath(game.Path()), onUpdate ? StatusTexts::tr("Nothing was written.")
                                              : StatusTexts::tr("Open it again from where it is now."));
}

// What an editor asks on Update when the save changed on disk since it read it, and the answers.
inline QString ChangedOnDiskText(const SavedGame& game) {
    return StatusTexts::tr(
               "%1 has changed on disk since this editor read it: the game or another program has "
               "written to it or replaced it.\n\nWrite Anyway writes the values shown here over it; Cancel writes "
               "nothing.")
        .arg(ShownPath(game.Path()));
}
inline QString WriteAnywayText() { return StatusTexts::tr("Write Anyway"); }
inline QString CancelText() { return StatusTexts::tr("Cancel"); }

// What Undo or Redo (`step`) asks when a byte it would write no longer holds what the program
// itself left there; the answers are those of the editors' question.
inline QString StepOverChangeText(const SavedGame& game, const QString& step) {
    return StatusTexts::tr(
               "%1 has changed on disk where %2 would write, since this program wrote there: the game or another "
               "program has written to it.\n\nWrite Anyway writes over it; Cancel writes nothing.")
        .arg(ShownPath(game.Path()), step);
}

// What the main window's status bar says for a few seconds after a write: which Update was
// written, taken back, written again or made by Fix, and how many values it changed.
enum class WrittenBy { Update, Undo, Redo, Fix, Recipe };
inline QString WrittenText(WrittenBy by, const QString& what, int values) {
    // For one value and for any other number, by WrittenBy.
    static constexpr const char* kTexts[][2] = {
        //: The status bar after an Update; %1 names the record ("Lord Kilburn - Knight"), %2 the number of values
        {QT_TRANSLATE_NOOP("StatusTexts", "Updated %1: 1 value"),
         QT_TRANSLATE_NOOP("StatusTexts", "Updated %1: %2 values")},
        {QT_TRANSLATE_NOOP("StatusTexts", "Undid %1: 1 value"),
         QT_TRANSLATE_NOOP("StatusTexts", "Undid %1: %2 values")},
        {QT_TRANSLATE_NOOP("StatusTexts", "Redid %1: 1 value"),
         QT_TRANSLATE_NOOP("StatusTexts", "Redid %1: %2 values")},
        {QT_TRANSLATE_NOOP("StatusTexts", "Fixed %1: 1 value"),
         QT_TRANSLATE_NOOP("StatusTexts", "Fixed %1: %2 values")},
        //: The status bar after a recipe's Apply; %1 names what it wrote ("Change many: 3 records")
        {QT_TRANSLATE_NOOP("StatusTexts", "Applied %1: 1 value"),
         QT_TRANSLATE_NOOP("StatusTexts", "Applied %1: %2 values")},
    };
    const char* text = kTexts[static_cast<std::size_t>(by)][values == 1 ? 0 : 1];
    return StatusTexts::tr(text).arg(what, QString::number(values));
}
// How long the status bar shows it, in milliseconds, before its panels show again.
inline constexpr int kWrittenTextMilliseconds = 4000;

// What the main window says when a line was opened on an outline older than the file.
inline QString OutlineReadAgainText(const SavedGame& game) {
    return StatusTexts::tr(
               "%1 has changed on disk since the list of players was made. It has been read again and "
               "the list rebuilt: choose the line once more.")
        .arg(ShownPath(game.Path()));
}

// What an editor says when a write of its Update failed: the failure (which names the file and
// the system's reason), then whether any of the Update reached the file. A partial Update leaves
// the record part old and part new, which the user must know before the game loads it.
inline QString FailedUpdateText(const QString& failure, bool partlyWritten) {
    return failure + (partlyWritten ? StatusTexts::tr("\n\nThe Update was only partly written: some of its values "
                                                      "are in the file and the others are not.")
                                    : StatusTexts::tr("\n\nNothing was written."));
}

}  // namespace oskelin
