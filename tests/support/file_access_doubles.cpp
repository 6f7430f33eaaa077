// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/file_access_doubles.h"

#include <algorithm>
#include <cerrno>
#include <limits>
#include <utility>

namespace oskelin::testing {

// --- Files in memory -------------------------------------------------------------------------

namespace {

class MemoryFile : public OpenFile {
public:
    explicit MemoryFile(std::shared_ptr<MemoryFileAccess::Stored> file) : file_(std::move(file)) {}

    // A read that crosses the end is cut short: 8 bytes asked at offset 6 of a 10-byte file give
    // 4. At or past the end it gives 0, without an error.
    std::size_t ReadAt(FileOffset offset, std::uint8_t* out, std::size_t length) override {
        if (offset < 0) {
            throw FileAccessError::FromErrno(EINVAL);
        }
        const std::vector<std::uint8_t>& bytes = file_->Bytes;
        const auto size = static_cast<FileOffset>(bytes.size());
        if (offset >= size) {
            return 0;
        }
        const std::size_t count = std::min(length, static_cast<std::size_t>(size - offset));
        std::copy_n(bytes.begin() + offset, count, out);
        return count;
    }

    std::size_t WriteAt(FileOffset offset, const std::uint8_t* bytes, std::size_t length) override {
        // The sign is tested first, so the subtraction cannot overflow; the second test then keeps
        // offset plus length within FileOffset.
        if (offset < 0 || length > static_cast<std::size_t>(std::numeric_limits<FileOffset>::max() - offset)) {
            throw FileAccessError::FromErrno(EINVAL);
        }
        std::vector<std::uint8_t>& stored = file_->Bytes;
        const std::size_t end = static_cast<std::size_t>(offset) + length;
        // A write may also start past the end: 2 bytes at offset 12 of a 10-byte file make it 14
        // long, with bytes 10 and 11 zero.
        if (end > stored.size()) {
            stored.resize(end);  // as a real file grows; the saved game never asks for it
        }
        std::copy_n(bytes, length, stored.begin() + offset);
        ++file_->Modified;
        return length;
    }

    // Size and modification count are read from the shared record, so a stamp also shows changes
    // made through Put or another open file.
    FileStamp Stamp() override { return {static_cast<FileOffset>(file_->Bytes.size()), file_->Modified}; }
    FileIdentity Identity() override { return file_->Identity; }

private:
    std::shared_ptr<MemoryFileAccess::Stored> file_;
};

// A write through a file that was opened for reading only fails as the system's does.
class ReadOnlyMemoryFile : public MemoryFile {
public:
    using MemoryFile::MemoryFile;
    std::size_t WriteAt(FileOffset, const std::uint8_t*, std::size_t) override {
        throw FileAccessError::FromErrno(EBADF);
    }
};

}  // namespace

void MemoryFileAccess::Put(const std::string& path, std::vector<std::uint8_t> bytes, bool writable) {
    // For a new name, operator[] adds an empty pointer, which Replace then fills.
    std::shared_ptr<Stored>& file = files_[path];
    if (!file) {
        Replace(path, std::move(bytes), writable);
        return;
    }
    // The record and its identity stay, so files already open see the new bytes and a changed
    // stamp.
    file->Bytes = std::move(bytes);
    file->Writable = writable;
    ++file->Modified;
}

void MemoryFileAccess::Replace(const std::string& path, std::vector<std::uint8_t> bytes, bool writable) {
    auto file = std::make_shared<Stored>();
    file->Bytes = std::move(bytes);
    file->Writable = writable;
    file->Modified = 1;
    // The index grows with each file made and is not reused, so a name that is replaced, or
    // removed and put again, gets a new identity.
    file->Identity = FileIdentity{1, ++made_};
    files_[path] = std::move(file);
}

void MemoryFileAccess::Remove(const std::string& path) { files_.erase(path); }

// The reference is to the live bytes, not a copy: later writes change it, and it dangles once the
// record goes, as after Replace or Remove with no file open on it.
const std::vector<std::uint8_t>& MemoryFileAccess::Bytes(const std::string& path) const {
    static const std::vector<std::uint8_t> none;
    const auto found = files_.find(path);
    return found == files_.end() ? none : found->second->Bytes;
}

std::unique_ptr<OpenFile> MemoryFileAccess::Open(const std::string& path, FileOpenMode mode) {
    const auto found = files_.find(path);
    if (found == files_.end()) {
        throw FileAccessError::FromErrno(ENOENT);
    }
    const std::shared_ptr<Stored>& file = found->second;
    if (mode == FileOpenMode::ReadOnly) {
        return std::make_unique<ReadOnlyMemoryFile>(file);
    }
    // Checked only on opening: a later Put with writable false does not stop files already open
    // for writing.
    if (!file->Writable) {
        throw FileAccessError::FromErrno(EACCES);
    }
    return std::make_unique<MemoryFile>(file);
}

std::optional<FileIdentity> MemoryFileAccess::IdentityAt(const std::string& path) {
    const auto found = files_.find(path);
    if (found == files_.end()) {
        return std::nullopt;
    }
    return found->second->Identity;
}

// --- Failing calls ---------------------------------------------------------------------------

class FailingFileAccess::CountedFile : public OpenFile {
public:
    // Counts the file as open until it is destroyed. It keeps a reference to the owner, which must
    // outlive it.
    CountedFile(FailingFileAccess& owner, std::unique_ptr<OpenFile> real) : owner_(owner), real_(std::move(real)) {
        ++owner_.openFiles_;
    }
    ~CountedFile() override { --owner_.openFiles_; }
    CountedFile(const CountedFile&) = delete;
    CountedFile& operator=(const CountedFile&) = delete;

