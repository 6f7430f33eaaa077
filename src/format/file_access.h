// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The operating system's file access, behind one small interface, so that the saved game reaches
// the disk through positioned calls alone and a test can put an in-memory file or a failing disk
// in its place. One implementation per system is chosen when the program is built
// (file_access_posix.cpp, file_access_win32.cpp); SystemFileAccess() gives it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace oskelin {

// A 0-based byte position in the saved-game file. Record starts and absolute field
// positions are both offsets; a record-relative field is added to its record's start.
using FileOffset = std::int64_t;

// A run of bytes of a file: [First, First + Length).
struct ByteRange {
    FileOffset First = 0;
    FileOffset Length = 0;

    constexpr FileOffset End() const { return First + Length; }
};

// What tells one state of a file on disk from another without reading it: its size and the time
// it was last written. The time counts nanoseconds from 1970-01-01 UTC at whatever precision the
// system keeps; compare stamps only with each other.
struct FileStamp {
    FileOffset Size = 0;
    std::int64_t ModifiedNanoseconds = 0;

    bool operator==(const FileStamp&) const = default;
};

// Which file on disk an open file or a path is, whatever its name: the device (POSIX) or volume
// serial number (Windows), and the inode or file index on it. A file renamed over the open one,
// or made anew under its name, has another identity.
struct FileIdentity {
    std::uint64_t Volume = 0;
    std::uint64_t Index = 0;

    bool operator==(const FileIdentity&) const = default;
};

enum class FileOpenMode { ReadWrite, ReadOnly };

// One system call that failed: what() is the system's own reason ("Permission denied",
// "Access is denied."), without the file's name.
class FileAccessError : public std::runtime_error {
public:
    FileAccessError(const std::string& reason, bool deniesWriting)
        : std::runtime_error(reason), deniesWriting_(deniesWriting) {}

    // An error number of the C library (EIO, ENOSPC, EROFS, ...) with its strerror text.
    static FileAccessError FromErrno(int error);

    // Whether the file refused to be opened for writing while it may still be read: no write
    // permission, a read-only medium or an immutable file. Such a save opens read-only.
    bool DeniesWriting() const { return deniesWriting_; }

private:
    bool deniesWriting_;
};

// One open regular file. Every call goes to the system at once: nothing is buffered or kept.
class OpenFile {
public:
    virtual ~OpenFile() = default;

    // One positioned read of up to `length` bytes; fewer near the end of the file, 0 at or past
    // it. Throws FileAccessError.
    virtual std::size_t ReadAt(FileOffset offset, std::uint8_t* out, std::size_t length) = 0;
    // One positioned write of up to `length` bytes; returns how many were written (at least 1).
    // Throws FileAccessError.
    virtual std::size_t WriteAt(FileOffset offset, const std::uint8_t* bytes, std::size_t length) = 0;
    // The file's current size and modification time. Throws FileAccessError.
    virtual FileStamp Stamp() = 0;
    // Which file on disk this is; it stays the same while the file is open, also after its name
    // was removed or given to another file. Throws FileAccessError.
    virtual FileIdentity Identity() = 0;
};

class FileAccess {
public:
    virtual ~FileAccess() = default;

    // Opens an existing regular file. A path is bytes on POSIX systems and UTF-8 on Windows.
    // Throws FileAccessError, also for a path that is no regular file ("not a regular file").
    virtual std::unique_ptr<OpenFile> Open(const std::string& path, FileOpenMode mode) = 0;
    // Which file the path names now, without opening it for reading or writing; nothing when no
    // file stands at the path (removed, or its folder gone). Throws FileAccessError when the
    // system cannot tell.
    virtual std::optional<FileIdentity> IdentityAt(const std::string& path) = 0;
};

// The operating system's own file access: pread/pwrite on POSIX systems, ReadFile/WriteFile
// at OVERLAPPED offsets on Windows.
FileAccess& SystemFileAccess();

}  // namespace oskelin
