// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "format/saved_game.h"
#include "vocabulary/vocabulary.h"

namespace oskelin {

// What differs between two saves of one kind, byte for byte. Every byte that differs is reported
// exactly once. A byte inside a field of the record tables (a player's name place and kingdom
// entry, the resources, every hero record, every castle record, whatever the outline lists)
// belongs to that field's difference, named by its record and field and with both values as the
// editors show them. Bytes outside every field follow as runs of adjacent offsets with their
// bytes; when the sizes differ, the common part is compared and the size difference comes last.
// UTF-8 text.

// A player, hero or castle a difference belongs to: its number (player 1 to 6, hero id, castle
// id) and its name as the outline shows it.
struct ComparedItem {
    int Number = 0;
    std::string Name;

    bool operator==(const ComparedItem&) const = default;
};

struct SaveDifference {
    enum class Kind {
        Value,       // a field of a record
        OtherBytes,  // a run of adjacent bytes outside every field
        Size,        // the sizes of the files
    };
    Kind What = Kind::Value;
    // The bytes it covers, in the order the field is read: whole values of the field (a troop
    // slot's code byte and its count word, a skill's level and slot bytes), each holding at least
    // one byte that differs; for the size, the bytes only the longer file has. Never empty.
    std::vector<ByteRange> Bytes;
    std::optional<ComparedItem> Player;  // the player the outline shows the record under
    std::optional<ComparedItem> Hero;
    std::optional<ComparedItem> Castle;
    std::string Record;  // "Kingdom", "Resources", a hero's or a castle's name; empty otherwise
    std::string Field;   // "Lumber", "Troop slot 2", "File size"; empty for other bytes
    // Both values as the editors show them ("Archer 10"); where they show the same for bytes that
    // differ, with the stored values beside ("None (code 1, count -5)"). For other bytes, the
    // bytes in hex ("01 02").
    std::string Old;
    std::string New;

    // "Player 1 - Ironfist", or empty without a player.
    std::string PlayerText() const;
    void AppendPlayerText(std::string& out) const;
    // "Player 1 - Ironfist, Lord Kilburn, Troop slot 2: Archer 10 → Archer 12",
    // "Offset 900: 01 02 → 03 04", "File size: 20000 bytes → 20010 bytes".
    std::string Text() const;
    void AppendText(std::string& out) const;
};

struct SaveComparison {
    FileKind Kind = FileKind::Regular;
    FileOffset OldSize = 0;
    FileOffset NewSize = 0;
    // The fields first, by player (in the outline's order: the kingdom, its heroes, its castles,
    // its resources), then the heroes and castles the outline shows under no player; then the
    // other bytes by offset; then the size.
    std::vector<SaveDifference> Differences;

    bool Same() const { return Differences.empty(); }
    // How many fields differ.
    int ValueCount() const;
    // How many bytes outside every field differ, within the common part.
    FileOffset OtherByteCount() const;
    bool SizesDiffer() const { return OldSize != NewSize; }
};

// A regular and a campaign save lay their records out apart: they are not compared.
class SaveKindsDiffer : public std::runtime_error {
public:
    SaveKindsDiffer() : std::runtime_error("a regular save and a campaign save are not compared") {}
};

// Compares two open saves. Only reads them; each is read whole once, and the records that differ
// are read through the same readers the editors use. Throws
// SaveKindsDiffer when the kinds differ, FileError when a read fails.
SaveComparison CompareSaves(const SavedGame& older, const SavedGame& newer, const Vocabulary& tables);

}  // namespace oskelin
