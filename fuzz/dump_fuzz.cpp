// libFuzzer target for oskelin-dump. Each input becomes a scratch save of its own length; the
// target opens it read-only and dumps it as text and as JSON, and checks what must hold for any
// file however damaged:
// - nothing crashes, throws, leaks or hits undefined behaviour (the sanitizers watch for that);
// - the JSON is one well-formed value, and both forms are valid UTF-8;
// - the file is left exactly as it was.
// The first input byte picks the kind (.GM1 or .GMC) and is part of the file too.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// One scratch folder for the whole run, removed at exit.
const std::filesystem::path& ScratchFolder() {
    static const std::filesystem::path* const folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "oskelin-dump-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            Broken("cannot make a scratch folder");
        }
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(*folder, ignored);
        });
        return new std::filesystem::path(pattern);
    }();
    return *folder;
}

void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Require(static_cast<bool>(out), "cannot write the scratch file");
}

std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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
        const std::string path = (ScratchFolder() / (kind == FileKind::Regular ? "seed-0" : "seed-1")).string();
        WriteFile(path, bytes.data(), bytes.size());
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
    const std::string path = (ScratchFolder() / (regular ? "FUZZ.GM1" : "FUZZ.GMC")).string();
    WriteFile(path, data, size);
    const auto stamp = std::filesystem::last_write_time(path);

    SavedGame game;
    try {
        game.OpenReadOnly(path);
    } catch (const FileError&) {
        Broken("the scratch file does not open");
    }
    const std::string text = Dump(game, tables, DumpFormat::Text);
    const std::string json = Dump(game, tables, DumpFormat::Json);
    game.Close();

    Require(!text.empty(), "the text form is empty");
    Require(oskelin::testing::IsUtf8(text), "the text form is not UTF-8");
    Require(oskelin::testing::IsUtf8(json), "the JSON form is not UTF-8");
    Require(oskelin::testing::IsJson(json), "the JSON form is not one well-formed value");
    Require(ReadFile(path) == std::vector<std::uint8_t>(data, data + size), "the file's bytes changed");
    Require(std::filesystem::last_write_time(path) == stamp, "the file's modification time changed");
    return 0;
}
