// SPDX-License-Identifier: GPL-3.0-or-later
// The saved game against a path that another program gives to a new file (a rename over the
// save) or takes away (an unlink) while the save is open: what the path check tells, and what a
// reopen at the path reads, writes and leaves alone. In memory, through a failing disk, and with
// real renames and unlinks.

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif

#include "file_fixture.h"
#include "format/saved_game.h"
#include "support/file_access_doubles.h"

namespace oskelin::testing {
namespace {

using ::testing::HasSubstr;

const std::string kPath = "/saves/SAVE1.GM1";

Bytes Filled(std::uint8_t value) { return Bytes(64, value); }

// --- What the path names now -----------------------------------------------------------------

struct PathCase {
    const char* Name;
    std::function<void(MemoryFileAccess&)> Change;
    PathState Expected;
};

void PrintTo(const PathCase& c, std::ostream* out) { *out << c.Name; }

class PathStateTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathStateTest, TellsWhetherThePathStillNamesTheOpenFile) {
    MemoryFileAccess disk;
    disk.Put(kPath, Filled(1));
    SavedGame game(disk);
    game.Open(kPath);
    const FileIdentity opened = game.Identity();

    GetParam().Change(disk);
    EXPECT_EQ(game.CheckPath(), GetParam().Expected);
    // The check changes nothing: the open file is still the one first opened.
    EXPECT_EQ(game.Identity(), opened);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, PathStateTest,
    ::testing::Values(PathCase{"NothingHappened", [](MemoryFileAccess&) {}, PathState::Same},
                      PathCase{"WrittenInPlace", [](MemoryFileAccess& d) { d.Put(kPath, Filled(2)); }, PathState::Same},
                      PathCase{"RenamedOverWithTheSameBytes", [](MemoryFileAccess& d) { d.Replace(kPath, Filled(1)); },
                               PathState::Replaced},
                      PathCase{"RenamedOverWithOtherBytes", [](MemoryFileAccess& d) { d.Replace(kPath, Filled(2)); },
                               PathState::Replaced},
                      PathCase{"Removed", [](MemoryFileAccess& d) { d.Remove(kPath); }, PathState::Removed},
                      PathCase{"RemovedAndMadeAgain",
                               [](MemoryFileAccess& d) {
                                   d.Remove(kPath);
                                   d.Put(kPath, Filled(1));
                               },
                               PathState::Replaced}),
    [](const auto& info) { return std::string(info.param.Name); });

// --- Reopening at the path -------------------------------------------------------------------

// The reopened save reads and writes the new file, keeps its name and kind, and the counts of
// bytes written go on, so that an editor can still tell whether its Update reached the file.
TEST(Reopen, ReadsAndWritesTheFileNowAtThePath) {
    MemoryFileAccess disk;
    disk.Put(kPath, Filled(1));
    SavedGame game(disk);
    game.Open(kPath);
    game.WriteByte(3, 9);
    const FileIdentity first = game.Identity();

    disk.Replace(kPath, Filled(2));
    game.Reopen();
    EXPECT_EQ(game.CheckPath(), PathState::Same);
    EXPECT_NE(game.Identity(), first);
    EXPECT_EQ(game.ReadByte(3), 2);
    game.WriteByte(4, 7);
    EXPECT_EQ(disk.Bytes(kPath)[4], 7);
    EXPECT_EQ(game.Path(), kPath);
    EXPECT_EQ(game.FileStem(), "SAVE1");
    EXPECT_EQ(game.Kind(), FileKind::Regular);
    EXPECT_EQ(game.BytesWritten(), 2u);
}

struct ReopenModeCase {
    const char* Name;
    bool OpenedReadOnly;  // through OpenReadOnly
    bool OldWritable;
    bool NewWritable;
    bool ExpectReadOnly;
};

void PrintTo(const ReopenModeCase& c, std::ostream* out) { *out << c.Name; }

class ReopenModeTest : public ::testing::TestWithParam<ReopenModeCase> {};

// Whether the reopened save may be written follows the new file, as Open's rules say; a save
// opened with OpenReadOnly stays read-only.
TEST_P(ReopenModeTest, FollowsTheNewFilesPermission) {
    const ReopenModeCase& c = GetParam();
    MemoryFileAccess disk;
    disk.Put(kPath, Filled(1), c.OldWritable);
    SavedGame game(disk);
    if (c.OpenedReadOnly) {
        game.OpenReadOnly(kPath);
    } else {
        game.Open(kPath);
    }
    disk.Replace(kPath, Filled(2), c.NewWritable);
    game.Reopen();
    EXPECT_EQ(game.IsReadOnly(), c.ExpectReadOnly);
    if (c.ExpectReadOnly) {
        EXPECT_THROW(game.WriteByte(0, 5), FileError);
        EXPECT_EQ(disk.Bytes(kPath), Filled(2));
    } else {
        game.WriteByte(0, 5);
        EXPECT_EQ(disk.Bytes(kPath)[0], 5);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, ReopenModeTest,
                         ::testing::Values(ReopenModeCase{"WritableByWritable", false, true, true, false},
                                           ReopenModeCase{"WritableByReadOnly", false, true, false, true},
                                           ReopenModeCase{"ReadOnlyByWritable", false, false, true, false},
                                           ReopenModeCase{"OpenedReadOnlyStaysSo", true, true, true, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A reopen that fails leaves the save open on the file it had, and says which path and why.
TEST(Reopen, AFailedReopenKeepsTheOpenFile) {
    MemoryFileAccess disk;
    disk.Put(kPath, Filled(1));
    SavedGame game(disk);
    game.Open(kPath);
    disk.Remove(kPath);
    try {
        game.Reopen();
        FAIL() << "the reopen did not fail";
    } catch (const FileError& e) {
        EXPECT_THAT(e.what(), HasSubstr(kPath));
        EXPECT_THAT(e.what(), HasSubstr(std::strerror(ENOENT)));
    }
    EXPECT_TRUE(game.IsOpen());
    EXPECT_EQ(game.ReadByte(0), 1);
    EXPECT_EQ(game.CheckPath(), PathState::Removed);
    EXPECT_TRUE(disk.Bytes(kPath).empty());  // no file was made at the path
}

// A system that cannot tell which file the path names: the check fails with the path and the
// reason, rather than answer Same and let a write go into a file no one sees.
TEST(CheckPath, ASystemThatCannotTellIsReported) {
    MemoryFileAccess memory;
    memory.Put(kPath, Filled(1));
    FailingFileAccess disk(memory);
    SavedGame game(disk);
    game.Open(kPath);
    for (const int nth : {1, 2}) {  // the path's identity, then the open file's
        disk.FailCall(FileCall::Identify, static_cast<std::uint64_t>(nth), EACCES);
        try {
            game.CheckPath();
            FAIL() << "the check did not fail";
        } catch (const FileError& e) {
            EXPECT_THAT(e.what(), HasSubstr(kPath));
            EXPECT_THAT(e.what(), HasSubstr(std::strerror(EACCES)));
        }
    }
    disk.Heal();
    EXPECT_EQ(game.CheckPath(), PathState::Same);
    SavedGame closed(disk);
    EXPECT_THROW(closed.CheckPath(), FileError);
    EXPECT_THROW(closed.Reopen(), FileError);
}

// --- Real renames and unlinks ----------------------------------------------------------------

void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A rename over an existing file, as programs that save through a new file do; false where the
// system will not rename over a file that is open (Wine). The C runtime's rename on Windows
// refuses any existing target; MoveFileEx replaces it.
bool RenameOver(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef _WIN32
    return ::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
#else
    std::filesystem::rename(from, to);
    return true;
#endif
}

Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A save renamed over on disk, written after a reopen: the bytes land in the file at the path,
// and the old file (kept reachable here through a second link) is left as it was.
TEST(OnDisk, ARenameOverTheSaveIsFollowedAndAnUnlinkIsSeen) {
    TempSave save(Filled(1), "SAVE1.GM1");
    const std::filesystem::path path = save.FilePath();
    const std::filesystem::path oldLink = path.parent_path() / "old-link";
    std::filesystem::create_hard_link(path, oldLink);
    SavedGame game;
    game.Open(save.Path());
    EXPECT_EQ(game.CheckPath(), PathState::Same);

    const std::filesystem::path fresh = path.parent_path() / "SAVE1.GM1.new";
    WriteFile(fresh, Filled(2));
    if (!RenameOver(fresh, path)) {
        GTEST_SKIP() << "this system does not rename over a file that is open";
    }
    EXPECT_EQ(game.CheckPath(), PathState::Replaced);
    game.Reopen();
    EXPECT_EQ(game.CheckPath(), PathState::Same);
    game.WriteByte(10, 0xEE);
    Bytes expected = Filled(2);
    expected[10] = 0xEE;
    EXPECT_EQ(ReadFile(path), expected);
    EXPECT_EQ(ReadFile(oldLink), Filled(1));

    std::filesystem::remove(path);
#ifdef _WIN32
    // A file removed while open may keep its name until its last handle closes, and such a name
    // cannot be opened to ask which file it is: the check then fails rather than say Same.
    try {
        EXPECT_EQ(game.CheckPath(), PathState::Removed);
    } catch (const FileError& e) {
        EXPECT_THAT(e.what(), HasSubstr(save.Path()));
    }
#else
    EXPECT_EQ(game.CheckPath(), PathState::Removed);
    EXPECT_FALSE(std::filesystem::exists(path));
#endif
    EXPECT_THROW(game.Reopen(), FileError);
}

}  // namespace
}  // namespace oskelin::testing
