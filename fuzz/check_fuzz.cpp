// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the check of a whole save (oskelin-check). Each input makes one save: a
// full-size synthetic save is the ground, and the input lays itself over it at a place it
// chooses, so that a short input reaches every record. The input is
//   byte 0     bit 0: a campaign save; bit 1: the ground's records hold values an Update writes
//              back unchanged (else the builder's random bytes); bit 2: the save ends where the
//              input ends
//   bytes 1-2  where the rest lies (little-endian, modulo the ground's size)
//   the rest   the bytes laid over the ground
// The target checks the save and what must hold for any file:
// - nothing crashes, throws, leaks or hits undefined behaviour (the sanitizers watch for that);
// - a file shorter than a save has no findings, and a whole one is checked;
// - every finding's bytes lie inside the file, at least one byte long, with a message in UTF-8;
// - the text and JSON forms are UTF-8, the JSON one well-formed value;
// - Fix of the first record with a rewritten finding writes inside that record only, and after
//   it the check finds nothing rewritten in that record;
// - checking changes nothing in the file, bytes or modification time.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/check.h"
#include "dump_fuzz_checks.h"
#include "format/castle_record.h"
#include "format/hero_record.h"
#include "format/kingdoms.h"
#include "support/file_access_doubles.h"
#include "support/save_builder.h"

namespace {

using namespace oskelin;
using oskelin::testing::MemoryFileAccess;
using Bytes = std::vector<std::uint8_t>;

[[noreturn]] void Broken(const char* what) {
    std::fprintf(stderr, "check_fuzz: %s\n", what);
    std::abort();
}

void Require(bool holds, const char* what) {
    if (!holds) {
        Broken(what);
    }
}

// Six players of two heroes each and a dozen castles; every hero and castle record is empty but
// for its name, owner and type, and the artifact slots, which are empty too.
Bytes MakeGround(FileKind kind) {
    testing::SaveBuilder builder(kind);
    for (int p = 0; p < kMaxPlayers; ++p) {
        builder.Player("P" + std::to_string(p + 1),
                       {static_cast<std::uint8_t>(9 * p), static_cast<std::uint8_t>(9 * p + 4)});
    }
    for (int c = 0; c < 12; ++c) {
        builder.Castle("T" + std::to_string(c), static_cast<std::uint8_t>(c % 7 == 6 ? kNoOwner : c % 7),
                       static_cast<std::uint8_t>(c % 6));
    }
    testing::WriteSoundRecords(builder, kind);
    return builder.Bytes();
}

const Bytes& Ground(FileKind kind) {
    static const Bytes regular = MakeGround(FileKind::Regular);
    static const Bytes campaign = MakeGround(FileKind::Campaign);
    return kind == FileKind::Regular ? regular : campaign;
}

ByteRange RecordSpan(const CheckedRecord& record) {
    return record.What == CheckedRecord::Kind::Hero ? HeroRecordSpan(record.Offset) : CastleRecordSpan(record.Offset);
}
FileOffset RecordStart(const CheckedRecord& record) { return RecordSpan(record).First; }
FileOffset RecordEnd(const CheckedRecord& record) { return RecordSpan(record).End(); }

}  // namespace

// AddressSanitizer's defaults for this target (ASAN_OPTIONS still overrides them), as for the
// dump's: a quarantine of 16 MB spares each input the page faults of memory no input touched.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Vocabulary tables;
    if (size < 3) {
        return 0;
    }
    const FileKind kind = (data[0] & 1) != 0 ? FileKind::Campaign : FileKind::Regular;
    Bytes save = Ground(kind);
    const std::size_t at = static_cast<std::size_t>(data[1] | data[2] << 8) % save.size();
    const std::size_t length = size - 3;
    if (save.size() < at + length || (data[0] & 2) != 0) {
        save.resize(at + length);
    }
    std::copy(data + 3, data + size, save.begin() + static_cast<std::ptrdiff_t>(at));

    MemoryFileAccess files;
    const std::string path = kind == FileKind::Regular ? "SAVE.GM1" : "SAVE.GMC";
    files.Put(path, save);
    SavedGame game(files);
    game.Open(path);
    const FileStamp stamp = game.Stamp();

    SaveCheck check;
    try {
        check = CheckSave(game, tables);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        Broken("the check threw on a file in memory");
    }
    const auto fileSize = static_cast<FileOffset>(save.size());
    Require(check.Short == (fileSize < SmallestSaveSize(kind)), "a whole save was not checked, or a short one was");
    Require(!check.Short || check.Findings.empty(), "a short file has findings");
    const CheckedRecord* toFix = nullptr;
    for (const CheckFinding& finding : check.Findings) {
        Require(finding.Length >= 1 && finding.Offset >= 0 && finding.Offset + finding.Length <= fileSize,
                "a finding's bytes lie outside the file");
        Require(!finding.Message.empty() && dump_checks::IsUtf8(finding.Message), "a message is empty or not UTF-8");
        Require(!finding.Player || (*finding.Player >= 1 && *finding.Player <= kMaxPlayers), "no such player");
        if (finding.What == CheckFinding::Kind::Rewritten && toFix == nullptr) {
            Require(
                finding.Record.What == CheckedRecord::Kind::Hero || finding.Record.What == CheckedRecord::Kind::Castle,
                "a rewritten finding in a record Fix cannot mend");
            Require(finding.Offset >= RecordStart(finding.Record) &&
                        finding.Offset + finding.Length <= RecordEnd(finding.Record),
                    "a rewritten finding outside its record");
            toFix = &finding.Record;
        }
    }

    static std::string text;
    static std::string json;
    text.clear();
    json.clear();
    WriteCheckText(text, check);
    WriteCheckJson(json, check);
    Require(dump_checks::IsUtf8(text), "the text form is not UTF-8");
    Require(dump_checks::IsUtf8(json), "the JSON form is not UTF-8");
    Require(dump_checks::IsJson(json), "the JSON form is not one well-formed value");
    Require(files.Bytes(path) == save, "checking changed the file's bytes");
    Require(game.Stamp() == stamp, "checking changed the file's size or modification time");

    if (toFix != nullptr) {
        const CheckedRecord record = *toFix;
        const RecordFix fix = FixOf(game, record, tables);
        for (const ByteSnapshot& write : fix.Writes) {
            Require(write.Offset >= RecordStart(record) &&
                        write.Offset + static_cast<FileOffset>(write.Bytes.size()) <= RecordEnd(record),
                    "Fix writes outside its record");
            for (std::size_t i = 0; i < write.Bytes.size(); ++i) {
                game.WriteByte(write.Offset + static_cast<FileOffset>(i), write.Bytes[i]);
            }
        }
        if (!fix.Refusal) {
            Require(!fix.Writes.empty(), "Fix of a rewritten finding writes nothing");
            const SaveCheck again = CheckSave(game, tables);
            for (const CheckFinding& finding : again.Findings) {
                Require(!(finding.What == CheckFinding::Kind::Rewritten && finding.Record == record),
                        "after Fix the record is still rewritten");
            }
        }
    }
    return 0;
}
