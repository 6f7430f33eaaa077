// SPDX-License-Identifier: GPL-3.0-or-later
// The file access of Windows: CreateFileW on the UTF-8 path turned into UTF-16, ReadFile and
// WriteFile at the offset an OVERLAPPED structure carries, GetFileSizeEx and GetFileTime, and
// GetFileInformationByHandle for which file a handle or a path reaches.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <string>

#include "format/file_access.h"

namespace oskelin {

namespace {

std::string Utf8(const wchar_t* text, int length) {
    const int bytes = ::WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(std::max(bytes, 0)), '\0');
    if (bytes > 0) {
        ::WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), bytes, nullptr, nullptr);
    }
    return out;
}

// The system's own sentence for an error code, without its line break.
std::string SystemReason(DWORD error) {
    wchar_t* buffer = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
        MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::string reason;
    if (length > 0 && buffer != nullptr) {
        reason = Utf8(buffer, static_cast<int>(length));
    }
    if (buffer != nullptr) {
        ::LocalFree(buffer);
    }
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == ' ')) {
        reason.pop_back();
    }
    return reason.empty() ? "system error " + std::to_string(error) : reason;
}

[[noreturn]] void ThrowLastError(DWORD error = ::GetLastError()) {
    // A file that may be read but not written: no write permission or a read-only attribute
    // (access denied), a write-protected medium, or another program holding it open without
    // letting others write.
    const bool deniesWriting =
        error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT || error == ERROR_SHARING_VIOLATION;
    throw FileAccessError(SystemReason(error), deniesWriting);
}

std::wstring WidePath(const std::string& path) {
    if (path.empty()) {
        ThrowLastError(ERROR_PATH_NOT_FOUND);
    }
    const int length =
        ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), static_cast<int>(path.size()), nullptr, 0);
    if (length <= 0) {
        throw FileAccessError("the file name is not valid UTF-8", false);
    }
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), static_cast<int>(path.size()), wide.data(),
                          length);
    if (wide.find(L'\0') != std::wstring::npos) {
        ThrowLastError(ERROR_INVALID_NAME);
    }
    return wide;
}

OVERLAPPED At(FileOffset offset) {
    OVERLAPPED at{};
    const auto bits = static_cast<std::uint64_t>(offset);
    at.Offset = static_cast<DWORD>(bits & 0xFFFFFFFFu);
    at.OffsetHigh = static_cast<DWORD>(bits >> 32);
    return at;
}

// The volume serial number and the file index: which file a handle reaches.
FileIdentity IdentityOf(HANDLE handle) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(handle, &info)) {
        ThrowLastError();
    }
    return {info.dwVolumeSerialNumber, (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

// One call moves at most this many bytes; the saved game asks for a few at a time anyway.
DWORD Chunk(std::size_t length) { return static_cast<DWORD>(std::min<std::size_t>(length, 1u << 30)); }

class Win32File : public OpenFile {
public:
    explicit Win32File(HANDLE handle) : handle_(handle) {}
    ~Win32File() override { ::CloseHandle(handle_); }
    Win32File(const Win32File&) = delete;
    Win32File& operator=(const Win32File&) = delete;

    std::size_t ReadAt(FileOffset offset, std::uint8_t* out, std::size_t length) override {
        if (offset < 0) {
            ThrowLastError(ERROR_NEGATIVE_SEEK);
        }
        OVERLAPPED at = At(offset);
        DWORD got = 0;
        if (!::ReadFile(handle_, out, Chunk(length), &got, &at)) {
            const DWORD error = ::GetLastError();
            if (error == ERROR_HANDLE_EOF) {
                return 0;  // a read at or past the end of a file opened for synchronous access
            }
            ThrowLastError(error);
        }
        return got;
    }

    std::size_t WriteAt(FileOffset offset, const std::uint8_t* bytes, std::size_t length) override {
        if (offset < 0) {
            ThrowLastError(ERROR_NEGATIVE_SEEK);
        }
        OVERLAPPED at = At(offset);
        DWORD put = 0;
        if (!::WriteFile(handle_, bytes, Chunk(length), &put, &at)) {
            ThrowLastError();
        }
        if (put == 0 && length > 0) {
            ThrowLastError(ERROR_WRITE_FAULT);
        }
        return put;
    }

    FileStamp Stamp() override {
        LARGE_INTEGER size{};
        FILETIME written{};
        if (!::GetFileSizeEx(handle_, &size) || !::GetFileTime(handle_, nullptr, nullptr, &written)) {
            ThrowLastError();
        }
        // FILETIME counts 100-nanosecond ticks from 1601-01-01 UTC.
        constexpr std::int64_t kTicksFrom1601To1970 = 116444736000000000;
        const auto ticks = static_cast<std::int64_t>((static_cast<std::uint64_t>(written.dwHighDateTime) << 32) |
                                                     written.dwLowDateTime);
        return {static_cast<FileOffset>(size.QuadPart), (ticks - kTicksFrom1601To1970) * 100};
    }

    FileIdentity Identity() override { return IdentityOf(handle_); }

private:
    HANDLE handle_;
};

class Win32FileAccess : public FileAccess {
public:
    std::unique_ptr<OpenFile> Open(const std::string& path, FileOpenMode mode) override {
        const std::wstring wide = WidePath(path);
        const DWORD access = mode == FileOpenMode::ReadWrite ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ;
        // Other programs may go on reading, writing, renaming or deleting the file while it is
        // open here: the game rewrites the save while the editor has it open.
        const DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
        const HANDLE handle =
            ::CreateFileW(wide.c_str(), access, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            ThrowLastError();
        }
        auto file = std::make_unique<Win32File>(handle);  // closes the handle on every way out
        BY_HANDLE_FILE_INFORMATION info{};
        if (::GetFileType(handle) != FILE_TYPE_DISK || !::GetFileInformationByHandle(handle, &info) ||
            (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            throw FileAccessError("not a regular file", false);
        }
        return file;
    }

    std::optional<FileIdentity> IdentityAt(const std::string& path) override {
        // Opened for no access at all: enough to ask which file it is, and allowed on a file that
        // others hold open without sharing. Backup semantics let it open a folder, too.
        const HANDLE handle =
            ::CreateFileW(WidePath(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            const DWORD error = ::GetLastError();
            if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
                return std::nullopt;
            }
            ThrowLastError(error);
        }
        const Win32File closer(handle);
        return IdentityOf(handle);
    }
};

}  // namespace

FileAccess& SystemFileAccess() {
    static Win32FileAccess access;
    return access;
}

}  // namespace oskelin
