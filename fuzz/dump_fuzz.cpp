// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for oskelin-dump. Each input becomes a save of its own length in memory; the
// target opens it read-only, reads it as the dump does and writes it as text and as JSON, and
// checks what must hold for any file however damaged:
// - nothing crashes, throws, leaks or hits undefined behaviour (the sanitizers watch for that);
// - the JSON is one well-formed value, and both forms are valid UTF-8;
// - the file is left exactly as it was, bytes and modification time.
// The first input byte picks the kind (.GM1 or .GMC) and is part of the file too.

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/json_form.h"
#include "dump_fuzz_checks.h"
#include "format/castle_record.h"
#include "format/hero_record.h"
#include "format/kingdoms.h"
#include "records/save_text.h"
#include "records/save_view.h"
#include "support/file_access_doubles.h"
#include "support/save_builder.h"

namespace {

using namespace oskelin;
using oskelin::testing::MemoryFileAccess;

[[noreturn]] void Broken(const char* what) {
    std::fprintf(stderr, "dump_fuzz: %s\n", what);
    std::abort();
}

void Require(bool holds, const char* what) {
    if (!holds) {
        Broken(what);
    }
}

// Reads the save once and writes both forms from what it read, as DumpSave does for each: into
// strings that keep their memory from one input to the next.
void Dump(const SavedGame& game, const Vocabulary& tables, std::string& text, std::string& json) {
    dump::SaveView view;
    try {
        view = dump::ReadSave(game, tables);
    } catch (const FileError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        Broken("a read failed on a file that opened");
    }
    text.clear();
    dump::WriteText(text, view);
    json.clear();
    dump::WriteJson(json, view);
}

// The seed files live in the system's temporary folder for the run and go at its end; libFuzzer
// reads them itself.
std::vector<std::string>& SeedFiles() {
    static auto* const paths = new std::vector<std::string>;
    return *paths;
}

std::string WriteSeed(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const std::string path = (std::filesystem::temp_directory_path() / name).string();
    if (SeedFiles().empty()) {
        std::atexit([] {
            for (const std::string& seed : SeedFiles()) {
                std::error_code ignored;
                std::filesystem::remove(seed, ignored);
            }
        });
    }
    SeedFiles().push_back(path);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    Require(static_cast<bool>(out), "cannot write a seed file");
    return path;
}

// A save shaped like one in play: six players with two heroes each, a dozen castles of every type
// and owner; every hero record (those of heroes no player lists too) with two skills, three troops,
// two artifacts and a few spells, every castle record with two garrison slots and a few buildings.
// Every kind of line the dump prints is there, in the numbers a game holds. Random bytes in the
// records instead make every spell known and every slot filled: some 150 KB of output for each
// input, as soon as a mutation lists more heroes, which slows the run tenfold without a path that
// this seed lacks. The bytes the dump does not read stay random.
void AddSeedContent(testing::SaveBuilder& builder) {
    namespace H = hero_layout;
    namespace C = castle_layout;
    const FileKind kind = builder.Kind();
    for (int h = 0; h < kHeroCount; ++h) {
        const FileOffset r = HeroRecordOffset(h, kind);
        builder.Byte(r + H::kClass, static_cast<std::uint8_t>(h % 6));
        for (int code = 1; code <= kSkillCodes; ++code) {
            builder.Byte(r + H::kSkillSlots + code - 1, 0).Byte(r + H::kSkillLevels + code - 1, 0);
        }
        const int skill = h % kSkillCodes;  // codes skill + 1 and the next one, in slots 1 and 2
        builder.Byte(r + H::kSkillSlots + skill, 1).Byte(r + H::kSkillLevels + skill, 2);
        builder.Byte(r + H::kSkillSlots + (skill + 1) % kSkillCodes, 2);
        builder.Byte(r + H::kSkillLevels + (skill + 1) % kSkillCodes, 3);
        for (int n = 0; n < kHeroTroopSlots; ++n) {
            builder.Byte(r + H::kTroopCodes + n, static_cast<std::uint8_t>(h + n));
            builder.Word(r + H::kTroopCounts + 2 * n, static_cast<std::int16_t>(n < 3 ? 10 * (n + 1) : 0));
        }
        for (int n = 0; n < kHeroArtifactSlots; ++n) {
            builder.Byte(r + H::kArtifacts + n, n == 0 ? 81 : n == 1 ? static_cast<std::uint8_t>(h) : 255);
        }
        for (int s = 0; s < kCombatSpells; ++s) {
            const bool known = s == h % kCombatSpells || s == (h + 7) % kCombatSpells;
            builder.Byte(r + H::kCombatSpells + s, static_cast<std::uint8_t>(known));
        }
        for (int s = 0; s < kNonCombatSpells; ++s) {
            builder.Byte(r + H::kNonCombatSpells + s, static_cast<std::uint8_t>(s == h % kNonCombatSpells));
        }
    }
    for (int c = 0; c < kCastleCount; ++c) {
        const FileOffset r = CastleRecordOffset(c, kind);
        for (int n = 0; n < kGarrisonSlots; ++n) {
            builder.Byte(r + C::kGarrisonCodes + n, static_cast<std::uint8_t>(c + n));
            builder.Word(r + C::kGarrisonCounts + 2 * n, static_cast<std::int16_t>(n < 2 ? 5 * (n + 1) : 0));
        }
        builder.Word(r + C::kBuildingFlags, static_cast<std::int16_t>(0x0805 | (1 << (c % 16))));
        builder.Word(r + C::kDwellingFlags, static_cast<std::int16_t>(0x0418 | (1 << (c % 16))));
        builder.Byte(r + C::kMageGuildLevel, static_cast<std::uint8_t>(1 + c % 5));
    }
    for (int p = 0; p < kMaxPlayers; ++p) {
        builder.Player("P" + std::to_string(p + 1),
                       {static_cast<std::uint8_t>(9 * p), static_cast<std::uint8_t>(9 * p + 4)});
    }
    for (int c = 0; c < 12; ++c) {
        builder.Castle("T" + std::to_string(c), static_cast<std::uint8_t>(c % 7 == 6 ? kNoOwner : c % 7),
                       static_cast<std::uint8_t>(c % 7));
    }
}

}  // namespace

