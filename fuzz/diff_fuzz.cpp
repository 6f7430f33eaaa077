// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the comparison of two saves (oskelin-diff). Each input makes two saves: a
// full-size synthetic save of each kind is the ground, and the input lays a piece of itself over
// each, at places and to lengths it chooses, so that a short input reaches every record of both.
// The input is
//   byte 0     bit 0: the old save is a campaign save; bit 1: the new one; bit 2: the old save
//              ends where its piece ends; bit 3: the same for the new one
//   bytes 1-2  where the old save's piece lies (little-endian, modulo the ground's size)
//   bytes 3-4  where the new save's piece lies
//   bytes 5-6  where the rest of the input is cut into the two pieces
//   the rest   the two pieces
// The target compares the saves both ways and checks what must hold for any two files:
// - nothing crashes, throws, leaks or hits undefined behaviour (the sanitizers watch for that);
// - saves of two kinds are refused, and only those;
// - every byte that differs lies in exactly one difference, every run a difference covers holds
//   a byte that differs, and a size difference covers exactly the bytes past the shorter file;
// - both ways cover the same runs;
// - the text has a line per difference, the JSON is one well-formed value, both are UTF-8;
// - neither file changes, bytes or modification time.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cli/diff.h"
#include "dump_fuzz_checks.h"
#include "format/kingdoms.h"
#include "support/file_access_doubles.h"
#include "support/save_builder.h"

namespace {

using namespace oskelin;
using oskelin::testing::MemoryFileAccess;
using Bytes = std::vector<std::uint8_t>;

[[noreturn]] void Broken(const char* what) {
    std::fprintf(stderr, "diff_fuzz: %s\n", what);
    std::abort();
}

void Require(bool holds, const char* what) {
    if (!holds) {
        Broken(what);
    }
}

// A save of each kind with six players of two heroes each and a dozen castles; every record holds
// the builder's random bytes.
const Bytes& Ground(FileKind kind) {
    static const auto make = [](FileKind k) {
        testing::SaveBuilder builder(k);
        for (int p = 0; p < kMaxPlayers; ++p) {
            builder.Player("P" + std::to_string(p + 1),
                           {static_cast<std::uint8_t>(9 * p), static_cast<std::uint8_t>(9 * p + 4)});
        }
        for (int c = 0; c < 12; ++c) {
            builder.Castle("T" + std::to_string(c), static_cast<std::uint8_t>(c % 7 == 6 ? kNoOwner : c % 7),
                           static_cast<std::uint8_t>(c % 7));
        }
        return builder.Bytes();
    };
    static const Bytes regular = make(FileKind::Regular);
    static const Bytes campaign = make(FileKind::Campaign);
    return kind == FileKind::Regular ? regular : campaign;
}

Bytes Lay(FileKind kind, std::size_t at, const std::uint8_t* piece, std::size_t length, bool endsThere) {
    Bytes save = Ground(kind);
    at %= save.size();
    if (save.size() < at + length || endsThere) {
        save.resize(at + length);
    }
    std::copy(piece, piece + length, save.begin() + static_cast<std::ptrdiff_t>(at));
    return save;
}

// Every run the differences cover, in the order given.
std::vector<ByteRange> Runs(const SaveComparison& comparison) {
    std::vector<ByteRange> runs;
    for (const SaveDifference& difference : comparison.Differences) {
        Require(!difference.Bytes.empty(), "a difference covers no bytes");
        runs.insert(runs.end(), difference.Bytes.begin(), difference.Bytes.end());
    }
    return runs;
}

void RequireExactCoverage(const SaveComparison& comparison, const Bytes& older, const Bytes& newer) {
    const std::size_t common = std::min(older.size(), newer.size());
    static std::vector<std::uint8_t> covers;
    covers.assign(std::max(older.size(), newer.size()), 0);
    for (const SaveDifference& difference : comparison.Differences) {
        for (const ByteRange& run : difference.Bytes) {
            Require(
                run.First >= 0 && run.Length >= 1 && static_cast<std::size_t>(run.First + run.Length) <= covers.size(),
                "a run lies outside both files");
            bool differs = false;
            for (FileOffset at = run.First; at < run.First + run.Length; ++at) {
                const auto i = static_cast<std::size_t>(at);
                Require(++covers[i] == 1, "a byte lies in two differences");
                differs = differs || i >= common || older[i] != newer[i];
            }
            Require(differs, "a run covers only equal bytes");
        }
        const bool pastCommon = static_cast<std::size_t>(difference.Bytes.front().First) >= common;
        Require(pastCommon == (difference.What == SaveDifference::Kind::Size), "the size covers other bytes");
    }
    // Blocks that are the same in both are passed over whole; past the common part every byte
    // differs.
    constexpr std::size_t kBlock = 64;
    for (std::size_t block = 0; block < covers.size(); block += kBlock) {
        const std::size_t end = std::min(covers.size(), block + kBlock);
        if (end <= common && std::memcmp(older.data() + block, newer.data() + block, end - block) == 0) {
            continue;
        }
        for (std::size_t i = block; i < end; ++i) {
            Require(covers[i] == 1 || (i < common && older[i] == newer[i]),
                    "a byte that differs lies in no difference");
        }
    }
}

}  // namespace

