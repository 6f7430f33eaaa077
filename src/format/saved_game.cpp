// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/saved_game.h"

#include <algorithm>
#include <cctype>
#include <cerrno>

#include "format/text_marks.h"

namespace oskelin {

namespace {

// The file name without its directory. Windows also separates folders with a backslash and
// ends a drive with a colon ("C:SAVE1.GM1").
std::string BaseName(const std::string& path) {
#ifdef _WIN32
    const auto slash = path.find_last_of("/\\:");
#else
    const auto slash = path.find_last_of('/');
#endif
    // A path without a separator is already a bare file name; otherwise the text after the last
    // separator is kept, so "saves/SAVE1.GM1" gives "SAVE1.GM1" and a path ending in a separator
    // gives an empty name.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A save's bytes held in memory, reached through the same positioned calls as a file on disk.
// Writes change the bytes only when the copy keeps them; the saved game never grows it.
class HeldBytes : public OpenFile {
public:
    HeldBytes(std::vector<std::uint8_t> bytes, bool keepsWrites)
        : bytes_(std::move(bytes)), keepsWrites_(keepsWrites) {}

    std::size_t ReadAt(FileOffset offset, std::uint8_t* out, std::size_t length) override {
        const auto size = static_cast<FileOffset>(bytes_.size());
        // Returning 0 is how ReadInto learns that the file has ended; an offset equal to the size
        // already counts as past the end.
        if (offset < 0 || offset >= size) {
            return 0;
        }
        // A read across the end is cut short: with 10 bytes held, 4 bytes asked for at offset 8
        // give 2, and the caller's next request at offset 10 gives 0.
        const std::size_t count = std::min(length, static_cast<std::size_t>(size - offset));
        std::copy_n(bytes_.begin() + offset, count, out);
        return count;
    }
    std::size_t WriteAt(FileOffset offset, const std::uint8_t* bytes, std::size_t length) override {
        const auto size = static_cast<FileOffset>(bytes_.size());
        // The length is compared with the room left, not added to the offset, so the sum cannot
        // overflow; the earlier tests on the offset keep that room from being negative before the
        // cast. An offset equal to the size passes only with a length of 0.
        if (!keepsWrites_ || offset < 0 || offset > size || length > static_cast<std::size_t>(size - offset)) {
            throw FileAccessError::FromErrno(EBADF);
        }
        std::copy_n(bytes, length, bytes_.begin() + offset);
        return length;
    }
    // The time is a constant 0 and the size never changes, so the stamp stays the same even after
    // writes the copy has kept.
    FileStamp Stamp() override { return {static_cast<FileOffset>(bytes_.size()), 0}; }
    FileIdentity Identity() override { return {}; }

private:
    std::vector<std::uint8_t> bytes_;
    bool keepsWrites_ = false;
};

}  // namespace

FileNameParts SplitFileName(const std::string& fileName) {
    FileNameParts parts;
    // The first dot decides, not the last: "SAVE1.GM1.bak" has the stem "SAVE1" and the extension
    // "GM1", so it is Regular, while "my.save.gm1" yields "sav" and is Campaign.
    const auto dot = fileName.find('.');
    if (dot == std::string::npos) {
        parts.Stem = fileName;
        parts.Kind = FileKind::Campaign;
        return parts;
    }
    parts.Stem = fileName.substr(0, dot);
    // A name that ends in its dot is fine here: substr may start exactly at the end and then gives
    // an empty extension, which makes the file Campaign.
    std::string extension = fileName.substr(dot + 1, 3);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    parts.Kind = extension == "GM1" ? FileKind::Regular : FileKind::Campaign;
    return parts;
}

SavedGame::~SavedGame() { Close(); }

void SavedGame::UseFileAccess(FileAccess& access) {
    // Must come before the switch: the open file was reached through the old access, while
    // CheckPath and Reopen look up the path through access_. Only the address is kept, so the
    // access has to outlive its use here.
    Close();
    access_ = &access;
}

void SavedGame::Open(const std::string& path) { OpenWith(path, true); }

void SavedGame::OpenReadOnly(const std::string& path) { OpenWith(path, false); }

std::unique_ptr<OpenFile> SavedGame::OpenFileAt(const std::string& path, bool mayWrite, bool& readOnly) const {
    std::unique_ptr<OpenFile> file;
    readOnly = !mayWrite;
    try {
        if (mayWrite) {
            try {
                file = access_->Open(path, FileOpenMode::ReadWrite);
            } catch (const FileAccessError& e) {
                // Only a refusal to write leads to the read-only attempt below. Any other error is
                // rethrown into the outer handler, which turns it into a FileError with the path
                // and reason.
                if (!e.DeniesWriting()) {
                    throw;
                }
                readOnly = true;
            }
        }
        // Still empty in two cases: writing was not asked for, or it was denied just above.
        if (!file) {
            file = access_->Open(path, FileOpenMode::ReadOnly);
        }
    } catch (const FileAccessError& e) {
        //: %1 is the file's path, %2 the system's reason
        throw FileError(WithArgs(RecordText("FileError", "Cannot open %1: %2"), {path, e.what()}));
    }
    return file;
}

void SavedGame::OpenWith(const std::string& path, bool mayWrite) {
    Close();
    bool readOnly = false;
    std::unique_ptr<OpenFile> file = OpenFileAt(path, mayWrite, readOnly);
    const FileNameParts parts = SplitFileName(BaseName(path));
    // The members are set only once the file has opened, so a throw from OpenFileAt leaves the
    // state that Close made, with no file open.
    file_ = std::move(file);
    mayWrite_ = mayWrite;
    readOnly_ = readOnly;
    copy_ = false;
    path_ = path;
    stem_ = parts.Stem;
    kind_ = parts.Kind;
    accesses_ = 0;
    bytesWritten_ = 0;
}

void SavedGame::OpenCopy(std::vector<std::uint8_t> bytes, FileKind kind, const std::string& shownPath,
                         CopyWrites writes) {
    Close();
    const bool keepsWrites = writes == CopyWrites::Kept;
    file_ = std::make_unique<HeldBytes>(std::move(bytes), keepsWrites);
    mayWrite_ = keepsWrites;
    readOnly_ = !keepsWrites;
    copy_ = true;
    path_ = shownPath;
    stem_ = SplitFileName(BaseName(shownPath)).Stem;
    kind_ = kind;
    accesses_ = 0;
    bytesWritten_ = 0;
}

PathState SavedGame::CheckPath() const {
    if (!file_) {
        throw FileError("No saved game is open");
    }
    // A copy's identity is empty and its shown path may name a real file or nothing, so the
    // comparison below would say nothing about the copy.
    if (copy_) {
        return PathState::Same;
    }
    try {
        const std::optional<FileIdentity> atPath = access_->IdentityAt(path_);
        if (!atPath) {
            return PathState::Removed;
        }
        return *atPath == file_->Identity() ? PathState::Same : PathState::Replaced;
    } catch (const FileAccessError& e) {
        //: %1 is the file's path, %2 the system's reason
        Fail(QT_TRANSLATE_NOOP("FileError", "Cannot check %1: %2"), e);
    }
}

void SavedGame::Reopen() {
    if (!file_) {
        throw FileError("No saved game is open");
    }
    if (copy_) {
        return;
    }
    bool readOnly = false;
    // Asks with mayWrite_ rather than readOnly_: a file that was denied writing earlier gets
    // another chance, while one from OpenReadOnly stays read-only. The result goes into locals
    // first, so a throw leaves file_ and readOnly_ as they were. The journal is not cleared, which
    // is why HoldsOwnBytesFor matters before a step is taken in the new file.
    std::unique_ptr<OpenFile> file = OpenFileAt(path_, mayWrite_, readOnly);
    file_ = std::move(file);
    readOnly_ = readOnly;
}

FileIdentity SavedGame::Identity() const {
    if (!file_) {
        return {};
    }
    try {
        return file_->Identity();
    } catch (const FileAccessError& e) {
        //: %1 is the file's path, %2 the system's reason
        Fail(QT_TRANSLATE_NOOP("FileError", "Cannot check %1: %2"), e);
    }
}

void SavedGame::Close() {
    // The journal belongs to the open file: what it could write back means nothing for another.
    journal_.Clear();
    // The kind, mayWrite_ and the two counters are left alone here; the next successful open sets
    // them.
    file_.reset();
    readOnly_ = false;
    copy_ = false;
    path_.clear();
    stem_.clear();
}

FileOffset SavedGame::Size() const { return Stamp().Size; }

FileStamp SavedGame::Stamp() const {
    if (!file_) {
        return {};
    }
    try {
        return file_->Stamp();
    } catch (const FileAccessError& e) {
        //: %1 is the file's path, %2 the system's reason
        Fail(QT_TRANSLATE_NOOP("FileError", "Cannot read %1: %2"), e);
    }
}

bool SavedGame::Contains(FileOffset first, FileOffset length) const {
    // Subtracting the length avoids overflow for a large `first`. In a file of 100 bytes, 4 bytes
    // fit at 96 but not at 97; a length above the size makes the right side negative, so no offset
    // passes.
    return file_ && first >= 0 && length >= 0 && first <= Size() - length;
}

void SavedGame::RequireInside(FileOffset first, FileOffset length, const std::string& what) const {
    // Tested first, so that a read-only file is reported as such even when the range is also out
    // of bounds. With no file open this passes, and Contains then fails.
    RequireWritable();
    if (!Contains(first, length)) {
        //: %1 is what would be written ("the castle's record"), %2 the file's path
        throw FileError(WithArgs(RecordText("FileError", "Cannot write %1 to %2: it lies beyond the end of the file"),
                                 {RecordText("FileError", what), path_}));
    }
}

void SavedGame::RequireWritable() const {
    if (readOnly_) {
        throw FileError(WithArgs(RecordText("FileError", "Cannot write %1: the file is read-only"), {path_}));
    }
}

void SavedGame::Fail(const char* what, const FileAccessError& error) const {
    throw FileError(WithArgs(RecordText("FileError", what), {path_, error.what()}));
}

void SavedGame::ReadInto(FileOffset offset, std::uint8_t* out, std::size_t length) const {
    // Cleared up front so that each early exit below, including a throw, leaves 0 in the bytes
    // that were not read.
    std::fill(out, out + length, std::uint8_t{0});
    if (!file_) {
        throw FileError("No saved game is open");
    }
    // A negative offset counts as missing bytes, not as an error: the caller gets zeros.
    if (offset < 0) {
        return;
    }
    std::size_t done = 0;
    while (done < length) {
        // Counts attempts, not successes: a dword read 2 bytes before the end takes two, one that
        // gets 2 bytes and one that gets 0.
        ++accesses_;
        std::size_t got = 0;
        try {
            got = file_->ReadAt(offset + static_cast<FileOffset>(done), out + done, length - done);
        } catch (const FileAccessError& e) {
            //: %1 is the file's path, %2 the system's reason
            Fail(QT_TRANSLATE_NOOP("FileError", "Cannot read %1: %2"), e);
        }
        if (got == 0) {
            return;  // end of file: the rest stays 0
        }
        done += got;
    }
}

void SavedGame::WriteFrom(FileOffset offset, const std::uint8_t* bytes, std::size_t length) {
    if (!journal_.Recording()) {
        std::size_t done = 0;
        WriteRun(offset, bytes, length, done);
        return;
    }
    RequireWritable();
    // The bytes to be replaced are read first: a write that cannot know them does not write.
    std::vector<std::uint8_t> before = ReadBytes(offset, length);
    std::size_t done = 0;
    // Cuts both the old and the new bytes to what reached the file: if a 4-byte write fails after
    // 2, two of each are recorded and Undo leaves the other two alone. It moves `before` away, so
    // it may run only once; the failing and the normal path each call it once.
    const auto record = [&] {
        const auto landed = static_cast<std::ptrdiff_t>(done);
        before.resize(done);
        journal_.Record(offset, std::move(before), std::vector<std::uint8_t>(bytes, bytes + landed));
    };
    try {
        WriteRun(offset, bytes, length, done);
    } catch (...) {
        record();
        throw;
    }
    record();
}

void SavedGame::WriteRun(FileOffset offset, const std::uint8_t* bytes, std::size_t length, std::size_t& done) {
    // Has to be tested on its own, because readOnly_ is false when nothing is open and
    // RequireWritable would pass.
    if (!file_) {
        throw FileError("No saved game is open");
    }
    RequireWritable();
    // The whole range is tested before the first byte goes out, so a refused write leaves `done`
    // at 0.
    if (!Contains(offset, static_cast<FileOffset>(length))) {
        throw FileError("Cannot write " + path_ + ": offset " + std::to_string(offset) +
                        " lies outside the file, which is never grown");
    }
    while (done < length) {
        ++accesses_;
        try {
            const std::size_t wrote =
                file_->WriteAt(offset + static_cast<FileOffset>(done), bytes + done, length - done);
            // `done` belongs to the caller and grows after each part, so it is still right when a
            // later part throws.
            done += wrote;
            bytesWritten_ += wrote;
        } catch (const FileAccessError& e) {
            //: %1 is the file's path, %2 the system's reason
            Fail(QT_TRANSLATE_NOOP("FileError", "Cannot write %1: %2"), e);
        }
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
    // Low byte first: FE FF makes 0xFFFE, which the last cast turns into -2. Past the end the
    // missing bytes are 0, so a lone FE reads as 254.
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
    // Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more would be
    // shifted into the sign bit.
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

void SavedGame::BeginUpdate(std::string what, const std::vector<ByteRange>& context) {
    std::vector<ByteSnapshot> kept;
    // All context is read before the journal begins, so a failed read throws with no Update
    // started.
    for (const ByteRange& range : context) {
        kept.push_back({range.First, ReadBytes(range.First, static_cast<std::size_t>(range.Length))});
    }
    journal_.Begin(std::move(what), std::chrono::system_clock::now(), std::move(kept));
}

void SavedGame::EndUpdate() { journal_.End(); }

bool SavedGame::HoldsOwnBytesFor(JournalStep step) const {
    for (const ByteSnapshot& own : journal_.OwnBytes(step)) {
        // ReadBytes pads with zeros to the length asked for, so a file that has become shorter
        // still gives an equal-sized run to compare. One differing run is enough to answer false.
        if (ReadBytes(own.Offset, own.Bytes.size()) != own.Bytes) {
            return false;
        }
    }
    return true;
}

void SavedGame::TakeStep(JournalStep step) {
    journal_.Take(step, [this](FileOffset offset, const std::uint8_t* bytes, std::size_t length, std::size_t& done) {
        // Goes to WriteRun and not WriteFrom, so the step is not recorded as a new Update; `done`
        // passes back to the journal how much was written, even when the write throws.
        WriteRun(offset, bytes, length, done);
    });
}

std::vector<std::uint8_t> SavedGame::ReadBytes(FileOffset offset, std::size_t length) const {
    std::vector<std::uint8_t> bytes(length);
    ReadInto(offset, bytes.data(), length);
    return bytes;
}

}  // namespace oskelin
