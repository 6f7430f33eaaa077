// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/file_dialog.h"

#include <QFileDialog>
#include <stdexcept>

namespace oskelin {

namespace {

FileDialogSeam* activeSeam = nullptr;

}  // namespace

FileDialogSeam::FileDialogSeam() {
    if (activeSeam != nullptr) {
        throw std::logic_error("a file dialog seam is already in place");
    }
    activeSeam = this;
}

FileDialogSeam::~FileDialogSeam() { activeSeam = nullptr; }

void FileDialogSeam::SetNextFileName(const QString& path) { names_.append(path); }

std::optional<QString> FileDialogSeam::Answer(OpenDialogRequest request) {
    shown_.push_back(std::move(request));
    const QString path = names_.isEmpty() ? QString() : names_.takeFirst();
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return path;
}

std::optional<QString> ChooseFileToOpen(QWidget* parent, const OpenDialogRequest& request) {
    if (activeSeam != nullptr) {
        return activeSeam->Answer(request);
    }
    // A new dialog each time: a dialog kept from the last open would still have the last file
    // selected in its list, and that selection can win over the name the user types.
    QFileDialog dialog(parent);
    dialog.setObjectName(request.ObjectName);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // The user may type a name; one that names no file is reported when it fails to open.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(request.Filters);
    if (!request.Filters.isEmpty()) {
        dialog.selectNameFilter(request.Filters.constFirst());
    }
    dialog.setWindowTitle(request.Title);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

}  // namespace oskelin
