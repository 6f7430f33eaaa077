// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the file layer. Each input is a saved game of its own length, held in
// memory behind the same positioned calls the program makes on disk. The target opens it, runs
// every scan, reads the hero, castle and resource records that the input chooses, writes each
// of them back, and checks what must hold for any file however damaged:
// - nothing crashes, leaks or hits undefined behaviour (the sanitizers watch for that);
// - the file's size never changes;
// - a record write that its *Fits check allowed never fails, and reads back what it wrote;
// - a write changes no byte outside the record it belongs to;
// - on a save that opened read-only, every write is refused and no byte changes;
// - every name lookup of a stored code answers.
// The first input byte picks the kind (.GM1 or .GMC); the last four choose the hero, the castle
// and the player whose records are exercised, and whether the file may be written. All of them
// are part of the file too.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "format/castle_record.h"
#include "format/hero_record.h"
#include "format/kingdom_resources.h"
#include "format/kingdoms.h"
#include "format/saved_game.h"
#include "support/file_access_doubles.h"
#include "vocabulary/vocabulary.h"

namespace {

using namespace oskelin;
using oskelin::testing::MemoryFileAccess;

[[noreturn]] void Broken(const char* what, FileOffset where) {
    std::fprintf(stderr, "saved_game_fuzz: %s (offset %lld)\n", what, static_cast<long long>(where));
    std::abort();
}

void Require(bool holds, const char* what, FileOffset where = -1) {
    if (!holds) {
        Broken(what, where);
    }
}

// One scratch folder for the seeds of a run, removed at exit. The path is never destroyed, so
// the exit handler can still use it.
const std::filesystem::path& ScratchFolder() {
    static const std::filesystem::path* const folder = [] {
        const auto base = std::filesystem::temp_directory_path();
        for (unsigned attempt = 0;; ++attempt) {
            auto candidate =
                base / ("oskelin-fuzz-" + std::to_string(std::random_device{}()) + "-" + std::to_string(attempt));
            std::error_code error;
            if (std::filesystem::create_directory(candidate, error)) {
                return new std::filesystem::path(std::move(candidate));
            }
            Require(attempt < 100, "cannot make a scratch folder");
        }
    }();
    static const bool cleanup = [] {
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(*folder, ignored);
        });
        return true;
    }();
    (void)cleanup;
    return *folder;
}

std::vector<std::uint8_t> ReadWhole(const SavedGame& game) {
    return game.ReadBytes(0, static_cast<std::size_t>(game.Size()));
}

// Marks the bytes [first, first + length) as ones a write may change.
void Allow(std::vector<bool>& mayChange, FileOffset first, FileOffset length) {
    for (FileOffset at = first; at < first + length; ++at) {
        if (at >= 0 && at < static_cast<FileOffset>(mayChange.size())) {
            mayChange[static_cast<std::size_t>(at)] = true;
        }
    }
}

// Runs a record write. When the record fits, the write must succeed; when it does not, a
// FileError is an acceptable answer, and nothing else escapes.
// On a read-only save every write must be refused, however the record lies.
template <typename Write>
void TryWrite(const SavedGame& game, bool fits, FileOffset record, Write write) {
    try {
        write();
        Require(!game.IsReadOnly(), "a write went through on a read-only save", record);
    } catch (const FileError&) {
        Require(!fits || game.IsReadOnly(), "a write failed on a record that fits", record);
    }
}

