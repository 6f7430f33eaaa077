// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/record_field.h"

#include <cctype>
#include <limits>
#include <stdexcept>

#include "format/saved_game.h"

namespace oskelin {

// Moves single numbers between a save and the fields of a record, picking the access and the range
// check by the field's width, and makes a dump label from a field's key. Writing passes through
// RequireFieldHolds, which throws before a byte is changed. Reading widens the stored number to 64
// bits and does not compare it with the editor's limits. Widths other than 1, 2 and 4 have no
// number and are refused.
std::string KeyLabel(const RecordField& field) {
    std::string label(field.Key);
    for (char& c : label) {
        if (c == '_') {
            c = ' ';
        }
    }
    if (!label.empty()) {
        // toupper is undefined for negative values other than EOF, so a char that may be signed
        // goes through unsigned char first.
        label[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(label[0])));
    }
    return label;
}

bool FieldHolds(const RecordField& field, std::int64_t value) {
    switch (field.Width) {
        case 1:
            return value >= 0 && value <= std::numeric_limits<std::uint8_t>::max();
        case 2:
            // A signed number, or a bit pattern or code of 16 bits.
            return field.What == Holds::Signed ? value >= std::numeric_limits<std::int16_t>::min() &&
                                                     value <= std::numeric_limits<std::int16_t>::max()
                                               : value >= 0 && value <= std::numeric_limits<std::uint16_t>::max();
        case 4:
            return value >= std::numeric_limits<std::int32_t>::min() &&
                   value <= std::numeric_limits<std::int32_t>::max();
        default:
            return false;
    }
}

std::int64_t ReadFieldValue(const SavedGame& game, FileOffset record, const RecordField& field, int index) {
    const FileOffset at = record + field.At(index);
    switch (field.Width) {
        case 1:
            return game.ReadByte(at);
        case 2:
            return game.ReadWord(at);
        case 4:
            return game.ReadDword(at);
        default:
            throw std::logic_error("a text field has no number");
    }
}

void RequireFieldHolds(const RecordField& field, std::int64_t value) {
    if (!FieldHolds(field, value)) {
        throw std::out_of_range(std::string(field.Name) + ": " + std::to_string(value) + " does not fit its field");
    }
}

void WriteFieldValue(SavedGame& game, FileOffset record, const RecordField& field, std::int64_t value, int index) {
    RequireFieldHolds(field, value);
    const FileOffset at = record + field.At(index);
    switch (field.Width) {
        case 1:
            game.WriteByte(at, static_cast<std::uint8_t>(value));
            return;
        case 2:
            // Signed and unsigned values end as the same 16 bits: -1 in a signed field and 65535
            // in a code field are both stored as 0xFFFF.
            game.WriteWord(at, static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFF)));
            return;
        // Only width 4 gets here, because FieldHolds returns false for other widths and the check
        // above has thrown.
        default:
            game.WriteDword(at, static_cast<std::int32_t>(value));
            return;
    }
}

}  // namespace oskelin