// The records of a save lie between offsets 500 and 18,672, far beyond what libFuzzer grows from a
// few bytes in a short run; unless the caller brings its own seeds, the run starts from a full-size
// synthetic save of each kind (a first byte of 0 opens as .GM1, of 1 as .GMC).
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    for (int i = 1; i < *argc; ++i) {
        if (std::string_view((*argv)[i]).starts_with("-seed_inputs=")) {
            return 0;
        }
    }
    std::string seeds = "-seed_inputs=";
    for (const FileKind kind : {FileKind::Regular, FileKind::Campaign}) {
        testing::SaveBuilder builder(kind, testing::SaveBuilder::kDefaultSize, kind == FileKind::Regular ? 3 : 4);
        AddSeedContent(builder);
        std::vector<std::uint8_t> bytes = builder.Bytes();
        bytes[0] = kind == FileKind::Regular ? 0 : 1;
        const std::string path =
            WriteSeed("oskelin-dump-fuzz-seed-" + std::to_string(bytes[0]) + "-" + std::to_string(::getpid()), bytes);
        seeds += (kind == FileKind::Regular ? "" : ",") + path;
    }
    // The new argument list lives as long as the process, as libFuzzer expects.
    static std::vector<std::string> text(*argv, *argv + *argc);
    static std::vector<char*> args;
    text.push_back(seeds);
    for (std::string& arg : text) {
        args.push_back(arg.data());
    }
    args.push_back(nullptr);
    *argc = static_cast<int>(text.size());
    *argv = args.data();
    return 0;
}

// AddressSanitizer's defaults for this target (ASAN_OPTIONS still overrides them). Freed memory
// waits in a quarantine, poisoned, before it is handed out again; the default 256 MB means that
// every input's allocations land on pages no input touched before, and the page faults and fills
// cost more than the dump. 16 MB still holds the memory freed by some two hundred inputs, so a
// use after free within one input, or from one input into the next, is caught as before; only a
// pointer kept across more than that would go unseen, and the dump keeps no state from one input
// to the next.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Vocabulary tables;
    const bool regular = size > 0 && (data[0] & 1) == 0;
    const std::string path = regular ? "FUZZ.GM1" : "FUZZ.GMC";
    MemoryFileAccess files;
    files.Put(path, std::vector<std::uint8_t>(data, data + size));

    SavedGame game(files);
    try {
        game.OpenReadOnly(path);
    } catch (const FileError&) {
        Broken("the file in memory does not open");
    }
    static std::string text;
    static std::string json;
    const FileStamp before = game.Stamp();
    Dump(game, tables, text, json);
    const FileStamp after = game.Stamp();
    game.Close();

    Require(!text.empty(), "the text form is empty");
    Require(dump_checks::IsUtf8(text), "the text form is not UTF-8");
    Require(dump_checks::IsUtf8(json), "the JSON form is not UTF-8");
    Require(dump_checks::IsJson(json), "the JSON form is not one well-formed value");
    const std::vector<std::uint8_t>& now = files.Bytes(path);
    Require(now.size() == size && std::equal(now.begin(), now.end(), data), "the file's bytes changed");
    Require(after == before, "the file's size or modification time changed");
    return 0;
}
