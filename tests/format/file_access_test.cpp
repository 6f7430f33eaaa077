// SPDX-License-Identifier: GPL-3.0-or-later
// The saved game over its file access: saves that open read-only, a disk that fails on a
// chosen call, the stamp that tells a changed file, paths beyond ASCII, and files in memory.

#include "format/file_access.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "file_fixture.h"
#include "format/kingdom_resources.h"
#include "format/saved_game.h"
#include "support/file_access_doubles.h"

#ifdef __linux__
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace oskelin::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

Bytes Counting(std::size_t size) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return bytes;
}

// Every kind of write the file layer offers, from one byte to a whole record.
struct WriteKind {
    const char* Name;
    std::function<void(SavedGame&)> Write;
};

const std::vector<WriteKind>& EveryWrite() {
    static const std::vector<WriteKind> writes = {
        {"a byte", [](SavedGame& g) { g.WriteByte(10, 0xEE); }},
        {"a word", [](SavedGame& g) { g.WriteWord(10, -2); }},
        {"a dword", [](SavedGame& g) { g.WriteDword(10, 123456); }},
        {"a resource block",
         [](SavedGame& g) {
             WriteKingdomResources(g, 1, KingdomResources{1, 2, 3, 4, 5, 6, 7});
         }},
    };
    return writes;
}

// Expects every write to be refused with a message that names the file and says it is read-only.
void ExpectEveryWriteRefused(SavedGame& game, const std::string& path) {
    for (const WriteKind& write : EveryWrite()) {
        try {
            write.Write(game);
            ADD_FAILURE() << write.Name << " was written to a read-only save";
        } catch (const FileError& e) {
            EXPECT_THAT(e.what(), HasSubstr(path)) << write.Name;
            EXPECT_THAT(e.what(), HasSubstr("read-only")) << write.Name;
        }
    }
}

// --- Saves that cannot be written ------------------------------------------------------------

struct DenialCase {
    const char* Name;
    int Error;
};

class WriteDeniedTest : public ::testing::TestWithParam<DenialCase> {};

// When the system refuses to open the file for writing but it can be read, the save opens
// read-only: reads work, the stamp works, and every write is refused without touching a byte.
TEST_P(WriteDeniedTest, TheSaveOpensReadOnlyAndRefusesEveryWrite) {
    const Bytes original = SaveBuilder(FileKind::Regular).Player("Anna").Bytes();
    TempSave file(original, "SAVE1.GM1");
    FailingFileAccess disk;
    disk.FailCall(FileCall::OpenReadWrite, 1, GetParam().Error);
    SavedGame game(disk);

    game.Open(file.Path());
    EXPECT_TRUE(game.IsOpen());
    EXPECT_TRUE(game.IsReadOnly());
    EXPECT_EQ(game.FileStem(), "SAVE1");
    EXPECT_EQ(game.Size(), static_cast<FileOffset>(original.size()));
    EXPECT_EQ(game.ReadBytes(0, 4), Bytes(original.begin(), original.begin() + 4));
    ExpectEveryWriteRefused(game, file.Path());
    EXPECT_EQ(file.Read(), original);
    EXPECT_EQ(disk.Calls(FileCall::Write), 0u);

    // The next save that can be written opens for writing again.
    TempSave other(original, "SAVE2.GM1");
    game.Open(other.Path());
    EXPECT_FALSE(game.IsReadOnly());
    game.WriteByte(10, 0xEE);
    EXPECT_EQ(other.Read()[10], 0xEE);
    game.Close();
    EXPECT_FALSE(game.IsReadOnly());
}

