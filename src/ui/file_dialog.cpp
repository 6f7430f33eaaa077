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

std::optional<QString> FileDialogSeam::Answer(OpenDialogSpec spec) {
    shown_.push_back(std::move(spec));
    const QString path = names_.isEmpty() ? QString() : names_.takeFirst();
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return path;
}

std::optional<QString> ChooseFileToOpen(QWidget* parent, const OpenDialogSpec& spec) {
    if (activeSeam != nullptr) {
        return activeSeam->Answer(spec);
    }
    // A new dialog each time: a dialog kept from the last open would still have the last file
    // selected in its list, and that selection can win over the name the user types.
    QFileDialog dialog(parent);
    dialog.setObjectName(spec.ObjectName);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // The user may type a name; one that names no file is reported when it fails to open.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(spec.Filters);
    if (!spec.Filters.isEmpty()) {
        dialog.selectNameFilter(spec.Filters.constFirst());
    }
    dialog.setWindowTitle(spec.Title);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

}  // namespace oskelin
