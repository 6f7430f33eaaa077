// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "format/file_access.h"
#include "format/update_journal.h"

namespace oskelin {

// The layout variant of a save. In a campaign save every kingdom entry, hero record,
// castle record and resource block lies 327 bytes later than in a regular one.
enum class FileKind { Regular, Campaign };

inline constexpr FileOffset kCampaignShift = 327;

// Whether a copy of a save held in memory takes writes: a copy that keeps them lets a caller try
// what a write would do without touching any file.
enum class CopyWrites { Refused, Kept };

// Any failure to open, read or write the save. The message names the file and the reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the path of the open save names now, against the file that is open.
enum class PathState {
    Same,      // the path still names the open file
    Replaced,  // another file stands at the path: renamed over it, or made anew under its name
    Removed,   // no file stands at the path: removed, or renamed away
};

struct FileNameParts {
    std::string Stem;
    FileKind Kind = FileKind::Campaign;
};

// Splits a file name (without its directory) into the stem, the text before the first dot,
// and the kind: Regular when the (at most) three characters after that dot are "GM1" in any
// case, Campaign otherwise. A name without a dot is all stem and opens as Campaign.
FileNameParts SplitFileName(const std::string& fileName);

// The one open saved game. Every read and write is a positioned access to the file: nothing
// of its contents is kept in memory, and each write reaches the operating system at once.
// The file is reached through a FileAccess: the system's own unless another is given.
//
// Reads that reach past the end of the file give 0 for each missing byte, so the scans end
// cleanly on a short file. Writes never change the file's size: a write that would reach past
// the end is refused with a FileError and writes nothing. I/O errors throw FileError.
class SavedGame {
public:
    SavedGame() = default;
    explicit SavedGame(FileAccess& access) : access_(&access) {}
    ~SavedGame();
    SavedGame(const SavedGame&) = delete;
    SavedGame& operator=(const SavedGame&) = delete;

    // Closes the file that is open, then reaches files through `access` from the next Open on
    // (a test's in-memory files or failing disk).
    void UseFileAccess(FileAccess& access);

    // Closes the file that is open, then opens the path for reading and writing; a file that
    // can be read but not written (no write permission, a read-only medium, an immutable file)
    // opens read-only instead. On failure throws FileError with the system's reason, and no
    // file is open. A path is bytes on POSIX systems and UTF-8 on Windows.
    void Open(const std::string& path);
    // As Open, but never opens the file for writing: every write is refused.
    void OpenReadOnly(const std::string& path);
    // Opens a copy of a save held in memory, read-only: every write is refused, unless `writes` is
    // Kept, when writes change the copy (never its size) and nothing else. Its kind is the one
    // given, since a copy has no file name to tell it. `shownPath` is what its messages and Path()
    // name it by (the path the bytes came from, or nothing), and its stem is taken from that. No
    // file on disk stands behind it: its path always names it, and Reopen keeps it.
    void OpenCopy(std::vector<std::uint8_t> bytes, FileKind kind, const std::string& shownPath = {},
                  CopyWrites writes = CopyWrites::Refused);
    void Close();

    // Whether the path still names the file that is open. Programs that save by writing a new
    // file and renaming it over the old one (the game, sync tools, file managers) leave the open
    // handle on a file that no name reaches any more: whatever is written through it is lost.
    // Callers ask before they write, and before they trust what they read earlier. On POSIX
    // systems the device and inode of the path are compared with those of the open file, on
    // Windows the volume serial number and file index. Throws FileError when the system cannot
    // tell, or when no file is open.
    PathState CheckPath() const;
    // Opens the file that stands at the path now in place of the open one, with Open's rules: it
    // opens read-only when it may be read but not written (and always after OpenReadOnly). The
    // path, stem and kind stay; the counts of accesses and bytes written go on. Nothing is read.
    // On failure throws FileError and the file that was open stays open.
    void Reopen();
    // Which file on disk is open (an empty identity when none is), so that a caller can tell
    // later whether Reopen has put another file in its place.
    FileIdentity Identity() const;

    bool IsOpen() const { return file_ != nullptr; }
    // Whether the open file was opened for reading only, so that every write is refused with a
    // FileError that says so and writes nothing.
    bool IsReadOnly() const { return readOnly_; }
    const std::string& Path() const { return path_; }
    const std::string& FileStem() const { return stem_; }
    FileKind Kind() const { return kind_; }