INSTANTIATE_TEST_SUITE_P(Reasons, WriteDeniedTest,
                         ::testing::Values(DenialCase{"NoWritePermission", EACCES}, DenialCase{"ReadOnlyMedium", EROFS},
                                           DenialCase{"ImmutableFile", EPERM}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Other failures are no reason to fall back: the open fails with the system's reason, and no
// read-only open is even tried.
TEST(WriteDenied, OtherOpenFailuresAreReportedAsTheyAre) {
    TempSave file(Bytes(64, 1), "SAVE1.GM1");
    for (const int error : {EIO, ENOENT, EMFILE}) {
        FailingFileAccess disk;
        disk.FailCall(FileCall::OpenReadWrite, 1, error);
        SavedGame game(disk);
        try {
            game.Open(file.Path());
            ADD_FAILURE() << std::strerror(error) << ": the open did not fail";
        } catch (const FileError& e) {
            EXPECT_THAT(e.what(), HasSubstr(file.Path()));
            EXPECT_THAT(e.what(), HasSubstr(std::strerror(error)));
        }
        EXPECT_FALSE(game.IsOpen());
        EXPECT_EQ(disk.Calls(FileCall::OpenReadOnly), 0u);
        EXPECT_EQ(disk.OpenFiles(), 0);
    }
}

// A file that cannot be read either: the read-only open's reason is the one reported.
TEST(WriteDenied, AFileThatCannotBeReadEitherDoesNotOpen) {
    TempSave file(Bytes(64, 1), "SAVE1.GM1");
    FailingFileAccess disk;
    disk.FailCall(FileCall::OpenReadWrite, 1, EACCES);
    disk.FailCall(FileCall::OpenReadOnly, 1, EACCES);
    SavedGame game(disk);
    try {
        game.Open(file.Path());
        FAIL() << "the open did not fail";
    } catch (const FileError& e) {
        EXPECT_THAT(e.what(), HasSubstr(file.Path()));
        EXPECT_THAT(e.what(), HasSubstr(std::strerror(EACCES)));
    }
    EXPECT_FALSE(game.IsOpen());
    EXPECT_FALSE(game.IsReadOnly());
}

TEST(OpenReadOnly, NeverOpensTheFileForWriting) {
    const Bytes original = Counting(64);
    TempSave file(original, "SAVE1.GMC");
    FailingFileAccess disk;
    SavedGame game(disk);

    game.OpenReadOnly(file.Path());
    EXPECT_EQ(disk.Calls(FileCall::OpenReadWrite), 0u);
    EXPECT_EQ(disk.Calls(FileCall::OpenReadOnly), 1u);
    EXPECT_TRUE(game.IsReadOnly());
    EXPECT_EQ(game.Kind(), FileKind::Campaign);
    EXPECT_EQ(game.ReadByte(5), original[5]);
    ExpectEveryWriteRefused(game, file.Path());
    EXPECT_EQ(file.Read(), original);

    EXPECT_THROW(game.OpenReadOnly(file.Path() + ".missing"), FileError);
    EXPECT_FALSE(game.IsOpen());
    EXPECT_EQ(disk.OpenFiles(), 0);
}

// Real files that the system will not let anyone write. Each is arranged as far as this
// system and this user allow; where it cannot be (no such flag on this file system, or a user
// whom the permissions do not bind), the case is skipped.
struct LockedFile {
    const char* Name;
    // Makes the file unwritable; returns false when that is not possible here.
    bool (*Lock)(const std::filesystem::path&);
    void (*Unlock)(const std::filesystem::path&);
};

#ifdef __linux__
bool SetImmutable(const std::filesystem::path& path, bool on) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}
#endif

const LockedFile kWithoutWritePermission{
    "WithoutWritePermission",
    [](const std::filesystem::path& p) {
        std::filesystem::permissions(p,
                                     std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                         std::filesystem::perms::others_write,
                                     std::filesystem::perm_options::remove);
        return true;
    },
    [](const std::filesystem::path& p) {
        std::filesystem::permissions(p, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    }};

#ifdef __linux__
const LockedFile kImmutable{"Immutable", [](const std::filesystem::path& p) { return SetImmutable(p, true); },
                            [](const std::filesystem::path& p) { SetImmutable(p, false); }};
#endif

class LockedFileTest : public ::testing::TestWithParam<LockedFile> {};

TEST_P(LockedFileTest, OpensReadOnlyAndIsLeftExactlyAsItWas) {
    const LockedFile& c = GetParam();
    const Bytes original = SaveBuilder(FileKind::Regular).Player("Anna").Bytes();
    TempSave file(original, "SAVE1.GM1");
    if (!c.Lock(file.FilePath())) {
        GTEST_SKIP() << "this file system cannot make a file " << c.Name;
    }
    struct Unlock {
        const LockedFile& c;
        const std::filesystem::path& path;
        ~Unlock() { c.Unlock(path); }
    } unlock{c, file.FilePath()};
    try {
        SystemFileAccess().Open(file.Path(), FileOpenMode::ReadWrite);
        GTEST_SKIP() << "this user may write the file all the same (root ignores permissions)";
    } catch (const FileAccessError&) {
    }
    const auto stamp = std::filesystem::last_write_time(file.FilePath());

    SavedGame game;
    game.Open(file.Path());
    EXPECT_TRUE(game.IsReadOnly());
    EXPECT_EQ(game.ReadBytes(0, 16), Bytes(original.begin(), original.begin() + 16));
    ExpectEveryWriteRefused(game, file.Path());

    SavedGame dump;
    dump.OpenReadOnly(file.Path());
    EXPECT_EQ(dump.ReadBytes(0, 16), Bytes(original.begin(), original.begin() + 16));
    EXPECT_EQ(file.Read(), original);
    EXPECT_EQ(std::filesystem::last_write_time(file.FilePath()), stamp);
}

#ifdef __linux__
INSTANTIATE_TEST_SUITE_P(Ways, LockedFileTest, ::testing::Values(kWithoutWritePermission, kImmutable),
                         [](const auto& info) { return std::string(info.param.Name); });
#else
INSTANTIATE_TEST_SUITE_P(Ways, LockedFileTest, ::testing::Values(kWithoutWritePermission),
                         [](const auto& info) { return std::string(info.param.Name); });
#endif

// --- A failing disk --------------------------------------------------------------------------

struct FailureCase {
    const char* Name;
    int Error;
};

class FailingDiskTest : public ::testing::TestWithParam<FailureCase> {};

// A write that fails part-way through a record stops there: the fields before it are in the
// file, none after it, and the message names the file and the system's reason. The save stays
// open, and the next write goes through.
TEST_P(FailingDiskTest, AWriteFailingPartWayStopsThereAndSaysWhy) {
    const FailureCase& c = GetParam();
    auto save = OpenRandomSave(FileKind::Regular);
    FailingFileAccess disk;
    SavedGame game(disk);
    game.Open(save->file.Path());
    const FileOffset block = ResourceBlockOffset(1, FileKind::Regular);
    const KingdomResources before = ReadKingdomResources(game, 1);
    const KingdomResources wanted{1, 2, 3, 4, 5, 6, 7};

    disk.FailCall(FileCall::Write, 3, c.Error);  // lumber and mercury, then ore fails
    try {
        WriteKingdomResources(game, 1, wanted);
        FAIL() << "the failing write went unnoticed";
    } catch (const FileError& e) {
        EXPECT_THAT(e.what(), HasSubstr(save->file.Path()));
        EXPECT_THAT(e.what(), HasSubstr(std::strerror(c.Error)));
    }
    EXPECT_EQ(disk.Calls(FileCall::Write), 3u);
    EXPECT_EQ(game.BytesWritten(), 4u);  // what reached the file: two words, not the failed one
    const KingdomResources after = ReadKingdomResources(game, 1);
    EXPECT_EQ(after.Lumber, 1);
    EXPECT_EQ(after.Mercury, 2);
    EXPECT_EQ(after.Ore, before.Ore);
    EXPECT_EQ(after.Gold, before.Gold);
    for (const FileOffset at : save->Changes()) {
        EXPECT_TRUE(at == block || at == block + 1 || at == block + 4 || at == block + 5)
            << "byte " << at << " changed";
    }

    WriteKingdomResources(game, 1, wanted);
    EXPECT_EQ(ReadKingdomResources(game, 1), wanted);
}

// A read that fails gives a FileError naming the file and the reason, not zeros.
TEST_P(FailingDiskTest, AFailingReadIsReportedNotReadAsZero) {
    const FailureCase& c = GetParam();
    OpenedSave save(Counting(64), "SAVE1.GM1");
    FailingFileAccess disk;
    SavedGame game(disk);
    game.Open(save.file.Path());

    disk.FailCall(FileCall::Read, 2, c.Error, /*andAfter=*/true);
    EXPECT_EQ(game.ReadByte(3), save.before[3]);
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            game.ReadDword(0);
            ADD_FAILURE() << "the failing read went unnoticed";
        } catch (const FileError& e) {
            EXPECT_THAT(e.what(), HasSubstr("Cannot read " + save.file.Path()));
            EXPECT_THAT(e.what(), HasSubstr(std::strerror(c.Error)));
        }
    }
    disk.Heal();
    EXPECT_EQ(game.ReadByte(3), save.before[3]);
}

