// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Test doubles of the operating system's file access: files held in memory, and a disk that fails
// the calls a test chooses. The file layer reaches them through the same interface as the system's
// own (src/format/file_access.h).

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "format/file_access.h"

namespace oskelin::testing {

// Files held in memory under a name, reached through the same positioned calls: for fast
// tests and the fuzz targets. A file keeps its bytes after it is closed; each write moves its
// modification time on by one nanosecond.
class MemoryFileAccess : public FileAccess {
public:
    // Stores the file, or overwrites the bytes of the one under that name in place, as a program
    // that writes into the file does. One that is not writable refuses to open for writing with
    // EACCES, as a file without write permission does.
    void Put(const std::string& path, std::vector<std::uint8_t> bytes, bool writable = true);
    // Puts a new file under the name, as a rename over it does: files open under the name keep
    // the old one, which no name reaches any more.
    void Replace(const std::string& path, std::vector<std::uint8_t> bytes, bool writable = true);
    // Removes the name, as an unlink does: files open under it keep their bytes.
    void Remove(const std::string& path);
    // The bytes of the file under that name as they are now (empty for a name without a file).
    const std::vector<std::uint8_t>& Bytes(const std::string& path) const;

    std::unique_ptr<OpenFile> Open(const std::string& path, FileOpenMode mode) override;
    std::optional<FileIdentity> IdentityAt(const std::string& path) override;

    // One file in memory, shared by its name and the files open on it.
    struct Stored {
        std::vector<std::uint8_t> Bytes;
        bool Writable = true;
        std::int64_t Modified = 0;
        FileIdentity Identity;
    };

private:
    // Open files share a stored file with its name, and keep it when the name goes.
    std::map<std::string, std::shared_ptr<Stored>> files_;
    std::uint64_t made_ = 0;  // files made so far: the next one's index
};

// The calls of a file access, counted one by one so that a test can make one of them fail.
// Identify covers both the open file's identity and that of the file a path names.
enum class FileCall { OpenReadWrite, OpenReadOnly, Read, Write, Stamp, Identify };

// Passes every call to another file access, counts them, and makes the calls a test chose
// fail with an error number, as a failing disk does: an I/O error (EIO), a full disk
// (ENOSPC), a medium that became read-only (EROFS), a file without write permission (EACCES).
class FailingFileAccess : public FileAccess {
public:
    explicit FailingFileAccess(FileAccess& real = SystemFileAccess()) : real_(&real) {}

    // Makes the n-th call of that kind from now on (n = 1 is the next one) fail with the error
    // number, and with `andAfter` every later one of that kind too. Restarts that kind's count.
    void FailCall(FileCall call, std::uint64_t n, int error, bool andAfter = false);
    // Lets every call through again; the counts go on.
    void Heal();
    // The calls of that kind made through this access since it was made (failed ones included).
    std::uint64_t Calls(FileCall call) const;
    // Files opened through this access and not yet closed.
    int OpenFiles() const { return openFiles_; }

    std::unique_ptr<OpenFile> Open(const std::string& path, FileOpenMode mode) override;
    std::optional<FileIdentity> IdentityAt(const std::string& path) override;

private:
    static constexpr int kCallKinds = 6;
    struct Plan {
        std::uint64_t FailAt = 0;  // 0: no failure planned
        int Error = 0;
        bool AndAfter = false;
        std::uint64_t Counted = 0;  // calls since the plan was made
    };
    class CountedFile;

    // Counts the call and throws its planned failure, if any.
    void Pass(FileCall call);

    FileAccess* real_;
    Plan plans_[kCallKinds];
    std::uint64_t totals_[kCallKinds] = {};
    int openFiles_ = 0;
};

}  // namespace oskelin::testing
