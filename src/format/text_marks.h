// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text the windows show in the player's language, where it stands in a table of plain
// C++: the text stays as it is here (English, what the dump and the command-line tools print),
// and Qt's lupdate finds it by this macro's name for the translation files. The windows look the
// text up under the same context when they show it. Qt's own definition is the same, token for
// token, so that either may come first.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// The words the plain C++ code puts into the texts it makes (a file error, the history of
// Updates, the comparison of saves, how a value shows), in the language of the windows. This
// code knows no language: the program sets a translator once at start, and until then, as in the
// command-line companions, every text is the English one it was asked for. The game's own names
// (creatures, spells, ...) are never translated.
namespace oskelin {

// Returns the text in the windows' language, `text` itself where there is no translation. UTF-8.
using TextTranslator = std::function<std::string(std::string_view context, std::string_view text)>;

// Sets the translator for the whole program; an empty one goes back to English.
void SetTextTranslator(TextTranslator translator);

// `text` under `context` as the windows show it. Called with literals, lupdate reads the text into
// the translation files (as it reads QCoreApplication::translate).
std::string RecordText(std::string_view context, std::string_view text);

// `text` with its lowest marker "%1" to "%9" replaced by `value` wherever it stands, as
// QString::arg does, so that a translation may move the value within its sentence.
std::string WithArg(std::string text, std::string_view value);

// `text` with "%1" replaced by the first value, "%2" by the second and so on, in one pass: a
// value that holds a marker itself (a path with "%2" in it) stays as it is.
std::string WithArgs(std::string_view text, std::initializer_list<std::string_view> values);

}  // namespace oskelin
