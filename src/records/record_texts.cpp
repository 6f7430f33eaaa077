// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/record_texts.h"

#include <utility>

namespace oskelin {

namespace {

TextTranslator& Translator() {
    static TextTranslator translator;
    return translator;
}

}  // namespace

void SetTextTranslator(TextTranslator translator) { Translator() = std::move(translator); }

std::string RecordText(std::string_view context, std::string_view text) {
    const TextTranslator& translator = Translator();
    return translator ? translator(context, text) : std::string(text);
}

std::string FieldText(std::string_view name) { return RecordText("RecordField", name); }

std::string WithArg(std::string text, std::string_view value) {
    // The lowest marker %1 to %9, as QString::arg picks it.
    std::size_t at = std::string::npos;
    char lowest = '9' + 1;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] < lowest) {
            lowest = text[i + 1];
            at = i;
        }
    }
    if (at != std::string::npos) {
        text.replace(at, 2, value);
    }
    return text;
}

}  // namespace oskelin
