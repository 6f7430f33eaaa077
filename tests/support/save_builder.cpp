// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/save_builder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

#include "format/castle_record.h"
#include "format/hero_record.h"
#include "format/kingdoms.h"
#include "vocabulary/castle_types.h"

namespace oskelin::testing {

namespace L = kingdom_layout;

// The generator's output is fixed by the C++ standard, so one seed and size give the same bytes on
// every platform, and a failing test can be replayed.
SaveBuilder::SaveBuilder(FileKind kind, std::size_t size, std::uint32_t seed) : kind_(kind), bytes_(size) {
    std::mt19937 random(seed);
    for (auto& b : bytes_) {
        b = static_cast<std::uint8_t>(random() & 0xFF);
    }
}

// Only queues the player; Bytes() lays the name and hero ids, so they land on top of anything
// Byte, Word or Dword wrote at those places, whatever the call order.
SaveBuilder& SaveBuilder::Player(const std::string& name, const std::vector<std::uint8_t>& heroIds) {
    players_.emplace_back(name, heroIds);
    return *this;
}

// Owner and type go into the bytes at once, and a later Byte call can change them, but the name
// waits for Bytes(). The id is the count before this castle is added, so the first castle gets 0.
SaveBuilder& SaveBuilder::Castle(const std::string& name, std::uint8_t owner, std::uint8_t type) {
    const auto id = static_cast<int>(castles_.size());
    castles_.push_back(name);
    const FileOffset record = CastleRecordOffset(id, kind_);
    Byte(record + castle_layout::kOwner, owner);
    Byte(record + castle_layout::kType, type);
    return *this;
}

// Every write of the builder comes through here, and at() throws std::out_of_range for an offset
// past the end instead of growing the file.
SaveBuilder& SaveBuilder::Byte(FileOffset offset, std::uint8_t value) {
    bytes_.at(static_cast<std::size_t>(offset)) = value;
    return *this;
}

// Low byte first: -2 is 0xFFFE and is stored as FE FF. The unsigned copy keeps the shift free of
// sign bits.
SaveBuilder& SaveBuilder::Word(FileOffset offset, std::int16_t value) {
    const auto bits = static_cast<std::uint16_t>(value);
    Byte(offset, static_cast<std::uint8_t>(bits & 0xFF));
    return Byte(offset + 1, static_cast<std::uint8_t>(bits >> 8));
}

// Low byte first, as in Word: 1000000 is 0x000F4240 and is stored as 40 42 0F 00.
SaveBuilder& SaveBuilder::Dword(FileOffset offset, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) {
        Byte(offset + i, static_cast<std::uint8_t>((bits >> (8 * i)) & 0xFF));
    }
    return *this;
}

// Works on a copy, so the builder stays as it was: a test can take the bytes, add more and call
// this again.
std::vector<std::uint8_t> SaveBuilder::Bytes() const {
    SaveBuilder copy = *this;
    // Player names and kingdom entries; the place after the last player starts with a 0 byte.
    for (std::size_t i = 0; i <= players_.size() && i < kMaxPlayers; ++i) {
        // Players are numbered from 1 while the list counts from 0. With two players added, the
        // pass at i = 2 marks player 3's place as empty; a full list of kMaxPlayers gets no end
        // mark.
        const FileOffset place = PlayerNamePlace(static_cast<int>(i) + 1).First;
        if (i == players_.size()) {
            copy.Byte(place, 0);
            break;
        }
        const auto& [name, heroes] = players_[i];
        for (std::size_t k = 0; k < name.size(); ++k) {
            copy.Byte(place + static_cast<FileOffset>(k), static_cast<std::uint8_t>(name[k]));
        }
        if (name.size() < L::kPlayerNameMaxBytes - 1) {
            copy.Byte(place + static_cast<FileOffset>(name.size()), 0);
        }
        const FileOffset entry = KingdomOffset(static_cast<int>(i) + 1, kind_);
        // Only the counted hero cells are written; the cells after them keep their earlier bytes.
        copy.Byte(entry + L::kEntryHeroCount, static_cast<std::uint8_t>(heroes.size()));
        for (std::size_t k = 0; k < heroes.size(); ++k) {
            copy.Byte(entry + L::kEntryHeroIds + static_cast<FileOffset>(k), heroes[k]);
        }
    }
    // Castle names; the castle after the last one has an empty name.
    for (std::size_t c = 0; c <= castles_.size() && c < kCastleCount; ++c) {
        const FileOffset name = CastleRecordOffset(static_cast<int>(c), kind_) + castle_layout::kName;
        if (c == castles_.size()) {
            // A short file ends the castle list by itself: bytes past its end read as 0.
            if (name < static_cast<FileOffset>(copy.bytes_.size())) {
                copy.Byte(name, 0);
            }
            break;
        }
        const std::string& text = castles_[c];
        for (std::size_t k = 0; k < text.size(); ++k) {
            copy.Byte(name + static_cast<FileOffset>(k), static_cast<std::uint8_t>(text[k]));
        }
        // A name that takes all kNameMaxBytes gets no closing 0, which would fall just past the
        // name's own bytes.
        if (text.size() < castle_layout::kNameMaxBytes) {
            copy.Byte(name + static_cast<FileOffset>(text.size()), 0);
        }
    }
    return copy.bytes_;
}