// AddressSanitizer's defaults for this target (ASAN_OPTIONS still overrides them), as for the
// dump's: a quarantine of 16 MB still holds what some two hundred inputs free, and spares each
// input the page faults of memory no input touched before.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Vocabulary tables;
    if (size < 7) {
        return 0;
    }
    const FileKind oldKind = (data[0] & 1) != 0 ? FileKind::Campaign : FileKind::Regular;
    const FileKind newKind = (data[0] & 2) != 0 ? FileKind::Campaign : FileKind::Regular;
    const std::uint8_t* pieces = data + 7;
    const std::size_t length = size - 7;
    const std::size_t cut = static_cast<std::size_t>(data[5] | data[6] << 8) % (length + 1);
    const Bytes older = Lay(oldKind, static_cast<std::size_t>(data[1] | data[2] << 8), pieces, cut, (data[0] & 4) != 0);
    const Bytes newer =
        Lay(newKind, static_cast<std::size_t>(data[3] | data[4] << 8), pieces + cut, length - cut, (data[0] & 8) != 0);

    MemoryFileAccess files;
    const std::string oldPath = oldKind == FileKind::Regular ? "OLD.GM1" : "OLD.GMC";
    const std::string newPath = newKind == FileKind::Regular ? "NEW.GM1" : "NEW.GMC";
    files.Put(oldPath, older);
    files.Put(newPath, newer);
    SavedGame was(files);
    SavedGame is(files);
    was.OpenReadOnly(oldPath);
    is.OpenReadOnly(newPath);
    const FileStamp oldStamp = was.Stamp();
    const FileStamp newStamp = is.Stamp();

    SaveComparison forth;
    SaveComparison back;
    try {
        forth = CompareSaves(was, is, tables);
        back = CompareSaves(is, was, tables);
        Require(oldKind == newKind, "saves of two kinds were compared");
    } catch (const SaveKindsDiffer&) {
        Require(oldKind != newKind, "saves of one kind were refused");
        return 0;
    } catch (const FileError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        Broken("a read failed on a file in memory");
    }
    RequireExactCoverage(forth, older, newer);
    RequireExactCoverage(back, newer, older);
    const auto byStart = [](const ByteRange& a, const ByteRange& b) { return a.First < b.First; };
    std::vector<ByteRange> forthRuns = Runs(forth);
    std::vector<ByteRange> backRuns = Runs(back);
    std::sort(forthRuns.begin(), forthRuns.end(), byStart);
    std::sort(backRuns.begin(), backRuns.end(), byStart);
    Require(
        std::equal(forthRuns.begin(), forthRuns.end(), backRuns.begin(), backRuns.end(),
                   [](const ByteRange& a, const ByteRange& b) { return a.First == b.First && a.Length == b.Length; }),
        "the two ways cover other runs");
    Require(forth.Same() == (older == newer), "saves that differ show no difference");

    static std::string text;
    static std::string json;
    text.clear();
    json.clear();
    WriteDiffText(text, forth);
    WriteDiffJson(json, forth);
    Require(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) == forth.Differences.size(),
            "the text has not one line per difference");
    Require(dump_checks::IsUtf8(text), "the text form is not UTF-8");
    Require(dump_checks::IsUtf8(json), "the JSON form is not UTF-8");
    Require(dump_checks::IsJson(json), "the JSON form is not one well-formed value");

    Require(files.Bytes(oldPath) == older && files.Bytes(newPath) == newer, "a file's bytes changed");
    Require(was.Stamp() == oldStamp && is.Stamp() == newStamp, "a file's size or modification time changed");
    return 0;
}
