// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/no_settings.h"

#include <QSettings>

namespace oskelin {

void KeepNoSettings() {
    // Qt's widget-based file dialog reads "QtProject.conf" when it is made and writes it when it
    // is destroyed (last folder, history, sidebar, column layout), through QSettings in the user
    // scope; the system scope is read as a fallback. Pointing every settings path at a folder
    // below /dev/null leaves the dialog nothing to read and nowhere to write: QSettings creates
    // a missing folder before it writes, but no folder can be made below a device file, so the
    // write fails quietly and nothing lands in the user's home or configuration folder.
    // The program keeps no settings of its own, so nothing else is affected. (On Windows the
    // native settings format is the registry, which these paths do not reach.)
    const QString nowhere = QStringLiteral("/dev/null/oskelin-keeps-no-settings");
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
            QSettings::setPath(format, scope, nowhere);
        }
    }
}

}  // namespace oskelin
