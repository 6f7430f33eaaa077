// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "format/text_marks.h"

// The words the records code puts into the texts it makes (the history of Updates, the
// comparison of saves, how a value shows), in the language of the windows. The code here knows no
// language: the program sets a translator once at start, and until then, as in the command-line
// companions, every text is the English one it was asked for. The game's own names (creatures,
// spells, ...) are never translated.
namespace oskelin {

// Returns the text in the windows' language, `text` itself where there is no translation. UTF-8.
using TextTranslator = std::function<std::string(std::string_view context, std::string_view text)>;

// Sets the translator for the whole program; an empty one goes back to English.
void SetTextTranslator(TextTranslator translator);

// `text` under `context` as the windows show it. Called with literals, lupdate reads the text into
// the translation files (as it reads QCoreApplication::translate).
std::string RecordText(std::string_view context, std::string_view text);

// A field's name from its record's table (marked there under "RecordField").
std::string FieldText(std::string_view name);

// `text` with its lowest "%N" marker replaced by `value`, as QString::arg does, so that a
// translation may move the value within its sentence.
std::string WithArg(std::string text, std::string_view value);

}  // namespace oskelin