// Going through u8string makes the text read as UTF-8 everywhere; a path built from a plain
// std::string on Windows would be read in the system's code page.
std::filesystem::path PathFromUtf8(const std::string& text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string Utf8FromPath(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// create_directory returns true only when it made the folder itself, so a name already taken leads
// to another try with a new number, and two tests never share a folder.
std::filesystem::path MakeTempFolder() {
    static std::mt19937_64 random{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto folder = std::filesystem::temp_directory_path() / ("oskelin-test-" + std::to_string(random()));
        std::error_code error;
        if (std::filesystem::create_directory(folder, error)) {
            return folder;
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

bool RenameOverOpenFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code refused;
    std::filesystem::rename(from, to, refused);
    return !refused;
}

// An error-free remove is not enough, since the path may still be there; a path that was absent
// from the start counts as removed.
bool RemoveOpenFile(const std::filesystem::path& path) {
    std::error_code refused;
    std::filesystem::remove(path, refused);
    return !refused && !std::filesystem::exists(path);
}

// Each member is built from the one before it, so folder_, file_ and path_ must stay declared in
// this order.
TempSave::TempSave(const std::vector<std::uint8_t>& bytes, const std::string& fileName)
    : folder_(MakeTempFolder()), file_(folder_ / PathFromUtf8(fileName)), path_(Utf8FromPath(file_)) {
    // Needed when the file name brings folders of its own; for a plain name the folder is already
    // there and nothing happens.
    std::filesystem::create_directories(file_.parent_path());
    // Binary mode keeps Windows from turning each 0A byte into 0D 0A, which would shift every
    // later offset.
    std::ofstream out(file_, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path_);
    }
}

// The error code overload keeps the destructor from throwing when a file in the folder cannot be
// deleted; the folder then stays behind.
TempSave::~TempSave() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

// Reads the disk afresh on each call; a file that cannot be opened gives an empty vector.
std::vector<std::uint8_t> TempSave::Read() const {
    std::ifstream in(file_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteSoundRecords(SaveBuilder& builder, FileKind kind) {
    for (int h = 0; h < kHeroCount; ++h) {
        const FileOffset record = HeroRecordOffset(h, kind);
        for (FileOffset at = hero_layout::kFirstByte; at < hero_layout::kEndByte; ++at) {
            // The artifact slots close the hero range and have their own empty value; all bytes
            // before them become 0.
            builder.Byte(record + at, at >= hero_layout::kArtifacts ? kEmptyArtifactSlot : 0);
        }
    }
    for (int c = 0; c < kCastleCount; ++c) {
        const FileOffset record = CastleRecordOffset(c, kind);
        // This range includes its last byte, the mage guild level, unlike the hero range above,
        // which stops before kEndByte.
        for (FileOffset at = castle_layout::kGarrisonCodes; at <= castle_layout::kMageGuildLevel; ++at) {
            builder.Byte(record + at, 0);
        }
    }
}

std::vector<std::uint8_t> FullSave(std::uint32_t seed, bool sound, FileKind kind) {
    SaveBuilder builder(kind, SaveBuilder::kDefaultSize, seed);
    for (int p = 0; p < kMaxPlayers; ++p) {
        std::vector<std::uint8_t> heroes;
        for (int h = 0; h < kHeroCellsPerKingdom; ++h) {
            // Gives every hero to exactly one player: with eight cells each, the third player (p =
            // 2) gets ids 16 to 23.
            heroes.push_back(static_cast<std::uint8_t>(p * kHeroCellsPerKingdom + h));
        }
        builder.Player("Player" + std::to_string(p + 1), heroes);
    }
    for (int c = 0; c < kCastleCount; ++c) {
        // Owners count from 0 here. With six players, owner and type come out equal: castle 7 has
        // owner 1 and type 1.
        builder.Castle("Castle " + std::to_string(c), static_cast<std::uint8_t>(c % kMaxPlayers),
                       static_cast<std::uint8_t>(c % 6));
    }
    if (sound) {
        WriteSoundRecords(builder, kind);
    }
    return builder.Bytes();
}

std::vector<FileOffset> ChangedOffsets(const std::vector<std::uint8_t>& before,
                                       const std::vector<std::uint8_t>& after) {
    std::vector<FileOffset> changed;
    const std::size_t common = std::min(before.size(), after.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (before[i] != after[i]) {
            changed.push_back(static_cast<FileOffset>(i));
        }
    }
    // Bytes that only the longer string has all count as changed: sizes 10 and 12 add offsets 10
    // and 11. The list stays in ascending order.
    for (std::size_t i = common; i < std::max(before.size(), after.size()); ++i) {
        changed.push_back(static_cast<FileOffset>(i));
    }
    return changed;
}

}  // namespace oskelin::testing
