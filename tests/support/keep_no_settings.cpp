// SPDX-License-Identifier: GPL-3.0-or-later
// Built into every window test: the tests run the program's windows as the program runs them,
// so they keep no settings either (Qt's file dialog would otherwise write the developer's
// configuration folder on every run).
#include <QCoreApplication>

#include "ui/no_settings.h"

namespace {

void KeepNoSettingsAtStart() { oskelin::KeepNoSettings(); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(KeepNoSettingsAtStart)