void ExerciseHero(SavedGame& game, const Vocabulary& tables, FileOffset h, std::vector<bool>& mayChange) {
    const bool fits = HeroRecordFits(game, h);
    Allow(mayChange, HeroRecordSpan(h).First, HeroRecordSpan(h).Length);

    const HeroAttributes attributes = ReadHeroAttributes(game, h);
    const HeroSkills skills = ReadHeroSkills(game, h);
    const HeroTroops troops = ReadHeroTroops(game, h);
    const HeroArtifacts artifacts = ReadHeroArtifacts(game, h);
    const HeroSpells spells = ReadHeroSpells(game, h);
    for (const HeroSkillSlot& slot : skills) {
        if (slot.SkillCode) {
            Require(tables.Skills.Holds(*slot.SkillCode), "a skill slot holds a code outside the table", h);
            (void)tables.Skills.NameOf(*slot.SkillCode);
        }
    }
    for (const HeroTroopSlot& slot : troops) {
        (void)tables.Creatures.NameOf(slot.CreatureCode.value_or(0));
    }
    for (const std::uint8_t code : artifacts) {
        (void)tables.Artifacts.NameOf(code);
    }

    TryWrite(game, fits, h, [&] {
        WriteHeroAttributes(game, h, attributes);
        Require(ReadHeroAttributes(game, h) == attributes, "hero attributes do not read back", h);
    });
    TryWrite(game, fits, h, [&] {
        WriteHeroSkills(game, h, skills);
        Require(ReadHeroSkills(game, h) == skills, "hero skills do not read back", h);
    });
    TryWrite(game, fits, h, [&] {
        WriteHeroTroops(game, h, troops);
        Require(ReadHeroTroops(game, h) == troops, "hero troops do not read back", h);
    });
    TryWrite(game, fits, h, [&] {
        WriteHeroSpells(game, h, spells);
        Require(ReadHeroSpells(game, h) == spells, "hero spells do not read back", h);
    });
    TryWrite(game, fits, h, [&] {
        // Slot 1 gets its own code again (or the crown, to exercise the bonus, where it is empty).
        const std::uint8_t code = artifacts[0] == kEmptyArtifactSlot ? std::uint8_t{6} : artifacts[0];
        const HeroAttributes before = ReadHeroAttributes(game, h);
        WriteHeroArtifact(game, h, 1, code);
        const HeroAttributes after = ReadHeroAttributes(game, h);
        Require(ReadHeroArtifacts(game, h)[0] == code, "the artifact does not read back", h);
        Require(after.Attack >= before.Attack && after.Defense >= before.Defense &&
                    after.SpellPower >= before.SpellPower && after.Knowledge >= before.Knowledge,
                "an artifact bonus lowered an attribute", h);
        Require(after.SpellPoints == before.SpellPoints && after.Experience == before.Experience,
                "an artifact bonus changed more than the primary attributes", h);
    });
}

void ExerciseCastle(SavedGame& game, const Vocabulary& tables, FileOffset s, std::vector<bool>& mayChange) {
    const bool fits = CastleRecordFits(game, s);
    // The editor's writes reach from the type byte (+4) to the mage guild level (+29).
    Allow(mayChange, s + castle_layout::kType, castle_layout::kMageGuildLevel + 1 - castle_layout::kType);

    const std::uint8_t type = ReadCastleTypeCode(game, s);
    (void)tables.CastleTypes.NameOf(type);
    const Garrison garrison = ReadCastleGarrison(game, s);
    const CastleBuildings buildings = ReadCastleBuildings(game, s);
    for (const GarrisonSlot& slot : garrison) {
        Require(slot.CreatureCode.has_value() == (slot.Count != 0), "an empty garrison slot has a creature", s);
        (void)tables.Creatures.NameOf(slot.CreatureCode.value_or(0));
    }
    Require(buildings.MageGuildLevel.has_value() == ((buildings.BuildingFlags & 1) != 0),
            "the mage guild level does not follow bit 0", s);

    TryWrite(game, fits, s, [&] {
        WriteCastleTypeCode(game, s, type);
        Require(ReadCastleTypeCode(game, s) == type, "the castle type does not read back", s);
    });
    TryWrite(game, fits, s, [&] {
        WriteCastleGarrison(game, s, garrison);
        Require(ReadCastleGarrison(game, s) == garrison, "the garrison does not read back", s);
    });
    TryWrite(game, fits, s, [&] {
        WriteCastleBuildings(game, s, buildings);
        Require(ReadCastleBuildings(game, s) == buildings, "the buildings do not read back", s);
    });
}

void ExerciseResources(SavedGame& game, int player, std::vector<bool>& mayChange) {
    const bool fits = ResourceBlockFits(game, player);
    const FileOffset b = ResourceBlockOffset(player, game.Kind());
    Allow(mayChange, b, ResourceBlockSpan(player, game.Kind()).Length);
    const KingdomResources values = ReadKingdomResources(game, player);
    TryWrite(game, fits, b, [&] {
        WriteKingdomResources(game, player, values);
        Require(ReadKingdomResources(game, player) == values, "the resources do not read back", b);
    });
}