    // The file's current size in bytes (0 when no file is open).
    FileOffset Size() const;
    // The file's current size and modification time, to tell later whether it changed on disk
    // (an empty stamp when no file is open).
    FileStamp Stamp() const;
    // Whether the bytes [first, first + length) all lie inside the file, so that an editor
    // can refuse an update before its first write.
    bool Contains(FileOffset first, FileOffset length) const;
    // Throws FileError naming `what` unless the file may be written and the bytes all lie inside
    // it; record writes call it before their first byte, so that a record is written whole or
    // not at all.
    void RequireInside(FileOffset first, FileOffset length, const std::string& what) const;

    std::uint8_t ReadByte(FileOffset offset) const;
    void WriteByte(FileOffset offset, std::uint8_t value);
    // A signed 16-bit little-endian value.
    std::int16_t ReadWord(FileOffset offset) const;
    void WriteWord(FileOffset offset, std::int16_t value);
    // A signed 32-bit little-endian value, all four bytes read and written.
    std::int32_t ReadDword(FileOffset offset) const;
    void WriteDword(FileOffset offset, std::int32_t value);
    // Up to `length` bytes from the offset; bytes past the end of the file read as 0.
    std::vector<std::uint8_t> ReadBytes(FileOffset offset, std::size_t length) const;

    // How many positioned reads and writes reached the operating system since the last Open.
    std::uint64_t AccessCount() const { return accesses_; }
    // How many bytes writes have put into the file since the last Open, so that a caller whose
    // write failed can tell whether any of it reached the file.
    std::uint64_t BytesWritten() const { return bytesWritten_; }

    // The Updates written into the file since it was opened; Open and Close empty it. Every write
    // passes here, so an Update cannot reach the file around it.
    const UpdateJournal& Journal() const { return journal_; }
    // Starts recording an Update named `what`: until EndUpdate, every write that reaches the file
    // is kept in the journal with the bytes it replaced, read just before it (a write whose bytes
    // cannot be read first is refused). The bytes of `context` are kept as they are now, to
    // describe the Update whole. Throws FileError when they cannot be read; nothing is recorded.
    void BeginUpdate(std::string what, const std::vector<ByteRange>& context);
    void EndUpdate();
    // Whether the file holds, at every offset the step would write, the bytes the program itself
    // left there: false when the game or another program wrote there since. Throws FileError.
    bool HoldsOwnBytesFor(JournalStep step) const;
    // Undo writes back the bytes the newest Update in the file replaced; Redo writes the oldest
    // Update taken back again. Not recorded as Updates of their own. Throws FileError, with the
    // journal telling what reached the file; BytesWritten counts their bytes as well.
    void TakeStep(JournalStep step);

private:
    void OpenWith(const std::string& path, bool mayWrite);
    void RequireWritable() const;
    void ReadInto(FileOffset offset, std::uint8_t* out, std::size_t length) const;
    void WriteFrom(FileOffset offset, const std::uint8_t* bytes, std::size_t length);
    // Writes the bytes, `done` telling how many reached the file when it throws.
    void WriteRun(FileOffset offset, const std::uint8_t* bytes, std::size_t length, std::size_t& done);
    [[noreturn]] void Fail(const char* what, const FileAccessError& error) const;

    // Opens the path as Open does, or throws FileError; changes nothing else.
    std::unique_ptr<OpenFile> OpenFileAt(const std::string& path, bool mayWrite, bool& readOnly) const;

    FileAccess* access_ = &SystemFileAccess();
    std::unique_ptr<OpenFile> file_;
    bool mayWrite_ = true;  // false after OpenReadOnly and OpenCopy
    bool copy_ = false;     // a copy held in memory, with no file on disk behind it
    bool readOnly_ = false;
    std::string path_;
    std::string stem_;
    FileKind kind_ = FileKind::Regular;
    mutable std::uint64_t accesses_ = 0;
    std::uint64_t bytesWritten_ = 0;
    UpdateJournal journal_;
};

// Records one Update in the save's journal while it lives, however the Update ends.
class RecordedUpdate {
public:
    RecordedUpdate(SavedGame& game, std::string what, const std::vector<ByteRange>& context) : game_(game) {
        game_.BeginUpdate(std::move(what), context);
    }
    ~RecordedUpdate() { game_.EndUpdate(); }
    RecordedUpdate(const RecordedUpdate&) = delete;
    RecordedUpdate& operator=(const RecordedUpdate&) = delete;

private:
    SavedGame& game_;
};

}  // namespace oskelin
