// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for oskelin-dump. Each input becomes a save of its own length in memory; the
// target opens it read-only and dumps it as text and as JSON, and checks what must hold for any
// file however damaged:
// - nothing crashes, throws, leaks or hits undefined behaviour (the sanitizers watch for that);
// - the JSON is one well-formed value, and both forms are valid UTF-8;
// - the file is left exactly as it was, bytes and modification time.
// The first input byte picks the kind (.GM1 or .GMC) and is part of the file too.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/dump.h"
#include "format/kingdoms.h"
#include "support/json_check.h"
#include "support/save_builder.h"

namespace {

using namespace oskelin;

[[noreturn]] void Broken(const char* what) {
    std::fprintf(stderr, "dump_fuzz: %s\n", what);
    std::abort();
}

void Require(bool holds, const char* what) {
    if (!holds) {
        Broken(what);
    }
}

std::string Dump(const SavedGame& game, const Vocabulary& tables, DumpFormat format) {
    std::ostringstream out;
    try {
        DumpSave(game, tables, out, format);
    } catch (const FileError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        Broken("a read failed on a file that opened");
    }
    return out.str();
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
        for (int p = 0; p < kMaxPlayers; ++p) {
            std::vector<std::uint8_t> heroes;
            for (int h = 0; h < kHeroCellsPerKingdom; ++h) {
                heroes.push_back(static_cast<std::uint8_t>(p * kHeroCellsPerKingdom + h));
            }
            builder.Player("P" + std::to_string(p + 1), heroes);
        }
        for (int c = 0; c < kCastleCount; ++c) {
            builder.Castle("T" + std::to_string(c), static_cast<std::uint8_t>(c % 7 == 6 ? kNoOwner : c % 7),
                           static_cast<std::uint8_t>(c % 7));
        }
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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Vocabulary tables = [] {
        Vocabulary v;
        v.FillAtStartUp();
        v.HeroNames.Fill();
        return v;
    }();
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
    const FileStamp before = game.Stamp();
    const std::string text = Dump(game, tables, DumpFormat::Text);
    const std::string json = Dump(game, tables, DumpFormat::Json);
    const FileStamp after = game.Stamp();
    game.Close();

    Require(!text.empty(), "the text form is empty");
    Require(oskelin::testing::IsUtf8(text), "the text form is not UTF-8");
    Require(oskelin::testing::IsUtf8(json), "the JSON form is not UTF-8");
    Require(oskelin::testing::IsJson(json), "the JSON form is not one well-formed value");
    Require(files.Bytes(path) == std::vector<std::uint8_t>(data, data + size), "the file's bytes changed");
    Require(after == before, "the file's size or modification time changed");
    return 0;
}
