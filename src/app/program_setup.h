// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace oskelin {

// What the program sets once for all its windows, after the application object is made and
// before the first window is built: that it keeps no settings, its style, its window icon and
// the name of its desktop entry. Nothing here searches an icon theme or loads an image plugin.
void SetUpProgram();

// Shows the windows in the first of the system's languages (QLocale::uiLanguages(): LANGUAGE,
// LC_ALL, LC_MESSAGES and LANG on Linux, the user's display languages on Windows) that the program
// speaks, and in English when it speaks none of them.
void UseSystemLanguage();

// Shows the windows in the language `code` ("de"), or in English for an empty code: the texts of
// the windows and Qt's dialogs, and those the records code makes (the history of Updates, the
// comparison of saves). False, with English in use, when the program does not speak it.
bool UseProgramLanguage(const QString& code);

}  // namespace oskelin
