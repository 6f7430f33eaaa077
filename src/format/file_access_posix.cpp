// SPDX-License-Identifier: GPL-3.0-or-later
// The file access of POSIX systems: open, pread, pwrite and fstat on a descriptor; stat on a path.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "format/file_access.h"

namespace oskelin {

namespace {

[[noreturn]] void ThrowErrno(int error) { throw FileAccessError::FromErrno(error); }

FileIdentity IdentityOf(const struct stat& info) {
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

class PosixFile : public OpenFile {
public:
    explicit PosixFile(int fd) : fd_(fd) {}
    ~PosixFile() override { ::close(fd_); }
    PosixFile(const PosixFile&) = delete;
    PosixFile& operator=(const PosixFile&) = delete;

    std::size_t ReadAt(FileOffset offset, std::uint8_t* out, std::size_t length) override {
        for (;;) {
            const ssize_t got = ::pread(fd_, out, length, static_cast<off_t>(offset));
            if (got >= 0) {
                return static_cast<std::size_t>(got);
            }
            if (errno != EINTR) {
                ThrowErrno(errno);
            }
        }
    }

    std::size_t WriteAt(FileOffset offset, const std::uint8_t* bytes, std::size_t length) override {
        for (;;) {
            const ssize_t put = ::pwrite(fd_, bytes, length, static_cast<off_t>(offset));
            if (put > 0) {
                return static_cast<std::size_t>(put);
            }
            if (put == 0) {
                ThrowErrno(EIO);  // a write that makes no progress would loop for ever
            }
            if (errno != EINTR) {
                ThrowErrno(errno);
            }
        }
    }

    FileStamp Stamp() override {
        struct stat info {};
        if (::fstat(fd_, &info) != 0) {
            ThrowErrno(errno);
        }
        return {static_cast<FileOffset>(info.st_size),
                static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
    }

    FileIdentity Identity() override {
        struct stat info {};
        if (::fstat(fd_, &info) != 0) {
            ThrowErrno(errno);
        }
        return IdentityOf(info);
    }

private:
    int fd_;
};

class PosixFileAccess : public FileAccess {
public:
    std::unique_ptr<OpenFile> Open(const std::string& path, FileOpenMode mode) override {
        // O_NONBLOCK keeps a named pipe from hanging the program; it is cleared again once the
        // path is known to be a regular file.
        const int access = mode == FileOpenMode::ReadWrite ? O_RDWR : O_RDONLY;
        const int fd = ::open(path.c_str(), access | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (fd < 0) {
            ThrowErrno(errno);
        }
        auto file = std::make_unique<PosixFile>(fd);  // closes the descriptor on every way out
        struct stat info {};
        if (::fstat(fd, &info) != 0) {
            ThrowErrno(errno);
        }
        if (!S_ISREG(info.st_mode)) {
            throw FileAccessError("not a regular file", false);
        }
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
            ThrowErrno(errno);
        }
        return file;
    }

    std::optional<FileIdentity> IdentityAt(const std::string& path) override {
        // stat follows a symbolic link as open does, so a link names the file it leads to.
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0) {
            if (errno == ENOENT || errno == ENOTDIR) {
                return std::nullopt;
            }
            ThrowErrno(errno);
        }
        return IdentityOf(info);
    }
};

}  // namespace

FileAccess& SystemFileAccess() {
    static PosixFileAccess access;
    return access;
}

}  // namespace oskelin
