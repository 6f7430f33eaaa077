// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QWidget;

namespace oskelin {

// What the open dialog shows: its name for tests and tools, its caption and its filter list,
// the first filter selected.
struct OpenDialogRequest {
    QString ObjectName;
    QString Title;
    QStringList Filters;
};

// Asks for a saved game to open with the program's own dialog (not the platform's), a new one
// each time; the user may type any name. Gives the chosen path, or nothing when the user
// cancels.
std::optional<QString> ChooseFileToOpen(QWidget* parent, const OpenDialogRequest& request);

// The seam tests use instead of typing into the modal dialog. While one lives, no dialog is
// shown: each request is recorded and answered with the next queued file name, or cancelled
// when none is queued. Only one lives at a time.
class FileDialogSeam {
public:
    FileDialogSeam();
    ~FileDialogSeam();
    FileDialogSeam(const FileDialogSeam&) = delete;
    FileDialogSeam& operator=(const FileDialogSeam&) = delete;

    // The path the next dialog gives; an empty path cancels it.
    void SetNextFileName(const QString& path);
    const std::vector<OpenDialogRequest>& Shown() const { return shown_; }

    // Records a dialog and gives its answer. For the dialog code only.
    std::optional<QString> Answer(OpenDialogRequest request);

private:
    QStringList names_;
    std::vector<OpenDialogRequest> shown_;
};

}  // namespace oskelin
