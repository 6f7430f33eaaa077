#include "format/saved_game.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

namespace oskelin {

namespace {

std::string BaseName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string SystemReason(int error) { return std::strerror(error); }

}  // namespace

FileNameParts SplitFileName(const std::string& fileName) {
    FileNameParts parts;
    const auto dot = fileName.find('.');
    if (dot == std::string::npos) {
        parts.Stem = fileName;
        parts.Kind = FileKind::Campaign;
        return parts;
    }
    parts.Stem = fileName.substr(0, dot);
    std::string extension = fileName.substr(dot + 1, 3);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    parts.Kind = extension == "GM1" ? FileKind::Regular : FileKind::Campaign;
    return parts;
}

SavedGame::~SavedGame() { Close(); }

void SavedGame::Open(const std::string& path) {
    Close();
    // O_NONBLOCK keeps a named pipe from hanging the program; it is cleared again once the
    // path is known to be a regular file.
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        const int error = errno;
        throw FileError("Cannot open " + path + ": " + SystemReason(error));
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        throw FileError("Cannot open " + path + ": " + SystemReason(error));
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        throw FileError("Cannot open " + path + ": not a regular file");
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const int error = errno;
        ::close(fd);
        throw FileError("Cannot open " + path + ": " + SystemReason(error));
    }
    const FileNameParts parts = SplitFileName(BaseName(path));
    fd_ = fd;
    path_ = path;
    stem_ = parts.Stem;
    kind_ = parts.Kind;
    accesses_ = 0;
}

void SavedGame::Close() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    path_.clear();
    stem_.clear();
}

FileOffset SavedGame::Size() const {
    if (fd_ < 0) {
        return 0;
    }
    struct stat info {};
    if (::fstat(fd_, &info) != 0) {
        Fail("read", errno);
    }
    return info.st_size;
}

bool SavedGame::Contains(FileOffset first, FileOffset length) const {
    return fd_ >= 0 && first >= 0 && length >= 0 && first <= Size() - length;
}

void SavedGame::RequireInside(FileOffset first, FileOffset length, const std::string& what) const {
    if (!Contains(first, length)) {
        throw FileError("Cannot write " + what + " to " + path_ + ": it lies beyond the end of the file");
    }
}

void SavedGame::Fail(const std::string& what, int error) const {
    throw FileError("Cannot " + what + " " + path_ + ": " + SystemReason(error));
}

void SavedGame::ReadInto(FileOffset offset, std::uint8_t* out, std::size_t length) const {
    std::fill(out, out + length, std::uint8_t{0});
    if (fd_ < 0) {
        throw FileError("No saved game is open");
    }
    if (offset < 0) {
        return;
    }
    std::size_t done = 0;
    while (done < length) {
        ++accesses_;
        const ssize_t got = ::pread(fd_, out + done, length - done, offset + static_cast<FileOffset>(done));
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail("read", errno);
        }
        if (got == 0) {
            return;  // end of file: the rest stays 0
        }
        done += static_cast<std::size_t>(got);
    }
}

void SavedGame::WriteFrom(FileOffset offset, const std::uint8_t* bytes, std::size_t length) {
    if (fd_ < 0) {
        throw FileError("No saved game is open");
    }
    if (!Contains(offset, static_cast<FileOffset>(length))) {
        throw FileError("Cannot write " + path_ + ": offset " + std::to_string(offset) +
                        " lies outside the file, which is never grown");
    }
    std::size_t done = 0;
    while (done < length) {
        ++accesses_;
        const ssize_t put = ::pwrite(fd_, bytes + done, length - done, offset + static_cast<FileOffset>(done));
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail("write", errno);
        }
        done += static_cast<std::size_t>(put);
    }
}

std::uint8_t SavedGame::ReadByte(FileOffset offset) const {
    std::uint8_t b = 0;
    ReadInto(offset, &b, 1);
    return b;
}

void SavedGame::WriteByte(FileOffset offset, std::uint8_t value) { WriteFrom(offset, &value, 1); }

std::int16_t SavedGame::ReadWord(FileOffset offset) const {
    std::uint8_t b[2];
    ReadInto(offset, b, 2);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(b[0] | (b[1] << 8)));
}

void SavedGame::WriteWord(FileOffset offset, std::int16_t value) {
    const auto bits = static_cast<std::uint16_t>(value);
    const std::uint8_t b[2] = {static_cast<std::uint8_t>(bits & 0xFF), static_cast<std::uint8_t>(bits >> 8)};
    WriteFrom(offset, b, 2);
}

std::int32_t SavedGame::ReadDword(FileOffset offset) const {
    std::uint8_t b[4];
    ReadInto(offset, b, 4);
    const std::uint32_t bits = static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
                               (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
    return static_cast<std::int32_t>(bits);
}

void SavedGame::WriteDword(FileOffset offset, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    const std::uint8_t b[4] = {static_cast<std::uint8_t>(bits & 0xFF), static_cast<std::uint8_t>((bits >> 8) & 0xFF),
                               static_cast<std::uint8_t>((bits >> 16) & 0xFF), static_cast<std::uint8_t>(bits >> 24)};
    WriteFrom(offset, b, 4);
}

std::vector<std::uint8_t> SavedGame::ReadBytes(FileOffset offset, std::size_t length) const {
    std::vector<std::uint8_t> bytes(length);
    ReadInto(offset, bytes.data(), length);
    return bytes;
}

}  // namespace oskelin
