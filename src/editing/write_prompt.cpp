// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/write_prompt.h"

#include <exception>

#include "editing/status_texts.h"
#include "ui/message_box.h"
#include "ui/path_text.h"

namespace oskelin {

WriteOutcome WriteWithPrompt(QWidget* parent, SavedGame& game, const GuardedWrite& write) {
    WriteAnswer answer;
    try {
        answer = write.Check(game);
    } catch (const std::exception& error) {
        // Checking the path, reopening and reading the file to compare can fail too: each is
        // reported as a write that wrote nothing.
        ShowMessage(parent, FailedUpdateText(ShownError(error), false));
        return WriteOutcome::Failed;
    }
    switch (answer.Answer) {
        case WriteAnswer::Kind::Proceed:
            break;
        case WriteAnswer::Kind::Refuse:
            ShowMessage(parent, answer.Text);
            return WriteOutcome::Refused;
        case WriteAnswer::Kind::Ask:
            if (AskQuestion(parent, answer.Text, {WriteAnywayText(), CancelText()}, 1) != WriteAnywayText()) {
                return WriteOutcome::Refused;
            }
            break;
    }
    const WriteReport report = write.Run(game);
    if (!report.Failed) {
        return WriteOutcome::Written;
    }
    ShowMessage(parent, report.Message);
    return report.PartlyWritten ? WriteOutcome::FailedPartway : WriteOutcome::Failed;
}

}  // namespace oskelin