// What the input's last four bytes choose.
struct Choice {
    int Hero = 0;
    int Castle = 0;
    int Player = 1;
    bool Writable = true;
};

Choice ChoiceOf(const std::uint8_t* data, std::size_t size) {
    Choice choice;
    if (size >= 4) {
        const std::uint8_t* tail = data + size - 4;
        choice.Hero = tail[0] % kHeroCount;
        choice.Castle = tail[1] % kCastleCount;
        choice.Player = tail[2] % kMaxPlayers + 1;
        choice.Writable = (tail[3] & 0x0F) != 0x0F;  // one input in sixteen opens read-only
    }
    return choice;
}

void Exercise(SavedGame& game, const Vocabulary& tables, const Choice& choice) {
    const SaveScan scan = ScanOpenedSave(game);
    const HeroDirectory& heroes = scan.Heroes;
    const CastleDirectory& castles = scan.Castles;
    const KingdomTable& kingdoms = scan.Kingdoms;

    Require(kingdoms.PlayerCount >= 0 && kingdoms.PlayerCount <= kMaxPlayers, "player count out of range");
    Require(castles.CastleCount >= 0 && castles.CastleCount <= kCastleCount, "castle count out of range");
    for (int p = 1; p <= kMaxPlayers; ++p) {
        const KingdomRow& row = kingdoms.Player(p);
        Require(row.KingdomName.size() <= kingdom_layout::kPlayerNameMaxBytes, "player name too long");
        Require(row.HeroIds.size() <= static_cast<std::size_t>(kHeroCellsPerKingdom), "too many heroes");
        Require(p <= kingdoms.PlayerCount || (row.KingdomName.empty() && row.HeroIds.empty()),
                "a row past the last player holds data");
        for (const int id : row.HeroIds) {
            (void)tables.HeroNames.NameOf(id);
            if (const std::optional<std::uint8_t> heroClass = ReadHeroClassCode(game, heroes, id)) {
                (void)tables.CastleTypes.NameOf(*heroClass);
            }
            Require(heroes.OffsetOf(id).has_value() == tables.HeroNames.Holds(id),
                    "the hero directory and the hero names disagree");
        }
        int previous = -1;
        for (const int c : row.CastleIds) {
            Require(c > previous && c < castles.CastleCount, "castle ids not ascending or not in use");
            Require(ReadCastleOwner(game, castles, c) == p - 1, "a castle filed under another owner");
            previous = c;
        }
    }
    for (int c = 0; c < kCastleCount; ++c) {
        const auto& name = castles.Entries[static_cast<std::size_t>(c)].Name;
        Require(name.size() <= castle_layout::kNameMaxBytes, "castle name too long");
        Require((c < castles.CastleCount) != name.empty(), "castle names do not match the castle count");
    }

    const FileOffset size = game.Size();
    const std::vector<std::uint8_t> before = ReadWhole(game);
    std::vector<bool> mayChange(before.size(), false);
    ExerciseHero(game, tables, heroes.Offsets[static_cast<std::size_t>(choice.Hero)], mayChange);
    ExerciseCastle(game, tables, castles.Entries[static_cast<std::size_t>(choice.Castle)].Offset, mayChange);
    ExerciseResources(game, choice.Player, mayChange);
    if (game.IsReadOnly()) {
        std::fill(mayChange.begin(), mayChange.end(), false);
    }
    Require(game.Size() == size, "the file's size changed", size);
    const std::vector<std::uint8_t> after = ReadWhole(game);
    Require(after.size() == before.size(), "the file's length changed", size);
    if (after != before) {
        for (std::size_t at = 0; at < before.size(); ++at) {
            if (before[at] != after[at]) {
                Require(mayChange[at], "a write changed a byte outside every record", static_cast<FileOffset>(at));
            }
        }
    }
}

