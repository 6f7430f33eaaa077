// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "format/saved_game.h"

namespace oskelin::testing {

// Builds a synthetic saved game with the documented layout: random bytes everywhere (so that a
// stray write shows), then the player names, kingdom entries and castle names, owners and types
// that a test asks for. Every place the directory scan reads is set, so the file holds exactly
// the players and castles named, for either kind.
class SaveBuilder {
public:
    static constexpr std::size_t kDefaultSize = 20000;

    explicit SaveBuilder(FileKind kind, std::size_t size = kDefaultSize, std::uint32_t seed = 7);

    // Adds the next player (1, 2, ... in call order) with its name and hero ids.
    SaveBuilder& Player(const std::string& name, const std::vector<std::uint8_t>& heroIds = {});
    // Adds the next castle (id 0, 1, ... in call order); owner 255 is no owner.
    SaveBuilder& Castle(const std::string& name, std::uint8_t owner, std::uint8_t type);

    SaveBuilder& Byte(FileOffset offset, std::uint8_t value);
    SaveBuilder& Word(FileOffset offset, std::int16_t value);
    SaveBuilder& Dword(FileOffset offset, std::int32_t value);

    FileKind Kind() const { return kind_; }
    // The finished bytes: the players and castles added so far, each list ended by an empty name.
    std::vector<std::uint8_t> Bytes() const;

private:
    FileKind kind_;
    std::vector<std::uint8_t> bytes_;
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> players_;
    std::vector<std::string> castles_;
};

// Lays into every hero and castle record values an Update writes back unchanged: empty slots,
// attributes of 0, no buildings.
void WriteSoundRecords(SaveBuilder& builder, FileKind kind);

// A full save of the kind (regular unless told): six players of eight heroes each (every hero a kingdom can list) and
// all 36 castles owned, types in turn. With `sound`, every hero and castle record holds values an Update writes back
// unchanged (empty slots, no buildings); else the builder's random bytes.
std::vector<std::uint8_t> FullSave(std::uint32_t seed, bool sound = false, FileKind kind = FileKind::Regular);

// The name of a test's save on disk: "SAVE1.GM1" for a regular save, "SAVE1.GMC" for a campaign
// one. A save that comes in through a path, as the user's does, has its kind told by its name.
inline const char* SaveFileName(FileKind kind) { return kind == FileKind::Regular ? "SAVE1.GM1" : "SAVE1.GMC"; }

// What another program does to a save the editor holds open: a rename over it, or its removal.
// Each says whether the system let it happen; Windows refuses to rename over a file that a
// program holds open, and may keep a removed one at its path until the program closes it.
bool RenameOverOpenFile(const std::filesystem::path& from, const std::filesystem::path& to);
bool RemoveOpenFile(const std::filesystem::path& path);
inline constexpr const char* kOpenFileKept = "this system does not rename over or remove a file that is open";

// A saved game written to a fresh temporary folder, deleted with the object.
class TempSave {
public:
    // `fileName` decides the kind the program sees ("SAVE1.GM1", "SAVE1.GMC"); it may name
    // folders below the temporary one too ("Spiele/Äpfel/SAVE1.GM1"), in UTF-8.
    TempSave(const std::vector<std::uint8_t>& bytes, const std::string& fileName);
    ~TempSave();
    TempSave(const TempSave&) = delete;
    TempSave& operator=(const TempSave&) = delete;

    // The path as SavedGame::Open takes it.
    const std::string& Path() const { return path_; }
    const std::filesystem::path& FilePath() const { return file_; }
    std::vector<std::uint8_t> Read() const;

private:
    std::filesystem::path folder_;
    std::filesystem::path file_;
    std::string path_;
};

// Lists the offsets at which two byte strings differ (and a size change as a difference).
std::vector<FileOffset> ChangedOffsets(const std::vector<std::uint8_t>& before, const std::vector<std::uint8_t>& after);

}  // namespace oskelin::testing
