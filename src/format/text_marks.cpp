// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/text_marks.h"

#include <utility>

namespace oskelin {

namespace {

// Holds the one translator of the program as a function-local static, so it is constructed on the
// first call, whichever source file asks first. It starts empty.
TextTranslator& Translator() {
    static TextTranslator translator;
    return translator;
}

}  // namespace

void SetTextTranslator(TextTranslator translator) { Translator() = std::move(translator); }

std::string RecordText(std::string_view context, std::string_view text) {
    const TextTranslator& translator = Translator();
    // An empty std::function tests false, so without a translator the text comes back as a copy.
    return translator ? translator(context, text) : std::string(text);
}

std::string WithArg(std::string text, std::string_view value) {
    // The lowest marker %1 to %9, as QString::arg picks it, replaced wherever it stands.
    char lowest = '9' + 1;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        // The bound shrinks with each find: in "%3 of %1" it falls from one above '9' to '3', then
        // to '1'.
        if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] < lowest) {
            lowest = text[i + 1];
        }
    }
    if (lowest > '9') {
        return text;
    }
    const char marker[] = {'%', lowest, '\0'};
    std::string out;
    out.reserve(text.size() + value.size());
    std::size_t from = 0;
    for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, from)) {
        // The search goes on behind the marker in the source text, so a marker inside the value is
        // not replaced in this call.
        out.append(text, from, at - from).append(value);
        from = at + 2;
    }
    return out.append(text, from, std::string::npos);
}

std::string WithArgs(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // With two values "%3" has none and is copied as it stands, as is a '%' at the end.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' &&
            static_cast<std::size_t>(text[i + 1] - '1') < values.size()) {
            out.append(values.begin()[text[i + 1] - '1']);
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

}  // namespace oskelin
