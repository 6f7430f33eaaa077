// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "format/file_access.h"
#include "format/text_marks.h"

namespace oskelin {

class SavedGame;

// What the bytes of a field hold.
enum class Holds : std::uint8_t {
    Unsigned,  // a number: a byte 0 to 255
    Signed,    // a number: a signed word or dword
    Code,      // a code into one of the game's tables (below)
    Flags,     // a bit pattern, or one flag byte per code
    Text,      // single-byte text, ended by a 0 byte
};

// The table that names a field's codes: the values of a code field, or the codes a field is kept
// once per (a spell's flag, a skill's level and slot). What a window, the history of Updates, the
// comparison and the dump show for such a code comes from the table its row names.
enum class CodeTable : std::uint8_t {
    None,
    Creatures,
    Artifacts,
    Skills,
    CombatSpells,
    NonCombatSpells,
    CastleTypes,
    Heroes
};

// The lowest and highest value the editor lets through, both included.
struct FieldLimits {
    std::int64_t Low = 0;
    std::int64_t High = 0;
};

// One field of a record: everything the program knows of it, in one row of its record's table.
// Reading, writing, the history of Updates and the dump take the field from here. A field kept
// once per slot or per code holds Count values of Width bytes each, side by side.
struct RecordField {
    std::string_view Name = {};  // as the windows and the history of Updates show it, marked for translation
    std::string_view Key = {};   // the dump's name: its JSON key, and in text with a capital, "_" as " "
    FileOffset Offset = 0;       // relative to the record start
    FileOffset Width = 1;        // one value's bytes: 1, 2 or 4; a text's whole place
    int Count = 1;               // values side by side
    Holds What = Holds::Unsigned;
    CodeTable Codes = CodeTable::None;
    std::optional<FieldLimits> Limits = {};  // the editor's, where it has any
    // The name the editor's messages give the field, where their words differ from Name.
    std::string_view MessageName = {};
    // The label of the field's box in its editor, where it has one, marked for translation under the
    // editor's context; a literal, so that its text ends with a 0 byte as Qt's tr() wants it.
    std::string_view Caption = {};

    constexpr FileOffset Length() const { return Width * Count; }
    // Where the value of slot or code `index` (0 first) lies, relative to the record start.
    constexpr FileOffset At(int index) const { return Offset + Width * index; }
    constexpr bool Covers(FileOffset relative) const { return relative >= Offset && relative < Offset + Length(); }
    constexpr std::string_view NameInMessages() const { return MessageName.empty() ? Name : MessageName; }
};

// The row of a record's table that starts at the offset, found when the program is compiled: a
// missing row does not compile.
consteval const RecordField& FieldAt(std::span<const RecordField> fields, FileOffset offset) {
    for (const RecordField& field : fields) {
        if (field.Offset == offset) {
            return field;
        }
    }
    throw "no field of the record starts at that offset";
}

// Whether a table lists its fields in file order, none overlapping the next: checked for every
// table when it is compiled, so that each byte of a record has at most one field.
consteval bool InFileOrder(std::span<const RecordField> fields) {
    for (std::size_t i = 1; i < fields.size(); ++i) {
        if (fields[i - 1].Offset + fields[i - 1].Length() > fields[i].Offset) {
            return false;
        }
    }
    return true;
}

// The row that covers a byte of the record, or none.
constexpr const RecordField* FieldCovering(std::span<const RecordField> fields, FileOffset relative) {
    for (const RecordField& field : fields) {
        if (field.Covers(relative)) {
            return &field;
        }
    }
    return nullptr;
}

// The dump's text label of a field: its key with a capital and spaces, "spell_points" as
// "Spell points".
std::string KeyLabel(const RecordField& field);

// Value `index` of a number, code or flag field, as its width reads: a byte unsigned, a word
// and a dword signed.
std::int64_t ReadFieldValue(const SavedGame& game, FileOffset record, const RecordField& field, int index = 0);

// Throws std::out_of_range unless the width of the field holds the value.
void RequireFieldHolds(const RecordField& field, std::int64_t value);

// Writes value `index`. A value the field's width cannot hold throws std::out_of_range and writes
// nothing: the editors check their limits first, so this is the last guard, not a rule.
void WriteFieldValue(SavedGame& game, FileOffset record, const RecordField& field, std::int64_t value, int index = 0);

// Whether the width of the field holds the value.
bool FieldHolds(const RecordField& field, std::int64_t value);

// A member of a record's values with the field that keeps it, so that the record is read and
// written by one list.
template <typename Values>
struct MemberField {
    std::int32_t Values::*Member;
    const RecordField* Field;
};

template <typename Values>
Values ReadMembers(const SavedGame& game, FileOffset record, std::span<const MemberField<Values>> members) {
    Values values{};
    for (const MemberField<Values>& member : members) {
        values.*member.Member = static_cast<std::int32_t>(ReadFieldValue(game, record, *member.Field));
    }
    return values;
}

// Every value is tested before the first write, so that one that does not fit writes nothing.
template <typename Values>
void WriteMembers(SavedGame& game, FileOffset record, std::span<const MemberField<Values>> members,
                  const Values& values) {
    for (const MemberField<Values>& member : members) {
        RequireFieldHolds(*member.Field, values.*member.Member);
    }
    for (const MemberField<Values>& member : members) {
        WriteFieldValue(game, record, *member.Field, values.*member.Member);
    }
}

}  // namespace oskelin