INSTANTIATE_TEST_SUITE_P(Errors, FailingDiskTest,
                         ::testing::Values(FailureCase{"IoError", EIO}, FailureCase{"DiskFull", ENOSPC},
                                           FailureCase{"MediumBecameReadOnly", EROFS}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(FailingDisk, AFailingSizeQueryIsReported) {
    OpenedSave save(Counting(64), "SAVE1.GM1");
    FailingFileAccess disk;
    SavedGame game(disk);
    game.Open(save.file.Path());
    disk.FailCall(FileCall::Stamp, 1, EIO, /*andAfter=*/true);
    EXPECT_THROW(game.Size(), FileError);
    EXPECT_THROW(game.Stamp(), FileError);
    EXPECT_THROW(game.WriteByte(0, 1), FileError);  // the write checks the size first
    EXPECT_EQ(disk.Calls(FileCall::Write), 0u);
    EXPECT_EQ(game.BytesWritten(), 0u);
    EXPECT_THAT(save.Changes(), IsEmpty());
}

// --- The stamp -------------------------------------------------------------------------------

TEST(Stamp, GivesTheSizeAndTheTimeTheFileWasLastWritten) {
    OpenedSave save(Counting(100), "SAVE1.GM1");
    const auto path = save.file.FilePath();
    using namespace std::chrono;
    const auto when = sys_days{year{2021} / 3 / 4} + hours{5} + seconds{6};
    std::filesystem::last_write_time(path, file_clock::from_sys(when));

    const FileStamp first = save.game.Stamp();
    EXPECT_EQ(first.Size, 100);
    EXPECT_EQ(first.ModifiedNanoseconds, duration_cast<nanoseconds>(when.time_since_epoch()).count());
    EXPECT_EQ(save.game.Stamp(), first) << "nothing changed, yet the stamp did";

    // Another program rewrites the save: a new time over the same size shows.
    std::filesystem::last_write_time(path, file_clock::from_sys(when + seconds{30}));
    const FileStamp touched = save.game.Stamp();
    EXPECT_EQ(touched.Size, 100);
    EXPECT_NE(touched, first);

    // ... and so does a new size.
    std::filesystem::resize_file(path, 120);
    EXPECT_EQ(save.game.Stamp().Size, 120);

    save.game.Close();
    EXPECT_EQ(save.game.Stamp(), FileStamp{});
}

// --- Paths -----------------------------------------------------------------------------------

// A name beyond ASCII opens as it reads (on Windows the UTF-8 path becomes UTF-16).
TEST(Paths, ANameBeyondAsciiOpens) {
    const std::string name = "Spi\xC3\xA9l \xCE\xA9 \xE4\xB8\x96.GM1";  // "Spiél Ω 世.GM1"
    const Bytes original = Counting(32);
    TempSave file(original, name);
    SavedGame game;
    game.Open(file.Path());
    EXPECT_EQ(game.FileStem(), "Spi\xC3\xA9l \xCE\xA9 \xE4\xB8\x96");
    EXPECT_EQ(game.Kind(), FileKind::Regular);
    EXPECT_EQ(game.ReadBytes(0, 32), original);
    game.WriteByte(31, 0x00);
    EXPECT_EQ(file.Read()[31], 0x00);
}

// --- Files in memory -------------------------------------------------------------------------

TEST(MemoryFiles, BehaveAsFilesOnDiskDo) {
    MemoryFileAccess memory;
    memory.Put("games/SAVE1.GMC", Counting(16));
    memory.Put("LOCKED.GM1", Counting(8), /*writable=*/false);
    SavedGame game(memory);

    game.Open("games/SAVE1.GMC");
    EXPECT_FALSE(game.IsReadOnly());
    EXPECT_EQ(game.FileStem(), "SAVE1");
    EXPECT_EQ(game.Kind(), FileKind::Campaign);
    const FileStamp before = game.Stamp();
    game.WriteWord(14, -1);
    EXPECT_EQ(game.ReadWord(14), -1);
    EXPECT_EQ(memory.Bytes("games/SAVE1.GMC")[15], 0xFF);
    EXPECT_THROW(game.WriteWord(15, 1), FileError);  // never grown
    EXPECT_EQ(memory.Bytes("games/SAVE1.GMC").size(), 16u);
    EXPECT_EQ(game.Stamp().Size, 16);
    EXPECT_NE(game.Stamp(), before);
    EXPECT_EQ(game.ReadDword(14), 0xFFFF);  // past the end reads as 0

    game.Open("LOCKED.GM1");
    EXPECT_TRUE(game.IsReadOnly());
    ExpectEveryWriteRefused(game, "LOCKED.GM1");
    EXPECT_EQ(memory.Bytes("LOCKED.GM1"), Counting(8));

    try {
        game.Open("MISSING.GM1");
        FAIL() << "a missing file opened";
    } catch (const FileError& e) {
        EXPECT_THAT(e.what(), HasSubstr(std::strerror(ENOENT)));
    }
}

}  // namespace
}  // namespace oskelin::testing