    std::size_t ReadAt(FileOffset offset, std::uint8_t* out, std::size_t length) override {
        owner_.Pass(FileCall::Read);
        return real_->ReadAt(offset, out, length);
    }
    std::size_t WriteAt(FileOffset offset, const std::uint8_t* bytes, std::size_t length) override {
        // Counting comes first, so a write that fails by plan leaves the real file untouched.
        owner_.Pass(FileCall::Write);
        return real_->WriteAt(offset, bytes, length);
    }
    FileStamp Stamp() override {
        owner_.Pass(FileCall::Stamp);
        return real_->Stamp();
    }
    FileIdentity Identity() override {
        owner_.Pass(FileCall::Identify);
        return real_->Identity();
    }

private:
    FailingFileAccess& owner_;
    std::unique_ptr<OpenFile> real_;
};

// With n = 2, the first call passes and the second throws; the third passes again unless andAfter
// is set. An n of 0 plans no failure. The enum's value is the array index, so a new FileCall kind
// needs a larger kCallKinds.
void FailingFileAccess::FailCall(FileCall call, std::uint64_t n, int error, bool andAfter) {
    plans_[static_cast<int>(call)] = Plan{n, error, andAfter, 0};
}

void FailingFileAccess::Heal() {
    for (Plan& plan : plans_) {
        plan.FailAt = 0;
    }
}

std::uint64_t FailingFileAccess::Calls(FileCall call) const { return totals_[static_cast<int>(call)]; }

void FailingFileAccess::Pass(FileCall call) {
    // Both counts move before the throw, so failed calls are included. The total is never reset,
    // while the plan's count restarts with each FailCall.
    ++totals_[static_cast<int>(call)];
    Plan& plan = plans_[static_cast<int>(call)];
    ++plan.Counted;
    if (plan.FailAt != 0 && (plan.Counted == plan.FailAt || (plan.AndAfter && plan.Counted > plan.FailAt))) {
        throw FileAccessError::FromErrno(plan.Error);
    }
}

std::unique_ptr<OpenFile> FailingFileAccess::Open(const std::string& path, FileOpenMode mode) {
    Pass(mode == FileOpenMode::ReadWrite ? FileCall::OpenReadWrite : FileCall::OpenReadOnly);
    // The real open runs before the CountedFile is built, so a failed open leaves the open-file
    // count unchanged.
    return std::make_unique<CountedFile>(*this, real_->Open(path, mode));
}

std::optional<FileIdentity> FailingFileAccess::IdentityAt(const std::string& path) {
    Pass(FileCall::Identify);
    return real_->IdentityAt(path);
}

}  // namespace oskelin::testing
