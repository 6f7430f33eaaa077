// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The language of the windows. The program speaks English and the languages whose translations
// are compiled into its resources (:/i18n/oskelin_<code>.qm, with Qt's own qtbase_<code>.qm for
// the file dialog and the standard buttons). It follows the system's languages at start and keeps
// nothing: there is no setting and no argument.
namespace oskelin {

// The codes of the languages compiled in beside English ("de", "fr", ...), sorted.
QStringList SpokenLanguages();

// The first of the user's languages, most wanted first (as QLocale::uiLanguages() gives them:
// "de-DE", "fr", "en-US"), that the program speaks: its code from `spoken`, or an empty text for
// English, which is also the answer when none of them is spoken. An English one before any other
// keeps the program English.
QString ChooseLanguage(const QStringList& uiLanguages, const QStringList& spoken);

// Shows every text made from now on in the language `code` of SpokenLanguages(), or in English
// for an empty code; replaces any language used before. False, with English in use, when the
// translation cannot be loaded.
bool UseLanguage(const QString& code);

// The code of the language in use; empty for English.
QString LanguageInUse();

// A label's caption as the name of the row it stands in: without its colon, and without the space
// some languages set before a colon. "Gold:" is "Gold", "Or :" is "Or".
QString WithoutColon(const QString& caption);

}  // namespace oskelin
