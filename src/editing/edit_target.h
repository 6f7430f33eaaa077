// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "format/saved_game.h"

namespace oskelin {

// What the main window hands to an editor when the user opens a line of the outline: the
// player, the record to edit and the names the editor's status bar shows. Names are the
// file's single-byte text.
struct EditTarget {
    int PlayerNumber = 0;         // 1 to 6
    std::string PlayerName;       // the player's kingdom name
    std::string ItemName;         // the hero's or the castle's name; empty for the resources
    FileOffset RecordOffset = 0;  // the hero or castle record; unused for the resources
    // What an Update of the target is called in the Edit menu and the history, as the outline
    // shows it: "Lord Kilburn - Knight", "Highcastle - Knight", "Resources of Player 1 - Ironfist".
    std::string UpdateName;
};

}  // namespace oskelin
