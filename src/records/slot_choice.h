// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "vocabulary/name_table.h"

namespace oskelin {

// ASCII letters folded to small ones: how a typed name is compared with the tables' names, in a
// list box and in a recipe, without regard to case. The tables' names are ASCII.
std::string Folded(std::string_view text);

// Whether a list box's text marks an empty slot: only the exact spelling "None", in English or in
// the windows' language (a translation takes nothing from the player who types the English word).
bool IsNoneText(std::string_view text);

// What the text of a list box (a troop's creature, a skill, an artifact) stands for on Update.
struct SlotChoice {
    enum class Kind {
        Empty,    // "None"
        AsRead,   // the text the box showed when it was read: the stored code stays
        Entry,    // an entry of the list, Code
        NoEntry,  // any other text: the editor refuses it rather than write something else
    };
    Kind What = Kind::Empty;
    int Code = 0;
};

// The box's text against its list: "None" empties the slot; the entry picked from the list
// (`chosen`, a list position, or -1) while the text still names it; the text shown at the read;
// else an entry whose name the text is, without regard to case. Anything else names no entry.
SlotChoice ChoiceOf(std::string_view text, int chosen, std::string_view shown, const NameTable& names);

}  // namespace oskelin