// A full-size synthetic save of the given kind: pseudo-random bytes with six named players of
// eight heroes each and 36 named castles, so that the scans and every record have real work.
std::vector<std::uint8_t> SyntheticSave(FileKind kind) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(CastleRecordOffset(kCastleCount, kind)) + 16);
    std::uint32_t state = kind == FileKind::Regular ? 12345u : 54321u;
    for (auto& b : bytes) {
        state = state * 1103515245u + 12345u;
        b = static_cast<std::uint8_t>(state >> 24);
    }
    auto put = [&bytes](FileOffset at, std::uint8_t value) { bytes.at(static_cast<std::size_t>(at)) = value; };
    for (int p = 1; p <= kMaxPlayers; ++p) {
        const FileOffset name = PlayerNamePlace(p).First;
        put(name, 'P');
        put(name + 1, static_cast<std::uint8_t>('0' + p));
        put(name + 2, 0);
        const FileOffset entry = KingdomOffset(p, kind);
        put(entry + kingdom_layout::kEntryHeroCount, kHeroCellsPerKingdom);
        for (int k = 0; k < kHeroCellsPerKingdom; ++k) {
            put(entry + kingdom_layout::kEntryHeroIds + k, static_cast<std::uint8_t>((p - 1) * 8 + k));
        }
    }
    for (int c = 0; c < kCastleCount; ++c) {
        const FileOffset record = CastleRecordOffset(c, kind);
        put(record + castle_layout::kOwner, static_cast<std::uint8_t>(c % 7 == 6 ? kNoOwner : c % 7));
        put(record + castle_layout::kType, static_cast<std::uint8_t>(c % 6));
        put(record + castle_layout::kName, 'T');
        put(record + castle_layout::kName + 1, static_cast<std::uint8_t>('A' + c));
        put(record + castle_layout::kName + 2, 0);
    }
    for (int h = 0; h < kHeroCount; ++h) {
        const FileOffset record = HeroRecordOffset(h, kind);
        for (int code = 1; code <= kSkillCodes; ++code) {
            put(record + hero_layout::kSkillSlots + code - 1, static_cast<std::uint8_t>(code % 3 == 0 ? code % 9 : 0));
        }
        for (int slot = 0; slot < kHeroArtifactSlots; ++slot) {
            put(record + hero_layout::kArtifacts + slot,
                static_cast<std::uint8_t>(slot % 2 == 0 ? kEmptyArtifactSlot : (h + slot) % 82));
        }
    }
    return bytes;
}

}  // namespace

// The records of a save lie between offsets 500 and 18,672, and libFuzzer grows its inputs only
// slowly from a few bytes: without help it would spend a short run on files that end before the
// first record. So, unless the caller brings its own seeds, the run starts from two synthetic
// full-size saves (a first byte of 0 opens as .GM1, of 1 as .GMC) besides the corpus.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    for (int i = 1; i < *argc; ++i) {
        if (std::string_view((*argv)[i]).starts_with("-seed_inputs=")) {
            return 0;
        }
    }
    std::string seeds = "-seed_inputs=";
    for (const FileKind kind : {FileKind::Regular, FileKind::Campaign}) {
        std::vector<std::uint8_t> bytes = SyntheticSave(kind);
        bytes[0] = kind == FileKind::Regular ? 0 : 1;
        const std::filesystem::path path =
            ScratchFolder() / (kind == FileKind::Regular ? "seed-regular" : "seed-campaign");
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        Require(out.good(), "cannot write a seed file");
        seeds += (kind == FileKind::Regular ? "" : ",") + path.string();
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
    static const Vocabulary tables;
    static MemoryFileAccess memory;
    const bool regular = size > 0 && (data[0] & 1) == 0;
    const std::string name = regular ? "FUZZ.GM1" : "FUZZ.GMC";
    const Choice choice = ChoiceOf(data, size);
    memory.Put(name, std::vector<std::uint8_t>(data, data + size), choice.Writable);
    SavedGame game(memory);
    try {
        game.Open(name);
    } catch (const FileError&) {
        Broken("the file does not open", -1);
    }
    Require(game.IsReadOnly() == !choice.Writable, "a file opened read-only or not as it should");
    Require(game.Kind() == (regular ? FileKind::Regular : FileKind::Campaign), "wrong kind for the name");
    Require(game.Size() == static_cast<FileOffset>(size), "the opened file has the wrong size");
    try {
        Exercise(game, tables, choice);
    } catch (const FileError& e) {
        // Every record write is guarded above; a FileError here came from a scan or a read.
        std::fprintf(stderr, "%s\n", e.what());
        Broken("a scan or a read failed", -1);
    }
    game.Close();
    Require(memory.Bytes(name).size() == size, "the file changed its size");
    return 0;
}
